/*
 * Joins the quiz engine to a front end's port. A click comes in by row or by name, is looked up in
 * a handler table and goes on to the engine; the engine reads settings and changes the display
 * through the window's methods, which turn into port calls on rows of the layout table. Those rows
 * are found by name once and shared by all windows. The settings themselves stay in the port's
 * controls, so the window keeps only the lock flag, which nothing here clears. FormCreate has to
 * run before a preset is applied.
 */
#include "table_window.h"

#include "rules.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace lumarek {

namespace layout {

std::size_t MainWindowRow(const TControl& control)
{
    // The row is worked out from the address, so the argument must be the table's own element. A
    // copy with the same name lies outside the table and throws.
    const std::span<const TControl> controls = MainWindowControls();
    const TControl* first = controls.data();
    if (&control < first || &control >= first + controls.size()) {
        throw std::out_of_range("not a control of the main window's table");
    }
    return static_cast<std::size_t>(&control - first);
}

std::string_view NamedBy(std::string_view name)
{
    if (name == "SpinEdit1") return "Label3";
    if (name == "Gauge1") return "Label2";
    return {};
}

bool CoveredByPanel(const TControl& control)
{
    const TControl& panel = Control(kMainWindow, kPanel);
    // Positions are counted from the parent, so only a direct child of the main window can be
    // compared with the panel's rectangle.
    if (control.Parent != kMainWindow || control.Name == panel.Name) return false;
    // Only the top-left corner counts, and the right and bottom edges are outside: a panel at Left
    // 100 with Width 50 takes corners from 100 to 149. A control that starts left of the panel and
    // runs under it is not covered.
    const bool onIt = control.Left >= panel.Left && control.Top >= panel.Top &&
                      control.Left < panel.Left + panel.Width && control.Top < panel.Top + panel.Height;
    // A control without a window of its own is painted under the panel whatever its Stacking; a
    // windowed one is under it only with a lower Stacking.
    return onIt && (!Windowed(control.Kind) || control.Stacking < panel.Stacking);
}

} // namespace layout

namespace {

namespace L = layout;

const L::TControl& Row(std::string_view name) { return L::Control(L::kMainWindow, name); }

// The controls the window writes or reads, found in the table once.
struct TRows {
    const L::TControl& Panel = Row(L::kPanel);
    const L::TControl& Stop = Row("BitBtn2");
    const L::TControl& Skip = Row("BitBtn3");
    const L::TControl& Practice = Row("BitBtn4");
    const L::TControl& Card = Row("BitBtn5");
    const L::TControl& Gauge = Row("Gauge1");
    const L::TControl& GaugeHeading = Row(L::NamedBy("Gauge1"));
    const L::TControl& Number = Row("Label10");
    const L::TControl& Question = Row("Label8");
    const L::TControl& CommonOnly = Row("CheckBox1");
    // Names, symbols, exponents and numbers known: the columns 1..4 of the prefix table.
    std::array<const L::TControl*, kPrefixColumns> Known{&Row("CheckBox2"), &Row("CheckBox3"), &Row("CheckBox4"),
                                                         &Row("CheckBox5")};
    const L::TControl& ShowRightAnswer = Row("CheckBox6");
    const L::TControl& Conversion = Row("CheckBox7");
    const L::TControl& Count = Row("SpinEdit1");
    const L::TControl& LockLine = Row("Label26");
    const L::TControl& TeachersLink = Row("Label27");
    std::array<const L::TControl*, kAnswerButtons> Answers = [] {
        std::array<const L::TControl*, kAnswerButtons> answers{};
        for (int b = 1; b <= kAnswerButtons; ++b) {
            // Buttons count from 1 and slots from 0, so button 1 lies in slot 0. Answer() makes
            // the same shift.
            answers[static_cast<std::size_t>(b - 1)] = &Row(L::AnswerButtonName(b));
        }
        return answers;
    }();
};

const TRows& Rows()
{
    // Built on the first call. If a name is missing, the lookup throws, nothing is kept, and the
    // next call tries again.
    static const TRows rows;
    return rows;
}

// What a click on each row of the table does.
enum class TAction : std::uint8_t { None, Start, Stop, Skip, Practice, Card, About, Conversion, Answer };

struct THandler {
    TAction Action = TAction::None;
    int Button = 0; // the answer button's number
};

const std::vector<THandler>& Handlers()
{
    static const std::vector<THandler> handlers = [] {
        const std::span<const L::TControl> controls = L::MainWindowControls();
        // One entry for each table row, in the table's order, so one index serves both. Entries
        // start as None, and a row whose name matches nothing below stays without effect.
        std::vector<THandler> made(controls.size());
        for (std::size_t row = 0; row < controls.size(); ++row) {
            const std::string_view name = controls[row].Name;
            THandler& h = made[row];
            if (name == "BitBtn1") {
                h.Action = TAction::Start;
            } else if (name == "BitBtn2") {
                h.Action = TAction::Stop;
            } else if (name == "BitBtn3") {
                h.Action = TAction::Skip;
            } else if (name == "BitBtn4") {
                h.Action = TAction::Practice;
            } else if (name == "BitBtn5") {
                h.Action = TAction::Card;
            } else if (name == "Button1") {
                h.Action = TAction::About;
            } else if (name == "CheckBox7") {
                h.Action = TAction::Conversion;
            } else if (const auto answer = L::AnswerButtonNumber(name)) {
                h.Action = TAction::Answer;
                h.Button = *answer;
            }
        }
        return made;
    }();
    return handlers;
}

} // namespace

