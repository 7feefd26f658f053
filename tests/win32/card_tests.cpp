// The result card of the Windows program, driven from outside: the button's
// state, the system's print dialog and its Cancel, the error report without a
// printer, and, with a PDF printer as the default one (cups_print_test.sh), the
// table's rounds printed; the texts each card must show are written down for
// the script, which reads the PDF files back and hands their words' boxes back
// to be measured.

#include "answer_key.h"
#include "card_rounds.h"
#include "card_spacing.h"
#include "driver.h"
#include "pupil_test.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace lumarek::win32::testing;
using lumarek::testing::ExpectedCardLines;
using lumarek::testing::kCardLineStep;
using lumarek::testing::kCardRounds;
using lumarek::testing::kCardSpacings;
using lumarek::testing::kCardStepTolerance;
using lumarek::testing::LineTop;
using lumarek::testing::PdfPages;
using lumarek::testing::ReadConversion;
using lumarek::testing::ReadQuestion;
using lumarek::testing::TCardRound;
using lumarek::testing::TCardSpacing;
using lumarek::testing::TSeenMistake;

namespace {

// The printer list of the print dialog (cmb4 of the dialog's template).
constexpr int kPrinterList = 0x473;
// The range line of a conversion round's card.
constexpr std::string_view kConversionRange = "Zakres: Zamiana jednostek z przedrostkami";

class Card : public PupilTest {
protected:
    void Retype(const std::wstring& text)
    {
        BringToFront(program.Main());
        HWND field = C("SpinEdit1");
        if (Focus(program) != field) ClickAt(field, {4, 4});
        Key(VK_END);
        Key(VK_BACK);
        Key(VK_BACK);
        Type(text);
        Settle(field);
    }
    void Tick(int box, bool on)
    {
        HWND check = C(("CheckBox" + std::to_string(box)).c_str());
        if (Checked(check) != on) Press(check);
    }

    // The round's settings ("Zamiana jednostek" too), START, its acts; the
    // summary closed without a printout; then STOP. What was missed, as the
    // window showed it.
    std::vector<TSeenMistake> PlayAndStop(const TCardRound& r, bool conversion = false)
    {
        Retype(Wide(std::to_string(r.questions)));
        Tick(1, r.commonOnly);
        for (int k = 0; k < 4; ++k) Tick(k + 2, r.known[static_cast<std::size_t>(k)]);
        Tick(7, conversion);
        Press("BitBtn1");
        EXPECT_TRUE(WaitFor([&] { return !PanelShown(); }));
        std::vector<TSeenMistake> seen;
        int number = 0;
        for (const char act : r.acts) {
            ++number;
            const std::string question = Text(C("Label8"));
            EXPECT_EQ(static_cast<bool>(ReadConversion(question)), conversion) << question;
            // A conversion's right answer as its button shows it.
            const std::string right = conversion ? Text(AnswerButton(RightButton())) : ReadQuestion(question).Answer();
            if (act == 'R') {
                Press(AnswerButton(RightButton()));
            } else if (act == 'W') {
                const int wrong = WrongButton();
                seen.push_back({number, question, Text(AnswerButton(wrong)), right});
                Press(AnswerButton(wrong));
            } else {
                seen.push_back({number, question, std::nullopt, right});
                Press("BitBtn3");
            }
        }
        const TBox summary = ShownBox(program);
        EXPECT_EQ(summary.Text.find(std::string(r.percent)) != std::string::npos, true) << summary.Text;
        DismissBox(program, summary, summary.Buttons.size() > 1 ? IDCANCEL : IDOK);
        Press("BitBtn2");
        EXPECT_TRUE(WaitFor([&] { return PanelShown(); }));
        return seen;
    }

    // The print dialog the card button opens.
    TBox PrintDialog()
    {
        Press("BitBtn5");
        TBox dialog;
        EXPECT_TRUE(FindBox(program, dialog, 30)) << "no print dialog";
        EXPECT_NE(dialog.Caption, "Komunikat");
        return dialog;
    }
};

TEST_F(Card, IsEnabledOnlyOnceARoundHasBeenFinished)
{
    HWND card = C("BitBtn5");
    EXPECT_EQ(Text(card), "Karta wyniku");
    EXPECT_FALSE(Enabled(card));
    // A round cut off by STOP has no card.
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    for (int q = 0; q < 3; ++q) Press(AnswerButton(WrongButton()));
    Press("BitBtn2");
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    EXPECT_FALSE(Enabled(card));
    EXPECT_TRUE(Enabled(C("BitBtn4")));

    PlayAndStop(kCardRounds[1]);
    EXPECT_TRUE(Enabled(card));
}

// The window tests' session has no print server: the print dialog has no
// printer to offer, and the error goes to the standard error report.
TEST_F(Card, WithoutAPrinterTheErrorReportSaysSoAndThePanelStays)
{
    if (GetEnvironmentVariableW(L"LUMAREK_PRINT_TEST", nullptr, 0)) GTEST_SKIP() << "a printer is set up";
    PlayAndStop(kCardRounds[0]);
    Press("BitBtn5");
    TBox report;
    ASSERT_TRUE(FindBox(program, report, 30));
    EXPECT_EQ(report.Text, "There is no default printer currently selected.");
    EXPECT_EQ(BoxIcon(report), IDI_HAND);
    DismissBox(program, report, IDOK);
    EXPECT_FALSE(BoxShown(program));
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Enabled(C("BitBtn5")));
}

