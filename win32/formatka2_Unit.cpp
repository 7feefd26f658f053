#include "formatka2_Unit.h"

#include "answer_mark.h"
#include "certificate.h"
#include "control_ids.h"
#include "o_programie_Unit.h"
#include "rules.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

namespace lumarek::win32 {

using layout::TControl;
using layout::TKind;

namespace {

constexpr int kUpDownWidth = 17;

bool Painted(const TControl& c)
{
    switch (c.Kind) {
    case TKind::Rectangle:
    case TKind::Circle:
    case TKind::RoundRect:
    case TKind::Picture:
    case TKind::Bevel:
        return true;
    case TKind::Label:
        // The light copy of an embossed text is for the eye only.
        return c.Colour == layout::kEmbossLight;
    default:
        return false;
    }
}

SIZE TextSize(HWND window, HFONT font, const std::wstring& text)
{
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

// The window function's own handling of a message, with every error reported.
template <typename F>
LRESULT Guarded(F&& handle)
{
    try {
        return handle();
    } catch (const std::exception& error) {
        ReportLater(error.what());
    } catch (...) {
        ReportLater("Wystąpił nieznany błąd");
    }
    return 0;
}

} // namespace

RECT FittedOnWorkArea(RECT window)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &info)) return window;
    const RECT work = info.rcWork;
    const auto shift = [](LONG start, LONG end, LONG low, LONG high) -> LONG {
        if (end > high) return std::max(high - end, low - start);
        if (start < low) return low - start;
        return 0;
    };
    const LONG dx = shift(window.left, window.right, work.left, work.right);
    const LONG dy = shift(window.top, window.bottom, work.top, work.bottom);
    OffsetRect(&window, dx, dy);
    return window;
}

void TFormatka2::RegisterClasses(HINSTANCE instance)
{
    WNDCLASSEXW main{};
    main.cbSize = sizeof main;
    main.lpfnWndProc = WindowProc;
    main.hInstance = instance;
    main.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    main.hbrBackground = nullptr;
    main.lpszClassName = kMainClass;
    RegisterClassExW(&main);

    WNDCLASSEXW panel = main;
    panel.hIcon = nullptr;
    panel.lpszClassName = kPanelClass;
    RegisterClassExW(&panel);
}

