#pragma once

#include "prefix_table.h"

#include <cstdint>
#include <string>

namespace lumarek {

enum class TMessageButtons : std::uint8_t { Ok, OkCancel };
enum class TMessageResult : std::uint8_t { Ok, Cancel };

struct TFinishedRound;

// What the quiz needs of the main window: the round settings it reads and the
// visible state it writes. The main window implements it; tests use a fake.
// All texts are UTF-8.
class IQuizWindow {
public:
    virtual ~IQuizWindow() = default;

    // The round settings, read from the window whenever they are needed (the
    // window hides them while a round runs, so they cannot change within one).
    //
    // How many questions a round has. The window brings it into 10..50 before
    // START reads it; START alone reads it, and takes it into that range all the same.
    virtual int QuestionCount() const = 0;
    // Whether only the ten commonly used prefixes are asked.
    virtual bool CommonOnly() const = 0;
    // Whether the pupil already knows that kind of text, so that it is never asked for.
    virtual bool Known(TPrefixColumn column) const = 0;
    // Whether the round converts quantities between prefixes instead; the
    // known kinds do not apply to it.
    virtual bool Conversion() const = 0;
    // Whether a wrong answer or a skip shows the right answer until the next click.
    virtual bool ShowRightAnswer() const = 0;

    // The settings in view (and the round's controls out of use), or the round's controls.
    virtual void SetPanelVisible(bool visible) = 0;
    // The question's number, or how far a practice has come.
    virtual void SetQuestionNumberText(const std::string& text) = 0;
    virtual void SetQuestionNumberVisible(bool visible) = 0;
    // The question on show.
    virtual void SetQuestionText(const std::string& text) = 0;

    // Answer buttons, numbered 1 to 16.
    virtual void SetAnswerCaption(int button, const std::string& caption) = 0;
    virtual void SetAnswerVisible(int button, bool visible) = 0;
    virtual void SetAnswerTop(int button, int top) = 0;
    // Marks answer button 1..16 as the right answer, or takes the mark away.
    virtual void SetAnswerMarked(int button, bool marked) = 0;

    // The share of right answers: range and progress (the score).
    virtual void SetGauge(int minimum, int maximum, int progress) = 0;
    // Whether the score is on show; a practice of mistakes has none.
    virtual void SetGaugeVisible(bool visible) = 0;

    // Whether a practice of mistakes can be started.
    virtual void SetPracticeEnabled(bool enabled) = 0;
    // BitBtn5, the result card of the last finished round.
    virtual void SetCardEnabled(bool enabled) = 0;

    // A message box captioned "Komunikat", no icon; lines are separated by '\r'.
    virtual TMessageResult ShowMessage(const std::string& text, TMessageButtons buttons) = 0;

    // Prints the certificate on the default printer; throws std::exception on failure.
    virtual void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                                  const std::string& range) = 0;

    // Offers the round's result card in the system's print dialog, with the
    // default printer chosen, and prints it there; prints nothing when the pupil
    // cancels. Throws std::exception when printing fails.
    virtual void PrintCard(const TFinishedRound& round) = 0;
};

} // namespace lumarek
