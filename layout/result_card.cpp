#include "result_card.h"

#include "certificate_page.h"

#include <initializer_list>

namespace lumarek::card {

namespace {

// Hands each line of the card to `emit(text, font, indent, begins)` in reading
// order: `indent` in indents, `begins` for the first line of a group, whose
// lines are kept together on one page.
template <typename Emit>
void EachItem(const TFinishedRound& round, std::string_view dateText, Emit&& emit)
{
    const auto line = [&emit](std::initializer_list<std::string_view> parts, bool begins = false, int indent = 0,
                              TFont font = TFont::Line) {
        std::string text;
        for (const std::string_view part : parts) text += part;
        emit(std::move(text), font, indent, begins);
    };
    const TRoundSummary& s = round.Summary;
    const std::string count = std::to_string(round.QuestionCount);
    line({kTitle}, true, 0, TFont::Title);
    line({"Data: ", dateText});
    line({kNameLine});
    line({"Liczba pytań: ", count}, true);
    line({"Pytania o ", s.ScopeText});
    line({"Zakres: ", s.RangeText});
    line({"Poprawne odpowiedzi: ", std::to_string(round.Score), " z ", count}, true);
    line({"Twoja skuteczność to: ", std::to_string(s.Percent), " %"});
    line({"Uzyskana ocena: ", s.Grade});
    line({s.GradeRemark});
    if (round.Mistakes.empty()) line({kNoMistakes}, true);
    for (std::size_t i = 0; i < round.Mistakes.size(); ++i) {
        const TMistake& m = round.Mistakes[i];
        if (i == 0) line({kMistakesHeading}, true);
        line({"Pytanie ", std::to_string(m.Number), ": ", m.Question}, i > 0);
        line({AnswersText(m.PupilAnswer ? *m.PupilAnswer : std::string_view(kSkipped), m.RightAnswer)}, false, 1);
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends the text as lines no wider than `room`, cut at its spaces; a space
// between two digits belongs to a number and is no place to cut. A word wider
// than the room has a line of its own. The first line at x, the others at
// `further`.
void AddWrapped(std::vector<TCardLine>& lines, const std::string& text, TFont font, int x, int further, int room,
                const ITextWidth* widths)
{
    if (!widths || widths->LineWidth(text) <= room) {
        lines.push_back({text, font, x, 0, 0});
        return;
    }
    std::string line;
    std::size_t start = 0;
    const auto flush = [&] {
        lines.push_back({std::move(line), font, x, 0, 0});
        line.clear();
        x = further;
    };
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
        const std::string_view word = std::string_view(text).substr(start, end - start);
        std::string longer = line;
        if (!longer.empty()) longer += ' ';
        longer += word;
        if (!line.empty() && widths->LineWidth(longer) > room) {
            flush();
            line = word;
        } else {
            line = std::move(longer);
        }
        start = end + 1;
    }
    if (!line.empty()) flush();
}

} // namespace

std::vector<std::string> CardTexts(const TFinishedRound& round, std::string_view dateText)
{
    std::vector<std::string> texts;
    EachItem(round, dateText, [&texts](std::string text, TFont, int, bool) { texts.push_back(std::move(text)); });
    return texts;
}

std::string AnswersText(std::string_view pupilAnswer, std::string_view rightAnswer)
{
    std::string text = "Twoja odpowiedź: ";
    text += pupilAnswer;
    text += "; poprawna odpowiedź: ";
    text += rightAnswer;
    return text;
}

std::string PageNumberText(int page, int pages)
{
    std::string text = "Strona ";
    text += std::to_string(page);
    text += " z ";
    text += std::to_string(pages);
    return text;
}

std::vector<TCardLine> CardLines(const TFinishedRound& round, std::string_view dateText, const TCardMeasures& measures)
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
    const auto height = [&](const TCardLine& line) {
        return line.Font == TFont::Title ? measures.TitleHeight : measures.LineHeight;
    };
    const auto stepAfter = [&](const TCardLine& line) { return line.Font == TFont::Title ? titleStep : step; };

    std::vector<TCardLine> lines;
    int page = 0;
    int y = top;
    bool empty = true; // the page has no line yet
    // A page that ends keeps a line at its foot for its number.
    const auto newPage = [&] {
        lines.push_back({{}, TFont::Line, left, footer, page});
        ++page;
        y = top;
        empty = true;
    };
    std::vector<TCardLine> group;
    const auto place = [&] {
        if (group.empty()) return;
        if (!empty) y += step / 2;
        int needed = height(group.back());
        for (std::size_t i = 0; i + 1 < group.size(); ++i) needed += stepAfter(group[i]);
        if (!empty && y + needed > limit) newPage();
        for (TCardLine& line : group) {
            // Only a group longer than a whole page parts.
            if (!empty && y + height(line) > limit) newPage();
            line.Y = y;
            line.Page = page;
            y += stepAfter(line);
            empty = false;
            lines.push_back(std::move(line));
        }
        group.clear();
    };
    EachItem(round, dateText, [&](std::string text, TFont font, int indentation, bool begins) {
        if (begins) place();
        const int x = left + indentation * indent;
        if (font == TFont::Title) {
            group.push_back({std::move(text), font, x, 0, 0});
        } else {
            AddWrapped(group, text, font, x, x + indent, room - indentation * indent, measures.Widths);
        }
    });
    place();
    if (page > 0) {
        newPage();
        // Each page's last line is its number.
        const int count = page;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i + 1 == lines.size() || lines[i + 1].Page != lines[i].Page) {
                lines[i].Text = PageNumberText(lines[i].Page + 1, count);
            }
        }
    }
    return lines;
}

} // namespace lumarek::card
