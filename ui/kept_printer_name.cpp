/*
 * Calls the lookup only while the stored name is empty.
 */
#include "kept_printer_name.h"

namespace lumarek {

QString TKeptPrinterName::Get()
{
    if (name_.isEmpty()) name_ = lookup_();
    return name_;
}

} // namespace lumarek
