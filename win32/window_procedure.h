#pragma once

// The one window procedure of the program's windows, and its error catch: an
// error that leaves the handling of a message is reported in the standard
// error box once that message is done with, and the program carries on.

#include "layout.h"
#include "rules.h"
#include "win32_support.h"

#include <exception>
#include <optional>
#include <string>

namespace lumarek::win32 {

// What a window of the program does with the messages sent to it.
class IWindowHandler {
public:
    virtual LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~IWindowHandler() = default;
};

// A window whose child controls stand for rows of a layout table and are
// coloured, drawn and heard by it: the messages they send it are taken apart
// here, once for every such window, and each handed on with its row.
class TControlParent : public IWindowHandler {
protected:
    ~TControlParent() = default;

    // The row that a child control stands for, or none.
    virtual const layout::TControl* ControlOf(HWND child) const = 0;
    // A label's or link's colours set in `dc`; its background brush, or 0 for
    // the default's.
    virtual LRESULT ColourStatic(HWND child, HDC dc, const layout::TControl& c) = 0;
    // An owner-drawn button drawn; false leaves it to the default.
    virtual bool DrawItem(const DRAWITEMSTRUCT& item, const layout::TControl& c) = 0;
    // A notification (`code`) from a child control.
    virtual void Command(HWND control, WORD code) = 0;

    // The answer to a message from a child control that the functions above
    // take (WM_CTLCOLORSTATIC, WM_DRAWITEM, WM_COMMAND); none for any other, or
    // where the default is to answer.
    std::optional<LRESULT> ControlMessage(UINT message, WPARAM wParam, LPARAM lParam);
};

// The window procedure of every window class of the program. The window's
// handler comes with its creation (the creation parameter, an IWindowHandler*).
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The creation parameter that WindowProcedure expects.
inline void* CreationParameter(IWindowHandler& handler) { return &handler; }

// Runs the handling of one message; an error leaving it is reported later and
// the message's result is 0.
template <typename F>
LRESULT Guarded(F&& handle)
{
    try {
        return handle();
    } catch (const std::exception& error) {
        ReportLater(error.what());
    } catch (...) {
        ReportLater(rules::kUnknownError);
    }
    return 0;
}

} // namespace lumarek::win32
