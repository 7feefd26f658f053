/*
 * Takes messages off the queue and offers each to PreTranslate before it is translated and
 * dispatched, so that Tab and Enter can be dealt with before a control sees them. This applies
 * only in top-level windows given to SetTabOrder, whose functions are kept in one map and called
 * anew at each Tab. The two loops share this path and differ in how they end: RunLoopWhile also
 * stops when its condition fails, and posts a quit message again because GetMessageW has already
 * taken it off the queue.
 */
#include "application.h"

#include <algorithm>
#include <map>

namespace lumarek::win32 {

namespace {

std::map<HWND, std::function<std::vector<HWND>()>>& TabOrders()
{
    static std::map<HWND, std::function<std::vector<HWND>()>> orders;
    return orders;
}

bool PushButton(HWND window)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpiW(name, L"Button") != 0) return false;
    // Check boxes and radio buttons have the class "Button" too, so the type decides; it is a
    // number in the low style bits, not a set of flags, and is compared whole.
    const auto type = static_cast<UINT>(GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK);
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

// Moves the focus to the next (or previous) visible, enabled control in the order.
void Tab(HWND root, bool backwards)
{
    const auto found = TabOrders().find(root);
    if (found == TabOrders().end()) return;
    const std::vector<HWND> order = found->second();
    if (order.empty()) return;
    const HWND focused = GetFocus();
    const auto at = std::find(order.begin(), order.end(), focused);
    const int n = static_cast<int>(order.size());
    // With the focus outside the list the search starts one place beyond an end, so the first step
    // lands on 0 forwards or n - 1 backwards.
    int index = at == order.end() ? (backwards ? n : -1) : static_cast<int>(at - order.begin());
    for (int step = 0; step < n; ++step) {
        // A remainder can be negative in C++, hence the added n: backwards from 0 with n = 4, -1 %
        // 4 is -1 and (-1 + 4) % 4 is 3.
        index = ((backwards ? index - 1 : index + 1) % n + n) % n;
        HWND candidate = order[static_cast<std::size_t>(index)];
        if (candidate && IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
            SetFocus(candidate);
            // A field that is tabbed into has its text selected.
            wchar_t name[16] = {};
            GetClassNameW(candidate, name, 16);
            if (lstrcmpiW(name, L"Edit") == 0) SendMessageW(candidate, EM_SETSEL, 0, -1);
            return;
        }
    }
}

} // namespace

void SetTabOrder(HWND window, std::function<std::vector<HWND>()> order) { TabOrders()[window] = std::move(order); }

bool PreTranslate(const MSG& message)
{
    if (message.message != WM_KEYDOWN) return false;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (!root || TabOrders().find(root) == TabOrders().end()) return false;
    switch (message.wParam) {
    case VK_TAB:
        Tab(root, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return true;
    case VK_RETURN:
        // Enter presses the focused button, and only that one.
        if (PushButton(message.hwnd) && IsWindowEnabled(message.hwnd) && (message.lParam & (1 << 30)) == 0) {
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool RunLoopWhile(const std::function<bool()>& running)
{
    MSG message;
    while (running()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (got < 0) return false;
        if (PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

int RunMessageLoop()
{
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got < 0) return 1;
        if (PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace lumarek::win32
