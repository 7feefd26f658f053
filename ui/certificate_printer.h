#pragma once

// The certificate printed on the default printer.

#include "kept_printer_name.h"
#include "printer_lookup.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace lumarek {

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
