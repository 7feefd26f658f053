/*
 * Builds the main window from the rows of the shared layout table and carries traffic between
 * Windows and the shared window in table_. Clicks go in through Command, which turns a control's
 * identifier back into its row; changes come back through the port methods, which find the
 * control's window by the same row in children_. A label without a window is painted by its
 * parent, so the label methods branch on a null child. Coordinates stay in layout units until
 * painting_.Dpi scales them, and ApplyLayout repeats that after a dpi change.
 */
#include "formatka2_Unit.h"

#include "answer_mark.h"
#include "card_printout.h"
#include "certificate.h"
#include "control_ids.h"
#include "o_programie_Unit.h"
#include "panel_cover.h"
#include "rules.h"
#include "screen_fit.h"
#include "table_window.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

namespace lumarek::win32 {

using layout::TControl;
using layout::TKind;

namespace {

constexpr int kUpDownWidth = 17;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
// The window property that keeps the focused control's handle from deactivation to the next
// activation.
constexpr const wchar_t* kFocusProperty = L"LumarekFocus";

// For a child window, CreateWindowExW takes the identifier in its menu parameter.
HMENU Id(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

} // namespace

void TFormatka2::RegisterClasses(HINSTANCE instance)
{
    WNDCLASSEXW main{};
    main.cbSize = sizeof main;
    main.lpfnWndProc = WindowProcedure;
    main.hInstance = instance;
    main.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // No background brush: WM_ERASEBKGND is answered without erasing, and WM_PAINT draws the
    // background too.
    main.hbrBackground = nullptr;
    main.lpszClassName = kMainClass;
    RegisterClassExW(&main);

    // The panel's class keeps the same window procedure, so Handle gets the messages of both
    // windows and has to tell them apart.
    WNDCLASSEXW panel = main;
    panel.hIcon = nullptr;
    panel.lpszClassName = kPanelClass;
    RegisterClassExW(&panel);
}

// The order matters: the children need window_ as their parent, FormCreate needs the table's other
// controls in place, and ApplyLayout comes last because the children are made with no size. table_
// gets the port before any of this, when children_ is still empty.
TFormatka2::TFormatka2(HINSTANCE instance, IRandom& random, IClock& clock)
    : instance_(instance), table_(*this, random, clock)
{
    MakeWindow();
    SetReportWindow(window_);
    CreateControls();
    // As the last step of the window's creation.
    FormCreate();
    ApplyLayout();
}

TFormatka2::~TFormatka2()
{
    // Closing the window has usually destroyed it already. If not, DestroyWindow sends WM_DESTROY
    // at once, while the members that Handle uses still exist.
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    painting_.Pictures.Free();
}

void TFormatka2::MakeWindow()
{
    const layout::TWindow& layout = layout::MainWindow();
    // The dpi has to be known before the window exists, so it is taken from the point where the
    // layout puts the window's corner.
    painting_.Dpi = PointDpi({Scale(layout.Left, 96), Scale(layout.Top, 96)});
    // Pictures come in two scales: 120 dpi still loads 1, while 144 dpi (150 %) and above load 2.
    painting_.Pictures.Load(painting_.Dpi >= 144 ? 2 : 1);
    const RECT place = WindowPlaceOnScreen(layout, kStyle, kExStyle, painting_.Dpi);
    window_ = CreateWindowExW(kExStyle, kMainClass, Wide(layout.Caption).c_str(), kStyle, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, nullptr, nullptr, instance_,
                              CreationParameter(*this));
    if (!window_) throw std::runtime_error("the main window cannot be made");
    // The frame may differ once the window knows its monitor: the client area is what counts.
    KeepClientSize(window_, layout, painting_.Dpi);
}

void TFormatka2::CreateControls()
{
    const auto controls = layout::MainWindowControls();
    // One slot for each row, so that rows index it directly. A slot stays null for a label that
    // its parent paints.
    children_.assign(controls.size(), nullptr);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControl& c = controls[i];
        // The answer buttons are made by FormCreate, after the layout.
        if (PaintedByParent(c) || c.Kind == TKind::AnswerButton) continue;
        // The identifier is the row plus kMainIdBase, which RowOf undoes. The panel's row must
        // come before those of its children, since ParentOf gives panel_, null until the panel is
        // made.
        children_[i] = CreateControl(c, kMainIdBase + static_cast<int>(i));
    }
}

// Makes the window for one row with zero size and position; PlaceControl sets both later, together
// with the font.
HWND TFormatka2::CreateControl(const TControl& c, int id)
{
    HWND parent = ParentOf(c);
    // Controls of the round lie under the panel as its siblings, and WS_CLIPSIBLINGS keeps them
    // from painting over it.
    const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | (c.Visible ? WS_VISIBLE : 0) | (c.Enabled ? 0 : WS_DISABLED);
    const std::wstring text = Wide(c.Text);
    switch (c.Kind) {
    case TKind::Panel:
        panel_ = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"", child | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
                                 Id(id), instance_, CreationParameter(*this));
        return panel_;
    case TKind::Label:
        // SS_NOPREFIX shows an ampersand in the text as it is instead of underlining the next
        // letter.
        return CreateWindowExW(0, L"STATIC", text.c_str(), child | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 0, 0, 0, parent,
                               Id(id), instance_, nullptr);
    case TKind::Gauge:
        // A progress bar, as assistive technology knows it: named, with its per cent as the value.
        gauge_ = std::make_unique<TGauge>(parent, id, instance_, "SKUTECZNOŚĆ", child);
        return gauge_->Handle();
    case TKind::Button:
    case TKind::PictureButton:
        // BS_OWNERDRAW leaves the face to the parent, which draws it in DrawItem.
        return CreateWindowExW(0, L"BUTTON", text.c_str(), child | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0, 0, parent,
                               Id(id), instance_, nullptr);
    case TKind::CheckBox:
        return CreateWindowExW(0, L"BUTTON", text.c_str(), child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 0, 0, parent,
                               Id(id), instance_, nullptr);
    case TKind::SpinEdit:
        count_ = std::make_unique<TCountField>(parent, id, kUpDownId, instance_, c.Text, child);
        return count_->Handle();
    default:
        return nullptr;
    }
}

