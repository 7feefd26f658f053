// The shared main window against a port that records, by the table's names,
// what every front end is told to do.

#include "answer_key.h"
#include "conversion_reader.h"
#include "layout.h"
#include "learning_aid_cases.h"
#include "preset_cases.h"
#include "table_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumarek {
namespace {

using testing::kOfferCases;
using testing::ReadQuestion;
using testing::TOfferCase;

namespace L = layout;

// Every control of the table with its state at start, changed as the window says.
class FakePort final : public ITablePort {
public:
    struct TState {
        std::string text;
        bool visible = true;
        bool enabled = true;
        int top = 0;
        bool marked = false;
        bool checked = false;
    };

    // The starting state is copied from the table, so a test sees the window as a front end would
    // build it. Ticks and marks start off for each control.
    FakePort()
    {
        for (const L::TControl& c : L::MainWindowControls()) {
            controls[std::string(c.Name)] = {c.Text, c.Visible, c.Enabled, c.Top, false, false};
        }
    }

    // The transparent comparison lets find take a string_view without building a string for each
    // lookup.
    std::map<std::string, TState, std::less<>> controls;
    int count = 10;
    // -1 is a value the tests do not expect from the window, so a gauge that was left unset shows
    // up at once.
    int gaugeMin = -1, gaugeMax = -1, gaugeProgress = -1;
    std::vector<std::string> messages;
    // Cancel declines the summary at the end of a round, so play goes on with the next round; a
    // test that wants the certificate sets Ok.
    TMessageResult answer = TMessageResult::Cancel;
    int aboutShown = 0;
    int printouts = 0;
    std::vector<TFinishedRound> cards;
    // Every call, as "what name value".
    std::vector<std::string> log;

    // An unknown name throws instead of adding a blank entry, as the map's own operator would, so
    // a misspelt name in a test cannot pass unnoticed.
    TState& operator[](std::string_view name)
    {
        const auto found = controls.find(name);
        if (found == controls.end()) throw std::out_of_range("no control " + std::string(name));
        return found->second;
    }
    // The const form borrows the lookup above; the cast is only there to share it, since the
    // lookup changes nothing.
    const TState& operator[](std::string_view name) const { return const_cast<FakePort&>(*this)[name]; }

    void SetText(const L::TControl& c, const std::string& text) override
    {
        Note("SetText", c, text);
        State(c).text = text;
    }
    void SetVisible(const L::TControl& c, bool visible) override
    {
        Note("SetVisible", c, visible ? "1" : "0");
        State(c).visible = visible;
    }
    void SetEnabled(const L::TControl& c, bool enabled) override
    {
        Note("SetEnabled", c, enabled ? "1" : "0");
        State(c).enabled = enabled;
    }
    void SetTop(const L::TControl& c, int top) override
    {
        Note("SetTop", c, std::to_string(top));
        State(c).top = top;
    }
    void SetMarked(const L::TControl& c, bool marked) override
    {
        Note("SetMarked", c, marked ? "1" : "0");
        State(c).marked = marked;
    }
    // Reading a box leaves no entry in the log, so a log that is expected to be empty does not
    // rule out such a read.
    bool Checked(const L::TControl& c) const override { return (*this)[c.Name].checked; }
    void SetChecked(const L::TControl& c, bool checked) override
    {
        Note("SetChecked", c, checked ? "1" : "0");
        State(c).checked = checked;
    }
    int Count() const override
    {
        // The read is logged although the method is const, because the tests of START check when
        // the field is read as well as when it is written.
        const_cast<FakePort*>(this)->log.emplace_back("Count");
        return count;
    }
    void SetCount(int value) override
    {
        log.push_back("SetCount " + std::to_string(value));
        count = value;
    }
    void SetGauge(int minimum, int maximum, int progress) override
    {
        log.emplace_back("SetGauge");
        gaugeMin = minimum;
        gaugeMax = maximum;
        gaugeProgress = progress;
    }
    void PanelReach(bool reachable) override { log.push_back(reachable ? "PanelReach 1" : "PanelReach 0"); }
    // The prepared answer comes back at once, so a round can run past its summary without a
    // dialog. The kind of buttons asked for is not recorded.
    TMessageResult ShowMessage(const std::string& text, TMessageButtons) override
    {
        log.emplace_back("ShowMessage");
        messages.push_back(text);
        return answer;
    }
    // Certificates are only counted; neither their texts nor the call itself reach the log.
    void PrintCertificate(const std::string&, const std::string&, const std::string&, const std::string&) override
    {
        ++printouts;
    }
    void PrintCard(const TFinishedRound& round) override
    {
        log.emplace_back("PrintCard");
        cards.push_back(round);
    }
    void ShowAbout() override
    {
        log.emplace_back("ShowAbout");
        ++aboutShown;
    }

private:
    // A control the window names must be a row of the table itself.
    TState& State(const L::TControl& c)
    {
        // The row lookup throws for a control that is not the table's own object, even for an
        // exact copy, so it checks the window's argument before the names are compared.
        const auto row = L::MainWindowRow(c);
        EXPECT_EQ(L::MainWindowControls()[row].Name, c.Name);
        return (*this)[c.Name];
    }
    void Note(const char* what, const L::TControl& c, const std::string& value)
    {
        log.push_back(std::string(what) + " " + std::string(c.Name) + " " + value);
    }
};

class SteppingClock final : public IClock {
public:
    // Each reading is one millisecond after the last, so times differ from call to call and do not
    // depend on the real clock.
    std::uint32_t MillisecondsSinceMidnight() override { return now_++; }

private:
    std::uint32_t now_ = 4321;
};

std::string Name(int button) { return L::AnswerButtonName(button); }

// The shown answer button whose caption answers the question on show, from the
// question's text and the captions alone.
int RightButton(const FakePort& port)
{
    // A conversion question is tried first; for other texts the key is false and the search below
    // reads the question as one about prefixes. Hidden buttons are passed over in both.
    if (const testing::TConversionKey key = testing::ReadConversion(port["Label8"].text)) {
        for (int b = 1; b <= kAnswerButtons; ++b) {
            if (port[Name(b)].visible && key.Fits(port[Name(b)].text)) return b;
        }
    }
    const std::string answer = ReadQuestion(port["Label8"].text).Answer();
    // An empty answer skips the loop, since it would otherwise match a button with an empty
    // caption.
    for (int b = 1; b <= kAnswerButtons && !answer.empty(); ++b) {
        if (port[Name(b)].visible && port[Name(b)].text == answer) return b;
    }
    // The function returns a value, so it cannot use FAIL, which returns nothing. The failure is
    // recorded and button 1 handed back to let the test run on.
    ADD_FAILURE() << "no answer button fits \"" << port["Label8"].text << "\"";
    return 1;
}
// Button 1 serves as the wrong answer unless it is the right one, then button 2; both are taken to
// be on show.
int WrongButton(const FakePort& port) { return RightButton(port) == 1 ? 2 : 1; }

class TableWindowTest : public ::testing::Test {
public:
    FakePort port;
    TQuizRandom random;
    SteppingClock clock;
    // The window is built from the three members above, so it has to be declared after them:
    // members are constructed in the order of declaration and destroyed in reverse.
    TTableWindow window{port, random, clock};

