#pragma once

// Where the printout finds its printer.

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace lumarek {

// Where the printout finds its printer: the default printer's name (empty when
// none is selected), and the printer of a name opened for printing at high
// resolution (null when there is no such printer or it cannot be used).
struct TPrinterLookup {
    std::function<QString()> DefaultName;
    std::function<std::unique_ptr<QPrinter>(const QString& name)> Open;
};

// The system's printers, through Qt's print support.
TPrinterLookup SystemPrinterLookup();

} // namespace lumarek
