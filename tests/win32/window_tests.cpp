// Window tests of the Windows program, driven from outside as a pupil would:
// the start-up state, the refused START, whole rounds, the summary, STOP and
// START, the count field's keys, the About window and a failed printout.

#include "answer_key.h"
#include "conversion_cases.h"
#include "conversion_reader.h"
#include "driver.h"
#include "formatka2_Unit.h"
#include "layout.h"
#include "parity_cases.h"
#include "pictures.h"
#include "rules.h"
#include "win32_support.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

using namespace lumarek::win32::testing;
using lumarek::testing::ReadQuestion;
using namespace lumarek::parity;

namespace {

class WindowTest : public ::testing::Test {
protected:
    TProgram program;

    HWND C(const char* name) const { return program.Control(name); }
    void Press(const char* name)
    {
        BringToFront(program.Main());
        Click(C(name));
    }
    void Tick(int box)
    {
        const std::string name = "CheckBox" + std::to_string(box);
        Press(name.c_str());
        ASSERT_TRUE(Checked(C(name.c_str()))) << name;
    }
    int GaugeMax() const { return static_cast<int>(SendMessageW(C("Gauge1"), PBM_GETRANGE, FALSE, 0)); }
    int GaugeMin() const { return static_cast<int>(SendMessageW(C("Gauge1"), PBM_GETRANGE, TRUE, 0)); }
    int GaugePos() const { return static_cast<int>(SendMessageW(C("Gauge1"), PBM_GETPOS, 0, 0)); }
    std::string Answer(int b) const { return Text(C(("ODP" + std::to_string(b)).c_str())); }
    HWND AnswerButton(int b) const { return C(("ODP" + std::to_string(b)).c_str()); }
    int VisibleAnswers() const
    {
        int n = 0;
        for (int b = 1; b <= 16; ++b) n += Visible(AnswerButton(b)) ? 1 : 0;
        return n;
    }
    RECT Place(HWND control) const
    {
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, program.Main(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // The button that shows the right answer, worked out from the question on
    // screen and the captions alone.
    int RightButton() const
    {
        const std::string question = Text(C("Label8"));
        if (const auto conversion = lumarek::testing::ReadConversion(question)) {
            for (int b = 1; b <= 16; ++b) {
                if (Visible(AnswerButton(b)) && conversion.Fits(Answer(b))) return b;
            }
        }
        const auto key = ReadQuestion(question);
        for (int b = 1; key && b <= 16; ++b) {
            if (Visible(AnswerButton(b)) && Answer(b) == key.Answer()) return b;
        }
        ADD_FAILURE() << "no answer button fits " << question;
        return 0;
    }
    void AnswerRight()
    {
        const int b = RightButton();
        ASSERT_NE(b, 0);
        BringToFront(program.Main());
        Click(AnswerButton(b));
    }
    void AnswerWrong()
    {
        const int right = RightButton();
        BringToFront(program.Main());
        Click(AnswerButton(right == 1 ? 2 : 1));
    }
    // Empties the count field and types `text` into it.
    void Retype(const std::wstring& text)
    {
        BringToFront(program.Main());
        HWND field = C("SpinEdit1");
        // After a click on the arrows Wine may leave the focus off the field;
        // the pupil then clicks into it before typing.
        if (Focus(program) != field) ClickAt(field, {4, 4});
        EXPECT_TRUE(WaitFor([&] { return Focus(program) == field; }));
        Key(VK_END);
        Key(VK_BACK);
        Key(VK_BACK);
        Type(text);
        Settle(field);
        // The field takes what it was sent in its own time.
        EXPECT_TRUE(WaitFor([&] { return Text(field) == Utf8(text); })) << Utf8(text);
    }
    // A perfect round of ten, up to its summary.
    TBox PerfectRound()
    {
        Press("BitBtn1");
        EXPECT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
        for (int q = 1; q <= 10; ++q) AnswerRight();
        return Box();
    }
    TBox Box() { return ShownBox(program); }
    void Dismiss(const TBox& box, int id) { DismissBox(program, box, id); }
};

TEST_F(WindowTest, StartsWithTheSettingsPanel)
{
    HWND main = program.Main();
    EXPECT_EQ(Text(main), "Lumarek");
    RECT client{};
    GetClientRect(main, &client);
    EXPECT_EQ(client.right, 702);
    EXPECT_EQ(client.bottom, 513);
    POINT origin{0, 0};
    RECT outer{};
    GetWindowRect(main, &outer);
    EXPECT_EQ(outer.left, 258);
    EXPECT_EQ(outer.top, 119);
    ClientToScreen(main, &origin);
    EXPECT_GT(origin.y, outer.top) << "no caption bar";
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(main, GWL_STYLE));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));

    EXPECT_TRUE(Visible(C("Panel1")));
    EXPECT_EQ(Text(C("SpinEdit1")), "10");
    for (int box = 1; box <= 5; ++box) {
        const std::string name = "CheckBox" + std::to_string(box);
        EXPECT_FALSE(Checked(C(name.c_str()))) << name;
    }
    EXPECT_EQ(Text(C("CheckBox1")), "Tylko najczęściej używane przedrostki");
    EXPECT_EQ(Text(C("BitBtn1")), "  START");
    EXPECT_EQ(Text(C("Button1")), "O programie");
    EXPECT_EQ(Text(C("Label3")), "Z ilu pytań ma się składać runda?");
    EXPECT_EQ(Text(C("Label8")), "TREŚĆ ZADANIA");
    EXPECT_FALSE(Visible(C("Label10")));
    EXPECT_EQ(VisibleAnswers(), 0);
    // STOP and DALEJ lie under the panel and cannot be pressed there.
    EXPECT_EQ(Text(C("BitBtn2")), "STOP ");
    EXPECT_FALSE(Enabled(C("BitBtn2")));
    EXPECT_FALSE(Enabled(C("BitBtn3")));
    // The gauge: named for assistive technology, at 22 of 56 before the first START.
    EXPECT_EQ(ClassName(C("Gauge1")), "msctls_progress32");
    EXPECT_EQ(Text(C("Gauge1")), "SKUTECZNOŚĆ");
    EXPECT_EQ(GaugeMin(), 0);
    EXPECT_EQ(GaugeMax(), 56);
    EXPECT_EQ(GaugePos(), 22);
    EXPECT_EQ(Focus(program), C("SpinEdit1"));
    const RECT gauge = Place(C("Gauge1"));
    EXPECT_EQ(gauge.left, 544);
    EXPECT_EQ(gauge.top, 360);
    EXPECT_EQ(gauge.right - gauge.left, 145);
}

