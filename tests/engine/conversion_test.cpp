// Conversion questions: the exact writing of numbers, the questions worked
// out by hand, many drawn questions read back as a pupil reads them, and
// conversion rounds played through the quiz.

#include "conversion_cases.h"
#include "fake_window.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lumarek {
namespace {

using testing::ConversionCases;
using testing::kPrefixFacts;
using testing::QuizFixture;
using testing::ReadConversion;
using testing::ReadNumber;
using testing::TConversionCase;
using testing::TConversionKey;

// Each case pairs a string of digits with a power of ten, so {"125", -5} is 125 times 10^-5 and is
// written "0,001 25". Groups of three are counted outward from the comma in both directions, which
// puts a short group at the far left of whole numbers and at the far right of decimals.
TEST(WriteDecimal, WritesDigitsAndAShiftAsThePrefixTableWritesNumbers)
{
    static const struct {
        TDecimal number;
        const char* text;
    } kCases[] = {
        {{"3", -7}, "0,000 000 3"}, // 0,3 times ten to the minus sixth
        {{"3", -1}, "0,3"},
        {{"1", 0}, "1"},
        {{"25", 2}, "2 500"},
        {{"125", -2}, "1,25"},
        {{"125", -5}, "0,001 25"},
        {{"45", -1}, "4,5"},
        {{"1234", -2}, "12,34"},
        {{"1234567", 0}, "1 234 567"},
        {{"35", 1}, "350"},
        {{"987", -3}, "0,987"},
        {{"1", 18}, "1 000 000 000 000 000 000"},
        {{"1", -18}, "0,000 000 000 000 000 001"},
        {{"9", -22}, "0,000 000 000 000 000 000 000 9"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WriteDecimal(c.number), c.text);
    }
    // The digits must be a non-empty run of 0 to 9. A sign, a comma, a letter or a space is
    // refused, since the place of the comma comes from the exponent alone.
    for (const char* bad : {"", "1a", "-1", "1,5", " 1"}) {
        EXPECT_THROW(WriteDecimal({bad, 0}), std::invalid_argument) << '"' << bad << '"';
    }
}

TEST(WriteDecimal, TheBoundIsTheLongestNumberOfThePrefixTable)
{
    // The limit is worked out again from the number texts in the table, so a longer number added
    // there fails this test until kLongestNumber follows.
    std::size_t longest = 0;
    for (const auto& facts : kPrefixFacts) longest = std::max(longest, TextLength(facts[3]));
    EXPECT_EQ(kLongestNumber, longest);
    // Two characters for "0,", eighteen decimals and the five spaces between their six groups make
    // 25.
    EXPECT_EQ(TextLength("0,000 000 000 000 000 001"), 25u);
    // Lengths count characters, not bytes: in UTF-8 "µm" takes three bytes but counts as 2, and
    // the next text takes fifteen bytes but counts as 12.
    EXPECT_EQ(TextLength("µm"), 2u);
    EXPECT_EQ(TextLength("Uzupełnij: …"), 12u);
}

class ConversionCasesTest : public ::testing::TestWithParam<TConversionCase> {};

// Each case is checked twice: its texts against what MakeConversion builds, then its expected
// captions against its own question as parsed by ReadConversion. The second pass does not use the
// built conversion, so it also catches a slip in the hand-worked case.
TEST_P(ConversionCasesTest, TextCaptionsAndTheRightRowAreTheHandWorkedOnes)
{
    const TConversionCase& c = GetParam();
    TPrefixTable table;
    table.Fill();
    const TConversion made = MakeConversion(table, c.form, c.value, c.given, c.asked, c.unit, c.commonOnly);
    EXPECT_EQ(made.Text, c.text);
    EXPECT_EQ(made.Captions, c.captions);
    EXPECT_EQ(made.CorrectRow, c.correctRow);
    // The case reads as the pupil reads it: only the right row's caption fits.
    const TConversionKey key = ReadConversion(c.text);
    ASSERT_TRUE(key);
    for (std::size_t k = 0; k < c.captions.size(); ++k) {
        // The comparison works both ways: the right row must fit and the others must not. Rows
        // count from 1 and captions from 0, so with correctRow 4 it is captions[3] that has to
        // fit.
        EXPECT_EQ(key.Fits(c.captions[k]), static_cast<int>(k) + 1 == c.correctRow) << c.captions[k];
    }
}

// GoogleTest takes only letters, digits and underscores in these names and wants them to differ.
// The lambda keeps just the ASCII letters, so two cases whose names differ only in digits or
// punctuation would clash.
INSTANTIATE_TEST_SUITE_P(ByHand, ConversionCasesTest, ::testing::ValuesIn(ConversionCases()), [](const auto& info) {
    std::string name;
    for (const char ch : std::string(info.param.name)) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) name += ch;
    }
    return name;
});

