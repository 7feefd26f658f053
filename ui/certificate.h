#pragma once

#include <QDate>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <QPainter>

#include "certificate_page.h"

#include <array>
#include <functional>

#include <memory>

class QPrinter;

namespace lumarek {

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

// One print job on a printer, with the painter that draws it. The constructor
// begins it and throws std::runtime_error("Printer selected is not valid") when
// the printer cannot be opened; End() ends it. A job left without End(), when an
// error cuts the drawing short, is aborted and its painter closed, so the printer
// never stays in its printing state.
class TPrintJob {
public:
    explicit TPrintJob(QPrinter& printer);
    ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    QPainter& Painter() { return painter_; }
    void End();

private:
    QPrinter& printer_;
    QPainter painter_;
};

// The default printer's name, looked up the first time it is asked for and
// kept from then on; looked up again for as long as none has been found.
class TKeptPrinterName {
public:
    explicit TKeptPrinterName(std::function<QString()> lookup) : lookup_(std::move(lookup)) {}
    QString Get();

private:
    std::function<QString()> lookup_;
    QString name_;
};

// Where the printout finds its printer: the default printer's name (empty when
// none is selected), and the printer of a name opened for printing at high
// resolution (null when there is no such printer or it cannot be used).
struct TPrinterLookup {
    std::function<QString()> DefaultName;
    std::function<std::unique_ptr<QPrinter>(const QString& name)> Open;
};

// The system's printers, through Qt's print support.
TPrinterLookup SystemPrinterLookup();

// Prints the one-page certificate on the default printer, with no dialog. The
// default printer's name is kept from the first time one is found.
class TCertificatePrinter {
public:
    explicit TCertificatePrinter(TPrinterLookup lookup = SystemPrinterLookup());

    // Throws std::runtime_error("There is no default printer currently selected")
    // when there is none, and "Printer selected is not valid" when it cannot be opened.
    void Print(const QImage& picture, const QString& name, const QString& grade, const QString& scope,
               const QString& range);

private:
    TKeptPrinterName defaultPrinter_;
    std::function<std::unique_ptr<QPrinter>(const QString& name)> open_;
};

} // namespace lumarek