TEST_F(WindowTest, StartIsRefusedWhileEveryKindOfAnswerIsKnown)
{
    for (int box = 2; box <= 5; ++box) Tick(box);
    Press("BitBtn1");
    const TBox box = Box();
    EXPECT_EQ(box.Caption, "Komunikat");
    EXPECT_EQ(box.Text, "Musi być\r\nwyłączona przynajmniej jedna opcja!");
    EXPECT_EQ(box.Buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(box.HasIcon);
    Dismiss(box, IDOK);
    EXPECT_TRUE(Visible(C("Panel1")));
    EXPECT_EQ(VisibleAnswers(), 0);
}

TEST_F(WindowTest, AWholeRoundEndsInItsSummaryAndTheNextRoundBegins)
{
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    EXPECT_TRUE(Visible(C("Label10")));
    EXPECT_EQ(Text(C("Label10")), " Numer zadania: 1");
    EXPECT_EQ(VisibleAnswers(), 16);
    EXPECT_TRUE(Enabled(C("BitBtn2")));
    EXPECT_TRUE(Enabled(C("BitBtn3")));
    EXPECT_EQ(GaugeMax(), 10);
    EXPECT_EQ(GaugePos(), 0);
    // Mikro and nano stand at the top of the right column.
    EXPECT_EQ(Place(AnswerButton(9)).top, 140);
    EXPECT_EQ(Place(AnswerButton(10)).top, 180);
    EXPECT_EQ(Place(AnswerButton(9)).left, 340);

    AnswerWrong();
    EXPECT_EQ(GaugePos(), 0);
    for (int q = 2; q <= 10; ++q) {
        ASSERT_EQ(Text(C("Label10")), " Numer zadania: " + std::to_string(q));
        AnswerRight();
        if (q < 10) {
            ASSERT_EQ(GaugePos(), q - 1) << "question " << q;
        }
    }
    const TBox box = Box();
    EXPECT_EQ(box.Caption, "Komunikat");
    EXPECT_EQ(box.Text, "Zakończono test\r\nTwoja skuteczność to: 90 %\r\nUzyskana ocena: bardzo dobry\r\n"
                        "Bardzo dobrze zapamiętałeś przedrostki, jednak aby być pewnym swojej wiedzy zwiększ liczbę "
                        "pytań do minimum 20.\r\nJeżeli chcesz wydrukować cenzurkę kliknij na klawisz \"OK\"");
    EXPECT_EQ(box.Buttons, (std::vector<std::string>{"OK", "Anuluj"}));
    EXPECT_FALSE(box.HasIcon);
    Dismiss(box, IDCANCEL);
    // The next round, with the same settings.
    EXPECT_EQ(Text(C("Label10")), " Numer zadania: 1");
    EXPECT_EQ(GaugePos(), 0);
    EXPECT_EQ(VisibleAnswers(), 16);
    EXPECT_FALSE(Visible(C("Panel1")));
}

TEST_F(WindowTest, AWeakRoundOffersNoCertificate)
{
    Tick(1);
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    EXPECT_EQ(VisibleAnswers(), 10);
    for (int q = 1; q <= 10; ++q) {
        BringToFront(program.Main());
        Click(C("BitBtn3")); // DALEJ
    }
    const TBox box = Box();
    EXPECT_EQ(box.Text, "Zakończono test\r\nTwoja skuteczność to: 0 %\r\nUzyskana ocena: niedostateczny\r\n"
                        "Nie zapamiętałeś nazwy przedrostków i ich znaczenia. Powinieneś powtórzyć test");
    EXPECT_EQ(box.Buttons, std::vector<std::string>{"OK"});
    Dismiss(box, IDOK);
}

TEST_F(WindowTest, StopShowsThePanelAndStartBeginsAgain)
{
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    AnswerRight();
    ASSERT_EQ(GaugePos(), 1);
    Press("BitBtn2");
    EXPECT_TRUE(WaitFor([&] { return Visible(C("Panel1")); }));
    EXPECT_EQ(VisibleAnswers(), 0);
    EXPECT_FALSE(Visible(C("Label10")));
    EXPECT_FALSE(Enabled(C("BitBtn2")));
    EXPECT_FALSE(Enabled(C("BitBtn3")));
    EXPECT_EQ(Focus(program), C("SpinEdit1"));
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    EXPECT_EQ(Text(C("Label10")), " Numer zadania: 1");
    EXPECT_EQ(GaugePos(), 0);
    // START hid the panel that held the focus: the window has it, and Tab lands on STOP.
    EXPECT_EQ(Focus(program), program.Main());
    Key(VK_TAB);
    EXPECT_EQ(Focus(program), C("BitBtn2"));
    Key(VK_TAB);
    EXPECT_EQ(Focus(program), C("BitBtn3"));
    Key(VK_TAB);
    EXPECT_EQ(Focus(program), AnswerButton(1));
}

TEST_F(WindowTest, TabVisitsTheSettingsInTheirOrder)
{
    // The practice button is disabled until a round leaves mistakes.
    const char* const order[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                 "CheckBox6", "CheckBox7", "BitBtn1",   "Button1",   "SpinEdit1"};
    BringToFront(program.Main());
    for (const char* name : order) {
        Key(VK_TAB);
        EXPECT_EQ(Focus(program), C(name)) << name;
    }
    Key(VK_TAB, true);
    EXPECT_EQ(Focus(program), C("Button1"));
    // Space ticks the focused check box; Enter presses only the focused button.
    Key(VK_TAB, true);
    Key(VK_TAB, true);
    Key(VK_TAB, true);
    Key(VK_TAB, true); // past CheckBox7 and CheckBox6
    EXPECT_EQ(Focus(program), C("CheckBox5"));
    Key(VK_SPACE);
    Settle(program.Main());
    EXPECT_TRUE(Checked(C("CheckBox5")));
    Key(VK_ESCAPE);
    Settle(program.Main());
    EXPECT_TRUE(Visible(C("Panel1")));
}

TEST_F(WindowTest, CountFieldStepsAndIsCorrectedWhenLeft)
{
    BringToFront(program.Main());
    HWND field = C("SpinEdit1");
    Key(VK_UP);
    Settle(field);
    EXPECT_EQ(Text(field), "11");
    Key(VK_DOWN);
    Key(VK_DOWN);
    Settle(field);
    EXPECT_EQ(Text(field), "10");
    Key(VK_PRIOR); // only the arrows step the count
    Settle(field);
    EXPECT_EQ(Text(field), "10");
    Key(VK_END);
    Key(VK_BACK);
    Key(VK_BACK);
    Type(L"99");
    Key(VK_UP);
    Settle(field);
    EXPECT_EQ(Text(field), "50");
    Key(VK_BACK);
    Key(VK_BACK);
    Type(L"5");
    Key(VK_TAB);
    Settle(field);
    EXPECT_EQ(Text(field), "10");
    EXPECT_EQ(Focus(program), C("CheckBox1"));
}

TEST_F(WindowTest, AboutWindowIsModalAndClosesOnlyWithOkOrItsCloseBox)
{
    HWND about = program.About();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(Visible(about));
    for (const int way : {VK_RETURN, VK_SPACE, 0}) {
        SCOPED_TRACE(way);
        Press("Button1");
        ASSERT_TRUE(WaitFor([&] { return Visible(about); }));
        EXPECT_EQ(Text(about), "O programie");
        EXPECT_TRUE(GetWindowLongPtrW(about, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_FALSE(Enabled(program.Main())) << "the main window takes input";
        EXPECT_EQ(Focus(program), program.AboutControl("Button1"));
        RECT client{};
        GetClientRect(about, &client);
        EXPECT_EQ(client.right, 281);
        EXPECT_EQ(client.bottom, 179);
        EXPECT_EQ(Text(program.AboutControl("Label15")), "Wersja produktu: 2.0");
        EXPECT_EQ(Text(program.AboutControl("Label16")), "Rok produkcji: 2003");
        EXPECT_EQ(Text(program.AboutControl("Label13")), "Lumarek");
        // Esc does nothing; a click on the main window does nothing either.
        Key(VK_ESCAPE);
        Settle(about);
        EXPECT_TRUE(Visible(about));
        Click(C("CheckBox1"));
        EXPECT_FALSE(Checked(C("CheckBox1")));
        if (way) {
            Key(static_cast<WORD>(way));
        } else {
            PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        EXPECT_TRUE(WaitFor([&] { return !Visible(about); }));
        EXPECT_TRUE(WaitFor([&] { return Enabled(program.Main()); }));
        EXPECT_TRUE(Visible(C("Panel1")));
    }
}

TEST_F(WindowTest, APrintoutWithoutADefaultPrinterIsReportedAndTheRoundGoesOn)
{
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    for (int q = 1; q <= 10; ++q) AnswerRight();
    const TBox summary = Box();
    ASSERT_EQ(summary.Buttons, (std::vector<std::string>{"OK", "Anuluj"}));
    EXPECT_NE(summary.Text.find("Twoja skuteczność to: 100 %"), std::string::npos) << summary.Text;
    Click(summary.Button(IDOK));
    TBox report;
    ASSERT_TRUE(WaitFor([&] { return FindBox(program, report, 1) && report.Window != summary.Window; }));
    EXPECT_EQ(report.Caption, "lumarek");
    EXPECT_EQ(report.Text, "There is no default printer currently selected.");
    EXPECT_TRUE(report.HasIcon);
    EXPECT_EQ(BoxIcon(report), IDI_HAND) << "not the stop icon";
    EXPECT_EQ(report.Buttons, std::vector<std::string>{"OK"});
    Dismiss(report, IDOK);
    // The round was reset before the error reached the pupil.
    EXPECT_EQ(Text(C("Label10")), " Numer zadania: 1");
    EXPECT_EQ(GaugePos(), 0);
    EXPECT_TRUE(program.Running());
}

// Run by cups_print_test.sh with a PDF printer as the default one.
TEST_F(WindowTest, APerfectRoundPrintsTheCertificateOnTheDefaultPrinter)
{
    if (!GetEnvironmentVariableW(L"LUMAREK_PRINT_TEST", nullptr, 0)) GTEST_SKIP() << "no printer set up";
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    for (int q = 1; q <= 10; ++q) AnswerRight();
    const TBox summary = Box();
    ASSERT_EQ(summary.Buttons, (std::vector<std::string>{"OK", "Anuluj"}));
    Click(summary.Button(IDOK));
    // The round goes on after the printout, with no report.
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(summary.Window) || !Visible(summary.Window); }, 60));
    ASSERT_TRUE(WaitFor([&] { return GaugePos() == 0 && Text(C("Label10")) == " Numer zadania: 1"; }, 60));
    Settle(program.Main());
    EXPECT_FALSE(BoxShown(program));
}

// Every answer button stands in a slot of its own column: 180 × 32 at Left
// 125 or 340, Top 100 + 40 × row; 1 to 8 fill the left column's eight slots,
// 9 and 10 keep the right column's top two, 11 to 16 share its six lower ones.
TEST_F(WindowTest, EveryAnswerButtonStandsExactlyInASlot)
{
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    const std::vector<int> left{140, 180, 220, 260, 300, 340, 380, 420};
    const std::vector<int> lower{220, 260, 300, 340, 380, 420};
    for (int question = 1; question <= 6; ++question) {
        SCOPED_TRACE(question);
        std::vector<int> lefts, lowers;
        for (int b = 1; b <= 16; ++b) {
            const RECT r = Place(AnswerButton(b));
            EXPECT_EQ(r.left, b <= 8 ? 125 : 340) << b;
            EXPECT_EQ(r.right - r.left, 180) << b;
            EXPECT_EQ(r.bottom - r.top, 32) << b;
            if (b <= 8) lefts.push_back(r.top);
            if (b >= 11) lowers.push_back(r.top);
        }
        EXPECT_EQ(Place(AnswerButton(9)).top, 140);
        EXPECT_EQ(Place(AnswerButton(10)).top, 180);
        std::sort(lefts.begin(), lefts.end());
        std::sort(lowers.begin(), lowers.end());
        EXPECT_EQ(lefts, left);
        EXPECT_EQ(lowers, lower);
        Press("BitBtn3"); // DALEJ: the next question shuffles again
    }
}

// --- The shared tables of cases, run through this program's window

// The user's decimal separator, as the field takes it.
std::string DecimalSeparator()
{
    wchar_t separator[8] = L".";
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return Utf8(separator);
}

std::wstring Typed(const char* text) { return Wide(WithSeparator(text, DecimalSeparator())); }

// What the error report shows for an error of this text.
std::string ReportOf(std::string_view message)
{
    for (const TErrorCase& c : kErrorCases) {
        if (c.message && message == c.message) return c.shown;
    }
    ADD_FAILURE() << "no error case " << message;
    return {};
}

class ParityTest : public WindowTest {
protected:
    // The count field holding `before`, with `length` characters from `start` on selected.
    void Prepare(const char* before, int start, int length)
    {
        Retype(Typed(before));
        HWND field = C("SpinEdit1");
        ASSERT_EQ(Text(field), WithSeparator(before, DecimalSeparator()));
        SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(start), start + length);
    }
    // A round of `count` started from the panel and played to its summary, the
    // first `correct` questions answered right and the rest wrong.
    void PlayToSummary(int count, int correct)
    {
        Prepare("", 0, 0);
        Type(std::to_wstring(count));
        Press("BitBtn1");
        ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
        for (int q = 1; q <= count; ++q) {
            if (q <= correct) {
                AnswerRight();
            } else {
                AnswerWrong();
            }
        }
    }
    // START, the count of the round it begins, then STOP.
    int RoundOfStart()
    {
        Press("BitBtn1");
        EXPECT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
        const int round = GaugeMax();
        Press("BitBtn2");
        EXPECT_TRUE(WaitFor([&] { return Visible(C("Panel1")); }));
        return round;
    }
};

