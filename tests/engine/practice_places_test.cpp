// Where the answer buttons stand in a practice of mistakes, and which
// questions a practice asks when a round missed some of them more than once.

#include "fake_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace lumarek {
namespace {

using testing::QuizFixture;

// The tops of buttons 1..16 as the window shows them.
std::array<int, kAnswerButtons + 1> Tops(const QuizFixture& f) { return f.window.tops; }

// The buttons stand in the slots of their own column: 1..8 share the left
// column's eight slots, 9 and 10 keep the right column's top two, and 11..16
// share its six lower ones.
void ExpectInTheirSlots(const QuizFixture& f)
{
    std::multiset<int> left, lower;
    for (int b = 1; b <= 8; ++b) left.insert(f.window.tops[static_cast<std::size_t>(b)]);
    for (int b = 11; b <= 16; ++b) lower.insert(f.window.tops[static_cast<std::size_t>(b)]);
    EXPECT_EQ(left, (std::multiset<int>{140, 180, 220, 260, 300, 340, 380, 420}));
    EXPECT_EQ(f.window.tops[9], 140);
    EXPECT_EQ(f.window.tops[10], 180);
    EXPECT_EQ(lower, (std::multiset<int>{220, 260, 300, 340, 380, 420}));
}

int DrawsOf(const QuizFixture& f, int n)
{
    return static_cast<int>(std::count_if(f.random.calls.begin(), f.random.calls.end(), [n](const auto& c) {
        return !c.seed && c.value == static_cast<unsigned>(n);
    }));
}

// One practice question drawn from a script: the practice's pick, then the
// shuffle's swaps of the left column (ten pairs) and of the right column's
// lower slots (six pairs, taken only while all sixteen prefixes are in play).
// The left pairs swap buttons 1 and 8, the first right pair buttons 11 and 16;
// every other pair swaps a button with itself.
std::deque<int> PracticeScript()
{
    std::deque<int> script{0};
    script.insert(script.end(), {0, 7});
    for (int n = 1; n < 10; ++n) script.insert(script.end(), {0, 0});
    script.insert(script.end(), {0, 5});
    for (int n = 1; n < 6; ++n) script.insert(script.end(), {0, 0});
    return script;
}

TEST(PracticePlaces, TheButtonsMoveAsInARoundOfTheSamePrefixes)
{
    const struct {
        const char* label;
        bool commonOnly;
        bool lowerMove; // buttons 11..16 shuffled among their slots
        int visible;
    } kCases[] = {
        {"a mistake of a round over all sixteen", false, true, 16},
        {"a mistake of a round over the ten common prefixes", true, false, 10},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        QuizFixture f;
        f.StartRoundOfTen(c.commonOnly);
        f.quiz.BitBtn3Click(); // one question skipped
        f.quiz.BitBtn2Click();
        // The settings may change after STOP: the practice goes by the round's.
        f.window.checked[1] = !c.commonOnly;
        const auto before = Tops(f);

        f.random.script = PracticeScript();
        f.random.calls.clear();
        f.quiz.BitBtn4Click();
        ASSERT_TRUE(f.quiz.InPractice());
        EXPECT_EQ(f.window.VisibleCount(), c.visible);
        EXPECT_EQ(DrawsOf(f, 8), 20);
        EXPECT_EQ(DrawsOf(f, 6), c.lowerMove ? 12 : 0);

        auto expected = before;
        std::swap(expected[1], expected[8]);
        if (c.lowerMove) std::swap(expected[11], expected[16]);
        EXPECT_EQ(Tops(f), expected);
        ExpectInTheirSlots(f);
        if (!c.lowerMove) {
            for (int b = 11; b <= 16; ++b) EXPECT_FALSE(f.window.visible[static_cast<std::size_t>(b)]) << b;
        }
    }
}

// Two questions of a round drawn from a script (stated column, asked column and
// row, each as random() gives it), the first two of a round whose acts follow;
// the rest of the round answered right. How many questions its practice asks.
TEST(PracticeOfARound, AQuestionMissedTwiceIsPractisedOnce)
{
    struct TDraw {
        int given, asked, row;
    };
    const struct {
        const char* label;
        TDraw first, second;
        const char* acts;     // for the two questions: 'R' right, 'W' wrong, 'S' skipped
        std::size_t recorded; // misses kept
        int practised;        // questions the practice asks
    } kCases[] = {
        {"the same question missed and then skipped", {0, 1, 4}, {0, 1, 4}, "WS", 2, 1},
        {"the same question wrong twice", {2, 0, 9}, {2, 0, 9}, "WW", 2, 1},
        {"the same question right, then wrong", {1, 0, 0}, {1, 0, 0}, "RW", 1, 1},
        {"the same prefix and stated column, another asked one", {0, 1, 4}, {0, 2, 4}, "WW", 2, 2},
        {"the same columns, another prefix", {0, 1, 4}, {0, 1, 5}, "SS", 2, 2},
        {"the same prefix and asked column, another stated one", {0, 1, 4}, {2, 1, 4}, "WS", 2, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        QuizFixture f;
        f.window.questionCount = 10;
        // Each question: its three draws, then the shuffle's 32, every swap of a
        // button with itself.
        for (const TDraw& d : {c.first, c.second}) {
            f.random.script.insert(f.random.script.end(), {d.given, d.asked, d.row});
            f.random.script.insert(f.random.script.end(), 32, 0);
        }
        f.quiz.BitBtn1Click();
        std::vector<std::string> questions;
        for (const char a : std::string(c.acts)) {
            questions.push_back(f.window.questionText);
            if (a == 'R') f.quiz.AnswerClick(f.RightButton());
            if (a == 'W') f.quiz.AnswerClick(f.WrongButton());
            if (a == 'S') f.quiz.BitBtn3Click();
        }
        EXPECT_EQ(questions[0] == questions[1], c.practised == 1);
        for (int q = 3; q <= 10; ++q) f.quiz.AnswerClick(f.RightButton());
        ASSERT_EQ(f.window.messages.size(), 1u);
        f.quiz.BitBtn2Click();
        // Every miss is kept as the pupil made it.
        EXPECT_EQ(f.quiz.LastRoundMistakes().size(), c.recorded);

        f.quiz.BitBtn4Click();
        ASSERT_TRUE(f.quiz.InPractice());
        const std::string n = std::to_string(c.practised);
        EXPECT_EQ(f.window.numberText, "Powtórka: " + n + " z " + n);
        std::set<std::string> asked;
        for (int n = 0; n < 10 && f.quiz.InPractice(); ++n) {
            asked.insert(f.window.questionText);
            f.quiz.AnswerClick(f.RightButton());
        }
        EXPECT_FALSE(f.quiz.InPractice());
        EXPECT_EQ(asked, std::set<std::string>(questions.begin(), questions.end()));
        EXPECT_EQ(f.window.messages.back().text, "Powtórzono pytań: " + n + ".");
    }
}

} // namespace
} // namespace lumarek
