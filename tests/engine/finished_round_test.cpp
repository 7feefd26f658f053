// The last finished round, kept for its result card.

#include "card_rounds.h"
#include "fake_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumarek {
namespace {

using testing::kCardRounds;
using testing::QuizFixture;
using testing::ReadQuestion;
using testing::TCardRound;

// A question answered wrongly or skipped, as the window showed it.
struct Seen {
    // Counted by the caller from 1, to be compared with the number the quiz stores for the
    // mistake.
    int number;
    std::string question, right;
    std::optional<std::string> pupil;
};

// Plays one question of the round; 'R' right, 'W' wrong, 'S' skipped.
void Play(QuizFixture& f, char act, int number, std::vector<Seen>& seen)
{
    // The question and its answer are read before the click, because the click already puts the
    // next question in the window.
    const std::string question = f.window.questionText;
    const std::string right = ReadQuestion(question).Answer();
    if (act == 'R') {
        f.quiz.AnswerClick(f.RightButton());
    } else if (act == 'W') {
        const int wrong = f.WrongButton();
        // Takes the caption of the button about to be pressed, which is what the quiz should
        // record as the pupil's answer.
        seen.push_back({number, question, right, f.window.captions[static_cast<std::size_t>(wrong)]});
        f.quiz.AnswerClick(wrong);
    } else {
        // A skip has no answer, so nullopt keeps it apart from a wrong answer. A letter other than
        // 'R' or 'W' ends up here.
        seen.push_back({number, question, right, std::nullopt});
        f.quiz.BitBtn3Click();
    }
}

// Sets up the window, presses START and plays one act per question. The quiz must be stopped when
// this is called, and the misses and skips are added to seen in the order played.
void PlayRound(QuizFixture& f, const TCardRound& r, std::vector<Seen>& seen)
{
    f.window.questionCount = r.questions;
    f.window.checked[1] = r.commonOnly;
    // The four known flags go to checked[2] to checked[5], after the common-prefix box at index 1.
    for (std::size_t k = 0; k < 4; ++k) f.window.checked[k + 2] = r.known[k];
    // Declines the certificate, so the end of a round prints nothing.
    f.window.answer = TMessageResult::Cancel;
    f.quiz.BitBtn1Click();
    int number = 0;
    for (const char act : r.acts) Play(f, act, ++number, seen);
}

TEST(FinishedRound, KeepsTheSettingsTheResultAsSummarisedAndTheMistakesInTheOrderAsked)
{
    for (const TCardRound& r : kCardRounds) {
        SCOPED_TRACE(r.label);
        QuizFixture f;
        EXPECT_FALSE(f.quiz.LastFinishedRound());
        std::vector<Seen> seen;
        PlayRound(f, r, seen);
        ASSERT_EQ(f.window.messages.size(), 1u);
        ASSERT_TRUE(f.quiz.LastFinishedRound());
        const TFinishedRound& round = *f.quiz.LastFinishedRound();

        EXPECT_EQ(round.QuestionCount, r.questions);
        // The numbers in the finished round are put into full lines here and compared with the
        // lines expected for the round.
        EXPECT_EQ("Poprawne odpowiedzi: " + std::to_string(round.Score) + " z " + std::to_string(round.QuestionCount),
                  r.rightOfAll);
        EXPECT_EQ("Twoja skuteczność to: " + std::to_string(round.Summary.Percent) + " %", r.percent);
        EXPECT_EQ("Uzyskana ocena: " + round.Summary.Grade, r.grade);
        EXPECT_EQ(round.Summary.GradeRemark, r.remark);
        EXPECT_EQ("Zakres: " + round.Summary.RangeText, r.range);
        EXPECT_EQ(round.Summary.OffersCertificate, r.offersCertificate);
        // The summary box said the same.
        EXPECT_NE(f.window.messages[0].text.find(std::string(r.percent)), std::string::npos);
        // Looking for both joined by "\r" also proves that the remark stands on the line right
        // after the grade.
        EXPECT_NE(f.window.messages[0].text.find(std::string(r.grade) + "\r" + std::string(r.remark)),
                  std::string::npos);

        // The sizes must agree before the loop indexes both lists with the same i.
        ASSERT_EQ(round.Mistakes.size(), seen.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(seen[i].question);
            EXPECT_EQ(round.Mistakes[i].Number, seen[i].number);
            EXPECT_EQ(round.Mistakes[i].Question, seen[i].question);
            EXPECT_EQ(round.Mistakes[i].RightAnswer, seen[i].right);
            EXPECT_EQ(round.Mistakes[i].PupilAnswer, seen[i].pupil);
        }
        // The next round begins at once and changes nothing of it.
        f.quiz.AnswerClick(f.WrongButton());
        EXPECT_EQ(f.quiz.LastFinishedRound()->Mistakes.size(), seen.size());
    }
}

// Whether the card is enabled at the STOP after the acts, and which round it shows.
TEST(FinishedRound, TheCardIsOfTheLastRoundPlayedToItsEnd)
{
    const struct {
        const char* label;
        // Ten questions to a round; '.' STOP, '|' STOP and START again, 'P' a
        // practice with every question answered right.
        const char* acts;
        bool enabled;
        // Compared only when the card is enabled, so the 0 in the other rows is just a filler. For
        // "RRRWRRRRSR" it is 8: ten questions less one miss and one skip.
        int score; // of the round on the card
    } kCases[] = {
        {"nothing played", "", false, 0},
        {"a round cut off by STOP", "RRWRS", false, 0},
        {"all ten skipped, STOP just after the summary", "SSSSSSSSSS", true, 0},
        {"a round, then part of the next", "RRRWRRRRSRRRRR", true, 8},
        {"a round, then START again at once", "RRRWRRRRSR|", true, 8},
        {"two rounds: the second's card", "RRRWRRRRSRRRRRRRRRRR", true, 10},
        {"a round cut off, then a practice of its mistakes", "RWS.P", false, 0},
        {"a round, then a practice of its mistakes", "RRRWRRRRSRP", true, 8},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        QuizFixture f;
        f.window.questionCount = 10;
        f.window.answer = TMessageResult::Cancel;
        f.quiz.BitBtn1Click();
        // Walks the acts one letter at a time. In "RRRWRRRRSRRRRR" the first ten letters finish a
        // round with 8 right and the last four fall into the next round, which must not replace
        // the card.
        for (const char* a = c.acts; *a != 0; ++a) {
            if (*a == '.' || *a == '|') {
                f.quiz.BitBtn2Click();
                if (*a == '|') f.quiz.BitBtn1Click();
            } else if (*a == 'P') {
                f.quiz.BitBtn4Click();
                ASSERT_TRUE(f.quiz.InPractice());
                while (f.quiz.InPractice()) f.quiz.AnswerClick(f.RightButton());
            } else {
                // The record is thrown away, and the number 0 with it; this test looks only at the
                // score.
                std::vector<Seen> seen;
                Play(f, *a, 0, seen);
            }
        }
        // Ends whatever is still running, so that the panel and its card button can be examined in
        // the same state for each case.
        f.quiz.BitBtn2Click();
        EXPECT_EQ(f.window.cardEnabled, c.enabled);

        // Taken just before the card button is pressed, to tell what that click changes from what
        // the acts did earlier.
        const bool practiceEnabled = f.window.practiceEnabled;
        const std::size_t messages = f.window.messages.size();
        f.quiz.BitBtn5Click();
        // The click is made even when the card is disabled, and must then print nothing.
        ASSERT_EQ(f.window.cards.size(), c.enabled ? 1u : 0u);
        if (c.enabled) {
            EXPECT_EQ(f.window.cards[0].Score, c.score);
        }
        // The card changes nothing of the round or the panel.
        EXPECT_TRUE(f.window.panelVisible);
        EXPECT_EQ(f.window.practiceEnabled, practiceEnabled);
        EXPECT_EQ(f.window.messages.size(), messages);
    }
}

TEST(FinishedRound, AFailedCardReachesTheCallerAndLeavesTheRoundAsItWas)
{
    QuizFixture f;
    std::vector<Seen> seen;
    PlayRound(f, kCardRounds[2], seen);
    f.quiz.BitBtn2Click();
    // A copy, so that it can be compared with the list after the failed print.
    const auto mistakes = f.quiz.MistakesToPractise();
    f.window.cardFailure = [] { throw std::runtime_error("Printer selected is not valid"); };
    // The quiz must let the printer's exception through to its caller instead of swallowing it.
    EXPECT_THROW(f.quiz.BitBtn5Click(), std::runtime_error);
    EXPECT_TRUE(f.window.panelVisible);
    EXPECT_TRUE(f.window.cardEnabled);
    EXPECT_EQ(f.quiz.MistakesToPractise(), mistakes);
    ASSERT_TRUE(f.quiz.LastFinishedRound());
    EXPECT_EQ(f.quiz.LastFinishedRound()->Mistakes.size(), seen.size());

    // Clearing the function makes printing work again. One card after two clicks shows that the
    // failed attempt left no record and did not use up the round.
    f.window.cardFailure = nullptr;
    f.quiz.BitBtn5Click();
    EXPECT_EQ(f.window.cards.size(), 1u);
}

} // namespace
} // namespace lumarek