TEST_F(ParityTest, CountFieldKeys)
{
    for (const TCountKeys& c : kCountKeys) {
        SCOPED_TRACE(c.label);
        Prepare(c.before, c.start, c.length);
        Type(Typed(c.typed));
        Settle(program.Main());
        EXPECT_EQ(Text(C("SpinEdit1")), WithSeparator(c.shown, DecimalSeparator()));
        EXPECT_EQ(RoundOfStart(), c.round);
    }
}

TEST_F(ParityTest, CountFieldPastes)
{
    for (const TCountPaste& c : kCountPastes) {
        SCOPED_TRACE(c.label);
        Prepare(c.before, c.start, c.length);
        SetClipboard(Typed(c.pasted));
        ControlKey('V');
        Settle(program.Main());
        EXPECT_EQ(Text(C("SpinEdit1")), WithSeparator(c.shown, DecimalSeparator()));
        EXPECT_EQ(RoundOfStart(), c.round);
    }
}

// The steps by the Up and Down keys, and the same steps by clicks on the
// arrows beside the field.
TEST_F(ParityTest, CountFieldSteps)
{
    HWND arrows = GetDlgItem(C("Panel1"), lumarek::win32::kUpDownId);
    ASSERT_NE(arrows, nullptr);
    RECT r{};
    GetClientRect(arrows, &r);
    int clicks = 0;
    for (const bool mouse : {false, true}) {
        for (const TCountSteps& c : kCountSteps) {
            SCOPED_TRACE(std::string(mouse ? "arrows " : "keys ") + c.before + (c.up ? " up " : " down ") +
                         std::to_string(c.presses));
            Prepare(c.before, 0, 0);
            HWND field = C("SpinEdit1");
            for (int press = 0; press < c.presses; ++press) {
                if (mouse) {
                    // The upper half of the control is the arrow pointing up.
                    // Clicks one after another land apart by more than the
                    // double-click rectangle: two steps, never a double click,
                    // however close in time the system takes them.
                    const int apart = GetSystemMetrics(SM_CXDOUBLECLK) / 2 + 1;
                    const int x = r.right / 2 + (clicks++ % 2 == 0 ? -apart : apart);
                    ClickAt(arrows, {x, c.up ? r.bottom / 4 : r.bottom * 3 / 4});
                    // Each click taken before the next is sent.
                    ASSERT_TRUE(InputTaken(field)) << "the click was not taken";
                } else {
                    Key(c.up ? VK_UP : VK_DOWN);
                }
            }
            ASSERT_TRUE(InputTaken(field)) << "the keys were not taken";
            EXPECT_EQ(Text(field), c.shown);
        }
    }
}

