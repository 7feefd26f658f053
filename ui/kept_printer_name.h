#pragma once

// The default printer's name, kept once found.

#include <QString>

#include <functional>
#include <utility>

namespace lumarek {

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

} // namespace lumarek
