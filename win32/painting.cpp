/*
 * Draws with plain GDI what the windows show beyond the system's own controls. PaintLayer walks
 * the layout table and paints the windowless controls of one parent; PaintParent calls it through
 * a buffer for WM_PAINT, and PaintUnder calls it again, shifted, to give a transparent child the
 * same background. Both must therefore yield the same pixels for the same place. DrawButton and
 * PaintGauge stand apart and paint one item from their arguments. Pens, brushes and bitmaps made
 * here are selected out of the device context before they are deleted.
 */
#include "painting.h"

#include "rules.h"

#include <cmath>
#include <numbers>

namespace lumarek::win32 {

using layout::TControl;
using layout::TKind;

HBRUSH FaceBrush()
{
    // Made on first use and shared from then on, also as the answer to colour messages, so no
    // caller may delete it.
    static const HBRUSH brush = CreateSolidBrush(Rgb(layout::kButtonFace));
    return brush;
}

namespace {

RECT Box(const TControl& c, int dpi)
{
    // The edges are scaled, not the width and height, so two controls that share an edge in the
    // layout share it in pixels at any dpi.
    return {Scale(c.Left, dpi), Scale(c.Top, dpi), Scale(c.Left + c.Width, dpi), Scale(c.Top + c.Height, dpi)};
}

void FillShape(HDC dc, const TControl& c, int dpi)
{
    const RECT box = Box(c, dpi);
    HBRUSH brush = c.Fill == layout::TFill::CrossHatch ? CreateHatchBrush(HS_CROSS, Rgb(c.Colour))
                                                       : CreateSolidBrush(Rgb(c.Colour));
    // A hatch lies over the button face.
    SetBkColor(dc, Rgb(layout::kButtonFace));
    // Opaque mode fills the gaps between the hatch lines with the background colour; transparent
    // mode would leave them as they were.
    SetBkMode(dc, OPAQUE);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    // With no outline GDI leaves out the right and bottom edge: one more pixel each way.
    switch (c.Kind) {
    case TKind::Rectangle:
        Rectangle(dc, box.left, box.top, box.right + 1, box.bottom + 1);
        break;
    case TKind::Circle: {
        const int w = box.right - box.left, h = box.bottom - box.top;
        const int side = std::min(w, h);
        // The circle takes the shorter side and is centred along the longer: a box 40 by 30 gives
        // a side of 30, set 5 pixels in from the left.
        const int left = box.left + (w - side) / 2, top = box.top + (h - side) / 2;
        Ellipse(dc, left, top, left + side + 1, top + side + 1);
        break;
    }
    case TKind::RoundRect:
        RoundRect(dc, box.left, box.top, box.right + 1, box.bottom + 1, Scale(c.Corner, dpi), Scale(c.Corner, dpi));
        break;
    default:
        break;
    }
    // GDI does not delete a brush that is still selected, so the old objects go back first.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    // LineTo leaves out its end point: from x 0 to x 5 it paints pixels 0 to 4. Callers that need
    // the last pixel pass one more.
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

} // namespace

void PaintLayer(HDC dc, std::string_view parent, int dpi, const TPictures& pictures,
                const std::function<bool(std::string_view name, std::string& text)>& text)
{
    // The clip box comes in logical coordinates, so the fill also covers the right area when
    // PaintUnder has moved the origin.
    RECT clip{};
    GetClipBox(dc, &clip);
    FillRect(dc, &clip, FaceBrush());
    // Table order is stacking order: a later control paints over an earlier one.
    for (const TControl& c : layout::MainWindowControls()) {
        if (c.Parent != parent) continue;
        switch (c.Kind) {
        case TKind::Rectangle:
        case TKind::Circle:
        case TKind::RoundRect:
            FillShape(dc, c, dpi);
            break;
        case TKind::Picture:
            if (c.Visible) {
                // A picture control takes its picture's size (at 96 dpi).
                DrawPicture(dc, pictures.Get(c.Picture), Box(c, dpi));
            }
            break;
        case TKind::Bevel: {
            const RECT box = Box(c, dpi);
            // A shadow row with a highlight row right below it looks like a groove; the control's
            // height plays no part.
            Line(dc, box.left, box.top, box.right, box.top, Rgb(layout::kThreeDShadow));
            Line(dc, box.left, box.top + 1, box.right, box.top + 1, Rgb(layout::kThreeDHighlight));
            break;
        }
        case TKind::Label: {
            // Only the light copies of embossed texts are painted: they are for the eye only.
            std::string shown;
            if (!PaintedByParent(c) || !text(c.Name, shown)) break;
            HGDIOBJ old = SelectObject(dc, Fonts().Get(c.Font, dpi));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, Rgb(c.Colour));
            SetTextAlign(dc, TA_TOP | TA_LEFT);
            const std::wstring wide = Wide(shown);
            TextOutW(dc, Scale(c.Left, dpi), Scale(c.Top, dpi), wide.c_str(), static_cast<int>(wide.size()));
            SelectObject(dc, old);
            break;
        }
        default:
            break;
        }
    }
}

void DrawButton(const DRAWITEMSTRUCT& item, HFONT font, HBITMAP glyph, int dpi, COLORREF text)
{
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    FillRect(dc, &r, FaceBrush());

    const COLORREF light = Rgb(layout::kThreeDLight), highlight = Rgb(layout::kThreeDHighlight);
    const COLORREF shadow = Rgb(layout::kThreeDShadow), dark = RGB(0x71, 0x6F, 0x64);
    // Line leaves out its end point, so the four strokes run round the frame and each starts on
    // the corner where the one before stopped. The top right and bottom left corners end up in the
    // bottomRight colour.
    const auto frame = [dc](RECT b, COLORREF topLeft, COLORREF bottomRight) {
        Line(dc, b.left, b.bottom - 1, b.left, b.top, topLeft);
        Line(dc, b.left, b.top, b.right - 1, b.top, topLeft);
        Line(dc, b.right - 1, b.top, b.right - 1, b.bottom - 1, bottomRight);
        Line(dc, b.right - 1, b.bottom - 1, b.left - 1, b.bottom - 1, bottomRight);
    };
    if (pressed) {
        frame(r, dark, dark);
        frame({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, shadow, shadow);
    } else {
        frame(r, highlight, dark);
        frame({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, light, shadow);
    }

    const std::wstring caption = WindowText(item.hwndItem);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    BITMAP info{};
    int glyphWidth = 0, glyphHeight = 0, gap = 0;
    if (glyph && GetObjectW(glyph, sizeof info, &info)) {
        // The picture is stretched to 17 by 16 at 96 dpi whatever its own size. Without one all
        // three measures stay 0, and the caption alone is centred.
        glyphWidth = Scale(17, dpi);
        glyphHeight = Scale(16, dpi);
        gap = Scale(4, dpi);
    }
    const int shift = pressed ? 1 : 0;
    const int total = glyphWidth + gap + extent.cx;
    // Picture, gap and caption are centred as one: in a button 100 wide, 17 + 4 + 39 = 60 puts the
    // picture at x 20 and the caption at 41. A pressed button moves both by one pixel right and
    // down.
    int x = (r.left + r.right - total) / 2 + shift;
    const int height = r.bottom - r.top;
    if (glyphWidth) {
        const int y = r.top + (height - glyphHeight) / 2 + shift;
        DrawPicture(dc, glyph, {x, y, x + glyphWidth, y + glyphHeight});
        x += glyphWidth + gap;
    }
    const int y = r.top + (height - extent.cy) / 2 + shift;
    SetBkMode(dc, TRANSPARENT);
    if (disabled) {
        // A disabled caption looks engraved: a light copy one pixel right and down, then the
        // shadow colour over it.
        SetTextColor(dc, highlight);
        TextOutW(dc, x + 1, y + 1, caption.c_str(), static_cast<int>(caption.size()));
        SetTextColor(dc, shadow);
    } else {
        SetTextColor(dc, text);
    }
    TextOutW(dc, x, y, caption.c_str(), static_cast<int>(caption.size()));
    SelectObject(dc, oldFont);
    if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4};
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        // DrawFocusRect inverts, so a second call on the same place would remove the rectangle;
        // the face filled at the start gives it a fresh ground each time.
        DrawFocusRect(dc, &focus);
    }
}

void PaintGauge(HDC dc, const RECT& box, int percent, HFONT font)
{
    const int w = box.right - box.left, h = box.bottom - box.top;
    HBRUSH square = CreateSolidBrush(Rgb(layout::kDisc));
    FillRect(dc, &box, square);
    DeleteObject(square);

    HPEN pen = CreatePen(PS_SOLID, 1, Rgb(layout::kGaugePie));
    HBRUSH circle = CreateSolidBrush(Rgb(layout::kThreeDLight));
    HBRUSH pie = CreateSolidBrush(Rgb(layout::kGaugePie));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, circle);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    if (percent > 0) {
        SelectObject(dc, pie);
        // A full gauge is drawn as a whole ellipse, because the start and end lines of its sector
        // would coincide.
        if (percent >= 100) {
            Ellipse(dc, box.left, box.top, box.right, box.bottom);
        } else {
            // From twelve o'clock clockwise through percent × 3.6 degrees.
            const double angle = percent * 3.6 * std::numbers::pi / 180.0;
            const double cx = box.left + w / 2.0, cy = box.top + h / 2.0;
            const int endX = static_cast<int>(std::lround(cx + w * std::sin(angle)));
            const int endY = static_cast<int>(std::lround(cy - h * std::cos(angle)));
            SetArcDirection(dc, AD_CLOCKWISE);
            // Pie needs just the directions of its two end points, so they lie well outside the
            // ellipse, where rounding to whole pixels turns the angle less. In a box from 0,0 to
            // 100,100, 25 per cent is 90 degrees: the start is 50,-100 and the end 150,50, a
            // quarter to the right of twelve o'clock.
            Pie(dc, box.left, box.top, box.right, box.bottom, static_cast<int>(cx), box.top - h, endX, endY);
            // Counterclockwise is GDI's default, which later drawing on this device context may
            // count on.
            SetArcDirection(dc, AD_COUNTERCLOCKWISE);
        }
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pie);
    DeleteObject(circle);
    DeleteObject(pen);