// port_ is declared before quiz_, so it is already bound when the engine receives this window;
// locked_ is set only after the engine's constructor has run. The port is held by reference and
// must outlive the window.
TTableWindow::TTableWindow(ITablePort& port, IRandom& random, IClock& clock) : port_(port), quiz_(*this, random, clock)
{
}

void TTableWindow::FormCreate()
{
    quiz_.FormCreate();
    // The panel covers the gauge until the first START.
    SetGauge(0, quiz_.GaugeMax(), quiz_.Score());
}

void TTableWindow::BitBtn1Click()
{
    // Leaving the count field brings it into range; a click need not have moved the focus.
    port_.SetCount(rules::CountCorrected(port_.Count()));
    // The engine gets the number through QuestionCount(), which reads the field again, so the
    // corrected value must already be there.
    quiz_.BitBtn1Click();
}

void TTableWindow::BitBtn2Click() { quiz_.BitBtn2Click(); }

void TTableWindow::BitBtn3Click() { quiz_.BitBtn3Click(); }

void TTableWindow::BitBtn4Click() { quiz_.BitBtn4Click(); }

void TTableWindow::BitBtn5Click() { quiz_.BitBtn5Click(); }

void TTableWindow::Button1Click() { port_.ShowAbout(); }

void TTableWindow::AnswerClick(int button) { quiz_.AnswerClick(button); }

void TTableWindow::CheckBox7Click() { EnableKnown(); }

void TTableWindow::EnableKnown()
{
    const TRows& rows = Rows();
    // The lock wins over the box: once locked_ is set, a click that reaches CheckBox7 still gives
    // false here and cannot open the four boxes again.
    const bool enabled = !locked_ && !port_.Checked(rows.Conversion);
    for (const L::TControl* known : rows.Known) port_.SetEnabled(*known, enabled);
}

void TTableWindow::Click(std::size_t row)
{
    const std::vector<THandler>& handlers = Handlers();
    // A row past the end of the table is ignored, not an error.
    if (row >= handlers.size()) return;
    const THandler& h = handlers[row];
    // There is no default branch: a new action needs a case here as well as its name in
    // Handlers().
    switch (h.Action) {
    case TAction::None:
        return;
    case TAction::Start:
        BitBtn1Click();
        return;
    case TAction::Stop:
        BitBtn2Click();
        return;
    case TAction::Skip:
        BitBtn3Click();
        return;
    case TAction::Practice:
        BitBtn4Click();
        return;
    case TAction::Card:
        BitBtn5Click();
        return;
    case TAction::About:
        Button1Click();
        return;
    case TAction::Conversion:
        CheckBox7Click();
        return;
    case TAction::Answer:
        AnswerClick(h.Button);
        return;
    }
}

