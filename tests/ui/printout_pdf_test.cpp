// The certificate printed through the real code path into a PDF file and read
// back with pdftotext; and what becomes of a job that cannot start or is cut short.

#include "certificate.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace lumarek;

namespace {

struct TWord {
    double x, y;
    QString text;
};

struct TReadBack {
    int pages = 0;
    // Lines from the top of the page down, keyed by the words' top edge.
    std::vector<std::vector<TWord>> lines;
};

// The words of a PDF with their boxes, as pdftotext -bbox sees them.
TReadBack ReadBack(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());

    TReadBack result;
    static const QRegularExpression page(QStringLiteral(R"re(<page width=")re"));
    for (auto it = page.globalMatch(html); it.hasNext();) {
        it.next();
        ++result.pages;
    }
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    std::map<long, std::vector<TWord>> byTop;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double y = m.captured(2).toDouble();
        byTop[std::lround(y)].push_back({m.captured(1).toDouble(), y, m.captured(3)});
    }
    for (auto& [top, words] : byTop) result.lines.push_back(words);
    return result;
}

QString Joined(const std::vector<TWord>& words)
{
    QStringList texts;
    for (const TWord& w : words) texts << w.text;
    return texts.join(QLatin1Char(' '));
}

class PdfPrintout : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString File(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    static void MakePdfPrinter(QPrinter& printer, const QString& file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }

    QTemporaryDir dir_;
};

TEST_F(PdfPrintout, PrintsTheSixLinesInOrderOnOnePage)
{
    const QImage picture(QStringLiteral(":/certificate.png"));
    ASSERT_FALSE(picture.isNull());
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
        const QString file = File("certificate.pdf");
        QPrinter printer(QPrinter::HighResolution);
        MakePdfPrinter(printer, file);
        PrintCertificateTo(printer, picture, QString(), QString::fromUtf8(round.grade), QString::fromUtf8(round.scope),
                           QString::fromUtf8(round.range), date);
        EXPECT_NE(printer.printerState(), QPrinter::Active);

        const QRectF printable = printer.pageLayout().paintRectPoints();
        const TReadBack back = ReadBack(file);
        EXPECT_EQ(back.pages, 1);
        const TCertificateTexts expected =
            CertificateTexts(QString(), QString::fromUtf8(round.grade), QString::fromUtf8(round.scope),
                             QString::fromUtf8(round.range), date);
        ASSERT_EQ(back.lines.size(), expected.size());
        for (std::size_t line = 0; line < expected.size(); ++line) {
            EXPECT_EQ(Joined(back.lines[line]), expected[line].simplified()) << line;
            // Every line starts at a thirty-second of the printable width (glyphs' side bearings aside).
            EXPECT_NEAR(back.lines[line].front().x, printable.left() + printable.width() / 32, 1.5) << line;
        }
        // The five smaller lines follow at one step.
        const double step = back.lines[2].front().y - back.lines[1].front().y;
        EXPECT_GT(step, 0);
        for (std::size_t line = 2; line < expected.size(); ++line) {
            EXPECT_NEAR(back.lines[line].front().y - back.lines[line - 1].front().y, step, 0.5) << line;
        }
    }
}

TEST_F(PdfPrintout, APrinterThatCannotBeOpenedIsNotValid)
{
    QPrinter printer(QPrinter::HighResolution);
    MakePdfPrinter(printer, File("no such folder/certificate.pdf"));
    try {
        PrintCertificateTo(printer, QImage(4, 4, QImage::Format_RGB32), QString(), QStringLiteral("dobry"),
                           QStringLiteral("wszystkie przedrostki"), QStringLiteral("Wszystko"), QDate(2024, 3, 5));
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
        TPrintJob job(printer);
        EXPECT_EQ(printer.printerState(), QPrinter::Active);
        job.Painter().drawLine(0, 0, 100, 100);
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {
    }
    EXPECT_NE(printer.printerState(), QPrinter::Active);
    EXPECT_NE(printer.printerState(), QPrinter::Error);
    // The printer can start the next job.
    TPrintJob next(printer);
    next.End();
    EXPECT_NE(printer.printerState(), QPrinter::Active);
}

} // namespace
