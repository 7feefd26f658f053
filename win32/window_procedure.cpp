/*
 * Routes window messages to the handler object stored with each window, and splits up the
 * notifications of child controls for handlers that want them by layout row. The handler must
 * outlive its window, since only its bare pointer is kept.
 */
#include "window_procedure.h"

namespace lumarek::win32 {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that arrive before this one find no handler and get the default treatment.
    // WM_NCCREATE itself already reaches the handler.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* handler = reinterpret_cast<IWindowHandler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!handler) return DefWindowProcW(window, message, wParam, lParam);
    // Guarded keeps exceptions from passing through the Windows code that called this procedure.
    return Guarded([&] { return handler->Handle(window, message, wParam, lParam); });
}

std::optional<LRESULT> TControlParent::ControlMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORSTATIC: {
        const auto child = reinterpret_cast<HWND>(lParam);
        const layout::TControl* c = ControlOf(child);
        if (!c) break;
        // A brush of 0 falls through to an empty result, which leaves the answer to the default.
        if (const LRESULT brush = ColourStatic(child, reinterpret_cast<HDC>(wParam), *c)) return brush;
        break;
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const layout::TControl* c = ControlOf(item.hwndItem);
        if (c && DrawItem(item, *c)) return TRUE;
        break;
    }
    case WM_COMMAND:
        // Unlike the two cases above, this one looks up no row and counts as answered whatever the
        // control.
        Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace lumarek::win32