    // The per cent, drawn by inverting the colours beneath its letters: the
    // letters go into a monochrome mask, which then inverts where it is black.
    const std::wstring text = Wide(rules::GaugeText(percent));
    HDC maskDc = CreateCompatibleDC(dc);
    HBITMAP mask = CreateBitmap(w, h, 1, 1, nullptr);
    HGDIOBJ oldMask = SelectObject(maskDc, mask);
    HGDIOBJ oldFont = SelectObject(maskDc, font);
    // A new bitmap's bits are not defined, so the mask is made white before the black letters go
    // in.
    PatBlt(maskDc, 0, 0, w, h, WHITENESS);
    SIZE extent{};
    GetTextExtentPoint32W(maskDc, text.c_str(), static_cast<int>(text.size()), &extent);
    SetBkMode(maskDc, TRANSPARENT);
    SetTextColor(maskDc, RGB(0, 0, 0));
    TextOutW(maskDc, rules::GaugeTextOffset(w, extent.cx), rules::GaugeTextOffset(h, extent.cy), text.c_str(),
             static_cast<int>(text.size()));
    // Copying from a monochrome bitmap turns its black bits into the target's text colour and its
    // white bits into the target's background colour. These two settings keep black black and
    // white white.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    // D xnor S: unchanged under white, inverted under black.
    BitBlt(dc, box.left, box.top, w, h, maskDc, 0, 0, 0x00990066);
    SelectObject(maskDc, oldFont);
    SelectObject(maskDc, oldMask);
    DeleteObject(mask);
    DeleteDC(maskDc);
}

