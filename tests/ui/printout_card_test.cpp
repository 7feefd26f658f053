// The result card printed through the real code path into a PDF file and read
// back with pdftotext; the print dialog's Cancel and OK.

#include "card_printout.h"
#include "card_read_back.h"
#include "card_round_of.h"
#include "card_rounds.h"
#include "card_spacing.h"

#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lumarek;
using namespace lumarek::testing;

namespace {

// The printed files go into a temporary folder of the test's own, which is removed together with
// the fixture.
class CardPrintout : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Only makes up the path and creates nothing, so a file found there later was written by the
    // printing.
    QString File(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    QTemporaryDir dir_;
};

// Each card read back: its text, its pages, and its first lines a line step apart.
TEST_F(CardPrintout, PrintsEveryLineOfTheCardAsTextOnAsManyPagesAsItNeeds)
{
    const QDate date(2026, 12, 17);
    // Formatted with the machine's own locale, so the expected text follows the short date format
    // in use where the test runs.
    const std::string dateText = QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
    for (const TCardRound& r : kCardRounds) {
        SCOPED_TRACE(r.label);
        const QString file = File("card.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        PrintCardTo(printer, FinishedRoundOf(r), date);
        // A PDF is complete only once its print job has ended, so the printer must not be active
        // when the file is read back.
        EXPECT_NE(printer.printerState(), QPrinter::Active);

        ASSERT_EQ(PdfPages(file), r.pages);
        // Flowing() removes line wraps and page numbers from both sides, so the order and wording
        // of the lines count here, not where they break.
        EXPECT_EQ(Flowing(PdfText(file)).toStdString(),
                  Flowing(ExpectedCardLines(r, MadeUpMistakes(r), dateText)).toStdString());
        // Flowing() has dropped the page numbers, so they are looked for page by page: with two
        // pages, "Strona 1 z 2" and "Strona 2 z 2". Cards of one page skip the loop.
        for (int page = 1; r.pages > 1 && page <= r.pages; ++page) {
            const QString number = QStringLiteral("Strona %1 z %2").arg(page).arg(r.pages);
            EXPECT_TRUE(PdfText(file, page).contains(number)) << number.toStdString();
        }
        // Where the first lines stand on the paper.
        const std::vector<TPdfPage> pages = lumarek::testing::PdfPages(PdfWordBoxes(file));
        ASSERT_EQ(static_cast<int>(pages.size()), r.pages);
        // Distances between two lines are compared, not positions, so the page margins don't
        // matter: lines two steps apart must differ by 2 × kCardLineStep.
        for (const TCardSpacing& s : kCardSpacings) {
            EXPECT_NEAR(LineTop(pages[0], s.line) - LineTop(pages[0], s.previous), s.steps * kCardLineStep,
                        kCardStepTolerance)
                << s.line << " below " << s.previous;
        }
    }
}

TEST_F(CardPrintout, TheDialogBeginsAtTheDefaultPrinterOnA4AndItsCancelPrintsNothing)
{
    const TFinishedRound round = FinishedRoundOf(kCardRounds[2]);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const QString file = File(ok ? "ok.pdf" : "cancel.pdf");
        int asked = 0;
        // Takes the place of the print dialog: it looks at the printer as it is handed over, sends
        // it to a file and answers OK or Cancel.
        TCardPrinter printer([&](QPrinter& p, QWidget*) {
            ++asked;
            // What Qt chose before the pupil touches anything.
            EXPECT_EQ(p.printerName(), QPrinter().printerName());
            EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A4);
            EXPECT_EQ(p.docName(), QStringLiteral("Lumarek – karta wyniku"));
            // As "Print to File" would.
            p.setOutputFormat(QPrinter::PdfFormat);
            // Set for Cancel as well, so that a card printed in spite of it would leave a file to
            // be found.
            p.setOutputFileName(file);
            return ok;
        });
        printer.Print(round, nullptr);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(QFile::exists(file), ok);
        if (ok) {
            EXPECT_EQ(PdfPages(file), 1);
        }
    }
}

TEST_F(CardPrintout, APrinterThatCannotBeOpenedIsNotValid)
{
    // The dialog is answered with OK, but the output path lies in a folder that doesn't exist, so
    // the failure comes when printing starts.
    TCardPrinter printer([](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QStringLiteral("/nonexistent/folder/card.pdf"));
        return true;
    });
    try {
        printer.Print(FinishedRoundOf(kCardRounds[0]), nullptr);
        // Without this, a Print() that returned quietly would pass. An exception of another type
        // isn't caught here and fails the test too.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Printer selected is not valid");
    }
}

} // namespace
