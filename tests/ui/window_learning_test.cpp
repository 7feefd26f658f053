// The learning aids in the window: the right answer shown after a miss, and the
// practice of a round's mistakes, played through real clicks.

#include "answer_mark.h"
#include "layout.h"
#include "learning_aid_cases.h"
#include "window_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>

#include <array>
#include <map>
#include <set>

namespace lumarek::testing {
namespace {

// Drives the window by clicks, keys and accessible actions, and judges it by what it then shows:
// label texts, button places, the gauge, descriptions and edge pixels. Most tests start a round,
// miss some questions and stop it, which brings back the panel with the practice button. Two
// parameterised suites take their rounds from shared case tables. The closing box of a round is
// looked for in messages; tests that finish a practice first clear window.MessageBox and let a
// TBoxAnswerer take the box. kMark is the dark green expected on the edge of a marked button.
const QColor kMark(0x00, 0x64, 0x00);

// The helpers keep no state of their own: each reads the window when called, so values to compare
// across a click must be saved before it.
class LearningAids : public WindowTest {
protected:
    // One question: 'R' right, 'W' wrong, 'S' DALEJ, '|' START.
    void Play(char act)
    {
        // The right or wrong button is worked out at the moment of the click, so a question must
        // be showing. A letter outside the four clicks nothing.
        if (act == '|') Click("BitBtn1");
        if (act == 'R') Click(window.AnswerButton(RightButton()));
        if (act == 'W') Click(window.AnswerButton(WrongButton()));
        if (act == 'S') Click("BitBtn3");
    }
    // One letter answers one question only while misses are not marked. With CheckBox6 ticked, or
    // in a practice, a miss leaves its question up and the next letter would merely move on from
    // it, so the callers play unticked rounds.
    void PlayAll(std::string_view acts)
    {
        for (const char a : acts) Play(a);
    }
    // Button numbers in ascending order, so comparing with a vector of one number proves both that
    // this button is marked and that no other is.
    std::vector<int> Marked() const
    {
        std::vector<int> marked;
        for (int b = 1; b <= kAnswerButtons; ++b) {
            if (AnswerMarked(window.AnswerButton(b))) marked.push_back(b);
        }
        return marked;
    }
    static QString Description(QWidget* w)
    {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }
    int Progress() const { return Find<TGauge>("Gauge1")->Progress(); }