// After the value come the given side and then the asked side, each a row of the prefix table or
// kBareUnit. A pair that makes no question must throw rather than yield captions without a right
// one.
TEST(MakeConversion, RefusesSidesThatCannotBeAsked)
{
    TPrefixTable table;
    table.Fill();
    using enum TConversionForm;
    EXPECT_THROW(MakeConversion(table, NumberAsked, {"3", 0}, kBareUnit, 3, "m", true), std::out_of_range);
    // The captions of the unit form are prefixed units, so the bare unit could not be the right
    // one.
    EXPECT_THROW(MakeConversion(table, UnitAsked, {"3", 0}, 3, kBareUnit, "m", true), std::out_of_range);
    // The same row on both sides leaves nothing to convert.
    EXPECT_THROW(MakeConversion(table, UnitAsked, {"3", 0}, 3, 3, "m", true), std::out_of_range);
    // Row 14 lies beyond the ten rows in play when commonOnly is set; in the next call row 17 lies
    // beyond all sixteen.
    EXPECT_THROW(MakeConversion(table, NumberAsked, {"3", 0}, 14, kBareUnit, "m", true), std::out_of_range);
    EXPECT_THROW(MakeConversion(table, NumberAsked, {"3", 0}, 17, kBareUnit, "m", false), std::out_of_range);
}

// Many drawn questions, read back as a pupil reads them.
TEST(DrawConversion, EveryDrawnQuestionHoldsWithItsRightCaptionAlone)
{
    TPrefixTable table;
    table.Fill();
    for (const bool commonOnly : {true, false}) {
        SCOPED_TRACE(commonOnly ? "ten prefixes" : "sixteen prefixes");
        const std::size_t rows = commonOnly ? 10 : 16;
        // These containers gather what turns up over the whole run, so that a form, unit, row or
        // digit count that is never drawn fails the test too, not just a question that is wrong by
        // itself.
        std::map<TConversionForm, int> forms;
        std::set<std::string> units;
        std::set<int> rightRows;
        std::set<std::size_t> digitCounts;
        TQuizRandom random;
        // The seeds are fixed, so a failing question can be drawn again.
        for (std::uint32_t seed = 0; seed < 3000; ++seed) {
            random.Seed(seed);
            const TConversion c = DrawConversion(table, random, commonOnly);
            SCOPED_TRACE(c.Text);
            ++forms[c.Form];
            units.insert(c.Unit);
            rightRows.insert(c.CorrectRow);
            const TConversionKey key = ReadConversion(c.Text);
            ASSERT_TRUE(key);
            EXPECT_EQ(key.numberAsked, c.Form == TConversionForm::NumberAsked);
            digitCounts.insert(key.given.number.digits.size());
            EXPECT_GE(key.given.number.digits.size(), 1u);
            EXPECT_LE(key.given.number.digits.size(), 3u);
            ASSERT_EQ(c.Captions.size(), rows);
            // A set drops duplicates, so its size reaches the row count only when no two captions
            // are alike.
            EXPECT_EQ(std::set<std::string>(c.Captions.begin(), c.Captions.end()).size(), rows);
            for (std::size_t k = 0; k < rows; ++k) {
                const std::string& caption = c.Captions[k];
                EXPECT_LE(TextLength(caption), kLongestNumber) << caption;
                // A wrong caption that happened to hold would give the question two right answers,
                // so the misfits are checked as strictly as the fit.
                EXPECT_EQ(key.Fits(caption), static_cast<int>(k) + 1 == c.CorrectRow) << caption;
                if (c.Form == TConversionForm::UnitAsked) {
                    // Row k's symbol with the unit: the rows in play, never the bare unit.
                    EXPECT_EQ(caption, std::string(kPrefixFacts[k][1]) + c.Unit);
                } else {
                    EXPECT_TRUE(ReadNumber(caption)) << caption;
                }
            }
            if (c.Form == TConversionForm::UnitAsked) {
                const std::size_t gap = c.Text.rfind(" = ");
                // Skipping the three bytes of " = " leaves the right-hand side, which may be two
                // characters longer than the longest number.
                EXPECT_LE(TextLength(c.Text.substr(gap + 3)), kLongestNumber + 2);
            }
        }
        // The two lower limits add up to 2400 of the 3000 draws, which leaves room for the shares
        // to shift a little while still showing that the number form is the more frequent one.
        EXPECT_GT(forms[TConversionForm::NumberAsked], 1500);
        EXPECT_GT(forms[TConversionForm::UnitAsked], 900);
        // Comparing whole sets fails on an unexpected unit as well as on a missing one.
        EXPECT_EQ(units, (std::set<std::string>{"m", "g", "s", "N", "Pa", "J", "W", "Hz"}));
        EXPECT_EQ(rightRows.size(), rows);
        EXPECT_EQ(digitCounts, (std::set<std::size_t>{1, 2, 3}));
    }
}

