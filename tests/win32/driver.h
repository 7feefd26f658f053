#pragma once

// A test driver for the Windows program: starts lumarek.exe, finds its controls
// by their identifiers, reads their texts and states, and presses them with
// the mouse and the keyboard as a pupil would, in the same desktop.

#include "control_ids.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace lumarek::win32::testing {

std::string Utf8(const std::wstring& wide);
std::wstring Wide(const std::string& utf8);

// The program under test, started for one test and ended after it.
class TProgram {
public:
    // Starts the program file given, LUMAREK_EXE by default.
    explicit TProgram(const std::wstring& programFile = ProgramFile());
    // Starts it with these arguments (UTF-8, each quoted as the C runtime reads
    // them back), its standard error going into `errorFile` when one is named.
    TProgram(const std::wstring& programFile, const std::vector<std::string>& arguments,
             const std::wstring& errorFile = {});
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    HWND Main() const { return main_; }
    DWORD ProcessId() const { return process_.dwProcessId; }
    bool Running() const;
    // Waits up to `seconds` for the program to end; its exit code or -1.
    int WaitForExit(double seconds);

    // A control of the main window (the panel's included) or of the About window.
    HWND Control(const char* name) const;
    HWND AboutControl(const char* name) const;
    HWND About() const;

    // The program file the driver starts: LUMAREK_EXE.
    static std::wstring ProgramFile();

private:
    void Start(std::wstring command, const std::wstring& errorFile);

    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

// One argument of a command line, quoted where it must be, as CommandLineToArgvW reads it back.
std::wstring QuotedArgument(const std::wstring& argument);

std::string Text(HWND window);
std::string ClassName(HWND window);
bool Visible(HWND window);
bool Enabled(HWND window);
bool Checked(HWND box);

// Waits up to `seconds` for the condition, letting the program work meanwhile.
bool WaitFor(const std::function<bool()>& condition, double seconds = 10);
// Waits until the program has handled what it was sent.
void Settle(HWND window);

// A click on a button: pressed only when a pupil could press it (it shows, it
// is enabled and its window takes input).
void Click(HWND window);
// Keys through the system's input, to whatever has the focus.
void Key(WORD virtualKey, bool shift = false);
// Ctrl with a key (Ctrl+V pastes).
void ControlKey(WORD virtualKey);
// Puts a text on the clipboard.
void SetClipboard(const std::wstring& text);
// A mouse click at a point of a window's client area, through the system's input.
void ClickAt(HWND window, POINT point);
void Type(const std::wstring& text);
// Waits until the program has taken every key and click sent to it so far, told
// by a key sent after them to `edit`, which has the focus and holds a text.
bool InputTaken(HWND edit, double seconds = 10);
// Waits until the program has taken every message it had posted to itself, told
// by one posted after them to `edit`, which holds a text.
bool PostedTaken(HWND edit, double seconds = 10);
// The program's focused control.
HWND Focus(const TProgram& program);
void BringToFront(HWND window);

// What the screen shows: the colours of a window's client area (or part of
// it), row by row, as a pupil would see them.
struct TPixels {
    int Width = 0, Height = 0;
    std::vector<COLORREF> Colours;
    COLORREF At(int x, int y) const { return Colours.at(static_cast<std::size_t>(y * Width + x)); }
};
TPixels ScreenPixels(HWND window, RECT part);
TPixels ScreenPixels(HWND window);
// A system icon drawn over a background, at the given size.
TPixels SystemIcon(const wchar_t* icon, COLORREF background, int width, int height);
// How far apart two pictures of one size are: the sum of the colour differences.
long long Distance(const TPixels& a, const TPixels& b);

// A message box of the program: its window, caption, text, button captions.
struct TBox {
    HWND Window = nullptr;
    std::string Caption;
    std::string Text;
    std::vector<std::string> Buttons; // in the order OK, Cancel where present
    bool HasIcon = false;
    HWND Icon = nullptr; // the icon's control, when one shows
    HWND Button(int id) const { return GetDlgItem(Window, id); }
};
// The program's visible message box, waiting up to `seconds` for one.
bool FindBox(const TProgram& program, TBox& box, double seconds = 10);
// The message box the program shows now; a test failure when it shows none.
TBox ShownBox(const TProgram& program);
// Presses button `id` of `box` and waits until the box has gone.
void DismissBox(const TProgram& program, const TBox& box, int id);
// Which of the system's icons the box shows: IDI_HAND, IDI_EXCLAMATION,
// IDI_ASTERISK or IDI_QUESTION, told by its look; nullptr without an icon.
const wchar_t* BoxIcon(const TBox& box);
// Whether the program shows a message box now.
bool BoxShown(const TProgram& program);

// What a screen reader is told of a window's own accessible object (IAccessible,
// OBJID_CLIENT): its STATE_SYSTEM_ bits, or -1 when it has none.
long AccessibleState(HWND window);
// What a screen reader's review of a window reads: every accessible object under
// its own, in the order the tree gives them, as "role: name", leaving out what
// says it is invisible and what lies under it.
std::vector<std::string> AccessibleReview(HWND window);

// Where the driver, started as the handler of an address, writes down the
// addresses it was given, one a line.
std::wstring RecordFile();
// The driver as such a handler: appends `address` to the record file.
int RecordOpened(const std::wstring& address);

} // namespace lumarek::win32::testing
