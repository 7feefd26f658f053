#include "result_card.h"

#include "certificate_page.h"

#include <cctype>

namespace lumarek::card {

namespace {

struct TItem {
    std::string Text;
    TFont Font = TFont::Line;
    int Indent = 0; // in indents
};
// Lines kept together on one page.
using TGroup = std::vector<TItem>;

std::string Joined(std::string_view lead, std::string_view tail)
{
    std::string text(lead);
    text += tail;
    return text;
}

std::vector<TGroup> Groups(const TFinishedRound& round, std::string_view dateText)
{
    const TRoundSummary& s = round.Summary;
    std::vector<TGroup> groups{
        {{kTitle, TFont::Title, 0}, {Joined("Data: ", dateText)}, {kNameLine}},
        {{"Liczba pytań: " + std::to_string(round.QuestionCount)},
         {Joined("Pytania o ", s.ScopeText)},
         {Joined("Zakres: ", s.RangeText)}},
        {{"Poprawne odpowiedzi: " + std::to_string(round.Score) + " z " + std::to_string(round.QuestionCount)},
         {"Twoja skuteczność to: " + std::to_string(s.Percent) + " %"},
         {Joined("Uzyskana ocena: ", s.Grade)},
         {s.GradeRemark}},
    };
    if (round.Mistakes.empty()) {
        groups.push_back({{kNoMistakes}});
        return groups;
    }
    for (std::size_t i = 0; i < round.Mistakes.size(); ++i) {
        const TMistake& m = round.Mistakes[i];
        TGroup group;
        if (i == 0) group.push_back({kMistakesHeading});
        group.push_back({"Pytanie " + std::to_string(m.Number) + ": " + m.Question});
        group.push_back(
            {AnswersText(m.PupilAnswer ? *m.PupilAnswer : std::string(kSkipped), m.RightAnswer), TFont::Line, 1});
        groups.push_back(std::move(group));
    }
    return groups;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The text cut at its spaces into lines no wider than `room`; a space between
// two digits belongs to a number and is no place to cut. A word wider than the
// room has a line of its own.
std::vector<std::string> Wrapped(const std::string& text, int room, const std::function<int(std::string_view)>& width)
{
    if (!width || width(text) <= room) return {text};
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size()) {
            end = text.find(' ', end);
            if (end == std::string::npos) {
                end = text.size();
                break;
            }
            if (end == 0 || end + 1 >= text.size() || !IsDigit(text[end - 1]) || !IsDigit(text[end + 1])) break;
            ++end;
        }
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && width(longer) > room) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::string> CardTexts(const TFinishedRound& round, std::string_view dateText)
{
    std::vector<std::string> texts;
    for (const TGroup& group : Groups(round, dateText)) {
        for (const TItem& item : group) texts.push_back(item.Text);
    }
    return texts;
}

std::string AnswersText(std::string_view pupilAnswer, std::string_view rightAnswer)
{
    return Joined(Joined("Twoja odpowiedź: ", pupilAnswer), Joined("; poprawna odpowiedź: ", rightAnswer));
}

std::string PageNumberText(int page, int pages)
{
    return "Strona " + std::to_string(page) + " z " + std::to_string(pages);
}

std::vector<TCardPage> CardPages(const TFinishedRound& round, std::string_view dateText, const TCardMeasures& measures)
{
    const int left = measures.PageWidth / 10;
    const int room = measures.PageWidth - 2 * left;
    const int indent = measures.PageWidth / 25;
    const int top = measures.PageHeight / 16;
    const int footer = measures.PageHeight - measures.PageHeight / 16;
    const int step = LineStep(measures.LineHeight);
    const int titleStep = LineStep(measures.TitleHeight);
    // Where the text cells of the body end.
    const int limit = footer - step / 2;

    std::vector<TCardPage> pages(1);
    int y = top;
    for (const TGroup& group : Groups(round, dateText)) {
        TCardPage placed;
        for (const TItem& item : group) {
            const int x = left + item.Indent * indent;
            if (item.Font == TFont::Title) {
                placed.push_back({item.Text, item.Font, x, 0});
                continue;
            }
            bool first = true;
            for (std::string& line : Wrapped(item.Text, room - item.Indent * indent, measures.LineWidth)) {
                placed.push_back({std::move(line), item.Font, first ? x : x + indent, 0});
                first = false;
            }
        }
        const auto height = [&](const TCardLine& line) {
            return line.Font == TFont::Title ? measures.TitleHeight : measures.LineHeight;
        };
        const auto stepAfter = [&](const TCardLine& line) { return line.Font == TFont::Title ? titleStep : step; };

        if (!pages.back().empty()) y += step / 2;
        int needed = 0;
        for (std::size_t i = 0; i + 1 < placed.size(); ++i) needed += stepAfter(placed[i]);
        if (!placed.empty()) needed += height(placed.back());
        if (!pages.back().empty() && y + needed > limit) {
            pages.emplace_back();
            y = top;
        }
        for (TCardLine& line : placed) {
            // Only a group longer than a whole page parts.
            if (!pages.back().empty() && y + height(line) > limit) {
                pages.emplace_back();
                y = top;
            }
            line.Y = y;
            y += stepAfter(line);
            pages.back().push_back(std::move(line));
        }
    }
    const int count = static_cast<int>(pages.size());
    if (count > 1) {
        for (int page = 0; page < count; ++page) {
            pages[static_cast<std::size_t>(page)].push_back(
                {PageNumberText(page + 1, count), TFont::Line, left, footer});
        }
    }
    return pages;
}

} // namespace lumarek::card
