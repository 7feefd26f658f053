#pragma once

// What assistive technology is told of the main window while the settings panel
// shows: the window's standard client object, less the child windows that lie
// under the panel, so that a screen reader's review does not read them.

#include "win32_support.h"

#include <vector>

namespace lumarek::win32 {

// The answer to WM_GETOBJECT for the window's client object (OBJID_CLIENT):
// its children are the window's child windows but `leftOut`.
LRESULT ClientObjectLeavingOut(HWND window, WPARAM wParam, std::vector<HWND> leftOut);

} // namespace lumarek::win32
