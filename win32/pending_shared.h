/*
 * Small layout helpers without window calls: fitting a rectangle onto a work area, ordering
 * controls by tab number and reading meaning from control names.
 */
#pragma once
// TEMPORARY stand-ins for shared layout functions, until they land in layout/.
#include "layout.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::layout {

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

inline TRect FittedOnto(TRect window, TRect work)
{
    const auto shift = [](int start, int end, int low, int high) -> int {
        // A window from 1800 to 2100 on a work area ending at 1920 moves by -180. One too wide to
        // fit is aligned with the low edge.
        if (end > high) return std::max(high - end, low - start);
        if (start < low) return low - start;
        return 0;
    };
    const int dx = shift(window.Left, window.Right, work.Left, work.Right);
    const int dy = shift(window.Top, window.Bottom, work.Top, work.Bottom);
    return {window.Left + dx, window.Top + dy, window.Right + dx, window.Bottom + dy};
}

// Drops three characters and reads the number after them; std::stoi throws if there is none.
inline int AnswerButtonNumber(std::string_view name) { return std::stoi(std::string(name.substr(3))); }

inline std::vector<const TControl*> TabOrder(std::span<const TControl> controls)
{
    std::vector<const TControl*> order;
    for (const TControl& c : controls) {
        // The pointers lead into the caller's controls, which must outlive the result.
        if (c.TabOrder > 0) order.push_back(&c);
    }
    std::sort(order.begin(), order.end(),
              [](const TControl* a, const TControl* b) { return a->TabOrder < b->TabOrder; });
    return order;
}

inline std::string_view LightCopyOf(std::string_view dark)
{
    if (dark == "Label10") return "Label9";
    if (dark == "Label8") return "Label7";
    if (dark == "Label6") return "Label5";
    return "Label1";
}

} // namespace lumarek::layout