// Run by cups_print_test.sh with a PDF printer as the default one: each card's
// lines go to LUMAREK_CARD_EXPECTED\card-N.txt, its page count first.
TEST_F(Card, EachRoundOfTheTablePrintsItsCardOnThePrinterChosenAndCancelPrintsNothing)
{
    wchar_t folder[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"LUMAREK_CARD_EXPECTED", folder, MAX_PATH)) GTEST_SKIP() << "no printer set up";
    wchar_t queue[256] = {};
    GetEnvironmentVariableW(L"LUMAREK_CARD_QUEUE", queue, 256);
    wchar_t date[128] = {};
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, 128, nullptr);

    int n = 0;
    for (const TCardRound& r : kCardRounds) {
        SCOPED_TRACE(std::string(r.label));
        const auto seen = PlayAndStop(r);

        // Cancel first: nothing printed, nothing changed.
        TBox dialog = PrintDialog();
        EXPECT_EQ(Text(GetDlgItem(dialog.Window, kPrinterList)), Utf8(queue)) << "the default printer is chosen";
        DismissBox(program, dialog, IDCANCEL);
        EXPECT_FALSE(BoxShown(program));
        EXPECT_TRUE(PanelShown());
        EXPECT_TRUE(Enabled(C("BitBtn5")));

        dialog = PrintDialog();
        DismissBox(program, dialog, IDOK);
        ASSERT_TRUE(WaitFor([&] { return !BoxShown(program); }, 60)) << "a report after printing";
        EXPECT_TRUE(PanelShown());

        std::ofstream out(std::filesystem::path(std::wstring(folder) + L"\\card-" + std::to_wstring(++n) + L".txt"),
                          std::ios::binary);
        out << r.pages << '\n';
        for (const std::string& line : ExpectedCardLines(r, seen, Utf8(date))) out << line << '\n';
    }
}

// Run by cups_card_test.sh with the table's rounds: a round of conversions played
// as the table's mixed round is, its card written down as
// LUMAREK_CARD_EXPECTED\card-conversion.txt. The card names the round a
// conversion round and shows its questions, the pupil's answers and the right
// ones as the buttons showed them.
TEST_F(Card, AConversionRoundPrintsItsQuestionsAndTheAnswersAsShown)
{
    wchar_t folder[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"LUMAREK_CARD_EXPECTED", folder, MAX_PATH)) GTEST_SKIP() << "no printer set up";
    wchar_t date[128] = {};
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, 128, nullptr);
    TCardRound r = kCardRounds[2];
    ASSERT_EQ(r.acts, "RSRWRRRSRRW");
    r.label = "conversions, mixed";
    r.known = {false, false, false, false};
    r.range = kConversionRange;
    const auto seen = PlayAndStop(r, true);
    ASSERT_EQ(seen.size(), 4u);
    const TBox dialog = PrintDialog();
    DismissBox(program, dialog, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !BoxShown(program); }, 60)) << "a report after printing";
    std::ofstream out(std::filesystem::path(std::wstring(folder) + L"\\card-conversion.txt"), std::ios::binary);
    out << r.pages << '\n';
    for (const std::string& line : ExpectedCardLines(r, seen, Utf8(date))) out << line << '\n';
}

// Run by cups_card_test.sh once the cards have been printed: the words of each
// card's PDF with their boxes (pdftotext -bbox) in LUMAREK_CARD_WORDS\card-N.html.
// On paper each first line stands a line step below the one above.
TEST(CardReadBack, TheFirstLinesStandALineStepApart)
{
    wchar_t folder[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"LUMAREK_CARD_WORDS", folder, MAX_PATH)) GTEST_SKIP() << "no card read back";
    int cards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder))) {
        if (entry.path().extension() != ".html") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++cards;
        std::ifstream in(entry.path());
        std::stringstream html;
        html << in.rdbuf();
        const auto pages = PdfPages(html.str());
        ASSERT_FALSE(pages.empty());
        for (const TCardSpacing& s : kCardSpacings) {
            EXPECT_NEAR(LineTop(pages[0], s.line) - LineTop(pages[0], s.previous), s.steps * kCardLineStep,
                        kCardStepTolerance)
                << s.line << " below " << s.previous;
        }
    }
    EXPECT_EQ(cards, static_cast<int>(std::size(kCardRounds)) + 1) << "the table's cards and the conversion round's";
}

} // namespace
