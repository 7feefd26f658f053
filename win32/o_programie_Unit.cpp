#include "o_programie_Unit.h"

#include "application.h"
#include "control_ids.h"
#include "painting.h"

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
    about.lpfnWndProc = WindowProc;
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
    RECT frame{0, 0, Scale(layout.ClientWidth, dpi_), Scale(layout.ClientHeight, dpi_)};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    RECT place{Scale(layout.Left, dpi_), Scale(layout.Top, dpi_), 0, 0};
    place.right = place.left + frame.right - frame.left;
    place.bottom = place.top + frame.bottom - frame.top;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &info)) {
        const RECT work = info.rcWork;
        const LONG dx = place.right > work.right ? std::max(work.right - place.right, work.left - place.left)
                        : place.left < work.left ? work.left - place.left
                                                 : 0;
        const LONG dy = place.bottom > work.bottom ? std::max(work.bottom - place.bottom, work.top - place.top)
                        : place.top < work.top     ? work.top - place.top
                                                   : 0;
        OffsetRect(&place, dx, dy);
    }
    window_ = CreateWindowExW(exStyle, kAboutClass, Wide(layout.Caption).c_str(), style, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, owner, nullptr, instance, this);
    if (!window_) throw std::runtime_error("the About window cannot be made");

    const auto controls = layout::AboutWindowControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControl& c = controls[i];
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAboutIdBase + static_cast<int>(i)));
        const std::wstring text = Wide(c.Text);
        HWND made = nullptr;
        if (c.Kind == TKind::Button) {
            made = CreateWindowExW(0, L"BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 0,
                                   0, 0, window_, id, instance_, nullptr);
        } else {
            const DWORD notify = c.Kind == TKind::Link ? SS_NOTIFY : 0;
            made = CreateWindowExW(0, L"STATIC", text.c_str(),
                                   WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | notify, 0, 0, 0, 0,
                                   window_, id, instance_, nullptr);
        }
        children_[c.Name] = made;
    }
    ApplyLayout();
    HWND ok = children_["Button1"];
    SetTabOrder(window_, [ok] { return std::vector<HWND>{ok}; });
}

TFO_programie::~TFO_programie()
{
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
            width = std::min(room, std::max(width, static_cast<int>(extent.cx)));
        }
        SetWindowPos(child, nullptr, Scale(c.Left, dpi_), Scale(c.Top, dpi_), width, Scale(c.Height, dpi_),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

const TControl* TFO_programie::ControlOf(HWND child) const
{
    const int id = GetDlgCtrlID(child) - kAboutIdBase;
    const auto controls = layout::AboutWindowControls();
    if (id < 0 || id >= static_cast<int>(controls.size())) return nullptr;
    return &controls[static_cast<std::size_t>(id)];
}

void TFO_programie::ShowModal()
{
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

void TFO_programie::Button1Click() { open_ = false; }

LRESULT CALLBACK TFO_programie::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TFO_programie*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->Handle(window, message, wParam, lParam);
    } catch (const std::exception& error) {
        ReportLater(error.what());
    } catch (...) {
        ReportLater("Wystąpił nieznany błąd");
    }
    return 0;
}

LRESULT TFO_programie::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORSTATIC: {
        const TControl* c = ControlOf(reinterpret_cast<HWND>(lParam));
        if (!c) break;
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, Rgb(c->Colour));
        SetBkColor(dc, Rgb(layout::kButtonFace));
        // Opaque labels and transparent links alike lie on the plain button face.
        return reinterpret_cast<LRESULT>(FaceBrush());
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const TControl* c = ControlOf(item.hwndItem);
        if (!c) break;
        DrawButton(item, Fonts().Get(c->Font, dpi_), nullptr, dpi_);
        return TRUE;
    }
    case WM_SETCURSOR: {
        const TControl* c = ControlOf(reinterpret_cast<HWND>(wParam));
        if (c && c->Kind == TKind::Link) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    }
    case WM_COMMAND: {
        const TControl* c = ControlOf(reinterpret_cast<HWND>(lParam));
        if (!c) break;
        if (c->Name == "Button1" && HIWORD(wParam) == BN_CLICKED) {
            Button1Click();
        } else if (c->Name == "Label5" && HIWORD(wParam) == STN_CLICKED) {
            L();
        } else if (c->Name == "Label17" && HIWORD(wParam) == STN_CLICKED) {
            Label17Click();
        }
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && open_) {
            SetFocus(children_["Button1"]);
            return 0;
        }
        break;
    case WM_CLOSE:
        // The close box does what OK does.
        Button1Click();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace lumarek::win32
