/*
 * Shows the score as a pie on a standard progress bar, which alone holds the range and the
 * position. The subclass procedure takes over painting and erasing and passes other messages to
 * the bar. Paint reads the numbers back through Percent, so values sent straight to the bar show
 * too.
 */
#include "gauge.h"

#include "answer_slots.h"
#include "painting.h"
#include "rules.h"
#include "window_procedure.h"

#include <commctrl.h>

#include <algorithm>

namespace lumarek::win32 {

TGauge::TGauge(HWND parent, int id, HINSTANCE instance, const std::string& name, DWORD style)
{
    gauge_ = CreateWindowExW(0, PROGRESS_CLASSW, Wide(name).c_str(), style, 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // The procedure gets `this` back with each message, so the object must not move while the
    // window lives.
    SetWindowSubclass(gauge_, Procedure, 1, reinterpret_cast<DWORD_PTR>(this));
}

void TGauge::Set(int minimum, int maximum, int progress)
{
    // The range goes first, as the bar limits a position to its current range. A maximum below the
    // minimum, such as 0 to -1, becomes 0 to 0.
    SendMessageW(gauge_, PBM_SETRANGE32, static_cast<WPARAM>(minimum), std::max(minimum, maximum));
    SendMessageW(gauge_, PBM_SETPOS, static_cast<WPARAM>(ProgressInRange(minimum, maximum, progress)), 0);
    InvalidateRect(gauge_, nullptr, FALSE);
}

int TGauge::Percent() const
{
    PBRANGE range{};
    SendMessageW(gauge_, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    const auto progress = static_cast<int>(SendMessageW(gauge_, PBM_GETPOS, 0, 0));
    return rules::GaugePercent(range.iLow, range.iHigh, progress);
}

void TGauge::Paint()
{
    PaintBuffered(gauge_, [this](HDC buffer, const RECT& box) { PaintGauge(buffer, box, Percent(), font_); });
}

LRESULT CALLBACK TGauge::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    auto* gauge = reinterpret_cast<TGauge*>(self);
    return Guarded([&]() -> LRESULT {
        switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            gauge->Paint();
            return 0;
        case PBM_SETPOS:
        case PBM_SETRANGE32: {
            // Whoever sets the score, the pie shows it.
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            // Comes after the bar has stored the new value, and covers the whole window because
            // any change can alter the entire pie.
            InvalidateRect(window, nullptr, FALSE);
            return result;
        }
        default:
            return DefSubclassProc(window, message, wParam, lParam);
        }
    });
}

} // namespace lumarek::win32
