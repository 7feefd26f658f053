#include "driver.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace lumarek::win32::testing {

std::string Utf8(const std::wstring& wide)
{
    if (wide.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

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
    if (!GetEnvironmentVariableW(L"LUMAREK_EXE", path, MAX_PATH)) throw std::runtime_error("LUMAREK_EXE is not set");
    return path;
}

namespace {

struct TSearch {
    DWORD process;
    const wchar_t* className;
    HWND found;
};

HWND TopLevel(DWORD process, const wchar_t* className)
{
    TSearch search{process, className, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<TSearch*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (owner == s.process && lstrcmpW(name, s.className) == 0) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ChildWithId(HWND parent, int id)
{
    struct TFind {
        int id;
        HWND found;
    } find{id, nullptr};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM data) -> BOOL {
            auto& f = *reinterpret_cast<TFind*>(data);
            if (GetDlgCtrlID(window) == f.id) {
                f.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

} // namespace

TProgram::TProgram()
{
    std::wstring command = L"\"" + ProgramFile() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
        throw std::runtime_error("lumarek.exe does not start");
    }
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
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool TProgram::Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

int TProgram::WaitForExit(double seconds)
{
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(seconds * 1000)) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
}

HWND TProgram::Control(const char* name) const
{
    const int id = ControlId(layout::kMainWindow, name);
    HWND found = id ? ChildWithId(main_, id) : nullptr;
    if (!found) throw std::runtime_error(std::string("no control ") + name);
    return found;
}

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
bool Checked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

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
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

void BringToFront(HWND window)
{
    SetForegroundWindow(GetAncestor(window, GA_ROOT));
    Settle(window);
}

void Click(HWND window)
{
    // Only what a pupil could press is pressed: a control that shows, is
    // enabled and lies in a window that takes input.
    HWND root = GetAncestor(window, GA_ROOT);
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) || !IsWindowEnabled(root)) return;
    for (HWND parent = GetParent(window); parent && parent != root; parent = GetParent(parent)) {
        if (!IsWindowVisible(parent) || !IsWindowEnabled(parent)) return;
    }
    PostMessageW(window, BM_CLICK, 0, 0);
    Settle(root);
}

void Key(WORD virtualKey, bool shift)
{
    std::vector<INPUT> input;
    const auto add = [&input](WORD key, bool up) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = key;
        i.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
        i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        input.push_back(i);
    };
    if (shift) add(VK_SHIFT, false);
    add(virtualKey, false);
    add(virtualKey, true);
    if (shift) add(VK_SHIFT, true);
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

void Type(const std::wstring& text)
{
    for (const wchar_t c : text) {
        INPUT input[2] = {};
        for (INPUT& i : input) {
            i.type = INPUT_KEYBOARD;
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
    const DWORD thread = GetWindowThreadProcessId(program.Main(), nullptr);
    if (!GetGUIThreadInfo(thread, &info)) return nullptr;
    return info.hwndFocus;
}

namespace {

HWND VisibleBox(const TProgram& program)
{
    struct TFind {
        DWORD process;
        HWND found;
    } find{program.ProcessId(), nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& f = *reinterpret_cast<TFind*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (owner == f.process && lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window)) {
                f.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

} // namespace

bool BoxShown(const TProgram& program) { return VisibleBox(program) != nullptr; }

bool FindBox(const TProgram& program, TBox& box, double seconds)
{
    HWND found = nullptr;
    if (!WaitFor([&] { return (found = VisibleBox(program)) != nullptr; }, seconds)) return false;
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
            box.HasIcon = box.HasIcon || handle != 0;
        }
    }
    for (const int id : {IDOK, IDCANCEL}) {
        if (HWND button = GetDlgItem(found, id); button && IsWindowVisible(button)) box.Buttons.push_back(Text(button));
    }
    return true;
}

} // namespace lumarek::win32::testing
