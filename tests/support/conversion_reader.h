#pragma once

// How a pupil reads a conversion question ("Uzupełnij: 0,3 km = … m" or
// "Uzupełnij: 0,3 km = 300 000 …") and checks an answer: the numbers read
// digit by digit as the prefix table writes them, the prefixes from the answer
// key, the units from a list of the tests' own. Nothing here comes from the
// program.

#include "answer_key.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lumarek::testing {

inline constexpr std::array<std::string_view, 8> kTestUnits{"m", "g", "s", "N", "Pa", "J", "W", "Hz"};
inline constexpr std::string_view kConversionLead = "Uzupełnij: ";
inline constexpr std::string_view kEllipsis = "\u2026";

// A number exactly: significant digits (no zero at either end) times 10^exponent;
// zero has no digits.
struct TExact {
    std::string digits;
    int exponent = 0;
    friend bool operator==(const TExact&, const TExact&) = default;
};

// A number written with a decimal comma and groups of three separated by one
// space; none for anything else (a leading zero, a misplaced space, an
// exponent, a fraction ending in zero).
inline std::optional<TExact> ReadNumber(std::string_view text)
{
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view fraction = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (comma != std::string_view::npos && fraction.empty()) return std::nullopt;
    std::string digits;
    // The whole part: groups of three from the right, the first of one to three.
    std::size_t group = 0;
    for (std::size_t i = whole.size(); i-- > 0;) {
        const char ch = whole[i];
        if (ch == ' ') {
            if (group != 3 || i == 0) return std::nullopt;
            group = 0;
            continue;
        }
        if (ch < '0' || ch > '9' || group == 3) return std::nullopt;
        ++group;
        digits.insert(digits.begin(), ch);
    }
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    // The fraction: groups of three from the comma, the last of one to three.
    group = 0;
    int places = 0;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char ch = fraction[i];
        if (ch == ' ') {
            if (group != 3 || i + 1 == fraction.size()) return std::nullopt;
            group = 0;
            continue;
        }
        if (ch < '0' || ch > '9' || group == 3) return std::nullopt;
        ++group;
        ++places;
        digits += ch;
    }
    if (!fraction.empty() && fraction.back() == '0') return std::nullopt;
    TExact n{digits, -places};
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
        ++n.exponent;
    }
    const std::size_t first = n.digits.find_first_not_of('0');
    n.digits = first == std::string::npos ? std::string() : n.digits.substr(first);
    if (n.digits.empty()) n.exponent = 0;
    return n;
}

// A unit with or without a prefix ("km", "daPa", "Hz"): its unit and the
// prefix's power of ten.
struct TReadUnit {
    std::string unit;
    int exponent = 0;
    bool prefixed = false;
};

inline std::optional<TReadUnit> ReadUnit(std::string_view text)
{
    std::optional<TReadUnit> found;
    for (const std::string_view unit : kTestUnits) {
        if (!text.ends_with(unit)) continue;
        const std::string_view symbol = text.substr(0, text.size() - unit.size());
        if (symbol.empty()) {
            found = TReadUnit{std::string(unit), 0, false};
            continue;
        }
        for (const TPrefixFacts& facts : kPrefixFacts) {
            if (facts[1] == symbol) found = TReadUnit{std::string(unit), std::stoi(std::string(facts[2])), true};
        }
    }
    return found;
}

// "number unit" as one quantity.
struct TQuantity {
    TExact number;
    TReadUnit unit;
};

inline std::optional<TQuantity> ReadQuantity(std::string_view text)
{
    const std::size_t space = text.rfind(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto number = ReadNumber(text.substr(0, space));
    const auto unit = ReadUnit(text.substr(space + 1));
    if (!number || !unit) return std::nullopt;
    return TQuantity{*number, *unit};
}

inline TExact InBareUnits(const TExact& n, int exponent)
{
    return n.digits.empty() ? n : TExact{n.digits, n.exponent + exponent};
}

// A conversion question as read: its given side and what the gap stands for.
struct TConversionKey {
    bool numberAsked = false;
    TQuantity given;
    TReadUnit askedUnit; // the number form: the unit after the gap
    TExact askedNumber;  // the unit form: the number before the gap
    explicit operator bool() const { return !given.unit.unit.empty(); }

    // Whether the caption fills the gap so that the equation holds.
    bool Fits(std::string_view caption) const
    {
        const TExact left = InBareUnits(given.number, given.unit.exponent);
        if (numberAsked) {
            const auto number = ReadNumber(caption);
            return number && InBareUnits(*number, askedUnit.exponent) == left;
        }
        const auto unit = ReadUnit(caption);
        return unit && unit->prefixed && unit->unit == given.unit.unit &&
               InBareUnits(askedNumber, unit->exponent) == left;
    }
};

inline TConversionKey ReadConversion(std::string_view question)
{
    if (!question.starts_with(kConversionLead)) return {};
    question.remove_prefix(kConversionLead.size());
    const std::size_t equals = question.find(" = ");
    if (equals == std::string_view::npos) return {};
    const auto given = ReadQuantity(question.substr(0, equals));
    const std::string_view right = question.substr(equals + 3);
    if (!given) return {};
    TConversionKey key;
    if (right.starts_with(kEllipsis) && right.substr(kEllipsis.size()).starts_with(' ')) {
        const auto unit = ReadUnit(right.substr(kEllipsis.size() + 1));
        if (!unit || unit->unit != given->unit.unit) return {};
        key.numberAsked = true;
        key.askedUnit = *unit;
    } else if (right.ends_with(kEllipsis) && right.size() > kEllipsis.size() + 1 &&
               right[right.size() - kEllipsis.size() - 1] == ' ') {
        const auto number = ReadNumber(right.substr(0, right.size() - kEllipsis.size() - 1));
        if (!number) return {};
        key.askedNumber = *number;
    } else {
        return {};
    }
    key.given = *given;
    return key;
}

} // namespace lumarek::testing