TFormatka2::TFormatka2(HINSTANCE instance, IRandom& random, IClock& clock)
    : instance_(instance), quiz_(*this, random, clock)
{
    const layout::TWindow& layout = layout::MainWindow();
    dpi_ = PointDpi({Scale(layout.Left, 96), Scale(layout.Top, 96)});
    pictures_.Load(dpi_ >= 144 ? 2 : 1);
    for (int b = 1; b <= kAnswerButtons; ++b) answerTops_[static_cast<std::size_t>(b - 1)] = InitialTop(b);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    constexpr DWORD exStyle = WS_EX_DLGMODALFRAME;
    RECT frame{0, 0, Scale(layout.ClientWidth, dpi_), Scale(layout.ClientHeight, dpi_)};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    RECT place{Scale(layout.Left, dpi_), Scale(layout.Top, dpi_), 0, 0};
    place.right = place.left + frame.right - frame.left;
    place.bottom = place.top + frame.bottom - frame.top;
    place = FittedOnWorkArea(place);

    window_ = CreateWindowExW(exStyle, kMainClass, Wide(layout.Caption).c_str(), style, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, nullptr, nullptr, instance, this);
    if (!window_) throw std::runtime_error("the main window cannot be made");
    // The frame may differ once the window knows its monitor: the client area is what counts.
    RECT client{};
    GetClientRect(window_, &client);
    if (client.right != Scale(layout.ClientWidth, dpi_) || client.bottom != Scale(layout.ClientHeight, dpi_)) {
        const int dw = Scale(layout.ClientWidth, dpi_) - client.right;
        const int dh = Scale(layout.ClientHeight, dpi_) - client.bottom;
        RECT outer{};
        GetWindowRect(window_, &outer);
        outer.right += dw;
        outer.bottom += dh;
        outer = FittedOnWorkArea(outer);
        SetWindowPos(window_, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetReportWindow(window_);
    CreateControls();
    // As the last step of the window's creation.
    FormCreate();
    SetGauge(0, quiz_.GaugeMax(), quiz_.Score());
    ApplyLayout();
}

TFormatka2::~TFormatka2()
{
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    pictures_.Free();
}

void TFormatka2::CreateControls()
{
    const auto controls = layout::MainWindowControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControl& c = controls[i];
        if (Painted(c)) {
            if (c.Kind == TKind::Label) {
                paintedTexts_[c.Name] = c.Text;
                paintedVisible_[c.Name] = c.Visible;
            }
            continue;
        }
        // The answer buttons are made by FormCreate, after the layout.
        if (c.Kind == TKind::AnswerButton) continue;
        HWND parent = c.Parent == layout::kPanel ? panel_ : window_;
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMainIdBase + static_cast<int>(i)));
        const DWORD visible = c.Visible ? WS_VISIBLE : 0;
        const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | visible | (c.Enabled ? 0 : WS_DISABLED);
        const std::wstring text = Wide(c.Text);
        HWND made = nullptr;
        switch (c.Kind) {
        case TKind::Panel:
            made = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"", child | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
                                   id, instance_, this);
            panel_ = made;
            break;
        case TKind::Label:
            made = CreateWindowExW(0, L"STATIC", text.c_str(), child | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 0, 0, 0,
                                   parent, id, instance_, nullptr);
            break;
        case TKind::Gauge:
            // A progress bar, as assistive technology knows it: named, with its per cent as the value.
            made =
                CreateWindowExW(0, PROGRESS_CLASSW, L"SKUTECZNOŚĆ", child, 0, 0, 0, 0, parent, id, instance_, nullptr);
            SetWindowSubclass(made, GaugeProc, 1, reinterpret_cast<DWORD_PTR>(this));
            break;
        case TKind::Button:
        case TKind::PictureButton:
            made = CreateWindowExW(0, L"BUTTON", text.c_str(), child | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0, 0, parent,
                                   id, instance_, nullptr);
            break;
        case TKind::CheckBox:
            made = CreateWindowExW(0, L"BUTTON", text.c_str(), child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 0, 0, parent,
                                   id, instance_, nullptr);
            break;
        case TKind::SpinEdit:
            made =
                CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text.c_str(), child | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
                                0, 0, 0, 0, parent, id, instance_, nullptr);
            SendMessageW(made, EM_SETLIMITTEXT, rules::kCountLength, 0);
            SetWindowSubclass(made, CountFieldProc, 1, reinterpret_cast<DWORD_PTR>(this));
            upDown_ =
                CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_NOTHOUSANDS, 0, 0, 0, 0, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kUpDownId)), instance_, nullptr);
            SendMessageW(upDown_, UDM_SETRANGE32, rules::kCountMinimum, rules::kCountMaximum);
            break;
        default:
            break;
        }
        if (made) children_[c.Name] = made;
    }
}

