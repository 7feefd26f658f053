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

int CountCorrected(int value) { return std::clamp(value, kCountMinimum, kCountMaximum); }

int CountStepped(int value, int steps) { return std::clamp(value + steps, kCountMinimum, kCountMaximum); }

std::string ErrorReportText(std::string_view message)
{
    std::string text(message);
    // The last character's code: in UTF-8 a character beyond ASCII ends in a byte above 0x7F.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view programFilePath)
{
    const std::size_t slash = programFilePath.find_last_of("/\\");
    std::string name(slash == std::string_view::npos ? programFilePath : programFilePath.substr(slash + 1));
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
    }
    return name;
}

} // namespace lumarek::rules
