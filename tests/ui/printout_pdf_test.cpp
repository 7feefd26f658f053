// The certificate printed through the real code path into a PDF file and read
// back with pdftotext; and what becomes of a job that cannot start or is cut short.

#include "certificate.h"
#include "certificate_printer.h"
#include "fake_printers.h"
#include "pdf_read_back.h"
#include "print_job.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lumarek;
using namespace lumarek::testing;

namespace {

// The fixture gives each test a temporary folder of its own, removed with the fixture. The tests
// print real PDF files there and then look at three things: the text read back, the state the
// printer is left in, and which files exist.
class PdfPrintout : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test prints into a folder
    // that was not made.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString File(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // The printer comes in by reference because a QPrinter cannot be copied. With the PDF format
    // and a file name set, printing needs no installed printer.
    static void MakePdfPrinter(QPrinter& printer, const QString& file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }

    QTemporaryDir dir_;
};

TEST_F(PdfPrintout, PrintsTheSixLinesInOrderOnOnePage)
{
    // A path missing from the Qt resources gives a null image without any error, so the next check
    // stops the test before it prints a certificate with no picture.
    const QImage picture(QStringLiteral(":/certificate.png"));
    ASSERT_FALSE(picture.isNull());
    // The texts are UTF-8 bytes, hence the fromUtf8 calls below. The second range is two phrases
    // run together without a space, a long line that must still come back as one line.
    static constexpr struct {
        const char* grade;
        const char* scope;
        const char* range;
    } kRounds[] = {
        {"celujący", "wszystkie przedrostki", "Wszystko"},
        {"dobry", "przedrostki najczęściej używane", "Bez nazw przedrostkówBez liczb oznaczających przedrostki"},
    };
    const QDate date(2024, 3, 5);
    for (const auto& round : kRounds) {
        SCOPED_TRACE(round.range);
        // Both rounds write to the same name, so each PDF has to be read back before the next pass
        // overwrites it.
        const QString file = File("certificate.pdf");
        QPrinter printer(QPrinter::HighResolution);
        MakePdfPrinter(printer, file);
        PrintCertificateTo(printer, picture, QString(), QString::fromUtf8(round.grade), QString::fromUtf8(round.scope),
                           QString::fromUtf8(round.range), date);
        // The job must be over before the read-back: a PDF gets its closing part only when
        // printing ends.
        EXPECT_NE(printer.printerState(), QPrinter::Active);

        // The printable area in points. With a left edge at 10 and a width of 576, for example, a
        // line is expected at 10 + 576 / 32 = 28.
        const QRectF printable = printer.pageLayout().paintRectPoints();
        const TReadBack back = ReadBack(file);
        EXPECT_EQ(back.pages, 1);
        const TCertificateTexts expected =
            CertificateTexts(QString(), QString::fromUtf8(round.grade), QString::fromUtf8(round.scope),
                             QString::fromUtf8(round.range), date);
        // This is an assertion because the loop and the step below index the lines read back, and
        // a shorter result would be read past its end.
        ASSERT_EQ(back.lines.size(), expected.size());
        for (std::size_t line = 0; line < expected.size(); ++line) {
            // simplified() trims the expected text and folds each run of whitespace into one
            // space, so exact spacing in it does not count.
            EXPECT_EQ(Joined(back.lines[line]), expected[line].simplified()) << line;
            // Every line starts at a thirty-second of the printable width (glyphs' side bearings aside).
            EXPECT_NEAR(back.lines[line].front().x, printable.left() + printable.width() / 32, 1.5) << line;
        }
        // The five smaller lines follow at one step.
        const double step = back.lines[2].front().y - back.lines[1].front().y;
        // Without this check, lines printed on top of each other would give a step of 0 and pass
        // the loop below.
        EXPECT_GT(step, 0);
        for (std::size_t line = 2; line < expected.size(); ++line) {
            EXPECT_NEAR(back.lines[line].front().y - back.lines[line - 1].front().y, step, 0.5) << line;
        }
    }
}

TEST_F(PdfPrintout, APrinterThatCannotBeOpenedIsNotValid)
{
    QPrinter printer(QPrinter::HighResolution);
    // Qt does not create missing folders, so the file cannot be opened and the job cannot begin.
    MakePdfPrinter(printer, File("no such folder/certificate.pdf"));
    try {
        // The pixels of this small image are left unset, which does no harm because the test looks
        // only at the error and the printer's state.
        PrintCertificateTo(printer, QImage(4, 4, QImage::Format_RGB32), QString(), QStringLiteral("dobry"),
                           QStringLiteral("wszystkie przedrostki"), QStringLiteral("Wszystko"), QDate(2024, 3, 5));
        // Reached only when nothing was thrown; without it a silent return would pass as a
        // success.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Printer selected is not valid");
    }
    EXPECT_NE(printer.printerState(), QPrinter::Active);
}

