/*
 * Keeps the changing text and visibility of labels that have no window, in two maps filled with
 * the same names from the layout; each change marks the label's area in the parent for repainting.
 */
#include "painted_labels.h"

#include "painting.h"

namespace lumarek::win32 {

using layout::TControl;
using layout::TKind;

TPaintedLabels::TPaintedLabels()
{
    for (const TControl& c : layout::MainWindowControls()) {
        if (c.Kind != TKind::Label || !PaintedByParent(c)) continue;
        texts_[c.Name] = c.Text;
        visible_[c.Name] = c.Visible;
    }
}

bool TPaintedLabels::Shown(std::string_view name, std::string& text) const
{
    const auto found = texts_.find(name);
    if (found == texts_.end() || !visible_.at(name)) return false;
    text = found->second;
    return true;
}

void TPaintedLabels::Invalidate(const TControl& c, HWND parent, int dpi) const
{
    // The box is measured from the stored text; at() throws for a name that is no painted label.
    const SIZE size = TextSize(parent, Fonts().Get(c.Font, dpi), Wide(texts_.at(c.Name)));
    const RECT box{Scale(c.Left, dpi), Scale(c.Top, dpi), Scale(c.Left, dpi) + size.cx, Scale(c.Top, dpi) + size.cy};
    RedrawWindow(parent, &box, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TPaintedLabels::SetText(const TControl& c, const std::string& text, HWND parent, int dpi)
{
    // Marked with the old text and again with the new, so that a shorter text leaves no remains of
    // a longer one.
    Invalidate(c, parent, dpi);
    texts_.at(c.Name) = text;
    Invalidate(c, parent, dpi);
}

void TPaintedLabels::SetVisible(const TControl& c, bool visible, HWND parent, int dpi)
{
    visible_.at(c.Name) = visible;
    Invalidate(c, parent, dpi);
}

} // namespace lumarek::win32
