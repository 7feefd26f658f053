// The count field: what it takes from the keyboard and the clipboard, and the
// count a round then has.

#include "window_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace lumarek::testing {
namespace {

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
    // Empties the field from the keyboard.
    void Clear()
    {
        Key(Qt::Key_End);
        Key(Qt::Key_Backspace);
        Key(Qt::Key_Backspace);
        ASSERT_EQ(Field()->text(), QString());
        beeps = 0;
    }
    int RoundLength()
    {
        Click("BitBtn1");
        return Find<TGauge>("Gauge1")->Maximum();
    }
};

TEST_F(CountFieldTest, TypedTextGivesARoundOfTenToFifty)
{
    const QString point = QLocale().decimalPoint();
    struct Case {
        const char* label;
        QString typed;
        QString shown; // what the field holds after typing
        int beeps;
        int round;
    };
    const Case cases[] = {
        {"too small", "5", "5", 0, 10},      {"too large", "99", "99", 0, 50},
        {"in range", "37", "37", 0, 37},     {"empty", "", "", 0, 10},
        {"letters", "ab", "", 2, 10},        {"third digit", "123", "12", 1, 12},
        {"Enter", "4\r", "4", 1, 10},        {"plus sign", "+2", "+2", 0, 10},
        {"minus sign", "-", "-", 0, 10},     {"decimal separator", "1" + point, "1" + point, 0, 10},
        {"blank and star", " *", "", 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Click("BitBtn2");
        Field()->setFocus();
        Clear();
        for (const QChar ch : c.typed) {
            if (ch == QLatin1Char('\r')) {
                Key(Qt::Key_Return);
            } else {
                QTest::keyClicks(Field(), QString(ch));
            }
        }
        EXPECT_EQ(Field()->text(), c.shown);
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_EQ(RoundLength(), c.round);
        EXPECT_EQ(Field()->text(), QString::number(c.round));
    }
}

TEST_F(CountFieldTest, LeavingTheFieldBringsItIntoRange)
{
    const std::pair<const char*, const char*> cases[] = {{"5", "10"}, {"77", "50"}, {"", "10"}, {"42", "42"}};
    for (const auto& [typed, corrected] : cases) {
        Field()->setFocus();
        Clear();
        QTest::keyClicks(Field(), QString::fromLatin1(typed));
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), QStringLiteral("CheckBox1"));
        EXPECT_EQ(Field()->text(), QString::fromLatin1(corrected)) << typed;
    }
}

TEST_F(CountFieldTest, SwitchingAwayFromTheProgramKeepsWhatIsTyped)
{
    Clear();
    QTest::keyClicks(Field(), QStringLiteral("5"));
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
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
    EXPECT_EQ(value->currentValue().toInt(), 37);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Z ilu pytań ma się składać runda?"));
}

TEST_F(CountFieldTest, ArrowsStepByOneWithinTenToFiftyAndThePageKeysNot)
{
    struct Case {
        const char* start;
        Qt::Key key;
        int presses;
        const char* shown;
    };
    const Case cases[] = {
        {"10", Qt::Key_Down, 1, "10"},
        {"10", Qt::Key_Up, 1, "11"},
        {"49", Qt::Key_Up, 3, "50"},
        {"50", Qt::Key_Up, 1, "50"},
        {"50", Qt::Key_Down, 2, "48"},
        {"5", Qt::Key_Up, 1, "10"},
        {"", Qt::Key_Up, 1, "11"},
        // Only the arrows step: the page keys leave the count as it is.
        {"20", Qt::Key_PageUp, 1, "20"},
        {"20", Qt::Key_PageDown, 1, "20"},
        {"49", Qt::Key_PageUp, 2, "49"},
        {"12", Qt::Key_PageDown, 1, "12"},
    };
    for (const Case& c : cases) {
        Clear();
        QTest::keyClicks(Field(), QString::fromLatin1(c.start));
        for (int i = 0; i < c.presses; ++i) Key(c.key);
        EXPECT_EQ(Field()->text(), QString::fromLatin1(c.shown)) << c.start << " " << c.key;
        EXPECT_EQ(beeps, 0);
    }
    // The arrow buttons step as the keys do.
    Clear();
    QTest::keyClicks(Field(), QStringLiteral("49"));
    QStyleOptionSpinBox option;
    option.initFrom(Field());
    option.subControls = QStyle::SC_SpinBoxUp;
    option.buttonSymbols = Field()->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = Field()->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, Field());
    for (int i = 0; i < 2; ++i) QTest::mouseClick(Field(), Qt::LeftButton, Qt::NoModifier, up.center());
    EXPECT_EQ(Field()->text(), QStringLiteral("50"));
}

// A screen reader presses START without moving the focus out of the field.
TEST_F(CountFieldTest, StartPressedFromElsewhereStillCorrectsTheField)
{
    Clear();
    QTest::keyClicks(Field(), QStringLiteral("99"));
    QAccessibleInterface* start = QAccessible::queryAccessibleInterface(Find("BitBtn1"));
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !PanelShown(); }));
    EXPECT_EQ(Find<TGauge>("Gauge1")->Maximum(), 50);
    EXPECT_EQ(Field()->text(), QStringLiteral("50"));
}

TEST_F(CountFieldTest, PastedTextFollowsTheSameRules)
{
    struct Case {
        const char* pasted;
        const char* shown;
        int round;
    };
    const Case cases[] = {{"7", "7", 10}, {"45", "45", 45}, {"123", "12", 12}, {"x1", "", 10}, {"+", "+", 10}};
    for (const Case& c : cases) {
        Click("BitBtn2");
        Field()->setFocus();
        Clear();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Field()->text(), QString::fromLatin1(c.shown)) << c.pasted;
        EXPECT_EQ(RoundLength(), c.round) << c.pasted;
    }
}

TEST(CountFieldValue, IsTheTextReadAsAnIntegerOrTen)
{
    const std::pair<const char*, int> cases[] = {{"10", 10}, {"5", 5},  {"+7", 7},  {"-3", -3},
                                                 {"", 10},   {"-", 10}, {"1.", 10}, {"1,", 10}};
    for (const auto& [text, value] : cases) EXPECT_EQ(TSpinEdit::ValueOf(QString::fromLatin1(text)), value) << text;
}

} // namespace
} // namespace lumarek::testing
