/*
 * Checks how a quiz round's score becomes a percentage, a school grade, a remark and the Polish
 * summary text, using tables of literal expected values. Single functions such as Grade and
 * RangeText are tested at their boundaries, while SummariseRound is tested as the place where
 * percentage, grade, remark and certificate offer meet in one TRoundSummary. The tests keep no
 * state between them and need no window, so their order does not matter.
 */
#include "quiz.h"

#include <gtest/gtest.h>

namespace lumarek {
namespace {

// The three remarks for 80 percent and below are complete sentences that do not depend on the
// number of questions.
constexpr const char* kFail = "Nie zapamiętałeś nazwy przedrostków i ich znaczenia. Powinieneś powtórzyć test";
constexpr const char* kPoor = "Bardzo słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test";
constexpr const char* kWeak = "Słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test";
// Both tails start with a space because they follow a praise word: "Dobrze" + kUrge for 19
// questions, "Dobrze" + kShort for 20.
constexpr const char* kUrge =
    " zapamiętałeś przedrostki, jednak aby być pewnym swojej wiedzy zwiększ liczbę pytań do minimum 20.";
constexpr const char* kShort = " zapamiętałeś wszystkie przedrostki";

struct LadderCase {
    int percent;
    const char* grade;
};

TEST(Grade, LadderAtItsBoundaries)
{
    // The rows hold the first and last percentage of each band, so moving any limit by one fails
    // here: 80 is still "dostateczny", 81 is "dobry", and only 100 is "celujący".
    const LadderCase cases[] = {
        {0, "niedostateczny"}, {30, "niedostateczny"}, {31, "dopuszczający"}, {50, "dopuszczający"},
        {51, "dostateczny"},   {80, "dostateczny"},    {81, "dobry"},         {89, "dobry"},
        {90, "bardzo dobry"},  {99, "bardzo dobry"},   {100, "celujący"},
    };
    for (const auto& c : cases) EXPECT_EQ(Grade(c.percent), c.grade) << c.percent;
}

struct RemarkCase {
    int percent;
    int questions;
    std::string remark;
};

// The question count matters only from 81 percent up. 30 percent gives kFail at both 19 and 20
// questions, while 81 percent changes its tail between those two counts.
TEST(GradeRemark, ShortFormFromTwentyQuestionsOn)
{
    const RemarkCase cases[] = {
        {30, 19, kFail},
        {30, 20, kFail},
        {31, 10, kPoor},
        {50, 10, kPoor},
        {51, 50, kWeak},
        {80, 19, kWeak},
        {81, 19, std::string("Dobrze") + kUrge},
        {81, 20, std::string("Dobrze") + kShort},
        {89, 19, std::string("Dobrze") + kUrge},
        {89, 20, std::string("Dobrze") + kShort},
        {90, 19, std::string("Bardzo dobrze") + kUrge},
        {99, 20, std::string("Bardzo dobrze") + kShort},
        {100, 10, std::string("Wspaniale") + kUrge},
        {100, 50, std::string("Wspaniale") + kShort},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradeRemark(c.percent, c.questions), c.remark) << c.percent << "/" << c.questions;
}

struct RoundCase {
    int score;
    int questions;
    int percent;
    const char* grade;
    bool offer;
};

class SummaryOfRound : public ::testing::TestWithParam<RoundCase> {};

// The percentage is cut, not rounded, before the grade is chosen. 17 of 21 is 80.95, which becomes
// 80, "dostateczny" and no offer; rounding to 81 would give "dobry" and an offer.
TEST_P(SummaryOfRound, PercentIsTruncatedAndTheOfferFollowsIt)
{
    const auto& c = GetParam();
    const TRoundSummary s = SummariseRound(c.score, c.questions, false, {});
    EXPECT_EQ(s.Percent, c.percent);
    EXPECT_EQ(s.Grade, c.grade);
    EXPECT_EQ(s.OffersCertificate, c.offer);
    const std::string offerLine = "\rJeżeli chcesz wydrukować cenzurkę kliknij na klawisz \"OK\"";
    // The size test must come first: for a shorter message the subtraction would wrap around and
    // compare would throw std::out_of_range. It also requires some text before the offer.
    const bool endsWithOffer = s.Message.size() > offerLine.size() &&
                               s.Message.compare(s.Message.size() - offerLine.size(), offerLine.size(), offerLine) == 0;
    EXPECT_EQ(endsWithOffer, c.offer);
}

// The last argument builds test names such as "17of21". GoogleTest needs them unique and free of
// characters like "/", so two rows may not share both score and question count.
INSTANTIATE_TEST_SUITE_P(
    Rounds, SummaryOfRound,
    ::testing::Values(RoundCase{8, 10, 80, "dostateczny", false}, RoundCase{9, 10, 90, "bardzo dobry", true},
                      RoundCase{7, 11, 63, "dostateczny", false}, RoundCase{13, 16, 81, "dobry", true},
                      RoundCase{17, 21, 80, "dostateczny", false}, RoundCase{17, 20, 85, "dobry", true},
                      RoundCase{0, 50, 0, "niedostateczny", false}, RoundCase{50, 50, 100, "celujący", true}),
    [](const auto& info) { return std::to_string(info.param.score) + "of" + std::to_string(info.param.questions); });

TEST(SummaryMessage, LinesJoinedByCarriageReturnsOnly)
{
    // 9 of 10 reaches the offer but stays under 20 questions, so the message holds the urging tail
    // and the offer line together. Scope and range have their own fields and do not appear in the
    // message.
    const TRoundSummary s = SummariseRound(9, 10, true, {true, false, false, true});
    EXPECT_EQ(s.Message, std::string("Zakończono test\r"
                                     "Twoja skuteczność to: 90 %\r"
                                     "Uzyskana ocena: bardzo dobry\r"
                                     "Bardzo dobrze") +
                             kUrge + "\rJeżeli chcesz wydrukować cenzurkę kliknij na klawisz \"OK\"");
    EXPECT_EQ(s.Message.find('\n'), std::string::npos);
    EXPECT_EQ(s.ScopeText, "przedrostki najczęściej używane");
    EXPECT_EQ(s.RangeText, "Bez nazw przedrostków, Bez liczb oznaczających przedrostki");
}

// At 40 percent there is no offer, and the message ends with the remark, without a trailing
// carriage return.
TEST(SummaryMessage, WeakRoundHasFourLines)
{
    const TRoundSummary s = SummariseRound(4, 10, false, {});
    EXPECT_EQ(s.Message,
              std::string("Zakończono test\rTwoja skuteczność to: 40 %\rUzyskana ocena: dopuszczający\r") + kPoor);
}

TEST(ScopeText, FollowsTheCommonOnlyFlag)
{
    EXPECT_EQ(ScopeText(true), "przedrostki najczęściej używane");
    EXPECT_EQ(ScopeText(false), "wszystkie przedrostki");
}

struct RangeCase {
    // Order: names, symbols, exponents, numbers. A true flag adds a "Bez" phrase, so it marks a
    // kind that is left out.
    std::array<bool, 4> known;
    const char* text;
};

// Phrases are joined with a comma and a space. No flag set gives "Wszystko" instead of an empty
// text, and all four set simply gives all four phrases.
TEST(RangeText, OnePhrasePerKnownKindInOrder)
{
    const RangeCase cases[] = {
        {{false, false, false, false}, "Wszystko"},
        {{true, false, false, false}, "Bez nazw przedrostków"},
        {{false, true, false, false}, "Bez symboli przedrostków"},
        {{false, false, true, false}, "Bez wykładników potęg"},
        {{false, false, false, true}, "Bez liczb oznaczających przedrostki"},
        {{true, false, false, true}, "Bez nazw przedrostków, Bez liczb oznaczających przedrostki"},
        {{false, true, true, true},
         "Bez symboli przedrostków, Bez wykładników potęg, Bez liczb oznaczających przedrostki"},
        {{true, true, true, true},
         "Bez nazw przedrostków, Bez symboli przedrostków, Bez wykładników potęg, Bez liczb oznaczających przedrostki"},
    };
    for (const auto& c : cases) EXPECT_EQ(RangeText(c.known), c.text);
}

// Zero questions must raise an exception rather than reach a division by zero.
TEST(Percent, ARoundWithoutQuestionsIsRefused) { EXPECT_THROW(Percent(0, 0), std::invalid_argument); }

} // namespace
} // namespace lumarek
