/*
 * Holds the prefix texts as compile-time rows and copies them into the table's own strings. Fill
 * has to run before Cell is of use: until then, and again after Release, a lookup within range
 * returns an empty string.
 */
#include "prefix_table.h"

#include <stdexcept>

namespace lumarek {

namespace {

struct Row {
    const char* name;
    const char* symbol;
    const char* exponent;
    const char* number;
};

// The order is fixed and is not an order of magnitude: giga down to nano, then
// pico, femto, atto, then exa, peta, tera.
constexpr std::array<Row, kPrefixRows> kRows{{
    {"giga", "G", "9", "1 000 000 000"},
    {"mega", "M", "6", "1 000 000"},
    {"kilo", "k", "3", "1 000"},
    {"hekto", "h", "2", "100"},
    {"deka", "da", "1", "10"},
    {"decy", "d", "-1", "0,1"},
    {"centy", "c", "-2", "0,01"},
    {"mili", "m", "-3", "0,001"},
    {"mikro", "\u00B5", "-6", "0,000 001"},
    {"nano", "n", "-9", "0,000 000 001"},
    {"piko", "p", "-12", "0,000 000 000 001"},
    {"femto", "f", "-15", "0,000 000 000 000 001"},
    {"atto", "a", "-18", "0,000 000 000 000 000 001"},
    {"eksa", "E", "18", "1 000 000 000 000 000 000"},
    {"peta", "P", "15", "1 000 000 000 000 000"},
    {"tera", "T", "12", "1 000 000 000 000"},
}};

} // namespace

void TPrefixTable::Fill()
{
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        cells_[r] = {kRows[r].name, kRows[r].symbol, kRows[r].exponent, kRows[r].number};
    }
    filled_ = true;
}

void TPrefixTable::Release()
{
    for (auto& row : cells_) {
        for (auto& text : row) {
            // Swapping with a temporary hands it the old buffer, which is freed at the end of the
            // statement; clear() could keep the capacity.
            std::string().swap(text);
        }
    }
    filled_ = false;
}

const std::string& TPrefixTable::Cell(int row, TPrefixColumn column) const
{
    const int col = static_cast<int>(column);
    // The bounds are tested on the 1-based numbers, before the shift below: row 3 with pcNumber
    // passes and reads cells_[2][3], "1 000".
    if (row < 1 || row > kPrefixRows || col < 1 || col > kPrefixColumns) {
        throw std::out_of_range("prefix table cell out of range");
    }
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
}

} // namespace lumarek
