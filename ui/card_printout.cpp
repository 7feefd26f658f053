/*
 * Lays out and prints the result card. TCardPrinter::Print sets up a printer, lets its dialog
 * change or cancel the job, and hands over to PrintCardTo, which runs DrawCard inside one
 * TPrintJob. The card rules choose the lines, pages and positions; the code here feeds them
 * measures taken from the printer and draws what comes back.
 */
#include "card_printout.h"

#include "certificate.h"
#include "print_job.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace lumarek {

QFont CardFont(int pointSize) { return CertificateFont(pointSize); }

namespace {

// Lets the card rules measure text in the printer's own font without depending on Qt.
class TLineWidths final : public card::ITextWidth {
public:
    explicit TLineWidths(const QFontMetrics& metrics) : metrics_(metrics) {}
    int LineWidth(std::string_view text) const override
    {
        return metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }

private:
    // Held by reference, so the metrics must outlive this object, as lineMetrics does in DrawCard.
    const QFontMetrics& metrics_;
};

} // namespace

void DrawCard(QPainter& painter, QPrinter& printer, const TFinishedRound& round, const QDate& date)
{
    const QFont titleFont = CardFont(card::kTitlePointSize);
    const QFont lineFont = CardFont(card::kLinePointSize);
    // Measured for the painter's device, because the same point size covers more pixels on a
    // printer than on a screen.
    const QFontMetrics titleMetrics(titleFont, painter.device());
    const QFontMetrics lineMetrics(lineFont, painter.device());
    const TLineWidths widths(lineMetrics);
    card::TCardMeasures measures;
    measures.PageWidth = printer.width();
    measures.PageHeight = printer.height();
    measures.TitleHeight = titleMetrics.height();
    measures.LineHeight = lineMetrics.height();
    measures.Widths = &widths;
    // The date as the certificate writes it.
    const std::string dateText = QLocale::system().toString(date, QLocale::ShortFormat).toStdString();

    painter.setBackgroundMode(Qt::TransparentMode);
    int page = 0;
    for (const card::TCardLine& line : card::CardLines(round, dateText, measures)) {
        // Pages only move forward, so the lines must arrive in page order. A line for page 2 that
        // follows one on page 0 starts two new pages.
        for (; page < line.Page; ++page) printer.newPage();
        const bool title = line.Font == card::TFont::Title;
        painter.setFont(title ? titleFont : lineFont);
        // The point is the top-left corner of the text cell; Qt places the baseline.
        const int ascent = title ? titleMetrics.ascent() : lineMetrics.ascent();
        painter.drawText(QPoint(line.X, line.Y + ascent), QString::fromStdString(line.Text));
    }
}

void PrintCardTo(QPrinter& printer, const TFinishedRound& round, const QDate& date)
{
    TPrintJob job(printer);
    DrawCard(job.Painter(), printer, round, date);
    // Not reached when drawing throws; the job object is then destroyed without End() having been
    // called.
    job.End();
}

TPrintDialog SystemPrintDialog()
{
    return [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
}

void TCardPrinter::Print(const TFinishedRound& round, QWidget* parent)
{
    // A printer made this way is the default printer, where there is one.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QString::fromUtf8(card::kTitle));
    // Cancelling returns before a print job has been begun.
    if (!dialog_(printer, parent)) return;
    PrintCardTo(printer, round, QDate::currentDate());
}

} // namespace lumarek
