// Long runs through the real window: a thousand rounds of every kind, and random
// typing and pasting into the count field before START.

#include "window_support.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

using namespace lumarek;

// Resident memory of this process in bytes; 0 where it cannot be read.
long long ResidentBytes()
{
    // On Linux this file gives sizes in pages, the total first and the resident part second. On a
    // system without it the open fails and the result is 0, which turns the growth check off.
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long pages = 0, resident = 0;
    const int read = std::fscanf(f, "%lld %lld", &pages, &resident);
    std::fclose(f);
    // Both numbers must have been read. Each page counts as 4096 bytes, so 2560 resident pages
    // give 10,485,760.
    return read == 2 ? resident * 4096 : 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the sanitizer with a macro, Clang through __has_feature. That question needs its
// own nested #if, because a preprocessor without __has_feature cannot parse the call even behind a
// defined() test.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Drives the real window with choices drawn from one generator. Its seed is fixed and each test
// gets a new fixture, so a failing run can be repeated with the same build. The tests, the helpers
// and the message box hook all draw from that generator, so adding or moving a draw changes
// everything after it.
class Soak : public lumarek::testing::WindowTest {
protected:
    std::mt19937 pupil{20261215};
    int summaries = 0;
    int printouts = 0;
    QString lastSummary;

    void SetUp() override
    {
        WindowTest::SetUp();
        // Answers in place of a real box, which would wait for a click. Only summaries are
        // counted, and the last text is kept for the percentage check. A box with OK alone gets
        // Cancel and draws no random number.
        window.MessageBox = [this](const QString& text, TMessageButtons buttons) {
            if (text.startsWith(QStringLiteral("Zakończono test"))) {
                ++summaries;
                lastSummary = text;
            }
            // Accept the certificate now and then; the printer is a stand-in.
            return buttons == TMessageButtons::OkCancel && Chance(0.5) ? TMessageResult::Ok : TMessageResult::Cancel;
        };
        // Only counts the calls, so no printer is needed and the test can still see that the OK
        // answer led to a printout.
        window.CertificatePrinter = [this](const QImage&, const QString&, const QString&, const QString&,
                                           const QString&) { ++printouts; };
    }

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(pupil) < p; }
    // Both ends are included, so callers that pick from a list pass its size less one.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(pupil); }

    // A key press that produces one character, whatever key a keyboard has for it.
    static void TypeCharacter(QWidget* target, QChar c)
    {
        // For ASCII letters and digits the Qt key code equals the upper-case character code: 'a'
        // gives 0x41, Qt::Key_A. Others, such as 'ą', go as an unknown key, and the text in the
        // event carries the character.
        const int key = c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }

    void TypeCount(int count)
    {
        auto* field = Find("SpinEdit1");
        field->setFocus();
        // Selecting everything first makes the digits replace the old number instead of being
        // added to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::number(count));
    }

    // Sets the panel up at random (never all four kinds known) and starts.
    int StartRandomRound()
    {
        bool allKnown = true;
        // Boxes 2 to 5 are each ticked with probability 0.3, so all four come up together with
        // 0.3^4 = 0.0081, about once in 123 draws. Such a draw is thrown away and made again.
        do {
            allKnown = true;
            for (int b = 1; b <= 5; ++b) {
                const bool on = Chance(b == 1 ? 0.5 : 0.3);
                // Called for "off" as well, because the boxes still hold the settings of the round
                // before.
                Tick(b, on);
                if (b > 1) allKnown = allKnown && on;
            }
        } while (allKnown);
        const int count = Pick(10, 50);
        TypeCount(count);
        Click("BitBtn1");
        return count;
    }
};

