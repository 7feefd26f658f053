// The round's mistakes and the right answer shown after a miss.

#include "fake_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lumarek {
namespace {

using testing::QuizFixture;
using testing::ReadQuestion;

// What a pupil does with one question.
enum class Act : char { Right = 'R', Wrong = 'W', Skip = 'S' };

// A mistake as the pupil saw it on the window.
struct Seen {
    std::string question;
    int asked;
    std::string right;
    std::optional<std::string> pupil;
};

// Plays one question and, for a miss, notes what was on show.
void Play(QuizFixture& f, char act, std::vector<Seen>& seen)
{
    const std::string question = f.window.questionText;
    const auto key = ReadQuestion(question);
    switch (static_cast<Act>(act)) {
    case Act::Right:
        f.quiz.AnswerClick(f.RightButton());
        break;
    case Act::Wrong: {
        const int wrong = f.WrongButton();
        seen.push_back({question, key.asked, key.Answer(), f.window.captions[static_cast<std::size_t>(wrong)]});
        f.quiz.AnswerClick(wrong);
        break;
    }
    case Act::Skip:
        seen.push_back({question, key.asked, key.Answer(), std::nullopt});
        f.quiz.BitBtn3Click();
        break;
    }
}

void ExpectMistakes(const std::vector<TMistake>& mistakes, const std::vector<Seen>& seen)
{
    ASSERT_EQ(mistakes.size(), seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mistakes[i].Question, seen[i].question);
        EXPECT_EQ(mistakes[i].AskedColumn, seen[i].asked);
        EXPECT_EQ(mistakes[i].RightAnswer, seen[i].right);
        EXPECT_EQ(mistakes[i].PupilAnswer, seen[i].pupil);
    }
}

TEST(Mistakes, AFinishedRoundKeepsItsWrongAndSkippedQuestionsInOrder)
{
    // Ten questions each; the last one of the round included.
    const struct {
        const char* acts;
        bool commonOnly;
    } kCases[] = {
        {"RRRRRRRRRR", false}, {"WRRRRRRRRR", false}, {"RRRRRRRRRW", false}, {"RRRRRRRRRS", true},
        {"SWRSWRRWSW", false}, {"WWWWWWWWWW", true},  {"SSSSSSSSSS", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.acts);
        QuizFixture f;
        f.StartRoundOfTen(c.commonOnly);
        std::vector<Seen> seen;
        for (const char* a = c.acts; *a != 0; ++a) {
            EXPECT_TRUE(f.window.messages.empty());
            Play(f, *a, seen);
        }
        ASSERT_EQ(f.window.messages.size(), 1u);
        ExpectMistakes(f.quiz.LastRoundMistakes(), seen);
        EXPECT_TRUE(f.quiz.RoundMistakes().empty());
        for (const TMistake& m : f.quiz.LastRoundMistakes()) EXPECT_EQ(m.CommonOnly, c.commonOnly);
    }
}

TEST(Mistakes, StopMidRoundKeepsWhatTheRoundHasAndANewRoundStartsAfresh)
{
    QuizFixture f;
    f.window.questionCount = 10;
    f.quiz.BitBtn1Click();
    std::vector<Seen> first;
    for (const char a : std::string("WRRRRRRRRR")) Play(f, a, first);
    std::vector<Seen> second;
    for (const char a : std::string("RSWR")) Play(f, a, second);
    f.quiz.BitBtn2Click();
    ExpectMistakes(f.quiz.RoundMistakes(), second);
    ExpectMistakes(f.quiz.LastRoundMistakes(), first);

    f.quiz.BitBtn1Click();
    EXPECT_TRUE(f.quiz.RoundMistakes().empty());
    ExpectMistakes(f.quiz.LastRoundMistakes(), first);
}

