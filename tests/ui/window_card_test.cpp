// The result card from the window: the table's rounds played through real
// clicks, the card printed through a stand-in for the print dialog into a PDF
// and read back; Cancel, a printing error and a round cut off by STOP.

#include "card_read_back.h"
#include "card_rounds.h"
#include "conversion_reader.h"
#include "spin_edit.h"
#include "window_support.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace lumarek::testing {
namespace {

// Plays rounds through clicks and prints their cards through a replaced print dialog. The
// replacement reads the file name and the answer from the fixture at each call, so a test can
// change either between two clicks. Play notes what the window showed for each mistake, and the
// card is compared with those notes, not with the quiz's own record.
class ResultCard : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        window.SetCardPrintDialog([this](QPrinter& printer, QWidget* parent) {
            ++dialogs;
            EXPECT_EQ(parent, &window);
            // As "Print to File" would, unless cancelled.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // The printer has been set to the file even when the answer is false, so a missing PDF
            // shows that Cancel really stopped the printing.
            return dialogAnswer;
        });
    }

    // START with the round's settings, then its acts; the summary answered Cancel.
    std::vector<TSeenMistake> Play(const TCardRound& r)
    {
        Find<TSpinEdit>("SpinEdit1")->SetValue(r.questions);
        Tick(1, r.commonOnly);
        // known[0] to known[3] belong to boxes 2 to 5. Boxes are set to off as well, which clears
        // what an earlier round left ticked.
        for (int k = 0; k < 4; ++k) Tick(k + 2, r.known[static_cast<std::size_t>(k)]);
        Click("BitBtn1");
        std::vector<TSeenMistake> seen;
        int number = 0;
        for (const char act : r.acts) {
            // Counts right answers too, so the acts "RWS" give mistakes numbered 2 and 3.
            ++number;
            const std::string question = Text("Label8").toStdString();
            // Worked out from the question as shown and before any click, because the click brings
            // the next question.
            const std::string right = ReadQuestion(question).Answer();
            if (act == 'R') {
                Click(window.AnswerButton(RightButton()));
            } else if (act == 'W') {
                const int wrong = WrongButton();
                // The caption is copied before the click for the same reason: afterwards the
                // button belongs to another question.
                seen.push_back({number, question, window.AnswerButton(wrong)->text().toStdString(), right});
                Click(window.AnswerButton(wrong));
            } else {
                // A skipped question has no answer of the pupil's, which nullopt keeps apart from
                // a wrong one.
                seen.push_back({number, question, std::nullopt, right});
                Click("BitBtn3");
            }
        }
        return seen;
    }

    QWidget* Card() const { return Find("BitBtn5"); }

    QTemporaryDir dir;
    // Members are initialized in the order they are declared, so dir has to stay above pdf.
    QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    int dialogs = 0;
    bool dialogAnswer = true;
};

TEST_F(ResultCard, EachRoundOfTheTablePrintsItsCardAsText)
{
    const std::string today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    for (const TCardRound& r : kCardRounds) {
        SCOPED_TRACE(r.label);
        // The messages and the PDF of the round before are cleared, so neither can pass for the
        // output of this one.
        messages.clear();
        QFile::remove(pdf);
        const auto seen = Play(r);
        // The summary box as it always was.
        ASSERT_EQ(messages.size(), 1u);
        // The three texts are put in by one arg() call, so a percent sign inside one of them is
        // not taken for a place marker. Their sizes are passed along, so they need no closing
        // zero.
        QString summary = QStringLiteral("Zakończono test\r%1\r%2\r%3")
                              .arg(QString::fromUtf8(r.percent.data(), static_cast<qsizetype>(r.percent.size())),
                                   QString::fromUtf8(r.grade.data(), static_cast<qsizetype>(r.grade.size())),
                                   QString::fromUtf8(r.remark.data(), static_cast<qsizetype>(r.remark.size())));
        if (r.offersCertificate)
            summary += QStringLiteral("\rJeżeli chcesz wydrukować cenzurkę kliknij na klawisz \"OK\"");
        EXPECT_EQ(messages[0].text, summary);
        EXPECT_EQ(messages[0].buttons, r.offersCertificate ? TMessageButtons::OkCancel : TMessageButtons::Ok);

        // The summary is followed by a new round; BitBtn2 leaves it and brings back the panel,
        // where the card button is.
        Click("BitBtn2");
        ASSERT_TRUE(Card()->isEnabled());
        const int before = dialogs;
        Click(Card());
        EXPECT_EQ(dialogs, before + 1);
        // Checked first and fatally, as comparing the text makes little sense if the PDF is
        // missing or has the wrong number of pages.
        ASSERT_EQ(PdfPages(pdf), r.pages);
        EXPECT_EQ(Flowing(PdfText(pdf)).toStdString(), Flowing(ExpectedCardLines(r, seen, today)).toStdString());
        // The panel stays, with nothing more said.
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(messages.size(), 1u);
    }
}

