/*
 * Draws conversion questions and works out everything they show. DrawConversion picks a form and a
 * unit, lists the combinations of sides and places whose numbers fit, picks one of them and fills
 * in digits; MakeConversion then turns that choice into the text, the captions and the right
 * button. Numbers stay digit strings with a power of ten, so converting only adds and subtracts
 * exponents and nothing is rounded. WrittenLength foretells the length of WriteDecimal's result
 * before any digits exist, so the two must change together.
 */
#include "conversion.h"

#include <stdexcept>

namespace lumarek {

namespace {

constexpr const char* kLead = "Uzupełnij: ";
constexpr const char* kGap = "\u2026"; // the ellipsis the pupil fills in

// Every significant-digit count a value may have, and the places of its last
// digit: 0,01 .. 900 for one digit, 0,12 .. 980 for two, 1,23 .. 987 for three.
constexpr int kMostDigits = 3;
constexpr int kLowestShift = -2;
// Digits and shift add up to at most 3, which keeps the given value below 1000: one digit may go
// up to shift 2, three digits only to shift 0.
constexpr int HighestShift(int digits) { return 3 - digits; }

// Groups of three from the comma outwards.
std::string Grouped(const std::string& digits, bool fromRight)
{
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // From the right, place is the count of digits still to write, so "1234567" breaks at 6
        // and 3 into "1 234 567"; from the left "00012" becomes "000 12". The test i > 0 stops
        // "123" from starting with a space.
        const std::size_t place = fromRight ? n - i : i;
        if (i > 0 && place % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

// The power of ten of a row, read from its exponent text: a signed decimal.
int Exponent(const TPrefixTable& table, int row)
{
    // Row 0 stands for no prefix and has no exponent to look up, so it must be caught before the
    // table is read.
    if (row == kBareUnit) return 0;
    const std::string& text = table.Cell(row, TPrefixColumn::pcExponent);
    const bool negative = !text.empty() && text[0] == '-';
    int power = 0;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) power = power * 10 + (text[i] - '0');
    return negative ? -power : power;
}

std::string Symbol(const TPrefixTable& table, int row)
{
    return row == kBareUnit ? std::string() : table.Cell(row, TPrefixColumn::pcSymbol);
}

// The length WriteDecimal gives a number of `digits` significant digits whose
// last is at 10^shift: a group's space before every three digits but the
// first, on either side of the comma.
constexpr int GroupedLength(int n) { return n + (n - 1) / 3; }
constexpr std::size_t WrittenLength(int digits, int shift)
{
    if (shift >= 0) return static_cast<std::size_t>(GroupedLength(digits + shift));
    const int places = -shift;
    // With no digit left before the comma, a single "0" is written there. Two digits at shift -5
    // give 1 + 1 + 6 = 8, the length of "0,000 12".
    const int whole = places >= digits ? 1 : digits - places;
    const int length = GroupedLength(whole) + 1 + GroupedLength(places);
    return static_cast<std::size_t>(length);
}
// Checks the formula while compiling, including both extremes of 25 characters: 19 digits with 6
// spaces, and "0," followed by 18 places with 5 spaces.
static_assert(WrittenLength(1, 18) == 25 && WrittenLength(1, -18) == 25 && WrittenLength(3, -2) == 4 &&
              WrittenLength(2, 2) == 5 && WrittenLength(7, 0) == 9 && WrittenLength(2, -5) == 8);

// Given and Asked are rows, with 0 for the bare unit; Digits is a count, not the digits
// themselves, and Shift belongs to the value on the given side.
struct TPlaces {
    int Given, Asked, Digits, Shift;
};

// Every choice of the sides and the value's places whose numbers keep within kLongestNumber.
std::vector<TPlaces> Admissible(const TPrefixTable& table, TConversionForm form, int rows)
{
    std::vector<TPlaces> places;
    for (int digits = 1; digits <= kMostDigits; ++digits) {
        for (int shift = kLowestShift; shift <= HighestShift(digits); ++shift) {
            for (int asked = 0; asked <= rows; ++asked) {
                if (form == TConversionForm::NumberAsked) {
                    bool fits = true;
                    // Each button shows the value converted from its own row, so all rows must
                    // fit, not just the right one. The result does not depend on the given row, so
                    // it is tested once ahead of that loop.
                    for (int k = 1; k <= rows && fits; ++k) {
                        fits = WrittenLength(digits, shift + Exponent(table, k) - Exponent(table, asked)) <=
                               kLongestNumber;
                    }
                    if (!fits) continue;
                    // Starts at 1 because the given row is the right button here, and the bare
                    // unit has no button.
                    for (int given = 1; given <= rows; ++given) {
                        if (given != asked) places.push_back({given, asked, digits, shift});
                    }
                } else {
                    // In this form the asked row is the right button, so it cannot be the bare
                    // unit.
                    if (asked == kBareUnit) continue;
                    for (int given = 0; given <= rows; ++given) {
                        if (given == asked) continue;
                        // A 3 at shift -1 going from exponent 3 to exponent -3 lands at shift 5,
                        // "300 000". The given number needs no test of its own, being at most four
                        // characters long.
                        const int shown = shift + Exponent(table, given) - Exponent(table, asked);
                        if (WrittenLength(digits, shown) <= kLongestNumber) {
                            places.push_back({given, asked, digits, shift});
                        }
                    }
                }
            }
        }
    }
    return places;
}

} // namespace

std::string WriteDecimal(const TDecimal& number)
{
    const std::string& d = number.Digits;
    if (d.empty() || d.find_first_not_of("0123456789") != std::string::npos) {
        throw std::invalid_argument("a decimal has digits only");
    }
    std::string whole;
    std::string fraction;
    if (number.Shift >= 0) {
        whole = d + std::string(static_cast<std::size_t>(number.Shift), '0');
    } else {
        const auto places = static_cast<std::size_t>(-number.Shift);
        // "12" at shift -5 has more places than digits, so it is padded to "0" and "00012"; "123"
        // at shift -2 splits into "1" and "23".
        if (places >= d.size()) {
            whole = "0";
            fraction = std::string(places - d.size(), '0') + d;
        } else {
            whole = d.substr(0, d.size() - places);
            fraction = d.substr(d.size() - places);
        }
    }
    std::string text = Grouped(whole, true);
    if (!fraction.empty()) text += "," + Grouped(fraction, false);
    return text;
}

std::size_t TextLength(std::string_view text)
{
    std::size_t n = 0;
    for (const char ch : text) {
        // UTF-8 continuation bytes have the top bits 10 and are skipped, so "ł", two bytes long,
        // counts once.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    }
    return n;
}

TConversion MakeConversion(const TPrefixTable& table, TConversionForm form, const TDecimal& value, int givenRow,
                           int askedRow, std::string_view unit, bool commonOnly)
{
    const int rows = RowCount(commonOnly);
    const auto inPlay = [rows](int row) { return row == kBareUnit || (row >= 1 && row <= rows); };
    // Equal rows are refused too, as there would be nothing to convert.
    if (!inPlay(givenRow) || !inPlay(askedRow) || givenRow == askedRow) {
        throw std::out_of_range("no such conversion");
    }
    TConversion c;
    c.Form = form;
    c.Value = value;
    c.GivenRow = givenRow;
    c.AskedRow = askedRow;
    c.Unit = std::string(unit);
    const std::string given = WriteDecimal(value) + " " + Symbol(table, givenRow) + c.Unit + " = ";
    if (form == TConversionForm::NumberAsked) {
        if (givenRow == kBareUnit) throw std::out_of_range("the number form gives a prefix");
        c.Text = kLead + given + kGap + " " + Symbol(table, askedRow) + c.Unit;
        // Caption k is the number that would be right if the given prefix were row k. The true one
        // therefore stands on the given row's button, and the wrong ones are the same digits with
        // the comma moved.
        for (int k = 1; k <= rows; ++k) {
            c.Captions.push_back(
                WriteDecimal({value.Digits, value.Shift + Exponent(table, k) - Exponent(table, askedRow)}));
        }
        c.CorrectRow = givenRow;
    } else {
        if (askedRow == kBareUnit) throw std::out_of_range("the unit form asks for a prefix");
        const TDecimal shown{value.Digits, value.Shift + Exponent(table, givenRow) - Exponent(table, askedRow)};
        c.Text = kLead + given + WriteDecimal(shown) + " " + kGap;
        for (int k = 1; k <= rows; ++k) c.Captions.push_back(Symbol(table, k) + c.Unit);
        c.CorrectRow = askedRow;
    }
    return c;
}

TConversion DrawConversion(const TPrefixTable& table, IRandom& random, bool commonOnly)
{
    // The draws run from 0 to 7, so 0 to 4 choose the number form.
    const TConversionForm form =
        random.Random(8) < kNumberAskedEighths ? TConversionForm::NumberAsked : TConversionForm::UnitAsked;
    const std::string_view unit = kUnits[static_cast<std::size_t>(random.Random(static_cast<int>(kUnits.size())))];
    const std::vector<TPlaces> places = Admissible(table, form, RowCount(commonOnly));
    // Each admissible combination is equally likely, not each digit count or row; the order of the
    // list decides which one a given draw selects.
    const TPlaces& p = places[static_cast<std::size_t>(random.Random(static_cast<int>(places.size())))];
    std::string digits(1, static_cast<char>('1' + random.Random(9)));
    if (p.Digits == 3) digits += static_cast<char>('0' + random.Random(10));
    // First and last digits are never 0, so the value has exactly the chosen number of significant
    // digits and no trailing zero in its fraction; only the middle one may be 0, as in 1,05.
    if (p.Digits >= 2) digits += static_cast<char>('1' + random.Random(9));
    return MakeConversion(table, form, {digits, p.Shift}, p.Given, p.Asked, unit, commonOnly);
}

} // namespace lumarek