    // Every test of the fixture starts after FormCreate. A test that builds a second window has to
    // call it itself.
    void SetUp() override { window.FormCreate(); }

    // The namespace is spelled out because the member's own name hides the free function.
    int RightButton() const { return lumarek::RightButton(port); }
    int WrongButton() const { return lumarek::WrongButton(port); }
    void KnowAll(bool known)
    {
        // The ticks are set in the port without a click, so no handler runs; the window finds them
        // when it next reads the boxes.
        for (const char* box : {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}) port[box].checked = known;
    }

    // 'R' right, 'W' wrong, 'S' DALEJ, '|' START, '.' STOP, 'P' the practice;
    // each a click by its control's name.
    void Play(std::string_view acts)
    {
        // The right or wrong button is looked up afresh for each act, since the question may have
        // changed. After START, "RW" answers questions 1 and 2 and leaves the third on show.
        for (const char act : acts) {
            switch (act) {
            case 'R':
                window.Click(Name(RightButton()));
                break;
            case 'W':
                window.Click(Name(WrongButton()));
                break;
            case 'S':
                window.Click("BitBtn3");
                break;
            case '|':
                window.Click("BitBtn1");
                break;
            case '.':
                window.Click("BitBtn2");
                break;
            case 'P':
                window.Click("BitBtn4");
                break;
            default:
                // FAIL returns from Play only; the test that called it carries on with the failure
                // recorded.
                FAIL() << "no act " << act;
            }
        }
    }
    // The numbers come in ascending order, so a test can compare the whole list and catch a second
    // mark as well as a missing one.
    std::vector<int> Marked() const
    {
        std::vector<int> marked;
        for (int b = 1; b <= kAnswerButtons; ++b) {
            if (port[Name(b)].marked) marked.push_back(b);
        }
        return marked;
    }
};

// --- STOP and DALEJ, the panel and the gauge

struct TStep {
    const char* what;
    // The step gets the running fixture as an argument, so the list can be built from lambdas that
    // capture nothing.
    std::function<void(TableWindowTest&)> act;
    bool panelShown;
};

TEST_F(TableWindowTest, StopAndSkipAreEnabledExactlyWhileThePanelIsHidden)
{
    // The steps share one window and each starts where the last one ended, so their order matters:
    // the practice needs the wrong answer given in the third step. Ten skips use up a round of
    // ten, and as the summary is declined, the panel stays hidden for the next round.
    const std::vector<TStep> steps{
        {"start-up", [](TableWindowTest&) {}, true},
        {"START", [](TableWindowTest& t) { t.window.Click("BitBtn1"); }, false},
        {"a wrong answer", [](TableWindowTest& t) { t.Play("W"); }, false},
        {"STOP", [](TableWindowTest& t) { t.window.Click("BitBtn2"); }, true},
        {"START refused with every kind known",
         [](TableWindowTest& t) {
             // The kinds are known only for this one click. Left ticked, they would make the later
             // START be refused too.
             t.KnowAll(true);
             t.window.Click("BitBtn1");
             t.KnowAll(false);
         },
         true},
        {"a practice of the mistake", [](TableWindowTest& t) { t.window.Click("BitBtn4"); }, false},
        {"STOP in the practice", [](TableWindowTest& t) { t.window.Click("BitBtn2"); }, true},
        {"START again", [](TableWindowTest& t) { t.window.Click("BitBtn1"); }, false},
        {"ten skips: the summary, then the next round", [](TableWindowTest& t) { t.Play("SSSSSSSSSS"); }, false},
        {"STOP again", [](TableWindowTest& t) { t.window.Click("BitBtn2"); }, true},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(port["Panel1"].visible, step.panelShown);
        EXPECT_EQ(port["BitBtn2"].enabled, !step.panelShown);
        EXPECT_EQ(port["BitBtn3"].enabled, !step.panelShown);
    }
}

TEST_F(TableWindowTest, TheFocusLeavesThePanelBeforeItHidesAndComesBackOnceItShows)
{
    // The expected list is both the filter and the order: other calls in the log are passed over,
    // but a call made twice or in the wrong place fails. The log is emptied afterwards so the next
    // click is judged alone.
    const auto order = [this](const std::vector<std::string>& expected) {
        std::vector<std::string> seen;
        for (const std::string& call : port.log) {
            if (std::find(expected.begin(), expected.end(), call) != expected.end()) seen.push_back(call);
        }
        EXPECT_EQ(seen, expected);
        port.log.clear();
    };
    // The calls made at start-up are dropped, so the first check sees only those of START.
    port.log.clear();
    window.Click("BitBtn1");
    // On hiding, reach is taken away first, and on showing it is given back last; in between, the
    // panel is never reachable while hidden.
    order({"PanelReach 0", "SetVisible Panel1 0"});
    window.Click("BitBtn2");
    order({"SetVisible Panel1 1", "PanelReach 1"});
}

struct TGaugeStep {
    const char* what;
    std::string_view acts; // START first, then these; '.' STOP, 'P' the practice
    bool shown;
};

TEST_F(TableWindowTest, TheGaugeAndItsHeadingShowAndHideTogether)
{
    // The steps build on each other within one window. "W.P" misses a question, stops and opens a
    // practice, which hides the gauge. "PR" answers its only question, which ends the practice and
    // brings the gauge back. "P|" leaves a practice by START instead.
    const std::vector<TGaugeStep> steps{
        {"a round", "", true},
        {"a miss, STOP and the practice", "W.P", false},
        {"a miss in the practice", "W", false},
        {"STOP in the practice", ".", true},
        {"the practice again, its one question answered right", "PR", true},
        {"the practice again, then START", "P|", true},
    };
    window.Click("BitBtn1");
    for (const TGaugeStep& step : steps) {
        SCOPED_TRACE(step.what);
        Play(step.acts);
        EXPECT_EQ(port["Gauge1"].visible, step.shown);
        EXPECT_EQ(port["Label2"].visible, step.shown);
        // The heading is shown and hidden but not rewritten, so its text has to hold in every
        // step.
        EXPECT_EQ(port["Label2"].text, "SKUTECZNOŚĆ");
    }
}

TEST_F(TableWindowTest, TheGaugeStartsAtItsValuesBeforeTheFirstStartAndFollowsTheScore)
{
    // These are the values left by start-up, before any round exists to be scored.
    EXPECT_EQ(port.gaugeMin, 0);
    EXPECT_EQ(port.gaugeMax, 56);
    EXPECT_EQ(port.gaugeProgress, 22);
    // The length is typed into the field before START, which takes it as the gauge's maximum and
    // sets the progress back to 0.
    port.count = 20;
    window.Click("BitBtn1");
    EXPECT_EQ(port.gaugeMax, 20);
    EXPECT_EQ(port.gaugeProgress, 0);
    // Only right answers move the gauge: two right and one wrong make 2.
    Play("RWR");
    EXPECT_EQ(port.gaugeProgress, 2);
}

// --- START and the count field

struct TCountCase {
    int typed;     // the field's value when START is pressed
    int corrected; // what the field shows after START
    bool refused;  // every kind of answer known: the round does not start
};

// GoogleTest finds this overload through the namespace of its argument and uses it to show the
// case in its messages.
void PrintTo(const TCountCase& c, std::ostream* out) { *out << c.typed << (c.refused ? " with every kind known" : ""); }

class StartCorrectsTheCount : public TableWindowTest, public ::testing::WithParamInterface<TCountCase> {};

// The field is corrected even when the round is then refused: 3 with every kind known still
// becomes 10, and 88 becomes 50.
TEST_P(StartCorrectsTheCount, BeforeTheRoundReadsIt)
{
    const TCountCase& c = GetParam();
    port.count = c.typed;
    KnowAll(c.refused);
    // With the log emptied here, its first two entries are the first two things START does with
    // the port.
    port.log.clear();
    window.Click("BitBtn1");

    EXPECT_EQ(port.count, c.corrected);
    // The field is written before anything else happens, and read again after it.
    ASSERT_GE(port.log.size(), 2U);
    // The length check above ends the test before a log that is too short is indexed.
    EXPECT_EQ(port.log[0], "Count");
    EXPECT_EQ(port.log[1], "SetCount " + std::to_string(c.corrected));
    if (c.refused) {
        EXPECT_TRUE(port["Panel1"].visible);
        EXPECT_EQ(port.messages, std::vector<std::string>{"Musi być\rwyłączona przynajmniej jedna opcja!"});
        // A refused START begins no round, so the checks of its length and of the gauge do not
        // apply.
        return;
    }
    // The search starts after the first two entries, so it finds a second read. That read has to
    // come after the correction, or the round would take the typed 51 instead of 50.
    EXPECT_NE(std::find(port.log.begin() + 2, port.log.end(), "Count"), port.log.end());
    EXPECT_EQ(window.Quiz().RoundLength(), c.corrected);
    EXPECT_EQ(port.gaugeMax, c.corrected);
}

// 9 and 51 lie just outside the limits and 10 and 50 right on them, so a bound that is off by one
// fails.
INSTANTIATE_TEST_SUITE_P(Cases, StartCorrectsTheCount,
                         ::testing::Values(TCountCase{-5, 10, false}, TCountCase{0, 10, false},
                                           TCountCase{9, 10, false}, TCountCase{10, 10, false},
                                           TCountCase{37, 37, false}, TCountCase{50, 50, false},
                                           TCountCase{51, 50, false}, TCountCase{99, 50, false},
                                           TCountCase{3, 10, true}, TCountCase{88, 50, true}));

// --- Embossed texts

struct TPairCase {
    const char* what;
    std::string_view acts; // after START; '.' STOP, 'P' the practice
    // The dark copy leads: the light one is checked against the dark one's text, not against a
    // text of its own.
    const char* dark;
    const char* light;
    std::string text; // empty: a question, read as one
    bool visible;
};

// Failures name a case by its description rather than by the bytes of the struct.
void PrintTo(const TPairCase& c, std::ostream* out) { *out << c.what; }

class EmbossedPairs : public TableWindowTest, public ::testing::WithParamInterface<TPairCase> {};

TEST_P(EmbossedPairs, BothCopiesGetEveryChange)
{
    const TPairCase& c = GetParam();
    // The pairing comes from the table, so this first makes sure that the case names two controls
    // that really belong together.
    EXPECT_EQ(L::Control(L::kMainWindow, c.dark).Partner, c.light);
    window.Click("BitBtn1");
    Play(c.acts);
    const FakePort::TState& dark = port[c.dark];
    const FakePort::TState& light = port[c.light];
    if (c.text.empty()) {
        // Questions are drawn at random, so there is no fixed text to compare; it is enough that
        // the text can be read as a question.
        EXPECT_TRUE(ReadQuestion(dark.text)) << dark.text;
    } else {
        EXPECT_EQ(dark.text, c.text);
    }
    EXPECT_EQ(light.text, dark.text);
    // A hidden pair keeps its text: after "R." both copies still hold the number 2 but neither is
    // shown.
    EXPECT_EQ(dark.visible, c.visible);
    EXPECT_EQ(light.visible, c.visible);
}

// "WS.P" makes two mistakes, one by a wrong answer and one by a skip, so the practice opens with
// "2 z 2": its first number starts at the total. Test names may hold only letters, digits and
// underscores, so the index is used in place of the description.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmbossedPairs,
    ::testing::Values(TPairCase{"the first question's number", "", "Label10", "Label9", " Numer zadania: 1", true},
                      TPairCase{"the third question's number", "RW", "Label10", "Label9", " Numer zadania: 3", true},
                      TPairCase{"the number hidden by STOP", "R.", "Label10", "Label9", " Numer zadania: 2", false},
                      TPairCase{"the practice's progress", "WS.P", "Label10", "Label9", "Powtórka: 2 z 2", true},
                      TPairCase{"the first question", "", "Label8", "Label7", "", true},
                      TPairCase{"a question in a practice", "W.P", "Label8", "Label7", "", true}),
    [](const ::testing::TestParamInfo<TPairCase>& info) { return "case" + std::to_string(info.index); });

