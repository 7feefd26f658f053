// A perfect round played in the real main window and its certificate printed
// on a stand-in printer (a PDF file in the folder named by
// LUMAREK_STAND_IN_PRINTOUTS). locked_down.sh runs it the way a locked-down
// lab account would: a read-only home, no XDG folders, a read-only program
// folder.

#include "answer_key.h"
#include "box_answerer.h"
#include "fake_printers.h"
#include "formatka2_Unit.h"
#include "pdf_read_back.h"
#include "random_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumarek;

namespace {

TEST(LockedDown, APerfectRoundIsPlayedAndItsCertificatePrinted)
{
    const QString folder = qEnvironmentVariable("LUMAREK_STAND_IN_PRINTOUTS");
    ASSERT_FALSE(folder.isEmpty()) << "LUMAREK_STAND_IN_PRINTOUTS names no folder";
    const QString pdf = QDir(folder).filePath(QStringLiteral("certificate.pdf"));

    // Locals are destroyed in reverse order, so the random source and the clock outlive the window
    // built from them.
    TQuizRandom random;
    TSystemClock clock;
    TFormatka2 window{random, clock};
    lumarek::testing::TFakePrinters printers;
    printers.defaultName = QStringLiteral("Sala 12");
    // Filed under the default printer's name, so that what the window prints there lands at the
    // path checked below.
    printers.files[printers.defaultName] = pdf;
    window.SetPrinterLookup(printers.Lookup());
    window.show();
    // The loop below picks buttons by isVisible(), which is false for a child widget until its
    // window is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Set up before the first click, because its record has to cover the whole round when the
    // boxes are counted.
    lumarek::testing::TBoxAnswerer pressOk(QStringLiteral("OK"));
    auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); };
    click(window.findChild<QWidget*>(QStringLiteral("BitBtn1")));
    for (int question = 1; question <= 10; ++question) {
        const QString text = window.findChild<QLabel*>(QStringLiteral("Label8"))->text();
        const QString answer = QString::fromStdString(lumarek::testing::ReadQuestion(text.toStdString()).Answer());
        // Stays null when no visible caption equals the answer, and the assertion then stops the
        // test before click dereferences it. Hidden buttons are passed over whatever text they
        // hold.
        QWidget* right = nullptr;
        for (int b = 1; b <= kAnswerButtons; ++b) {
            if (window.AnswerButton(b)->isVisible() && window.AnswerButton(b)->text() == answer) {
                right = window.AnswerButton(b);
            }
        }
        ASSERT_NE(right, nullptr) << "no answer button fits " << text.toStdString();
        click(right);
    }
    // Lets whatever the tenth click left in the event queue run before the results are read.
    QCoreApplication::processEvents();

    // Fatal, since the next line indexes the first entry.
    ASSERT_EQ(pressOk.seen.size(), 1u) << "only the summary, and no error report";
    EXPECT_TRUE(pressOk.seen[0].text.contains(QStringLiteral("Uzyskana ocena: celujący")));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << "nothing reached the stand-in printer";
    const lumarek::testing::TReadBack page = lumarek::testing::ReadBack(pdf);
    EXPECT_EQ(page.pages, 1);
    // QStringList::contains matches a whole line, so the grade must stand alone on its printed
    // line, while in the box's text above it need only occur somewhere.
    QStringList lines;
    for (const auto& line : page.lines) lines << lumarek::testing::Joined(line);
    EXPECT_TRUE(lines.contains(QStringLiteral("Kursant"))) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Uzyskana ocena: celujący")))
        << lines.join(QLatin1Char('|')).toStdString();
    // The next round has begun.
    EXPECT_EQ(window.Quiz().QuestionNo(), 1);
    EXPECT_EQ(window.Quiz().Score(), 0);
}

} // namespace
