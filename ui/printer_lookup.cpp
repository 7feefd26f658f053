#include "printer_lookup.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace lumarek {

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

} // namespace lumarek
