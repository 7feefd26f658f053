#include "certificate.h"

#include <stdexcept>

namespace lumarek {

void PrintCertificate(const QImage&, const QString&, const QString&, const QString&, const QString&)
{
    throw std::runtime_error("There is no default printer currently selected");
}

} // namespace lumarek