    // Every answer button stands in a slot of its own column: 1 to 8 in the
    // left column's eight, 9 and 10 in the right column's top two, 11 to 16
    // in its six lower ones.
    void ExpectInTheirSlots() const
    {
        // Which button has which slot is left open, as the places change from question to
        // question. Only the heights are compared, 40 px apart from 140 down, so a slot taken
        // twice or left empty makes the collection differ.
        std::multiset<int> left, lower;
        for (int b = 1; b <= kAnswerButtons; ++b) {
            QPushButton* button = window.AnswerButton(b);
            EXPECT_EQ(button->x(), b <= 8 ? 125 : 340) << b;
            if (b <= 8) left.insert(button->y());
            if (b >= 11) lower.insert(button->y());
        }
        // These two are held to exact places because they take no part in the shuffling of the six
        // below them.
        EXPECT_EQ(window.AnswerButton(9)->y(), 140);
        EXPECT_EQ(window.AnswerButton(10)->y(), 180);
        EXPECT_EQ(left, (std::multiset<int>{140, 180, 220, 260, 300, 340, 380, 420}));
        EXPECT_EQ(lower, (std::multiset<int>{220, 260, 300, 340, 380, 420}));
    }
};

// The state before any round has been played. Fonts and colours are compared with neighbouring
// controls on the panel, so a change of the panel's look needs no change here as long as both
// follow it.
TEST_F(LearningAids, StartUntickedAndDisabledInThePanelsFontsAndColours)
{
    auto* box = Find<QCheckBox>("CheckBox6");
    auto* practice = Find<QPushButton>("BitBtn4");
    EXPECT_EQ(box->parentWidget(), Find("Panel1"));
    EXPECT_EQ(practice->parentWidget(), Find("Panel1"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(practice->isEnabled());
    EXPECT_TRUE(practice->isVisible());
    EXPECT_EQ(box->font(), Find("CheckBox5")->font());
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::WindowText),
              Find("CheckBox5")->palette().color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(practice->font(), Find("Button1")->font());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(practice)->text(QAccessible::Name),
              QStringLiteral("Powtórka błędów"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
              QStringLiteral("Pokazuj poprawną odpowiedź"));
}

TEST_F(LearningAids, TabVisitsTheLearningAidsAfterTheKnownFlags)
{
    Click("BitBtn1");
    // Tab skips disabled controls, so BitBtn4 needs a mistake to practise before it can appear in
    // the order below.
    Play('W');
    Click("BitBtn2");
    ASSERT_TRUE(Find("BitBtn4")->isEnabled());
    Find("CheckBox5")->setFocus();
    for (const char* expected : {"CheckBox6", "CheckBox7", "BitBtn4", "BitBtn1", "Button1", "SpinEdit1"}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), QLatin1String(expected));
    }
}

class LearningOffer : public LearningAids, public ::testing::WithParamInterface<TOfferCase> {};

// The acts may hold '|' to start a further round before STOP, so a case can span several rounds.
TEST_P(LearningOffer, PracticeButtonIsEnabledOnlyWithMistakesToPractise)
{
    const TOfferCase& c = GetParam();
    Click("BitBtn1");
    PlayAll(c.acts);
    Click("BitBtn2");
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Find("BitBtn4")->isEnabled(), c.enabled);
    Click("BitBtn4"); // a disabled button takes no click
    // The panel goes away only when a practice begins, so its absence must agree with the button
    // having been enabled.
    EXPECT_EQ(!PanelShown(), c.enabled);
    if (c.enabled) {
        // Both places take the same number, as nothing has been answered yet: with 3 to practise
        // the label reads "Powtórka: 3 z 3".
        EXPECT_EQ(Text("Label10"), QStringLiteral("Powtórka: %1 z %1").arg(c.practised));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LearningOffer, ::testing::ValuesIn(kOfferCases));

// Each way of moving on is tried after a wrong answer and after DALEJ, which makes 4 x 2 = 8
// questions, so the label ends at 9. The click that leaves a mark must not score, even when it
// lands on the right button.
TEST_F(LearningAids, TickedAMissMarksTheRightButtonUntilTheNextClickMovesOn)
{
    Tick(6);
    Click("BitBtn1");
    // What moves on from the mark: the right button, another wrong one, DALEJ,
    // and a screen reader pressing the button described as the right answer.
    for (const char* moveOn : {"right", "wrong", "DALEJ", "screen reader"}) {
        SCOPED_TRACE(moveOn);
        for (const char miss : {'W', 'S'}) {
            const QString number = Text("Label10");
            const QString question = Text("Label8");
            const int score = Progress();
            // Saved before the miss, together with the texts and the score, so that the marked
            // question can be shown to be the same one, unchanged.
            const int right = RightButton();
            Play(miss);

            ASSERT_EQ(Marked(), std::vector<int>{right});
            QPushButton* marked = window.AnswerButton(right);
            EXPECT_TRUE(marked->font().bold());
            // Picks a button other than the right one: 2 when the right one is 1, otherwise 1.
            EXPECT_FALSE(window.AnswerButton(right == 1 ? 2 : 1)->font().bold());
            EXPECT_EQ(Description(marked), QStringLiteral("Poprawna odpowiedź"));
            const QImage face = marked->grab().toImage();
            EXPECT_EQ(face.pixelColor(0, face.height() / 2), kMark);
            EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() - 1), kMark);
            EXPECT_EQ(Text("Label8"), question);
            EXPECT_EQ(Text("Label10"), number);
            EXPECT_EQ(Progress(), score);

            const std::string how = moveOn;
            if (how == "right") Click(marked);
            if (how == "wrong") Click(window.AnswerButton(right == 1 ? 2 : 1));
            if (how == "DALEJ") Click("BitBtn3");
            if (how == "screen reader") {
                QWidget* described = nullptr;
                for (int b = 1; b <= kAnswerButtons; ++b) {
                    if (Description(window.AnswerButton(b)) == QStringLiteral("Poprawna odpowiedź")) {
                        described = window.AnswerButton(b);
                    }
                }
                ASSERT_NE(described, nullptr);
                QAccessible::queryAccessibleInterface(described)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
                // The accessible press may take effect only once events are processed, so the mark
                // can still be there when doAction returns. Without the wait the checks below
                // could run too early.
                EXPECT_TRUE(QTest::qWaitFor([&] { return Marked().empty(); }));
            }
            EXPECT_TRUE(Marked().empty());
            EXPECT_FALSE(marked->font().bold());
            EXPECT_EQ(Description(marked), QString());
            EXPECT_EQ(Progress(), score);
            EXPECT_NE(Text("Label10"), number);
        }
    }
    // Eight questions done, none right.
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 9"));
    EXPECT_EQ(Progress(), 0);
}