void TFormatka2::FormCreate()
{
    // Made after the layout, so they lie above the panel.
    for (int b = 1; b <= kAnswerButtons; ++b) {
        const TControl& c = layout::Control(layout::kMainWindow, layout::AnswerButtonName(b));
        const std::size_t row = layout::MainWindowRow(c);
        // Made without WS_VISIBLE, so an answer button stays hidden until SetVisible shows it.
        children_[row] = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | BS_OWNERDRAW, 0,
                                         0, 0, 0, window_, Id(kMainIdBase + static_cast<int>(row)), instance_, nullptr);
    }
    // Windowed controls stack in the order they were made, above every painted
    // one; the labels that have windows lie under all of them.
    for (const bool windowed : {false, true}) {
        // Each call puts its window on top of those raised before, so later rows end up higher.
        // The first pass raises the labels, the second everything else above them.
        for (const TControl& c : layout::MainWindowControls()) {
            HWND child = Child(c);
            if (!child || layout::Windowed(c.Kind) != windowed) continue;
            if (c.Kind == TKind::SpinEdit) {
                // The arrows are a window of their own and have to move up together with the
                // field.
                count_->Raise();
            } else {
                SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
        }
    }
    // Comes last, when all the child windows that the port methods look up exist.
    table_.FormCreate();
}

std::optional<std::size_t> TFormatka2::RowOf(HWND child) const
{
    // Row 3 has the identifier kMainIdBase + 3. An identifier outside the table's range gives no
    // row, so callers never index past children_.
    const int id = GetDlgCtrlID(child) - kMainIdBase;
    if (id < 0 || id >= static_cast<int>(children_.size())) return std::nullopt;
    return static_cast<std::size_t>(id);
}

const TControl* TFormatka2::ControlOf(HWND child) const
{
    const auto row = RowOf(child);
    return row ? &layout::MainWindowControls()[*row] : nullptr;
}

HWND TFormatka2::ParentOf(const TControl& c) const { return c.Parent == layout::kPanel ? panel_ : window_; }

