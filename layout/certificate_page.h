#pragma once

// The certificate page's arithmetic, the same for every printing service: where
// the picture goes, where the text begins and how far apart the lines are.

#include <array>
#include <string>
#include <string_view>

namespace lumarek {

// The step between the lines: the text height × 1.3 truncated, where 1.3 is the
// 64-bit-significand value nearest to it (a little below 1.3) and the product is
// rounded to a 64-bit significand, as extended-precision arithmetic does. The
// same result on every compiler, whatever its long double is.
int LineStep(int textHeight);

// The certificate's six lines: the name, then five lines in the smaller size.
inline constexpr int kCertificateLines = 6;
inline constexpr int kNamePointSize = 14;
inline constexpr int kLinePointSize = 11;

namespace page {

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
struct TPoint {
    int X = 0, Y = 0;
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

// Where everything goes on a page of the given size in device pixels. All
// divisions truncate.
struct TPageLayout {
    TRect Picture;                                  // the picture, stretched to fill it
    TPoint Origin;                                  // top-left corner of the name's text cell
    int Step = 0;                                   // from one line to the next
    std::array<TPoint, kCertificateLines> LineTops; // top-left corners of the six text cells
};

// smallTextHeight: the height of the text in the 11-point font on that device.
TPageLayout PageLayout(int pageWidth, int pageHeight, int smallTextHeight);

// A font's height in device pixels: points × the device's vertical pixels per inch ÷ 72.
int FontPixels(int pointSize, int pixelsPerInch);

// The six texts (UTF-8); an empty name becomes "Kursant". dateText: today's
// date in the system's short date format.
std::array<std::string, kCertificateLines> Texts(std::string_view name, std::string_view grade, std::string_view scope,
                                                 std::string_view range, std::string_view dateText);

// What the printing service reports when there is no printer to print on.
inline constexpr const char* kNoDefaultPrinter = "There is no default printer currently selected";
inline constexpr const char* kPrinterNotValid = "Printer selected is not valid";

} // namespace page

} // namespace lumarek
