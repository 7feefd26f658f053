#pragma once

// Painting of the controls that have no window of their own (shapes, pictures,
// bevels and the light copies of embossed texts), of the owner-drawn push
// buttons and of the pie gauge, in the pinned classic light look.

#include "layout.h"
#include "painted_labels.h"
#include "pictures.h"
#include "win32_support.h"

#include <functional>
#include <string>
#include <string_view>

namespace lumarek::win32 {

// Paints the painted controls of one parent in stacking order, in the parent's
// client coordinates. `text` gives a painted label's current text, and
// whether it shows, by its name.
void PaintLayer(HDC dc, std::string_view parent, int dpi, const TPictures& pictures,
                const std::function<bool(std::string_view name, std::string& text)>& text);

// A push button, owner-drawn in the classic light look: face, 3-D edges, the
// caption centred (with the picture left of it), the focus rectangle.
// The caption is drawn in `text` while the button is enabled.
void DrawButton(const DRAWITEMSTRUCT& item, HFONT font, HBITMAP glyph, int dpi,
                COLORREF text = Rgb(layout::kWindowText));

// The pie gauge: the square in the disc's colour, a circle in the 3-D light
// colour, the sector from twelve o'clock clockwise, the per cent inverted.
void PaintGauge(HDC dc, const RECT& box, int percent, HFONT font);

HBRUSH FaceBrush();

// Answers WM_PAINT of `window` through a buffer, so that nothing flickers:
// `paint` draws the whole client area into a bitmap, whose part to be painted
// is then copied onto the window.
void PaintBuffered(HWND window, const std::function<void(HDC buffer, const RECT& client)>& paint);

// Whether a control of the main window is painted by its parent rather than
// being a window of its own: the shapes, pictures and bevels, and the light
// copies of embossed texts, which are for the eye only.
bool PaintedByParent(const layout::TControl& c);

// The painting of the main window and its panel: what lies under the windowed
// controls, with the panel's bevels.
struct TWindowPainting {
    TPictures Pictures;
    TPaintedLabels Labels;
    int Dpi = 96;

    // Answers WM_PAINT of the main window or the panel (named `parent`).
    void PaintParent(HWND window, std::string_view parent) const;
    // Paints into a child's device context what its parent paints beneath it.
    void PaintUnder(HWND child, HDC dc, std::string_view parent) const;
    // Answers WM_CTLCOLORSTATIC (and WM_CTLCOLORBTN) for a label or check box.
    LRESULT ColourStatic(HWND child, HDC dc, const layout::TControl& c, std::string_view parent) const;
};

// The extent of a text in a font; its height is the font's cell height.
SIZE TextSize(HWND window, HFONT font, const std::wstring& text);

} // namespace lumarek::win32
