// The practice of a round's mistakes.

#include "fake_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lumarek {
namespace {

using testing::QuizFixture;

// A round of ten played to its summary: `acts` of 'R' (right), 'W' (wrong) and
// 'S' (skip); returns the texts of the questions missed.
std::set<std::string> PlayRound(QuizFixture& f, const std::string& acts)
{
    // A set, because a question missed twice in a round is practised once; its size is therefore
    // the total the practice should announce.
    std::set<std::string> missed;
    for (const char a : acts) {
        // The text has to be read before the click, since the click already brings the next
        // question. One click per act is enough only while the round does not stop to show the
        // right answer after a miss.
        if (a != 'R') missed.insert(f.window.questionText);
        if (a == 'R') f.quiz.AnswerClick(f.RightButton());
        if (a == 'W') f.quiz.AnswerClick(f.WrongButton());
        if (a == 'S') f.quiz.BitBtn3Click();
    }
    return missed;
}

// A copy of what a practice must leave alone or put back, taken after STOP and before the practice
// starts. The initialiser in Of follows the member order, and the compiler would not notice two of
// the gauge's int values being swapped.
struct Before {
    int gaugeMin, gaugeMax, gaugeProgress;
    std::array<int, kAnswerButtons + 1> tops;
    std::uint8_t questionNo;
    std::size_t messages;
    std::vector<TMistake> round, last;
    static Before Of(const QuizFixture& f)
    {
        return {f.window.gaugeMin,   f.window.gaugeMax,        f.window.gaugeProgress, f.window.tops,
                f.quiz.QuestionNo(), f.window.messages.size(), f.quiz.RoundMistakes(), f.quiz.LastRoundMistakes()};
    }
};

// Leaves out the button tops and the message count on purpose of scope: a practice shuffles the
// buttons while it runs, and finishing it adds one message.
void ExpectUntouched(const QuizFixture& f, const Before& b)
{
    EXPECT_EQ(f.window.gaugeMin, b.gaugeMin);
    EXPECT_EQ(f.window.gaugeMax, b.gaugeMax);
    EXPECT_EQ(f.window.gaugeProgress, b.gaugeProgress);
    EXPECT_EQ(f.quiz.QuestionNo(), b.questionNo);
    EXPECT_EQ(f.quiz.RoundMistakes(), b.round);
    EXPECT_EQ(f.quiz.LastRoundMistakes(), b.last);
}

// The state after a practice, whether it was finished or stopped: settings panel back, question
// number and answer buttons hidden, gauge shown again, and the buttons at the heights they had
// before the shuffle. The practice button stays enabled because the same mistakes can be practised
// again.
void ExpectSettingsBack(const QuizFixture& f, const Before& b)
{
    EXPECT_FALSE(f.quiz.InPractice());
    EXPECT_TRUE(f.window.panelVisible);
    EXPECT_FALSE(f.window.numberVisible);
    EXPECT_EQ(f.window.VisibleCount(), 0);
    EXPECT_TRUE(f.window.gaugeVisible);
    EXPECT_TRUE(f.window.Marked().empty());
    EXPECT_EQ(f.window.tops, b.tops);
    EXPECT_TRUE(f.window.practiceEnabled);
    ExpectUntouched(f, b);
}

// A whole practice, each question missed a given number of times before it is
// answered right; misses alternate between a wrong button and DALEJ.
TEST(Practice, AsksEachMistakeUntilRightNeverTwiceRunningAndEndsWithTheCount)
{
    const struct {
        const char* label;
        const char* round;
        bool commonOnly;
        bool stopMidRound;
        int misses; // in the practice, before each right answer
    } kCases[] = {
        {"one mistake", "RRRRRRRRRW", false, false, 2},
        {"four mistakes, all answered right at once", "WRSRRWRRRS", false, false, 0},
        {"four mistakes, each missed once", "WRSRRWRRRS", true, false, 1},
        {"every question missed", "WSWSWSWSWS", false, false, 1},
        {"STOP mid-round", "RWWS", false, true, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        QuizFixture f;
        f.StartRoundOfTen(c.commonOnly);
        const std::set<std::string> missed = PlayRound(f, c.round);
        f.quiz.BitBtn2Click();
        ASSERT_TRUE(f.window.practiceEnabled);
        const Before before = Before::Of(f);
        // Counts distinct questions, not misses, so a repeated draw in the round lowers it along
        // with the practice's own total.
        const int total = static_cast<int>(missed.size());

        f.quiz.BitBtn4Click();
        EXPECT_TRUE(f.quiz.InPractice());
        EXPECT_FALSE(f.window.panelVisible);
        EXPECT_TRUE(f.window.numberVisible);
        EXPECT_FALSE(f.window.gaugeVisible);
        EXPECT_EQ(f.window.VisibleCount(), c.commonOnly ? 10 : 16);

        std::map<std::string, int> rightAnswers, misses;
        std::string previous;
        // Questions not yet answered right. A miss leaves it as it is, so with four mistakes the
        // label goes from "4 z 4" to "1 z 4" only through right answers.
        int left = total;
        int missed_so_far = 0;
        while (f.quiz.InPractice()) {
            const std::string question = f.window.questionText;
            ASSERT_TRUE(missed.contains(question)) << question;
            EXPECT_EQ(f.window.numberText, "Powtórka: " + std::to_string(left) + " z " + std::to_string(total));
            // With a single question left there is nothing else to ask, so a repeat is allowed
            // only then.
            if (left > 1) {
                EXPECT_NE(question, previous);
            }
            previous = question;
            const int right = f.RightButton();
            // The map entry starts at zero on first use, so misses are counted per question. With
            // c.misses at 2, a question is missed twice and answered right on its third showing.
            if (misses[question] < c.misses) {
                ++misses[question];
                // Odd misses click a wrong button and even ones DALEJ, so the single mistake with
                // two misses goes through both ways of missing.
                if (++missed_so_far % 2 == 1) {
                    f.quiz.AnswerClick(f.WrongButton());
                } else {
                    f.quiz.BitBtn3Click();
                }
                // The right answer is marked and the question stays until the next click.
                EXPECT_EQ(f.window.Marked(), std::vector<int>{right});
                EXPECT_EQ(f.window.questionText, question);
                EXPECT_EQ(f.window.numberText, "Powtórka: " + std::to_string(left) + " z " + std::to_string(total));
                // This clicks the right button while the mark is on show. If it counted as an
                // answer, the label would drop too early, and the single-mistake case would
                // already have ended the practice.
                f.quiz.AnswerClick(right); // moves on, not an answer
                EXPECT_TRUE(f.window.Marked().empty());
                ASSERT_TRUE(f.quiz.InPractice());
            } else {
                f.quiz.AnswerClick(right);
                ++rightAnswers[question];
                --left;
            }
            EXPECT_EQ(f.window.gaugeProgress, before.gaugeProgress);
            ASSERT_LT(missed_so_far, 1000);
        }
        // Each question answered right once, then the box and the panel.
        EXPECT_EQ(rightAnswers.size(), missed.size());
        for (const auto& [question, n] : rightAnswers) EXPECT_EQ(n, 1) << question;
        // Exactly one box is added for the whole practice, however many misses it took.
        ASSERT_EQ(f.window.messages.size(), before.messages + 1);
        EXPECT_EQ(f.window.messages.back().text, "Powtórzono pytań: " + std::to_string(total) + ".");
        EXPECT_EQ(f.window.messages.back().buttons, TMessageButtons::Ok);
        ExpectSettingsBack(f, before);
    }
}

TEST(Practice, TheOrderComesFromTheGeneratorAndNeverRepeatsAQuestionAtOnce)
{
    // Over many practices of five mistakes each of the five comes first at some
    // point, and misses never bring the same question straight back.
    std::set<std::size_t> firstPlaces;
    // The clock value is the only thing that differs between runs, so the variety of first
    // questions has to come from it.
    for (int run = 0; run < 80; ++run) {
        QuizFixture f;
        f.clock.now = 1000u * static_cast<std::uint32_t>(run);
        f.window.questionCount = 10;
        f.quiz.BitBtn1Click();
        std::vector<std::string> missed;
        for (int q = 0; q < 5; ++q) {
            missed.push_back(f.window.questionText);
            f.quiz.BitBtn3Click();
        }
        // Equal questions are merged in a practice, so a run with a repeated draw has fewer than
        // five to choose from and is passed over.
        if (std::set<std::string>(missed.begin(), missed.end()).size() < 5) continue;
        f.quiz.BitBtn2Click();
        f.quiz.BitBtn4Click();
        // Records where the practice's first question stood in the round, 0 to 4. A question that
        // was never missed would give 5 and fail the final comparison.
        firstPlaces.insert(
            static_cast<std::size_t>(std::find(missed.begin(), missed.end(), f.window.questionText) - missed.begin()));
        std::string previous;
        // Nothing is answered right here, so all five questions stay in play and a repeat would be
        // possible at each of the twelve steps.
        for (int q = 0; q < 12; ++q) {
            ASSERT_TRUE(f.quiz.InPractice());
            EXPECT_NE(f.window.questionText, previous);
            previous = f.window.questionText;
            f.quiz.BitBtn3Click(); // marks
            f.quiz.BitBtn3Click(); // moves on
        }
    }
    EXPECT_EQ(firstPlaces, (std::set<std::size_t>{0, 1, 2, 3, 4}));
}

TEST(Practice, StopEndsItAndLeavesTheRoundAsItWas)
{
    // STOP is tried both with a question waiting for an answer and with a right answer marked,
    // since the next click means something different in each state.
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        QuizFixture f;
        f.window.questionCount = 10;
        f.quiz.BitBtn1Click();
        PlayRound(f, "WSRRRW");
        f.quiz.BitBtn2Click();
        const Before before = Before::Of(f);
        f.quiz.BitBtn4Click();
        // One question is already done when STOP comes, so the later "3 z 3" shows that a stopped
        // practice keeps no progress.
        f.quiz.AnswerClick(f.RightButton());
        if (marked) f.quiz.BitBtn3Click();
        EXPECT_EQ(f.window.Marked().size(), marked ? 1u : 0u);
        f.quiz.BitBtn2Click();
        ExpectSettingsBack(f, before);
        // Only a finished practice shows the closing box; STOP ends it silently.
        EXPECT_EQ(f.window.messages.size(), before.messages);

        // The round that was stopped is offered again, whole.
        f.quiz.BitBtn4Click();
        EXPECT_EQ(f.window.numberText, "Powtórka: 3 z 3");
    }
}

TEST(Practice, TheNextRoundIsTheRoundItWouldHaveBeen)
{
    // Two pupils play the same round; one practises before the next START.
    QuizFixture a, b;
    // Both pupils get the same clicks up to STOP, so the practice is the only difference between
    // them.
    for (QuizFixture* f : {&a, &b}) {
        f->window.questionCount = 10;
        f->quiz.BitBtn1Click();
        PlayRound(*f, "WRRSRRRRRW");
        f->quiz.BitBtn2Click();
    }
    a.quiz.BitBtn4Click();
    while (a.quiz.InPractice()) a.quiz.AnswerClick(a.RightButton());
    // One message is the round's summary and the other the box that ends the practice.
    ASSERT_EQ(a.window.messages.size(), 2u);

    // Both START clicks must see the same time for the rounds to be comparable. The recorded calls
    // are cleared because the practice made draws of its own, and the counts below should cover
    // the new round alone.
    a.clock.now = b.clock.now = 40000;
    a.random.calls.clear();
    b.random.calls.clear();
    for (QuizFixture* f : {&a, &b}) {
        f->quiz.BitBtn1Click();
        PlayRound(*f, "RRWSRRRRRR");
    }
    // The tenth answer has already begun another round, so these lines compare its first question
    // and button layout. A practice that disturbed the generator or the button places would show
    // up here.
    EXPECT_EQ(a.window.questionText, b.window.questionText);
    EXPECT_EQ(a.window.tops, b.window.tops);
    EXPECT_EQ(a.window.captions, b.window.captions);
    EXPECT_EQ(a.random.calls.size(), b.random.calls.size());
    EXPECT_EQ(a.window.messages.back().text, b.window.messages.back().text);
    EXPECT_NE(a.window.messages.back().text.find("Twoja skuteczność to: 80 %\r"), std::string::npos);
    EXPECT_EQ(a.quiz.LastRoundMistakes(), b.quiz.LastRoundMistakes());
}

TEST(Practice, NothingToPractiseStartsNothing)
{
    QuizFixture f;
    f.quiz.BitBtn4Click();
    EXPECT_FALSE(f.quiz.InPractice());
    EXPECT_TRUE(f.window.panelVisible);
    // The click returns before the generator is touched, so an empty practice cannot shift later
    // draws.
    EXPECT_TRUE(f.random.calls.empty());

    f.window.questionCount = 10;
    f.quiz.BitBtn1Click();
    PlayRound(f, "RRRRRRRRRR");
    f.quiz.BitBtn2Click();
    EXPECT_FALSE(f.window.practiceEnabled);
    // The handler is called directly although the button is disabled, which shows that the quiz
    // itself refuses and does not rely on the button's state.
    f.quiz.BitBtn4Click();
    EXPECT_FALSE(f.quiz.InPractice());
    EXPECT_TRUE(f.window.panelVisible);
}

// The label takes the questions left first and the total second. The closing text keeps the same
// wording for 1 and for 25, with no separate singular.
TEST(PracticeTexts, LabelAndEndBox)
{
    EXPECT_EQ(PracticeNumberText(3, 7), "Powtórka: 3 z 7");
    EXPECT_EQ(PracticeNumberText(12, 12), "Powtórka: 12 z 12");
    EXPECT_EQ(PracticeEndText(1), "Powtórzono pytań: 1.");
    EXPECT_EQ(PracticeEndText(25), "Powtórzono pytań: 25.");
}

} // namespace
} // namespace lumarek