std::string_view TFormatka2::ParentName(HWND window) const
{
    return window == panel_ ? layout::kPanel : layout::kMainWindow;
}

// Sizes the label to its present text and font, not to the width in its row, so it has to run
// again whenever either changes.
void TFormatka2::FitLabel(HWND label, const TControl& c)
{
    const int dpi = painting_.Dpi;
    const SIZE size = TextSize(label, Fonts().Get(c.Font, dpi), WindowText(label));
    SetWindowPos(label, nullptr, Scale(c.Left, dpi), Scale(c.Top, dpi), size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormatka2::PlaceControl(const TControl& c, HWND child)
{
    const int dpi = painting_.Dpi;
    HFONT font = Fonts().Get(c.Font, dpi);
    const auto answer = layout::AnswerButtonNumber(c.Name);
    // Answer buttons are moved by SetTop, so their top comes from the quiz; the row's own top
    // would undo that on a dpi change.
    const int top = answer ? table_.Quiz().AnswerTop(*answer) : c.Top;
    RECT box{Scale(c.Left, dpi), Scale(top, dpi), Scale(c.Left, dpi) + Scale(c.Width, dpi),
             Scale(top, dpi) + Scale(c.Height, dpi)};
    switch (c.Kind) {
    case TKind::Label:
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        FitLabel(child, c);
        return;
    case TKind::SpinEdit:
        count_->Place(box, font, Scale(kUpDownWidth, dpi));
        return;
    case TKind::CheckBox: {
        // Where the face is wider than the classic one, the whole caption still shows
        // (the box and its gap are 13 + 4 pixels).
        const SIZE text = TextSize(child, font, WindowText(child));
        // The sum is in pixels at 96 dpi: 19 there, 38 at 192 dpi. The box is only ever widened,
        // never made narrower than its row says.
        box.right = std::max(box.right, box.left + static_cast<int>(text.cx) + Scale(13 + 4 + 2, dpi));
        break;
    }
    case TKind::Gauge:
        // The gauge paints its own text and uses the font stored here, not the one sent by
        // WM_SETFONT below.
        gauge_->SetFont(font);
        break;
    default:
        break;
    }
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(child, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormatka2::ApplyLayout()
{
    for (const TControl& c : layout::MainWindowControls()) {
        // Rows without a window need no placing; the redraw below makes their parent paint them at
        // the new scale.
        if (HWND child = Child(c)) PlaceControl(c, child);
    }
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TFormatka2::Show()
{
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    // The focus starts in the count field.
    SetFocus(count_->Handle());
}

std::vector<HWND> TFormatka2::TabOrder() const
{
    std::vector<HWND> windows;
    for (const std::string_view name : layout::TabOrder(layout::MainWindowControls())) {
        windows.push_back(Child(layout::Control(layout::kMainWindow, name)));
    }
    return windows;
}

void TFormatka2::SetLabelText(const TControl& c, const std::string& text)
{
    HWND label = Child(c);
    if (!label) {
        painting_.Labels.SetText(c, text, ParentOf(c), painting_.Dpi);
        return;
    }
    // The old rectangle must be read before the text changes. If the label shrinks from 120 to 80
    // pixels, the parent has to repaint the 40 it no longer covers.
    RECT before{};
    GetWindowRect(label, &before);
    // A RECT is mapped as two points, from the screen to the label's parent.
    MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&before), 2);
    SetWindowTextW(label, Wide(text).c_str());
    FitLabel(label, c);
    RedrawWindow(GetParent(label), &before, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    InvalidateRect(label, nullptr, FALSE);
}

void TFormatka2::SetLabelVisible(const TControl& c, bool visible)
{
    if (HWND label = Child(c)) {
        // SW_SHOWNA shows the label without activating it.
        ShowWindow(label, visible ? SW_SHOWNA : SW_HIDE);
    } else {
        painting_.Labels.SetVisible(c, visible, ParentOf(c), painting_.Dpi);
    }
}

// --- The controls, for the shared window

void TFormatka2::SetText(const TControl& c, const std::string& text)
{
    if (c.Kind == TKind::Label) {
        SetLabelText(c, text);
        return;
    }
    HWND child = Child(c);
    SetWindowTextW(child, Wide(text).c_str());
    InvalidateRect(child, nullptr, FALSE);
}

void TFormatka2::SetVisible(const TControl& c, bool visible)
{
    if (c.Kind == TKind::Label) {
        SetLabelVisible(c, visible);
        return;
    }
    // Has to come before the event below: a client that then asks for the children is answered in
    // WM_GETOBJECT according to whether the panel is visible.
    ShowWindow(Child(c), visible ? SW_SHOWNA : SW_HIDE);
    // What the panel covers leaves the window's accessible children, or comes back.
    if (c.Kind == TKind::Panel) NotifyWinEvent(EVENT_OBJECT_REORDER, window_, OBJID_CLIENT, CHILDID_SELF);
}

void TFormatka2::SetEnabled(const TControl& c, bool enabled)
{
    if (c.Kind == TKind::SpinEdit) {
        // Goes through the count field so that its arrows change with it.
        count_->SetEnabled(enabled);
        return;
    }
    EnableWindow(Child(c), enabled);
}

// `top` is in layout units and is scaled here; the left edge comes from the row and the size
// stays.
void TFormatka2::SetTop(const TControl& c, int top)
{
    SetWindowPos(Child(c), nullptr, Scale(c.Left, painting_.Dpi), Scale(top, painting_.Dpi), 0, 0,
                 SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TFormatka2::SetMarked(const TControl& c, bool marked) { SetAnswerMark(Child(c), marked); }

bool TFormatka2::Checked(const TControl& c) const { return SendMessageW(Child(c), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TFormatka2::SetChecked(const TControl& c, bool checked)
{
    SendMessageW(Child(c), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int TFormatka2::Count() const { return count_->Value(); }

void TFormatka2::SetCount(int value) { count_->SetValue(value); }

void TFormatka2::SetGauge(int minimum, int maximum, int progress) { gauge_->Set(minimum, maximum, progress); }

void TFormatka2::PanelReach(bool reachable)
{
    // GetFocus gives null when no window of this thread has the focus, and that counts as outside
    // the panel. A focus already in the panel stays where it is when the panel comes into reach.
    HWND focused = GetFocus();
    const bool focusInPanel = focused && IsChild(panel_, focused);
    if (reachable) {
        // The controls of a round are out of reach now: the focus goes back to
        // the start of the settings.
        if (!focusInPanel) SetFocus(count_->Handle());
    } else if (focusInPanel) {
        // Hiding the panel must not pass its focus on to a control of the round.
        SetFocus(window_);
    }
}

TMessageResult TFormatka2::ShowMessage(const std::string& text, TMessageButtons buttons)
{
    return ShowMessageBox(window_, text, buttons);
}

// The qualifier is needed: inside the class the plain name would find this method, not the
// function.
void TFormatka2::PrintCard(const TFinishedRound& round) { win32::PrintCard(window_, round); }

void TFormatka2::PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                                  const std::string& range)
{
    PrintCertificateOnDefaultPrinter(name, grade, scope, range);
}

void TFormatka2::ShowAbout()
{
    // There is no About window until SetAboutWindow is called.
    if (about_) about_->ShowModal();
}

// --- Messages

LRESULT TFormatka2::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages about child controls are tried first, and one that gets an answer ends here. The
    // cases below serve both the window and the panel, so those meant for the main window alone
    // compare `window`.
    if (const auto answer = ControlMessage(message, wParam, lParam)) return *answer;
    switch (message) {
    case WM_PAINT:
        painting_.PaintParent(window, ParentName(window));
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_NOTIFY:
        // To an up-down control's UDN_DELTAPOS, a nonzero answer means that the control must not
        // change its position itself.
        if (Notify(*reinterpret_cast<const NMHDR*>(lParam))) return TRUE;
        break;
    case WM_ACTIVATE:
        // Once Activate has restored the focus the default handling must not run, as it would set
        // the focus to the window itself.
        if (window == window_ && Activate(LOWORD(wParam))) return 0;
        break;
    case WM_DPICHANGED:
        if (window != window_) break;
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETOBJECT:
        // OBJID_CLIENT is negative, so lParam is cut to 32 bits before comparing. With the panel
        // hidden, the default object with all the children is right.
        if (window == window_ && static_cast<LONG>(lParam) == OBJID_CLIENT && panel_ && IsWindowVisible(panel_)) {
            return ClientObjectLeavingOut(window_, wParam, CoveredByPanel());
        }
        break;
    case kReportMessage:
        // The last active popup becomes the owner, so a report appears above a dialog that is open
        // over the window.
        ShowQueuedReports(GetLastActivePopup(window_));
        return 0;
    case WM_CLOSE:
        if (window != window_) break;
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        // The panel gets WM_DESTROY as well, and only the main window's may end the program.
        if (window == window_) Destroyed();
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TFormatka2::ColourStatic(HWND child, HDC dc, const TControl& c)
{
    // The background depends on where the label lies, so the parent is looked up from the child.
    return painting_.ColourStatic(child, dc, c, ParentName(GetParent(child)));
}

bool TFormatka2::DrawItem(const DRAWITEMSTRUCT& item, const TControl& c)
{
    if (c.Kind == TKind::AnswerButton && AnswerMarked(item.hwndItem)) {
        // A marked answer is drawn in a bold copy of the font; the row in the layout table stays
        // as it is.
        layout::TFont bold = c.Font;
        bold.Bold = true;
        DrawButton(item, Fonts().Get(bold, painting_.Dpi), nullptr, painting_.Dpi, Rgb(layout::kMarkColour));
        DrawAnswerMark(item, painting_.Dpi);
        return true;
    }
    HBITMAP glyph = c.Kind == TKind::PictureButton ? painting_.Pictures.Start : nullptr;
    DrawButton(item, Fonts().Get(c.Font, painting_.Dpi), glyph, painting_.Dpi);
    return true;
}

void TFormatka2::Command(HWND control, WORD code)
{
    // A click goes to the shared window by the row its identifier names.
    if (code != BN_CLICKED) return;
    if (const auto row = RowOf(control)) table_.Click(*row);
}

// count_ is still null while the field is being made, and a notification sent that early is left
// to the default handling.
bool TFormatka2::Notify(const NMHDR& header) { return count_ && count_->Notified(header); }

bool TFormatka2::Activate(WORD state)
{
    // The focus comes back to the control that had it.
    if (state == WA_INACTIVE) {
        HWND focused = GetFocus();
        // The focus is stored only if it lies in this window; otherwise the handle kept earlier
        // remains.
        if (focused && (focused == window_ || IsChild(window_, focused))) SetPropW(window_, kFocusProperty, focused);
        return false;
    }
    auto* last = static_cast<HWND>(GetPropW(window_, kFocusProperty));
    // The control may have been destroyed or hidden meanwhile, for instance with its panel. The
    // default handling then chooses the focus.
    if (!last || !IsWindow(last) || !IsWindowVisible(last)) return false;
    SetFocus(last);
    return true;
}

void TFormatka2::DpiChanged(int dpi, const RECT& suggested)
{
    // The dpi and the pictures come first, because ApplyLayout scales and repaints with them.
    // Resizing the window does not move its children, so they are placed again afterwards.
    painting_.Dpi = dpi;
    painting_.Pictures.Load(dpi >= 144 ? 2 : 1);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyLayout();
}

// The windows hidden from sight by the panel though still visible to Windows; WM_GETOBJECT leaves
// them out of what assistive technology is told.
std::vector<HWND> TFormatka2::CoveredByPanel() const
{
    std::vector<HWND> covered;
    for (const TControl& c : layout::MainWindowControls()) {
        if (HWND child = Child(c); child && layout::CoveredByPanel(c)) covered.push_back(child);
    }
    return covered;
}

void TFormatka2::Destroyed()
{
    // A window's properties have to be removed before it is gone, and WM_DESTROY is the time for
    // it.
    RemovePropW(window_, kFocusProperty);
    PostQuitMessage(0);
}

} // namespace lumarek::win32
