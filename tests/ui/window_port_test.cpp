// The Qt window as the shared window's port: what the shared window says of a
// control by its name reaches the widget of that name, and no other.

#include "answer_mark.h"
#include "layout.h"
#include "window_support.h"

#include <QAbstractSpinBox>
#include <QPushButton>

#include <functional>
#include <string>

namespace lumarek::testing {
namespace {

// Checks the way from a call on the shared window to the Qt widget it should change. A case pairs
// an act on TTableWindow with a check on the TFormatka2 window that holds it, and one test runs
// the cases in a loop. Each case gets a new window, shown and active before the act, so visibility
// and focus are real and nothing set by one case reaches the next. The clock and the random source
// are declared before the loop, because every window is built on the same two.
struct TPortCase {
    const char* what;
    std::function<void(TTableWindow&)> act;
    std::function<void(TFormatka2&)> check;
};

// Gives null both for a name that is not there and for a widget of another type than T.
// ADD_FAILURE is used because the ASSERT macros need a function that returns void; the failure
// names the control.
template <typename T = QWidget>
T* Named(const TFormatka2& window, const char* name)
{
    T* widget = window.findChild<T*>(QLatin1String(name));
    if (!widget) ADD_FAILURE() << "no control " << name;
    return widget;
}

QString Text(const TFormatka2& window, const char* label) { return Named<QLabel>(window, label)->text(); }
bool Checked(const TFormatka2& window, const char* box) { return Named<QAbstractButton>(window, box)->isChecked(); }
// This is the effective state: a widget is also disabled when a parent of it is.
bool Enabled(const TFormatka2& window, const char* name) { return Named(window, name)->isEnabled(); }
// True only while the window and every parent between are shown too, so the test shows the window
// before it acts.
bool Shown(const TFormatka2& window, const char* name) { return Named(window, name)->isVisible(); }

TEST(WindowPort, EachNameReachesItsWidget)
{
    const std::vector<TPortCase> cases{
        {"a check box ticked", [](TTableWindow& w) { w.SetChecked("CheckBox4", true); },
         [](TFormatka2& w) {
             EXPECT_TRUE(Checked(w, "CheckBox4"));
             for (const char* other : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5", "CheckBox6"}) {
                 EXPECT_FALSE(Checked(w, other)) << other;
             }
             // The tick must also come back to the shared window as a kind known: CheckBox4 goes
             // with pcExponent, and the neighbouring pcNumber must stay unknown.
             EXPECT_TRUE(w.Table().Known(TPrefixColumn::pcExponent));
             EXPECT_FALSE(w.Table().Known(TPrefixColumn::pcNumber));
         }},
        {"a check box disabled", [](TTableWindow& w) { w.SetEnabled("CheckBox2", false); },
         [](TFormatka2& w) {
             EXPECT_FALSE(Enabled(w, "CheckBox2"));
             EXPECT_TRUE(Enabled(w, "CheckBox3"));
         }},
        {"the count", [](TTableWindow& w) { w.SetCount(33); },
         [](TFormatka2& w) {
             // The count is read twice, as the text in the field and as the number the shared
             // window gets back from it.
             EXPECT_EQ(Named<QAbstractSpinBox>(w, "SpinEdit1")->text(), QStringLiteral("33"));
             EXPECT_EQ(w.Table().QuestionCount(), 33);
         }},
        {"an answer button's caption, place and mark",
         [](TTableWindow& w) {
             w.SetAnswerCaption(12, "kilo");
             w.SetAnswerVisible(12, true);
             w.SetAnswerTop(12, 180);
             w.SetAnswerMarked(12, true);
         },
         [](TFormatka2& w) {
             const auto* button = Named<QPushButton>(w, "ODP12");
             EXPECT_EQ(button->text(), QStringLiteral("kilo"));
             EXPECT_TRUE(button->isVisible());
             // SetAnswerTop gives a height and no column, so the button must keep the x of the
             // right column while its y becomes 180. ODP4, in the left column, must still be
             // hidden, unmarked and at its first place.
             EXPECT_EQ(button->pos(), QPoint(layout::kRightColumn, 180));
             EXPECT_TRUE(AnswerMarked(button));
             const auto* other = Named<QPushButton>(w, "ODP4");
             EXPECT_FALSE(other->isVisible());
             EXPECT_FALSE(AnswerMarked(other));
             EXPECT_EQ(other->pos(), QPoint(layout::kLeftColumn, InitialTop(4)));
         }},
        {"the question, embossed",
         [](TTableWindow& w) { w.SetQuestionText("Symbol \"k\" to przedrostek o następującej nazwie:"); },
         [](TFormatka2& w) {
             for (const char* label : {"Label7", "Label8"}) {
                 EXPECT_EQ(Text(w, label), QStringLiteral("Symbol \"k\" to przedrostek o następującej nazwie:"));
                 // The label must have been resized to the new text; at its old size a longer
                 // question would be cut.
                 EXPECT_EQ(Named<QLabel>(w, label)->size(), Named<QLabel>(w, label)->sizeHint()) << label;
             }
         }},
        {"the question's number shown", [](TTableWindow& w) { w.SetQuestionNumberVisible(true); },
         [](TFormatka2& w) {
             EXPECT_TRUE(Shown(w, "Label9"));
             EXPECT_TRUE(Shown(w, "Label10"));
         }},
        {"the gauge and its heading hidden",
         [](TTableWindow& w) {
             w.SetPanelVisible(false);
             w.SetGaugeVisible(false);
         },
         [](TFormatka2& w) {
             EXPECT_FALSE(Shown(w, "Gauge1"));
             EXPECT_FALSE(Shown(w, "Label2"));
             EXPECT_TRUE(Shown(w, "Label8"));
         }},
        {"the gauge's values", [](TTableWindow& w) { w.SetGauge(0, 40, 10); },
         [](TFormatka2& w) {
             const auto* gauge = Named<TGauge>(w, "Gauge1");
             // The call gives minimum, maximum and progress in that order, so 40 and 10 must not
             // come out swapped.
             EXPECT_EQ(gauge->Maximum(), 40);
             EXPECT_EQ(gauge->Progress(), 10);
         }},
        {"the panel hidden", [](TTableWindow& w) { w.SetPanelVisible(false); },
         [](TFormatka2& w) {
             // Hiding the panel also disables it and enables the two round buttons that lie under
             // it. The next case does the reverse.
             EXPECT_FALSE(Shown(w, "Panel1"));
             EXPECT_FALSE(Enabled(w, "Panel1"));
             EXPECT_TRUE(Enabled(w, "BitBtn2"));
             EXPECT_TRUE(Enabled(w, "BitBtn3"));
             // There may be no focused widget at all; the empty name then passes, as the rule is
             // just that the focus has left SpinEdit1.
             EXPECT_NE((QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()),
                       QStringLiteral("SpinEdit1"));
         }},
        {"the panel hidden and shown again",
         [](TTableWindow& w) {
             w.SetPanelVisible(false);
             w.SetPanelVisible(true);
         },
         [](TFormatka2& w) {
             EXPECT_TRUE(Shown(w, "Panel1"));
             EXPECT_TRUE(Enabled(w, "Panel1"));
             EXPECT_FALSE(Enabled(w, "BitBtn2"));
             EXPECT_FALSE(Enabled(w, "BitBtn3"));
             EXPECT_EQ((QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()),
                       QStringLiteral("SpinEdit1"));
         }},
    };
    SteppingClock clock;
    TQuizRandom random;
    for (const TPortCase& c : cases) {
        SCOPED_TRACE(c.what);
        TFormatka2 window(random, clock);
        window.show();
        window.activateWindow();
        // Qt reports no focus widget while none of the program's windows is active, so the focus
        // checks need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        c.act(window.Table());
        c.check(window);
    }
}

} // namespace
} // namespace lumarek::testing
