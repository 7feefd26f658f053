#pragma once

// The certificate page: its picture, texts, layout and font, drawn on a painter
// or printed on a printer.

#include "certificate_page.h"

#include <QDate>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

class QPrinter;

namespace lumarek {

// The certificate picture, drawn for the paper (1337 × 897, grey), decoded from
// the program's resources each time it is asked for. Nothing of it is kept: the
// window decodes it for a certificate and lets it go when the page is printed.
QImage CertificatePicture();

// The certificate picture as the window's hidden picture control holds it: the
// resource is only named, and decoded afresh whenever the control is drawn.
QIcon CertificatePictureIcon(const QSize& place);

// The certificate's six lines: the name, then five lines in the smaller size.
using TCertificateTexts = std::array<QString, kCertificateLines>;

// The texts of a certificate, as the shared page rules make them; an empty name
// becomes "Kursant". The date is written in the system's short date format.
TCertificateTexts CertificateTexts(const QString& name, const QString& grade, const QString& scope,
                                   const QString& range, const QDate& date);

// LineStep(textHeight), the step between the lines, comes from certificate_page.h.

// Where everything goes on a page, in device pixels.
struct TCertificateLayout {
    QRect Picture;                                  // the picture, stretched to fill it
    QPoint Origin;                                  // top-left corner of the name's text cell
    int Step = 0;                                   // from one line to the next
    std::array<QPoint, kCertificateLines> LineTops; // top-left corners of the six text cells
};

// pageSize: the printable area in device pixels; smallTextHeight: the height of
// the text in the 11-point font on that device.
TCertificateLayout CertificateLayout(const QSize& pageSize, int smallTextHeight);

// The certificate's font at the given point size: "Arial CE", or "Arial" where
// no face of that name is installed.
QFont CertificateFont(int pointSize);

// Draws the certificate on an active painter whose device has the given size.
void DrawCertificate(QPainter& painter, const QSize& pageSize, const QImage& picture, const TCertificateTexts& texts);

// Prints one certificate dated `date` on the given printer as a job with an
// empty name. Throws std::runtime_error("Printer selected is not valid") when
// the printer cannot be opened. A job that has begun is always ended (or
// aborted, when an error cuts it short).
void PrintCertificateTo(QPrinter& printer, const QImage& picture, const QString& name, const QString& grade,
                        const QString& scope, const QString& range, const QDate& date);

} // namespace lumarek
