#pragma once

// The answer key a pupil would use: the sixteen prefixes and the wording of the
// questions, written out here so that the tests find the right answer from what
// is on show (the question and the captions) rather than by asking the quiz.

#include <array>
#include <string>
#include <string_view>

namespace lumarek::testing {

// One prefix: its name, symbol, power of ten and the number written out (UTF-8),
// in the order of the columns 1..4.
using TPrefixFacts = std::array<std::string_view, 4>;

// Rows 1..16 of the prefix table, as stored at indexes 0..15.
inline constexpr std::array<TPrefixFacts, 16> kPrefixFacts{{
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

// The text of column 1..4 of prefix row 1..16.
inline std::string PrefixFact(int row, int column)
{
    return std::string(kPrefixFacts.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column - 1)));
}

// How a question states its prefix (before and after the stated text), by the
// stated column, and how it ends, by the asked column.
inline constexpr std::array<std::string_view, 4> kStatedBefore{"Przedrostek \"", "Symbol \"", "10 do potęgi ",
                                                               "Liczba "};
inline constexpr std::array<std::string_view, 4> kStatedAfter{"\"", "\"", "", ""};
inline constexpr std::array<std::string_view, 4> kAskedEnding{
    " to przedrostek o następującej nazwie:",
    " to następujący symbol przedrostka:",
    " to liczba równa następującej potędze liczby dziesięć:",
    " oznacza następującą liczbę",
};

// What a question is about: the prefix row and the stated and asked columns
// (all 0 when the text is no question).
struct TQuestionKey {
    int row = 0;
    int given = 0;
    int asked = 0;
    explicit operator bool() const { return row != 0; }
    // The caption that answers the question.
    std::string Answer() const { return row != 0 ? PrefixFact(row, asked) : std::string(); }
};

// Reads a question the way a pupil does.
inline TQuestionKey ReadQuestion(std::string_view question)
{
    for (int given = 1; given <= 4; ++given) {
        const std::string_view before = kStatedBefore[static_cast<std::size_t>(given - 1)];
        if (!question.starts_with(before)) continue;
        for (int asked = 1; asked <= 4; ++asked) {
            if (asked == given) continue;
            const std::string ending = std::string(kStatedAfter[static_cast<std::size_t>(given - 1)]) +
                                       std::string(kAskedEnding[static_cast<std::size_t>(asked - 1)]);
            if (question.size() < before.size() + ending.size() || !question.ends_with(ending)) continue;
            const std::string_view stated =
                question.substr(before.size(), question.size() - before.size() - ending.size());
            for (int row = 1; row <= 16; ++row) {
                if (kPrefixFacts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(given - 1)] == stated) {
                    return {row, given, asked};
                }
            }
        }
    }
    return {};
}

} // namespace lumarek::testing