// With the ten common prefixes a prefix fits on the asked side of the number
// form. With all sixteen the captions run from the value x times
// 10^(-18 - e) to x times 10^(18 - e), e the asked prefix's power, so x must be
// one digit times 10^e: "7 am = … m", "20 Mm = … dam", "0,05 hm = … cm".
TEST(DrawConversion, TheNumberFormAsksForAPrefixOnlyWhereItsCaptionsFit)
{
    TPrefixTable table;
    table.Fill();
    // Worked for "20 Mm = … dam": e is 1 and x is 2 times 10^1, so the captions run from 2 times
    // 10^-18 to 2 times 10^18, and both ends take 25 characters. A second digit in x, or a power
    // other than e, would push one end past that length.
    for (const bool commonOnly : {true, false}) {
        SCOPED_TRACE(commonOnly ? "ten prefixes" : "sixteen prefixes");
        bool prefixAsked = false;
        TQuizRandom random;
        for (std::uint32_t seed = 0; seed < 2000; ++seed) {
            random.Seed(seed);
            const TConversion c = DrawConversion(table, random, commonOnly);
            if (c.Form != TConversionForm::NumberAsked) continue;
            const TConversionKey key = ReadConversion(c.Text);
            // One question that asks for a prefixed unit is enough to set this for the rest of the
            // run.
            prefixAsked = prefixAsked || key.askedUnit.prefixed;
            if (!commonOnly) {
                SCOPED_TRACE(c.Text);
                EXPECT_EQ(key.given.number.digits.size(), 1u);
                // The reader splits the given number into digits and a power of ten, so "0,05"
                // counts as one digit, 5, with exponent -2, the power of the asked "cm".
                EXPECT_EQ(key.given.number.exponent, key.askedUnit.exponent);
            }
        }
        if (commonOnly) {
            EXPECT_TRUE(prefixAsked);
        }
    }
}

// --- Conversion rounds through the quiz

struct ConversionRound : QuizFixture {
    ConversionRound() { window.conversion = true; }
    // Ticks the four known kinds but leaves checked[1] alone, so the choice between ten and
    // sixteen prefixes stays with the test.
    void KnowEverything()
    {
        for (std::size_t k = 2; k <= 5; ++k) window.checked[k] = true;
    }
};

// With these four ticks a plain round is refused at START, as the next test shows. Here no message
// may appear and the panel must go, because a conversion round does not ask about the four kinds.
TEST(ConversionRounds, TheKnownKindsDoNotApplyAndEveryQuestionConverts)
{
    ConversionRound f;
    f.KnowEverything();
    f.quiz.BitBtn1Click();
    EXPECT_TRUE(f.window.messages.empty());
    EXPECT_FALSE(f.window.panelVisible);
    for (int q = 1; q <= 10; ++q) {
        SCOPED_TRACE(f.window.questionText);
        EXPECT_TRUE(ReadConversion(f.window.questionText));
        EXPECT_EQ(f.window.VisibleCount(), 16);
        // The quiz's own idea of the right row is compared with the button found from the shown
        // texts alone.
        EXPECT_EQ(f.quiz.CorrectRow(), f.RightButton());
        f.quiz.AnswerClick(f.RightButton());
    }
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, "Zakończono test zamiany jednostek\rTwoja skuteczność to: 100 %\r"
                                         "Uzyskana ocena: celujący\r"
                                         "Wspaniale zapamiętałeś przedrostki, jednak aby być pewnym swojej wiedzy "
                                         "zwiększ liczbę pytań do minimum 20.\r"
                                         "Jeżeli chcesz wydrukować cenzurkę kliknij na klawisz \"OK\"");
    // The fake window answers boxes with Ok unless told otherwise, so the offer at the end of the
    // summary leads straight to a printout.
    ASSERT_EQ(f.window.printouts.size(), 1u);
    EXPECT_EQ(f.window.printouts[0].scope, "wszystkie przedrostki");
    EXPECT_EQ(f.window.printouts[0].range, "Zamiana jednostek z przedrostkami");
    ASSERT_TRUE(f.quiz.LastFinishedRound());
    EXPECT_EQ(f.quiz.LastFinishedRound()->Summary.RangeText, "Zamiana jednostek z przedrostkami");
}