TEST_F(ResultCard, AConversionRoundsCardShowsItsQuestionsAndAnswersAsTheyWereShown)
{
    Tick(7);
    Click("BitBtn1");
    std::vector<std::string> expected;
    for (int q = 1; q <= 10; ++q) {
        const std::string question = Text("Label8").toStdString();
        ASSERT_TRUE(ReadConversion(question)) << question;
        // Two wrong answers, at 3 and 7, and the rest right, which gives the "8 z 10" looked for
        // below.
        if (q == 3 || q == 7) {
            // Both captions are taken from the buttons themselves, since the card must repeat them
            // exactly as shown, and before the click that replaces them.
            const std::string right = window.AnswerButton(RightButton())->text().toStdString();
            const int wrong = WrongButton();
            expected.push_back("Pytanie " + std::to_string(q) + ": " + question);
            expected.push_back("Twoja odpowiedź: " + window.AnswerButton(wrong)->text().toStdString() +
                               "; poprawna odpowiedź: " + right);
            Click(window.AnswerButton(wrong));
        } else {
            Click(window.AnswerButton(RightButton()));
        }
    }
    ASSERT_EQ(messages.size(), 1u);
    Click("BitBtn2");
    Click(Card());
    ASSERT_EQ(PdfPages(pdf), 1);
    const std::string text = Flowing(PdfText(pdf)).toStdString();
    // Several printed lines in one string: this also checks that they follow each other in this
    // order with nothing between them.
    for (const std::string& line : {std::string("Liczba pytań: 10 Pytania o wszystkie przedrostki Zakres: Zamiana "
                                                "jednostek z przedrostkami Poprawne odpowiedzi: 8 z 10")}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    for (const std::string& line : expected) {
        EXPECT_NE(text.find(Flowing(QString::fromStdString(line)).toStdString()), std::string::npos) << line << "\n"
                                                                                                     << text;
    }
}

TEST_F(ResultCard, CancelPrintsNothingAndChangesNothing)
{
    const auto seen = Play(kCardRounds[2]);
    Click("BitBtn2");
    // Remembered rather than assumed, so the test only demands that Cancel leaves the button as it
    // was.
    const bool practice = Find("BitBtn4")->isEnabled();
    dialogAnswer = false;
    Click(Card());
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Card()->isEnabled());
    EXPECT_EQ(Find("BitBtn4")->isEnabled(), practice);
    EXPECT_EQ(messages.size(), 1u);
    // The last round is optional, so it is checked before it is dereferenced. Its mistakes must
    // survive Cancel, because the second click prints from them.
    ASSERT_TRUE(window.Quiz().LastFinishedRound());
    EXPECT_EQ(window.Quiz().LastFinishedRound()->Mistakes.size(), seen.size());

    // OK afterwards prints the same round.
    dialogAnswer = true;
    Click(Card());
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(ResultCard, APrintingErrorGoesToTheErrorReportAndThePanelStays)
{
    Play(kCardRounds[1]);
    Click("BitBtn2");
    pdf = dir.filePath(QStringLiteral("no-such-folder/card.pdf"));
    // Must exist before the click, so that it is ready to answer the error box when that opens.
    TBoxAnswerer answerer(QStringLiteral("OK"));
    Click(Card());
    // The report may appear only after the click has returned, so the test waits for it instead of
    // looking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.seen.empty(); }));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Printer selected is not valid."));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Card()->isEnabled());
}

TEST_F(ResultCard, IsDisabledUntilARoundIsFinishedAndARoundCutOffByStopHasNone)
{
    EXPECT_FALSE(Card()->isEnabled());
    Click("BitBtn1");
    // Five answers are fewer than any round has, so BitBtn2 cuts this one off. Its mistakes can
    // still be practised, but it yields no card.
    for (int q = 0; q < 5; ++q) Click(window.AnswerButton(WrongButton()));
    Click("BitBtn2");
    EXPECT_FALSE(Card()->isEnabled());
    EXPECT_TRUE(Find("BitBtn4")->isEnabled());
    // A click on a disabled button has no effect, and the count of dialogs confirms it.
    Click(Card());
    EXPECT_EQ(dialogs, 0);
}

// The real dialog: opened over the window, beginning at the default printer;
// its Cancel prints nothing.
TEST_F(ResultCard, TheSystemDialogOpensOverTheWindowAndItsCancelPrintsNothing)
{
    window.SetCardPrintDialog(SystemPrintDialog());
    Play(kCardRounds[0]);
    Click("BitBtn2");
    QString printer;
    bool seen = false;
    // Scheduled before the click, because the modal dialog holds the click until it is closed. The
    // timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        // A failed assertion in here leaves only the lambda, not the test; the check on "seen"
        // below also catches a dialog that did not appear.
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); }));
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        seen = true;
        EXPECT_EQ(dialog->parentWidget(), &window);
        // The name is copied before reject(), since the dialog and its printer may be gone once
        // the click returns.
        printer = dialog->printer()->printerName();
        dialog->reject();
    });
    Click(Card());
    EXPECT_TRUE(seen);
    // A QPrinter made without arguments takes the system's default printer. With none installed
    // both names are empty and still agree.
    EXPECT_EQ(printer, QPrinter().printerName());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Card()->isEnabled());
}

} // namespace
} // namespace lumarek::testing
