/*
 * Runs a Win32 program as a separate process and works it from outside: it finds windows by
 * process, class and control number, feeds them keys and clicks, and reads back text, screen
 * pixels and accessibility data. A TProgram owns the process handles and remembers the main
 * window; the free functions take it or a window handle. Input is handled asynchronously by the
 * other process, so a caller needs Settle, WaitFor, InputTaken or PostedTaken between an action
 * and the check of its effect. Message boxes are searched for among the process's top-level
 * windows, described in a TBox and closed through its buttons.
 */
#include "driver.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace lumarek::win32::testing {

// Converts in two calls, the first only to learn the size: L"ł" is one unit and gives two bytes.
// The length is passed explicitly, so no terminator is counted and inner zeros survive. Empty text
// returns early because the API treats a length of zero as an error.
std::string Utf8(const std::wstring& wide)
{
    if (wide.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The reverse of Utf8, with the same two calls and the same early return: the two bytes of "ł"
// become one wchar_t.
std::wstring Wide(const std::string& utf8)
{
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::wstring TProgram::ProgramFile()
{
    wchar_t path[MAX_PATH] = {};
    // A variable that is set but empty also gives zero and so throws as well.
    if (!GetEnvironmentVariableW(L"LUMAREK_EXE", path, MAX_PATH)) throw std::runtime_error("LUMAREK_EXE is not set");
    return path;
}

namespace {

// The first window that `fits`: of the top-level windows, or of the children
// of `parent` when one is given.
HWND FirstWindow(HWND parent, const std::function<bool(HWND)>& fits)
{
    // The enumeration callback is a plain function pointer and cannot capture, so the predicate
    // and the result travel together through its LPARAM.
    struct TFind {
        const std::function<bool(HWND)>& fits;
        HWND found;
    } find{fits, nullptr};
    const WNDENUMPROC visit = [](HWND window, LPARAM data) -> BOOL {
        auto& f = *reinterpret_cast<TFind*>(data);
        // TRUE goes on to the next window and FALSE ends the enumeration, so the first match is
        // the one kept.
        if (!f.fits(window)) return TRUE;
        f.found = window;
        return FALSE;
    };
    if (parent) {
        // This visits all descendants, not just direct children, so a control nested in a panel is
        // found from the main window.
        EnumChildWindows(parent, visit, reinterpret_cast<LPARAM>(&find));
    } else {
        EnumWindows(visit, reinterpret_cast<LPARAM>(&find));
    }
    return find.found;
}

// Whether a top-level window belongs to the process and is of the class.
bool OfProcess(HWND window, DWORD process, const wchar_t* className)
{
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return owner == process && lstrcmpW(name, className) == 0;
}

HWND TopLevel(DWORD process, const wchar_t* className)
{
    return FirstWindow(nullptr, [&](HWND window) { return OfProcess(window, process, className); });
}

HWND ChildWithId(HWND parent, int id)
{
    return FirstWindow(parent, [&](HWND window) { return GetDlgCtrlID(window) == id; });
}

} // namespace

std::wstring QuotedArgument(const std::wstring& argument)
{
    // An empty argument still gets its pair of quotation marks; without them it would vanish from
    // the command line and shift those after it.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t ch : argument) {
        // Backslashes are only counted here, since how many to write depends on what follows them:
        // a quotation mark, another character or the end.
        if (ch == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quotation mark are doubled, and the mark escaped.
        quoted.append(ch == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += ch;
    }
    // The closing mark comes next, so trailing backslashes are doubled; a single one would escape
    // that mark and run the argument into the next.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

TProgram::TProgram(const std::wstring& programFile) { Start(L"\"" + programFile + L"\"", {}); }

TProgram::TProgram(const std::wstring& programFile, const std::vector<std::string>& arguments,
                   const std::wstring& errorFile)
{
    // The program's path needs only plain quotation marks, as a Windows file name cannot contain
    // one itself.
    std::wstring command = L"\"" + programFile + L"\"";
    for (const std::string& argument : arguments) command += L" " + QuotedArgument(Wide(argument));
    Start(command, errorFile);
}

// Launches the program and returns once its main window has been found and has answered a message.
// The command is taken by value because CreateProcessW may write into the buffer it is given.
void TProgram::Start(std::wstring command, const std::wstring& errorFile)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    HANDLE error = INVALID_HANDLE_VALUE;
    if (!errorFile.empty()) {
        // The handle must be inheritable, or the child could not use it as its standard error.
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        error = CreateFileW(errorFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (error == INVALID_HANDLE_VALUE) throw std::runtime_error("no file for the program's standard error");
        // This flag replaces all three standard handles at once, so this process's own input and
        // output are handed on beside the file.
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = error;
    }
    // Handles are inherited only when there is an error file to pass; otherwise the child gets
    // none of the test's handles.
    const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, error != INVALID_HANDLE_VALUE, 0,
                                        nullptr, nullptr, &startup, &process_);
    // The child holds its own copy by now. Closing ours before the result is checked covers a
    // failed start as well.
    if (error != INVALID_HANDLE_VALUE) CloseHandle(error);
    if (!started) throw std::runtime_error("lumarek.exe does not start");
    // An idle input queue does not yet mean a visible main window, so the window is polled for
    // afterwards; the condition stores each find in main_.
    WaitForInputIdle(process_.hProcess, 20000);
    WaitFor(
        [this] {
            main_ = TopLevel(process_.dwProcessId, kMainClass);
            return main_ && IsWindowVisible(main_);
        },
        30);
    if (!main_) throw std::runtime_error("lumarek.exe shows no main window");
    Settle(main_);
}

TProgram::~TProgram()
{
    if (Running()) {
        // Termination only begins here. The wait lets the process really end, for up to ten
        // seconds, before its handles are closed.
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

// A wait of zero milliseconds returns at once, and a timeout means that the process has not ended.
bool TProgram::Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

// Gives the exit code, or -1 when the process is still running after the given time; 1.5 seconds
// become 1500 milliseconds.
int TProgram::WaitForExit(double seconds)
{
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(seconds * 1000)) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
}

HWND TProgram::Control(const char* name) const
{
    // An id of zero counts as an unknown name and is not searched for. The search runs anew at
    // each call, so controls created later are found too.
    const int id = ControlId(layout::kMainWindow, name);
    HWND found = id ? ChildWithId(main_, id) : nullptr;
    if (!found) throw std::runtime_error(std::string("no control ") + name);
    return found;
}

// Looked up at each call rather than remembered, so it is null whenever no such window exists.
HWND TProgram::About() const { return TopLevel(process_.dwProcessId, kAboutClass); }

HWND TProgram::AboutControl(const char* name) const
{
    const int id = ControlId(layout::kAboutWindow, name);
    HWND found = id ? ChildWithId(About(), id) : nullptr;
    if (!found) throw std::runtime_error(std::string("no About control ") + name);
    return found;
}

std::string Text(HWND window)
{
    // Asked of the control itself: another program's edit control keeps its text to itself.
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length);
    // One unit more than the length, for the terminator that WM_GETTEXT writes. The count it
    // returns leaves that out, so the resize below cuts it off again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    DWORD_PTR got = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, 5000,
                        &got);
    text.resize(static_cast<std::size_t>(got));
    return Utf8(text);
}

std::string ClassName(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Utf8(name);
}

bool Visible(HWND window) { return IsWindowVisible(window) != FALSE; }
bool Enabled(HWND window) { return IsWindowEnabled(window) != FALSE; }
// A third, indeterminate state counts as not checked.
bool Checked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Polls every 20 milliseconds. The condition is asked before the clock, so it runs at least once
// even with zero seconds, and a slow condition can stretch the wait past its limit.
bool WaitFor(const std::function<bool()>& condition, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void Settle(HWND window)
{
    // Input goes through the Wine server and the program's queue: give it a
    // moment, then wait until the program has answered a message of its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    DWORD_PTR result = 0;
    // WM_NULL does nothing by itself; its answer shows that the window's thread is taking messages
    // again. After five seconds the wait is given up without an error.
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

void BringToFront(HWND window)
{
    // Only a top-level window can be put in the foreground, so a control is replaced by its root.
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
    Settle(window);
}

void Click(HWND window)
{
    // Only what a pupil could press is pressed: a control that shows, is
    // enabled and lies in a window that takes input.
    HWND root = GetAncestor(window, GA_ROOT);
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) || !IsWindowEnabled(root)) return;
    // IsWindowVisible already takes the parents into account but IsWindowEnabled does not, so
    // every panel between the control and its root is asked. A refused click is silent: the caller
    // sees only that nothing happened.
    for (HWND parent = GetParent(window); parent && parent != root; parent = GetParent(parent)) {
        if (!IsWindowVisible(parent) || !IsWindowEnabled(parent)) return;
    }
    // Posted, not sent: a button that opens a modal box would not answer a sent message until that
    // box was closed, and the test could never get to it.
    PostMessageW(window, BM_CLICK, 0, 0);
    Settle(root);
}

namespace {

// Presses and releases `key`, with `modifier` held down around it when given.
void SendKeystroke(WORD key, WORD modifier)
{
    // The events go out in a single SendInput call, so no other input can fall between them. Shift
    // with Tab makes four: Shift down, Tab down, Tab up, Shift up.
    std::vector<INPUT> input;
    const auto add = [&input](WORD k, bool up) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = k;
        i.ki.wScan = static_cast<WORD>(MapVirtualKeyW(k, MAPVK_VK_TO_VSC));
        i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        input.push_back(i);
    };
    if (modifier) add(modifier, false);
    add(key, false);
    add(key, true);
    if (modifier) add(modifier, true);
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    // On a busy machine the keys may still wait in the queue of the window in front. A
    // thread handles a message sent to it before it takes the next key from its queue:
    // once a second one has been answered, the keys that were waiting have been handled.
    if (HWND front = GetForegroundWindow()) {
        for (int round = 0; round < 2; ++round) {
            DWORD_PTR result = 0;
            SendMessageTimeoutW(front, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
        }
    }
}

} // namespace

void Key(WORD virtualKey, bool shift) { SendKeystroke(virtualKey, shift ? VK_SHIFT : 0); }

void ControlKey(WORD virtualKey) { SendKeystroke(virtualKey, VK_CONTROL); }

void SetClipboard(const std::wstring& text)
{
    if (!OpenClipboard(nullptr)) throw std::runtime_error("the clipboard cannot be opened");
    EmptyClipboard();
    // The clipboard requires movable memory. The size is in bytes with the terminator, so seven
    // characters take 16.
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* copy = static_cast<wchar_t*>(GlobalLock(data));
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = L'\0';
    GlobalUnlock(data);
    // Once the clipboard has accepted the memory it belongs to the system, so it is not freed
    // here.
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

void ClickAt(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // Every event carries the point: a press or release without a move of its
    // own happens wherever the system last saw the pointer, which under Wine
    // may still be where an earlier move left it.
    INPUT input[3] = {};
    for (INPUT& i : input) {
        i.type = INPUT_MOUSE;
        // Absolute positions run from 0 to 65535 over the whole virtual screen, whose left edge
        // may be negative. On one 1024 pixels wide starting at 0, pixel 512 becomes 32800 and the
        // last pixel, 1023, becomes 65535.
        i.mi.dx = MulDiv(point.x - left, 65535, width - 1);
        i.mi.dy = MulDiv(point.y - top, 65535, height - 1);
        i.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    }
    input[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    SendInput(3, input, sizeof(INPUT));
    Settle(GetAncestor(window, GA_ROOT));
}

bool InputTaken(HWND edit, double seconds)
{
    // Sent messages come before input: the caret goes to the start now, and to
    // the end only once End, sent after everything else, has been taken.
    SendMessageTimeoutW(edit, EM_SETSEL, 0, 0, SMTO_NORMAL, 5000, nullptr);
    // The key goes to whatever has the focus, so the edit control must have it already.
    Key(VK_END);
    return WaitFor(
        [edit] {
            DWORD_PTR length = 0, selection = 0;
            SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length);
            SendMessageTimeoutW(edit, EM_GETSEL, 0, 0, SMTO_NORMAL, 5000, &selection);
            // EM_GETSEL packs start and end into 16 bits each. For "abc" the caret goes from 0, 0
            // to 3, 3. An empty control would match from the start and prove nothing, so it is
            // never accepted.
            return length > 0 && LOWORD(selection) == length && HIWORD(selection) == length;
        },
        seconds);
}

bool PostedTaken(HWND edit, double seconds)
{
    // Posted messages are taken in the order they were posted: once this one's
    // selection shows, so has whatever the program had posted to itself before.
    SendMessageTimeoutW(edit, EM_SETSEL, 0, 0, SMTO_NORMAL, 5000, nullptr);
    // The selection from 0 to 1 differs from the 0, 0 set just before, but needs at least one
    // character in the control; in an empty one this times out.
    PostMessageW(edit, EM_SETSEL, 0, 1);
    return WaitFor(
        [edit] {
            DWORD_PTR selection = 0;
            SendMessageTimeoutW(edit, EM_GETSEL, 0, 0, SMTO_NORMAL, 5000, &selection);
            return LOWORD(selection) == 0 && HIWORD(selection) == 1;
        },
        seconds);
}

TPixels ScreenPixels(HWND window, RECT part)
{
    TPixels pixels;
    pixels.Width = part.right - part.left;
    pixels.Height = part.bottom - part.top;
    POINT origin{part.left, part.top};
    ClientToScreen(window, &origin);
    // Copies from the screen, not from the window, so the result is what a user sees, including
    // anything that covers the window. Colours are stored row by row, top row first.
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, pixels.Width, pixels.Height);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, pixels.Width, pixels.Height, screen, origin.x, origin.y, SRCCOPY);
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) pixels.Colours.push_back(GetPixel(copy, x, y));
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return pixels;
}

TPixels ScreenPixels(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return ScreenPixels(window, client);
}

// Draws a stock icon over a plain background, in the same pixel order as ScreenPixels, so that
// Distance can compare the two.
TPixels SystemIcon(const wchar_t* icon, COLORREF background, int width, int height)
{
    TPixels pixels;
    pixels.Width = width;
    pixels.Height = height;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    DrawIconEx(dc, 0, 0, LoadIconW(nullptr, icon), width, height, 0, nullptr, DI_NORMAL);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.Colours.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Sums the differences of red, green and blue over all pixels: black against RGB(10, 0, 5) adds
// 15. Different sizes give -1, which a caller must rule out before looking for the smallest value.
long long Distance(const TPixels& a, const TPixels& b)
{
    if (a.Width != b.Width || a.Height != b.Height) return -1;
    long long sum = 0;
    for (std::size_t i = 0; i < a.Colours.size(); ++i) {
        const COLORREF p = a.Colours[i], q = b.Colours[i];
        sum += std::abs(GetRValue(p) - GetRValue(q)) + std::abs(GetGValue(p) - GetGValue(q)) +
               std::abs(GetBValue(p) - GetBValue(q));
    }
    return sum;
}

void Type(const std::wstring& text)
{
    for (const wchar_t c : text) {
        INPUT input[2] = {};
        for (INPUT& i : input) {
            i.type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the scan code field carries the UTF-16 unit itself, so Polish
            // letters arrive whatever the keyboard layout. The text goes to the window with the
            // focus, and InputTaken can tell when it has been handled.
            i.ki.wScan = c;
            i.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

HWND Focus(const TProgram& program)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus tells only of the calling thread's own queue, so the focus is asked of the thread
    // that owns the main window.
    const DWORD thread = GetWindowThreadProcessId(program.Main(), nullptr);
    if (!GetGUIThreadInfo(thread, &info)) return nullptr;
    return info.hwndFocus;
}

namespace {

HWND VisibleBox(const TProgram& program)
{
    return FirstWindow(nullptr, [&](HWND window) {
        // #32770 is the system's class for dialogs, so any visible standard dialog of the process
        // matches, not only a message box.
        return OfProcess(window, program.ProcessId(), L"#32770") && IsWindowVisible(window);
    });
}

} // namespace

const wchar_t* BoxIcon(const TBox& box)
{
    if (!box.Icon) return nullptr;
    RECT r{};
    GetClientRect(box.Icon, &r);
    const TPixels shown = ScreenPixels(box.Icon, r);
    // The corner pixel is taken for the box's background, and the stock icons are drawn over the
    // same colour so that only the icon's shape and colours count.
    const COLORREF background = shown.At(0, 0);
    const wchar_t* best = nullptr;
    long long nearest = -1;
    for (const wchar_t* icon : {IDI_HAND, IDI_EXCLAMATION, IDI_ASTERISK, IDI_QUESTION}) {
        const long long d = Distance(shown, SystemIcon(icon, background, shown.Width, shown.Height));
        // The nearest picture wins rather than an exact one, and on a tie the earlier icon in the
        // list stays.
        if (d >= 0 && (nearest < 0 || d < nearest)) {
            nearest = d;
            best = icon;
        }
    }
    return best;
}

bool BoxShown(const TProgram& program) { return VisibleBox(program) != nullptr; }

// Waits for a box and fills in `box`; when none comes in time it returns false and leaves `box` as
// it was.
bool FindBox(const TProgram& program, TBox& box, double seconds)
{
    HWND found = nullptr;
    if (!WaitFor([&] { return (found = VisibleBox(program)) != nullptr; }, seconds)) return false;
    // The dialog may be visible before its controls are ready, so it is given time before they are
    // read.
    Settle(found);
    box = {};
    box.Window = found;
    box.Caption = Text(found);
    // The message's text is the static control numbered 0xFFFF; the icon is
    // number 20 on Windows and 0x440 under Wine.
    if (HWND text = GetDlgItem(found, 0xFFFF)) box.Text = Text(text);
    for (const int id : {20, 0x440}) {
        if (HWND icon = GetDlgItem(found, id); icon && IsWindowVisible(icon)) {
            DWORD_PTR handle = 0;
            SendMessageTimeoutW(icon, STM_GETICON, 0, 0, SMTO_NORMAL, 5000, &handle);
            // A static control without an icon answers zero, so a control that merely has one of
            // these numbers is not taken for the icon.
            if (handle != 0) {
                box.HasIcon = true;
                box.Icon = icon;
            }
        }
    }
    for (const int id : {IDOK, IDCANCEL}) {
        if (HWND button = GetDlgItem(found, id); button && IsWindowVisible(button)) box.Buttons.push_back(Text(button));
    }
    return true;
}

std::wstring RecordFile()
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"lumarek-opened.txt";
}

int RecordOpened(const std::wstring& address)
{
    // Append access puts each address after the earlier ones, and the file is created when
    // missing, so successive calls build up one line each.
    HANDLE file = CreateFileW(RecordFile().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    const std::string line = Utf8(address) + "\n";
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}

TBox ShownBox(const TProgram& program)
{
    TBox box;
    // A missing box is recorded as a failure but does not stop the test; the caller then gets a
    // default TBox.
    EXPECT_TRUE(FindBox(program, box)) << "no message box";
    return box;
}

void DismissBox(const TProgram& program, const TBox& box, int id)
{
    Click(box.Button(id));
    // The box counts as closed whether its window was destroyed or only hidden. The main window is
    // then settled, so that what the program does after the box can run before the caller looks.
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box.Window) || !Visible(box.Window); })) << "the box stays";
    Settle(program.Main());
}

