#include "certificate.h"

#include "controls.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

namespace lumarek {

namespace {

const char* const kNoDefaultPrinter = page::kNoDefaultPrinter;
const char* const kPrinterNotValid = page::kPrinterNotValid;

} // namespace

TCertificateTexts CertificateTexts(const QString& name, const QString& grade, const QString& scope,
                                   const QString& range, const QDate& date)
{
    const auto texts = page::Texts(name.toStdString(), grade.toStdString(), scope.toStdString(), range.toStdString(),
                                   QLocale::system().toString(date, QLocale::ShortFormat).toStdString());
    TCertificateTexts lines;
    for (std::size_t line = 0; line < lines.size(); ++line) lines[line] = QString::fromStdString(texts[line]);
    return lines;
}

TCertificateLayout CertificateLayout(const QSize& pageSize, int smallTextHeight)
{
    // The arithmetic is the one every front end shares.
    const page::TPageLayout shared = page::PageLayout(pageSize.width(), pageSize.height(), smallTextHeight);
    TCertificateLayout layout;
    layout.Picture = QRect(QPoint(shared.Picture.Left, shared.Picture.Top),
                           QPoint(shared.Picture.Right - 1, shared.Picture.Bottom - 1));
    layout.Origin = QPoint(shared.Origin.X, shared.Origin.Y);
    layout.Step = shared.Step;
    for (std::size_t line = 0; line < layout.LineTops.size(); ++line) {
        layout.LineTops[line] = QPoint(shared.LineTops[line].X, shared.LineTops[line].Y);
    }
    return layout;
}

QFont CertificateFont(int pointSize)
{
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Arial CE"))
                                      ? QStringLiteral("Arial CE")
                                      : QStringLiteral("Arial");
    QFont font(family);
    font.setPointSize(pointSize);
    return WithStandIn(font);
}

void DrawCertificate(QPainter& painter, const QSize& pageSize, const QImage& picture, const TCertificateTexts& texts)
{
    const QFont nameFont = CertificateFont(kNamePointSize);
    const QFont lineFont = CertificateFont(kLinePointSize);
    const QFontMetrics nameMetrics(nameFont, painter.device());
    const QFontMetrics lineMetrics(lineFont, painter.device());
    const TCertificateLayout layout = CertificateLayout(pageSize, lineMetrics.height());

    painter.drawImage(layout.Picture, picture);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (int line = 0; line < kCertificateLines; ++line) {
        const bool name = line == 0;
        painter.setFont(name ? nameFont : lineFont);
        // The point is the top-left corner of the text cell; Qt places the baseline.
        const QPoint top = layout.LineTops[static_cast<std::size_t>(line)];
        const int ascent = name ? nameMetrics.ascent() : lineMetrics.ascent();
        painter.drawText(top + QPoint(0, ascent), texts[static_cast<std::size_t>(line)]);
    }
}

TPrintJob::TPrintJob(QPrinter& printer) : printer_(printer)
{
    if (!printer_.isValid() || !painter_.begin(&printer_)) throw std::runtime_error(kPrinterNotValid);
}

TPrintJob::~TPrintJob()
{
    if (!painter_.isActive()) return;
    printer_.abort();
    painter_.end();
}

void TPrintJob::End() { painter_.end(); }

void PrintCertificateTo(QPrinter& printer, const QImage& picture, const QString& name, const QString& grade,
                        const QString& scope, const QString& range, const QDate& date)
{
    const TCertificateTexts texts = CertificateTexts(name, grade, scope, range, date);
    printer.setDocName(QString());
    TPrintJob job(printer);
    DrawCertificate(job.Painter(), QSize(printer.width(), printer.height()), picture, texts);
    job.End();
}

QString TKeptPrinterName::Get()
{
    if (name_.isEmpty()) name_ = lookup_();
    return name_;
}

TPrinterLookup SystemPrinterLookup()
{
    return {[] { return QPrinterInfo::defaultPrinterName(); },
            [](const QString& name) -> std::unique_ptr<QPrinter> {
                const QPrinterInfo info = QPrinterInfo::printerInfo(name);
                // A printer that has gone away since must not turn into a fallback one.
                if (info.isNull()) return nullptr;
                auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
                if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != name) return nullptr;
                return printer;
            }};
}

TCertificatePrinter::TCertificatePrinter(TPrinterLookup lookup)
    : defaultPrinter_(std::move(lookup.DefaultName)), open_(std::move(lookup.Open))
{
}

void TCertificatePrinter::Print(const QImage& picture, const QString& name, const QString& grade, const QString& scope,
                                const QString& range)
{
    const QString printerName = defaultPrinter_.Get();
    if (printerName.isEmpty()) throw std::runtime_error(kNoDefaultPrinter);
    const std::unique_ptr<QPrinter> printer = open_(printerName);
    if (!printer) throw std::runtime_error(kPrinterNotValid);
    PrintCertificateTo(*printer, picture, name, grade, scope, range, QDate::currentDate());
}

} // namespace lumarek