TEST_F(Soak, AThousandRoundsOfEveryKind)
{
    // The baseline is taken after 100 rounds, so memory claimed once on first use does not count
    // as growth.
    long long afterHundred = 0;
    int rounds = 0;
    while (rounds < 1000) {
        const int count = StartRandomRound();
        ASSERT_FALSE(PanelShown());
        ASSERT_EQ(window.Quiz().GaugeMax(), count);
        const int rows = window.Table().CommonOnly() ? 10 : 16;
        const int before = summaries;
        bool stopped = false;
        // Counted apart from the window's own score, so the two can be checked against each other.
        int score = 0; // as the pupil counts it
        for (int q = 1; q <= count; ++q) {
            ASSERT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: %1").arg(q));
            ASSERT_EQ(VisibleAnswers(), rows);
            const int right = RightButton();
            ASSERT_NE(right, 0);
            // One draw decides the act: 60% the right answer, 25% a random row, 14% BitBtn3 and 1%
            // BitBtn2, which ends the round. At 1% a question, about a quarter of the 30-question
            // rounds are cut short.
            const double action = std::uniform_real_distribution<double>(0, 1)(pupil);
            if (action < 0.6) {
                Click(window.AnswerButton(right));
                ++score;
            } else if (action < 0.85) {
                const int picked = Pick(1, rows);
                Click(window.AnswerButton(picked));
                // A random row may happen to be the right one, and then it scores.
                score += picked == right ? 1 : 0;
            } else if (action < 0.99) {
                Click("BitBtn3");
            } else {
                Click("BitBtn2");
                stopped = true;
                break;
            }
            // The last answer brings the summary and then a new round with its score at 0, so the
            // gauge can be compared only before it.
            if (q < count) {
                ASSERT_EQ(Find<TGauge>("Gauge1")->Progress(), score);
            }
            if (q % 8 == 0) QCoreApplication::processEvents(); // let the window repaint now and then
        }
        if (stopped) {
            ASSERT_TRUE(PanelShown());
            ASSERT_EQ(summaries, before);
        } else {
            ASSERT_EQ(summaries, before + 1);
            // Whole-number division drops the fraction: 13 right out of 16 is 1300 / 16 = 81.
            ASSERT_TRUE(lastSummary.contains(QStringLiteral("Twoja skuteczność to: %1 %").arg(score * 100 / count)))
                << lastSummary.toStdString();
            // A finished round is followed at once by the next, already at question 1. The click
            // on BitBtn2 leaves it, so the panel is there for the next pass.
            ASSERT_EQ(window.Quiz().QuestionNo(), 1);
            ASSERT_EQ(window.Quiz().Score(), 0);
            Click("BitBtn2");
        }
        ++rounds;
        if (rounds == 100) afterHundred = ResidentBytes();
    }
    QCoreApplication::processEvents();
    EXPECT_GT(printouts, 0);
    const long long atEnd = ResidentBytes();
    RecordProperty("resident_growth_bytes", std::to_string(atEnd - afterHundred));
    // A baseline of 0 means the memory could not be read. The limit of 2 MiB over the remaining
    // 900 rounds leaves about 2330 bytes a round, so even a small leak in every round shows.
    if (!kSanitized && afterHundred > 0) {
        // LeakSanitizer watches the sanitized run; its shadow memory makes the
        // resident size meaningless there.
        EXPECT_LE(atEnd - afterHundred, 2LL * 1024 * 1024) << "grew from " << afterHundred << " to " << atEnd;
    }
}

TEST_F(Soak, RandomTypingAndPastingNeverStartsARoundOutsideTenToFifty)
{
    // Too small, too large, too long, signed, not a number, control characters and nothing at all:
    // each paste must leave the field usable.
    const QStringList pastes{
        QStringLiteral("5"),      QStringLiteral("99"),       QStringLiteral("abc"),    QStringLiteral("12345678"),
        QStringLiteral("-7"),     QStringLiteral("+3"),       QStringLiteral(",5"),     QStringLiteral("ąęśćżźół"),
        QStringLiteral("\t\r\n"), QStringLiteral("\x01\x1b"), QStringLiteral(" 4"),     QStringLiteral("0"),
        QStringLiteral("--"),     QStringLiteral("4 2"),      QString(300, QChar('9')), QString(),
    };
    const QList<Qt::Key> keys{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Home,
                              Qt::Key_End,       Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Return, Qt::Key_Enter,
                              Qt::Key_Escape,    Qt::Key_PageUp, Qt::Key_PageDown};
    const QString typed = QStringLiteral("0123456789+-,.aZ ąŁ%\u00B5");
    auto* field = Find("SpinEdit1");
    // Keys go to the spin field, but the raw text is read from the line edit inside it, since a
    // value could hide what was really typed.
    auto* edit = field->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    int started = 0;
    for (int attempt = 0; attempt < 600; ++attempt) {
        // The clicks on the buttons at the end of an attempt may have taken the focus away.
        field->setFocus();
        const int strokes = Pick(1, 12);
        for (int s = 0; s < strokes; ++s) {
            const int kind = Pick(0, 2);
            if (kind == 0) {
                TypeCharacter(field, typed[Pick(0, static_cast<int>(typed.size()) - 1)]);
            } else if (kind == 1) {
                QTest::keyClick(field, keys[Pick(0, static_cast<int>(keys.size()) - 1)]);
            } else {
                QGuiApplication::clipboard()->setText(pastes[Pick(0, static_cast<int>(pastes.size()) - 1)]);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            }
            // Checked after each stroke, so it holds in the middle of editing too, even when 300
            // nines are pasted.
            ASSERT_LE(edit->text().size(), 2) << edit->text().toStdString();
        }
        // START is clicked on whatever text the strokes left, perhaps empty or a single digit. The
        // round must still have 10 to 50 questions.
        Click("BitBtn1");
        if (!PanelShown()) {
            ++started;
            ASSERT_GE(window.Quiz().GaugeMax(), 10);
            ASSERT_LE(window.Quiz().GaugeMax(), 50);
            ASSERT_EQ(window.Table().QuestionCount(), window.Quiz().GaugeMax());
            // Back to the panel, or the next attempt would find no field to type into.
            Click("BitBtn2");
        }
    }
    // Nothing is ticked, so every START must have begun a round.
    EXPECT_EQ(started, 600);
}

} // namespace
