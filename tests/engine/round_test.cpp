/*
 * Plays whole rounds of the quiz by calling its button handlers and reads the outcome from what
 * the fake window recorded. A round begins with BitBtn1Click, moves on through AnswerClick or
 * BitBtn3Click, which skips, and can be broken off with BitBtn2Click. The question count has to be
 * in the window before the start. The click that finishes the last question also shows the summary
 * and opens the next round, so checks made after it see both. The last tests cover the gauge range
 * and the button positions alone.
 */
#include "fake_window.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumarek {
namespace {

using testing::QuizFixture;
using Buttons = TMessageButtons;

class Round : public ::testing::Test {
protected:
    QuizFixture f;

    // The count goes in first because the start handler reads it.
    void Start(int count)
    {
        f.window.questionCount = count;
        f.quiz.BitBtn1Click();
    }
    // The button is looked up again for each answer, since answering brings up another question
    // with another right button.
    void AnswerRight() { f.quiz.AnswerClick(f.RightButton()); }
    void AnswerWrong() { f.quiz.AnswerClick(f.WrongButton()); }
    // Needs at least one message, as back() on an empty container is undefined; tests therefore
    // assert the message count first.
    const std::string& LastMessage() const { return f.window.messages.back().text; }
};

TEST_F(Round, StartRefusedWhileEveryKindIsKnown)
{
    // Indices 2 to 5 mark names, symbols, exponents and numbers as known, so nothing is left to
    // ask.
    f.window.checked = {false, false, true, true, true, true};
    f.quiz.BitBtn1Click();

    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(LastMessage(), "Musi być\rwyłączona przynajmniej jedna opcja!");
    EXPECT_EQ(f.window.messages.back().buttons, Buttons::Ok);
    EXPECT_TRUE(f.window.panelVisible);
    EXPECT_FALSE(f.window.numberVisible);
    EXPECT_EQ(f.window.VisibleCount(), 0);
    // A start that went through would have set the progress to 0 and the maximum to a count within
    // 10..50, so 56 and 22 show that the gauge was left alone.
    EXPECT_EQ(f.window.gaugeMax, 56);
    EXPECT_EQ(f.window.gaugeProgress, 22);
    EXPECT_TRUE(f.random.calls.empty());
}

TEST_F(Round, StartResetsTheGaugeHidesThePanelAndAsksTheFirstQuestion)
{
    Start(23);
    EXPECT_FALSE(f.window.panelVisible);
    EXPECT_TRUE(f.window.numberVisible);
    EXPECT_EQ(f.window.numberText, " Numer zadania: 1");
    EXPECT_EQ(f.window.gaugeMin, 0);
    EXPECT_EQ(f.window.gaugeMax, 23);
    EXPECT_EQ(f.window.gaugeProgress, 0);
    EXPECT_EQ(f.quiz.QuestionNo(), 1);
    EXPECT_EQ(f.window.VisibleCount(), 16);
}

TEST_F(Round, ARightAnswerRaisesTheScoreWhereverItsButtonStands)
{
    Start(10);
    AnswerRight();
    EXPECT_EQ(f.window.gaugeProgress, 1);
    // Kept in a variable because the click moves on to the next question, after which WrongButton
    // would be answering for a different one.
    const int wrong = f.WrongButton();
    f.quiz.AnswerClick(wrong);
    EXPECT_EQ(f.quiz.ClickedRow(), wrong);
    EXPECT_EQ(f.window.gaugeProgress, 1);
    // Wrong answers advance the round too: question 1, then two clicks, gives 3.
    EXPECT_EQ(f.quiz.QuestionNo(), 3);
}

TEST_F(Round, SummaryComesAfterExactlyQuestionCountQuestions)
{
    for (const int count : {10, 11, 37, 50}) {
        QuizFixture g;
        g.window.questionCount = count;
        g.quiz.BitBtn1Click();
        // One skip fewer than the count leaves the last question on show: with 10, nine skips
        // reach question 10 without a message, and the tenth brings the summary.
        for (int q = 1; q < count; ++q) g.quiz.BitBtn3Click();
        EXPECT_TRUE(g.window.messages.empty()) << count;
        EXPECT_EQ(g.quiz.QuestionNo(), count);
        g.quiz.BitBtn3Click();
        EXPECT_EQ(g.window.messages.size(), 1u) << count;
    }
}

TEST_F(Round, ARightLastAnswerCountsBeforeTheSummary)
{
    Start(10);
    for (int q = 0; q < 10; ++q) AnswerRight();
    ASSERT_EQ(f.window.messages.size(), 1u);
    // Were the last answer scored after the summary, this would read 90 %. The buttons alone would
    // not reveal it, as nine right out of ten also brings the offer.
    EXPECT_NE(LastMessage().find("Twoja skuteczność to: 100 %\r"), std::string::npos);
    EXPECT_EQ(f.window.messages.back().buttons, Buttons::OkCancel);
}

TEST_F(Round, SkippingEverythingScoresNothing)
{
    Start(12);
    for (int q = 0; q < 12; ++q) f.quiz.BitBtn3Click();
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_NE(LastMessage().find("Twoja skuteczność to: 0 %\rUzyskana ocena: niedostateczny\r"), std::string::npos);
    EXPECT_EQ(f.window.messages.back().buttons, Buttons::Ok);
}

TEST_F(Round, AfterTheSummaryANewRoundBeginsWithTheSameSettings)
{
    Start(10);
    for (int q = 0; q < 10; ++q) AnswerRight();
    EXPECT_EQ(f.quiz.QuestionNo(), 1);
    EXPECT_EQ(f.window.numberText, " Numer zadania: 1");
    EXPECT_EQ(f.window.gaugeProgress, 0);
    EXPECT_EQ(f.window.gaugeMax, 10);
    EXPECT_FALSE(f.window.panelVisible);
    // The first question of the next round is already on show and counts.
    AnswerRight();
    EXPECT_EQ(f.window.gaugeProgress, 1);
}

TEST_F(Round, StopShowsThePanelAndHidesTheAnswersButKeepsTheScore)
{
    Start(10);
    AnswerRight();
    AnswerRight();
    f.quiz.BitBtn2Click();
    EXPECT_TRUE(f.window.panelVisible);
    EXPECT_FALSE(f.window.numberVisible);
    EXPECT_EQ(f.window.VisibleCount(), 0);
    EXPECT_EQ(f.window.gaugeProgress, 2);
    // Two answers from question 1 lead to 3, and stopping does not reset the number; the next
    // start does.
    EXPECT_EQ(f.quiz.QuestionNo(), 3);

    Start(15);
    EXPECT_EQ(f.quiz.QuestionNo(), 1);
    EXPECT_EQ(f.window.gaugeProgress, 0);
    EXPECT_EQ(f.window.gaugeMax, 15);
    EXPECT_EQ(f.window.numberText, " Numer zadania: 1");
}

// The end of a round: the offer follows the score, and only OK on an offer prints.
TEST_F(Round, TheSummaryOffersACertificateAndOnlyOkOnTheOfferPrintsIt)
{
    struct Case {
        const char* label;
        // Index 1 restricts the round to the common prefixes, and 2 to 5 mark the known kinds. The
        // first case sets 1, 2 and 5, which the printed scope and range must repeat: common
        // prefixes, without names and without numbers.
        std::array<bool, 6> checked;
        TMessageResult answer;
        int rights; // of ten; the rest answered wrong
        Buttons buttons;
        bool printed;
    };
    // Nine and eight right out of ten stand on either side of the score that earns an offer. The
    // last case answers OK as well, to show that OK by itself prints nothing.
    const Case cases[] = {
        {"nine right, OK", {false, true, true, false, false, true}, TMessageResult::Ok, 9, Buttons::OkCancel, true},
        {"ten right, Cancel", {}, TMessageResult::Cancel, 10, Buttons::OkCancel, false},
        {"eight right, OK on no offer", {}, TMessageResult::Ok, 8, Buttons::Ok, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QuizFixture g;
        g.window.checked = c.checked;
        g.window.answer = c.answer;
        g.window.questionCount = 10;
        g.quiz.BitBtn1Click();
        // The tenth click runs the summary, any printing and the start of the next round in one
        // call, so the window's answer has to be set beforehand.
        for (int q = 0; q < 10; ++q) g.quiz.AnswerClick(q < c.rights ? g.RightButton() : g.WrongButton());

        ASSERT_EQ(g.window.messages.size(), 1u);
        EXPECT_EQ(g.window.messages.back().buttons, c.buttons);
        ASSERT_EQ(g.window.printouts.size(), c.printed ? 1u : 0u);
        if (c.printed) {
            const auto& p = g.window.printouts.back();
            EXPECT_EQ(p.name, "");
            EXPECT_EQ(p.grade, "bardzo dobry");
            EXPECT_EQ(p.scope, "przedrostki najczęściej używane");
            EXPECT_EQ(p.range, "Bez nazw przedrostków, Bez liczb oznaczających przedrostki");
        }
        // Either way the next round has begun.
        EXPECT_EQ(g.quiz.QuestionNo(), 1);
        EXPECT_EQ(g.window.gaugeProgress, 0);
    }
}

TEST_F(Round, AFailedPrintoutStillResetsTheRoundAndAsksTheNextQuestion)
{
    f.window.printFailure = [] { throw std::runtime_error("There is no default printer currently selected"); };
    Start(10);
    for (int q = 0; q < 9; ++q) AnswerRight();
    // Counts seeds and draws alike, since the random source records both in one list.
    const auto seedsBefore = f.random.calls.size();

    // The exception has to reach the caller, yet the reset and the next question must still
    // happen, so neither may depend on printing having returned normally.
    EXPECT_THROW(AnswerRight(), std::runtime_error);
    EXPECT_EQ(f.quiz.QuestionNo(), 1);
    EXPECT_EQ(f.window.gaugeProgress, 0);
    EXPECT_EQ(f.window.numberText, " Numer zadania: 1");
    EXPECT_GT(f.random.calls.size(), seedsBefore); // a question was composed

    // The round goes on normally: no summary until ten more questions.
    for (int q = 0; q < 9; ++q) f.quiz.BitBtn3Click();
    // The single message is the failed round's summary; nine skips only reach question 10 of the
    // new round.
    EXPECT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.quiz.QuestionNo(), 10);
}

TEST_F(Round, TheCountIsReadOnceAtStartAndTakenIntoTenToFifty)
{
    // What the count field reports at START, and the length of the round that follows.
    const std::pair<int, int> cases[] = {{10, 10}, {50, 50}, {9, 10}, {5, 10}, {0, 10}, {-3, 10}, {51, 50}, {99, 50}};
    for (const auto& [reported, length] : cases) {
        QuizFixture g;
        g.window.questionCount = reported;
        g.quiz.BitBtn1Click();
        EXPECT_EQ(g.window.gaugeMax, length) << reported;
        for (int q = 1; q < length; ++q) g.quiz.BitBtn3Click();
        EXPECT_TRUE(g.window.messages.empty()) << reported;
        g.quiz.BitBtn3Click();
        ASSERT_EQ(g.window.messages.size(), 1u) << reported;
    }
}

TEST_F(Round, ACountChangedDuringTheRoundChangesNeitherItsLengthNorItsScore)
{
    struct Case {
        int start;     // the count at START
        int right;     // right answers before the count changes
        int changedTo; // what the count field then reports
        const char* percentLine;
    };
    // Each percentage uses the count at the start: 6 of 10 is 60 and 30 of 40 is 75. Dividing by
    // the changed count would give 120, a division by zero, 15 and 300.
    const Case cases[] = {
        {10, 6, 5, "Twoja skuteczność to: 60 %"},
        {10, 6, 0, "Twoja skuteczność to: 60 %"},
        {10, 6, 40, "Twoja skuteczność to: 60 %"},
        {40, 30, 10, "Twoja skuteczność to: 75 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changedTo);
        QuizFixture g;
        g.window.questionCount = c.start;
        g.quiz.BitBtn1Click();
        for (int q = 0; q < c.right; ++q) g.quiz.AnswerClick(g.RightButton());
        g.window.questionCount = c.changedTo;
        // Skips up to the last question: with 10 and 6, q runs over 6, 7 and 8, and the skip after
        // the loop ends the round.
        for (int q = c.right; q < c.start - 1; ++q) g.quiz.BitBtn3Click();
        EXPECT_TRUE(g.window.messages.empty());
        g.quiz.BitBtn3Click();
        ASSERT_EQ(g.window.messages.size(), 1u);
        EXPECT_NE(g.window.messages[0].text.find(std::string(c.percentLine) + "\r"), std::string::npos)
            << g.window.messages[0].text;
        // The next round has the length the round had.
        EXPECT_EQ(g.window.gaugeMax, c.start);
        EXPECT_EQ(g.window.numberText, " Numer zadania: 1");
    }
}

TEST_F(Round, ClickedRowIsKeptInEightBits)
{
    Start(10);
    // 259 keeps only its low eight bits, which leaves 3.
    f.quiz.AnswerClick(256 + 3);
    EXPECT_EQ(f.quiz.ClickedRow(), 3);
}

TEST_F(Round, NoSequenceOfClicksHangsWhileEveryKindIsKnown)
{
    f.window.checked = {false, false, true, true, true, true};
    for (int i = 0; i < 100; ++i) {
        f.quiz.BitBtn3Click();
        // Cycles through buttons 1 to 16: i = 15 gives 16 and i = 16 gives 1 again.
        f.quiz.AnswerClick(1 + i % 16);
        f.quiz.BitBtn2Click();
        f.quiz.BitBtn1Click();
    }
    // Questions are found by drawing until an allowed pair turns up. With every kind known no pair
    // is allowed, so the quiz must give up before its first draw; otherwise this test would never
    // finish.
    EXPECT_TRUE(f.random.calls.empty());
}

// What every gauge shows of the score: its progress kept within its range.
TEST(GaugeRange, KeepsTheProgressWithinTheRange)
{
    // When the range is empty or reversed, the minimum wins: 9 in 5..3 shows 5.
    static constexpr struct {
        int minimum, maximum, progress, shown;
    } kCases[] = {
        {0, 56, 22, 22}, {0, 10, 11, 10}, {0, 10, -1, 0}, {0, 10, 10, 10}, {0, 10, 0, 0},
        {5, 5, 7, 5},    {5, 5, 3, 5},    {5, 3, 4, 5},   {5, 3, 9, 5},    {-10, -2, -5, -5},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ProgressInRange(c.minimum, c.maximum, c.progress), c.shown)
            << c.progress << " in " << c.minimum << ".." << c.maximum;
    }
}

TEST(AnswerSlots, TopsOfTheEightRowsAndWhereEachButtonBegins)
{
    static constexpr int kTops[] = {140, 180, 220, 260, 300, 340, 380, 420};
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(SlotTop(row), kTops[row - 1]) << row;
    // Buttons count from 1 and wrap after eight: button 9 takes index 0 and begins at 140, button
    // 16 takes index 7 and begins at 420.
    for (int b = 1; b <= kAnswerButtons; ++b) EXPECT_EQ(InitialTop(b), kTops[(b - 1) % 8]) << b;
}

} // namespace
} // namespace lumarek