TEST_F(ParityTest, CountFieldCorrectionsOnLeaving)
{
    for (const TCountCorrection& c : kCountCorrections) {
        SCOPED_TRACE(c.typed);
        Prepare("", 0, 0);
        Type(Typed(c.typed));
        Key(VK_TAB);
        Settle(program.Main());
        EXPECT_EQ(Text(C("SpinEdit1")), c.shown);
        EXPECT_EQ(Focus(program), C("CheckBox1"));
        Key(VK_TAB, true);
        Settle(program.Main());
    }
}

// The pie: from twelve o'clock clockwise through per cent × 3.6 degrees, in
// #D8D1BA on the 3-D light colour #F1EFE2. The score is set on the gauge's
// own progress bar, as the round sets it.
TEST_F(ParityTest, GaugePerCent)
{
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    HWND gauge = C("Gauge1");
    const COLORREF sector = RGB(0xD8, 0xD1, 0xBA), disc = RGB(0xF1, 0xEF, 0xE2);
    for (const TGaugeCase& c : kGaugeCases) {
        SCOPED_TRACE(std::to_string(c.minimum) + ".." + std::to_string(c.maximum) + ": " + std::to_string(c.progress));
        SendMessageW(gauge, PBM_SETRANGE32, static_cast<WPARAM>(c.minimum), c.maximum);
        SendMessageW(gauge, PBM_SETPOS, static_cast<WPARAM>(c.progress), 0);
        BringToFront(program.Main());
        Settle(gauge);
        const TPixels pie = ScreenPixels(gauge);
        ASSERT_EQ(pie.Width, 145);
        const auto at = [&](double degrees) {
            const double a = degrees * std::numbers::pi / 180.0, radius = 55;
            return pie.At(static_cast<int>(std::lround(72.5 + radius * std::sin(a))),
                          static_cast<int>(std::lround(72.5 - radius * std::cos(a))));
        };
        const double end = std::stoi(c.shown) * 3.6;
        for (double degrees = 3; degrees < 360; degrees += 6) {
            if (std::abs(degrees - end) < 3) continue; // the edge itself
            EXPECT_EQ(at(degrees), degrees < end ? sector : disc) << degrees << " degrees";
        }
    }
}