TEST(ConversionRounds, WithTheBoxUntickedEveryKindKnownIsStillRefused)
{
    QuizFixture f;
    for (std::size_t k = 2; k <= 5; ++k) f.window.checked[k] = true;
    f.quiz.BitBtn1Click();
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, "Musi być\rwyłączona przynajmniej jedna opcja!");
    EXPECT_TRUE(f.window.panelVisible);
}

TEST(ConversionRounds, TheCommonPrefixesShowTenButtons)
{
    ConversionRound f;
    f.window.checked[1] = true;
    f.quiz.BitBtn1Click();
    for (int q = 1; q <= 10; ++q) {
        EXPECT_EQ(f.window.VisibleCount(), 10);
        f.quiz.AnswerClick(f.RightButton());
    }
    EXPECT_EQ(f.window.printouts.at(0).scope, "przedrostki najczęściej używane");
}

// Follows one miss and one skip from the round into practice. The texts on show are copied before
// the click, since the window's fields are overwritten by the next question.
TEST(ConversionRounds, AMissIsRecordedAsShownAndPractisedWithTheSameCaptions)
{
    ConversionRound f;
    f.window.showRightAnswer = true;
    f.quiz.BitBtn1Click();
    const std::string question = f.window.questionText;
    const auto captions = f.window.captions;
    const int right = f.RightButton();
    const int wrong = f.WrongButton();
    f.quiz.AnswerClick(wrong);
    // The right answer is marked on its own button.
    EXPECT_EQ(f.window.Marked(), std::vector<int>{right});
    ASSERT_EQ(f.quiz.RoundMistakes().size(), 1u);
    const TMistake& m = f.quiz.RoundMistakes()[0];
    EXPECT_EQ(m.Question, question);
    EXPECT_EQ(m.PupilAnswer, captions[static_cast<std::size_t>(wrong)]);
    EXPECT_EQ(m.RightAnswer, captions[static_cast<std::size_t>(right)]);
    // With showRightAnswer set, the missed question stays on show with its mark, so this click
    // answers nothing and brings the next question.
    f.quiz.AnswerClick(1); // moves on
    f.quiz.BitBtn3Click(); // a skip
    ASSERT_EQ(f.quiz.RoundMistakes().size(), 2u);
    const std::string skipped = f.quiz.RoundMistakes()[1].Question;
    EXPECT_EQ(f.quiz.RoundMistakes()[1].PupilAnswer, std::nullopt);
    f.quiz.BitBtn2Click();

    f.quiz.BitBtn4Click();
    ASSERT_TRUE(f.quiz.InPractice());
    // A set is used because the test does not fix the order in which the two mistakes come back.
    std::set<std::string> practised;
    for (int n = 0; n < 2; ++n) {
        practised.insert(f.window.questionText);
        if (f.window.questionText == question) {
            for (int b = 1; b <= 16; ++b)
                EXPECT_EQ(f.window.captions[static_cast<std::size_t>(b)], captions[static_cast<std::size_t>(b)]);
        }
        f.quiz.AnswerClick(f.RightButton());
    }
    EXPECT_EQ(practised, (std::set<std::string>{question, skipped}));
    EXPECT_FALSE(f.quiz.InPractice());
    EXPECT_EQ(f.window.messages.back().text, "Powtórzono pytań: 2.");
}

TEST(ConversionRounds, TheSummaryOfAConversionRound)
{
    // The flags stand for names, symbols, exponents and numbers, so names and exponents are known
    // here. The plain summary lists those two as left out, while the conversion summary ignores
    // them.
    const std::array<bool, 4> known{true, false, true, false};
    const TRoundSummary prefix = SummariseRound(8, 10, true, known);
    const TRoundSummary conversion = SummariseRound(8, 10, true, known, true);
    EXPECT_EQ(prefix.RangeText, "Bez nazw przedrostków, Bez wykładników potęg");
    EXPECT_EQ(conversion.RangeText, "Zamiana jednostek z przedrostkami");
    EXPECT_EQ(conversion.ScopeText, "przedrostki najczęściej używane");
    EXPECT_EQ(conversion.Message, "Zakończono test zamiany jednostek\rTwoja skuteczność to: 80 %\r"
                                  "Uzyskana ocena: dostateczny\r"
                                  "Słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test");
    EXPECT_FALSE(conversion.OffersCertificate);
    // The certificate starts just above 80 percent: 8 of 10 does not earn it, 81 of 100 does.
    EXPECT_TRUE(SummariseRound(81, 100, false, {}, true).OffersCertificate);
}

} // namespace
} // namespace lumarek
