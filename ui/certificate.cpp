#include "certificate.h"

#include "controls.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdint>
#include <stdexcept>

namespace lumarek {

namespace {

const char* const kNoDefaultPrinter = "There is no default printer currently selected";
const char* const kPrinterNotValid = "Printer selected is not valid";

// 1.3 with a 64-bit significand: the integer nearest to 1.3 × 2^63 (its
// fraction is .4, so the value lies just below 1.3).
constexpr std::uint64_t kOnePointThree = 0xA666666666666666ULL;

} // namespace

TCertificateTexts CertificateTexts(const QString& name, const QString& grade, const QString& scope,
                                   const QString& range, const QDate& date)
{
    return {
        name.isEmpty() ? QStringLiteral("Kursant") : name,
        QStringLiteral("ukończył(a) Lumarek."),
        QStringLiteral("Uzyskana ocena: ") + grade,
        QStringLiteral("Kursant poznał ") + scope,
        QStringLiteral("Zakres: ") + range,
        QStringLiteral("Data ukończenia testu: ") + QLocale::system().toString(date, QLocale::ShortFormat),
    };
}

int LineStep(int textHeight)
{
    if (textHeight <= 0) return 0;
    // The exact product P = h × kOnePointThree (below 2^96) as hi:lo; the value
    // meant is P / 2^63.
    const auto h = static_cast<std::uint64_t>(textHeight);
    const std::uint64_t low = h * (kOnePointThree & 0xFFFFFFFFULL);
    const std::uint64_t high = h * (kOnePointThree >> 32);
    std::uint64_t lo = (high << 32) + low;
    const std::uint64_t hi = (high >> 32) + (lo < low ? 1 : 0);

    // Round P to 64 significant bits, to nearest with ties to even. P >= 2^63,
    // so it has 64 bits and more when hi is not zero.
    int shift = 0;
    for (std::uint64_t rest = hi; rest != 0; rest >>= 1) ++shift;
    std::uint64_t significand = lo;
    if (shift > 0) {
        significand = (lo >> shift) | (hi << (64 - shift));
        const std::uint64_t dropped = lo & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (dropped > half || (dropped == half && (significand & 1) != 0)) {
            if (++significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++shift;
            }
        }
    }
    // The rounded value is significand × 2^shift / 2^63; truncate it.
    return static_cast<int>(significand >> (63 - shift));
}

TCertificateLayout CertificateLayout(const QSize& pageSize, int smallTextHeight)
{
    const int width = pageSize.width();
    const int height = pageSize.height();
    TCertificateLayout layout;
    layout.Picture = QRect(QPoint(0, 0), QSize(width / 2, height / 4));
    layout.Origin = QPoint(width / 32, height / 10);
    layout.Step = LineStep(smallTextHeight);
    for (int line = 0; line < kCertificateLines; ++line) {
        layout.LineTops[static_cast<std::size_t>(line)] = layout.Origin + QPoint(0, line * layout.Step);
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

void PrintCertificate(const QImage& picture, const QString& name, const QString& grade, const QString& scope,
                      const QString& range)
{
    static TKeptPrinterName defaultPrinter([] { return QPrinterInfo::defaultPrinterName(); });
    const QString printerName = defaultPrinter.Get();
    if (printerName.isEmpty()) throw std::runtime_error(kNoDefaultPrinter);
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    // A printer that has gone away since must not turn into a fallback one.
    if (info.isNull()) throw std::runtime_error(kPrinterNotValid);
    QPrinter printer(info, QPrinter::HighResolution);
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != printerName) {
        throw std::runtime_error(kPrinterNotValid);
    }
    PrintCertificateTo(printer, picture, name, grade, scope, range, QDate::currentDate());
}

} // namespace lumarek
