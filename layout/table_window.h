#pragma once

// The main window as the engine sees it, written once for every front end in
// terms of the layout table's control names: the engine's window interface
// over a front end's port (table_port.h), the routing of a click on a named
// control to its handler, and the small rules between the engine and the
// controls (STOP and DALEJ only while a round runs, the gauge with its
// heading, the count field corrected before START reads it, both copies of an
// embossed text).

#include "layout.h"
#include "preset.h"
#include "quiz.h"
#include "quiz_window.h"
#include "random_source.h"
#include "table_port.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lumarek {

namespace layout {

// The row of a control of the main window's table (MainWindowControls());
// throws std::out_of_range for a control that is not one of its rows.
std::size_t MainWindowRow(const TControl& control);

// The label that names a control with no caption of its own ("Label3" for the
// count field, "Label2", the gauge's heading, for the gauge); empty for any other.
std::string_view NamedBy(std::string_view name);

// Whether the settings panel, while it shows, covers the control: one of the
// main window's own controls (not the panel's), its top-left corner on the
// panel, and painted or stacked under it. What the panel covers is out of
// assistive technology's reach while it shows.
bool CoveredByPanel(const TControl& control);

} // namespace layout

class TTableWindow final : public IQuizWindow {
public:
    TTableWindow(ITablePort& port, IRandom& random, IClock& clock);

    // The last step of the window's creation, once the port reaches every
    // control: the prefix table filled, the gauge at its values before the first START.
    void FormCreate();

    // Handlers.
    void BitBtn1Click(); // START: the count field corrected, then the round
    void BitBtn2Click(); // STOP
    void BitBtn3Click(); // DALEJ
    void BitBtn4Click(); // Powtórka błędów
    void BitBtn5Click(); // Karta wyniku
    void Button1Click(); // O programie
    void AnswerClick(int button);
    // Zamiana jednostek: the boxes of the kinds known apply, or not.
    void CheckBox7Click();

    // A click on a control of the main window, by its row in the table or by
    // its name; a click on a control that has no handler changes nothing. Which
    // control's click runs which handler is set in one place, Handlers() in
    // table_window.cpp.
    void Click(std::size_t row);
    void Click(std::string_view name);

    // The panel's settings before the window shows (a preset), by the
    // controls' names, once FormCreate has run; throws std::out_of_range for a
    // name not in the table. A control disabled here stays disabled when the
    // panel is shown again.
    void SetChecked(std::string_view name, bool checked);
    // The count field's value, taken into 10..50.
    void SetCount(int value);
    void SetEnabled(std::string_view name, bool enabled);

    // The teacher's preset, before the window shows: the panel set as a pupil
    // could set it. Locked, the count field and the seven check boxes are
    // disabled for good and the line that says the teacher chose them shows.
    void ApplyPreset(const preset::TPreset& preset);
    bool Locked() const { return locked_; }
    // The teacher's link, on a front end that can copy its own address: shown
    // with its own text unless the settings are locked; shown again, so, when
    // a setting changes after a copy.
    void OfferTeachersLink();
    // The fragment of the teacher's link with the panel's settings as they stand.
    std::string TeachersFragment() const;
    // The link says that its address is on the clipboard.
    void TeachersLinkCopied();

    const TQuiz& Quiz() const { return quiz_; }

    // IQuizWindow
    int QuestionCount() const override;
    bool CommonOnly() const override;
    bool Known(TPrefixColumn column) const override;
    bool Conversion() const override;
    bool ShowRightAnswer() const override;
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
    TMessageResult ShowMessage(const std::string& text, TMessageButtons buttons) override;
    void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                          const std::string& range) override;
    void PrintCard(const TFinishedRound& round) override;

private:
    // An embossed text, by its dark copy: the light copy gets every change first.
    void SetPairText(const layout::TControl& dark, const std::string& text);
    void SetPairVisible(const layout::TControl& dark, bool visible);
    const layout::TControl& Answer(int button) const;
    // The four boxes of the kinds known, enabled unless the settings are
    // locked or a conversion round is chosen.
    void EnableKnown();

    ITablePort& port_;
    TQuiz quiz_;
    bool locked_ = false;
};

} // namespace lumarek
