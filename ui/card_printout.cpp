#include "card_printout.h"

#include "certificate.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace lumarek {

QFont CardFont(int pointSize) { return CertificateFont(pointSize); }

void DrawCard(QPainter& painter, QPrinter& printer, const TFinishedRound& round, const QDate& date)
{
    const QFont titleFont = CardFont(card::kTitlePointSize);
    const QFont lineFont = CardFont(card::kLinePointSize);
    const QFontMetrics titleMetrics(titleFont, painter.device());
    const QFontMetrics lineMetrics(lineFont, painter.device());
    card::TCardMeasures measures;
    measures.PageWidth = printer.width();
    measures.PageHeight = printer.height();
    measures.TitleHeight = titleMetrics.height();
    measures.LineHeight = lineMetrics.height();
    measures.LineWidth = [&lineMetrics](std::string_view text) {
        return lineMetrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    // The date as the certificate writes it.
    const std::string dateText = QLocale::system().toString(date, QLocale::ShortFormat).toStdString();

    painter.setBackgroundMode(Qt::TransparentMode);
    bool first = true;
    for (const card::TCardPage& page : card::CardPages(round, dateText, measures)) {
        if (!first) printer.newPage();
        first = false;
        for (const card::TCardLine& line : page) {
            const bool title = line.Font == card::TFont::Title;
            painter.setFont(title ? titleFont : lineFont);
            // The point is the top-left corner of the text cell; Qt places the baseline.
            const int ascent = title ? titleMetrics.ascent() : lineMetrics.ascent();
            painter.drawText(QPoint(line.X, line.Y + ascent), QString::fromStdString(line.Text));
        }
    }
}

void PrintCardTo(QPrinter& printer, const TFinishedRound& round, const QDate& date)
{
    TPrintJob job(printer);
    DrawCard(job.Painter(), printer, round, date);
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
    if (!dialog_(printer, parent)) return;
    PrintCardTo(printer, round, QDate::currentDate());
}

} // namespace lumarek
