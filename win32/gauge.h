#pragma once

// The pie gauge of the score: a progress bar as assistive technology knows it
// (named, with its range and progress), painted as a pie. The progress bar
// holds the score; the painting reads it from there.

#include "win32_support.h"

namespace lumarek::win32 {

class TGauge {
public:
    TGauge(HWND parent, int id, HINSTANCE instance, const std::string& name, DWORD style);
    TGauge(const TGauge&) = delete;
    TGauge& operator=(const TGauge&) = delete;

    HWND Handle() const { return gauge_; }
    // The range and the progress, kept within the range.
    void Set(int minimum, int maximum, int progress);
    // The per-cent text's font.
    void SetFont(HFONT font) { font_ = font; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self);
    void Paint();
    int Percent() const;

    HWND gauge_ = nullptr;
    HFONT font_ = nullptr;
};

} // namespace lumarek::win32
