/*
 * Builds a modal window from the layout's table of controls and runs it until it is dismissed. The
 * constructor makes the window, then its children at size zero, then gives them fonts and places;
 * ShowModal runs a message loop for as long as open_ is true. A child's id is its index in the
 * table plus kAboutIdBase, and ControlOf turns it back into the table entry on which the cursor
 * and click handling rest. RegisterClasses has to run before the first object is made.
 */
#include "o_programie_Unit.h"

#include "application.h"
#include "control_ids.h"
#include "painting.h"
#include "screen_fit.h"

#include <shellapi.h>

#include <algorithm>
#include <stdexcept>

namespace lumarek::win32 {

using layout::TControl;
using layout::TKind;

void TFO_programie::RegisterClasses(HINSTANCE instance)
{
    WNDCLASSEXW about{};
    about.cbSize = sizeof about;
    about.lpfnWndProc = WindowProcedure;
    about.hInstance = instance;
    about.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    about.hbrBackground = FaceBrush();
    about.lpszClassName = kAboutClass;
    RegisterClassExW(&about);
}

TFO_programie::TFO_programie(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner)
{
    const layout::TWindow& layout = layout::AboutWindow();
    dpi_ = PointDpi({layout.Left, layout.Top});
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    constexpr DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
    // The same styles go into the placing and the creation, because the frame they ask for counts
    // in the window's outer size.
    const RECT place = WindowPlaceOnScreen(layout, style, exStyle, dpi_);
    window_ = CreateWindowExW(exStyle, kAboutClass, Wide(layout.Caption).c_str(), style, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, owner, nullptr, instance,
                              CreationParameter(*this));
    // The destructor does not run for an object whose constructor throws; at this point there is
    // no window to destroy.
    if (!window_) throw std::runtime_error("the About window cannot be made");
    CreateControls();
    ApplyLayout();
    HWND ok = children_["Button1"];
    SetTabOrder(window_, [ok] { return std::vector<HWND>{ok}; });
}

void TFO_programie::CreateControls()
{
    const auto controls = layout::AboutWindowControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControl& c = controls[i];
        // For a child window the menu argument is its id: the third control gets kAboutIdBase + 2,
        // which ControlOf takes back to index 2.
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAboutIdBase + static_cast<int>(i)));
        const std::wstring text = Wide(c.Text);
        // SS_NOTIFY makes a static control report clicks, so the links send STN_CLICKED to Command
        // and plain labels do not. SS_NOPREFIX shows an ampersand as itself instead of underlining
        // the next letter.
        const DWORD style = c.Kind == TKind::Button
                                ? WS_TABSTOP | BS_OWNERDRAW
                                : SS_LEFTNOWORDWRAP | SS_NOPREFIX | (c.Kind == TKind::Link ? SS_NOTIFY : 0);
        children_[c.Name] = CreateWindowExW(0, c.Kind == TKind::Button ? L"BUTTON" : L"STATIC", text.c_str(),
                                            WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_, id, instance_, nullptr);
    }
}

