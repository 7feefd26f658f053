#pragma once

// The message loop: Tab moves the focus in the windows' own tab order, Enter
// or Space presses only the focused button, Esc does nothing.

#include "win32_support.h"

#include <functional>
#include <vector>

namespace lumarek::win32 {

// The controls that Tab visits in a top-level window, in their order.
void SetTabOrder(HWND window, std::function<std::vector<HWND>()> order);

// Handles the keys of the windows' keyboard rules; true when the message is done with.
bool PreTranslate(const MSG& message);

// Runs the message loop while `running` holds; false when the program is to end
// (the quit message is left for the outer loop).
bool RunLoopWhile(const std::function<bool()>& running);

// The program's message loop; returns the exit code.
int RunMessageLoop();

} // namespace lumarek::win32