// --- The learning aids

TEST_F(TableWindowTest, AMissMarksTheRightButtonUntilTheNextClickOnlyWhenTheRightAnswerIsShown)
{
    window.Click("BitBtn1");
    // CheckBox6 is still off here, so a miss leaves no mark.
    Play("W");
    EXPECT_TRUE(Marked().empty());

    port["CheckBox6"].checked = true;
    for (const char miss : {'W', 'S'}) {
        SCOPED_TRACE(miss);
        // The right button and the question are noted before the miss, so the checks compare with
        // what was on show when it happened.
        const int right = RightButton();
        const std::string question = port["Label8"].text;
        // A single char has no terminating zero, so the view is given its length of 1.
        Play(std::string_view(&miss, 1));
        EXPECT_EQ(Marked(), std::vector<int>{right});
        EXPECT_EQ(port["Label8"].text, question);
        // While a mark shows, the next click takes it away, even though it lands on an answer
        // button.
        window.Click(Name(right));
        EXPECT_TRUE(Marked().empty());
    }
}

class PracticeOffer : public TableWindowTest, public ::testing::WithParamInterface<TOfferCase> {};

TEST_P(PracticeOffer, AtStop)
{
    const TOfferCase& c = GetParam();
    window.Click("BitBtn1");
    // The acts run inside a round already started, and STOP then decides from the mistakes made
    // whether a practice is offered.
    Play(c.acts);
    window.Click("BitBtn2");
    EXPECT_EQ(port["BitBtn4"].enabled, c.enabled);
    // Without an offer there is no practice to open, so the caption of one cannot be checked.
    if (!c.enabled) return;
    window.Click("BitBtn4");
    // At the opening both numbers equal the count of questions to repeat.
    EXPECT_EQ(port["Label10"].text, "Powtórka: " + std::to_string(c.practised) + " z " + std::to_string(c.practised));
}

