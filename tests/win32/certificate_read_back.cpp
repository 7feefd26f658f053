// The certificate as the print server made it, read back word by word, against
// the page arithmetic on the default printer: each line's text cell at its place,
// the fonts of 14 and 11 points asked by their character height, and the date in
// the user's short form. cups_print_test.sh prints the certificate and names the
// words' boxes (pdftotext -bbox) in LUMAREK_CERTIFICATE_WORDS.

#include "certificate_page.h"
#include "driver.h"
#include "pdf_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

using namespace lumarek::win32::testing;
using lumarek::testing::PdfLines;
using lumarek::testing::PdfLineText;
using lumarek::testing::PdfPages;

namespace {

std::wstring DefaultPrinterName()
{
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    std::vector<wchar_t> name(size + 1);
    if (size == 0 || !GetDefaultPrinterW(name.data(), &size)) return {};
    return name.data();
}

// Today's date in one of the user's formats.
std::string Today(DWORD format)
{
    wchar_t date[128] = {};
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, format, nullptr, nullptr, date, 128, nullptr);
    return Utf8(date);
}

// The advance of "Kursant" in Arial (and its metric twin Liberation Sans, which
// stands in for it here), in ems: K 0.667, u 0.556, r 0.333, s 0.5, a 0.556,
// n 0.556, t 0.278.
constexpr double kKursantEms = 3.446;
// How far below the top of its text cell pdftotext puts the top of a word's box,
// in ems: the cell reaches the face's Windows ascent (1854 of 2048 units in
// Liberation Sans), the box its typographic ascender (1491).
constexpr double kBoxBelowCellEms = (1854.0 - 1491.0) / 2048.0;

TEST(CertificateReadBack, LinesStandInTheirCellsInTheirSizesWithTheShortDate)
{
    wchar_t file[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"LUMAREK_CERTIFICATE_WORDS", file, MAX_PATH)) GTEST_SKIP() << "no printout read back";
    std::ifstream in{std::filesystem::path(file)};
    std::stringstream html;
    html << in.rdbuf();
    const auto pages = PdfPages(html.str());
    ASSERT_EQ(pages.size(), 1u);
    const auto lines = PdfLines(pages[0].Words);
    ASSERT_EQ(lines.size(), 6u) << html.str();

    const std::wstring printer = DefaultPrinterName();
    ASSERT_FALSE(printer.empty());
    HDC dc = CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    const int offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX), offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
    // The name's height in the 11-point font, asked by its character height.
    LOGFONTW lf{};
    lf.lfHeight = -(11 * dpiY / 72);
    lstrcpynW(lf.lfFaceName, L"Arial", LF_FACESIZE);
    HFONT small = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, small);
    SIZE name{};
    GetTextExtentPoint32W(dc, L"Kursant", 7, &name);
    SelectObject(dc, old);
    DeleteObject(small);
    DeleteDC(dc);
    const lumarek::page::TPageLayout layout = lumarek::page::PageLayout(width, height, name.cy);

    // Device pixels of the printable area to the PDF's points from the paper's corner.
    const auto pointsX = [&](int x) { return (offsetX + x) * 72.0 / dpiX; };
    const auto pointsY = [&](int y) { return (offsetY + y) * 72.0 / dpiY; };
    const char* const texts[] = {"Kursant", "ukończył(a) Lumarek.", "Uzyskana ocena: celujący",
                                 "Kursant poznał wszystkie przedrostki", "Zakres: Wszystko"};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(k);
        if (k < std::size(texts)) {
            EXPECT_EQ(PdfLineText(lines[k]), texts[k]);
        }
        // Half a point is two printer pixels at 300 dpi.
        const int points = k == 0 ? lumarek::kNamePointSize : lumarek::kLinePointSize;
        EXPECT_NEAR(lines[k][0].XMin, pointsX(layout.LineTops[k].X), 0.5);
        EXPECT_NEAR(lines[k][0].YMin, pointsY(layout.LineTops[k].Y) + kBoxBelowCellEms * points, 0.5);
    }
    // "Kursant" in 14 points on the first line and in 11 on the fourth: the
    // character height is the em, whatever the leading.
    EXPECT_NEAR(lines[0][0].XMax - lines[0][0].XMin, kKursantEms * 14, 1.0);
    EXPECT_NEAR(lines[3][0].XMax - lines[3][0].XMin, kKursantEms * 11, 1.0);
    // The date in the user's short form, not the long one.
    const std::string shortDate = Today(DATE_SHORTDATE);
    ASSERT_NE(shortDate, Today(DATE_LONGDATE));
    EXPECT_EQ(PdfLineText(lines[5]), "Data ukończenia testu: " + shortDate);
}

} // namespace
