/*
 * Converts text between the program's encodings and UTF-16, scales pixels, finds screen densities,
 * and keeps fonts and message boxes for the windows. Fonts are made on first request and stay
 * owned by one shared cache. Errors can be queued during message handling and shown afterwards:
 * queuing posts a message to the registered window, and draining the queue opens one box after
 * another. The queue, the report window and the current box hook are plain shared state without
 * locking, so they belong to a single thread.
 */
#include "win32_support.h"

#include "rules.h"

#include <shellapi.h>

#include <deque>
#include <vector>

namespace lumarek::win32 {

std::wstring Wide(std::string_view utf8)
{
    // The API rejects a length of 0, so empty text returns early. The first call only counts the
    // units and the second fills the string; since the length is passed explicitly, no terminator
    // is needed or counted.
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(std::wstring_view wide)
{
    if (wide.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::u32string Utf32(std::wstring_view wide)
{
    std::u32string text;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const auto unit = static_cast<char32_t>(wide[i]);
        // A high surrogate counts as a pair only if a low one follows. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 1F600, and the ++i below consumes the second half. A lone
        // surrogate is passed on unchanged.
        const bool pair =
            unit >= 0xD800 && unit < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000;
        if (pair) {
            text +=
                static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(wide[++i]) - 0xDC00));
        } else {
            text += unit;
        }
    }
    return text;
}

std::wstring Wide(std::u32string_view text)
{
    std::wstring wide;
    for (const char32_t c : text) {
        // Code points above FFFF need two units: 1F600 less 10000 is F600, whose upper bits 3D
        // give D83D and whose lower ten bits 200 give DE00.
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
    }
    return wide;
}

std::wstring WindowText(HWND window)
{
    const int n = GetWindowTextLengthW(window);
    // One more unit than the text, for the terminator that GetWindowTextW writes. The reported
    // length may exceed the real one, so the string is cut to what was actually copied.
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    const int got = GetWindowTextW(window, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(got));
    return text;
}

COLORREF Rgb(const layout::TColour& colour) { return RGB(colour.R, colour.G, colour.B); }

// MulDiv rounds to the nearest whole pixel: 13 at 144 dpi is 19.5 and becomes 20.
int Scale(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

namespace {

// Functions of newer Windows versions, looked up so that the program still
// starts where they are missing.
template <typename F>
F Function(const wchar_t* module, const char* name)
{
    HMODULE handle = GetModuleHandleW(module);
    // A module not yet in the process is loaded and never freed, so that the returned function
    // pointer stays valid. The caller must handle nullptr, which stands for a missing module or a
    // missing function.
    if (!handle) handle = LoadLibraryW(module);
    if (!handle) return nullptr;
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(handle, name)));
}

} // namespace

int WindowDpi(HWND window)
{
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up once, on the first call. A missing function, a null window or an answer of 0 all
    // end in 96.
    static const auto getDpiForWindow = Function<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    return dpi ? static_cast<int>(dpi) : 96;
}

int PointDpi(POINT point)
{
    using TGetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor = Function<TGetDpiForMonitor>(L"shcore.dll", "GetDpiForMonitor");
    if (getDpiForMonitor) {
        UINT x = 0, y = 0;
        if (SUCCEEDED(getDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), 0, &x, &y)) && y) {
            return static_cast<int>(y);
        }
    }
    // Without a per-monitor answer, the density of the whole screen serves for every point.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

bool FaceInstalled(const wchar_t* face, BYTE charset)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    // Only faces of the wanted name and character set are enumerated. The callback captures
    // nothing, as a plain function pointer is required, so the result travels through the LPARAM.
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found) -> int {
            // Bitmap faces lack most Polish letters even where they claim the character set.
            if (type & TRUETYPE_FONTTYPE) *reinterpret_cast<bool*>(found) = true;
            // Nonzero carries on with the enumeration.
            return 1;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

TFonts::TFonts()
{
    // "MS Sans Serif" is a bitmap face; the TrueType face made to replace it has
    // every Polish letter on every Windows. Where it is missing (as under Wine),
    // the dialog face of later Windows versions does the same.
    sansSerif_ = L"Tahoma";
    // The first installed face wins; if neither passes the test, the name set above stays. This
    // constructor must not call FaceFor, which goes through Fonts() and would re-enter the
    // initialisation of the static object.
    for (const wchar_t* face : {L"Microsoft Sans Serif", L"Tahoma"}) {
        if (FaceInstalled(face, EASTEUROPE_CHARSET)) {
            sansSerif_ = face;
            break;
        }
    }
}

TFonts::~TFonts()
{
    // Handles given out by Get end here, so callers must neither delete them nor use them after
    // the cache is gone.
    for (auto& [key, font] : fonts_) DeleteObject(font);
}

std::wstring FaceFor(std::string_view family)
{
    if (family == "MS Sans Serif") return Fonts().SansSerifFace();
    return Wide(family);
}

HFONT TFonts::Get(const layout::TFont& font, int dpi)
{
    const std::wstring face = FaceFor(font.Family);
    // Whatever changes the look must be part of the key, or two different fonts would share a
    // handle. Bold Tahoma of 13 pixels at 96 dpi has the key "Tahoma|13|96b".
    const std::wstring key = face + L"|" + std::to_wstring(font.Pixels) + L"|" + std::to_wstring(dpi) +
                             (font.Bold ? L"b" : L"") + (font.Italic ? L"i" : L"") + (font.Underline ? L"u" : L"");
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW lf{};
    // A negative height asks for the character height, without the internal leading.
    lf.lfHeight = -Scale(font.Pixels, dpi);
    lf.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.Italic ? TRUE : FALSE;
    lf.lfUnderline = font.Underline ? TRUE : FALSE;
    // Every text of the program has Polish letters: the stand-in is asked for in
    // the Central European character set as well.
    lf.lfCharSet = EASTEUROPE_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    HFONT made = CreateFontIndirectW(&lf);
    fonts_.emplace(key, made);
    return made;
}

TFonts& Fonts()
{
    static TFonts fonts;
    return fonts;
}

std::wstring MessageLines(std::string_view text)
{
    std::wstring lines;
    const std::wstring wide = Wide(text);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        // A '\r', a '\n' and the pair "\r\n" each become one "\r\n". The '\n' of a pair is skipped
        // here, otherwise it would add an empty line.
        if (wide[i] == L'\r') {
            lines += L"\r\n";
            if (i + 1 < wide.size() && wide[i + 1] == L'\n') ++i;
        } else if (wide[i] == L'\n') {
            lines += L"\r\n";
        } else {
            lines += wide[i];
        }
    }
    return lines;
}