INSTANTIATE_TEST_SUITE_P(Cases, PracticeOffer, ::testing::ValuesIn(kOfferCases));

TEST_F(TableWindowTest, TheCardButtonPrintsTheLastFinishedRoundOnlyOnceThereIsOne)
{
    EXPECT_FALSE(port["BitBtn5"].enabled);
    // The port passes clicks on even when the button is disabled, so the window itself has to
    // ignore this one; the empty list of cards further down proves it.
    window.Click("BitBtn5");
    window.Click("BitBtn1");
    // Three answers of ten leave the round unfinished, so STOP gives no card to print.
    Play("RRW");
    window.Click("BitBtn2");
    EXPECT_FALSE(port["BitBtn5"].enabled);
    window.Click("BitBtn5");
    EXPECT_TRUE(port.cards.empty());

    window.Click("BitBtn1");
    // Ten acts finish the round: eight right, one wrong and one skip, which gives a score of 8 and
    // two mistakes, as a skip counts as one. The declined summary opens another round, which STOP
    // ends without replacing the finished one.
    Play("RRWRRRRRSR");
    window.Click("BitBtn2");
    EXPECT_TRUE(port["BitBtn5"].enabled);
    port.log.clear();
    window.Click("BitBtn5");
    // The check is fatal because the lines after it index the first card.
    ASSERT_EQ(port.cards.size(), 1U);
    EXPECT_EQ(port.cards[0].Score, 8);
    EXPECT_EQ(port.cards[0].Mistakes.size(), 2U);
    // Nothing else of the window changes.
    EXPECT_EQ(port.log, std::vector<std::string>{"PrintCard"});
}