TFO_programie::~TFO_programie()
{
    // Windows destroys an owned window along with its owner, so the handle may be stale by now.
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

void TFO_programie::ApplyLayout()
{
    for (const TControl& c : layout::AboutWindowControls()) {
        HWND child = children_[c.Name];
        HFONT font = Fonts().Get(c.Font, dpi_);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        int width = Scale(c.Width, dpi_);
        if (c.Kind != TKind::Button) {
            // Labels grow to fit their text, within the window.
            HDC dc = GetDC(child);
            HGDIOBJ old = SelectObject(dc, font);
            const std::wstring text = WindowText(child);
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
            SelectObject(dc, old);
            ReleaseDC(child, dc);
            const int room = Scale(layout::AboutWindow().ClientWidth - c.Left, dpi_);
            // A layout width of 100, a text of 130 and room for 120 give min(120, max(100, 130)) =
            // 120; a text of 80 keeps the width at 100.
            width = std::min(room, std::max(width, static_cast<int>(extent.cx)));
        }
        SetWindowPos(child, nullptr, Scale(c.Left, dpi_), Scale(c.Top, dpi_), width, Scale(c.Height, dpi_),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

const TControl* TFO_programie::ControlOf(HWND child) const
{
    // An id outside the table gives null, which SetLinkCursor and Command take as nothing to do.
    const int id = GetDlgCtrlID(child) - kAboutIdBase;
    const auto controls = layout::AboutWindowControls();
    if (id < 0 || id >= static_cast<int>(controls.size())) return nullptr;
    return &controls[static_cast<std::size_t>(id)];
}

void TFO_programie::ShowModal()
{
    // Set before the window shows, since Activate passes over activation while open_ is false.
    open_ = true;
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    // The only control that takes the focus, and has it while the window is open.
    SetFocus(children_["Button1"]);
    RunLoopWhile([this] { return open_; });
    // The owner takes input again before this window goes, so that it is the one activated.
    EnableWindow(owner_, TRUE);
    ShowWindow(window_, SW_HIDE);
    SetActiveWindow(owner_);
}

void TFO_programie::L()
{
    const std::wstring address = Wide(layout::AboutTexts().Website);
    ShellExecuteW(window_, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TFO_programie::Label17Click()
{
    const layout::TAboutTexts& texts = layout::AboutTexts();
    const std::wstring address = Wide(layout::MailAddress(texts.Email, texts.MailSubject));
    ShellExecuteW(window_, L"open", address.c_str(), L"", L"", SW_SHOWNORMAL);
}

// Ends the loop in ShowModal, which then hides the window. The window itself lives until the
// destructor, so it can be shown again.
void TFO_programie::Button1Click() { open_ = false; }

LRESULT TFO_programie::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto answer = ControlMessage(message, wParam, lParam)) return *answer;
    switch (message) {
    case WM_SETCURSOR:
        // TRUE ends the handling of WM_SETCURSOR, so the class's arrow does not replace the hand.
        if (SetLinkCursor(reinterpret_cast<HWND>(wParam))) return TRUE;
        break;
    case WM_ACTIVATE:
        if (Activate(LOWORD(wParam))) return 0;
        break;
    case WM_CLOSE:
        // The close box does what OK does.
        Button1Click();
        // Going on to DefWindowProcW would destroy the window.
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TFO_programie::ColourStatic(HWND, HDC dc, const TControl& c)
{
    SetTextColor(dc, Rgb(c.Colour));
    SetBkColor(dc, Rgb(layout::kButtonFace));
    // Opaque labels and transparent links alike lie on the plain button face.
    return reinterpret_cast<LRESULT>(FaceBrush());
}

bool TFO_programie::DrawItem(const DRAWITEMSTRUCT& item, const TControl& c)
{
    DrawButton(item, Fonts().Get(c.Font, dpi_), nullptr, dpi_);
    return true;
}

bool TFO_programie::SetLinkCursor(HWND child)
{
    const TControl* c = ControlOf(child);
    if (!c || c->Kind != TKind::Link) return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

void TFO_programie::Command(HWND control, WORD code)
{
    const TControl* c = ControlOf(control);
    if (!c) return;
    if (c->Name == "Button1" && code == BN_CLICKED) {
        Button1Click();
    } else if (c->Name == "Label5" && code == STN_CLICKED) {
        L();
    } else if (c->Name == "Label17" && code == STN_CLICKED) {
        Label17Click();
    }
}

bool TFO_programie::Activate(WORD state)
{
    // Answering the message keeps DefWindowProcW from giving the focus to the window itself, so
    // the button has it again after a switch back from another program.
    if (state == WA_INACTIVE || !open_) return false;
    SetFocus(children_["Button1"]);
    return true;
}

} // namespace lumarek::win32