void TTableWindow::Click(std::string_view name)
{
    const std::span<const L::TControl> controls = L::MainWindowControls();
    for (std::size_t row = 0; row < controls.size(); ++row) {
        // A name the table lacks ends the loop without effect, unlike the setters below, whose
        // lookup throws.
        if (controls[row].Name == name) {
            Click(row);
            return;
        }
    }
}

// Only the port is told. EnableKnown() is not called from here, even for CheckBox7.
void TTableWindow::SetChecked(std::string_view name, bool checked) { port_.SetChecked(Row(name), checked); }

void TTableWindow::SetCount(int value) { port_.SetCount(rules::CountCorrected(value)); }

void TTableWindow::SetEnabled(std::string_view name, bool enabled) { port_.SetEnabled(Row(name), enabled); }

void TTableWindow::ApplyPreset(const preset::TPreset& preset)
{
    if (!preset.Given) return;
    const TRows& rows = Rows();
    // The count goes in as the preset has it; BitBtn1Click() corrects the field before a round.
    port_.SetCount(preset.Count);
    port_.SetChecked(rows.CommonOnly, preset.CommonOnly);
    for (std::size_t k = 0; k < rows.Known.size(); ++k) port_.SetChecked(*rows.Known[k], preset.Known[k]);
    port_.SetChecked(rows.ShowRightAnswer, preset.ShowRightAnswer);
    port_.SetChecked(rows.Conversion, preset.Conversion);
    // EnableKnown() reads the box back from the port, so this has to follow the SetChecked call
    // for Conversion.
    if (preset.Conversion) EnableKnown();
    if (!preset.Locked) return;
    // From here on EnableKnown() can only disable, and the teacher's link methods that change the
    // label return early.
    locked_ = true;
    port_.SetEnabled(rows.Count, false);
    port_.SetEnabled(rows.CommonOnly, false);
    for (const L::TControl* known : rows.Known) port_.SetEnabled(*known, false);
    port_.SetEnabled(rows.ShowRightAnswer, false);
    port_.SetEnabled(rows.Conversion, false);
    port_.SetVisible(rows.LockLine, true);
    port_.SetVisible(rows.TeachersLink, false);
}

void TTableWindow::OfferTeachersLink()
{
    const TRows& rows = Rows();
    if (locked_) return;
    // Setting the text each time also replaces the "copied" text left by TeachersLinkCopied().
    port_.SetText(rows.TeachersLink, std::string(L::kTeacherLinkText));
    port_.SetVisible(rows.TeachersLink, true);
}

std::string TTableWindow::TeachersFragment() const
{
    const TRows& rows = Rows();
    std::array<bool, kPrefixColumns> known{};
    // Slot k holds prefix column k + 1, the same order in which ApplyPreset() reads preset.Known.
    for (std::size_t k = 0; k < known.size(); ++k) known[k] = port_.Checked(*rows.Known[k]);
    return preset::Fragment(port_.Count(), port_.Checked(rows.CommonOnly), known, port_.Checked(rows.ShowRightAnswer),
                            port_.Checked(rows.Conversion));
}

void TTableWindow::TeachersLinkCopied()
{
    if (locked_) return;
    port_.SetText(Rows().TeachersLink, std::string(L::kTeacherLinkCopiedText));
}

const L::TControl& TTableWindow::Answer(int button) const
{
    // The test comes before the cast: button 0 would otherwise become -1 and then a huge index.
    if (button < 1 || button > kAnswerButtons) throw std::out_of_range("no such answer button");
    return *Rows().Answers[static_cast<std::size_t>(button - 1)];
}

