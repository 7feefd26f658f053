#pragma once

// The About window on Windows: the program's name, version and year, its author
// and maker, and links to the maker's web site and e-mail address.

#include "window_procedure.h"

#include <map>
#include <string_view>

namespace lumarek::win32 {

class TFO_programie : private TControlParent {
public:
    TFO_programie(HINSTANCE instance, HWND owner);
    ~TFO_programie();
    TFO_programie(const TFO_programie&) = delete;
    TFO_programie& operator=(const TFO_programie&) = delete;

    HWND Handle() const { return window_; }
    // Shows the window and returns once it is closed; the owner takes no input meanwhile.
    void ShowModal();

    // Handlers.
    void L();            // Label5: the web site
    void Label17Click(); // the e-mail address
    void Button1Click(); // OK

    static void RegisterClasses(HINSTANCE instance);

private:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    // The messages the window handles, one function each.
    LRESULT ColourStatic(HWND child, HDC dc, const layout::TControl& c) override;
    bool DrawItem(const DRAWITEMSTRUCT& item, const layout::TControl& c) override;
    bool SetLinkCursor(HWND child);
    void Command(HWND control, WORD code) override;
    bool Activate(WORD state);

    void CreateControls();
    const layout::TControl* ControlOf(HWND child) const override;
    void ApplyLayout();

    HINSTANCE instance_;
    HWND owner_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    bool open_ = false;
    std::map<std::string_view, HWND> children_;
};

} // namespace lumarek::win32
