#include "fake_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace lumarek {
namespace {

using testing::FakeWindow;
using testing::QuizFixture;

struct TextCase {
    int row;
    TPrefixColumn given;
    TPrefixColumn asked;
    const char* text;
};

const TextCase kTextCases[] = {
    {8, TPrefixColumn::pcExponent, TPrefixColumn::pcName, "10 do potęgi -3 to przedrostek o następującej nazwie:"},
    {2, TPrefixColumn::pcNumber, TPrefixColumn::pcSymbol, "Liczba 1 000 000 to następujący symbol przedrostka:"},
    {1, TPrefixColumn::pcName, TPrefixColumn::pcSymbol, "Przedrostek \"giga\" to następujący symbol przedrostka:"},
    {9, TPrefixColumn::pcSymbol, TPrefixColumn::pcExponent,
     "Symbol \"\u00B5\" to liczba równa następującej potędze liczby dziesięć:"},
    {5, TPrefixColumn::pcName, TPrefixColumn::pcNumber, "Przedrostek \"deka\" oznacza następującą liczbę"},
};

TEST(QuestionText, LeadInThenTail)
{
    TPrefixTable table;
    table.Fill();
    for (const auto& c : kTextCases) {
        EXPECT_EQ(QuestionText(table, c.row, c.given, c.asked), c.text);
    }
}

// The flags CheckBox2..5 as a bit set: bit c-1 means column c is known.
class ColumnPairs : public ::testing::TestWithParam<int> {};

TEST_P(ColumnPairs, EveryAllowedPairOccursAndNoOtherEver)
{
    const int known = GetParam();
    QuizFixture f;
    for (int c = 1; c <= 4; ++c) f.window.checked[static_cast<std::size_t>(c + 1)] = (known >> (c - 1)) & 1;

    std::set<std::pair<int, int>> allowed;
    for (int g = 1; g <= 4; ++g) {
        for (int a = 1; a <= 4; ++a) {
            const bool exponentNumber = (g == 3 && a == 4) || (g == 4 && a == 3);
            if (g != a && !exponentNumber && !((known >> (a - 1)) & 1)) allowed.insert({g, a});
        }
    }

    std::set<std::pair<int, int>> seen;
    for (int q = 0; q < 3000; ++q) {
        f.quiz.NextQuestion();
        // The pair as the question reads, and as the quiz drew it.
        const testing::TQuestionKey key = testing::ReadQuestion(f.window.questionText);
        ASSERT_TRUE(key) << f.window.questionText;
        const std::pair<int, int> pair{key.given, key.asked};
        ASSERT_TRUE(allowed.count(pair)) << "given " << pair.first << " asked " << pair.second;
        ASSERT_EQ(f.quiz.GivenColumn(), key.given);
        ASSERT_EQ(f.quiz.AskedColumn(), key.asked);
        seen.insert(pair);
        // The answers are the asked texts of every prefix in play, and the right
        // one sits on the button numbered by the row the question is about.
        for (int k = 1; k <= 16; ++k) {
            ASSERT_EQ(f.window.captions[static_cast<std::size_t>(k)], testing::PrefixFact(k, key.asked));
        }
        ASSERT_EQ(f.quiz.CorrectRow(), key.row) << f.window.questionText;
    }
    EXPECT_EQ(seen, allowed);
}

// A case's name: the kinds known.
std::string KnownKinds(const ::testing::TestParamInfo<int>& info)
{
    static constexpr std::array<const char*, 4> kKinds{"Names", "Symbols", "Exponents", "Numbers"};
    std::string name;
    for (std::size_t c = 0; c < kKinds.size(); ++c) {
        if ((info.param >> c) & 1) name += kKinds[c];
    }
    return name.empty() ? std::string("NothingKnown") : name + "Known";
}

// Every setting of the four known flags that leaves at least one kind to ask.
// With names, symbols and numbers known (11) only an exponent is asked, of a
// name or a symbol.
INSTANTIATE_TEST_SUITE_P(KnownFlags, ColumnPairs, ::testing::Range(0, 15), KnownKinds);

TEST(NextQuestion, CommonOnlyNeverAsksOrOffersTheSixOthers)
{
    QuizFixture f;
    f.window.checked[1] = true;
    std::set<int> rows;
    for (int q = 0; q < 2000; ++q) {
        f.quiz.NextQuestion();
        const int row = testing::ReadQuestion(f.window.questionText).row;
        ASSERT_GE(row, 1) << f.window.questionText;
        ASSERT_LE(row, 10);
        rows.insert(row);
    }
    EXPECT_EQ(rows.size(), 10u);
    for (int b = 11; b <= 16; ++b) {
        EXPECT_FALSE(f.window.visible[static_cast<std::size_t>(b)]);
        EXPECT_EQ(f.window.captions[static_cast<std::size_t>(b)], "");
        EXPECT_EQ(f.window.tops[static_cast<std::size_t>(b)], InitialTop(b));
    }
    EXPECT_EQ(f.window.VisibleCount(), 10);
}

TEST(NextQuestion, NumberTextHasOneLeadingSpace)
{
    QuizFixture f;
    f.window.questionCount = 10;
    f.quiz.BitBtn1Click();
    for (int i = 0; i < 6; ++i) f.quiz.BitBtn3Click();
    EXPECT_EQ(f.window.numberText, " Numer zadania: 7");
}

TEST(NextQuestion, RejectedAttemptsUseThreeDrawsAndTheShuffleDrawsLast)
{
    QuizFixture f;
    // Same column twice, then exponent asked of a number, then a name asked for its symbol.
    f.random.script = {0, 0, 5, 3, 2, 15, 0, 1, 6};
    f.clock.now = 777;
    f.quiz.NextQuestion();

    EXPECT_EQ(f.quiz.GivenColumn(), 1);
    EXPECT_EQ(f.quiz.AskedColumn(), 2);
    EXPECT_EQ(f.quiz.CorrectRow(), 7);
    EXPECT_EQ(f.window.questionText, "Przedrostek \"centy\" to następujący symbol przedrostka:");

    // One seed from the clock before any draw, three draws per attempt, then
    // ten swaps in the left column and six in the right column's lower slots.
    const auto& calls = f.random.calls;
    ASSERT_EQ(calls.size(), 1u + 9u + 20u + 12u);
    EXPECT_TRUE(calls[0].seed);
    EXPECT_EQ(calls[0].value, 777u);
    for (std::size_t i = 1; i < 10; ++i) {
        EXPECT_FALSE(calls[i].seed);
        EXPECT_EQ(calls[i].value, (i % 3 == 0) ? 16u : 4u) << "draw " << i;
    }
    for (std::size_t i = 10; i < 30; ++i) EXPECT_EQ(calls[i].value, 8u) << "draw " << i;
    for (std::size_t i = 30; i < 42; ++i) EXPECT_EQ(calls[i].value, 6u) << "draw " << i;
}

TEST(NextQuestion, ReseedsOncePerQuestion)
{
    QuizFixture f;
    f.window.checked = {false, false, true, true, false, false}; // rejections are likely
    for (int q = 0; q < 50; ++q) f.quiz.NextQuestion();
    const auto seeds = std::count_if(f.random.calls.begin(), f.random.calls.end(), [](auto& c) { return c.seed; });
    EXPECT_EQ(seeds, 50);
}

TEST(NextQuestion, AllKindsKnownComposesNothingAndReturns)
{
    QuizFixture f;
    f.window.checked = {false, false, true, true, true, true};
    f.quiz.NextQuestion();
    EXPECT_TRUE(f.random.calls.empty());
    EXPECT_EQ(f.window.questionText, "TREŚĆ ZADANIA");
    EXPECT_EQ(f.window.VisibleCount(), 0);
}

// Swaps scripted as (i, j) pairs, 0-based draws; the rest of a shuffle swaps a
// button with itself.
void ScriptQuestion(testing::ScriptedRandom& r, std::vector<std::pair<int, int>> leftSwaps)
{
    r.script.insert(r.script.end(), {0, 1, 0}); // name asked for its symbol, row 1
    for (int n = 0; n < 10; ++n) {
        const auto s =
            n < static_cast<int>(leftSwaps.size()) ? leftSwaps[static_cast<std::size_t>(n)] : std::pair<int, int>{0, 0};
        r.script.push_back(s.first);
        r.script.push_back(s.second);
    }
    for (int n = 0; n < 12; ++n) r.script.push_back(0);
}

TEST(Shuffle, PlacesCarryOverFromQuestionToQuestionAndAcrossStop)
{
    QuizFixture f;
    ScriptQuestion(f.random, {{0, 1}});
    f.quiz.BitBtn1Click();
    EXPECT_EQ(f.window.tops[1], 180);
    EXPECT_EQ(f.window.tops[2], 140);

    f.quiz.BitBtn2Click();
    ScriptQuestion(f.random, {{0, 2}});
    f.quiz.BitBtn1Click();
    // Button 1 moved from where the last question left it, not from its first slot.
    EXPECT_EQ(f.window.tops[1], 220);
    EXPECT_EQ(f.window.tops[3], 180);
    EXPECT_EQ(f.window.tops[2], 140);
    EXPECT_EQ(f.quiz.AnswerTop(1), 220);
}

TEST(Shuffle, SlotInvariantsHoldOverManyQuestionsInBothKindsOfRound)
{
    for (const bool commonOnly : {false, true}) {
        QuizFixture f;
        f.window.checked[1] = commonOnly;
        for (int q = 0; q < 1000; ++q) {
            f.quiz.NextQuestion();
            std::multiset<int> left, lower;
            for (int b = 1; b <= 8; ++b) left.insert(f.window.tops[static_cast<std::size_t>(b)]);
            for (int b = 11; b <= 16; ++b) lower.insert(f.window.tops[static_cast<std::size_t>(b)]);
            ASSERT_EQ(left, (std::multiset<int>{140, 180, 220, 260, 300, 340, 380, 420}));
            ASSERT_EQ(lower, (std::multiset<int>{220, 260, 300, 340, 380, 420}));
            ASSERT_EQ(f.window.tops[9], 140);
            ASSERT_EQ(f.window.tops[10], 180);
            for (int b = 1; b <= 16; ++b) {
                ASSERT_EQ(f.window.tops[static_cast<std::size_t>(b)], f.quiz.AnswerTop(b));
            }
        }
        if (commonOnly) {
            for (int b = 11; b <= 16; ++b) EXPECT_EQ(f.window.tops[static_cast<std::size_t>(b)], InitialTop(b));
        }
    }
}

} // namespace
} // namespace lumarek