// Which mistakes the practice button offers, and whether it is enabled, at a STOP.
TEST(Mistakes, WhatStopOffersToPractise)
{
    const struct {
        const char* label;
        const char* rounds; // acts; '|' starts a new round with START, ten questions to a round
        int offered;        // mistakes offered at the STOP that follows
    } kCases[] = {
        {"nothing played", "", 0},
        {"a perfect round, STOP straight after its summary", "RRRRRRRRRR", 0},
        {"a round with two misses, STOP straight after its summary", "RWRRRRRRSR", 2},
        {"that round, then three right in the next", "RWRRRRRRSRRRR", 0},
        {"that round, then one miss in the next", "RWRRRRRRSRRW", 1},
        {"that round, then START and STOP at once", "RWRRRRRRSR|", 2},
        {"a miss then STOP", "RRW", 1},
        {"two perfect questions then STOP", "RR", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        QuizFixture f;
        f.window.questionCount = 10;
        f.quiz.BitBtn1Click();
        std::vector<Seen> seen;
        for (const char* a = c.rounds; *a != 0; ++a) {
            if (*a == '|') {
                f.quiz.BitBtn1Click();
            } else {
                Play(f, *a, seen);
            }
        }
        f.quiz.BitBtn2Click();
        EXPECT_EQ(f.quiz.MistakesToPractise().size(), static_cast<std::size_t>(c.offered));
        EXPECT_EQ(f.window.practiceEnabled, c.offered > 0);
    }
}

// One round played with the right answer shown and again without it, with the
// same clicks: the questions, the score and the summaries are the same.
TEST(RightAnswerShown, ChangesNothingTheRoundCountsOrShowsAfterTheMoveOn)
{
    // Twelve questions, two rounds of ten begun: misses at the end of the first round too.
    const std::string acts = "WRSRWWRRSWRS";
    // What moves on from a mark: the right button, a wrong one, DALEJ.
    const char moveOn[] = {'R', 'W', 'S'};

    struct Trace {
        std::vector<std::string> questions, numbers, messages;
        std::vector<int> gauge;
    };
    const auto play = [&](bool shown) {
        QuizFixture f;
        f.window.showRightAnswer = shown;
        f.window.questionCount = 10;
        f.quiz.BitBtn1Click();
        Trace t;
        int misses = 0;
        for (const char a : acts) {
            t.questions.push_back(f.window.questionText);
            t.numbers.push_back(f.window.numberText);
            const std::string question = f.window.questionText;
            const int right = f.RightButton();
            if (a == 'R') {
                f.quiz.AnswerClick(right);
            } else {
                const std::size_t before = f.window.messages.size();
                const int score = f.window.gaugeProgress;
                if (a == 'W') {
                    f.quiz.AnswerClick(f.WrongButton());
                } else {
                    f.quiz.BitBtn3Click();
                }
                if (shown) {
                    // The question stays, its right answer marked, until the next click.
                    EXPECT_EQ(f.window.Marked(), std::vector<int>{right}) << question;
                    EXPECT_EQ(f.window.questionText, question);
                    EXPECT_EQ(f.window.messages.size(), before);
                    EXPECT_EQ(f.window.gaugeProgress, score);
                    const char next = moveOn[misses++ % 3];
                    if (next == 'R') f.quiz.AnswerClick(right);
                    if (next == 'W') f.quiz.AnswerClick(right == 1 ? 2 : 1);
                    if (next == 'S') f.quiz.BitBtn3Click();
                }
            }
            EXPECT_TRUE(f.window.Marked().empty()) << question;
            t.gauge.push_back(f.window.gaugeProgress);
        }
        for (const auto& m : f.window.messages) t.messages.push_back(m.text);
        EXPECT_EQ(f.quiz.QuestionNo(), 3);
        EXPECT_EQ(f.quiz.LastRoundMistakes().size(), 6u);
        return t;
    };
    const Trace off = play(false);
    const Trace on = play(true);
    EXPECT_EQ(on.questions, off.questions);
    EXPECT_EQ(on.numbers, off.numbers);
    EXPECT_EQ(on.gauge, off.gauge);
    ASSERT_EQ(off.messages.size(), 1u);
    EXPECT_EQ(on.messages, off.messages);
    EXPECT_NE(off.messages[0].find("Twoja skuteczność to: 40 %\r"), std::string::npos);
}

TEST(RightAnswerShown, AMissOnTheLastQuestionShowsTheMarkBeforeTheSummary)
{
    QuizFixture f;
    f.window.showRightAnswer = true;
    f.window.questionCount = 10;
    f.quiz.BitBtn1Click();
    for (int q = 0; q < 9; ++q) f.quiz.AnswerClick(f.RightButton());
    const int right = f.RightButton();
    f.quiz.AnswerClick(f.WrongButton());
    EXPECT_TRUE(f.window.messages.empty());
    EXPECT_EQ(f.window.Marked(), std::vector<int>{right});
    EXPECT_EQ(f.window.gaugeProgress, 9);

    f.quiz.AnswerClick(right);
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_NE(f.window.messages[0].text.find("Twoja skuteczność to: 90 %\r"), std::string::npos);
    EXPECT_TRUE(f.window.Marked().empty());
    EXPECT_EQ(f.window.numberText, " Numer zadania: 1");
    EXPECT_EQ(f.window.gaugeProgress, 0);
}

TEST(RightAnswerShown, StopTakesTheMarkAway)
{
    QuizFixture f;
    f.window.showRightAnswer = true;
    f.quiz.BitBtn1Click();
    f.quiz.BitBtn3Click();
    ASSERT_EQ(f.window.Marked().size(), 1u);
    f.quiz.BitBtn2Click();
    EXPECT_TRUE(f.window.Marked().empty());
    EXPECT_EQ(f.quiz.RoundMistakes().size(), 1u);
    EXPECT_TRUE(f.window.practiceEnabled);

    // The next round starts unmarked and its first click counts.
    f.quiz.BitBtn1Click();
    f.quiz.AnswerClick(f.RightButton());
    EXPECT_EQ(f.window.gaugeProgress, 1);
    EXPECT_EQ(f.window.numberText, " Numer zadania: 2");
}

} // namespace
} // namespace lumarek
