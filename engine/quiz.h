#pragma once

#include "answer_slots.h"
#include "conversion.h"
#include "practice.h"
#include "prefix_table.h"
#include "quiz_window.h"
#include "random_source.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumarek {

inline constexpr int kMinQuestions = 10;
inline constexpr int kMaxQuestions = 50;

// What a finished round earns.
struct TRoundSummary {
    int Percent = 0;
    std::string Grade;
    std::string GradeRemark;
    std::string ScopeText;
    std::string RangeText;
    std::string Message; // lines joined by '\r'
    bool OffersCertificate = false;
};

// Grading of a finished round, as pure functions of the score and the settings.
int Percent(int score, int questionCount);
std::string Grade(int percent);
std::string GradeRemark(int percent, int questionCount);
std::string ScopeText(bool commonOnly);
// known[0..3]: whether names, symbols, exponents and numbers are known.
std::string RangeText(const std::array<bool, 4>& known);
// What a conversion round's range says in place of the kinds left out.
inline constexpr const char* kConversionRangeText = "Zamiana jednostek z przedrostkami";
// A conversion round's summary takes kConversionRangeText as its range and
// says what the round was in its first line; the known kinds play no part.
TRoundSummary SummariseRound(int score, int questionCount, bool commonOnly, const std::array<bool, 4>& known,
                             bool conversion = false);

// A round played to its end, as its summary gave it: what its result card shows.
struct TFinishedRound {
    int QuestionCount = 0;
    int Score = 0;
    TRoundSummary Summary;
    std::vector<TMistake> Mistakes; // in the order asked
};

// The question text for a prefix row stated by one column and asked by another.
std::string QuestionText(const TPrefixTable& table, int row, TPrefixColumn given, TPrefixColumn asked);

// The round: its state, the four things a pupil can do, the composition of
// questions and the summary. Everything it shows goes through the window.
class TQuiz {
public:
    TQuiz(IQuizWindow& window, IRandom& random, IClock& clock);

    // Fills the prefix table; the window calls it once while it is being created.
    void FormCreate();

    void BitBtn1Click();          // START
    void BitBtn2Click();          // STOP
    void BitBtn3Click();          // DALEJ: skip the question
    void AnswerClick(int button); // answer button 1..16
    void BitBtn4Click();          // practise the mistakes
    void BitBtn5Click();          // the result card

    void NextQuestion();
    void ShowRoundSummary();

    const TPrefixTable& PrefixTable() const { return prefixTable_; }
    std::uint8_t QuestionNo() const { return questionNo_; }
    std::uint8_t CorrectRow() const { return correctRow_; }
    std::uint8_t ClickedRow() const { return clickedRow_; }
    int Score() const { return score_; }
    int GaugeMax() const { return gaugeMax_; }
    // The number of questions of the round under way, as START read it.
    int RoundLength() const { return roundLength_; }
    int GivenColumn() const { return givenColumn_; }
    int AskedColumn() const { return askedColumn_; }
    // Whether the question on show is a conversion question (its columns are then 0).
    bool ConversionQuestion() const { return conversion_; }
    // Top of answer button 1..16.
    int AnswerTop(int button) const;

    // The mistakes of the round under way and of the last finished round.
    const std::vector<TMistake>& RoundMistakes() const { return roundMistakes_; }
    const std::vector<TMistake>& LastRoundMistakes() const { return lastRoundMistakes_; }
    // What a practice would ask: the round under way's mistakes once a question
    // of it has been answered or skipped, otherwise the last finished round's.
    const std::vector<TMistake>& MistakesToPractise() const;
    bool InPractice() const { return practice_.has_value(); }
    // The last round played to its end since the program started; none before
    // the first. A round cut short by STOP, or a practice, leaves it as it was.
    const std::optional<TFinishedRound>& LastFinishedRound() const { return lastFinishedRound_; }

private:
    bool KnownFlag(int column) const; // column 1..4
    bool AllKnown() const;
    // No prefix question can be asked: every kind known, in a prefix round.
    bool NothingToAsk() const;
    void SetScore(int score);
    void Advance(); // steps shared by an answer and a skip
    void MoveOn();  // the summary when the round is over, then the next question
    // A question of the round answered wrongly (the pupil's answer) or skipped (none).
    void RecordMistake(std::optional<std::string> pupilAnswer);
    // After a miss: with the right answer shown the question stays until the
    // next click; otherwise the round moves on at once.
    void AfterMiss();
    void Mark(int button);
    void ClearMark();
    void AskPracticeQuestion();
    void PracticeClick(int button); // 0 for DALEJ
    void EndPractice();
    void Shuffle(bool allRows);
    // Draws a conversion question and shows it, its captions on the buttons in play.
    void AskConversion(bool commonOnly);

    IQuizWindow& window_;
    IRandom& random_;
    IClock& clock_;
    TPrefixTable prefixTable_;

    std::uint8_t questionNo_ = 1;
    std::uint8_t correctRow_ = 0;
    std::uint8_t clickedRow_ = 0;
    int givenColumn_ = 0;
    int askedColumn_ = 0;

    // The gauge's range and progress before the first START.
    int gaugeMin_ = 0;
    int gaugeMax_ = 56;
    int score_ = 22;
    // Read from the count field once, at START, and taken into 10..50: whatever
    // the field says later, a round ends after it, and the score never exceeds it.
    int roundLength_ = kMinQuestions;

    std::array<int, kAnswerButtons> tops_{};

    // The question on show in a round, for its record as a mistake.
    std::string questionText_;
    bool questionCommonOnly_ = false;
    // A conversion question's captions, buttons 1.. in order; empty otherwise.
    bool conversion_ = false;
    std::vector<std::string> captions_;

    std::vector<TMistake> roundMistakes_;
    std::vector<TMistake> lastRoundMistakes_;
    int roundAnswered_ = 0; // questions of the round under way answered or skipped
    std::optional<TFinishedRound> lastFinishedRound_;

    int markedButton_ = 0; // 0: no mark; otherwise the next click moves on
    std::optional<TPractice> practice_;
    std::array<int, kAnswerButtons> topsBeforePractice_{};
};

} // namespace lumarek
