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
    TProgram();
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
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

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
void Type(const std::wstring& text);
// The program's focused control.
HWND Focus(const TProgram& program);
void BringToFront(HWND window);

// A message box of the program: its window, caption, text, button captions.
struct TBox {
    HWND Window = nullptr;
    std::string Caption;
    std::string Text;
    std::vector<std::string> Buttons; // in the order OK, Cancel where present
    bool HasIcon = false;
    HWND Button(int id) const { return GetDlgItem(Window, id); }
};
// The program's visible message box, waiting up to `seconds` for one.
bool FindBox(const TProgram& program, TBox& box, double seconds = 10);
// Whether the program shows a message box now.
bool BoxShown(const TProgram& program);

} // namespace lumarek::win32::testing
