#pragma once

#include "answer_key.h"
#include "conversion_reader.h"
#include "quiz.h"

#include <array>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumarek::testing {

// A window that records what the quiz shows and answers message boxes as scripted.
class FakeWindow : public IQuizWindow {
public:
    struct Message {
        std::string text;
        TMessageButtons buttons;
    };
    struct Printout {
        std::string name, grade, scope, range;
    };

    int questionCount = 10;
    // [1]: common prefixes only; [2..5]: names, symbols, exponents, numbers known.
    std::array<bool, 6> checked{};
    bool showRightAnswer = false;
    bool conversion = false;

    // From here on the fields hold what the quiz last set; the starting values stand until it
    // does.
    bool panelVisible = true;
    bool numberVisible = false;
    std::string numberText = "Numer zadania: 1";
    std::string questionText = "TREŚĆ ZADANIA";
    // Buttons are numbered from 1, so the arrays have one extra element and index 0 belongs to no
    // button.
    std::array<std::string, kAnswerButtons + 1> captions{};
    std::array<bool, kAnswerButtons + 1> visible{};
    std::array<int, kAnswerButtons + 1> tops{};
    int gaugeMin = 0, gaugeMax = 56, gaugeProgress = 22;
    bool gaugeVisible = true;
    std::array<bool, kAnswerButtons + 1> marked{};
    bool practiceEnabled = false;
    bool cardEnabled = false;

    std::vector<Message> messages;
    // Given back for each message box until a test changes it; Cancel declines the certificate
    // offered in the summary.
    TMessageResult answer = TMessageResult::Ok;
    std::vector<Printout> printouts;
    std::function<void()> printFailure; // throws when set
    std::vector<TFinishedRound> cards;  // the rounds whose card was printed
    std::function<void()> cardFailure;  // throws when set

    FakeWindow()
    {
        for (int b = 1; b <= kAnswerButtons; ++b) tops[static_cast<std::size_t>(b)] = InitialTop(b);
    }

    int QuestionCount() const override { return questionCount; }
    bool CommonOnly() const override { return checked[1]; }
    // Column values 1 to 4 land on checked[2] to checked[5]; a value above 4 makes at() throw
    // instead of reading past the array.
    bool Known(TPrefixColumn column) const override { return checked.at(static_cast<std::size_t>(column) + 1); }
    bool ShowRightAnswer() const override { return showRightAnswer; }
    bool Conversion() const override { return conversion; }
    void SetPanelVisible(bool v) override { panelVisible = v; }
    void SetQuestionNumberText(const std::string& t) override { numberText = t; }
    void SetQuestionNumberVisible(bool v) override { numberVisible = v; }
    void SetQuestionText(const std::string& t) override { questionText = t; }
    // A negative button number turns into a huge index in the cast, so at() throws for it as it
    // does for one past the last button.
    void SetAnswerCaption(int b, const std::string& c) override { captions.at(static_cast<std::size_t>(b)) = c; }
    void SetAnswerVisible(int b, bool v) override { visible.at(static_cast<std::size_t>(b)) = v; }
    void SetAnswerTop(int b, int top) override { tops.at(static_cast<std::size_t>(b)) = top; }
    void SetAnswerMarked(int b, bool m) override { marked.at(static_cast<std::size_t>(b)) = m; }
    void SetGaugeVisible(bool v) override { gaugeVisible = v; }
    void SetPracticeEnabled(bool e) override { practiceEnabled = e; }
    void SetCardEnabled(bool e) override { cardEnabled = e; }
    void PrintCard(const TFinishedRound& round) override
    {
        // The failure comes before the recording, so a card that failed to print leaves no entry
        // in cards. PrintCertificate keeps the same order.
        if (cardFailure) cardFailure();
        cards.push_back(round);
    }
    void SetGauge(int mn, int mx, int p) override
    {
        gaugeMin = mn;
        gaugeMax = mx;
        gaugeProgress = p;
    }
    TMessageResult ShowMessage(const std::string& text, TMessageButtons buttons) override
    {
        // Returns at once with the scripted answer, so the quiz carries on within the same click.
        messages.push_back({text, buttons});
        return answer;
    }
    void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                          const std::string& range) override
    {
        if (printFailure) printFailure();
        printouts.push_back({name, grade, scope, range});
    }

    int VisibleCount() const
    {
        int n = 0;
        for (int b = 1; b <= kAnswerButtons; ++b) n += visible[static_cast<std::size_t>(b)] ? 1 : 0;
        return n;
    }
    // The marked buttons, in button order.
    std::vector<int> Marked() const
    {
        std::vector<int> buttons;
        for (int b = 1; b <= kAnswerButtons; ++b) {
            if (marked[static_cast<std::size_t>(b)]) buttons.push_back(b);
        }
        return buttons;
    }
};