void TTableWindow::SetPairText(const L::TControl& dark, const std::string& text)
{
    // Partner is a name, looked up on each call, so the control passed in must be one that has a
    // light copy.
    port_.SetText(Row(dark.Partner), text);
    port_.SetText(dark, text);
}

void TTableWindow::SetPairVisible(const L::TControl& dark, bool visible)
{
    port_.SetVisible(Row(dark.Partner), visible);
    port_.SetVisible(dark, visible);
}

// --- What the engine reads

int TTableWindow::QuestionCount() const { return port_.Count(); }

// Read from the port at each call, so the engine sees the box as it stands at that moment.
bool TTableWindow::CommonOnly() const { return port_.Checked(Rows().CommonOnly); }

bool TTableWindow::Known(TPrefixColumn column) const
{
    // Columns count from 1: column 1 gives index 0 and column 4 gives 3. Column 0 wraps round to
    // the largest value, so the single test below rejects both ends.
    const auto index = static_cast<std::size_t>(column) - 1;
    if (index >= Rows().Known.size()) throw std::out_of_range("no such prefix column");
    return port_.Checked(*Rows().Known[index]);
}

bool TTableWindow::Conversion() const { return port_.Checked(Rows().Conversion); }

bool TTableWindow::ShowRightAnswer() const { return port_.Checked(Rows().ShowRightAnswer); }

// --- What the engine writes

void TTableWindow::SetPanelVisible(bool visible)
{
    const TRows& rows = Rows();
    // The two PanelReach calls stand on opposite sides of SetVisible, so reach is given up before
    // the panel goes and taken only once it shows.
    if (!visible) port_.PanelReach(false);
    port_.SetVisible(rows.Panel, visible);
    if (visible) port_.PanelReach(true);
    // STOP and DALEJ lie under the panel: they are pressed only while a round runs.
    port_.SetEnabled(rows.Stop, !visible);
    port_.SetEnabled(rows.Skip, !visible);
}

void TTableWindow::SetQuestionNumberText(const std::string& text) { SetPairText(Rows().Number, text); }

void TTableWindow::SetQuestionNumberVisible(bool visible) { SetPairVisible(Rows().Number, visible); }

void TTableWindow::SetQuestionText(const std::string& text) { SetPairText(Rows().Question, text); }

// Like the three setters after it, this goes through Answer(), so a wrong button number throws
// before the port is touched.
void TTableWindow::SetAnswerCaption(int button, const std::string& caption) { port_.SetText(Answer(button), caption); }

void TTableWindow::SetAnswerVisible(int button, bool visible) { port_.SetVisible(Answer(button), visible); }

void TTableWindow::SetAnswerTop(int button, int top) { port_.SetTop(Answer(button), top); }

void TTableWindow::SetAnswerMarked(int button, bool marked) { port_.SetMarked(Answer(button), marked); }

void TTableWindow::SetGauge(int minimum, int maximum, int progress) { port_.SetGauge(minimum, maximum, progress); }

void TTableWindow::SetGaugeVisible(bool visible)
{
    // The heading goes with the gauge.
    port_.SetVisible(Rows().Gauge, visible);
    port_.SetVisible(Rows().GaugeHeading, visible);
}

void TTableWindow::SetPracticeEnabled(bool enabled) { port_.SetEnabled(Rows().Practice, enabled); }

void TTableWindow::SetCardEnabled(bool enabled) { port_.SetEnabled(Rows().Card, enabled); }

TMessageResult TTableWindow::ShowMessage(const std::string& text, TMessageButtons buttons)
{
    // The engine gets the port's answer as the return value, so the port has to return only once
    // it has one.
    return port_.ShowMessage(text, buttons);
}

void TTableWindow::PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                                    const std::string& range)
{
    // All four arguments are strings, so a swapped pair would still compile; keep the order the
    // same as in the interface.
    port_.PrintCertificate(name, grade, scope, range);
}

void TTableWindow::PrintCard(const TFinishedRound& round) { port_.PrintCard(round); }

} // namespace lumarek
