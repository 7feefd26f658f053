// The certificate page's arithmetic, shared by both front ends.

#include "certificate_page.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace lumarek;
using namespace lumarek::page;

namespace {

// Pins the page arithmetic to whole pixels: line steps of 1.3 times the height, picture and margin
// sizes as fractions of the page, font heights from points, and the six texts. Each result is
// truncated, so an expected value is often one less than rounding would give.
TEST(SharedLineStep, IsTheExtendedPrecisionProductTruncated)
{
    // 1.3 held a little below itself: multiples of ten land just under a whole
    // number and lose one, unless the product's rounding brings them back.
    static constexpr struct {
        int height, step;
    } kCases[] = {
        {90, 116}, {170, 220}, {180, 233}, {190, 246}, {91, 118}, {100, 130},
        {10, 13},  {1, 1},     {17, 22},   {0, 0},     {-5, 0},
    };
    // 90 × 1.3 is 117 exactly, yet the step is 116; 100 gives the full 130. A negative height
    // gives 0, not a step upwards.
    for (const auto& c : kCases) EXPECT_EQ(LineStep(c.height), c.step) << "height " << c.height;
}

// Compares the function with the hardware's own 80-bit product for heights 1 to 100000, which the
// few cases above can't cover.
TEST(SharedLineStep, MatchesLongDoubleWhereItHasA64BitSignificand)
{
    // On x86-64 Linux and with MinGW-w64 on Windows, long double is the 80-bit format.
    if constexpr (LDBL_MANT_DIG != 64) {
        GTEST_SKIP() << "long double has no 64-bit significand here";
    } else {
        int differences = 0;
        for (int height = 1; height <= 100000; ++height) {
            const int expected = static_cast<int>(static_cast<long double>(height) * 1.3L);
            // The counter grows only on a mismatch; the first five are printed, the rest only
            // counted.
            if (LineStep(height) != expected && ++differences <= 5) {
                ADD_FAILURE() << "height " << height << ": " << LineStep(height) << " instead of " << expected;
            }
        }
        EXPECT_EQ(differences, 0);
    }
}

// Both pages give the same layout: 961 / 2 is 480, 643 / 4 is 160, 961 / 32 is 30 and 643 / 10 is
// 64.
TEST(PageLayout, TruncatesEveryDivision)
{
    static constexpr struct {
        int width, height;
    } kPages[] = {{960, 640}, {961, 643}};
    for (const auto& p : kPages) {
        SCOPED_TRACE(::testing::Message() << p.width << " x " << p.height);
        const TPageLayout layout = PageLayout(p.width, p.height, 90);
        EXPECT_EQ(layout.Picture, (TRect{0, 0, 480, 160}));
        EXPECT_EQ(layout.Origin, (TPoint{30, 64}));
        EXPECT_EQ(layout.Step, 116);
        for (int line = 0; line < kCertificateLines; ++line) {
            EXPECT_EQ(layout.LineTops[static_cast<std::size_t>(line)], (TPoint{30, 64 + line * 116})) << line;
        }
    }
}

TEST(PageLayout, AnA4PageAt600Dpi)
{
    // 4960 × 7016 printable pixels; an 11-point line 109 pixels high.
    const TPageLayout layout = PageLayout(4960, 7016, 109);
    EXPECT_EQ(layout.Picture, (TRect{0, 0, 2480, 1754}));
    EXPECT_EQ(layout.Origin, (TPoint{155, 701}));
    EXPECT_EQ(layout.Step, 141); // 141.7
    // The truncated step is what gets multiplied: 701 + 5 × 141 = 1406, not 1409.
    EXPECT_EQ(layout.LineTops[5], (TPoint{155, 701 + 5 * 141}));
}

TEST(PageLayout, FontHeightIsPointsTimesPixelsPerInchOver72)
{
    EXPECT_EQ(FontPixels(14, 600), 116); // 116.67 truncated
    EXPECT_EQ(FontPixels(11, 600), 91);  // 91.67
    EXPECT_EQ(FontPixels(14, 96), 18);   // 18.67
    EXPECT_EQ(FontPixels(11, 72), 11);
}

TEST(CertificateTexts, SixLinesWithTheDefaultName)
{
    const auto texts = Texts("", "bardzo dobry", "wszystkie przedrostki", "Wszystko", "16.12.2026");
    EXPECT_EQ(texts[0], "Kursant");
    EXPECT_EQ(texts[1], "ukończył(a) Lumarek.");
    EXPECT_EQ(texts[2], "Uzyskana ocena: bardzo dobry");
    EXPECT_EQ(texts[3], "Kursant poznał wszystkie przedrostki");
    EXPECT_EQ(texts[4], "Zakres: Wszystko");
    EXPECT_EQ(texts[5], "Data ukończenia testu: 16.12.2026");
    // A given name replaces the default in the first line, even when the other texts are empty.
    EXPECT_EQ(Texts("Ola", "", "", "", "")[0], "Ola");
}

} // namespace
