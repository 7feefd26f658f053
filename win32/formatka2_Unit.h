#pragma once

// The main window on Windows: the settings panel, the question, the answer
// buttons, the gauge of the score and the STOP and DALEJ buttons, built from
// the shared layout table with the platform's own controls.

#include "painting.h"
#include "quiz.h"
#include "quiz_window.h"
#include "random_source.h"
#include "win32_support.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::win32 {

class TFO_programie;

class TFormatka2 : public IQuizWindow {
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
    void AnswerClick(int button);

    // The controls that Tab visits, in its order.
    std::vector<HWND> TabOrder() const;

    // IQuizWindow
    int QuestionCount() const override;
    bool CheckBoxChecked(int number) const override;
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
    TMessageResult ShowMessage(const std::string& text, TMessageButtons buttons) override;
    void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                          const std::string& range) override;

    static void RegisterClasses(HINSTANCE instance);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CountFieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR self);
    static LRESULT CALLBACK GaugeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self);
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CountField(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void CreateControls();
    void ApplyLayout();
    void Paint(HWND window);
    void PaintUnder(HWND child, HDC dc);
    const layout::TControl* ControlOf(HWND child) const;
    HWND Child(std::string_view name) const;
    std::string_view ParentName(HWND window) const;
    // A painted label's text and whether it shows.
    bool PaintedText(std::string_view name, std::string& text) const;
    void SetLabelText(std::string_view name, const std::string& text);
    void SetLabelVisible(std::string_view name, bool visible);
    void FitLabel(HWND label, const layout::TControl& c);
    void InvalidateControl(const layout::TControl& c);
    void CorrectCount();
    void SetCountText(const std::wstring& text);

    HINSTANCE instance_;
    TQuiz quiz_;
    TFO_programie* about_ = nullptr;
    HWND window_ = nullptr;
    HWND panel_ = nullptr;
    HWND upDown_ = nullptr;
    int dpi_ = 96;
    TPictures pictures_;
    std::map<std::string_view, HWND> children_;
    std::map<std::string_view, std::string> paintedTexts_;
    std::map<std::string_view, bool> paintedVisible_;
    std::array<int, kAnswerButtons> answerTops_{};
    int gaugeMin_ = 0, gaugeMax_ = 100, gaugeProgress_ = 0;
};

// Where a window of the given outer size goes: its place when it fits on the
// work area of the monitor it would be on, otherwise moved by the least amount
// that puts it wholly inside.
RECT FittedOnWorkArea(RECT window);

} // namespace lumarek::win32
