#pragma once

// Where a window goes on the screen: its place from the layout, fitted onto
// the work area of the monitor it would be on.

#include "layout.h"
#include "win32_support.h"

namespace lumarek::win32 {

// The outer rectangle of a window with the layout's client area at its place
// (both scaled to `dpi`), fitted onto the work area.
RECT WindowPlaceOnScreen(const layout::TWindow& layout, DWORD style, DWORD exStyle, int dpi);

// Resizes a made window so that its client area is the layout's once more,
// should its frame differ from what was reckoned, and fits it again.
void KeepClientSize(HWND window, const layout::TWindow& layout, int dpi);

} // namespace lumarek::win32