// Where the per cent's digits stand: in the text's cell, whose top-left corner
// lies at ((145 + 1 − width) div 2, (145 + 1 − height) div 2) of the gauge for
// the text's extent in the gauge's font, with their foot on the cell's baseline.
// The digits invert what lies beneath them: the square's, the disc's and the
// sector's colours.
TEST_F(ParityTest, GaugePerCentStandsInItsTextCell)
{
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    HWND gauge = C("Gauge1");
    const lumarek::layout::TControl& look = lumarek::layout::Control(lumarek::layout::kMainWindow, "Gauge1");
    const auto inverted = [](COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); };
    const COLORREF ink[] = {inverted(RGB(0xEE, 0xEC, 0xDD)), inverted(RGB(0xF1, 0xEF, 0xE2)),
                            inverted(RGB(0xD8, 0xD1, 0xBA))};
    HDC measure = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(measure, lumarek::win32::Fonts().Get(look.Font, 96));
    TEXTMETRICW metrics{};
    GetTextMetricsW(measure, &metrics);
    for (const TGaugeCase& c : kGaugeCases) {
        SCOPED_TRACE(c.shown);
        SendMessageW(gauge, PBM_SETRANGE32, static_cast<WPARAM>(c.minimum), c.maximum);
        SendMessageW(gauge, PBM_SETPOS, static_cast<WPARAM>(c.progress), 0);
        BringToFront(program.Main());
        Settle(gauge);
        const TPixels pie = ScreenPixels(gauge);
        ASSERT_EQ(pie.Width, look.Width);
        const std::wstring text = Wide(c.shown);
        SIZE extent{};
        GetTextExtentPoint32W(measure, text.c_str(), static_cast<int>(text.size()), &extent);
        const int left = lumarek::rules::GaugeTextOffset(look.Width, extent.cx);
        const int top = lumarek::rules::GaugeTextOffset(look.Height, extent.cy);
        const int baseline = top + metrics.tmAscent;
        int inkLeft = pie.Width, inkRight = -1, inkTop = pie.Height, inkBottom = -1;
        for (int y = 0; y < pie.Height; ++y) {
            for (int x = 0; x < pie.Width; ++x) {
                if (std::find(std::begin(ink), std::end(ink), pie.At(x, y)) == std::end(ink)) continue;
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
        ASSERT_GE(inkRight, 0) << "no digits";
        // The letters lean (italic), so they may reach a pixel past the extent.
        EXPECT_GE(inkLeft, left - 1);
        EXPECT_LE(inkRight, left + extent.cx + 1);
        EXPECT_GE(inkTop, top);
        EXPECT_LE(inkBottom, baseline + 1);
        EXPECT_GE(inkBottom, baseline - 2);
    }
    SelectObject(measure, oldFont);
    DeleteDC(measure);
}

// The cross-hatch where nothing else is drawn: its own colour over the button
// face, nothing else, in whole rows and columns.
TEST_F(WindowTest, HatchIsACrossHatchOverTheButtonFace)
{
    BringToFront(program.Main());
    const COLORREF hatch = RGB(0xE1, 0xE3, 0xDD), face = RGB(0xEC, 0xE9, 0xD8);
    for (const THatchStrip& c : kHatchStrips) {
        SCOPED_TRACE(c.label);
        const TPixels strip = ScreenPixels(program.Main(), {c.left, c.top, c.left + c.width, c.top + c.height});
        std::set<COLORREF> colours(strip.Colours.begin(), strip.Colours.end());
        EXPECT_EQ(colours, (std::set<COLORREF>{hatch, face}));
        int fullRows = 0, fullColumns = 0;
        for (int y = 0; y < strip.Height; ++y) {
            bool full = true;
            for (int x = 0; x < strip.Width; ++x) full = full && strip.At(x, y) == hatch;
            fullRows += full ? 1 : 0;
        }
        for (int x = 0; x < strip.Width; ++x) {
            bool full = true;
            for (int y = 0; y < strip.Height; ++y) full = full && strip.At(x, y) == hatch;
            fullColumns += full ? 1 : 0;
        }
        EXPECT_EQ(fullRows, c.fullRows);
        EXPECT_EQ(fullColumns, c.fullColumns);
    }
}

// A key on the round summary: Enter takes OK, Esc takes Cancel where the
// certificate is offered and OK where it is not. Only OK on the offer asks for
// the certificate, which finds no printer here and is reported.
// Conversion rounds played from what the window shows, with the box ticked by a
// click: the four kinds known greyed, the summary's boundaries and the certificate's
// offer as in a prefix round under the conversion summary's own first line, the next
// round of conversions again; a round cut off by STOP and its miss practised with
// the captions it had.
TEST_F(ParityTest, ConversionRoundsEndInTheirSummaryAndTheirMissesArePractised)
{
    Tick(7);
    for (const char* name : {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
        EXPECT_FALSE(Enabled(C(name))) << name;
    struct TRound {
        int count, correct, percent;
        bool certificate;
    };
    for (const TRound& r : {TRound{10, 10, 100, true}, TRound{10, 8, 80, false}, TRound{16, 13, 81, true}}) {
        SCOPED_TRACE(r.percent);
        ASSERT_NO_FATAL_FAILURE(PlayToSummary(r.count, r.correct));
        TBox summary;
        ASSERT_TRUE(FindBox(program, summary));
        const std::string first =
            "Zakończono test zamiany jednostek\r\nTwoja skuteczność to: " + std::to_string(r.percent) + " %";
        EXPECT_EQ(summary.Text.rfind(first, 0), 0u) << summary.Text;
        EXPECT_EQ(summary.Buttons.size(), r.certificate ? 2u : 1u);
        DismissBox(program, summary, r.certificate ? IDCANCEL : IDOK);
        ASSERT_TRUE(WaitFor([&] { return !BoxShown(program); }));
        EXPECT_TRUE(lumarek::testing::ReadConversion(Text(C("Label8")))) << Text(C("Label8"));
        Press("BitBtn2");
        ASSERT_TRUE(WaitFor([&] { return Visible(C("Panel1")); }));
    }

    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    const std::string missed = Text(C("Label8"));
    std::vector<std::string> captions;
    for (int b = 1; b <= 16; ++b) captions.push_back(Answer(b));
    AnswerWrong();
    Settle(program.Main());
    AnswerRight();
    Settle(program.Main());
    Press("BitBtn2");
    ASSERT_TRUE(WaitFor([&] { return Visible(C("Panel1")); }));
    ASSERT_TRUE(WaitFor([&] { return Enabled(C("BitBtn4")); }));
    Press("BitBtn4");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    EXPECT_EQ(Text(C("Label8")), missed);
    for (int b = 1; b <= 16; ++b) EXPECT_EQ(Answer(b), captions[static_cast<std::size_t>(b - 1)]) << b;
    AnswerRight();
    TBox end;
    ASSERT_TRUE(FindBox(program, end));
    EXPECT_EQ(end.Text, "Powtórzono pytań: 1.");
    DismissBox(program, end, IDOK);
    ASSERT_TRUE(WaitFor([&] { return Visible(C("Panel1")); }));
}

// The hand-worked conversion questions shown by the program's own window, made
// here in the driver from the program's code (its pictures aside): the question
// and the captions set as a round sets them, each caption whole on its button,
// the question inside the window, and the one caption that makes the question
// true on the right row's button.
TEST(HandWorkedConversions, AreShownAsWrittenAndOnlyTheRightCaptionFits)
{
    class TSteppingClock final : public lumarek::IClock {
    public:
        std::uint32_t MillisecondsSinceMidnight() override { return now_ += 7; }

    private:
        std::uint32_t now_ = 40'000'000;
    };
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
    lumarek::win32::TFormatka2::RegisterClasses(GetModuleHandleW(nullptr));
    // The window's end posts the end of its message loop: the driver's queue is left empty.
    struct TQueueEmptied {
        TQueueEmptied() = default;
        TQueueEmptied(const TQueueEmptied&) = delete;
        TQueueEmptied& operator=(const TQueueEmptied&) = delete;
        ~TQueueEmptied()
        {
            MSG message{};
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            }
        }
    } emptied;
    lumarek::TQuizRandom random;
    TSteppingClock clock;
    lumarek::win32::TFormatka2 window(GetModuleHandleW(nullptr), random, clock);
    window.Show();
    // A text's width in the font a control draws with.
    const auto width = [](HWND control, const std::string& text) {
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        const std::wstring wide = Wide(text);
        SIZE extent{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        return static_cast<int>(extent.cx);
    };
    const auto control = [&](const std::string& name) {
        const int id = lumarek::win32::ControlId(lumarek::layout::kMainWindow, name);
        struct TFind {
            int id;
            HWND found;
        } find{id, nullptr};
        EnumChildWindows(
            window.Handle(),
            [](HWND child, LPARAM data) {
                auto& f = *reinterpret_cast<TFind*>(data);
                if (GetDlgCtrlID(child) != f.id) return TRUE;
                f.found = child;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&find));
        return find.found;
    };
    // "Zamiana jednostek" ticked as a click ticks it, then START.
    SendMessageW(control("CheckBox7"), BM_SETCHECK, BST_CHECKED, 0);
    window.Table().Click("CheckBox7");
    window.Table().Click("BitBtn1");
    ASSERT_FALSE(Visible(control("Panel1")));
    RECT client{};
    GetClientRect(window.Handle(), &client);
    HWND question = control("Label8");
    for (const lumarek::testing::TConversionCase& c : lumarek::testing::ConversionCases()) {
        SCOPED_TRACE(c.name);
        lumarek::TTableWindow& table = window.Table();
        table.SetQuestionText(c.text);
        for (std::size_t k = 0; k < c.captions.size(); ++k) {
            const int b = static_cast<int>(k) + 1;
            table.SetAnswerCaption(b, c.captions[k]);
            table.SetAnswerVisible(b, true);
        }
        for (int b = static_cast<int>(c.captions.size()) + 1; b <= 16; ++b) table.SetAnswerVisible(b, false);
        EXPECT_EQ(Text(question), c.text);
        // The label holds its whole text; its light partner lies 2 px right of it.
        RECT place{};
        GetWindowRect(question, &place);
        MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&place), 2);
        EXPECT_GE(place.right - place.left, width(question, c.text)) << "the question is cut";
        EXPECT_LE(place.right + 2, client.right) << "the question runs out of the window";
        const lumarek::testing::TConversionKey key = lumarek::testing::ReadConversion(Text(question));
        ASSERT_TRUE(key);
        std::set<int> fitting;
        for (int b = 1; b <= 16; ++b) {
            HWND button = control("ODP" + std::to_string(b));
            if (!Visible(button)) continue;
            const std::string caption = Text(button);
            EXPECT_EQ(caption, c.captions[static_cast<std::size_t>(b - 1)]) << b;
            RECT inside{};
            GetClientRect(button, &inside);
            // Inside the button's two-pixel frame on either side.
            EXPECT_LE(width(button, caption), inside.right - 4) << caption;
            if (key.Fits(caption)) fitting.insert(b);
        }
        EXPECT_EQ(fitting, std::set<int>{c.correctRow});
    }
}

TEST_F(ParityTest, SummaryKeysAskForTheCertificateOnlyByOk)
{
    for (const TSummaryKeyCase& c : kSummaryKeyCases) {
        SCOPED_TRACE(c.label);
        ASSERT_NO_FATAL_FAILURE(PlayToSummary(c.count, c.correct));
        const TBox summary = Box();
        const bool offered = c.correct * 100 / c.count >= 81;
        const std::vector<std::string> buttons =
            offered ? std::vector<std::string>{"OK", "Anuluj"} : std::vector<std::string>{"OK"};
        EXPECT_EQ(summary.Buttons, buttons);
        BringToFront(summary.Window);
        Key(c.key == TSummaryKey::Enter ? VK_RETURN : VK_ESCAPE);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(summary.Window) || !Visible(summary.Window); }));
        // The round is reset, then a failed printout is reported from the
        // program's queue.
        ASSERT_TRUE(WaitFor([&] { return Text(C("Label10")) == " Numer zadania: 1"; }));
        ASSERT_TRUE(PostedTaken(C("SpinEdit1")));
        EXPECT_EQ(BoxShown(program), c.prints) << "the certificate was asked for";
        if (BoxShown(program)) {
            const TBox report = Box();
            EXPECT_EQ(report.Text, ReportOf("There is no default printer currently selected"));
            Dismiss(report, IDOK);
        }
        EXPECT_EQ(GaugePos(), 0);
        Press("BitBtn2");
        ASSERT_TRUE(WaitFor([&] { return Visible(C("Panel1")); }));
    }
}