TEST_F(PdfPrintout, AJobCutShortIsNotLeftPrinting)
{
    QPrinter printer(QPrinter::HighResolution);
    MakePdfPrinter(printer, File("cut.pdf"));
    try {
        // The job lives inside the try block, so the exception destroys it before the handler is
        // entered. Its destructor alone must stop the printing, as End() is not called here.
        TPrintJob job(printer);
        EXPECT_EQ(printer.printerState(), QPrinter::Active);
        job.Painter().drawLine(0, 0, 100, 100);
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {
    }
    EXPECT_NE(printer.printerState(), QPrinter::Active);
    // Together the two checks accept Idle or Aborted, the remaining states of a QPrinter.
    EXPECT_NE(printer.printerState(), QPrinter::Error);
    // The printer can start the next job.
    TPrintJob next(printer);
    // The job is still in scope when the state is checked, so it is End(), not the destructor,
    // that must take the printer out of Active.
    next.End();
    EXPECT_NE(printer.printerState(), QPrinter::Active);
}

// The printout through the default-printer lookup, with printers that need no
// print server: which printer it chooses and what it reports when it cannot print.
TEST_F(PdfPrintout, GoesToTheDefaultPrinterOrSaysWhyNot)
{
    struct Case {
        const char* label;
        const char* defaultName;
        std::vector<const char*> printers; // a name ending in '/' prints into a missing folder
        const char* error;                 // nullptr: prints
    };
    // In the second row the default name is missing from the list; in the third it is listed but
    // its file cannot be created. Both must give the same message.
    const Case cases[] = {
        {"no default printer", "", {"Biuro"}, "There is no default printer currently selected"},
        {"the default printer has gone away", "Sekretariat", {"Biuro"}, "Printer selected is not valid"},
        {"the default printer cannot be opened",
         "Sekretariat/",
         {"Biuro", "Sekretariat/"},
         "Printer selected is not valid"},
        {"the default printer among others", "Sekretariat", {"Biuro", "Sekretariat", "Zz"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh folder for each case, since names such as "Biuro" recur and a file from an
        // earlier case would upset the checks on which files exist.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TFakePrinters printers;
        printers.defaultName = QString::fromUtf8(c.defaultName);
        for (const char* name : c.printers) {
            const QString printer = QString::fromUtf8(name);
            printers.files[printer] =
                dir.filePath(printer.endsWith(QLatin1Char('/')) ? QStringLiteral("missing/x.pdf")
                                                                : printer + QStringLiteral(".pdf"));
        }
        // Declared after the fake printers and so destroyed before them, which matters because the
        // lookup works on that object's current contents.
        TCertificatePrinter certificate(printers.Lookup());
        try {
            certificate.Print(QImage(4, 4, QImage::Format_RGB32), QString(), QStringLiteral("dobry"),
                              QStringLiteral("wszystkie przedrostki"), QStringLiteral("Wszystko"));
            EXPECT_EQ(c.error, nullptr) << "no error";
        } catch (const std::runtime_error& error) {
            // An unexpected error stops here with its own text shown, before the null expectation
            // could be compared as a string.
            ASSERT_NE(c.error, nullptr) << error.what();
            EXPECT_STREQ(error.what(), c.error);
        }
        // Only the default printer is ever asked for, and only it prints.
        const std::vector<QString> asked =
            printers.defaultName.isEmpty() ? std::vector<QString>{} : std::vector<QString>{printers.defaultName};
        EXPECT_EQ(printers.opened, asked);
        for (const auto& [name, file] : printers.files) {
            // False for each printer in a failing case, so a failed print must leave no file
            // behind, not even from another printer in the list.
            const bool printed = c.error == nullptr && name == printers.defaultName;
            EXPECT_EQ(QFile::exists(file), printed) << name.toStdString();
            if (printed) {
                const TReadBack back = ReadBack(file);
                EXPECT_EQ(back.pages, 1);
                ASSERT_EQ(back.lines.size(), std::size_t{kCertificateLines});
                EXPECT_EQ(Joined(back.lines[2]), QStringLiteral("Uzyskana ocena: dobry"));
            }
        }
    }
}

TEST_F(PdfPrintout, TheDefaultPrinterIsKeptOnceFound)
{
    TFakePrinters printers;
    printers.files = {{QStringLiteral("Biuro"), File("biuro.pdf")}, {QStringLiteral("Sekretariat"), File("s.pdf")}};
    TCertificatePrinter certificate(printers.Lookup());
    // Both the printer object and the fakes are captured by reference, so each call goes to the
    // same object and sees the default name of that moment.
    const auto print = [&] {
        certificate.Print(QImage(4, 4, QImage::Format_RGB32), QString(), QStringLiteral("dobry"),
                          QStringLiteral("wszystkie przedrostki"), QStringLiteral("Wszystko"));
    };
    // None yet: asked again next time.
    EXPECT_THROW(print(), std::runtime_error);
    printers.defaultName = QStringLiteral("Biuro");
    print();
    // A later change of the default does not move the printout.
    printers.defaultName = QStringLiteral("Sekretariat");
    print();
    // One lookup for the first print, which failed, and one for the second, which found "Biuro".
    // The third print uses the name already kept.
    EXPECT_EQ(printers.nameLookups, 2);
    // Only the choice is kept: the printer itself is opened again for each print.
    EXPECT_EQ(printers.opened, (std::vector<QString>{QStringLiteral("Biuro"), QStringLiteral("Biuro")}));
    EXPECT_FALSE(QFile::exists(File("s.pdf")));
}

// The system's own lookup never falls back on another printer for a name it
// does not know.
TEST(SystemPrinterLookup, OpensNoPrinterForAnUnknownName)
{
    EXPECT_EQ(SystemPrinterLookup().Open(QStringLiteral("Lumarek: no such printer")), nullptr);
}

} // namespace
