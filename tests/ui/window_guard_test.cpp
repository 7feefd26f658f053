// What clicks on the background do to the focus, how the count field's arrows
// follow its value, and what the settings under the hidden panel take in a round.

#include "window_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleValueInterface>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace lumarek::testing {
namespace {

class GuardTest : public WindowTest {
protected:
    TSpinEdit* Field() const { return Find<TSpinEdit>("SpinEdit1"); }

    // A click where the pupil would make it: on whatever the window shows at that
    // point of its client area.
    void ClickAt(const QPoint& at)
    {
        QWidget* target = window.childAt(at);
        if (!target) target = &window;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&window, at));
    }
    void Type(const QString& text)
    {
        Field()->setFocus();
        Key(Qt::Key_End);
        Key(Qt::Key_Backspace);
        Key(Qt::Key_Backspace);
        QTest::keyClicks(Field(), text);
    }
    QAccessibleInterface* Accessible(const char* name) const
    {
        return QAccessible::queryAccessibleInterface(Find(name));
    }
};

TEST_F(GuardTest, ClicksOnWhatIsNotAControlLeaveTheFocusWhereItWas)
{
    struct Case {
        const char* what;
        QPoint at; // in the window
    };
    // In the settings: the count field has the focus, with 5 typed.
    const Case settings[] = {
        {"the hatch beside the panel", {3, 300}},
        {"the band", {400, 30}},
        {"the logo", {40, 40}},
        {"the heading", {150, 30}},
        {"the panel's face", {8 + 380, 96 + 250}},
        {"the count's caption", {8 + 100, 96 + 88}},
        {"the help text's frame", {8 + 460, 96 + 300}},
        {"a line of help text", {8 + 520, 96 + 100}},
        {"a bevel", {8 + 100, 96 + 120}},
        {"the panel's edge", {8, 96 + 200}},
    };
    Type(QStringLiteral("5"));
    for (const Case& c : settings) {
        ClickAt(c.at);
        EXPECT_EQ(FocusName(), QStringLiteral("SpinEdit1")) << c.what;
        EXPECT_EQ(Field()->text(), QStringLiteral("5")) << c.what;
    }

    // In a round: START gives the focus to the window itself; then an answer
    // button has it.
    Click("BitBtn1");
    EXPECT_EQ(FocusName(), QStringLiteral("Formatka2"));
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), QStringLiteral("ODP1"));
    const Case round[] = {
        {"the question", {60, 110}},
        {"the question number", {560, 60}},
        {"the gauge", {600, 420}},
        {"its caption", {600, 335}},
        {"the lower-right disc", {650, 300}},
        {"the lower-left disc", {80, 430}},
        {"between the columns", {322, 300}},
        {"the hatch", {20, 200}},
    };
    for (const Case& c : round) {
        ClickAt(c.at);
        EXPECT_EQ(FocusName(), QStringLiteral("ODP1")) << c.what;
    }
    // A click on a control still takes the focus there.
    ClickAt({8 + 48, 448 + 12});
    EXPECT_EQ(FocusName(), QStringLiteral("BitBtn3"));
}

TEST_F(GuardTest, UpOrDownFromOutsideTheRangeGoesToTheNearerBound)
{
    struct Case {
        const char* typed;
        Qt::Key key;
        const char* shown;
    };
    const Case cases[] = {
        {"5", Qt::Key_Down, "10"}, {"5", Qt::Key_Up, "10"},    {"9", Qt::Key_Down, "10"}, {"-7", Qt::Key_Up, "10"},
        {"99", Qt::Key_Up, "50"},  {"99", Qt::Key_Down, "50"}, {"51", Qt::Key_Up, "50"},  {"0", Qt::Key_Down, "10"},
    };
    for (const Case& c : cases) {
        Type(QString::fromLatin1(c.typed));
        Key(c.key);
        EXPECT_EQ(Field()->text(), QString::fromLatin1(c.shown)) << c.typed << " " << c.key;
    }
}