// --- Named settings

struct TSettingCase {
    const char* box;
    std::string_view caption; // the box's caption in the table
    // Each case reads its setting through the window's own method, so the test covers the path
    // from the box's name to the value the quiz sees.
    std::function<bool(const TTableWindow&)> setting;
};

TEST_F(TableWindowTest, EachSettingReadsItsCheckBoxLive)
{
    const std::vector<TSettingCase> cases{
        {"CheckBox1", "Tylko najczęściej używane przedrostki", [](const TTableWindow& w) { return w.CommonOnly(); }},
        {"CheckBox2", "Znam nazwy przedrostków", [](const TTableWindow& w) { return w.Known(TPrefixColumn::pcName); }},
        {"CheckBox3", "Znam oznaczenia przedrostków",
         [](const TTableWindow& w) { return w.Known(TPrefixColumn::pcSymbol); }},
        {"CheckBox4", "Wiem jakie wykładniki potęg odpowiadają przedrostkom",
         [](const TTableWindow& w) { return w.Known(TPrefixColumn::pcExponent); }},
        {"CheckBox5", "Wiem jakie liczby oznaczają dane przedrostki",
         [](const TTableWindow& w) { return w.Known(TPrefixColumn::pcNumber); }},
        {"CheckBox6", "Pokazuj poprawną odpowiedź", [](const TTableWindow& w) { return w.ShowRightAnswer(); }},
        {"CheckBox7", "Zamiana jednostek", [](const TTableWindow& w) { return w.Conversion(); }},
    };
    // One box is ticked at a time and all the settings are read each time, so two settings wired
    // to each other's boxes fail as well as one that is not wired.
    for (const TSettingCase& ticked : cases) {
        SCOPED_TRACE(ticked.box);
        EXPECT_EQ(L::Control(L::kMainWindow, ticked.box).Text, ticked.caption);
        // The tick is set in the port with no click, so a setting that was kept from an earlier
        // read would still be false.
        port[ticked.box].checked = true;
        for (const TSettingCase& other : cases) {
            // The pointers are compared, not the texts: a row has the same pointer as itself, and
            // rows with different texts cannot share one.
            EXPECT_EQ(other.setting(window), other.box == ticked.box) << other.box;
        }
        // The tick is taken off before the next case, or two settings would be on at once.
        port[ticked.box].checked = false;
        EXPECT_FALSE(ticked.setting(window));
    }
}

TEST_F(TableWindowTest, APresetSetsThePanelsControlsByName)
{
    window.SetChecked("CheckBox3", true);
    window.SetEnabled("CheckBox3", false);
    // The window corrects the value before it writes the field: 7 becomes 10, and 64 further down
    // becomes 50.
    window.SetCount(7);
    EXPECT_TRUE(port["CheckBox3"].checked);
    EXPECT_FALSE(port["CheckBox3"].enabled);
    EXPECT_EQ(port.count, 10);
    window.SetCount(64);
    EXPECT_EQ(port.count, 50);
    EXPECT_TRUE(window.Known(TPrefixColumn::pcSymbol));
    // A setter throws on a name it does not know, unlike Click, which lets an unknown name pass
    // without effect.
    EXPECT_THROW(window.SetChecked("CheckBox8", true), std::out_of_range);
    EXPECT_THROW(window.SetEnabled("", false), std::out_of_range);
}

// --- The answer buttons

TEST_F(TableWindowTest, EachAnswerButtonIsWrittenUnderItsOwnName)
{
    window.Click("BitBtn1");
    for (int b = 1; b <= kAnswerButtons; ++b) {
        SCOPED_TRACE(b);
        const FakePort::TState& button = port[Name(b)];
        EXPECT_TRUE(button.visible);
        // Button b carries fact b of the column the question asks for, so its place in the list
        // also fixes which prefix it stands for.
        EXPECT_EQ(button.text, testing::PrefixFact(b, ReadQuestion(port["Label8"].text).asked));
        // The port's position has to match the one the quiz reports for the same button.
        EXPECT_EQ(button.top, window.Quiz().AnswerTop(b));
    }
    window.Click("BitBtn2");
    for (int b = 1; b <= kAnswerButtons; ++b) EXPECT_FALSE(port[Name(b)].visible) << b;
    // With only the common prefixes asked for, the next round shows buttons 1 to 10 and leaves the
    // others hidden as STOP left them.
    port["CheckBox1"].checked = true;
    window.Click("BitBtn1");
    for (int b = 1; b <= kAnswerButtons; ++b) EXPECT_EQ(port[Name(b)].visible, b <= 10) << b;
}

// --- The routing of a click

enum class TEntry : std::uint8_t { ByName, ByRow };

struct TRouteCase {
    // The name is an owned string because Name builds a temporary; a view of it would dangle once
    // the list is filled.
    std::string name;
    // What the click did, after START and a wrong answer (nothing marked).
    std::function<void(const FakePort&, const TTableWindow&)> check;
};

// Both entries take the same name, so one list of cases serves the click by name and the click by
// row.
void ClickBy(TTableWindow& window, TEntry entry, std::string_view name)
{
    if (entry == TEntry::ByName) {
        window.Click(name);
    } else {
        // The row is looked up from the table's own entry, as a copy of the control would be
        // refused.
        window.Click(L::MainWindowRow(L::Control(L::kMainWindow, name)));
    }
}