// The program's picture of a control, as lumarek.exe carries it at 1×: 32 bits a
// pixel, top row first, the colours premultiplied by the alpha in the top byte.
std::vector<std::uint32_t> ProgramPicture(const char* control, int width, int height)
{
    const int resource =
        std::string_view(control) == "Image1" ? lumarek::win32::kLogoResource : lumarek::win32::kStartResource;
    HMODULE module = LoadLibraryExW(TProgram::ProgramFile().c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    std::vector<std::uint32_t> bits;
    if (!module) return bits;
    HBITMAP picture =
        static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    DIBSECTION dib{};
    if (picture && GetObjectW(picture, sizeof dib, &dib) == sizeof dib && dib.dsBm.bmBitsPixel == 32 &&
        dib.dsBm.bmWidth == width && dib.dsBm.bmHeight == height) {
        const auto* rows = static_cast<const std::uint32_t*>(dib.dsBm.bmBits);
        // A bitmap resource is stored bottom row first.
        for (int y = height - 1; y >= 0; --y) bits.insert(bits.end(), rows + y * width, rows + (y + 1) * width);
    }
    if (picture) DeleteObject(picture);
    FreeLibrary(module);
    return bits;
}

// The pictures' corners, which their drawings leave alone, show what lies
// beneath: the window's cross-hatch, face or band under the logo, the button's
// face under the START picture. The START picture is found in its button by its
// opaque pixels.
TEST_F(WindowTest, PicturesShowWhatLiesBeneathAtTheirCorners)
{
    BringToFront(program.Main());
    Settle(program.Main());
    for (const TPictureCase& c : kPictureCases) {
        SCOPED_TRACE(c.control);
        const std::vector<std::uint32_t> picture = ProgramPicture(c.control, c.width, c.height);
        ASSERT_EQ(picture.size(), static_cast<std::size_t>(c.width * c.height));
        const lumarek::layout::TControl& place = lumarek::layout::Control(lumarek::layout::kMainWindow, c.control);
        TPixels shot;
        if (std::string_view(c.control) == "Image1") {
            shot = ScreenPixels(program.Main(),
                                {place.Left, place.Top, place.Left + place.Width, place.Top + place.Height});
        } else {
            shot = ScreenPixels(C(c.control));
        }
        const auto opaqueAt = [&](int left, int top) {
            for (int y = 0; y < c.height; ++y) {
                for (int x = 0; x < c.width; ++x) {
                    const std::uint32_t p = picture[static_cast<std::size_t>(y * c.width + x)];
                    if (p >> 24 != 0xFF) continue;
                    const COLORREF expected = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
                    if (shot.At(left + x, top + y) != expected) return false;
                }
            }
            return true;
        };
        int left = -1, top = -1;
        for (int y = 0; left < 0 && y + c.height <= shot.Height; ++y) {
            for (int x = 0; left < 0 && x + c.width <= shot.Width; ++x) {
                if (opaqueAt(x, y)) left = x, top = y;
            }
        }
        ASSERT_GE(left, 0) << "the picture is not on the screen";
        std::vector<COLORREF> beneath;
        for (int i = 0; i < c.beneathCount; ++i) {
            const unsigned b = c.beneath[i];
            beneath.push_back(RGB(b >> 16, (b >> 8) & 0xFF, b & 0xFF));
        }
        for (const POINT corner :
             {POINT{0, 0}, POINT{c.width - 1, 0}, POINT{0, c.height - 1}, POINT{c.width - 1, c.height - 1}}) {
            const COLORREF seen = shot.At(left + corner.x, top + corner.y);
            EXPECT_TRUE(std::find(beneath.begin(), beneath.end(), seen) != beneath.end())
                << "at " << corner.x << ", " << corner.y << " the screen shows " << std::hex << seen;
        }
    }
}

// The summary of a round of `count` with `correct` right answers: its buttons,
// and Enter, which takes OK (after a good round, OK asks for the certificate,
// which finds no printer here).
TEST_F(ParityTest, RoundSummaryButtonsAndDefault)
{
    for (const TSummaryCase& c : kSummaryCases) {
        SCOPED_TRACE(std::to_string(c.correct) + " of " + std::to_string(c.count));
        ASSERT_NO_FATAL_FAILURE(PlayToSummary(c.count, c.correct));
        const TBox summary = Box();
        EXPECT_NE(summary.Text.find("Twoja skuteczność to: " + std::to_string(c.percent) + " %"), std::string::npos)
            << summary.Text;
        const std::vector<std::string> buttons =
            c.okAndCancel ? std::vector<std::string>{"OK", "Anuluj"} : std::vector<std::string>{"OK"};
        EXPECT_EQ(summary.Buttons, buttons);
        BringToFront(summary.Window);
        Key(VK_RETURN);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(summary.Window) || !Visible(summary.Window); }));
        TBox report;
        EXPECT_EQ(FindBox(program, report, 3), c.okAndCancel) << "OK asks for the certificate";
        if (c.okAndCancel) Dismiss(report, IDOK);
        Press("BitBtn2");
        ASSERT_TRUE(WaitFor([&] { return Visible(C("Panel1")); }));
    }
}

