#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lumarek {

// The four texts that every prefix has; numbered from 1 as the questions use them.
enum class TPrefixColumn : std::uint8_t {
    pcName = 1,     // Polish name, lower case
    pcSymbol = 2,   // SI symbol
    pcExponent = 3, // power of ten as a signed decimal
    pcNumber = 4,   // the value written out, Polish notation
};

inline constexpr int kPrefixRows = 16;
inline constexpr int kPrefixColumns = 4;
inline constexpr int kCommonRows = 10;

// Rows in play: the ten commonly used prefixes, or all sixteen.
constexpr int RowCount(bool commonOnly) { return commonOnly ? kCommonRows : kPrefixRows; }

// The sixteen prefixes, atto to exa, each with its four texts (UTF-8).
// Rows 1..10 are the commonly used ones; rows and columns are 1-based.
class TPrefixTable {
public:
    void Fill();
    void Release();
    bool Filled() const { return filled_; }

    // Throws std::out_of_range for a row outside 1..16 or a column outside 1..4.
    const std::string& Cell(int row, TPrefixColumn column) const;

private:
    std::array<std::array<std::string, kPrefixColumns>, kPrefixRows> cells_;
    bool filled_ = false;
};

} // namespace lumarek
