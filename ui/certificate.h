#pragma once

#include <QImage>
#include <QString>

namespace lumarek {

// Prints the one-page certificate on the system's default printer, with no dialog.
// Throws std::runtime_error when there is no default printer or it cannot be opened.
void PrintCertificate(const QImage& picture, const QString& name, const QString& grade, const QString& scope,
                      const QString& range);

} // namespace lumarek
