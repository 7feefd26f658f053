// The count field: what it takes from the keyboard and the clipboard, and the
// count a round then has.

#include "parity_cases.h"
#include "window_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace lumarek::testing {
namespace {

// Drives the count field with key events, pastes, mouse clicks and accessibility calls, then
// checks its text, its beeps and the length of the round that follows. A case is set up with
// SetText, which goes through Clear and Type, so the starting text passes the field's own key
// handling too. The beep counter is shared: SetUp hooks it to the field, and Clear and SetText
// reset it, so a test counts just what comes after them. RoundLength presses BitBtn1, so checks on
// the uncorrected text have to come before it.
class CountFieldTest : public WindowTest {
protected:
    TSpinEdit* Field() const { return Find<TSpinEdit>("SpinEdit1"); }

    int beeps = 0;

    void SetUp() override
    {
        WindowTest::SetUp();
        Field()->Beep = [this] { ++beeps; };
        Field()->setFocus();
    }
    // A shared case's text, with the user's decimal separator in it.
    static QString Shared(const char* text, const std::string& point)
    {
        return QString::fromStdString(parity::WithSeparator(text, point));
    }
    // Empties the field from the keyboard, types `text` and selects `length`
    // characters from `start` on (or puts the caret at `start`).
    void SetText(const char* text, int start, int length)
    {
        Clear();
        for (const QChar ch : Shared(text, QLocale().decimalPoint().toStdString())) Type(ch);
        // The selection belongs to the line edit inside the spin box, which has no call of its own
        // for selecting part of its text.
        QLineEdit* edit = Field()->findChild<QLineEdit*>();
        if (length > 0) {
            edit->setSelection(start, length);
        } else {
            edit->setCursorPosition(start);
        }
        // Beeps caused by typing the starting text don't count towards the case.
        beeps = 0;
    }
    // One character typed; "\r" is the Enter key.
    void Type(QChar ch)
    {
        if (ch == QLatin1Char('\r')) {
            Key(Qt::Key_Return);
        } else if (ch.unicode() < 0x80) {
            // keyClicks sends each character as a plain char, so it is used for ASCII alone.
            QTest::keyClicks(Field(), QString(ch));
        } else {
            // A letter beyond ASCII, as a keyboard layout that has it sends it.
            QTest::sendKeyEvent(QTest::Click, Field(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // Empties the field from the keyboard.
    void Clear()
    {
        // End drops a selection and puts the caret last. Two Backspaces then empty a text of up to
        // two characters; a longer one fails the check below, which leaves this helper but not the
        // calling test.
        Key(Qt::Key_End);
        Key(Qt::Key_Backspace);
        Key(Qt::Key_Backspace);
        ASSERT_EQ(Field()->text(), QString());
        beeps = 0;
    }
    // Starts a round as a side effect and takes the gauge's maximum as its number of questions.
    int RoundLength()
    {
        Click("BitBtn1");
        return Find<TGauge>("Gauge1")->Maximum();
    }
};

TEST_F(CountFieldTest, TypedTextGivesARoundOfTenToFifty)
{
    const std::string point = QLocale().decimalPoint().toStdString();
    for (const parity::TCountKeys& c : parity::kCountKeys) {
        SCOPED_TRACE(c.label);
        Click("BitBtn2");
        Field()->setFocus();
        SetText(c.before, c.start, c.length);
        for (const QChar ch : Shared(c.typed, point)) Type(ch);
        EXPECT_EQ(Field()->text(), Shared(c.shown, point));
        EXPECT_EQ(beeps, c.beeps);
        // Starting the round corrects the field, so the text as typed is compared before this and
        // the corrected count after it.
        EXPECT_EQ(RoundLength(), c.round);
        EXPECT_EQ(Field()->text(), QString::number(c.round));
    }
}

TEST_F(CountFieldTest, LeavingTheFieldBringsItIntoRange)
{
    const std::string point = QLocale().decimalPoint().toStdString();
    for (const parity::TCountCorrection& c : parity::kCountCorrections) {
        Field()->setFocus();
        // Just empties the field; the case's text is typed next, with the caret already at its
        // place.
        SetText("", 0, 0);
        for (const QChar ch : Shared(c.typed, point)) Type(ch);
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), QStringLiteral("CheckBox1"));
        EXPECT_EQ(Field()->text(), Shared(c.shown, point)) << c.typed;
    }
}

TEST_F(CountFieldTest, SwitchingAwayFromTheProgramKeepsWhatIsTyped)
{
    Clear();
    QTest::keyClicks(Field(), QStringLiteral("5"));
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // The event is sent straight to the field, so the real focus stays put. The 5 lies below
        // the minimum of 10 and has to survive both reasons; only the start of the round turns it
        // into 10.
        QFocusEvent away(QEvent::FocusOut, reason);
        QApplication::sendEvent(Field(), &away);
        EXPECT_EQ(Field()->text(), QStringLiteral("5")) << reason;
    }
    EXPECT_EQ(RoundLength(), 10);
}

TEST_F(CountFieldTest, AssistiveTechnologyReadsTheCountAndItsRange)
{
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Field());
    ASSERT_NE(field, nullptr);
    QAccessibleValueInterface* value = field->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 10);
    EXPECT_EQ(value->minimumValue().toInt(), 10);
    EXPECT_EQ(value->maximumValue().toInt(), 50);
    Clear();
    QTest::keyClicks(Field(), QStringLiteral("37"));
    // Read while the field still has the focus: the value follows the typing without waiting for a
    // correction.
    EXPECT_EQ(value->currentValue().toInt(), 37);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Z ilu pytań ma się składać runda?"));
}

