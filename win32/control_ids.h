#pragma once

// The control identifiers of both windows, from their place in the layout
// table. The test driver finds the controls by them.

#include "layout.h"

#include <string_view>

namespace lumarek::win32 {

inline constexpr int kMainIdBase = 1000;
inline constexpr int kAboutIdBase = 2000;
inline constexpr int kUpDownId = 999;

// The identifier of a control of the main window (the panel's included) or of
// the About window; 0 for an unknown name.
inline int ControlId(std::string_view window, std::string_view name)
{
    const bool main = window == layout::kMainWindow;
    const auto controls = main ? layout::MainWindowControls() : layout::AboutWindowControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].Name == name) return (main ? kMainIdBase : kAboutIdBase) + static_cast<int>(i);
    }
    return 0;
}

// The window classes of the two windows and of the panel.
inline constexpr const wchar_t* kMainClass = L"TFormatka2";
inline constexpr const wchar_t* kPanelClass = L"TPanel";
inline constexpr const wchar_t* kAboutClass = L"TFO_programie";

} // namespace lumarek::win32
