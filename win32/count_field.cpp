/*
 * Joins an edit field and a pair of arrows into one input for a count, with the rules functions
 * deciding what it may hold. Procedure sees the field's messages before the edit control does, and
 * Handle tells it whether a message is finished with; arrow clicks arrive through Notified, which
 * the parent's notification handling has to call. The field's text is the only store of the count,
 * so Value reads it afresh. Typing is checked by character and length alone, and the number itself
 * is corrected when the focus moves within the window.
 */
#include "count_field.h"

#include "rules.h"
#include "window_procedure.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace lumarek::win32 {

namespace {

void Refuse() { MessageBeep(MB_OK); }

wchar_t DecimalSeparator()
{
    wchar_t separator[8] = L".";
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return separator[0];
}

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copied before the clipboard is closed, because its memory may not be used after
            // that. The clipboard keeps the handle, so it is not freed here.
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace

TCountField::TCountField(HWND parent, int id, int upDownId, HINSTANCE instance, const std::string& text, DWORD style)
{
    field_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", Wide(text).c_str(), style | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, 0,
                        0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // This limits what the user enters, not what SetWindowTextW puts in.
    SendMessageW(field_, EM_SETLIMITTEXT, rules::kCountLength, 0);
    // The subclass keeps this address, so the object must not move or go away while the field
    // still gets messages.
    SetWindowSubclass(field_, Procedure, 1, reinterpret_cast<DWORD_PTR>(this));
    // No buddy style is given, so the arrows never write to the field themselves; they notify the
    // parent, and Step makes the change.
    upDown_ = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_NOTHOUSANDS, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(upDownId)), instance, nullptr);
    // The order of the two bounds decides which arrow gives a positive iDelta, the sign that
    // Notified reads.
    SendMessageW(upDown_, UDM_SETRANGE32, rules::kCountMinimum, rules::kCountMaximum);
}

int TCountField::Value() const { return rules::CountValue(Utf8(WindowText(field_))); }

void TCountField::Correct() { SetValue(rules::CountCorrected(Value())); }

void TCountField::SetValue(int value)
{
    const std::wstring text = std::to_wstring(value);
    // An unchanged text is left alone, so the caret stays put and no change notice is sent. Texts
    // are compared, not values, so another spelling of the same number is rewritten.
    if (WindowText(field_) != text) SetText(text);
}

void TCountField::Place(const RECT& box, HFONT font, int arrowsWidth)
{
    SendMessageW(field_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The arrows take their width from the box's right: a box 100 wide with arrowsWidth 16 leaves
    // 84 for the field.
    const int width = box.right - box.left - arrowsWidth, height = box.bottom - box.top;
    SetWindowPos(upDown_, nullptr, box.left + width, box.top, arrowsWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(field_, nullptr, box.left, box.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCountField::Raise()
{
    for (HWND window : {field_, upDown_}) {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void TCountField::SetEnabled(bool enabled)
{
    for (HWND window : {field_, upDown_}) EnableWindow(window, enabled);
}

bool TCountField::Notified(const NMHDR& header)
{
    if (header.hwndFrom != upDown_ || header.code != UDN_DELTAPOS) return false;
    // The cast holds only for UDN_DELTAPOS, which the check above ensures. Just the sign of iDelta
    // is used, so a held arrow, whose delta may grow, still steps by one at a time.
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    // The arrow pointing up raises the count.
    Step(change.iDelta > 0 ? 1 : -1);
    if (GetFocus() != field_) SetFocus(field_);
    return true;
}

LRESULT CALLBACK TCountField::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self)
{
    auto* field = reinterpret_cast<TCountField*>(self);
    return Guarded([&]() -> LRESULT {
        return field->Handle(message, wParam, lParam) ? 0 : DefSubclassProc(window, message, wParam, lParam);
    });
}

bool TCountField::Handle(UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_CHAR:
        return Char(static_cast<wchar_t>(wParam));
    case WM_PASTE:
        return Paste();
    case WM_KEYDOWN:
        return KeyDown(wParam);
    case WM_KILLFOCUS:
        KillFocus(reinterpret_cast<HWND>(wParam));
        // The edit control must still get this message, or it would not put its caret away.
        return false;
    default:
        return false;
    }
}

bool TCountField::Char(wchar_t c)
{
    // Enter is refused; the other control keys do their usual work.
    if (c == L'\r' || c == L'\n') {
        Refuse();
        return true;
    }
    // Backspace (8) passes here, as does Ctrl+V (22), which the edit control turns into WM_PASTE.
    if (c < L' ') return false;
    const std::wstring typed(1, c);
    // The length is that of the text after the selection is replaced, so a full field still lets a
    // selected character be typed over.
    if (Allowed(typed) && WouldHold(typed).size() <= rules::kCountLength) return false;
    Refuse();
    return true;
}

bool TCountField::Paste()
{
    const std::wstring text = WindowText(field_);
    const auto [start, end] = Selection();
    const auto result = rules::CountPasted(Utf32(text), start, end - start, Utf32(ClipboardText(field_)),
                                           static_cast<char32_t>(DecimalSeparator()));
    // A paste the field does not take leaves it as it was.
    if (!result) return true;
    const std::wstring now = Wide(*result);
    SetWindowTextW(field_, now.c_str());
    // The caret goes after what was pasted.
    const std::size_t caret = start + (now.size() - (text.size() - (end - start)));
    // With "12", its "2" selected and a result of "134", the caret is 1 + (3 - (2 - 1)) = 3.
    SendMessageW(field_, EM_SETSEL, caret, static_cast<LPARAM>(caret));
    return true;
}

bool TCountField::KeyDown(WPARAM key)
{
    // Up and Down are kept from the edit control, which would move the caret with them.
    if (key != VK_UP && key != VK_DOWN) return false;
    Step(key == VK_UP ? 1 : -1);
    return true;
}

void TCountField::KillFocus(HWND next)
{
    // Only a move to another control of the window corrects the count:
    // switching to another program leaves what the pupil is typing.
    HWND root = GetAncestor(field_, GA_ROOT);
    // The next window may be null. IsChild looks through all levels, so a control inside a panel
    // counts too.
    if (next && (next == root || IsChild(root, next))) Correct();
}

void TCountField::Step(int steps) { SetText(std::to_wstring(rules::CountStepped(Value(), steps))); }

void TCountField::SetText(const std::wstring& text)
{
    SetWindowTextW(field_, text.c_str());
    // Setting the text puts the caret at the start; it is moved to the end so that typing goes on
    // after the number.
    SendMessageW(field_, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
}

std::pair<std::size_t, std::size_t> TCountField::Selection() const
{
    const std::size_t length = WindowText(field_).size();
    DWORD start = 0, end = 0;
    SendMessageW(field_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Both ends are held to 0 <= from <= to <= length: with length 3, a selection of 2 to 5
    // becomes 2 to 3. WouldHold relies on this, since replace throws when from lies beyond the
    // text.
    const std::size_t from = std::min<std::size_t>(start, length);
    return {from, std::clamp<std::size_t>(end, from, length)};
}

std::wstring TCountField::WouldHold(const std::wstring& typed) const
{
    std::wstring text = WindowText(field_);
    const auto [from, to] = Selection();
    text.replace(from, to - from, typed);
    return text;
}

bool TCountField::Allowed(const std::wstring& text) const
{
    const wchar_t separator = DecimalSeparator();
    // An empty text passes, as all_of is true of no characters.
    return std::all_of(text.begin(), text.end(),
                       [separator](wchar_t c) { return rules::CountCharacterAllowed(c, separator); });
}

} // namespace lumarek::win32
