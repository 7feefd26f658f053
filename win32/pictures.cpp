/*
 * Loads the two pictures from the program's resources, keeps their bitmaps and draws them with
 * per-pixel transparency. Load frees the earlier pair first, so it can be called again when the
 * scale changes.
 */
#include "pictures.h"

namespace lumarek::win32 {

namespace {

HBITMAP LoadPicture(int resource)
{
    return static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

} // namespace

void TPictures::Load(int scale)
{
    Free();
    const int offset = scale >= 2 ? kDoubleResources : 0;
    const auto load = [offset](int resource) {
        // From scale 2 up the double-size resource is tried first, and the plain one stands in if
        // it cannot be loaded.
        HBITMAP picture = offset ? LoadPicture(resource + offset) : nullptr;
        return picture ? picture : LoadPicture(resource);
    };
    Logo = load(kLogoResource);
    Start = load(kStartResource);
    Scale = scale;
}

void TPictures::Free()
{
    for (HBITMAP* picture : {&Logo, &Start}) {
        // Cleared after deletion, so a second Free does nothing.
        if (*picture) DeleteObject(*picture);
        *picture = nullptr;
    }
}

HBITMAP TPictures::Get(layout::TPicture picture) const
{
    switch (picture) {
    case layout::TPicture::Logo:
        return Logo;
    case layout::TPicture::Start:
        return Start;
    default:
        return nullptr;
    }
}

void DrawPicture(HDC dc, HBITMAP picture, const RECT& box)
{
    if (!picture) return;
    BITMAP info{};
    GetObjectW(picture, sizeof info, &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Stretches the whole bitmap onto the box; AC_SRC_ALPHA expects 32-bit pixels with colours
    // already multiplied by alpha.
    AlphaBlend(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, source, 0, 0, info.bmWidth,
               info.bmHeight, blend);
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace lumarek::win32
