#pragma once

// The one window procedure of the program's windows, and its error catch: an
// error that leaves the handling of a message is reported in the standard
// error box once that message is done with, and the program carries on.

#include "rules.h"
#include "win32_support.h"

#include <exception>
#include <string>

namespace lumarek::win32 {

// What a window of the program does with the messages sent to it.
class IWindowHandler {
public:
    virtual LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~IWindowHandler() = default;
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