// The error report of a failed printout: its text, the stop icon, and as its
// caption the title made from the program file's name, for every name in the
// table that a Windows program file can have.
TEST(ParityErrorReport, TextTitleAndIcon)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring original = TProgram::ProgramFile();
    int n = 0;
    for (const TTitleCase& c : kTitleCases) {
        std::string name = c.path;
        name = name.substr(name.find_last_of("/\\") + 1);
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
        if (!lower.ends_with(".exe")) continue;
        SCOPED_TRACE(name);
        const std::wstring folder = std::wstring(temp) + L"lumarek-title-" + std::to_wstring(++n);
        CreateDirectoryW(folder.c_str(), nullptr);
        const std::wstring copy = folder + L"\\" + Wide(name);
        ASSERT_TRUE(CopyFileW(original.c_str(), copy.c_str(), FALSE));
        {
            TProgram program(copy);
            TBox summary;
            BringToFront(program.Main());
            Click(program.Control("BitBtn1"));
            ASSERT_TRUE(WaitFor([&] { return !Visible(program.Control("Panel1")); }));
            for (int q = 1; q <= 10; ++q) {
                const auto key = ReadQuestion(Text(program.Control("Label8")));
                for (int b = 1; b <= 16; ++b) {
                    HWND button = program.Control(lumarek::layout::AnswerButtonName(b).c_str());
                    if (Visible(button) && Text(button) == key.Answer()) {
                        BringToFront(program.Main());
                        Click(button);
                        break;
                    }
                }
            }
            ASSERT_TRUE(FindBox(program, summary));
            Click(summary.Button(IDOK));
            TBox report;
            ASSERT_TRUE(WaitFor([&] { return FindBox(program, report, 1) && report.Window != summary.Window; }));
            EXPECT_EQ(report.Caption, c.title);
            EXPECT_EQ(report.Text, ReportOf("There is no default printer currently selected"));
            EXPECT_EQ(BoxIcon(report), IDI_HAND) << "not the stop icon";
            EXPECT_EQ(report.Buttons, std::vector<std::string>{"OK"});
        }
        DeleteFileW(copy.c_str());
        RemoveDirectoryW(folder.c_str());
    }
    EXPECT_GE(n, 5) << "too few program file names";
}

