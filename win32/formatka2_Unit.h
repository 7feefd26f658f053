#pragma once

// The main window on Windows: the settings panel, the question, the answer
// buttons, the gauge of the score and the STOP and DALEJ buttons, built from
// the shared layout table with the platform's own controls.

#include "count_field.h"
#include "gauge.h"
#include "painting.h"
#include "quiz.h"
#include "random_source.h"
#include "table_port.h"
#include "table_window.h"
#include "window_procedure.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumarek::win32 {

class TFO_programie;

// The shared main window drives it through its controls, by their rows in the
// layout table; each control's identifier is its row's.
class TFormatka2 : private ITablePort, private TControlParent {
public:
    TFormatka2(HINSTANCE instance, IRandom& random, IClock& clock);
    ~TFormatka2();
    TFormatka2(const TFormatka2&) = delete;
    TFormatka2& operator=(const TFormatka2&) = delete;

    HWND Handle() const { return window_; }
    void SetAboutWindow(TFO_programie* about) { about_ = about; }
    void Show();

    // The creation handler: the answer buttons, made after the layout. The
    // clicks' handlers are the shared window's (Table()).
    void FormCreate();

    // The controls that Tab visits, in its order.
    std::vector<HWND> TabOrder() const;

    const TQuiz& Quiz() const { return table_.Quiz(); }
    TTableWindow& Table() { return table_; }

    static void RegisterClasses(HINSTANCE instance);

private:
    // ITablePort
    void SetText(const layout::TControl& control, const std::string& text) override;
    void SetVisible(const layout::TControl& control, bool visible) override;
    void SetEnabled(const layout::TControl& control, bool enabled) override;
    void SetTop(const layout::TControl& control, int top) override;
    void SetMarked(const layout::TControl& control, bool marked) override;
    bool Checked(const layout::TControl& control) const override;
    void SetChecked(const layout::TControl& control, bool checked) override;
    int Count() const override;
    void SetCount(int value) override;
    void SetGauge(int minimum, int maximum, int progress) override;
    void PanelReach(bool reachable) override;
    TMessageResult ShowMessage(const std::string& text, TMessageButtons buttons) override;
    void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                          const std::string& range) override;
    void PrintCard(const TFinishedRound& round) override;
    void ShowAbout() override;

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    // The messages the window handles, one function each.
    LRESULT ColourStatic(HWND child, HDC dc, const layout::TControl& c) override;
    bool DrawItem(const DRAWITEMSTRUCT& item, const layout::TControl& c) override;
    void Command(HWND control, WORD code) override;
    bool Notify(const NMHDR& header);
    bool Activate(WORD state);
    void DpiChanged(int dpi, const RECT& suggested);
    void Destroyed();
    // The child windows that lie under the settings panel.
    std::vector<HWND> CoveredByPanel() const;

    void MakeWindow();
    void CreateControls();
    HWND CreateControl(const layout::TControl& c, int id);
    void ApplyLayout();
    void PlaceControl(const layout::TControl& c, HWND child);
    // The row of the table that a child's identifier names, or none.
    std::optional<std::size_t> RowOf(HWND child) const;
    const layout::TControl* ControlOf(HWND child) const override;
    // The control's window; none for a label that its parent paints.
    HWND Child(const layout::TControl& c) const { return children_[layout::MainWindowRow(c)]; }
    HWND ParentOf(const layout::TControl& c) const;
    std::string_view ParentName(HWND window) const;
    void SetLabelText(const layout::TControl& c, const std::string& text);
    void SetLabelVisible(const layout::TControl& c, bool visible);
    void FitLabel(HWND label, const layout::TControl& c);

    HINSTANCE instance_;
    TTableWindow table_;
    TFO_programie* about_ = nullptr;
    HWND window_ = nullptr;
    HWND panel_ = nullptr;
    TWindowPainting painting_;
    std::unique_ptr<TCountField> count_;
    std::unique_ptr<TGauge> gauge_;
    // Every control's window, by its row in the layout table.
    std::vector<HWND> children_;
};

} // namespace lumarek::win32