namespace {

// An IAccessible, released when it goes out of scope.
class TAccessible {
public:
    // Takes over the caller's reference without adding one. Copying is disabled, as two holders
    // would release the same reference.
    explicit TAccessible(IAccessible* object = nullptr) : object_(object) {}
    ~TAccessible()
    {
        if (object_) object_->Release();
    }
    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;
    IAccessible* operator->() const { return object_; }
    // Meant for an empty holder: a pointer already held would be overwritten without being
    // released.
    IAccessible** Out() { return &object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    IAccessible* object_;
};

// Accessibility calls name an element by a number in a VARIANT; CHILDID_SELF stands for the object
// itself.
VARIANT Child(long id)
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// Gives the state bits, or -1 when there is no answer. As -1 has every bit set, callers test for a
// negative value before they test single bits.
long StateOf(IAccessible* object, long id)
{
    VARIANT state{};
    if (object->get_accState(Child(id), &state) != S_OK || state.vt != VT_I4) return -1;
    return state.lVal;
}

// Makes a line of the form "role: name". The role stays "?" when it is not given as a number, and
// the name stays empty when there is none.
std::string ReviewLine(IAccessible* object, long id)
{
    VARIANT role{};
    std::wstring roleText = L"?";
    if (object->get_accRole(Child(id), &role) == S_OK && role.vt == VT_I4) {
        wchar_t text[64] = {};
        GetRoleTextW(static_cast<DWORD>(role.lVal), text, 64);
        roleText = text;
    }
    BSTR name = nullptr;
    std::wstring nameText;
    if (object->get_accName(Child(id), &name) == S_OK && name) {
        nameText.assign(name, SysStringLen(name));
        SysFreeString(name);
    }
    return Utf8(roleText) + ": " + Utf8(nameText);
}

// Walks the tree depth first, adding each element's line before those of its children. The depth
// limit ends the recursion even if a tree led back to itself.
void Review(IAccessible* object, int depth, std::vector<std::string>& lines)
{
    long count = 0;
    if (depth > 8 || FAILED(object->get_accChildCount(&count)) || count <= 0) return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long got = 0;
    // Fewer children may come back than were counted, so the loop below runs to `got`.
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &got))) return;
    for (long i = 0; i < got; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            TAccessible inner;
            // The query adds a reference of its own, held by `inner`; the one that came with the
            // child is then released, whether or not the query succeeded.
            child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(inner.Out()));
            child.pdispVal->Release();
            if (!inner) continue;
            long state = StateOf(inner.operator->(), CHILDID_SELF);
            // A child window's own object may tell nothing of itself: what it
            // shows is its client object's.
            HWND window = nullptr;
            if (state < 0 && SUCCEEDED(WindowFromAccessibleObject(inner.operator->(), &window)) && window) {
                TAccessible client;
                if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                         __uuidof(IAccessible),
                                                         reinterpret_cast<void**>(client.Out()))) &&
                    client) {
                    state = StateOf(client.operator->(), CHILDID_SELF);
                    if (state < 0 || (state & STATE_SYSTEM_INVISIBLE)) continue;
                    lines.push_back(ReviewLine(client.operator->(), CHILDID_SELF));
                    Review(client.operator->(), depth + 1, lines);
                }
                // The client object has already stood in for this window, or could not be had;
                // either way the outer object gets no line.
                continue;
            }
            // An element that is invisible or gives no state is left out together with everything
            // below it.
            if (state < 0 || (state & STATE_SYSTEM_INVISIBLE)) continue;
            lines.push_back(ReviewLine(inner.operator->(), CHILDID_SELF));
            Review(inner.operator->(), depth + 1, lines);
        } else if (child.vt == VT_I4) {
            // A child given as a number has no object of its own, so its parent answers for it and
            // there is nothing further to descend into.
            const long state = StateOf(object, child.lVal);
            if (state < 0 || (state & STATE_SYSTEM_INVISIBLE)) continue;
            lines.push_back(ReviewLine(object, child.lVal));
        }
    }
}

} // namespace

long AccessibleState(HWND window)
{
    TAccessible object;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(object.Out()))) ||
        !object) {
        return -1;
    }
    return StateOf(object.operator->(), CHILDID_SELF);
}

// Lists what lies inside the window's client object, without a line for that object itself. The
// list is empty when the window offers no such object.
std::vector<std::string> AccessibleReview(HWND window)
{
    std::vector<std::string> lines;
    TAccessible object;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                             reinterpret_cast<void**>(object.Out()))) &&
        object) {
        Review(object.operator->(), 0, lines);
    }
    return lines;
}

} // namespace lumarek::win32::testing
