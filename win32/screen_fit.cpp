/*
 * Works out where a window stands on the desktop, in scaled pixels. One function reckons the outer
 * rectangle from the layout and the window styles, the other corrects an existing window by the
 * measured difference in client size. Both pass their rectangle through the same fitting step,
 * which shifts it and leaves its size alone.
 */
#include "screen_fit.h"

namespace lumarek::win32 {

namespace {

layout::TBox Box(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// The window moved onto the work area of its monitor.
RECT Fitted(const RECT& window)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &info)) return window;
    const layout::TPlace place = layout::FittedPlace(Box(window), Box(info.rcWork));
    RECT fitted = window;
    OffsetRect(&fitted, place.Left - window.left, place.Top - window.top);
    return fitted;
}

} // namespace

RECT WindowPlaceOnScreen(const layout::TWindow& layout, DWORD style, DWORD exStyle, int dpi)
{
    RECT frame{0, 0, Scale(layout.ClientWidth, dpi), Scale(layout.ClientHeight, dpi)};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    RECT place{Scale(layout.Left, dpi), Scale(layout.Top, dpi), 0, 0};
    // Adding the borders makes the frame's left and top negative: edges of -8 and 408 around a 400
    // pixel client give a width of 416.
    place.right = place.left + frame.right - frame.left;
    place.bottom = place.top + frame.bottom - frame.top;
    return Fitted(place);
}

void KeepClientSize(HWND window, const layout::TWindow& layout, int dpi)
{
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are its size; 596 where 600 is
    // wanted widens the window by 4.
    const int dw = Scale(layout.ClientWidth, dpi) - client.right;
    const int dh = Scale(layout.ClientHeight, dpi) - client.bottom;
    if (dw == 0 && dh == 0) return;
    RECT outer{};
    GetWindowRect(window, &outer);
    outer.right += dw;
    outer.bottom += dh;
    outer = Fitted(outer);
    SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace lumarek::win32
