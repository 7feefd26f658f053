#include "rules.h"

#include <algorithm>

namespace lumarek::rules {

int GaugePercent(int minimum, int maximum, int progress)
{
    if (maximum <= minimum) return 0;
    return static_cast<int>(100LL * (progress - minimum) / (maximum - minimum));
}

std::string GaugeText(int percent) { return std::to_string(percent) + "%"; }

bool CountCharacterAllowed(char32_t c, char32_t decimalSeparator)
{
    return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == decimalSeparator;
}

int CountValue(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return kCountMinimum;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return kCountMinimum;
        value = value * 10 + (text[i] - '0');
        if (value > 1'000'000'000) return kCountMinimum;
    }
    return static_cast<int>(negative ? -value : value);
}

std::optional<std::u32string> CountPasted(std::u32string_view text, std::size_t selectionStart,
                                          std::size_t selectionLength, std::u32string_view pasted,
                                          char32_t decimalSeparator)
{
    for (const char32_t c : pasted) {
        if (!CountCharacterAllowed(c, decimalSeparator)) return std::nullopt;
    }
    if (pasted.empty()) return std::u32string(text);
    const std::size_t start = std::min(selectionStart, text.size());
    const std::size_t length = std::min(selectionLength, text.size() - start);
    const std::size_t kept = text.size() - length;
    constexpr auto kLength = static_cast<std::size_t>(kCountLength);
    const std::size_t room = kept >= kLength ? 0 : kLength - kept;
    std::u32string result(text.substr(0, start));
    result += pasted.substr(0, room);
    result += text.substr(start + length);
    return result;
}

int CountCorrected(int value) { return std::clamp(value, kCountMinimum, kCountMaximum); }

int CountStepped(int value, int steps) { return std::clamp(value + steps, kCountMinimum, kCountMaximum); }

std::string ErrorReportText(std::string_view message)
{
    std::string text(message);
    // The last character's code: in UTF-8 a character beyond ASCII ends in a byte above 0x7F.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

namespace {

// The lower-case form of a letter of the Latin alphabets: ASCII, Latin-1 and
// Latin Extended-A, which hold every letter of the Central European code page;
// any other character as it is.
char32_t LowerLatin(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF; // Ÿ
    // Latin Extended-A: pairs, the capital first, except in the two runs where
    // the pairs start on an odd code.
    const bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool evenCapital = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    if (oddCapital && c % 2 == 1) return c + 1;
    if (evenCapital && c % 2 == 0) return c + 1;
    return c;
}

// The UTF-8 sequence at `i` of `text`, decoded; `length` gets its length in bytes
// (one for a byte that starts no valid sequence, which gives U+FFFD).
constexpr char32_t kReplacement = 0xFFFD;

char32_t Decoded(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    length = 1;
    std::size_t follow = 0;
    char32_t c = lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
        follow = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        follow = 2;
        c = lead & 0x0F;
    } else {
        return lead < 0x80 ? lead : kReplacement;
    }
    if (i + follow >= text.size()) return kReplacement;
    for (std::size_t k = 1; k <= follow; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    length = follow + 1;
    return c;
}

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string ApplicationTitle(std::string_view programFilePath)
{
    const std::size_t slash = programFilePath.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? programFilePath : programFilePath.substr(slash + 1);
    const std::size_t dot = name.find('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    std::string title;
    for (std::size_t i = 0, length = 0; i < name.size(); i += length) {
        const char32_t c = Decoded(name, i, length);
        const char32_t lower = i == 0 ? c : LowerLatin(c);
        // Whatever is not turned into a lower-case letter goes through byte for byte.
        if (lower == c) {
            title += name.substr(i, length);
        } else {
            AppendUtf8(title, lower);
        }
    }
    return title;
}

} // namespace lumarek::rules
