#pragma once

// What both Windows windows share: texts at the Win32 boundary, fonts, colours,
// scaling, the program's message box and the standard error report.

#include "layout.h"
#include "quiz_window.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::win32 {

// Texts are UTF-8 in the program and UTF-16 at the Win32 boundary.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
// Between the UTF-16 of Win32 and the code points of the shared rules.
std::u32string Utf32(std::wstring_view wide);
std::wstring Wide(std::u32string_view text);

// A window's text.
std::wstring WindowText(HWND window);

COLORREF Rgb(const layout::TColour& colour);

// Layout pixels (96 dpi) on a screen of the given dots per inch.
int Scale(int pixels, int dpi);
// The dots per inch of the monitor a window is on (96 where Windows cannot tell).
int WindowDpi(HWND window);
// The dots per inch of the monitor nearest to a point.
int PointDpi(POINT point);

// The program's fonts, made once per look and screen density.
class TFonts {
public:
    TFonts();
    ~TFonts();
    TFonts(const TFonts&) = delete;
    TFonts& operator=(const TFonts&) = delete;

    HFONT Get(const layout::TFont& font, int dpi);
    // The face that stands in for "MS Sans Serif": one that has every Polish letter.
    const std::wstring& SansSerifFace() const { return sansSerif_; }

private:
    std::wstring sansSerif_;
    std::map<std::wstring, HFONT> fonts_;
};

TFonts& Fonts();

// The face asked for in place of a layout's family.
std::wstring FaceFor(std::string_view family);
// Whether a face of this name with the Central European characters is installed.
bool FaceInstalled(const wchar_t* face, BYTE charset);

// The program's message box: caption "Komunikat", no icon, "OK" or "OK" and
// "Anuluj" whatever the system's language; lines are separated by '\r'.
TMessageResult ShowMessageBox(HWND owner, const std::string& text, TMessageButtons buttons);

// Lines separated by '\r' (or "\r\n") as a message box shows them.
std::wstring MessageLines(std::string_view text);

// Reports an error in the standard error box: the error's text with the full
// stop rule, the application title from the program file's name, a stop icon.
void ReportError(HWND owner, std::string_view message);
// The program's arguments, without its own name, in UTF-8.
std::vector<std::string> CommandLineArguments();
// The program file's full path.
std::wstring ProgramFilePath();

// Runs a window procedure's handling; an exception leaving it is reported once
// the message has been handled, and the procedure returns `failed`.
void ReportLater(std::string message);
// Shows the reports queued by ReportLater; the message loop calls it.
void ShowQueuedReports(HWND owner);
inline constexpr UINT kReportMessage = WM_APP + 1;
void SetReportWindow(HWND window);

} // namespace lumarek::win32