namespace {

// The hook of the innermost open box, which NameButtons hands to the next hook in the chain.
HHOOK boxHook = nullptr;

// Names the box's buttons in Polish as it is about to show.
LRESULT CALLBACK NameButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        // Other windows of the thread may be activated while the hook is in place; #32770 is the
        // system's dialog class, so only dialogs are relabelled.
        if (lstrcmpW(className, L"#32770") == 0) {
            SetDlgItemTextW(box, IDOK, L"OK");
            SetDlgItemTextW(box, IDCANCEL, L"Anuluj");
        }
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

int Box(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)
{
    // The hook is limited to this thread, which is also the one that runs the box, and lives only
    // as long as the box does.
    HHOOK hook = SetWindowsHookExW(WH_CBT, NameButtons, nullptr, GetCurrentThreadId());
    // A box can open while another is up, because MessageBoxW dispatches messages. Saving the
    // outer hook and putting it back lets such calls nest.
    HHOOK outer = boxHook;
    boxHook = hook;
    const int result = MessageBoxW(owner, text.c_str(), caption.c_str(), type);
    boxHook = outer;
    if (hook) UnhookWindowsHookEx(hook);
    return result;
}

std::deque<std::string>& Reports()
{
    static std::deque<std::string> reports;
    return reports;
}

HWND reportWindow = nullptr;

} // namespace

TMessageResult ShowMessageBox(HWND owner, const std::string& text, TMessageButtons buttons)
{
    const UINT type = (buttons == TMessageButtons::OkCancel ? MB_OKCANCEL : MB_OK) | MB_APPLMODAL | MB_SETFOREGROUND;
    // Any result but IDOK counts as Cancel, including the 0 of a box that could not be shown.
    return Box(owner, MessageLines(text), L"Komunikat", type) == IDOK ? TMessageResult::Ok : TMessageResult::Cancel;
}

std::vector<std::string> CommandLineArguments()
{
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (!words) return arguments;
    // Starts at 1 to leave out the program's name. The words lie in one block allocated by
    // Windows, which a single LocalFree releases.
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8(words[i]));
    LocalFree(words);
    return arguments;
}

std::wstring ProgramFilePath()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A result equal to the buffer size means the path was cut off, so the buffer doubles,
        // from 260 to 520 and so on. On failure n is 0 and the path is empty.
        if (n < path.size()) return std::wstring(path.data(), n);
        path.resize(path.size() * 2);
    }
}

void ReportError(HWND owner, std::string_view message)
{
    const std::wstring title = Wide(rules::ApplicationTitle(Utf8(ProgramFilePath())));
    // An OK button alone, modal to the owner: MB_OK and MB_APPLMODAL, which are Windows' defaults.
    Box(owner, MessageLines(rules::ErrorReportText(message)), title, MB_ICONSTOP);
}

void SetReportWindow(HWND window) { reportWindow = window; }

void ReportLater(std::string message)
{
    Reports().push_back(std::move(message));
    // Posting lets the current message finish before a box opens. With no window registered the
    // report simply waits in the queue for the next ShowQueuedReports.
    if (reportWindow) PostMessageW(reportWindow, kReportMessage, 0, 0);
}

void ShowQueuedReports(HWND owner)
{
    while (!Reports().empty()) {
        // Taken off the queue before its box opens: the box dispatches messages, so a nested call
        // must not find the same report again. Reports added meanwhile are picked up by this loop.
        const std::string message = std::move(Reports().front());
        Reports().pop_front();
        ReportError(owner, message);
    }
}

} // namespace lumarek::win32
