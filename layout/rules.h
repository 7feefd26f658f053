#pragma once

// Rules of the windows that do not depend on any window toolkit: the gauge's
// per cent and the place of its text, the count field's value and the keys it
// takes, and the texts of the standard error report.

#include <optional>
#include <string>
#include <string_view>

namespace lumarek::rules {

// 100 × (progress − minimum) ÷ (maximum − minimum), truncated; 0 for an empty range.
int GaugePercent(int minimum, int maximum, int progress);
// "<per cent>%".
std::string GaugeText(int percent);
// Where the per-cent text's cell begins along one side of the gauge: (side + 1 − extent) div 2.
constexpr int GaugeTextOffset(int side, int textExtent) { return (side + 1 - textExtent) / 2; }

// The count field.
inline constexpr int kCountMinimum = 10;
inline constexpr int kCountMaximum = 50;
inline constexpr int kCountLength = 2; // characters at most
// Whether a character may be typed into the field: a digit, "+", "-" or the
// user's decimal separator.
bool CountCharacterAllowed(char32_t c, char32_t decimalSeparator);
// The field's value: its text read as a decimal integer (an optional sign, then
// digits only), or 10 when it is not one.
int CountValue(std::string_view text);
// What a paste leaves in the field: `text` with its `selectionLength`
// characters from `selectionStart` on replaced by `pasted`, cut to the room the
// field's two characters leave, as typing its characters one by one would;
// nothing when `pasted` holds a character the field does not take: such a paste
// is refused whole. An empty paste changes nothing.
std::optional<std::u32string> CountPasted(std::u32string_view text, std::size_t selectionStart,
                                          std::size_t selectionLength, std::u32string_view pasted,
                                          char32_t decimalSeparator);
// The value brought into 10..50.
int CountCorrected(int value);
// One step of the arrows or the Up and Down keys: from a value outside 10..50
// to the nearest bound, otherwise by one within 10..50.
int CountStepped(int value, int steps);

// What the error report says of an error that carries no text of its own.
inline constexpr char kUnknownError[] = "Wystąpił nieznany błąd";

// The standard error report's text: the error's own text with a full stop added
// when its last character's code is higher than the full stop's.
std::string ErrorReportText(std::string_view message);
// The application title: the program file's name (a path may come before it,
// with "/" or "\") up to its first full stop, every letter after the first in
// lower case: "LUMARĘK.exe" gives "Lumaręk". Letters are those of the Latin
// alphabets (ASCII, Latin-1, Latin Extended-A), which hold every letter a file
// name in the Central European code page can have.
std::string ApplicationTitle(std::string_view programFilePath);

} // namespace lumarek::rules