// What the screen shows of the field's arrows, against what a fresh painting of
// the field shows: the same, as soon as the value has changed.
TEST_F(GuardTest, ArrowsShowTheirStateAsSoonAsTheValueChanges)
{
    const auto arrows = [this] {
        QStyleOptionSpinBox option;
        option.initFrom(Field());
        option.buttonSymbols = Field()->buttonSymbols();
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        QStyle* style = Field()->style();
        return style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, Field())
            .united(style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, Field()));
    };
    const auto settle = [] {
        for (int i = 0; i < 5; ++i) QTest::qWait(10);
    };
    const auto onScreen = [&] {
        const QRect area = arrows().translated(Field()->mapTo(&window, QPoint(0, 0)));
        return window.screen()->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
    };
    const auto painted = [&] { return Field()->grab(arrows()).toImage(); };

    struct Case {
        const char* label;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"typed to the upper bound", [this] { QTest::keyClick(Field(), Qt::Key_0); }},
        {"stepped back down", [this] { Key(Qt::Key_Down); }},
        {"typed below the range", [this] { Type(QStringLiteral("5")); }},
        {"stepped up to the lower bound", [this] { Key(Qt::Key_Up); }},
        {"set by assistive technology", [this] { Accessible("SpinEdit1")->valueInterface()->setCurrentValue(50); }},
    };
    Type(QStringLiteral("5"));
    settle();
    for (const Case& c : cases) {
        c.change();
        settle();
        EXPECT_EQ(onScreen().convertToFormat(QImage::Format_RGB32), painted().convertToFormat(QImage::Format_RGB32))
            << c.label << ", showing " << Field()->text().toStdString();
    }
    // The screen shows the field at all (the comparison above is not of two empty pictures).
    EXPECT_FALSE(onScreen().isNull());
}

TEST_F(GuardTest, NothingUnderTheHiddenPanelChangesInARound)
{
    Click("BitBtn1");
    ASSERT_FALSE(PanelShown());
    for (int q = 0; q < 6; ++q) Click(window.AnswerButton(RightButton()));

    // Assistive technology tries the count field and the check boxes.
    QAccessibleInterface* field = Accessible("SpinEdit1");
    for (const int value : {5, 0, 40, 99}) field->valueInterface()->setCurrentValue(value);
    if (QAccessibleEditableTextInterface* edit = field->editableTextInterface()) {
        edit->replaceText(0, 2, QStringLiteral("5"));
        edit->insertText(0, QStringLiteral("3"));
    }
    for (int i = 0; i < field->childCount(); ++i) field->child(i)->setText(QAccessible::Value, QStringLiteral("5"));
    EXPECT_EQ(Field()->text(), QStringLiteral("10"));
    for (const char* name : {"CheckBox1", "CheckBox2", "BitBtn1", "Button1"}) {
        QAccessibleInterface* control = Accessible(name);
        for (const QString& action : control->actionInterface()->actionNames()) {
            control->actionInterface()->doAction(action);
        }
        EXPECT_TRUE(control->state().disabled) << name;
    }
    for (int box = 1; box <= 5; ++box) {
        const QByteArray name = QStringLiteral("CheckBox%1").arg(box).toLatin1();
        EXPECT_FALSE(Find<QAbstractButton>(name.constData())->isChecked()) << box;
    }
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Find<TGauge>("Gauge1")->Maximum(), 10);

    // The keyboard in the round visits only the round's controls.
    QStringList visited;
    for (int i = 0; i < 20; ++i) {
        Key(Qt::Key_Tab);
        visited << FocusName();
    }
    for (const char* name : {"SpinEdit1", "CheckBox1", "CheckBox5", "BitBtn1", "Button1"}) {
        EXPECT_FALSE(visited.contains(QLatin1String(name))) << name;
    }

    // The round ends after its ten questions, with the answers it had.
    for (int q = 6; q < 10; ++q) Click(window.AnswerButton(RightButton()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.split(QLatin1Char('\r')).contains(QStringLiteral("Twoja skuteczność to: 100 %")))
        << messages[0].text.toStdString();
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 1"));
}

TEST_F(GuardTest, AfterStopAssistiveTechnologySetsTheCountWithinTenToFifty)
{
    Click("BitBtn1");
    Click("BitBtn2");
    ASSERT_TRUE(PanelShown());
    QAccessibleValueInterface* value = Accessible("SpinEdit1")->valueInterface();
    const std::pair<int, const char*> cases[] = {{37, "37"}, {5, "10"}, {0, "10"}, {99, "50"}, {50, "50"}};
    for (const auto& [set, shown] : cases) {
        value->setCurrentValue(set);
        EXPECT_EQ(Field()->text(), QLatin1String(shown)) << set;
    }
    QAccessibleInterface* box = Accessible("CheckBox1");
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(window.Table().CommonOnly());
    Click("BitBtn1");
    EXPECT_EQ(Find<TGauge>("Gauge1")->Maximum(), 50);
}

} // namespace
} // namespace lumarek::testing