// A generator that plays back scripted values and logs every call, falling back
// on a real generator once the script runs out.
class ScriptedRandom : public IRandom {
public:
    struct Call {
        bool seed;
        std::uint32_t value; // the seed, or n of random(n)
    };
    std::deque<int> script;
    std::vector<Call> calls;

    // Seeding leaves the script untouched and passes the seed on, so draws made after the script
    // has run out still follow from the seed.
    void Seed(std::uint32_t s) override
    {
        calls.push_back({true, s});
        fallback_.Seed(s);
    }
    int Random(int n) override
    {
        // The call is logged before the script is looked at, so Draws() also counts a draw whose
        // scripted value is then refused.
        calls.push_back({false, static_cast<std::uint32_t>(n)});
        if (script.empty()) return fallback_.Random(n);
        const int v = script.front();
        script.pop_front();
        // A scripted value must lie in 0 to n - 1: for Random(10) a 9 is played back and a 10
        // throws. This exposes a script that has fallen out of step with the quiz's draws.
        if (v < 0 || v >= n) throw std::logic_error("scripted value out of range");
        return v;
    }
    int Draws() const
    {
        int n = 0;
        for (const auto& c : calls) n += c.seed ? 0 : 1;
        return n;
    }

private:
    TQuizRandom fallback_;
};

class SteppingClock : public IClock {
public:
    std::uint32_t now = 12345;
    // Returns the time and then moves it on, so the first read gives 12345 and the second 12346
    // without real time passing.
    std::uint32_t MillisecondsSinceMidnight() override { return now++; }
};

// A window, generator and clock wired to a quiz whose table is filled.
struct QuizFixture {
    FakeWindow window;
    ScriptedRandom random;
    SteppingClock clock;
    // Members are built in the order declared, so the quiz must stay below the three objects it is
    // wired to.
    TQuiz quiz{window, random, clock};
    QuizFixture() { quiz.FormCreate(); }

    // START on a round of ten, over the ten common prefixes or over all sixteen.
    void StartRoundOfTen(bool commonOnly)
    {
        window.checked[1] = commonOnly;
        window.questionCount = 10;
        quiz.BitBtn1Click();
    }

    // The shown button whose caption answers the question on show, found from
    // the question's text and the captions alone.
    int RightButton() const
    {
        const std::string answer = ReadQuestion(window.questionText).Answer();
        // Conversion captions are judged by Fits; other questions need a caption equal to the
        // answer text. Hidden buttons are passed over in both loops, because they may still hold
        // captions of an earlier question.
        if (const TConversionKey key = ReadConversion(window.questionText)) {
            for (int b = 1; b <= kAnswerButtons; ++b) {
                const auto i = static_cast<std::size_t>(b);
                if (window.visible[i] && key.Fits(window.captions[i])) return b;
            }
        }
        for (int b = 1; b <= kAnswerButtons; ++b) {
            const auto i = static_cast<std::size_t>(b);
            // The check for an empty answer keeps a question that could not be read from matching
            // a blank caption.
            if (!answer.empty() && window.visible[i] && window.captions[i] == answer) return b;
        }
        throw std::logic_error("no answer button fits the question \"" + window.questionText + "\"");
    }
    // Button 2 stands in when button 1 is right; both are on show with ten buttons as with
    // sixteen.
    int WrongButton() const { return RightButton() == 1 ? 2 : 1; }
};

} // namespace lumarek::testing
