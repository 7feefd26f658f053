/*
 * Prints a certificate without asking the user anything: it gets the default printer's name, opens
 * that printer and passes it to PrintCertificateTo with today's date. A missing name or a printer
 * that does not open ends in an exception before drawing begins.
 */
#include "certificate_printer.h"

#include "certificate.h"
#include "certificate_page.h"

#include <QDate>
#include <QPrinter>

#include <stdexcept>

namespace lumarek {

TCertificatePrinter::TCertificatePrinter(TPrinterLookup lookup)
    : defaultPrinter_(std::move(lookup.DefaultName)), open_(std::move(lookup.Open))
{
}

void TCertificatePrinter::Print(const QImage& picture, const QString& name, const QString& grade, const QString& scope,
                                const QString& range)
{
    const QString printerName = defaultPrinter_.Get();
    if (printerName.isEmpty()) throw std::runtime_error(page::kNoDefaultPrinter);
    const std::unique_ptr<QPrinter> printer = open_(printerName);
    if (!printer) throw std::runtime_error(page::kPrinterNotValid);
    PrintCertificateTo(*printer, picture, name, grade, scope, range, QDate::currentDate());
}

} // namespace lumarek
