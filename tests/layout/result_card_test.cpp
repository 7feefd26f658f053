// The result card's texts, places and page breaks.

#include "answer_key.h"
#include "card_round_of.h"
#include "card_rounds.h"
#include "result_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumarek::card {
// GoogleTest finds this by the argument's type, so it has to stay in the namespace of TCardLine.
// Failed comparisons of whole vectors then show readable lines.
inline void PrintTo(const TCardLine& line, std::ostream* out)
{
    *out << "{\"" << line.Text << "\", " << (line.Font == TFont::Title ? "title" : "line") << ", " << line.X << ", "
         << line.Y << ", page " << line.Page << "}";
}
} // namespace lumarek::card

namespace lumarek {
namespace {

using card::TCardLine;
using card::TFont;
using testing::FinishedRoundOf;
using testing::kCardRounds;
using testing::TCardRound;

TEST(ResultCard, SaysWhatTheRoundWasAndListsEveryMistakeInTheOrderAsked)
{
    for (const TCardRound& r : kCardRounds) {
        SCOPED_TRACE(r.label);
        const TFinishedRound round = FinishedRoundOf(r);
        // The date is handed over as ready text and must be the same in both calls.
        const auto expected = testing::ExpectedCardLines(r, testing::MadeUpMistakes(r), "17.12.2026");
        EXPECT_EQ(card::CardTexts(round, "17.12.2026"), expected);
    }
}

TEST(ResultCard, ALongListRunsOntoMorePagesAtTheSameSize)
{
    // A4 at 600 pixels to the inch, with the heights of Arial at 14 and 11 points.
    const card::TCardMeasures a4{4960, 7016, 134, 105, nullptr};
    for (const TCardRound& r : kCardRounds) {
        SCOPED_TRACE(r.label);
        const auto lines = card::CardLines(FinishedRoundOf(r), "17.12.2026", a4);
        // A wrong page count ends the whole test, including the rounds not yet reached.
        ASSERT_EQ(card::PageCount(lines), r.pages);
        int page = 0;
        for (const TCardLine& line : lines) {
            // The top margin is a sixteenth of the page height: 7016 / 16 = 438 in whole pixels.
            EXPECT_GE(line.Y, 7016 / 16) << line.Text;
            EXPECT_LE(line.Y + 105, 7016) << line.Text;
            // This holds both ways: the heading must have the title font, and no other line may
            // have it, page numbers included.
            EXPECT_EQ(line.Font == TFont::Title, line.Text == "Lumarek – karta wyniku");
            // Page by page.
            EXPECT_TRUE(line.Page == page || line.Page == page + 1) << line.Text;
            // Comparing with the line before lets the page stay or grow by one, so a line can't go
            // back or leave a page out.
            page = line.Page;
        }
        // Every text once, and a page number on each page of a longer card.
        const std::size_t numbers = r.pages > 1 ? static_cast<std::size_t>(r.pages) : 0;
        // The sum only works because the measures carry a null width, which leaves lines
        // unwrapped. Wrapping would add lines.
        EXPECT_EQ(lines.size(), card::CardTexts(FinishedRoundOf(r), "17.12.2026").size() + numbers);
        if (r.pages > 1) {
            // The number closes its page, so it is also the card's last line. The text is fixed
            // for two pages: a round that needs three would have to change this check.
            EXPECT_EQ(lines.back().Text, "Strona 2 z 2");
        }
    }
}

TEST(ResultCard, PlacesEachLineAndBreaksThePageBeforeAGroupThatDoesNotFit)
{
    // A page of 1000 × 1600 with text 100 high: margins 100 at the left, the
    // top and the page number at 1500; a step of 130 (LineStep(100)), half a
    // step between groups; the body ends at 1500 − 65 = 1435.
    TFinishedRound round;
    round.QuestionCount = 10;
    round.Score = 9;
    // The 9 and 10 repeat the values set on the round, so that "9 z 10" and "90 %" on the card
    // agree.
    round.Summary = SummariseRound(9, 10, false, {false, false, false, false});
    TMistake m;
    // The number is printed as given: the card says "Pytanie 4" although this is the only mistake
    // in the list.
    m.Number = 4;
    m.Question = "Symbol \"k\" to przedrostek o następującej nazwie:";
    m.RightAnswer = "kilo";
    m.PupilAnswer = "mega";
    round.Mistakes.push_back(m);
    const auto lines = card::CardLines(round, "1.2.2027", {1000, 1600, 100, 100, nullptr});

    // A new group starts a step and a half below the last line: 360 + 130 + 65 = 555. The result
    // would start at 815 + 195 = 1010 and end at 1500, past 1435, so all four of its lines move.
    // On the new page they start at the margin, 100, without the half step.
    const std::vector<TCardLine> expected{
        {"Lumarek – karta wyniku", TFont::Title, 100, 100, 0},
        {"Data: 1.2.2027", TFont::Line, 100, 230, 0},
        {"Imię i nazwisko: ……", TFont::Line, 100, 360, 0},
        {"Liczba pytań: 10", TFont::Line, 100, 555, 0},
        {"Pytania o wszystkie przedrostki", TFont::Line, 100, 685, 0},
        {"Zakres: Wszystko", TFont::Line, 100, 815, 0},
        // The result's four lines would end at 1010 + 3 × 130 + 100 = 1500.
        {"Strona 1 z 2", TFont::Line, 100, 1500, 0},
        {"Poprawne odpowiedzi: 9 z 10", TFont::Line, 100, 100, 1},
        {"Twoja skuteczność to: 90 %", TFont::Line, 100, 230, 1},
        {"Uzyskana ocena: bardzo dobry", TFont::Line, 100, 360, 1},
        {"Bardzo dobrze zapamiętałeś przedrostki, jednak aby być pewnym swojej wiedzy zwiększ liczbę pytań do "
         "minimum 20.",
         TFont::Line, 100, 490, 1},
        {"Błędne odpowiedzi i pominięte pytania:", TFont::Line, 100, 685, 1},
        {"Pytanie 4: Symbol \"k\" to przedrostek o następującej nazwie:", TFont::Line, 100, 815, 1},
        {"Twoja odpowiedź: mega; poprawna odpowiedź: kilo", TFont::Line, 140, 945, 1},
        {"Strona 2 z 2", TFont::Line, 100, 1500, 1},
    };
    EXPECT_EQ(lines, expected);
}

// Bytes are counted, not letters, so a Polish letter such as "ę" is 20 wide in UTF-8: "dziesięć:"
// has 9 characters but measures 110.
class TenPerByte final : public card::ITextWidth {
public:
    int LineWidth(std::string_view text) const override { return static_cast<int>(text.size()) * 10; }
};

// Even a single word is wider than any room given here, so no break can make a piece fit.
class TooWide final : public card::ITextWidth {
public:
    int LineWidth(std::string_view) const override { return 100000; }
};

TEST(ResultCard, WrapsALineTooWideAtItsSpacesButNeverInsideANumber)
{
    // Ten pixels a byte; 800 of room, 760 under a question (indented by 40).
    TFinishedRound round;
    round.QuestionCount = 10;
    round.Summary = SummariseRound(0, 10, false, {true, true, false, false});
    TMistake m;
    m.Number = 1;
    m.Question = "10 do potęgi -18 to liczba równa następującej potędze liczby dziesięć:";
    m.RightAnswer = "1 000 000 000 000 000 000";
    m.PupilAnswer = "0,000 000 000 000 000 001";
    round.Mistakes.push_back(m);
    const TenPerByte widths;
    // The height of 16000 keeps the card on one page, so no page number follows the mistake.
    const card::TCardMeasures measures{1000, 16000, 100, 100, &widths};
    const auto lines = card::CardLines(round, "1.2.2027", measures);
    ASSERT_EQ(card::PageCount(lines), 1);
    std::vector<std::pair<std::string, int>> tail;
    // The last four lines are the question's two and the answers' two. Lines that continue another
    // are indented by 40 more than its start: 100 to 140, and 140 to 180.
    for (auto it = lines.end() - 4; it != lines.end(); ++it) tail.emplace_back(it->Text, it->X);
    // The question is 88 bytes, the answers' line 91: each is cut where the next
    // word would pass its room, the number after "poprawna odpowiedź:" whole.
    const std::vector<std::pair<std::string, int>> expected{
        {"Pytanie 1: 10 do potęgi -18 to liczba równa następującej potędze liczby", 100},
        {"dziesięć:", 140},
        {"Twoja odpowiedź: 0,000 000 000 000 000 001; poprawna odpowiedź:", 140},
        {"1 000 000 000 000 000 000", 180},
    };
    EXPECT_EQ(tail, expected);
}

// Wrapping and page breaking must both come to an end when nothing fits. An endless loop would
// show as a test that hangs, not as a failed check.
TEST(ResultCard, BadMeasuresEndWithEveryLinePlaced)
{
    const TFinishedRound round = FinishedRoundOf(kCardRounds[3]);
    const std::size_t texts = card::CardTexts(round, "x").size();
    const TooWide tooWide;
    // In turn: no page at all, text five times as high as the page, negative sizes, and a usable
    // page on which each word is too wide.
    const card::TCardMeasures kBad[] = {{0, 0, 0, 0, nullptr},
                                        {100, 100, 500, 500, nullptr},
                                        {-10, -10, -1, -1, nullptr},
                                        {1000, 1600, 100, 100, &tooWide}};
    for (const auto& measures : kBad) {
        const auto lines = card::CardLines(round, "x", measures);
        const int pages = card::PageCount(lines);
        const std::size_t numbers = pages > 1 ? static_cast<std::size_t>(pages) : 0;
        // At least, not exactly, as wrapping may split one text into several lines.
        EXPECT_GE(lines.size(), texts + numbers);
    }
}

} // namespace
} // namespace lumarek
