#pragma once

// The main window on Windows: the settings panel, the question, the answer
// buttons, the gauge of the score and the STOP and DALEJ buttons, built from
// the shared layout table with the platform's own controls.

#include "count_field.h"
#include "gauge.h"
#include "painting.h"
#include "quiz.h"
#include "quiz_window.h"
#include "random_source.h"
#include "window_procedure.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::win32 {

class TFO_programie;

class TFormatka2 : public IQuizWindow, private IWindowHandler {
public:
    TFormatka2(HINSTANCE instance, IRandom& random, IClock& clock);
    ~TFormatka2() override;
    TFormatka2(const TFormatka2&) = delete;
    TFormatka2& operator=(const TFormatka2&) = delete;

    HWND Handle() const { return window_; }
    void SetAboutWindow(TFO_programie* about) { about_ = about; }
    void Show();

    // Handlers.
    void FormCreate();
    void BitBtn1Click(); // START
    void BitBtn2Click(); // STOP
    void BitBtn3Click(); // DALEJ
    void Button1Click(); // O programie
    void BitBtn4Click(); // Powtórka błędów
    void BitBtn5Click(); // Karta wyniku
    void AnswerClick(int button);

    // The controls that Tab visits, in its order.
    std::vector<HWND> TabOrder() const;

    // IQuizWindow
    int QuestionCount() const override;
    bool CommonOnly() const override;
    bool Known(TPrefixColumn column) const override;
    bool ShowRightAnswer() const override;
    bool CheckBoxChecked(int number) const;
    void SetPanelVisible(bool visible) override;
    void SetQuestionNumberText(const std::string& text) override;
    void SetQuestionNumberVisible(bool visible) override;
    void SetQuestionText(const std::string& text) override;
    void SetAnswerCaption(int button, const std::string& caption) override;
    void SetAnswerVisible(int button, bool visible) override;
    void SetAnswerTop(int button, int top) override;
    void SetAnswerMarked(int button, bool marked) override;
    void SetGauge(int minimum, int maximum, int progress) override;
    void SetGaugeVisible(bool visible) override;
    void SetPracticeEnabled(bool enabled) override;
    void SetCardEnabled(bool enabled) override;
    void PrintCard(const TFinishedRound& round) override;
    TMessageResult ShowMessage(const std::string& text, TMessageButtons buttons) override;
    void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                          const std::string& range) override;

    static void RegisterClasses(HINSTANCE instance);

private:
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    // The messages the window handles, one function each.
    LRESULT ColourStatic(HWND child, HDC dc);
    bool DrawItem(const DRAWITEMSTRUCT& item);
    void Command(HWND control, WORD code);
    bool Notify(const NMHDR& header);
    bool Activate(WORD state);
    void DpiChanged(int dpi, const RECT& suggested);
    void Destroyed();

    void MakeWindow();
    void CreateControls();
    HWND CreateControl(const layout::TControl& c, int id);
    void ApplyLayout();
    void PlaceControl(const layout::TControl& c, HWND child);
    const layout::TControl* ControlOf(HWND child) const;
    HWND Child(std::string_view name) const;
    HWND ParentOf(const layout::TControl& c) const;
    std::string_view ParentName(HWND window) const;
    // Both copies of an embossed text.
    void SetPairText(std::string_view dark, const std::string& text);
    void SetPairVisible(std::string_view dark, bool visible);
    void SetLabelText(std::string_view name, const std::string& text);
    void SetLabelVisible(std::string_view name, bool visible);
    void FitLabel(HWND label, const layout::TControl& c);

    HINSTANCE instance_;
    TQuiz quiz_;
    TFO_programie* about_ = nullptr;
    HWND window_ = nullptr;
    HWND panel_ = nullptr;
    TWindowPainting painting_;
    std::unique_ptr<TCountField> count_;
    std::unique_ptr<TGauge> gauge_;
    std::map<std::string_view, HWND> children_;
};

} // namespace lumarek::win32
