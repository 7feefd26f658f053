#pragma once

// The certificate printout through GDI on the default printer.

#include "win32_support.h"

#include <string>
#include <vector>

namespace lumarek::win32 {

// The certificate picture's resource: the generator's PNG file, kept compressed.
inline constexpr int kCertificatePictureResource = 103;

// The certificate picture (drawn for the paper, 1337 × 897), decoded from the PNG
// in a module's resources with the Windows imaging component into 32-bit pixels
// (blue, green, red, unused), top row first. It is held for as long as the object lives: the printout decodes
// it for one certificate and lets it go when the page is done. Empty when the
// resource is missing or cannot be decoded.
class TCertificatePicture {
public:
    // From the resources of `module`; the program's own when null.
    explicit TCertificatePicture(HMODULE module = nullptr);

    bool Empty() const { return pixels_.empty(); }
    int Width() const { return info_.bmiHeader.biWidth; }
    int Height() const { return -info_.bmiHeader.biHeight; }
    // The pixels as a device-independent bitmap.
    const BITMAPINFO& Info() const { return info_; }
    const void* Bits() const { return pixels_.data(); }

private:
    BITMAPINFO info_{};
    std::vector<BYTE> pixels_;
};

// Prints the one-page certificate on the default printer, with no dialog. The
// default printer is looked up at the first certificate and kept. Throws
// std::runtime_error("There is no default printer currently selected") or
// ("Printer selected is not valid"); a job that has begun is always ended. The
// picture is decoded for the page and let go with it.
void PrintCertificateOnDefaultPrinter(const std::string& name, const std::string& grade, const std::string& scope,
                                      const std::string& range);

// Draws the certificate on a printer's device context, within a begun page.
void DrawCertificate(HDC printer, const TCertificatePicture& picture, const std::string& name, const std::string& grade,
                     const std::string& scope, const std::string& range, const std::wstring& date);

// The certificate's font at a point size on a printer: "Arial CE", or "Arial"
// where no face of that name is installed; the caller deletes it.
HFONT CertificateFont(HDC printer, int pointSize);

// Today's local date in the user's short date format.
std::wstring ShortDateToday();

} // namespace lumarek::win32
