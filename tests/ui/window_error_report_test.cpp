// The standard error report: an exception that leaves a handler is shown in a
// box and the program carries on.

#include "application.h"
#include "message_box.h"
#include "parity_cases.h"
#include "rules.h"
#include "window_support.h"

#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>

namespace lumarek::testing {
namespace {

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

// An object whose handler fails with the given text, or with no text at all.
class TThrowingObject : public QObject {
public:
    explicit TThrowingObject(const char* message) : message_(message) {}
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (message_) throw std::runtime_error(message_);
        throw 42;
    }

private:
    const char* message_;
};

// The title is the program file's name as the shared rule makes it.
QString ExpectedTitle()
{
    return QString::fromStdString(rules::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

TEST(ErrorReport, EverySharedCaseShowsItsTextUnderTheTitleWithAStopIcon)
{
    for (const parity::TErrorCase& c : parity::kErrorCases) {
        SCOPED_TRACE(c.shown);
        TThrowingObject failing(c.message);
        TBoxAnswerer answerer(QStringLiteral("OK"));
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8(c.shown));
        EXPECT_EQ(answerer.seen[0].title, ExpectedTitle());
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
        EXPECT_EQ(answerer.seen[0].buttons, QStringList{QStringLiteral("OK")});
    }
}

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
        EXPECT_EQ(box.title, ExpectedTitle());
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
