#pragma once

// The light copies of embossed texts, which the parent window paints: their
// texts and whether they show.

#include "layout.h"
#include "win32_support.h"

#include <map>
#include <string>
#include <string_view>

namespace lumarek::win32 {

// The texts of the painted labels and whether they show, by name.
class TPaintedLabels {
public:
    // Every painted label of the main window, with its text and visibility at start.
    TPaintedLabels();
    // The label's text while it shows; false when it is hidden or no painted label.
    bool Shown(std::string_view name, std::string& text) const;
    bool Has(std::string_view name) const { return texts_.contains(name); }
    // Change a label and repaint where it was and where it is now; `parent` paints it.
    void SetText(const layout::TControl& c, const std::string& text, HWND parent, int dpi);
    void SetVisible(const layout::TControl& c, bool visible, HWND parent, int dpi);

private:
    void Invalidate(const layout::TControl& c, HWND parent, int dpi) const;

    std::map<std::string_view, std::string> texts_;
    std::map<std::string_view, bool> visible_;
};

} // namespace lumarek::win32
