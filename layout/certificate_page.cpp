#include "certificate_page.h"

#include <cstdint>

namespace lumarek {

namespace {

// 1.3 with a 64-bit significand: the integer nearest to 1.3 × 2^63 (its
// fraction is .4, so the value lies just below 1.3).
constexpr std::uint64_t kOnePointThree = 0xA666666666666666ULL;

} // namespace

int LineStep(int textHeight)
{
    if (textHeight <= 0) return 0;
    // The exact product P = h × kOnePointThree (below 2^96) as hi:lo; the value
    // meant is P / 2^63.
    const auto h = static_cast<std::uint64_t>(textHeight);
    const std::uint64_t low = h * (kOnePointThree & 0xFFFFFFFFULL);
    const std::uint64_t high = h * (kOnePointThree >> 32);
    std::uint64_t lo = (high << 32) + low;
    const std::uint64_t hi = (high >> 32) + (lo < low ? 1 : 0);

    // Round P to 64 significant bits, to nearest with ties to even. P >= 2^63,
    // so it has 64 bits and more when hi is not zero.
    int shift = 0;
    for (std::uint64_t rest = hi; rest != 0; rest >>= 1) ++shift;
    std::uint64_t significand = lo;
    if (shift > 0) {
        significand = (lo >> shift) | (hi << (64 - shift));
        const std::uint64_t dropped = lo & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (dropped > half || (dropped == half && (significand & 1) != 0)) {
            if (++significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++shift;
            }
        }
    }
    // The rounded value is significand × 2^shift / 2^63; truncate it.
    return static_cast<int>(significand >> (63 - shift));
}

namespace page {

TPageLayout PageLayout(int pageWidth, int pageHeight, int smallTextHeight)
{
    TPageLayout layout;
    layout.Picture = {0, 0, pageWidth / 2, pageHeight / 4};
    layout.Origin = {pageWidth / 32, pageHeight / 10};
    layout.Step = LineStep(smallTextHeight);
    for (int line = 0; line < kCertificateLines; ++line) {
        layout.LineTops[static_cast<std::size_t>(line)] = {layout.Origin.X, layout.Origin.Y + line * layout.Step};
    }
    return layout;
}

int FontPixels(int pointSize, int pixelsPerInch) { return pointSize * pixelsPerInch / 72; }

std::array<std::string, kCertificateLines> Texts(std::string_view name, std::string_view grade, std::string_view scope,
                                                 std::string_view range, std::string_view dateText)
{
    const auto join = [](std::string_view lead, std::string_view tail) {
        std::string text(lead);
        text += tail;
        return text;
    };
    return {
        name.empty() ? std::string("Kursant") : std::string(name),
        "ukończył(a) Lumarek.",
        join("Uzyskana ocena: ", grade),
        join("Kursant poznał ", scope),
        join("Zakres: ", range),
        join("Data ukończenia testu: ", dateText),
    };
}

} // namespace page

} // namespace lumarek
