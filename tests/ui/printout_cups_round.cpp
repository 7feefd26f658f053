// A whole round played in the real main window, ending in a certificate on
// whatever default printer the environment offers. cups_print.sh runs these
// with a CUPS queue as the default destination and with no server at all.

#include "answer_key.h"
#include "box_answerer.h"
#include "formatka2_Unit.h"
#include "random_source.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace lumarek;

namespace {

std::string Texts(const std::vector<lumarek::testing::TSeenBox>& boxes)
{
    QStringList texts;
    for (const lumarek::testing::TSeenBox& box : boxes) texts << box.text;
    return texts.join(QStringLiteral(" | ")).toStdString();
}

class CupsRound : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

    // The shown answer button whose caption answers the question on screen.
    QWidget* RightButton() const
    {
        const QString question = window.findChild<QLabel*>(QStringLiteral("Label8"))->text();
        const QString answer = QString::fromStdString(lumarek::testing::ReadQuestion(question.toStdString()).Answer());
        for (int b = 1; b <= kAnswerButtons && !answer.isEmpty(); ++b) {
            if (window.AnswerButton(b)->isVisible() && window.AnswerButton(b)->text() == answer) {
                return window.AnswerButton(b);
            }
        }
        ADD_FAILURE() << "no answer button fits " << question.toStdString();
        return window.AnswerButton(1);
    }

    // START, then every question of the default ten answered right.
    void PlayPerfectRound()
    {
        Click(window.findChild<QWidget*>(QStringLiteral("BitBtn1")));
        for (int question = 1; question <= 10; ++question) {
            ASSERT_EQ(window.Quiz().QuestionNo(), question);
            Click(RightButton());
        }
    }

    TQuizRandom random;
    TSystemClock clock;
    TFormatka2 window{random, clock};
};

TEST_F(CupsRound, PrintsTheCertificateOnTheDefaultPrinter)
{
    lumarek::testing::TBoxAnswerer pressOk(QStringLiteral("OK"));
    PlayPerfectRound();
    // An error would be reported from the event queue, after the click.
    QCoreApplication::processEvents();
    ASSERT_EQ(pressOk.seen.size(), 1u) << "boxes: " << Texts(pressOk.seen);
    EXPECT_TRUE(pressOk.seen[0].text.contains(QStringLiteral("Uzyskana ocena: celujący")));
    EXPECT_EQ(pressOk.seen[0].buttons, QStringList({QStringLiteral("OK"), QStringLiteral("Anuluj")}));
    EXPECT_EQ(window.Quiz().QuestionNo(), 1);
    EXPECT_EQ(window.Quiz().Score(), 0);
}

TEST_F(CupsRound, WithoutADefaultPrinterReportsItAndGoesOn)
{
    lumarek::testing::TBoxAnswerer pressOk(QStringLiteral("OK"));
    PlayPerfectRound();
    // The error is reported from the event queue, once the click is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressOk.seen.size() >= 2; }, 10000));
    ASSERT_EQ(pressOk.seen.size(), 2u) << "boxes: " << Texts(pressOk.seen);
    EXPECT_EQ(pressOk.seen[1].text, QStringLiteral("There is no default printer currently selected."));
    EXPECT_EQ(pressOk.seen[1].icon, QMessageBox::Critical);
    // The round has reset and the next one goes on.
    EXPECT_EQ(window.Quiz().QuestionNo(), 1);
    EXPECT_EQ(window.Quiz().Score(), 0);
    Click(RightButton());
    EXPECT_EQ(window.Quiz().QuestionNo(), 2);
    EXPECT_EQ(window.Quiz().Score(), 1);
}

} // namespace
