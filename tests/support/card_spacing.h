#pragma once

// Where the result card's first lines stand on the paper, as a teacher would
// measure them: how far the top of each line's words lies below the top of the
// line above, in points, on the first page of a printed card (read back with
// pdftotext -bbox, pdf_words.h).
//
// Worked out from the card's figures: a line of 11 points steps by 1.3 times the
// height of its text, and half a step more parts one group from the next (the
// date and the name, then the settings, then the result). The text of Arial (and
// of Liberation Sans, its metric twin, which stands in for it here) is
// (1854 + 434) / 2048 of its em high, its ascent and descent: 11 pt × 2288/2048
// × 1.3 = 15.98 pt. Lines stepped by the ascent alone would stand 12.9 pt apart.

#include "pdf_words.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace lumarek::testing {

inline constexpr double kCardLineStep = 11 * (1854.0 + 434.0) / 2048.0 * 1.3;
// How far a printer's whole pixels may move a line: on the Windows printer of
// 300 dpi the 11-point em is 45 pixels (10.8 pt) and the step 66 (15.84 pt).
inline constexpr double kCardStepTolerance = 0.5;

struct TCardSpacing {
    std::string_view line;     // the first word of the line
    std::string_view previous; // the first word of the line above it
    double steps;              // how many line steps below it the line stands
};

inline constexpr TCardSpacing kCardSpacings[] = {
    {"Imię", "Data:", 1},         {"Liczba", "Imię", 1.5},  {"Pytania", "Liczba", 1}, {"Zakres:", "Pytania", 1},
    {"Poprawne", "Zakres:", 1.5}, {"Twoja", "Poprawne", 1}, {"Uzyskana", "Twoja", 1},
};

// The top of the first line of the page whose first word is `word`; NaN when
// no line begins so.
inline double LineTop(const TPdfPage& page, std::string_view word)
{
    for (const auto& line : PdfLines(page.Words)) {
        if (line.front().Text == word) return line.front().YMin;
    }
    return std::nan("");
}

} // namespace lumarek::testing