bool PaintedByParent(const TControl& c)
{
    // Has to agree with the switch in PaintLayer: a kind that gives true here but is not drawn
    // there would not appear.
    switch (c.Kind) {
    case TKind::Rectangle:
    case TKind::Circle:
    case TKind::RoundRect:
    case TKind::Picture:
    case TKind::Bevel:
        return true;
    case TKind::Label:
        return c.Emboss == layout::TEmboss::Light;
    default:
        return false;
    }
}

SIZE TextSize(HWND window, HFONT font, const std::wstring& text)
{
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The cell height does not depend on the letters, so an empty text still has the height of a
    // line.
    size.cy = metrics.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

namespace {

// A raised outer and a lowered inner bevel, 1 px each, round a client area.
void PanelBevels(HDC dc, const RECT& client)
{
    const COLORREF light = Rgb(layout::kThreeDHighlight), shadow = Rgb(layout::kThreeDShadow);
    const auto bevel = [dc, &client](int inset, COLORREF topLeft, COLORREF bottomRight) {
        // For a client area 200 by 100, inset 0 runs from 0,0 to 199,99 and inset 1 from 1,1 to
        // 198,98. The right and bottom strokes go one further to include their last pixel.
        const int l = inset, t = inset, r = client.right - 1 - inset, b = client.bottom - 1 - inset;
        Line(dc, l, t, r, t, topLeft);
        Line(dc, l, t, l, b, topLeft);
        Line(dc, r, t, r, b + 1, bottomRight);
        Line(dc, l, b, r + 1, b, bottomRight);
    };
    bevel(0, light, shadow);
    bevel(1, shadow, light);
}

} // namespace

void PaintBuffered(HWND window, const std::function<void(HDC buffer, const RECT& client)>& paint)
{
    PAINTSTRUCT painting{};
    HDC dc = BeginPaint(window, &painting);
    RECT client{};
    GetClientRect(window, &client);
    HDC buffer = CreateCompatibleDC(dc);
    // Made from the window's context: a new memory context holds a monochrome bitmap, and one
    // compatible with it would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(buffer, bitmap);
    paint(buffer, client);
    const RECT& r = painting.rcPaint;
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, buffer, r.left, r.top, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
    EndPaint(window, &painting);
}

void TWindowPainting::PaintParent(HWND window, std::string_view parent) const
{
    PaintBuffered(window, [&](HDC buffer, const RECT& client) {
        PaintLayer(buffer, parent, Dpi, Pictures,
                   [this](std::string_view name, std::string& text) { return Labels.Shown(name, text); });
        // The bevels come last so that no painted control covers them.
        if (parent == layout::kPanel) PanelBevels(buffer, client);
    });
}

void TWindowPainting::PaintUnder(HWND child, HDC dc, std::string_view parent) const
{
    RECT box{};
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
    // PaintLayer leaves colours, modes and text alignment changed; the control goes on drawing
    // with this context, so all of it is put back.
    const int saved = SaveDC(dc);
    // For a child at 30,50 in its parent the origin becomes -30,-50, and the parent's point 30,50
    // falls on the child's 0,0.
    SetViewportOrgEx(dc, -box.left, -box.top, nullptr);
    // The hatch repeats every 8 pixels and does not follow the viewport, so it is shifted to meet
    // the parent's. For a left edge of 30, -30 % 8 is -6, and adding 8 gives 2: the parent's x 32
    // is the child's x 2.
    SetBrushOrgEx(dc, ((-box.left) % 8 + 8) % 8, ((-box.top) % 8 + 8) % 8, nullptr);
    PaintLayer(dc, parent, Dpi, Pictures,
               [this](std::string_view name, std::string& text) { return Labels.Shown(name, text); });
    RestoreDC(dc, saved);
}

LRESULT TWindowPainting::ColourStatic(HWND child, HDC dc, const TControl& c, std::string_view parent) const
{
    SetTextColor(dc, Rgb(c.Colour));
    if (c.Opaque || c.Kind == TKind::CheckBox) {
        SetBkColor(dc, Rgb(layout::kButtonFace));
        return reinterpret_cast<LRESULT>(FaceBrush());
    }
    // Transparent: what the parent paints shows through.
    PaintUnder(child, dc, parent);
    SetTextColor(dc, Rgb(c.Colour));
    SetBkMode(dc, TRANSPARENT);
    // An empty brush keeps the control from filling over what has just been painted.
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

} // namespace lumarek::win32