// Each check assumes one round in which question 1 was missed and question 2 is on show. START
// then goes back to number 1 with no mistakes, a skip moves on to number 3 with two, and the About
// window leaves the number at 2.
std::vector<TRouteCase> RouteCases()
{
    std::vector<TRouteCase> cases{
        {"BitBtn1",
         [](const FakePort& port, const TTableWindow& w) {
             EXPECT_EQ(port["Label10"].text, " Numer zadania: 1");
             EXPECT_TRUE(w.Quiz().RoundMistakes().empty());
         }},
        {"BitBtn2",
         [](const FakePort& port, const TTableWindow&) {
             EXPECT_TRUE(port["Panel1"].visible);
             EXPECT_TRUE(port["BitBtn4"].enabled);
         }},
        {"BitBtn3",
         [](const FakePort& port, const TTableWindow& w) {
             EXPECT_EQ(port["Label10"].text, " Numer zadania: 3");
             EXPECT_EQ(w.Quiz().RoundMistakes().size(), 2U);
         }},
        {"BitBtn4",
         [](const FakePort& port, const TTableWindow& w) {
             EXPECT_TRUE(w.Quiz().InPractice());
             EXPECT_EQ(port["Label10"].text, "Powtórka: 1 z 1");
         }},
        {"Button1",
         [](const FakePort& port, const TTableWindow& w) {
             EXPECT_EQ(port.aboutShown, 1);
             EXPECT_EQ(port["Label10"].text, " Numer zadania: 2");
             EXPECT_FALSE(w.Quiz().InPractice());
         }},
    };
    for (int b = 1; b <= kAnswerButtons; ++b) {
        // The button's number is captured by value because the check runs after the loop variable
        // is gone.
        cases.push_back({Name(b), [b](const FakePort& port, const TTableWindow& w) {
                             EXPECT_EQ(w.Quiz().ClickedRow(), b);
                             // Right or wrong, the answer moves on to question 3, since CheckBox6
                             // is off and a miss does not hold the question.
                             EXPECT_EQ(port["Label10"].text, " Numer zadania: 3");
                         }});
    }
    return cases;
}

class ClickRouting : public TableWindowTest, public ::testing::WithParamInterface<TEntry> {};

TEST_P(ClickRouting, EveryNamedClickReachesItsHandler)
{
    for (const TRouteCase& c : RouteCases()) {
        SCOPED_TRACE(c.name);
        // Every case gets a port and a window of its own, because the click under test changes the
        // state the next case relies on.
        FakePort fresh;
        TTableWindow w(fresh, random, clock);
        w.FormCreate();
        w.Click("BitBtn1");
        w.Click(Name(lumarek::WrongButton(fresh)));
        // This is fatal because the checks of the cases mean nothing from any other starting
        // point.
        ASSERT_EQ(fresh["Label10"].text, " Numer zadania: 2");
        ClickBy(w, GetParam(), c.name);
        c.check(fresh, w);
    }
}