TEST_F(CountFieldTest, ArrowsStepByOneWithinTenToFiftyAndThePageKeysNot)
{
    for (const parity::TCountSteps& c : parity::kCountSteps) {
        SetText(c.before, 0, 0);
        for (int i = 0; i < c.presses; ++i) Key(c.up ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(Field()->text(), QString::fromUtf8(c.shown)) << c.before << (c.up ? " up " : " down ") << c.presses;
        EXPECT_EQ(beeps, 0);
    }
    // Only the arrows step: the page keys leave the count as it is.
    struct Case {
        const char* start;
        Qt::Key key;
        int presses;
        const char* shown;
    };
    // A spin box steps by ten on the page keys by default, which would turn 20 into 30 or 10, 49
    // into 50 and 12 into 10.
    const Case cases[] = {
        {"20", Qt::Key_PageUp, 1, "20"},
        {"20", Qt::Key_PageDown, 1, "20"},
        {"49", Qt::Key_PageUp, 2, "49"},
        {"12", Qt::Key_PageDown, 1, "12"},
    };
    for (const Case& c : cases) {
        SetText(c.start, 0, 0);
        for (int i = 0; i < c.presses; ++i) Key(c.key);
        EXPECT_EQ(Field()->text(), QString::fromLatin1(c.shown)) << c.start << " " << c.key;
        EXPECT_EQ(beeps, 0);
    }
    // The arrow buttons step as the keys do.
    Clear();
    QTest::keyClicks(Field(), QStringLiteral("49"));
    // The option is filled by hand to ask the style where the up button lies, so the clicks hit it
    // whatever the style's layout.
    QStyleOptionSpinBox option;
    option.initFrom(Field());
    option.subControls = QStyle::SC_SpinBoxUp;
    option.buttonSymbols = Field()->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = Field()->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, Field());
    // The first click takes 49 to 50, the second has to stay at the maximum.
    for (int i = 0; i < 2; ++i) QTest::mouseClick(Field(), Qt::LeftButton, Qt::NoModifier, up.center());
    EXPECT_EQ(Field()->text(), QStringLiteral("50"));
}

// A screen reader presses START without moving the focus out of the field.
TEST_F(CountFieldTest, StartPressedFromElsewhereStillCorrectsTheField)
{
    Clear();
    QTest::keyClicks(Field(), QStringLiteral("99"));
    QAccessibleInterface* start = QAccessible::queryAccessibleInterface(Find("BitBtn1"));
    // No focus change happens here, so the correction made on leaving the field can't help: the
    // start itself has to turn 99 into 50.
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press action animates the click, which takes effect a little later, so the result has to
    // be waited for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !PanelShown(); }));
    EXPECT_EQ(Find<TGauge>("Gauge1")->Maximum(), 50);
    EXPECT_EQ(Field()->text(), QStringLiteral("50"));
}

TEST_F(CountFieldTest, PastedTextFollowsTheSameRules)
{
    const std::string point = QLocale().decimalPoint().toStdString();
    for (const parity::TCountPaste& c : parity::kCountPastes) {
        SCOPED_TRACE(c.label);
        Click("BitBtn2");
        Field()->setFocus();
        SetText(c.before, c.start, c.length);
        QGuiApplication::clipboard()->setText(Shared(c.pasted, point));
        // The paste replaces the selection SetText made, or goes in at the caret if the case
        // selects nothing.
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Field()->text(), Shared(c.shown, point));
        EXPECT_EQ(RoundLength(), c.round);
    }
}

} // namespace
} // namespace lumarek::testing