// Enter on the summary presses its default button: OK, which asks for the
// certificate after a good round.
TEST_F(WindowTest, EnterOnTheSummaryPressesOk)
{
    const TBox summary = PerfectRound();
    ASSERT_EQ(summary.Buttons, (std::vector<std::string>{"OK", "Anuluj"}));
    BringToFront(summary.Window);
    Key(VK_RETURN);
    TBox report;
    ASSERT_TRUE(WaitFor([&] { return FindBox(program, report, 1) && report.Window != summary.Window; }))
        << "Enter did not ask for the certificate";
    EXPECT_EQ(report.Text, "There is no default printer currently selected.");
    Dismiss(report, IDOK);
}

// The default printer of the first certificate serves the whole run: a
// printer that went away since is not looked up again.
TEST_F(WindowTest, TheDefaultPrinterIsLookedUpOnce)
{
    const wchar_t* const key = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";
    HKEY windows = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &windows, nullptr),
              ERROR_SUCCESS);
    const std::wstring device = L"Lumarek Kept,winspool,FILE:";
    RegSetValueExW(windows, L"Device", 0, REG_SZ, reinterpret_cast<const BYTE*>(device.c_str()),
                   static_cast<DWORD>((device.size() + 1) * sizeof(wchar_t)));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const TBox summary = PerfectRound();
        Click(summary.Button(IDOK));
        TBox report;
        ASSERT_TRUE(WaitFor([&] { return FindBox(program, report, 1) && report.Window != summary.Window; }));
        // That printer cannot be printed on, in both rounds.
        EXPECT_EQ(report.Text, ReportOf("Printer selected is not valid"));
        Dismiss(report, IDOK);
        RegDeleteValueW(windows, L"Device");
    }
    RegCloseKey(windows);
}

// The links ask the shell to "open" their addresses: the handlers of both
// kinds of address are this driver, which writes down what it was given.
TEST_F(WindowTest, TheLinksOpenTheirAddresses)
{
    const std::wstring record = RecordFile();
    DeleteFileW(record.c_str());
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring command = L"\"" + std::wstring(self) + L"\" --record-opened \"%1\"";
    for (const wchar_t* scheme : {L"http", L"https", L"mailto"}) {
        const std::wstring path = std::wstring(scheme) + L"\\shell\\open\\command";
        HKEY handler = nullptr;
        ASSERT_EQ(
            RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handler, nullptr),
            ERROR_SUCCESS);
        RegSetValueExW(handler, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(handler);
    }
    Press("Button1");
    HWND about = program.About();
    ASSERT_TRUE(WaitFor([&] { return Visible(about); }));
    const auto opened = [&] {
        std::ifstream in{std::filesystem::path(record)};
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const auto clickLink = [&](const char* name) {
        HWND link = program.AboutControl(name);
        RECT r{};
        GetClientRect(link, &r);
        BringToFront(about);
        ClickAt(link, {4, r.bottom / 2});
    };
    // What the pupil sees is the address without its scheme; the mail's subject is the configured one, encoded.
    const std::string website = LUMAREK_TEST_WEBSITE;
    const std::string shown = website.substr(website.find("://") + 3);
    EXPECT_EQ(Text(program.AboutControl("Label5")), shown);
    clickLink("Label5");
    EXPECT_TRUE(WaitFor([&] { return opened() == website + "\n"; })) << opened();
    std::string subject = LUMAREK_TEST_MAIL_SUBJECT;
    for (std::size_t at = 0; (at = subject.find(' ', at)) != std::string::npos;) subject.replace(at, 1, "%20");
    const std::string mail = "mailto:" + Text(program.AboutControl("Label17")) + "?subject=" + subject;
    clickLink("Label17");
    EXPECT_TRUE(WaitFor([&] { return opened() == website + "\n" + mail + "\n"; })) << opened();
    EXPECT_TRUE(Visible(about)) << "a link closed the window";
    Key(VK_RETURN);
}

// A window larger than the work area is placed at the work area's top-left
// corner, so that its caption and left edge stay on the screen. Run with a
// small desktop (window_tests.sh with LUMAREK_WINE_DESKTOP); skipped where
// the window fits.
TEST_F(WindowTest, AWindowLargerThanTheWorkAreaKeepsItsTopLeftCornerOnIt)
{
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT outer{};
    GetWindowRect(program.Main(), &outer);
    if (outer.right - outer.left <= work.right - work.left) GTEST_SKIP() << "the window fits the work area";
    EXPECT_EQ(outer.left, work.left);
    EXPECT_EQ(outer.top, work.top);
}

TEST_F(WindowTest, TheCloseBoxEndsTheProgram)
{
    PostMessageW(program.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.WaitForExit(20), 0);
}

} // namespace
