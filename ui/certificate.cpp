/*
 * Builds, draws and prints the one-page certificate. PrintCertificateTo makes the texts, opens a
 * print job and calls DrawCertificate, which measures the fonts, gets the positions from
 * CertificateLayout and paints the lines over the picture. Wording and arithmetic come from the
 * shared page rules in standard types, and the functions here convert them to Qt's.
 * CertificatePictureIcon offers the same picture as an icon for showing on screen.
 */
#include "certificate.h"

#include "fonts.h"
#include "print_job.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QIconEngine>
#include <QLocale>
#include <QPixmap>
#include <QPrinter>

namespace lumarek {

namespace {

const char* const kPicture = ":/certificate.png";

} // namespace

QImage CertificatePicture() { return QImage(QLatin1String(kPicture)); }

namespace {

// An icon that decodes the certificate picture each time it is drawn and keeps
// nothing (QIcon's own engines decode a file as soon as it is added).
class TCertificatePictureEngine : public QIconEngine {
public:
    explicit TCertificatePictureEngine(const QSize& place) : place_(place) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(rect, CertificatePicture());
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // A new pixmap starts with undefined contents, so it is cleared before the picture is
        // painted on it.
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }
    // Whatever size is asked for is granted, since paint() stretches the picture to the rectangle
    // it is given.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {place_}; }
    // QIcon clones its engine when a shared icon is about to be changed. The place is all there is
    // to copy, as no decoded picture is held.
    QIconEngine* clone() const override { return new TCertificatePictureEngine(place_); }

private:
    QSize place_;
};

} // namespace

// The icon takes ownership of the engine.
QIcon CertificatePictureIcon(const QSize& place) { return QIcon(new TCertificatePictureEngine(place)); }

TCertificateTexts CertificateTexts(const QString& name, const QString& grade, const QString& scope,
                                   const QString& range, const QDate& date)
{
    const auto texts = page::Texts(name.toStdString(), grade.toStdString(), scope.toStdString(), range.toStdString(),
                                   QLocale::system().toString(date, QLocale::ShortFormat).toStdString());
    TCertificateTexts lines;
    // The loop fills all kCertificateLines entries, so page::Texts has to supply at least that
    // many.
    for (std::size_t line = 0; line < lines.size(); ++line) lines[line] = QString::fromStdString(texts[line]);
    return lines;
}

TCertificateLayout CertificateLayout(const QSize& pageSize, int smallTextHeight)
{
    // The arithmetic is the one every front end shares.
    const page::TPageLayout shared = page::PageLayout(pageSize.width(), pageSize.height(), smallTextHeight);
    TCertificateLayout layout;
    // A QRect made from two points includes the second one, while the shared Right and Bottom lie
    // one past the edge. Left 0 and Right 100 become the points 0 and 99, which is a width of 100.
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
    // The installed families are searched on the first call only; a font added while the program
    // runs does not change the choice.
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
    // Measured for the painter's device, so that the line step and the baselines are in its
    // pixels.
    const QFontMetrics nameMetrics(nameFont, painter.device());
    const QFontMetrics lineMetrics(lineFont, painter.device());
    const TCertificateLayout layout = CertificateLayout(pageSize, lineMetrics.height());

    // The picture goes down first, because the text is written over it.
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

void PrintCertificateTo(QPrinter& printer, const QImage& picture, const QString& name, const QString& grade,
                        const QString& scope, const QString& range, const QDate& date)
{
    // Made before the job is opened, so an error in the texts leaves no print job begun.
    const TCertificateTexts texts = CertificateTexts(name, grade, scope, range, date);
    // Set ahead of the job, since the name belongs to the job from its start.
    printer.setDocName(QString());
    TPrintJob job(printer);
    DrawCertificate(job.Painter(), QSize(printer.width(), printer.height()), picture, texts);
    job.End();
}

} // namespace lumarek
