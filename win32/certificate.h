#pragma once

// The certificate printout through GDI on the default printer.

#include "win32_support.h"

#include <string>

namespace lumarek::win32 {

// Prints the one-page certificate on the default printer, with no dialog. The
// default printer is looked up at the first certificate and kept. Throws
// std::runtime_error("There is no default printer currently selected") or
// ("Printer selected is not valid"); a job that has begun is always ended.
void PrintCertificateOnDefaultPrinter(HBITMAP picture, const std::string& name, const std::string& grade,
                                      const std::string& scope, const std::string& range);

// Draws the certificate on a printer's device context, within a begun page.
void DrawCertificate(HDC printer, HBITMAP picture, const std::string& name, const std::string& grade,
                     const std::string& scope, const std::string& range, const std::wstring& date);

// Today's local date in the user's short date format.
std::wstring ShortDateToday();

} // namespace lumarek::win32
