// The rules the front ends share: the gauge, the count field and the error report.

#include "rules.h"

#include "parity_cases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace lumarek::rules;
namespace parity = lumarek::parity;

namespace {

TEST(GaugePercent, TruncatesTheShareOfTheRange)
{
    // The share is cut, not rounded: 7 of 0..11 is 63.6 and gives 63, 2 of 0..3 is 66.7 and gives
    // 66. The range 5..5 has no width and gives 0 instead of a division by zero.
    static constexpr struct {
        int minimum, maximum, progress, percent;
    } kCases[] = {
        {0, 56, 22, 39}, {0, 11, 7, 63}, {0, 10, 10, 100}, {0, 10, 0, 0},
        {0, 10, 1, 10},  {5, 5, 5, 0},   {0, 50, 49, 98},  {0, 3, 2, 66},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(GaugePercent(c.minimum, c.maximum, c.progress), c.percent)
            << c.progress << " of " << c.minimum << ".." << c.maximum;
    }
    EXPECT_EQ(GaugeText(63), "63%");
    EXPECT_EQ(GaugeText(100), "100%");
}

TEST(GaugeText, IsCentredWithTheOddPixelToTheRightAndBelow)
{
    // The integer half drops the spare pixel before the text, so it falls after it: 115 leaves 57
    // in front and 58 behind.
    EXPECT_EQ(GaugeTextOffset(145, 30), 58); // (146 - 30) div 2
    EXPECT_EQ(GaugeTextOffset(145, 31), 57); // 115 div 2
    EXPECT_EQ(GaugeTextOffset(145, 18), 64);
}

TEST(CountField, ValueOfItsText)
{
    // Text that is no whole number gives 10, be it empty, a lone sign or digits with a separator.
    // No limits apply at this stage, so 99 and -5 come back as they are.
    static constexpr struct {
        const char* text;
        int value;
    } kCases[] = {
        {"10", 10}, {"5", 5},   {"99", 99}, {"+5", 5},  {"-5", -5}, {"07", 7},  {"", 10},   {"+", 10},  {"-", 10},
        {"5,", 10}, {",5", 10}, {"+-", 10}, {"5-", 10}, {"+7", 7},  {"-3", -3}, {"1.", 10}, {"1,", 10},
    };
    for (const auto& c : kCases) EXPECT_EQ(CountValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(CountField, CharactersItTakes)
{
    for (const char32_t c : {U'0', U'5', U'9', U'+', U'-', U','})
        EXPECT_TRUE(CountCharacterAllowed(c, U',')) << static_cast<unsigned>(c);
    // '/' and ':' stand right before '0' and right after '9' in character order, so they catch a
    // digit range that is one too wide. The '.' is refused only because ',' is the separator
    // passed in.
    for (const char32_t c : {U'a', U'.', U' ', U'\r', U'e', U'ł', U'/', U':'}) {
        EXPECT_FALSE(CountCharacterAllowed(c, U',')) << static_cast<unsigned>(c);
    }
    EXPECT_TRUE(CountCharacterAllowed(U'.', U'.'));
}

TEST(CountField, CorrectionAndSteps)
{
    // The step is added first and the sum then held to 10..50: 5 + 1 = 6 gives 10, and 99 - 1 = 98
    // gives 50. Correcting before the step would give 11 and 49.
    static constexpr struct {
        int value, steps, stepped;
    } kSteps[] = {
        {10, 1, 11}, {10, -1, 10}, {49, 1, 50}, {50, 1, 50},  {11, -1, 10},
        {5, 1, 10},  {5, -1, 10},  {99, 1, 50}, {99, -1, 50}, {-5, 1, 10},
    };
    for (const auto& c : kSteps) {
        EXPECT_EQ(CountStepped(c.value, c.steps), c.stepped) << c.value << " by " << c.steps;
    }
    EXPECT_EQ(CountCorrected(5), 10);
    EXPECT_EQ(CountCorrected(99), 50);
    EXPECT_EQ(CountCorrected(10), 10);
    EXPECT_EQ(CountCorrected(50), 50);
    EXPECT_EQ(CountCorrected(-5), 10);
}

TEST(ErrorReport, FullStopAfterACharacterAboveIt)
{
    // The last character decides, by its code against that of the full stop, 46: '-' is 45 and
    // gets none, '/' is 47 and gets one. An empty message has no last character and stays empty.
    static constexpr struct {
        const char* message;
        const char* text;
    } kCases[] = {
        {"x-", "x-"},
        {"x/", "x/."},
        {"zażółć", "zażółć."},
        {"", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(ErrorReportText(c.message), c.text) << c.message;
    // The cases every front end shows.
    for (const auto& c : parity::kErrorCases) {
        // A null message in the shared cases means an error without a text; it is replaced here,
        // so ErrorReportText is not handed a null pointer.
        EXPECT_EQ(ErrorReportText(c.message ? c.message : kUnknownError), c.shown) << c.shown;
    }
}

TEST(ErrorReport, TitleFromTheProgramFileName)
{
    for (const auto& c : parity::kTitleCases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
    // A byte that starts no character is kept as it is.
    EXPECT_EQ(ApplicationTitle("A\xC4\xFF.exe"), "A\xC4\xFF");
    // C4 opens a two-byte UTF-8 character, but the name ends before the second byte. The byte
    // stays, while the B after the first letter is still lowered.
    EXPECT_EQ(ApplicationTitle("AB\xC4"), "Ab\xC4");
}

TEST(CountField, PastesAreTakenAsFarAsTheFieldHasRoomOrRefusedWhole)
{
    // The field holds two characters. The paste replaces the selection and is cut to the room
    // left: "42" over the first digit of "10" has room for one, giving "40". The whole paste is
    // checked before the cut, so "12a" is refused although its 'a' would not fit. A refusal is
    // nullopt, while a full field gives its old text back. An empty paste does not delete the
    // selection.
    static const struct {
        const char* label;
        std::u32string text;
        std::size_t start, length;
        std::u32string pasted;
        std::optional<std::u32string> result;
    } kCases[] = {
        {"one digit into an empty field", U"", 0, 0, U"7", U"7"},
        {"two digits into an empty field", U"", 0, 0, U"45", U"45"},
        {"three digits: the first two, as typing them would", U"", 0, 0, U"123", U"12"},
        {"one digit after one", U"1", 1, 0, U"5", U"15"},
        {"two digits after one: the first", U"1", 1, 0, U"56", U"15"},
        {"before the digit", U"5", 0, 0, U"1", U"15"},
        {"into a full field", U"10", 2, 0, U"5", U"10"},
        {"over the whole text", U"10", 0, 2, U"37", U"37"},
        {"over the whole text, too long", U"10", 0, 2, U"371", U"37"},
        {"over one digit", U"10", 1, 1, U"5", U"15"},
        {"over one digit, two pasted", U"10", 0, 1, U"42", U"40"},
        {"signs and the separator", U"", 0, 0, U"+,", U"+,"},
        {"letters", U"", 0, 0, U"ab", std::nullopt},
        {"a letter after digits", U"", 0, 0, U"12a", std::nullopt},
        {"a letter first", U"1", 1, 0, U"x1", std::nullopt},
        {"a blank", U"", 0, 0, U" 5", std::nullopt},
        {"a line break", U"", 0, 0, U"12\n", std::nullopt},
        {"another separator", U"", 0, 0, U"1.", std::nullopt},
        {"nothing", U"10", 0, 2, U"", U"10"},
        {"a selection past the end", U"10", 1, 9, U"5", U"15"},
    };
    for (const auto& c : kCases) EXPECT_EQ(CountPasted(c.text, c.start, c.length, c.pasted, U','), c.result) << c.label;
}

TEST(ErrorReport, UnknownErrorText)
{
    // The constant has no full stop of its own; the report adds it, as for other messages that end
    // in a letter.
    EXPECT_STREQ(kUnknownError, "Wystąpił nieznany błąd");
    EXPECT_EQ(ErrorReportText(kUnknownError), "Wystąpił nieznany błąd.");
}

} // namespace
