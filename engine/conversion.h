#pragma once

// Conversion questions: a quantity with a prefix turned into another prefix
// or the bare unit. Numbers are kept exactly, as digits and a power of ten,
// and written as the prefix table writes them.

#include "prefix_table.h"
#include "random_source.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek {

// A decimal number: Digits (no leading zeros, not empty) times 10^Shift.
struct TDecimal {
    std::string Digits;
    int Shift = 0;
};

// The number written as the prefix table writes it: a decimal comma, groups of
// three separated by a space on either side of the comma, no exponent form.
// Digits must hold decimal digits only; trailing zeros of the fraction are kept
// as given, so a value meant without them must be given without them.
std::string WriteDecimal(const TDecimal& number);

// The length of a text in characters (UTF-8 code points).
std::size_t TextLength(std::string_view text);

// No written-out number of a conversion question is longer than the longest
// number of the prefix table ("0,000 000 000 000 000 001"): each fits an
// answer button and the question labels.
inline constexpr std::size_t kLongestNumber = 25;

// The units whose quantities are converted: SI units of classes 7 and 8 that
// take prefixes (the gram, not the kilogram, carries one).
inline constexpr std::array<std::string_view, 8> kUnits{"m", "g", "s", "N", "Pa", "J", "W", "Hz"};

// The two forms of a conversion question.
enum class TConversionForm : std::uint8_t {
    NumberAsked, // "Uzupełnij: 0,3 km = … m": the buttons show numbers
    UnitAsked,   // "Uzupełnij: 0,3 km = 300 000 …": the buttons show units with prefixes
};

// Of every eight conversion questions, on average this many ask for the number.
inline constexpr int kNumberAskedEighths = 5;

// No prefix: the bare unit, on either side of a question.
inline constexpr int kBareUnit = 0;

// One conversion question, all it shows worked out.
struct TConversion {
    TConversionForm Form = TConversionForm::NumberAsked;
    TDecimal Value;                    // x, on the given side
    int GivenRow = 0;                  // the prefix row of the given side, 1..16, or kBareUnit
    int AskedRow = 0;                  // the prefix row of the asked side, 1..16, or kBareUnit
    std::string Unit;                  // one of kUnits
    std::string Text;                  // the question as shown
    int CorrectRow = 0;                // the answer button, 1..rows in play, that shows the right answer
    std::vector<std::string> Captions; // answer buttons 1..rows in play
};

// The conversion question of value `value` of unit `unit`, given with row
// `givenRow` and asked with row `askedRow` (either may be kBareUnit; the unit
// form needs an asked prefix), over the ten or sixteen rows in play; throws
// std::out_of_range for a row or a form that cannot be asked so.
TConversion MakeConversion(const TPrefixTable& table, TConversionForm form, const TDecimal& value, int givenRow,
                           int askedRow, std::string_view unit, bool commonOnly);

// Draws a conversion question over the rows in play: the form, the unit, the
// sides and the value's places among those whose every number keeps within
// kLongestNumber, then the value's digits (one to three significant ones).
TConversion DrawConversion(const TPrefixTable& table, IRandom& random, bool commonOnly);

} // namespace lumarek
