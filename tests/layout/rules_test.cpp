// The rules the front ends share: the gauge, the count field and the error report.

#include "rules.h"

#include <gtest/gtest.h>

using namespace lumarek::rules;

namespace {

TEST(GaugePercent, TruncatesTheShareOfTheRange)
{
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
    EXPECT_EQ(GaugeTextOffset(145, 30), 58); // (146 - 30) div 2
    EXPECT_EQ(GaugeTextOffset(145, 31), 57); // 115 div 2
    EXPECT_EQ(GaugeTextOffset(145, 18), 64);
}

TEST(CountField, ValueOfItsText)
{
    static constexpr struct {
        const char* text;
        int value;
    } kCases[] = {
        {"10", 10}, {"5", 5},  {"99", 99}, {"+5", 5},  {"-5", -5}, {"07", 7},  {"", 10},
        {"+", 10},  {"-", 10}, {"5,", 10}, {",5", 10}, {"+-", 10}, {"5-", 10},
    };
    for (const auto& c : kCases) EXPECT_EQ(CountValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(CountField, CharactersItTakes)
{
    for (const char32_t c : {U'0', U'5', U'9', U'+', U'-', U','})
        EXPECT_TRUE(CountCharacterAllowed(c, U',')) << static_cast<unsigned>(c);
    for (const char32_t c : {U'a', U'.', U' ', U'\r', U'e', U'ł', U'/', U':'}) {
        EXPECT_FALSE(CountCharacterAllowed(c, U',')) << static_cast<unsigned>(c);
    }
    EXPECT_TRUE(CountCharacterAllowed(U'.', U'.'));
}

TEST(CountField, CorrectionAndSteps)
{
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
    static constexpr struct {
        const char* message;
        const char* text;
    } kCases[] = {
        {"Printer selected is not valid", "Printer selected is not valid."},
        {"Done.", "Done."},
        {"Why?", "Why?."},  // '?' lies above '.'
        {"Stop!", "Stop!"}, // '!' lies below it
        {"x-", "x-"},
        {"x/", "x/."},
        {"wystąpił błąd", "wystąpił błąd."},
        {"zażółć", "zażółć."},
        {"", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(ErrorReportText(c.message), c.text) << c.message;
}

TEST(ErrorReport, TitleFromTheProgramFileName)
{
    static constexpr struct {
        const char* path;
        const char* title;
    } kCases[] = {
        {"C:\\Program Files\\Lumarek\\lumarek.exe", "lumarek"},
        {"C:\\Program Files\\Lumarek\\Lumarek.exe", "Lumarek"},
        {"D:\\LUMAREK.EXE", "Lumarek"},
        {"/usr/bin/lumarek", "lumarek"},
        {"Drill.Old.exe", "Drill"},
        {"X", "X"},
    };
    for (const auto& c : kCases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

} // namespace
