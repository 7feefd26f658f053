#pragma once

// The count field: an edit control with up and down arrows beside it, holding
// the number of questions of a round. The keys it takes, what a paste leaves
// in it, its steps and its correction are the shared rules of the field.

#include "win32_support.h"

#include <string>
#include <utility>

namespace lumarek::win32 {

class TCountField {
public:
    // Makes the field and its arrows as children of `parent`.
    TCountField(HWND parent, int id, int upDownId, HINSTANCE instance, const std::string& text, DWORD style);
    TCountField(const TCountField&) = delete;
    TCountField& operator=(const TCountField&) = delete;

    HWND Handle() const { return field_; }
    HWND Arrows() const { return upDown_; }

    // The field's value: its text read as a number, 10 when it is not one.
    int Value() const;
    // Brings the value into 10..50, as leaving the field does.
    void Correct();
    // Writes the number into the field, unless it shows exactly it already.
    void SetValue(int value);
    // The field and its arrows over `box` (parent pixels), in `font`.
    void Place(const RECT& box, HFONT font, int arrowsWidth);
    // Stacks the field and then its arrows on top of their siblings.
    void Raise();
    // The field and its arrows enabled or disabled together.
    void SetEnabled(bool enabled);
    // A notification from the arrows; true when it was theirs.
    bool Notified(const NMHDR& header);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self);
    // Whether the message is done with (true) or goes on to the edit control.
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool Char(wchar_t c);
    bool Paste();
    bool KeyDown(WPARAM key);
    void KillFocus(HWND next);

    void Step(int steps);
    void SetText(const std::wstring& text);
    // The text the field would hold with `typed` in place of its selection.
    std::wstring WouldHold(const std::wstring& typed) const;
    // The selection's first and last character (the caret at both without one).
    std::pair<std::size_t, std::size_t> Selection() const;
    bool Allowed(const std::wstring& text) const;

    HWND field_ = nullptr;
    HWND upDown_ = nullptr;
};

} // namespace lumarek::win32
