#pragma once

// What the shared main window (table_window.h) needs of a front end: a few
// calls on the controls the layout table names, and the platform's message
// box, printout, About window and focus. Each front end implements it once,
// over its own widgets, windows or page elements; it decides nothing.

#include "layout.h"
#include "quiz_window.h"

#include <string>

namespace lumarek {

class ITablePort {
public:
    // Every control comes as its row of the main window's table
    // (layout::MainWindowControls()): its name, and its place in the table for
    // a front end that keeps its controls by row. Texts are UTF-8.

    // A label's text, or a button's caption. A label sizes itself to its text.
    virtual void SetText(const layout::TControl& control, const std::string& text) = 0;
    virtual void SetVisible(const layout::TControl& control, bool visible) = 0;
    virtual void SetEnabled(const layout::TControl& control, bool enabled) = 0;
    // An answer button's top, in the table's pixels; its left stays the table's.
    virtual void SetTop(const layout::TControl& control, int top) = 0;
    // An answer button marked as the right answer, or the mark taken away.
    virtual void SetMarked(const layout::TControl& control, bool marked) = 0;
    // A check box's state, read live.
    virtual bool Checked(const layout::TControl& control) const = 0;
    virtual void SetChecked(const layout::TControl& control, bool checked) = 0;

    // The count field's value: its text read as the field's rules read it.
    virtual int Count() const = 0;
    // Writes the number into the count field, unless the field shows exactly it already.
    virtual void SetCount(int value) = 0;
    // The gauge's range and progress, as the engine sets them.
    virtual void SetGauge(int minimum, int maximum, int progress) = 0;

    // The settings panel comes into reach (true: just after it shows) or goes
    // out of it (false: just before it hides). A focus on the panel must not
    // stay on a hidden control, and a panel that shows takes the focus at its
    // first control unless the focus is on it already; the platform does what
    // else it must for controls out of reach.
    virtual void PanelReach(bool reachable) = 0;

    // A message box captioned "Komunikat", no icon; lines are separated by '\r'.
    virtual TMessageResult ShowMessage(const std::string& text, TMessageButtons buttons) = 0;
    // Prints the certificate on the default printer; throws std::exception on failure.
    virtual void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                                  const std::string& range) = 0;
    // Offers the result card in the system's print dialog, beginning at the
    // default printer, and prints it there; nothing when the pupil cancels.
    // Throws std::exception when printing fails.
    virtual void PrintCard(const TFinishedRound& round) = 0;
    // Shows the About window, modal.
    virtual void ShowAbout() = 0;

protected:
    ~ITablePort() = default;
};

} // namespace lumarek
