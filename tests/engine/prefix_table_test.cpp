/*
 * Checks the prefix table row by row against literal texts, then its distinct entries, its bounds,
 * its release and the row count. Names, symbols and exponents are compared directly, while the
 * expected number is built from the exponent by WrittenOut, so a slip in either column shows up.
 * Every table is filled before its cells are read.
 */
#include "prefix_table.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace lumarek {
namespace {

struct Expected {
    int row;
    const char* name;
    const char* symbol;
    const char* exponent;
};

// Names, symbols and exponents as they must read; the written-out numbers are
// checked against the exponents below rather than copied here. Mikro's symbol
// is the micro sign U+00B5 (C2 B5), neither the letter u nor the Greek mu.
constexpr Expected kExpected[] = {
    {1, "giga", "G", "9"},          {2, "mega", "M", "6"},   {3, "kilo", "k", "3"},    {4, "hekto", "h", "2"},
    {5, "deka", "da", "1"},         {6, "decy", "d", "-1"},  {7, "centy", "c", "-2"},  {8, "mili", "m", "-3"},
    {9, "mikro", "\xC2\xB5", "-6"}, {10, "nano", "n", "-9"}, {11, "piko", "p", "-12"}, {12, "femto", "f", "-15"},
    {13, "atto", "a", "-18"},       {14, "eksa", "E", "18"}, {15, "peta", "P", "15"},  {16, "tera", "T", "12"},
};

// 10^exponent written the Polish way: groups of three digits split by one space,
// decimal comma, no trailing zeros.
std::string WrittenOut(int exponent)
{
    // A space goes in front of a digit when pos is a multiple of three. From the right, pos is the
    // number of digits still to come: "1000000" has n = 7, so breaks fall at i = 1 and i = 4,
    // giving "1 000 000". From the left, pos is i itself. The i > 0 test prevents a leading space.
    auto group = [](const std::string& digits, bool fromRight) {
        std::string out;
        const int n = static_cast<int>(digits.size());
        for (int i = 0; i < n; ++i) {
            const int pos = fromRight ? n - i : i;
            if (i > 0 && pos % 3 == 0) out += ' ';
            out += digits[static_cast<std::size_t>(i)];
        }
        return out;
    };
    if (exponent >= 0) return group(std::string("1").append(static_cast<std::size_t>(exponent), '0'), true);
    // One zero fewer than the exponent's size, because the final 1 takes the last place: -6 gives
    // five zeros and a 1, read as "0,000 001", and -1 gives "0,1".
    std::string fraction(static_cast<std::size_t>(-exponent - 1), '0');
    fraction += '1';
    return std::string("0,").append(group(fraction, false));
}

class PrefixTableTest : public ::testing::TestWithParam<Expected> {
protected:
    void SetUp() override { table.Fill(); }
    TPrefixTable table;
};

TEST_P(PrefixTableTest, RowHoldsItsFourTexts)
{
    const Expected& e = GetParam();
    EXPECT_EQ(table.Cell(e.row, TPrefixColumn::pcName), e.name);
    EXPECT_EQ(table.Cell(e.row, TPrefixColumn::pcSymbol), e.symbol);
    EXPECT_EQ(table.Cell(e.row, TPrefixColumn::pcExponent), e.exponent);
    EXPECT_EQ(table.Cell(e.row, TPrefixColumn::pcNumber), WrittenOut(std::stoi(e.exponent)));
}

// GoogleTest accepts only ASCII letters, digits and underscores in case names, and they must be
// unique. The prefix names qualify; the micro sign and the minus of an exponent would not.
INSTANTIATE_TEST_SUITE_P(AllRows, PrefixTableTest, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefixTable, EveryTextIsDistinctWithinItsColumn)
{
    TPrefixTable table;
    table.Fill();
    for (int c = 1; c <= kPrefixColumns; ++c) {
        std::set<std::string> seen;
        for (int r = 1; r <= kPrefixRows; ++r) {
            // insert reports false for a text already seen. The comparison is by bytes, so "m" and
            // "M" count as different symbols.
            EXPECT_TRUE(seen.insert(table.Cell(r, static_cast<TPrefixColumn>(c))).second) << "row " << r;
        }
    }
}

TEST(PrefixTable, CellsOutsideTheTableAreRefused)
{
    TPrefixTable table;
    table.Fill();
    EXPECT_THROW((void)table.Cell(0, TPrefixColumn::pcName), std::out_of_range);
    EXPECT_THROW((void)table.Cell(17, TPrefixColumn::pcName), std::out_of_range);
    EXPECT_THROW((void)table.Cell(1, static_cast<TPrefixColumn>(0)), std::out_of_range);
    EXPECT_THROW((void)table.Cell(1, static_cast<TPrefixColumn>(5)), std::out_of_range);
}

TEST(PrefixTable, ReleaseEmptiesTheTexts)
{
    TPrefixTable table;
    table.Fill();
    ASSERT_TRUE(table.Filled());
    table.Release();
    EXPECT_FALSE(table.Filled());
    EXPECT_EQ(table.Cell(1, TPrefixColumn::pcName), "");
}

TEST(PrefixTable, RowCountFollowsTheCommonOnlyFlag)
{
    EXPECT_EQ(RowCount(true), 10);
    EXPECT_EQ(RowCount(false), 16);
}

} // namespace
} // namespace lumarek
