// Window tests of the Windows program, driven from outside as a pupil would:
// the start-up state, the refused START, whole rounds, the summary, STOP and
// START, the count field's keys, the About window and a failed printout.

#include "driver.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace lumarek::win32::testing;

namespace {

// The sixteen prefixes as the pupil reads them: name, symbol, exponent, number.
struct TPrefix {
    const char* cells[4];
};
const TPrefix kPrefixes[] = {
    {{"giga", "G", "9", "1 000 000 000"}},
    {{"mega", "M", "6", "1 000 000"}},
    {{"kilo", "k", "3", "1 000"}},
    {{"hekto", "h", "2", "100"}},
    {{"deka", "da", "1", "10"}},
    {{"decy", "d", "-1", "0,1"}},
    {{"centy", "c", "-2", "0,01"}},
    {{"mili", "m", "-3", "0,001"}},
    {{"mikro", "\u00B5", "-6", "0,000 001"}},
    {{"nano", "n", "-9", "0,000 000 001"}},
    {{"piko", "p", "-12", "0,000 000 000 001"}},
    {{"femto", "f", "-15", "0,000 000 000 000 001"}},
    {{"atto", "a", "-18", "0,000 000 000 000 000 001"}},
    {{"eksa", "E", "18", "1 000 000 000 000 000 000"}},
    {{"peta", "P", "15", "1 000 000 000 000 000"}},
    {{"tera", "T", "12", "1 000 000 000 000"}},
};
// How a question states a column, and how it asks for one.
const char* const kLeadIns[4] = {"Przedrostek \"", "Symbol \"", "10 do potęgi ", "Liczba "};
const char* const kLeadOuts[4] = {"\"", "\"", "", ""};
const char* const kTails[4] = {
    " to przedrostek o następującej nazwie:",
    " to następujący symbol przedrostka:",
    " to liczba równa następującej potędze liczby dziesięć:",
    " oznacza następującą liczbę",
};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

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
        for (int g = 0; g < 4; ++g) {
            if (!StartsWith(question, kLeadIns[g])) continue;
            for (int a = 0; a < 4; ++a) {
                const std::string tail = std::string(kLeadOuts[g]) + kTails[a];
                if (a == g || !EndsWith(question, tail)) continue;
                const std::size_t lead = std::strlen(kLeadIns[g]);
                const std::string stated = question.substr(lead, question.size() - lead - tail.size());
                for (const TPrefix& p : kPrefixes) {
                    if (stated != p.cells[g]) continue;
                    for (int b = 1; b <= 16; ++b) {
                        if (Visible(AnswerButton(b)) && Answer(b) == p.cells[a]) return b;
                    }
                }
            }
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
    TBox Box()
    {
        TBox box;
        EXPECT_TRUE(FindBox(program, box)) << "no message box";
        return box;
    }
    void Dismiss(const TBox& box, int id)
    {
        Click(box.Button(id));
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(box.Window) || !Visible(box.Window); })) << "the box stays";
        Settle(program.Main());
    }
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
                                 "CheckBox6", "BitBtn1",   "Button1",   "SpinEdit1"};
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
    Key(VK_TAB, true); // past CheckBox6
    EXPECT_EQ(Focus(program), C("CheckBox5"));
    Key(VK_SPACE);
    Settle(program.Main());
    EXPECT_TRUE(Checked(C("CheckBox5")));
    Key(VK_ESCAPE);
    Settle(program.Main());
    EXPECT_TRUE(Visible(C("Panel1")));
}

struct TCountCase {
    const char* label;
    const wchar_t* typed;
    const char* shown;
    int round;
};

class CountFieldTest : public WindowTest, public ::testing::WithParamInterface<TCountCase> {};

TEST_P(CountFieldTest, TypedTextGivesARoundOfTenToFifty)
{
    const TCountCase& c = GetParam();
    BringToFront(program.Main());
    HWND field = C("SpinEdit1");
    ASSERT_EQ(Focus(program), field);
    Key(VK_END);
    Key(VK_BACK);
    Key(VK_BACK);
    Type(c.typed);
    Settle(program.Main());
    EXPECT_EQ(Text(field), c.shown);
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !Visible(C("Panel1")); }));
    EXPECT_EQ(GaugeMax(), c.round);
}

INSTANTIATE_TEST_SUITE_P(Keys, CountFieldTest,
                         ::testing::Values(TCountCase{"TooSmall", L"5", "5", 10},
                                           TCountCase{"TooLarge", L"99", "99", 50},
                                           TCountCase{"InRange", L"37", "37", 37}, TCountCase{"Empty", L"", "", 10},
                                           TCountCase{"Letters", L"ab", "", 10},
                                           TCountCase{"ThirdDigit", L"123", "12", 12},
                                           TCountCase{"Enter", L"4\r", "4", 10},
                                           TCountCase{"PlusSign", L"+2", "+2", 10}, TCountCase{"Star", L" *", "", 10}),
                         [](const auto& info) { return std::string(info.param.label); });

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

TEST_F(WindowTest, TheCloseBoxEndsTheProgram)
{
    PostMessageW(program.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.WaitForExit(20), 0);
}

} // namespace