TEST_P(ClickRouting, AClickOnAControlWithoutAHandlerChangesNothing)
{
    window.Click("BitBtn1");
    // CheckBox7 is not in this list, as a click on it does have an effect: it switches the known
    // kinds on or off.
    for (const char* name : {"Panel1", "Label2", "Label8", "Gauge1", "SpinEdit1", "CheckBox1", "CheckBox6", "Shape8",
                             "Image1", "Label3"}) {
        SCOPED_TRACE(name);
        port.log.clear();
        ClickBy(window, GetParam(), name);
        // The port logs reads of the count field too, so an empty log also shows that the field
        // was not read.
        EXPECT_EQ(port.log, std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, ClickRouting, ::testing::Values(TEntry::ByName, TEntry::ByRow),
                         [](const ::testing::TestParamInfo<TEntry>& info) {
                             return info.param == TEntry::ByName ? "ByName" : "ByRow";
                         });

TEST_F(TableWindowTest, AClickOnNoControlChangesNothing)
{
    window.Click("BitBtn1");
    port.log.clear();
    window.Click("ODP17");
    window.Click("");
    // Only a whole name may match; this one is the beginning of several real ones.
    window.Click("BitBtn");
    // The size is the first number past the last row, so it catches a bound that is one too high.
    window.Click(L::MainWindowControls().size());
    // The cast turns -1 into the largest index there is, which a check that adds one before
    // comparing would wrap round to 0.
    window.Click(static_cast<std::size_t>(-1));
    EXPECT_EQ(port.log, std::vector<std::string>{});
}

// --- The table's rows

TEST(TableRows, EveryControlIsKnownByItsRowAndNothingElseIs)
{
    const auto controls = L::MainWindowControls();
    // Each entry has to lead back to its own row; that is what a click by row rests on.
    for (std::size_t row = 0; row < controls.size(); ++row) EXPECT_EQ(L::MainWindowRow(controls[row]), row);
    // The copy has the same contents but is another object, so the throw below shows that a row is
    // known by its identity, not by its name or values.
    const L::TControl copy = controls[0];
    EXPECT_THROW((void)L::MainWindowRow(copy), std::out_of_range);
    EXPECT_THROW((void)L::MainWindowRow(L::AboutWindowControls()[0]), std::out_of_range);
}

TEST(TableRows, TheCountFieldAndTheGaugeAreNamedByTheirLabels)
{
    struct TCase {
        std::string_view control, label, text;
    };
    // The last case is a control with no label to name it, for which the answer is an empty name.
    for (const TCase& c : {TCase{"SpinEdit1", "Label3", "Z ilu pytań ma się składać runda?"},
                           TCase{"Gauge1", "Label2", "SKUTECZNOŚĆ"}, TCase{"BitBtn1", "", ""}}) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(L::NamedBy(c.control), c.label);
        // An empty label names no control, so there is no text to look up.
        if (!c.label.empty()) {
            EXPECT_EQ(L::Control(L::kMainWindow, c.label).Text, c.text);
        }
    }
}

// Under the panel (8, 96; 689 × 409) lie, from the table: the disc at 412, 202,
// the question's two copies, the gauge and its heading, STOP and DALEJ. The
// answer buttons lie on it but above it; the question's number lies above it.
TEST(TableRows, ThePanelCoversWhatLiesUnderItOnItsArea)
{
    // Sets are compared so that the order of the table's rows does not matter. The panel reaches
    // from 8 to 697 across and from 96 to 505 down, so the disc at 412, 202 lies within it.
    const std::set<std::string_view> covered{"Shape3", "Gauge1", "Label2", "Label7", "Label8", "BitBtn2", "BitBtn3"};
    std::set<std::string_view> found;
    for (const L::TControl& c : L::MainWindowControls()) {
        if (L::CoveredByPanel(c)) found.insert(c.Name);
    }
    EXPECT_EQ(found, covered);
    // The other window's controls are not covered wherever they are placed, since the panel
    // belongs to the main window.
    for (const L::TControl& c : L::AboutWindowControls()) EXPECT_FALSE(L::CoveredByPanel(c)) << c.Name;
}

// --- the teacher's preset

// The count field and the seven check boxes: what a preset sets, and a lock disables.
constexpr const char* kSettings[] = {"SpinEdit1", "CheckBox1", "CheckBox2", "CheckBox3",
                                     "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7"};
// These four are the boxes that do not apply in a conversion round.
constexpr const char* kKnownBoxes[] = {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"};

class PresetPanel : public TableWindowTest, public ::testing::WithParamInterface<testing::TPresetCase> {};

TEST_P(PresetPanel, SetsTheControlsAndLocksThemOnlyWhenAsked)
{
    const testing::TPresetCase& c = GetParam();
    // The calls of start-up are dropped so that the last check sees only what the preset did.
    port.log.clear();
    window.ApplyPreset(preset::FromFragment(c.Fragment()));
    EXPECT_EQ(port.count, c.count);
    EXPECT_EQ(port["CheckBox1"].checked, c.commonOnly);
    EXPECT_EQ(port["CheckBox2"].checked, c.known[0]);
    EXPECT_EQ(port["CheckBox3"].checked, c.known[1]);
    EXPECT_EQ(port["CheckBox4"].checked, c.known[2]);
    EXPECT_EQ(port["CheckBox5"].checked, c.known[3]);
    EXPECT_EQ(port["CheckBox6"].checked, c.showRightAnswer);
    EXPECT_EQ(port["CheckBox7"].checked, c.conversion);
    for (const char* name : kSettings) {
        // Wrapping the name in a string_view makes find compare the texts; two plain pointers
        // would be compared as addresses.
        const bool known =
            std::find(std::begin(kKnownBoxes), std::end(kKnownBoxes), std::string_view(name)) != std::end(kKnownBoxes);
        // A lock disables all eight settings. Without one, a conversion preset disables only the
        // four known kinds, so the count field and CheckBox1, 6 and 7 stay open.
        EXPECT_EQ(port[name].enabled, !c.locked && !(known && c.conversion)) << name;
    }
    EXPECT_EQ(port["Label26"].visible, c.locked);
    // The note's text is there in every case; only its visibility follows the lock.
    EXPECT_EQ(port["Label26"].text, "Ustawienia wybrał nauczyciel.");
    EXPECT_EQ(window.Locked(), c.locked);
    // START, "O programie" and the practice are the pupil's as always.
    EXPECT_TRUE(port["BitBtn1"].enabled);
    EXPECT_TRUE(port["Button1"].enabled);
    // No round has been played yet, so there is no mistake to practise.
    EXPECT_FALSE(port["BitBtn4"].enabled);
    // With no setting at all, nothing is touched.
    if (c.Fragment().empty()) {
        EXPECT_TRUE(port.log.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Preset, PresetPanel, ::testing::ValuesIn(testing::kPresetCases));

TEST_F(TableWindowTest, ALockedPanelStaysLockedThroughRoundsStopAndThePractice)
{
    window.ApplyPreset(preset::FromFragment("pytania=10&czeste&znam=nazwy&zablokuj"));
    // The same checks run after each way back to the panel, and the trace tells which of them
    // failed.
    const auto stillLocked = [this](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(port["Panel1"].visible);
        for (const char* name : kSettings) EXPECT_FALSE(port[name].enabled) << name;
        EXPECT_TRUE(port["Label26"].visible);
        EXPECT_EQ(port.count, 10);
        EXPECT_TRUE(port["CheckBox1"].checked);
        EXPECT_TRUE(port["CheckBox2"].checked);
    };
    // A whole round of ten, its summary declined, then the next round stopped.
    window.Click("BitBtn1");
    EXPECT_FALSE(port["Panel1"].visible);
    EXPECT_EQ(port.gaugeMax, 10);
    // Eight right, one wrong and one right make the ten questions of the preset. The single
    // message is the summary, and declining it starts the next round.
    Play("RRRRRRRRWR");
    ASSERT_EQ(port.messages.size(), 1u);
    window.Click("BitBtn2");
    stillLocked("STOP after a whole round");
    // The practice of its one mistake, then STOP.
    ASSERT_TRUE(port["BitBtn4"].enabled);
    // The round just stopped had no answers, so the mistake practised here comes from the finished
    // round before it.
    window.Click("BitBtn4");
    EXPECT_FALSE(port["Panel1"].visible);
    // STOP brings the panel back, and doing so must not enable the settings again.
    window.Click("BitBtn2");
    stillLocked("STOP in the practice");
    window.Click("Button1");
    EXPECT_EQ(port.aboutShown, 1);
    stillLocked("the About window");
}

TEST_F(TableWindowTest, APresetWithEveryKindKnownIsRefusedByStart)
{
    window.ApplyPreset(preset::FromFragment("znam=nazwy,symbole,wykladniki,liczby&zablokuj"));
    // Applying the preset raises no complaint; the refusal comes only when START is pressed.
    EXPECT_TRUE(port.messages.empty());
    window.Click("BitBtn1");
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], "Musi być\rwyłączona przynajmniej jedna opcja!");
    EXPECT_TRUE(port["Panel1"].visible);
}

// --- conversion rounds

TEST_F(TableWindowTest, TickingConversionDisablesTheKnownKindsAndUntickingGivesThemBack)
{
    // One box is ticked beforehand to show that disabling the known kinds does not clear them.
    port["CheckBox2"].checked = true;
    for (const bool ticked : {true, false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        // The box's state is changed before the click is passed on, because the window reads the
        // state to tell which way to switch.
        port["CheckBox7"].checked = ticked;
        window.Click("CheckBox7");
        for (const char* box : kKnownBoxes) EXPECT_EQ(port[box].enabled, !ticked) << box;
        // A box keeps its tick while it does not apply.
        EXPECT_TRUE(port["CheckBox2"].checked);
        EXPECT_TRUE(port["CheckBox1"].enabled);
        EXPECT_TRUE(port["CheckBox6"].enabled);
    }
    // Through a round and STOP the boxes stay as the conversion box left them.
    Play("|RRW.");
    // STOP shows the panel again but must not enable the four boxes, as the conversion box is
    // still ticked.
    for (const char* box : kKnownBoxes) EXPECT_FALSE(port[box].enabled) << box;
}

TEST_F(TableWindowTest, AConversionRoundWithEveryKindKnownIsPlayedToItsCertificate)
{
    // Every kind known makes START refuse a round on prefixes; a conversion round does not ask
    // about the kinds and has to start all the same.
    KnowAll(true);
    port["CheckBox7"].checked = true;
    window.Click("CheckBox7");
    // With Ok as the answer, the summary at the end leads to a certificate.
    port.answer = TMessageResult::Ok;
    Play("|");
    ASSERT_TRUE(port.messages.empty());
    for (int q = 0; q < 10; ++q) {
        EXPECT_TRUE(testing::ReadConversion(port["Label8"].text)) << port["Label8"].text;
        // A conversion question is embossed too, so its light copy has to follow the dark one.
        EXPECT_EQ(port["Label7"].text, port["Label8"].text);
        Play("R");
    }
    ASSERT_EQ(port.messages.size(), 1u);
    // Only the beginning of the message is compared; what follows the score is left open.
    EXPECT_TRUE(port.messages[0].starts_with("Zakończono test zamiany jednostek\rTwoja skuteczność to: 100 %"));
    EXPECT_EQ(port.printouts, 1);
    // STOP leads back to the panel, where the card of the finished round can be printed.
    Play(".");
    ASSERT_TRUE(port["BitBtn5"].enabled);
    window.Click("BitBtn5");
    ASSERT_EQ(port.cards.size(), 1u);
    EXPECT_EQ(port.cards[0].Summary.RangeText, "Zamiana jednostek z przedrostkami");
}

TEST_F(TableWindowTest, ALockedConversionPresetKeepsItsBoxAndTheKnownKindsDisabled)
{
    window.ApplyPreset(preset::FromFragment("pytania=10&zamiana&zablokuj"));
    EXPECT_TRUE(window.Conversion());
    EXPECT_FALSE(port["CheckBox7"].enabled);
    for (const char* box : kKnownBoxes) EXPECT_FALSE(port[box].enabled) << box;
    // A click that reached the box anyway changes nothing the lock set.
    window.Click("CheckBox7");
    // The click on the box recomputes the known kinds, and the lock has to win over that.
    for (const char* box : kKnownBoxes) EXPECT_FALSE(port[box].enabled) << box;
    EXPECT_FALSE(port["CheckBox7"].enabled);
    // The panel as the preset set it gives back the very fragment it was read from.
    EXPECT_EQ(window.TeachersFragment(), "pytania=10&zamiana&zablokuj");
}

TEST_F(TableWindowTest, TheTeachersLinkIsOfferedUnlessLockedAndCarriesThePanelAsItStands)
{
    window.OfferTeachersLink();
    EXPECT_TRUE(port["Label27"].visible);
    EXPECT_EQ(port["Label27"].text, "Link z tymi ustawieniami");
    port.count = 25;
    port["CheckBox3"].checked = true;
    port["CheckBox6"].checked = true;
    // Settings that are off leave no entry, and the parts keep a fixed order. The lock is added
    // although this panel is not locked itself, as the link is meant for a panel that is.
    EXPECT_EQ(window.TeachersFragment(), "pytania=25&znam=symbole&pokazuj&zablokuj");
    port["CheckBox7"].checked = true;
    EXPECT_EQ(window.TeachersFragment(), "pytania=25&znam=symbole&pokazuj&zamiana&zablokuj");
    port["CheckBox7"].checked = false;
    window.TeachersLinkCopied();
    EXPECT_EQ(port["Label27"].text, "Link skopiowany do schowka.");
    // Offering the link again puts its first caption back after the note that it was copied.
    window.OfferTeachersLink();
    EXPECT_EQ(port["Label27"].text, "Link z tymi ustawieniami");

    // The locked window has a port of its own, so the lock does not touch the panel checked above.
    FakePort lockedPort;
    TTableWindow locked{lockedPort, random, clock};
    locked.FormCreate();
    // A preset of nothing but the lock is enough to withhold the link.
    locked.ApplyPreset(preset::FromFragment("zablokuj"));
    locked.OfferTeachersLink();
    EXPECT_FALSE(lockedPort["Label27"].visible);
}

} // namespace
} // namespace lumarek
