// Conversion rounds in the Qt window: the box and the four boxes it disables,
// whole rounds played from what the window shows (the summary's boundaries,
// STOP, the practice of the mistakes), and the hand-worked questions as the
// window shows them.

#include "conversion_cases.h"
#include "spin_edit.h"
#include "window_support.h"

#include <QCheckBox>

#include <set>

namespace lumarek::testing {
namespace {

constexpr const char* kKnownBoxes[] = {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"};

class Conversion : public WindowTest {
protected:
    // Ticks "Zamiana jednostek" with a click, as the pupil does.
    void TickConversion(bool on = true) { Tick(7, on); }

    // One question answered: 'R' right, 'W' wrong, 'S' skipped.
    void Act(char act)
    {
        ASSERT_TRUE(ReadConversion(Text("Label8").toStdString())) << Text("Label8").toStdString();
        if (act == 'R') Click(window.AnswerButton(RightButton()));
        if (act == 'W') Click(window.AnswerButton(WrongButton()));
        if (act == 'S') Click("BitBtn3");
    }
};

TEST_F(Conversion, TheBoxDisablesTheKnownKindsWhileItIsTicked)
{
    auto* box = Find<QCheckBox>("CheckBox7");
    EXPECT_EQ(box->text(), QStringLiteral("Zamiana jednostek"));
    EXPECT_FALSE(box->isChecked());
    Tick(3);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        TickConversion(on);
        for (const char* name : kKnownBoxes) EXPECT_EQ(Find(name)->isEnabled(), !on) << name;
        EXPECT_TRUE(Find<QCheckBox>("CheckBox3")->isChecked());
        EXPECT_TRUE(Find("CheckBox1")->isEnabled());
    }
    // Space on the focused box does what a click does.
    box->setFocus();
    Key(Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    for (const char* name : kKnownBoxes) EXPECT_FALSE(Find(name)->isEnabled()) << name;
    // Tab passes over the disabled boxes: from the common prefixes to the right column.
    Find("CheckBox1")->setFocus();
    for (const char* expected : {"CheckBox6", "CheckBox7", "BitBtn1"}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), QLatin1String(expected));
    }
}

struct TBoundary {
    int questions;
    const char* acts;
    int percent;
    bool certificate;
};

TEST_F(Conversion, WholeRoundsEndWithTheSummaryAndTheCertificateFrom81PerCent)
{
    static const TBoundary kRounds[] = {
        {10, "RRRRRRRRRR", 100, true},
        {10, "RRWRRRRRSR", 80, false},
        {16, "RRRWRRRRRSRRRRWR", 81, true},
    };
    // Every kind known: a conversion round asks none of them.
    for (int k = 2; k <= 5; ++k) Tick(k);
    TickConversion();
    for (const TBoundary& r : kRounds) {
        SCOPED_TRACE(r.acts);
        messages.clear();
        Find<TSpinEdit>("SpinEdit1")->SetValue(r.questions);
        Click("BitBtn1");
        ASSERT_FALSE(PanelShown());
        for (const char* act = r.acts; *act; ++act) {
            EXPECT_EQ(VisibleAnswers(), 16);
            Act(*act);
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(
            QStringLiteral("Zakończono test zamiany jednostek\rTwoja skuteczność to: %1 %").arg(r.percent)))
            << messages[0].text.toStdString();
        EXPECT_EQ(messages[0].buttons, r.certificate ? TMessageButtons::OkCancel : TMessageButtons::Ok);
        // The next round follows with conversion questions.
        EXPECT_TRUE(ReadConversion(Text("Label8").toStdString()));
        Click("BitBtn2");
        ASSERT_TRUE(window.Quiz().LastFinishedRound());
        EXPECT_EQ(window.Quiz().LastFinishedRound()->Summary.RangeText, "Zamiana jednostek z przedrostkami");
    }
}

TEST_F(Conversion, StopCutsARoundOffAndItsMistakesArePractisedWithTheirCaptions)
{
    Tick(1);
    TickConversion();
    Click("BitBtn1");
    EXPECT_EQ(VisibleAnswers(), 10);
    const QString missed = Text("Label8");
    std::vector<QString> captions;
    for (int b = 1; b <= 10; ++b) captions.push_back(window.AnswerButton(b)->text());
    Act('W');
    Act('R');
    Click("BitBtn2");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(Find("BitBtn5")->isEnabled()) << "a round cut off has no card";
    ASSERT_TRUE(Find("BitBtn4")->isEnabled());

    Click("BitBtn4");
    EXPECT_EQ(Text("Label10"), QStringLiteral("Powtórka: 1 z 1"));
    EXPECT_EQ(Text("Label8"), missed);
    for (int b = 1; b <= 10; ++b) EXPECT_EQ(window.AnswerButton(b)->text(), captions[b - 1]) << b;
    Click(window.AnswerButton(WrongButton()));
    EXPECT_EQ(Text("Label8"), missed) << "a miss in the practice keeps the question";
    Click(window.AnswerButton(1)); // the mark taken away, the question again
    Click(window.AnswerButton(RightButton()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Powtórzono pytań: 1."));
    EXPECT_TRUE(PanelShown());
    for (const char* name : kKnownBoxes) EXPECT_FALSE(Find(name)->isEnabled()) << name;
}

// The hand-worked questions, shown on the window as the round shows a question.
TEST_F(Conversion, TheHandWorkedQuestionsAreShownAsWritten)
{
    TickConversion();
    Click("BitBtn1");
    for (const TConversionCase& c : ConversionCases()) {
        SCOPED_TRACE(c.name);
        TTableWindow& table = window.Table();
        table.SetQuestionText(c.text);
        for (std::size_t k = 0; k < c.captions.size(); ++k) {
            const int b = static_cast<int>(k) + 1;
            table.SetAnswerCaption(b, c.captions[k]);
            table.SetAnswerVisible(b, true);
        }
        for (int b = static_cast<int>(c.captions.size()) + 1; b <= kAnswerButtons; ++b) {
            table.SetAnswerVisible(b, false);
        }
        EXPECT_EQ(Text("Label8").toStdString(), c.text);
        EXPECT_EQ(Text("Label7").toStdString(), c.text);
        std::set<int> fitting;
        for (int b = 1; b <= kAnswerButtons; ++b) {
            const TODP* button = window.AnswerButton(b);
            if (!button->isVisible()) continue;
            EXPECT_EQ(button->text().toStdString(), c.captions[static_cast<std::size_t>(b - 1)]);
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 4)
                << button->text().toStdString();
            if (ReadConversion(Text("Label8").toStdString()).Fits(button->text().toStdString())) fitting.insert(b);
        }
        EXPECT_EQ(fitting, std::set<int>{c.correctRow});
        // The question lies inside the window.
        const QWidget* label = Find("Label7");
        EXPECT_LE(label->geometry().right(), window.width() - 1);
    }
}

} // namespace
} // namespace lumarek::testing