TEST_F(LearningAids, UntickedTheRoundIsTheRoundWithoutAMark)
{
    Click("BitBtn1");
    for (int q = 1; q <= 10; ++q) {
        EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: %1").arg(q));
        // Questions 1, 4, 7 and 10 are answered wrong, 3, 6 and 9 skipped, and 2, 5 and 8 answered
        // right: three of ten, hence the 30 % below.
        Play(q % 3 == 0 ? 'S' : q % 3 == 1 ? 'W' : 'R');
        EXPECT_TRUE(Marked().empty());
        for (int b = 1; b <= kAnswerButtons; ++b) EXPECT_EQ(Description(window.AnswerButton(b)), QString());
    }
    ASSERT_EQ(messages.size(), 1u);
    // The message is split at its carriage returns, so the line has to match whole and not just
    // contain the figure.
    EXPECT_TRUE(messages[0].text.split(QLatin1Char('\r')).contains(QStringLiteral("Twoja skuteczność to: 30 %")));
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 1"));
}

class LearningPractice : public LearningAids, public ::testing::WithParamInterface<TPracticeCase> {};

// Keeps its own model of the practice, in left, misses and previous, and compares the window with
// it at every question. The expected questions come from the texts seen during the round.
TEST_P(LearningPractice, AWholePracticePlayedFromTheQuestionTexts)
{
    const TPracticeCase& c = GetParam();
    Tick(1, c.commonOnly);
    Click("BitBtn1");
    std::set<QString> missed;
    for (const char a : c.round) {
        // The text is read before the answer, which replaces it with the next question. A set
        // holds a question missed twice only once, just as the practice is to count it.
        if (a != 'R') missed.insert(Text("Label8"));
        Play(a);
    }
    Click("BitBtn2");
    const int score = Progress();
    const std::size_t boxes = messages.size();
    const int total = static_cast<int>(missed.size());
    std::array<int, kAnswerButtons + 1> before{};
    // Index 0 stays unused so that buttons keep their numbers from 1.
    for (int b = 1; b <= kAnswerButtons; ++b) before[static_cast<std::size_t>(b)] = window.AnswerButton(b)->y();
    bool lowerMoved = false;

    Click("BitBtn4");
    ASSERT_FALSE(PanelShown());
    EXPECT_FALSE(Find("Gauge1")->isVisible());
    EXPECT_FALSE(Find("Label2")->isVisible());
    EXPECT_TRUE(Find("BitBtn2")->isEnabled());
    EXPECT_EQ(VisibleAnswers(), c.commonOnly ? 10 : 16);

    // Must come before the last right answer, which opens the closing box. From here the box goes
    // to the answerer, and messages has to keep the size saved in boxes.
    window.MessageBox = nullptr;
    TBoxAnswerer answerer(QStringLiteral("OK"));
    std::map<QString, int> misses;
    int left = total;
    int missCount = 0;
    QString previous;
    // The limit on misses ends the loop if missed questions keep coming back without end.
    while (!PanelShown() && missCount < 100) {
        const QString question = Text("Label8");
        ASSERT_TRUE(missed.contains(question)) << question.toStdString();
        EXPECT_EQ(Text("Label10"), QStringLiteral("Powtórka: %1 z %2").arg(left).arg(total));
        EXPECT_EQ(Text("Label9"), Text("Label10"));
        // A question just missed must not return at once while others are left. With one left it
        // has no choice but to repeat.
        if (left > 1) {
            EXPECT_NE(question, previous);
        }
        previous = question;
        // The buttons in the slots of their columns; 11 to 16 move among the
        // right column's six lower slots only where the question's round had
        // all sixteen prefixes, and stay where they were, hidden, otherwise.
        ExpectInTheirSlots();
        for (int b = 11; b <= kAnswerButtons; ++b) {
            const bool moved = window.AnswerButton(b)->y() != before[static_cast<std::size_t>(b)];
            // Gathered over the whole practice: a single moved button at any question is enough,
            // since a shuffle may leave a button where it was.
            lowerMoved = lowerMoved || moved;
            if (c.commonOnly) {
                EXPECT_FALSE(moved) << b;
                EXPECT_FALSE(window.AnswerButton(b)->isVisible()) << b;
            }
        }
        const int right = RightButton();
        // The old count is compared. With c.misses at 2, a question is missed at counts 0 and 1
        // and answered right at its third showing.
        if (misses[question]++ < c.misses) {
            // Odd misses are wrong answers and even ones DALEJ, counted across all questions. The
            // mark is expected although this test does not tick CheckBox6, and left stays the same
            // because the question is still to be practised.
            Play(++missCount % 2 == 1 ? 'W' : 'S');
            EXPECT_EQ(Marked(), std::vector<int>{right});
            EXPECT_EQ(Text("Label8"), question);
            Click(window.AnswerButton(right)); // moves on
        } else {
            Click(window.AnswerButton(right));
            --left;
        }
        EXPECT_EQ(Progress(), score);
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(lowerMoved, !c.commonOnly);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Komunikat"));
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Powtórzono pytań: %1.").arg(total));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(answerer.seen[0].buttons, QStringList{QStringLiteral("OK")});
    // The practice ended with its own box only, and the score of the stopped round is still on the
    // gauge. The button stays enabled, so the same mistakes can be practised again.
    EXPECT_EQ(messages.size(), boxes);

    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(VisibleAnswers(), 0);
    EXPECT_FALSE(Find("Label10")->isVisible());
    EXPECT_TRUE(Find("Gauge1")->isVisible());
    EXPECT_EQ(Progress(), score);
    EXPECT_TRUE(Find("BitBtn4")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, LearningPractice, ::testing::ValuesIn(kPracticeCases));

// A round that asks one question twice and misses it both times has one
// question to practise.
TEST_F(LearningAids, AQuestionMissedTwiceInARoundIsPractisedOnce)
{
    clock.step = 0; // every question of the round is the same
    Click("BitBtn1");
    const QString question = Text("Label8");
    Play('W');
    // Confirms the premise: the number has moved to 2 while the text is the same. Otherwise "1 z
    // 1" below would not show that the two misses were merged.
    ASSERT_EQ(Text("Label8"), question);
    ASSERT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 2"));
    Play('S');
    Click("BitBtn2");
    Click("BitBtn4");
    ASSERT_FALSE(PanelShown());
    EXPECT_EQ(Text("Label10"), QStringLiteral("Powtórka: 1 z 1"));
    EXPECT_EQ(Text("Label8"), question);
    window.MessageBox = nullptr;
    TBoxAnswerer answerer(QStringLiteral("OK"));
    Play('R');
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Powtórzono pytań: 1."));
    EXPECT_TRUE(PanelShown());
}

// STOP is pressed while a mark is showing, the state most likely to leak. No box may appear, and
// in the following round the first right answer must move the score from 0 to 1 and the number to
// 2.
TEST_F(LearningAids, StopEndsAPracticeAndTheNextRoundCountsAsEver)
{
    Click("BitBtn1");
    PlayAll("WSR");
    Click("BitBtn2");
    Click("BitBtn4");
    ASSERT_FALSE(PanelShown());
    Play('W'); // marked
    ASSERT_EQ(Marked().size(), 1u);
    Click("BitBtn2");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(VisibleAnswers(), 0);
    EXPECT_TRUE(Find("Gauge1")->isVisible());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(FocusName(), QStringLiteral("SpinEdit1"));

    Click("BitBtn1");
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 1"));
    EXPECT_EQ(Progress(), 0);
    Play('R');
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 2"));
}

} // namespace
} // namespace lumarek::testing
