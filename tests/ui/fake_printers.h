#pragma once

// Printers for the tests of the printout: named PDF files in a folder, one of
// them the default, with a record of what was asked for. No print server needed.

#include "printer_lookup.h"

#include <QPrinter>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace lumarek::testing {

class TFakePrinters {
public:
    // The default printer's name, as the system would give it now; empty for none.
    QString defaultName;
    // The printers there are, each printing into its PDF file.
    std::map<QString, QString> files;

    int nameLookups = 0;
    std::vector<QString> opened;

    TPrinterLookup Lookup()
    {
        return {[this] {
                    ++nameLookups;
                    return defaultName;
                },
                [this](const QString& name) -> std::unique_ptr<QPrinter> {
                    opened.push_back(name);
                    const auto it = files.find(name);
                    if (it == files.end()) return nullptr;
                    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
                    printer->setOutputFormat(QPrinter::PdfFormat);
                    printer->setOutputFileName(it->second);
                    return printer;
                }};
    }
};

} // namespace lumarek::testing
