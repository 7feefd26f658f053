#pragma once

// The program's pictures on screen, at 1× or 2×, from the program's resources.

#include "layout.h"
#include "win32_support.h"

namespace lumarek::win32 {

// Resource numbers of the pictures: 1× from 101, 2× from 201.
inline constexpr int kLogoResource = 101;
inline constexpr int kStartResource = 102;
inline constexpr int kDoubleResources = 100;
inline constexpr int kIconResource = 1;

// The pictures shown in the windows, as 32-bit bitmaps whose alpha channel says how
// much of what lies beneath shows through (their colours premultiplied by it).
// The certificate picture is not among them: the printout decodes it for the page.
struct TPictures {
    HBITMAP Logo = nullptr;
    HBITMAP Start = nullptr;
    int Scale = 0;
    void Load(int scale);
    void Free();
    HBITMAP Get(layout::TPicture picture) const;
};

// Draws a picture stretched over a rectangle, over what the device context holds there.
void DrawPicture(HDC dc, HBITMAP picture, const RECT& box);

} // namespace lumarek::win32
