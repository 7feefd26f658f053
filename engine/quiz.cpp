/*
 * Runs rounds of questions: a click is scored or recorded as a mistake, then the quiz either moves
 * on or holds the right answer on show until the next click. START resets the round and asks
 * question 1; when the last question is done the summary appears and a new round of the same
 * length begins at once. A practice of mistakes borrows the same buttons and the same mark, so the
 * click handlers look for a practice first, then for a mark. FormCreate must have filled the
 * prefix table before anything is asked.
 */
#include "quiz.h"

#include <algorithm>
#include <stdexcept>

namespace lumarek {

namespace {

// Plain int copies of pcExponent and pcNumber, since the drawn columns are ints; they must stay
// equal to the enum's values.
constexpr int kColumnExponent = 3;
constexpr int kColumnNumber = 4;

// Lead-in when a column is stated, tail when it is asked.
constexpr std::array<const char*, kPrefixColumns> kLeadIns{"Przedrostek \"", "Symbol \"", "10 do potęgi ", "Liczba "};
constexpr std::array<const char*, kPrefixColumns> kLeadOuts{"\"", "\"", "", ""};
// Indexed by column minus one, like the two arrays above, so the order has to follow
// TPrefixColumn.
constexpr std::array<const char*, kPrefixColumns> kTails{
    " to przedrostek o następującej nazwie:",
    " to następujący symbol przedrostka:",
    " to liczba równa następującej potędze liczby dziesięć:",
    " oznacza następującą liczbę",
};

constexpr const char* kCertificateOffer = "Jeżeli chcesz wydrukować cenzurkę kliknij na klawisz \"OK\"";
constexpr const char* kAllKnownRefusal = "Musi być\rwyłączona przynajmniej jedna opcja!";

// An exponent and a written-out number state the same power of ten, so neither may ask for the
// other. Of the 16 ordered pairs, the 4 equal ones and these 2 are turned down, which leaves 10.
bool PairRejected(int given, int asked)
{
    return asked == given || (given == kColumnExponent && asked == kColumnNumber) ||
           (given == kColumnNumber && asked == kColumnExponent);
}

} // namespace

int Percent(int score, int questionCount)
{
    if (questionCount <= 0) {
        throw std::invalid_argument("a round has at least one question");
    }
    // Integer division drops the fraction: 17 right of 21 is 80.95, which becomes 80 and stays
    // below the next grade.
    return score * 100 / questionCount;
}

std::string Grade(int percent)
{
    // The bounds are inclusive and tested in rising order, so 80 is still "dostateczny" and 81 is
    // the first "dobry".
    if (percent <= 30) return "niedostateczny";
    if (percent <= 50) return "dopuszczający";
    if (percent <= 80) return "dostateczny";
    if (percent <= 89) return "dobry";
    if (percent <= 99) return "bardzo dobry";
    return "celujący";
}

std::string GradeRemark(int percent, int questionCount)
{
    if (percent <= 30) return "Nie zapamiętałeś nazwy przedrostków i ich znaczenia. Powinieneś powtórzyć test";
    if (percent <= 50) {
        return "Bardzo słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test";
    }
    if (percent <= 80) return "Słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test";

    // Only percentages above 80 get this far. The three leads share their endings, and the number
    // of questions picks which ending follows.
    const char* lead = percent <= 89 ? "Dobrze" : percent <= 99 ? "Bardzo dobrze" : "Wspaniale";
    if (questionCount >= 20) {
        return std::string(lead) + " zapamiętałeś wszystkie przedrostki";
    }
    return std::string(lead) +
           " zapamiętałeś przedrostki, jednak aby być pewnym swojej wiedzy zwiększ liczbę pytań do minimum 20.";
}

std::string ScopeText(bool commonOnly)
{
    return commonOnly ? "przedrostki najczęściej używane" : "wszystkie przedrostki";
}

std::string RangeText(const std::array<bool, 4>& known)
{
    static constexpr std::array<const char*, 4> kPhrases{
        "Bez nazw przedrostków",
        "Bez symboli przedrostków",
        "Bez wykładników potęg",
        "Bez liczb oznaczających przedrostki",
    };
    std::string text;
    for (std::size_t i = 0; i < known.size(); ++i) {
        // A true flag means the kind was left out of the questions. Flags {true, false, true,
        // false} give "Bez nazw przedrostków, Bez wykładników potęg"; no flag set gives
        // "Wszystko".
        if (known[i]) {
            if (!text.empty()) text += ", ";
            text += kPhrases[i];
        }
    }
    return text.empty() ? "Wszystko" : text;
}

TRoundSummary SummariseRound(int score, int questionCount, bool commonOnly, const std::array<bool, 4>& known,
                             bool conversion)
{
    TRoundSummary s;
    s.Percent = Percent(score, questionCount);
    s.Grade = Grade(s.Percent);
    s.GradeRemark = GradeRemark(s.Percent, questionCount);
    s.ScopeText = ScopeText(commonOnly);
    s.RangeText = conversion ? std::string(kConversionRangeText) : RangeText(known);
    // 81 is where Grade starts to give "dobry"; a change to that bound there has to be repeated
    // here.
    s.OffersCertificate = s.Percent >= 81;
    s.Message = std::string(conversion ? "Zakończono test zamiany jednostek" : "Zakończono test") +
                "\rTwoja skuteczność to: " + std::to_string(s.Percent) + " %\rUzyskana ocena: " + s.Grade + "\r" +
                s.GradeRemark;
    if (s.OffersCertificate) {
        s.Message += "\r";
        s.Message += kCertificateOffer;
    }
    return s;
}

std::string QuestionText(const TPrefixTable& table, int row, TPrefixColumn given, TPrefixColumn asked)
{
    // A column value of 0 turns into -1 and wraps to a huge index, so the single >= test below
    // catches values that are too low as well as too high.
    const auto g = static_cast<std::size_t>(static_cast<int>(given) - 1);
    const auto a = static_cast<std::size_t>(static_cast<int>(asked) - 1);
    if (g >= kLeadIns.size() || a >= kTails.size()) {
        throw std::out_of_range("no such prefix column");
    }
    // Cell checks the row. Row 3 given by name and asked by number reads: Przedrostek "kilo"
    // oznacza następującą liczbę.
    return kLeadIns[g] + table.Cell(row, given) + kLeadOuts[g] + kTails[a];
}

TQuiz::TQuiz(IQuizWindow& window, IRandom& random, IClock& clock) : window_(window), random_(random), clock_(clock)
{
    for (int b = 1; b <= kAnswerButtons; ++b) {
        tops_[static_cast<std::size_t>(b - 1)] = InitialTop(b);
    }
}

void TQuiz::FormCreate() { prefixTable_.Fill(); }

int TQuiz::AnswerTop(int button) const
{
    if (button < 1 || button > kAnswerButtons) {
        throw std::out_of_range("no such answer button");
    }
    return tops_[static_cast<std::size_t>(button - 1)];
}

bool TQuiz::KnownFlag(int column) const { return window_.Known(static_cast<TPrefixColumn>(column)); }

bool TQuiz::AllKnown() const
{
    for (int column = 1; column <= kPrefixColumns; ++column) {
        if (!KnownFlag(column)) return false;
    }
    return true;
}

bool TQuiz::NothingToAsk() const { return !window_.Conversion() && AllKnown(); }

void TQuiz::SetScore(int score)
{
    // The gauge keeps its progress within its range.
    score_ = ProgressInRange(gaugeMin_, gaugeMax_, score);
    window_.SetGauge(gaugeMin_, gaugeMax_, score_);
}

void TQuiz::BitBtn1Click()
{
    // The refusal comes before any change, so a round or practice under way is left as it was.
    if (NothingToAsk()) {
        window_.ShowMessage(kAllKnownRefusal, TMessageButtons::Ok);
        return;
    }
    ClearMark();
    // Has to come before the first question, whose Shuffle would otherwise start from the
    // practice's button positions.
    if (practice_) EndPractice();
    roundMistakes_.clear();
    roundAnswered_ = 0;
    gaugeMin_ = 0;
    roundLength_ = std::clamp(window_.QuestionCount(), kMinQuestions, kMaxQuestions);
    gaugeMax_ = roundLength_;
    // Follows the new range, because SetScore fits the score into gaugeMin_..gaugeMax_ and sends
    // all three to the window.
    SetScore(0);
    window_.SetPanelVisible(false);
    questionNo_ = 1;
    NextQuestion();
    window_.SetQuestionNumberVisible(true);
}

// Leaves roundMistakes_ and roundAnswered_ alone, so the mistakes of a round cut short can still
// be practised. PracticeClick also comes through here when a practice is finished.
void TQuiz::BitBtn2Click()
{
    ClearMark();
    if (practice_) EndPractice();
    window_.SetPanelVisible(true);
    window_.SetQuestionNumberVisible(false);
    for (int b = 1; b <= kAnswerButtons; ++b) {
        window_.SetAnswerVisible(b, false);
    }
    window_.SetPracticeEnabled(!MistakesToPractise().empty());
    window_.SetCardEnabled(lastFinishedRound_.has_value());
}

void TQuiz::BitBtn3Click()
{
    if (practice_) {
        // 0 is no button's number, so a skip in practice takes the path of a wrong answer.
        PracticeClick(0);
        return;
    }
    if (markedButton_ != 0) {
        ClearMark();
        // AfterMiss counted the question when it set the mark, hence MoveOn and not Advance, which
        // would count it twice. This click only dismisses the mark and is not judged.
        MoveOn();
        return;
    }
    RecordMistake(std::nullopt);
    AfterMiss();
}

void TQuiz::AnswerClick(int button)
{
    if (practice_) {
        PracticeClick(static_cast<std::uint8_t>(button));
        return;
    }
    if (markedButton_ != 0) {
        ClearMark();
        MoveOn();
        return;
    }
    // A button's number is the table row, or the caption's position in a conversion, that it
    // stands for. Shuffle changes only where buttons stand, so judging a click needs no look at
    // positions.
    clickedRow_ = static_cast<std::uint8_t>(button);
    if (clickedRow_ == correctRow_) {
        SetScore(score_ + 1);
        ++roundAnswered_;
        Advance();
        return;
    }
    if (conversion_) {
        const std::size_t clicked = clickedRow_;
        const bool shown = clicked >= 1 && clicked <= captions_.size();
        // A button without a caption is recorded as an empty answer, not as std::nullopt, which is
        // kept for a skipped question.
        RecordMistake(shown ? captions_[clicked - 1] : std::string());
        AfterMiss();
        return;
    }
    const bool shown = clickedRow_ >= 1 && clickedRow_ <= kAnswerButtons && askedColumn_ != 0;
    RecordMistake(
        shown ? std::optional<std::string>(prefixTable_.Cell(clickedRow_, static_cast<TPrefixColumn>(askedColumn_)))
              : std::optional<std::string>(std::string()));
    AfterMiss();
}

void TQuiz::RecordMistake(std::optional<std::string> pupilAnswer)
{
    // Counted even when no mistake is stored below, since MistakesToPractise uses this number to
    // tell whether the round has begun.
    ++roundAnswered_;
    // Nothing is on show before the first question.
    if (correctRow_ == 0 || (askedColumn_ == 0 && !conversion_)) return;
    TMistake m;
    m.Question = questionText_;
    m.Row = correctRow_;
    m.GivenColumn = givenColumn_;
    m.AskedColumn = askedColumn_;
    m.CommonOnly = questionCommonOnly_;
    m.RightAnswer = conversion_ ? captions_.at(std::size_t{correctRow_} - 1)
                                : prefixTable_.Cell(correctRow_, static_cast<TPrefixColumn>(askedColumn_));
    // Empty for a prefix question; AskPracticeQuestion goes by that to choose between these
    // captions and the table's texts.
    m.Captions = captions_;
    m.PupilAnswer = std::move(pupilAnswer);
    // The count already includes this question, so the first of a round gets 1.
    m.Number = roundAnswered_;
    roundMistakes_.push_back(std::move(m));
}

void TQuiz::AfterMiss()
{
    if (window_.ShowRightAnswer() && correctRow_ != 0) {
        // The question counts as done now; its right answer stays on show until
        // the next click moves on.
        ++questionNo_;
        Mark(correctRow_);
        return;
    }
    Advance();
}

void TQuiz::Mark(int button)
{
    // Doubles as the state "waiting for a click": while it is not 0, the next click is taken as a
    // dismissal.
    markedButton_ = button;
    window_.SetAnswerMarked(button, true);
}

void TQuiz::ClearMark()
{
    if (markedButton_ == 0) return;
    window_.SetAnswerMarked(markedButton_, false);
    markedButton_ = 0;
}

const std::vector<TMistake>& TQuiz::MistakesToPractise() const
{
    // Goes by answers, not by mistakes: a round under way with answers and no mistake gives an
    // empty list, not the last round's.
    return roundAnswered_ > 0 ? roundMistakes_ : lastRoundMistakes_;
}

void TQuiz::BitBtn4Click()
{
    if (practice_ || MistakesToPractise().empty()) return;
    ClearMark();
    practice_.emplace(MistakesToPractise());
    // Saved before the first practice question, whose Shuffle already moves buttons.
    topsBeforePractice_ = tops_;
    window_.SetPanelVisible(false);
    window_.SetGaugeVisible(false);
    AskPracticeQuestion();
    window_.SetQuestionNumberVisible(true);
}

void TQuiz::BitBtn5Click()
{
    if (lastFinishedRound_) window_.PrintCard(*lastFinishedRound_);
}

void TQuiz::AskPracticeQuestion()
{
    if (!practice_) return;
    TPractice& practice = *practice_;
    random_.Seed(clock_.MillisecondsSinceMidnight());
    const TMistake& m = practice.Next(random_);
    window_.SetQuestionNumberText(PracticeNumberText(practice.Left(), practice.Total()));
    window_.SetQuestionText(m.Question);
    const int rowCount = RowCount(m.CommonOnly);
    // Runs over all 16 buttons because each mistake carries its own CommonOnly: after a question
    // with 16 rows, one with 10 has to hide buttons 11 to 16.
    for (int k = 1; k <= kAnswerButtons; ++k) {
        if (k <= rowCount) {
            window_.SetAnswerCaption(k, m.Captions.empty()
                                            ? prefixTable_.Cell(k, static_cast<TPrefixColumn>(m.AskedColumn))
                                            : m.Captions.at(static_cast<std::size_t>(k - 1)));
        }
        window_.SetAnswerVisible(k, k <= rowCount);
    }
    Shuffle(!m.CommonOnly);
}

void TQuiz::PracticeClick(int button)
{
    if (markedButton_ != 0) {
        ClearMark();
        AskPracticeQuestion();
        return;
    }
    if (!practice_) return;
    TPractice& practice = *practice_;
    const int right = practice.Current().Row;
    if (button != right) {
        // Shown whatever ShowRightAnswer() says, unlike in a round. AnsweredRight is not called
        // for a miss.
        Mark(right);
        return;
    }
    practice.AnsweredRight();
    if (!practice.Finished()) {
        AskPracticeQuestion();
        return;
    }
    const int total = practice.Total();
    window_.ShowMessage(PracticeEndText(total), TMessageButtons::Ok);
    // Destroys practice_ by way of EndPractice, so the reference above must not be used after this
    // call.
    BitBtn2Click();
}

// Call only while practice_ is set: topsBeforePractice_ is all zeros until a practice has started
// and would send the buttons there.
void TQuiz::EndPractice()
{
    // The next round finds the answer buttons where the practice found them.
    for (int b = 1; b <= kAnswerButtons; ++b) {
        const auto i = static_cast<std::size_t>(b - 1);
        if (tops_[i] != topsBeforePractice_[i]) {
            tops_[i] = topsBeforePractice_[i];
            window_.SetAnswerTop(b, tops_[i]);
        }
    }
    practice_.reset();
    window_.SetGaugeVisible(true);
}

void TQuiz::Advance()
{
    ++questionNo_;
    MoveOn();
}

void TQuiz::MoveOn()
{
    try {
        // questionNo_ already names the next question here: in a round of 10 it is 11 once the
        // tenth is done.
        if (questionNo_ > roundLength_) {
            ShowRoundSummary();
        }
    } catch (...) {
        // The summary has already reset the round: the pupil gets the next question
        // and then hears about the failure.
        NextQuestion();
        throw;
    }
    NextQuestion();
}

void TQuiz::ShowRoundSummary()
{
    lastRoundMistakes_ = std::move(roundMistakes_);
    // A moved-from vector is valid but its contents are unspecified; clearing it makes the new
    // round start empty for certain.
    roundMistakes_.clear();
    roundAnswered_ = 0;
    const std::array<bool, 4> known{KnownFlag(1), KnownFlag(2), KnownFlag(3), KnownFlag(4)};
    const TRoundSummary s = SummariseRound(score_, roundLength_, window_.CommonOnly(), known, window_.Conversion());
    // Stored before the message box and the printing, so the result card remains available if
    // printing the certificate throws.
    lastFinishedRound_ = TFinishedRound{roundLength_, score_, s, lastRoundMistakes_};
    const TMessageResult answer =
        window_.ShowMessage(s.Message, s.OffersCertificate ? TMessageButtons::OkCancel : TMessageButtons::Ok);

    const auto reset = [this] {
        questionNo_ = 1;
        SetScore(0);
    };
    // A box with a lone OK button can return Ok too, so the answer alone does not show that the
    // pupil wants a certificate.
    if (s.OffersCertificate && answer == TMessageResult::Ok) {
        try {
            window_.PrintCertificate("", s.Grade, s.ScopeText, s.RangeText);
        } catch (...) {
            // MoveOn asks the next question before passing the exception on, and relies on the
            // number and score being reset by then.
            reset();
            throw;
        }
    }
    reset();
}

void TQuiz::NextQuestion()
{
    // With every kind of answer known no column pair can be asked: compose nothing
    // rather than draw for ever.
    if (NothingToAsk()) {
        return;
    }

    window_.SetQuestionNumberText(" Numer zadania: " + std::to_string(questionNo_));
    const bool commonOnly = window_.CommonOnly();
    const int rowCount = RowCount(commonOnly);

    random_.Seed(clock_.MillisecondsSinceMidnight());
    questionCommonOnly_ = commonOnly;
    if (window_.Conversion()) {
        AskConversion(commonOnly);
        Shuffle(!commonOnly);
        return;
    }
    // Drops what a conversion may have left behind; AnswerClick and RecordMistake choose between
    // captions and table by this flag.
    conversion_ = false;
    captions_.clear();
    int row = 0;
    // Redraws until the pair is allowed and the asked kind is not known; a known kind may still be
    // the given one. The loop can end because some kind is unknown here and each kind has at least
    // two partners. With only exponents left to ask, 2 of 16 pairs pass, about eight draws on
    // average.
    do {
        givenColumn_ = random_.Random(kPrefixColumns) + 1;
        askedColumn_ = random_.Random(kPrefixColumns) + 1;
        row = random_.Random(rowCount) + 1;
    } while (PairRejected(givenColumn_, askedColumn_) || KnownFlag(askedColumn_));

    const auto given = static_cast<TPrefixColumn>(givenColumn_);
    const auto asked = static_cast<TPrefixColumn>(askedColumn_);
    questionText_ = QuestionText(prefixTable_, row, given, asked);
    window_.SetQuestionText(questionText_);
    for (int k = 1; k <= rowCount; ++k) {
        window_.SetAnswerCaption(k, prefixTable_.Cell(k, asked));
        window_.SetAnswerVisible(k, true);
    }
    correctRow_ = static_cast<std::uint8_t>(row);
    Shuffle(!commonOnly);
}

void TQuiz::AskConversion(bool commonOnly)
{
    TConversion c = DrawConversion(prefixTable_, random_, commonOnly);
    conversion_ = true;
    // 0 is no column, so these must not reach Cell; code that reads them has to test conversion_
    // or 0 first.
    givenColumn_ = askedColumn_ = 0;
    questionText_ = std::move(c.Text);
    captions_ = std::move(c.Captions);
    window_.SetQuestionText(questionText_);
    for (std::size_t k = 0; k < captions_.size(); ++k) {
        window_.SetAnswerCaption(static_cast<int>(k) + 1, captions_[k]);
        window_.SetAnswerVisible(static_cast<int>(k) + 1, true);
    }
    correctRow_ = static_cast<std::uint8_t>(c.CorrectRow);
}

void TQuiz::Shuffle(bool allRows)
{
    // Kept so that only buttons whose top really changed are sent to the window.
    const auto before = tops_;
    const auto swapDraw = [this](int count, int first) {
        const int i = random_.Random(count) + first;
        const int j = random_.Random(count) + first;
        // Swapping keeps the tops a rearrangement of the same values, so no two buttons come to
        // share a place. i and j may be equal, which changes nothing. The order builds on the
        // previous question's, as tops_ is not reset between questions.
        std::swap(tops_[static_cast<std::size_t>(i - 1)], tops_[static_cast<std::size_t>(j - 1)]);
    };
    // Buttons 1..8 move within the left column; 11..16 within the right column's
    // six lower slots. Buttons 9 and 10 never move.
    for (int n = 0; n < 10; ++n) swapDraw(8, 1);
    if (allRows) {
        for (int n = 0; n < 6; ++n) swapDraw(6, 11);
    }
    for (int b = 1; b <= kAnswerButtons; ++b) {
        const auto i = static_cast<std::size_t>(b - 1);
        if (tops_[i] != before[i]) window_.SetAnswerTop(b, tops_[i]);
    }
}

} // namespace lumarek