void TFormatka2::FormCreate()
{
    quiz_.FormCreate();
    // Made after the layout, so they lie above the panel.
    for (int b = 1; b <= kAnswerButtons; ++b) {
        const std::string name = layout::AnswerButtonName(b);
        const TControl& c = layout::Control(layout::kMainWindow, name);
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(layout::kMainWindow, name)));
        HWND button = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | BS_OWNERDRAW, 0, 0,
                                      0, 0, window_, id, instance_, nullptr);
        children_[c.Name] = button;
    }
    // Windowed controls stack in the order they were made, above every painted
    // one; the labels that have windows lie under all of them.
    for (const bool windowed : {false, true}) {
        for (const TControl& c : layout::MainWindowControls()) {
            HWND child = Child(c.Name);
            if (!child || layout::Windowed(c.Kind) != windowed) continue;
            SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            if (c.Kind == TKind::SpinEdit) {
                SetWindowPos(upDown_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
        }
    }
}

HWND TFormatka2::Child(std::string_view name) const
{
    const auto found = children_.find(name);
    return found == children_.end() ? nullptr : found->second;
}

const TControl* TFormatka2::ControlOf(HWND child) const
{
    const int id = GetDlgCtrlID(child) - kMainIdBase;
    const auto controls = layout::MainWindowControls();
    if (id < 0 || id >= static_cast<int>(controls.size())) return nullptr;
    return &controls[static_cast<std::size_t>(id)];
}

std::string_view TFormatka2::ParentName(HWND window) const
{
    return window == panel_ ? layout::kPanel : layout::kMainWindow;
}

void TFormatka2::FitLabel(HWND label, const TControl& c)
{
    const SIZE size = TextSize(label, Fonts().Get(c.Font, dpi_), WindowText(label));
    SetWindowPos(label, nullptr, Scale(c.Left, dpi_), Scale(c.Top, dpi_), size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormatka2::ApplyLayout()
{
    for (const TControl& c : layout::MainWindowControls()) {
        HWND child = Child(c.Name);
        if (!child) continue;
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(Fonts().Get(c.Font, dpi_)), FALSE);
        int top = c.Top;
        if (c.Kind == TKind::AnswerButton) {
            const int b = std::stoi(std::string(c.Name.substr(3)));
            top = answerTops_[static_cast<std::size_t>(b - 1)];
        }
        if (c.Kind == TKind::Label) {
            FitLabel(child, c);
            continue;
        }
        int width = Scale(c.Width, dpi_);
        if (c.Kind == TKind::CheckBox) {
            // Where the face is wider than the classic one, the whole caption still shows
            // (the box and its gap are 13 + 4 pixels).
            const SIZE text = TextSize(child, Fonts().Get(c.Font, dpi_), WindowText(child));
            width = std::max(width, static_cast<int>(text.cx) + Scale(13 + 4 + 2, dpi_));
        }
        if (c.Kind == TKind::SpinEdit) {
            const int arrows = Scale(kUpDownWidth, dpi_);
            width -= arrows;
            SetWindowPos(upDown_, nullptr, Scale(c.Left, dpi_) + width, Scale(c.Top, dpi_), arrows,
                         Scale(c.Height, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        SetWindowPos(child, nullptr, Scale(c.Left, dpi_), Scale(top, dpi_), width, Scale(c.Height, dpi_),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window_, nullptr, FALSE);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TFormatka2::Show()
{
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    // The focus starts in the count field.
    SetFocus(Child("SpinEdit1"));
}

std::vector<HWND> TFormatka2::TabOrder() const
{
    std::vector<std::pair<int, HWND>> order;
    for (const TControl& c : layout::MainWindowControls()) {
        if (c.TabOrder > 0) order.emplace_back(c.TabOrder, Child(c.Name));
    }
    std::sort(order.begin(), order.end());
    std::vector<HWND> windows;
    for (const auto& [position, window] : order) windows.push_back(window);
    return windows;
}

bool TFormatka2::PaintedText(std::string_view name, std::string& text) const
{
    const auto found = paintedTexts_.find(name);
    if (found == paintedTexts_.end()) return false;
    const auto visible = paintedVisible_.find(name);
    if (visible != paintedVisible_.end() && !visible->second) return false;
    text = found->second;
    return true;
}

void TFormatka2::InvalidateControl(const TControl& c)
{
    HWND parent = c.Parent == layout::kPanel ? panel_ : window_;
    std::string text;
    const auto found = paintedTexts_.find(c.Name);
    const SIZE size =
        TextSize(parent, Fonts().Get(c.Font, dpi_), Wide(found == paintedTexts_.end() ? "" : found->second));
    RECT box{Scale(c.Left, dpi_), Scale(c.Top, dpi_), Scale(c.Left, dpi_) + size.cx, Scale(c.Top, dpi_) + size.cy};
    RedrawWindow(parent, &box, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TFormatka2::SetLabelText(std::string_view name, const std::string& text)
{
    const TControl& c = layout::Control(layout::kMainWindow, name);
    if (HWND label = Child(name)) {
        RECT before{};
        GetWindowRect(label, &before);
        MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&before), 2);
        SetWindowTextW(label, Wide(text).c_str());
        FitLabel(label, c);
        RedrawWindow(GetParent(label), &before, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        InvalidateRect(label, nullptr, FALSE);
    } else {
        InvalidateControl(c);
        paintedTexts_[c.Name] = text;
        InvalidateControl(c);
    }
}

void TFormatka2::SetLabelVisible(std::string_view name, bool visible)
{
    const TControl& c = layout::Control(layout::kMainWindow, name);
    if (HWND label = Child(name)) {
        ShowWindow(label, visible ? SW_SHOWNA : SW_HIDE);
    } else {
        paintedVisible_[c.Name] = visible;
        InvalidateControl(c);
    }
}

// --- What the quiz reads and writes

int TFormatka2::QuestionCount() const { return rules::CountValue(Utf8(WindowText(Child("SpinEdit1")))); }

bool TFormatka2::CheckBoxChecked(int number) const
{
    if (number < 1 || number > 6) throw std::out_of_range("no such check box");
    HWND box = Child("CheckBox" + std::to_string(number));
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TFormatka2::SetPanelVisible(bool visible)
{
    HWND focused = GetFocus();
    const bool focusInPanel = focused && IsChild(panel_, focused);
    if (visible) {
        // The controls of a round are about to become unreachable: the focus
        // goes back to the start of the settings.
        ShowWindow(panel_, SW_SHOWNA);
        if (!focusInPanel) SetFocus(Child("SpinEdit1"));
    } else {
        // Hiding the panel must not pass its focus on to a control of the round.
        if (focusInPanel) SetFocus(window_);
        ShowWindow(panel_, SW_HIDE);
    }
    EnableWindow(Child("BitBtn2"), !visible);
    EnableWindow(Child("BitBtn3"), !visible);
}

void TFormatka2::SetQuestionNumberText(const std::string& text)
{
    SetLabelText("Label9", text);
    SetLabelText("Label10", text);
}

void TFormatka2::SetQuestionNumberVisible(bool visible)
{
    SetLabelVisible("Label9", visible);
    SetLabelVisible("Label10", visible);
}

void TFormatka2::SetQuestionText(const std::string& text)
{
    SetLabelText("Label7", text);
    SetLabelText("Label8", text);
}

void TFormatka2::SetAnswerCaption(int button, const std::string& caption)
{
    HWND answer = Child(layout::AnswerButtonName(button));
    SetWindowTextW(answer, Wide(caption).c_str());
    InvalidateRect(answer, nullptr, FALSE);
}

void TFormatka2::SetAnswerVisible(int button, bool visible)
{
    ShowWindow(Child(layout::AnswerButtonName(button)), visible ? SW_SHOWNA : SW_HIDE);
}

void TFormatka2::SetAnswerTop(int button, int top)
{
    answerTops_.at(static_cast<std::size_t>(button - 1)) = top;
    const TControl& c = layout::Control(layout::kMainWindow, layout::AnswerButtonName(button));
    SetWindowPos(Child(c.Name), nullptr, Scale(c.Left, dpi_), Scale(top, dpi_), 0, 0,
                 SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TFormatka2::SetAnswerMarked(int button, bool marked)
{
    SetAnswerMark(Child(layout::AnswerButtonName(button)), marked);
}

void TFormatka2::SetGaugeVisible(bool visible)
{
    ShowWindow(Child("Gauge1"), visible ? SW_SHOWNA : SW_HIDE);
    SetLabelVisible("Label2", visible);
}

void TFormatka2::SetPracticeEnabled(bool enabled) { EnableWindow(Child("BitBtn4"), enabled); }

void TFormatka2::SetGauge(int minimum, int maximum, int progress)
{
    gaugeMin_ = minimum;
    gaugeMax_ = std::max(minimum, maximum);
    gaugeProgress_ = std::clamp(progress, gaugeMin_, gaugeMax_);
    HWND gauge = Child("Gauge1");
    SendMessageW(gauge, PBM_SETRANGE32, static_cast<WPARAM>(gaugeMin_), gaugeMax_);
    SendMessageW(gauge, PBM_SETPOS, static_cast<WPARAM>(gaugeProgress_), 0);
    InvalidateRect(gauge, nullptr, FALSE);
}

TMessageResult TFormatka2::ShowMessage(const std::string& text, TMessageButtons buttons)
{
    return ShowMessageBox(window_, text, buttons);
}

void TFormatka2::PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                                  const std::string& range)
{
    PrintCertificateOnDefaultPrinter(pictures_.Certificate, name, grade, scope, range);
}

// --- Handlers

void TFormatka2::CorrectCount()
{
    HWND field = Child("SpinEdit1");
    const std::wstring text = WindowText(field);
    const int corrected = rules::CountCorrected(rules::CountValue(Utf8(text)));
    if (text != std::to_wstring(corrected)) SetCountText(std::to_wstring(corrected));
}

void TFormatka2::SetCountText(const std::wstring& text)
{
    HWND field = Child("SpinEdit1");
    SetWindowTextW(field, text.c_str());
    SendMessageW(field, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
}

void TFormatka2::BitBtn1Click()
{
    // Leaving the count field brings it into range; a click need not have moved the focus.
    CorrectCount();
    quiz_.BitBtn1Click();
}

void TFormatka2::BitBtn2Click() { quiz_.BitBtn2Click(); }

void TFormatka2::BitBtn3Click() { quiz_.BitBtn3Click(); }

void TFormatka2::Button1Click()
{
    if (about_) about_->ShowModal();
}

void TFormatka2::BitBtn4Click() { quiz_.BitBtn4Click(); }

void TFormatka2::AnswerClick(int button) { quiz_.AnswerClick(button); }

// --- Window functions

LRESULT CALLBACK TFormatka2::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TFormatka2*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return Guarded([&] { return self->Handle(window, message, wParam, lParam); });
}

void TFormatka2::PaintUnder(HWND child, HDC dc)
{
    HWND parent = GetParent(child);
    RECT box{};
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, -box.left, -box.top, nullptr);
    SetBrushOrgEx(dc, ((-box.left) % 8 + 8) % 8, ((-box.top) % 8 + 8) % 8, nullptr);
    PaintLayer(dc, ParentName(parent), dpi_, pictures_,
               [this](std::string_view name, std::string& text) { return PaintedText(name, text); });
    RestoreDC(dc, saved);
}

void TFormatka2::Paint(HWND window)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(buffer, bitmap);
    PaintLayer(buffer, ParentName(window), dpi_, pictures_,
               [this](std::string_view name, std::string& text) { return PaintedText(name, text); });
    if (window == panel_) {
        // A raised outer and a lowered inner bevel, 1 px each.
        const COLORREF light = Rgb(layout::kThreeDHighlight), shadow = Rgb(layout::kThreeDShadow);
        const auto bevel = [buffer, &client](int inset, COLORREF topLeft, COLORREF bottomRight) {
            const int l = inset, t = inset, r = client.right - 1 - inset, b = client.bottom - 1 - inset;
            const auto line = [buffer](int x0, int y0, int x1, int y1, COLORREF colour) {
                HPEN pen = CreatePen(PS_SOLID, 1, colour);
                HGDIOBJ oldPen = SelectObject(buffer, pen);
                MoveToEx(buffer, x0, y0, nullptr);
                LineTo(buffer, x1, y1);
                SelectObject(buffer, oldPen);
                DeleteObject(pen);
            };
            line(l, t, r, t, topLeft);
            line(l, t, l, b, topLeft);
            line(r, t, r, b + 1, bottomRight);
            line(l, b, r + 1, b, bottomRight);
        };
        bevel(0, light, shadow);
        bevel(1, shadow, light);
    }
    BitBlt(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
           paint.rcPaint.bottom - paint.rcPaint.top, buffer, paint.rcPaint.left, paint.rcPaint.top, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
    EndPaint(window, &paint);
}

LRESULT TFormatka2::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_CTLCOLORSTATIC: {
        const auto child = reinterpret_cast<HWND>(lParam);
        const auto dc = reinterpret_cast<HDC>(wParam);
        const TControl* c = ControlOf(child);
        if (!c) break;
        SetTextColor(dc, Rgb(c->Colour));
        if (c->Opaque || c->Kind == TKind::CheckBox) {
            SetBkColor(dc, Rgb(layout::kButtonFace));
            return reinterpret_cast<LRESULT>(FaceBrush());
        }
        // Transparent: what the parent paints shows through.
        PaintUnder(child, dc);
        SetTextColor(dc, Rgb(c->Colour));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const TControl* c = ControlOf(item.hwndItem);
        if (!c) break;
        if (c->Kind == TKind::AnswerButton && AnswerMarked(item.hwndItem)) {
            layout::TFont bold = c->Font;
            bold.Bold = true;
            DrawButton(item, Fonts().Get(bold, dpi_), nullptr, dpi_, Rgb(layout::kMarkColour));
            DrawAnswerMark(item, dpi_);
            return TRUE;
        }
        DrawButton(item, Fonts().Get(c->Font, dpi_), c->Kind == TKind::PictureButton ? pictures_.Start : nullptr, dpi_);
        return TRUE;
    }
    case WM_COMMAND: {
        if (HIWORD(wParam) != BN_CLICKED) break;
        const TControl* c = ControlOf(reinterpret_cast<HWND>(lParam));
        if (!c) break;
        if (c->Name == "BitBtn1") {
            BitBtn1Click();
        } else if (c->Name == "BitBtn2") {
            BitBtn2Click();
        } else if (c->Name == "BitBtn3") {
            BitBtn3Click();
        } else if (c->Name == "BitBtn4") {
            BitBtn4Click();
        } else if (c->Name == "Button1" && c->Parent == layout::kPanel) {
            Button1Click();
        } else if (c->Kind == TKind::AnswerButton) {
            AnswerClick(std::stoi(std::string(c->Name.substr(3))));
        }
        return 0;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->hwndFrom == upDown_ && header->code == UDN_DELTAPOS) {
            const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
            HWND field = Child("SpinEdit1");
            const int value = rules::CountValue(Utf8(WindowText(field)));
            SetCountText(std::to_wstring(rules::CountStepped(value, change->iDelta > 0 ? 1 : -1)));
            if (GetFocus() != field) SetFocus(field);
            return TRUE; // the arrows keep no value of their own
        }
        break;
    }
    case WM_ACTIVATE:
        if (window != window_) break;
        // The focus comes back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focused = GetFocus();
            if (focused && (focused == window_ || IsChild(window_, focused))) {
                SetPropW(window_, L"LumarekFocus", focused);
            }
        } else if (auto* last = static_cast<HWND>(GetPropW(window_, L"LumarekFocus"));
                   last && IsWindow(last) && IsWindowVisible(last)) {
            SetFocus(last);
            return 0;
        }
        break;
    case WM_DPICHANGED:
        if (window != window_) break;
        {
            dpi_ = HIWORD(wParam);
            pictures_.Load(dpi_ >= 144 ? 2 : 1);
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            ApplyLayout();
        }
        return 0;
    case kReportMessage:
        ShowQueuedReports(GetLastActivePopup(window_));
        return 0;
    case WM_CLOSE:
        if (window != window_) break;
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        if (window == window_) {
            RemovePropW(window_, L"LumarekFocus");
            PostQuitMessage(0);
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TFormatka2::GaugeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self)
{
    auto* form = reinterpret_cast<TFormatka2*>(self);
    return Guarded([&]() -> LRESULT {
        if (message == WM_ERASEBKGND) return 1;
        if (message == WM_PAINT) {
            PAINTSTRUCT paint{};
            HDC dc = BeginPaint(window, &paint);
            RECT box{};
            GetClientRect(window, &box);
            HDC buffer = CreateCompatibleDC(dc);
            HBITMAP bitmap = CreateCompatibleBitmap(dc, box.right, box.bottom);
            HGDIOBJ old = SelectObject(buffer, bitmap);
            const TControl& c = layout::Control(layout::kMainWindow, "Gauge1");
            PaintGauge(buffer, box, rules::GaugePercent(form->gaugeMin_, form->gaugeMax_, form->gaugeProgress_),
                       Fonts().Get(c.Font, form->dpi_));
            BitBlt(dc, 0, 0, box.right, box.bottom, buffer, 0, 0, SRCCOPY);
            SelectObject(buffer, old);
            DeleteObject(bitmap);
            DeleteDC(buffer);
            EndPaint(window, &paint);
            return 0;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    });
}

LRESULT CALLBACK TFormatka2::CountFieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR self)
{
    auto* form = reinterpret_cast<TFormatka2*>(self);
    return Guarded([&] { return form->CountField(window, message, wParam, lParam); });
}

LRESULT TFormatka2::CountField(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto refuse = [] { MessageBeep(MB_OK); };
    const auto selection = [window] {
        DWORD start = 0, end = 0;
        SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return std::pair<std::size_t, std::size_t>{start, end};
    };
    // The text the field would hold with `typed` in place of the selection.
    const auto wouldHold = [&](const std::wstring& typed) {
        std::wstring text = WindowText(window);
        const auto [start, end] = selection();
        text.replace(std::min(start, text.size()), end - std::min(start, end), typed);
        return text;
    };
    const auto allowed = [](const std::wstring& text) {
        wchar_t separator[8] = L".";
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
        return std::all_of(text.begin(), text.end(),
                           [&](wchar_t c) { return rules::CountCharacterAllowed(c, separator[0]); });
    };
    switch (message) {
    case WM_CHAR: {
        const auto c = static_cast<wchar_t>(wParam);
        // Enter is refused; the other control keys do their usual work.
        if (c == L'\r' || c == L'\n') {
            refuse();
            return 0;
        }
        if (c < L' ') break;
        const std::wstring typed(1, c);
        if (!allowed(typed) || wouldHold(typed).size() > rules::kCountLength) {
            refuse();
            return 0;
        }
        break;
    }
    case WM_PASTE: {
        std::wstring pasted;
        if (OpenClipboard(window)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
                    pasted = text;
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
        }
        // What the field cannot hold is not pasted at all.
        if (!allowed(pasted) || wouldHold(pasted).size() > rules::kCountLength) return 0;
        break;
    }
    case WM_KEYDOWN:
        if (wParam == VK_UP || wParam == VK_DOWN) {
            const int value = rules::CountValue(Utf8(WindowText(window)));
            SetCountText(std::to_wstring(rules::CountStepped(value, wParam == VK_UP ? 1 : -1)));
            return 0;
        }
        break;
    case WM_KILLFOCUS: {
        // Only a move to another control of the window corrects the count:
        // switching to another program leaves what the pupil is typing.
        const auto next = reinterpret_cast<HWND>(wParam);
        if (next && (next == window_ || IsChild(window_, next))) CorrectCount();
        break;
    }
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace lumarek::win32
