/*
 * Holds a fixed table of conversion questions with the wording, the right row and the button
 * captions expected for each. A case pairs the input (form, value, the two rows, unit and prefix
 * set) with the output a test compares against. In both forms the captions follow the order of the
 * prefix table, so the caption of row n is at index n - 1. Tests get the table through one
 * function, which hands out the same read-only list on each call.
 */
#pragma once

// Conversion questions worked out by hand: what the engine makes of them and
// what each front end shows for them. Rows are the prefix table's (1 giga,
// 2 mega, 3 kilo, 4 hekto, 5 deka, 6 decy, 7 centy, 8 mili, 9 mikro, 10 nano,
// 11 piko, 12 femto, 13 atto, 14 eksa, 15 peta, 16 tera); 0 is the bare unit.

#include "conversion.h"

#include <ostream>
#include <string>
#include <vector>

namespace lumarek::testing {

// The correct row depends on the form: it is the given row when a number is asked and the asked
// row when a unit is asked. That row is never 0 in the table, as the bare unit has no button.
struct TConversionCase {
    const char* name;
    TConversionForm form;
    // For example {"3", -1} is 0,3, {"35", 1} is 350 and {"125", -2} is 1,25.
    TDecimal value; // digits times ten to the shift
    int given;
    int asked;
    const char* unit;
    // True goes with ten captions (rows 1..10) and false with all sixteen, so a case with a row
    // above 10 needs false.
    bool commonOnly;
    const char* text;
    int correctRow;
    // When a number is asked, caption n is the result if the given prefix were that of row n. For
    // 4,5 MW in kW, row 1 reads it as 4,5 GW and gives 4 500 000, row 2 gives the right 4 500 and
    // row 3 gives 4,5. When a unit is asked, caption n is the symbol of row n before the unit.
    std::vector<std::string> captions; // buttons 1..10 or 1..16
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TConversionCase; a failing case is then shown by its name.
inline void PrintTo(const TConversionCase& c, std::ostream* out) { *out << c.name; }

inline const std::vector<TConversionCase>& ConversionCases()
{
    using enum TConversionForm;
    // Built on the first call and kept until the program ends, so references to its cases stay
    // valid in the tests. As the function is inline, all sources that include this header share
    // one list.
    static const std::vector<TConversionCase> cases{
        {"kilometres to metres, one digit",
         NumberAsked,
         {"3", -1},
         3,
         0,
         "m",
         true,
         "Uzupełnij: 0,3 km = … m",
         3,
         {"300 000 000", "300 000", "300", "30", "3", "0,03", "0,003", "0,000 3", "0,000 000 3", "0,000 000 000 3"}},
        {"micrometres to metres",
         NumberAsked,
         {"3", -1},
         9,
         0,
         "m",
         true,
         "Uzupełnij: 0,3 µm = … m",
         9,
         {"300 000 000", "300 000", "300", "30", "3", "0,03", "0,003", "0,000 3", "0,000 000 3", "0,000 000 000 3"}},
        {"megawatts to kilowatts",
         NumberAsked,
         {"45", -1},
         2,
         3,
         "W",
         true,
         "Uzupełnij: 4,5 MW = … kW",
         2,
         {"4 500 000", "4 500", "4,5", "0,45", "0,045", "0,000 45", "0,000 045", "0,000 004 5", "0,000 000 004 5",
          "0,000 000 000 004 5"}},
        {"hectopascals to decapascals",
         NumberAsked,
         {"25", 0},
         4,
         5,
         "Pa",
         true,
         "Uzupełnij: 25 hPa = … daPa",
         4,
         {"2 500 000 000", "2 500 000", "2 500", "250", "25", "0,25", "0,025", "0,002 5", "0,000 002 5",
          "0,000 000 002 5"}},
        {"decimetres to centimetres, three digits",
         NumberAsked,
         {"125", -2},
         6,
         7,
         "m",
         true,
         "Uzupełnij: 1,25 dm = … cm",
         6,
         {"125 000 000 000", "125 000 000", "125 000", "12 500", "1 250", "12,5", "1,25", "0,125", "0,000 125",
          "0,000 000 125"}},
        {"attometres to metres, the longest numbers",
         NumberAsked,
         {"7", 0},
         13,
         0,
         "m",
         false,
         "Uzupełnij: 7 am = … m",
         13,
         {"7 000 000 000", "7 000 000", "7 000", "700", "70", "0,7", "0,07", "0,007", "0,000 007", "0,000 000 007",
          "0,000 000 000 007", "0,000 000 000 000 007", "0,000 000 000 000 000 007", "7 000 000 000 000 000 000",
          "7 000 000 000 000 000", "7 000 000 000 000"}},
        {"kilometres to millimetres",
         UnitAsked,
         {"3", -1},
         3,
         8,
         "m",
         true,
         "Uzupełnij: 0,3 km = 300 000 …",
         8,
         {"Gm", "Mm", "km", "hm", "dam", "dm", "cm", "mm", "µm", "nm"}},
        {"grams to kilograms",
         UnitAsked,
         {"35", 1},
         0,
         3,
         "g",
         true,
         "Uzupełnij: 350 g = 0,35 …",
         3,
         {"Gg", "Mg", "kg", "hg", "dag", "dg", "cg", "mg", "µg", "ng"}},
        {"hertz to microhertz",
         UnitAsked,
         {"8", 0},
         0,
         9,
         "Hz",
         true,
         "Uzupełnij: 8 Hz = 8 000 000 …",
         9,
         {"GHz", "MHz", "kHz", "hHz", "daHz", "dHz", "cHz", "mHz", "µHz", "nHz"}},
        {"exajoules to petajoules",
         UnitAsked,
         {"5", -2},
         14,
         15,
         "J",
         false,
         "Uzupełnij: 0,05 EJ = 50 …",
         15,
         {"GJ", "MJ", "kJ", "hJ", "daJ", "dJ", "cJ", "mJ", "µJ", "nJ", "pJ", "fJ", "aJ", "EJ", "PJ", "TJ"}},
        {"decahertz to attohertz, the longest question",
         UnitAsked,
         {"98", -2},
         5,
         13,
         "Hz",
         false,
         "Uzupełnij: 0,98 daHz = 9 800 000 000 000 000 000 …",
         13,
         {"GHz", "MHz", "kHz", "hHz", "daHz", "dHz", "cHz", "mHz", "µHz", "nHz", "pHz", "fHz", "aHz", "EHz", "PHz",
          "THz"}},
        {"newtons to centinewtons, three digits",
         UnitAsked,
         {"987", 0},
         0,
         7,
         "N",
         true,
         "Uzupełnij: 987 N = 98 700 …",
         7,
         {"GN", "MN", "kN", "hN", "daN", "dN", "cN", "mN", "µN", "nN"}},
    };
    return cases;
}

} // namespace lumarek::testing
