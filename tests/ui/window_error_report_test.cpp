// The standard error report: an exception that leaves a handler is shown in a
// box and the program carries on.

#include "application.h"
#include "message_box.h"
#include "window_support.h"

#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>

namespace lumarek::testing {
namespace {

TEST(ErrorReportText, AddsAFullStopAfterACharacterAboveIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Brak drukarki", "Brak drukarki."},
        {"Koniec.", "Koniec."},
        {"Uwaga!", "Uwaga!"},        // '!' lies below '.'
        {"a-", "a-"},                // '-' lies just below '.'
        {"ścieżka /", "ścieżka /."}, // '/' lies just above '.'
        {"strona 2", "strona 2."},
        {"spacja ", "spacja "},
        {"zażółć gęślą jaźń", "zażółć gęślą jaźń."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(ErrorReportText(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
    }
}

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopInTitleCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/lumarek", "lumarek"},
        {"C:/Program Files/Lumarek/LUMAREK.EXE", "Lumarek"},
        {"/opt/LuMaRek.bin.old", "Lumarek"},
        {"/tmp/ŁUK.exe", "Łuk"},
        {"/tmp/x", "x"},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
    }
}

TEST(MessageLines, SplitsTheEnginesLinesAtCarriageReturns)
{
    EXPECT_EQ(MessageLines(QStringLiteral("a\rb\rc")), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(MessageLines(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
    EXPECT_EQ(MessageLines(QStringLiteral("one line")), QStringLiteral("one line"));
}

// An object whose handler fails on a user event.
class TFailingObject : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++handled;
            throw std::runtime_error("Nie można otworzyć drukarki");
        }
        return QObject::event(e);
    }
};

TEST(ErrorReport, ShowsTheErrorAndTheProgramCarriesOn)
{
    TFailingObject failing;
    TBoxAnswerer answerer(QStringLiteral("OK"));
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(failing.handled, 2);
    ASSERT_EQ(answerer.seen.size(), 2u);
    for (const TSeenBox& box : answerer.seen) {
        EXPECT_EQ(box.text, QStringLiteral("Nie można otworzyć drukarki."));
        EXPECT_EQ(box.title, ApplicationTitle(QCoreApplication::applicationFilePath()));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    }
}

// A certificate that cannot be printed: the failure is reported once the round
// has moved on to its next question, and the window goes on working.
TEST_F(WindowTest, FailedPrintoutIsReportedAndTheRoundGoesOn)
{
    window.CertificatePrinter = [](const QImage&, const QString&, const QString&, const QString&, const QString&) {
        throw std::runtime_error("Brak drukarki domyślnej");
    };
    answer = TMessageResult::Ok;
    Click("BitBtn1");
    TBoxAnswerer answerer(QStringLiteral("OK"));
    for (int q = 1; q <= 10; ++q) Click(window.AnswerButton(RightButton()));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.seen.empty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Brak drukarki domyślnej."));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 1"));
    EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), 0);

    Click(window.AnswerButton(RightButton()));
    EXPECT_EQ(Find<TGauge>("Gauge1")->Progress(), 1);
    EXPECT_EQ(Text("Label10"), QStringLiteral(" Numer zadania: 2"));
}

} // namespace
} // namespace lumarek::testing
