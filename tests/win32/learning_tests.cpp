// The learning aids of the Windows program, driven from outside: the right
// answer marked after a miss (drawn and told to assistive technology), the
// practice button's place, order and state, and a whole practice.

#include "answer_key.h"
#include "answer_mark.h"
#include "driver.h"
#include "layout.h"
#include "learning_aid_cases.h"
#include "pupil_test.h"
#include "win32_support.h"

#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace lumarek::win32::testing;

namespace {

// Drives the running program from outside and checks how it marks a right answer after a miss,
// offers a practice of missed questions and runs that practice to its end. The fixture Learning
// turns acts written as letters into button presses, then reads back window texts, places, screen
// pixels and accessible objects; the parameterised fixtures derive from it and take their cases
// from the shared tables. A test moves between the settings panel and a round, waiting for the
// panel to go or return before it reads anything further. The mark is recognised by an exact match
// with kMark, so the colour here must equal the one drawn.
constexpr COLORREF kMark = RGB(0x00, 0x64, 0x00);

// Adds to PupilTest the measuring helpers these tests share. Those that take pixels read the real
// screen, so the window has to be uncovered there, and those that ask for accessible objects rely
// on the COM start in SetUp.
class Learning : public PupilTest {
protected:
    // PBM_GETPOS carries no pointers, so the position comes back from the other process as a plain
    // number, and it can be read even while the gauge is hidden.
    int GaugePos() const { return static_cast<int>(SendMessageW(C("Gauge1"), PBM_GETPOS, 0, 0)); }
    RECT Place(HWND control) const
    {
        RECT r{};
        GetWindowRect(control, &r);
        // GetWindowRect answers in screen coordinates. Mapping the RECT as two points makes it
        // relative to the main window's client area, so the places compared in the tests do not
        // depend on where the window stands on the desktop.
        MapWindowPoints(nullptr, program.Main(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // Plays one act: '|' presses BitBtn1, 'R' a right answer, 'W' a wrong one and 'S' BitBtn3;
    // other characters do nothing. The button for 'R' or 'W' is looked up at the moment of the
    // act, so it belongs to the question then showing.
    void Play(char act)
    {
        if (act == '|') Press("BitBtn1");
        if (act == 'R') Press(AnswerButton(RightButton()));
        if (act == 'W') Press(AnswerButton(WrongButton()));
        if (act == 'S') Press("BitBtn3");
    }
    // The colour on screen at a point of a control, once it has been drawn.
    COLORREF ScreenPixel(HWND control, int x, int y) const
    {
        POINT p{x, y};
        ClientToScreen(control, &p);
        // The device context of the whole screen gives what is really displayed, including
        // anything lying over the control. For a point off the screen GetPixel gives CLR_INVALID,
        // which equals no colour the tests look for.
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, p.x, p.y);
        ReleaseDC(nullptr, screen);
        return colour;
    }
    // Samples the outline at two points, halfway down the left edge and halfway along the bottom
    // edge. In a client area of 180 by 32 these are (0, 16) and (90, 31); the bottom of a RECT is
    // exclusive, hence the minus one.
    bool Outlined(HWND button) const
    {
        RECT r{};
        GetClientRect(button, &r);
        return ScreenPixel(button, 0, r.bottom / 2) == kMark && ScreenPixel(button, r.right / 2, r.bottom - 1) == kMark;
    }
    // Gives the numbers of the outlined buttons in rising order, so comparing the result with a
    // list of one number also proves that no other visible button is marked. Hidden buttons are
    // left out because the screen shows something else at their place.
    std::vector<int> Marked() const
    {
        std::vector<int> marked;
        for (int b = 1; b <= 16; ++b) {
            if (Visible(AnswerButton(b)) && Outlined(AnswerButton(b))) marked.push_back(b);
        }
        return marked;
    }
    // The accessible description of a control's own object, as a screen reader reads it.
    static std::string Description(HWND control)
    {
        IAccessible* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&object)))) {
            // A text no control would have as its description, so that a failed lookup cannot pass
            // for the empty description of an unmarked button.
            return "<no accessible object>";
        }
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        std::string description;
        // S_OK is compared exactly because S_FALSE, the answer for an object without a
        // description, also counts as success. The string belongs to the caller and is freed here
        // once copied.
        if (object->get_accDescription(self, &text) == S_OK && text) {
            description = Utf8(std::wstring(text, SysStringLen(text)));
            SysFreeString(text);
        }
        object->Release();
        return description;
    }
    // Whether another program reaches this program's accessible objects at all.
    bool AccessibilityReachable() const
    {
        IAccessible* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(program.Main(), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&object)))) {
            return false;
        }
        object->Release();
        return true;
    }
    // Plays the acts of ten-question rounds, closing each summary without a printout.
    void PlayRounds(std::string_view acts)
    {
        // The box is looked for after every act, because a summary left open would stand in the
        // way of the next press. Where the summary has a second button it is closed with Cancel,
        // otherwise with OK.
        for (const char a : acts) {
            Play(a);
            if (BoxShown(program)) {
                const TBox summary = Box();
                Dismiss(summary, summary.Buttons.size() > 1 ? IDCANCEL : IDOK);
            }
        }
    }
    TBox Box() { return ShownBox(program); }
    void Dismiss(const TBox& box, int id) { DismissBox(program, box, id); }

    // How many pixels of the caption's area (inside the outline, the bevel and
    // the focus rectangle) a button shows in a colour.
    static int CaptionPixels(HWND button, COLORREF colour)
    {
        // Skips 5 pixels on every side, so a face of 180 by 32 is searched over 170 by 22. Only
        // pixels of exactly the given colour count, and a face of 10 pixels or less in either
        // direction gives 0.
        const TPixels face = ScreenPixels(button);
        int n = 0;
        for (int y = 5; y < face.Height - 5; ++y) {
            for (int x = 5; x < face.Width - 5; ++x) n += face.At(x, y) == colour ? 1 : 0;
        }
        return n;
    }
    // How many pixels a caption's letters cover in the answer buttons' font,
    // regular or bold.
    static int LetterPixels(const std::string& caption, bool bold)
    {
        // The font description is a copy, so setting Bold here leaves the layout's own entry as it
        // was.
        lumarek::layout::TFont font = lumarek::layout::Control(lumarek::layout::kMainWindow, "ODP1").Font;
        font.Bold = bold;
        const std::wstring text = Wide(caption);
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        // The bitmap is made to match the screen and not the new memory context, which starts with
        // a monochrome bitmap and would give a monochrome one.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 40);
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        HGDIOBJ oldFont = SelectObject(dc, lumarek::win32::Fonts().Get(font, 96));
        const RECT all{0, 0, 400, 40};
        // A new bitmap has undefined contents, so it is painted white first; afterwards every
        // pixel that is not white belongs to a letter.
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        TextOutW(dc, 4, 4, text.c_str(), static_cast<int>(text.size()));
        int n = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 400; ++x) n += GetPixel(dc, x, y) != RGB(255, 255, 255) ? 1 : 0;
        }
        // The old objects go back before anything is deleted, since a bitmap cannot be deleted
        // while it is selected into a context. The font is not deleted here, as it was obtained
        // from Fonts().
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        return n;
    }
    // Whether a button answers a request for its accessible object with one of
    // its own (the standard button answers none and is given the system's).
    static bool AnswersWithItsOwnObject(HWND button)
    {
        // The result starts at 0, so a button that does not answer within 5000 milliseconds is
        // reported as having no object of its own.
        DWORD_PTR result = 0;
        SendMessageTimeoutW(button, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT), SMTO_NORMAL, 5000, &result);
        return result != 0;
    }

    // GoogleTest runs this before each test body and TearDown after it, so COM is ready on the
    // test's thread whenever an accessible object is asked for. An object must be released before
    // the body ends.
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(Learning, TheAidsStandInTheirPlacesAndJoinTheTabOrderAfterTheKnownFlags)
{
    for (const char* name : {"CheckBox6", "BitBtn4"}) {
        SCOPED_TRACE(name);
        const lumarek::layout::TControl& c = lumarek::layout::Control(lumarek::layout::kMainWindow, name);
        const RECT r = Place(C(name));
        // The expected place is the layout's position moved by 8 and 96 in the main window's
        // client area: a Left of 10 is expected at 18. The height must match exactly, while the
        // width may exceed the layout's.
        EXPECT_EQ(r.left, 8 + c.Left);
        EXPECT_EQ(r.top, 96 + c.Top);
        EXPECT_EQ(r.bottom - r.top, c.Height);
        EXPECT_GE(r.right - r.left, c.Width);
        EXPECT_EQ(GetParent(C(name)), C("Panel1"));
        EXPECT_TRUE(Visible(C(name)));
    }
    EXPECT_EQ(Text(C("CheckBox6")), "Pokazuj poprawną odpowiedź");
    EXPECT_EQ(Text(C("BitBtn4")), "Powtórka błędów");
    EXPECT_FALSE(Checked(C("CheckBox6")));
    EXPECT_FALSE(Enabled(C("BitBtn4")));
    // The font handles themselves are compared, so the two controls must share one font object and
    // not merely have fonts that look alike.
    EXPECT_EQ(SendMessageW(C("CheckBox6"), WM_GETFONT, 0, 0), SendMessageW(C("CheckBox5"), WM_GETFONT, 0, 0));
    EXPECT_EQ(SendMessageW(C("BitBtn4"), WM_GETFONT, 0, 0), SendMessageW(C("Button1"), WM_GETFONT, 0, 0));

    // Disabled, the practice button is passed over.
    BringToFront(program.Main());
    // Keys go to whatever has the focus, so the walk is abandoned here if it would not begin at
    // SpinEdit1.
    ASSERT_EQ(Focus(program), C("SpinEdit1"));
    for (const char* name :
         {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "BitBtn1"}) {
        Key(VK_TAB);
        EXPECT_EQ(Focus(program), C(name)) << name;
    }

    // One miss followed by STOP leaves a mistake to practise, which enables BitBtn4. The second
    // walk therefore finds it between CheckBox7 and BitBtn1, and goes on until the order wraps
    // round to SpinEdit1.
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    Play('W');
    Press("BitBtn2");
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    EXPECT_TRUE(Enabled(C("BitBtn4")));
    ASSERT_EQ(Focus(program), C("SpinEdit1"));
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7",
                             "BitBtn4", "BitBtn1", "Button1", "SpinEdit1"}) {
        Key(VK_TAB);
        EXPECT_EQ(Focus(program), C(name)) << name;
    }
}

class LearningOffer : public Learning, public ::testing::WithParamInterface<lumarek::testing::TOfferCase> {};

// Plays the case's acts, stops, and checks the practice button twice: by its enabled state and by
// what a press does. The press is made in the disabled cases too, where the panel has to stay.
TEST_P(LearningOffer, PracticeButtonIsEnabledOnlyWithMistakesToPractise)
{
    const auto& c = GetParam();
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    PlayRounds(c.acts);
    Press("BitBtn2");
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    EXPECT_EQ(Enabled(C("BitBtn4")), c.enabled);
    Press("BitBtn4");
    EXPECT_EQ(!PanelShown(), c.enabled);
    if (c.enabled) {
        // Nothing has been answered yet, so both counts are the full number: with 3 questions to
        // practise the label reads "Powtórka: 3 z 3".
        EXPECT_EQ(Text(C("Label10")), "Powtórka: " + std::to_string(c.practised) + " z " + std::to_string(c.practised));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LearningOffer, ::testing::ValuesIn(lumarek::testing::kOfferCases));

TEST_F(Learning, TickedAMissMarksTheRightButtonUntilTheNextClickMovesOn)
{
    // A screen reader is another program: the program's accessible objects reach it.
    ASSERT_TRUE(AccessibilityReachable()) << "no accessible object of the program reaches another program";
    // Unticked, a miss moves on at once and nothing is marked.
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    Play('W');
    EXPECT_EQ(Text(C("Label10")), " Numer zadania: 2");
    EXPECT_TRUE(Marked().empty());
    // Hidden buttons are asked as well, since a description could linger on a button that the
    // pixel check in Marked passes over.
    for (int b = 1; b <= 16; ++b) EXPECT_EQ(Description(AnswerButton(b)), "") << b;
    Press("BitBtn2");
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));

    Press("CheckBox6");
    ASSERT_TRUE(Checked(C("CheckBox6")));
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    // One right answer first puts the gauge at 1, so the checks below can tell a score that stays
    // from one that rises or is reset. It also brings the round to its second question.
    Play('R');
    for (const char miss : {'W', 'S'}) {
        SCOPED_TRACE(miss);
        // Number, question and right button are noted before the miss. The first two must still
        // hold while the mark shows, and the button must be remembered because the lookup follows
        // the question once the round moves on.
        const std::string number = Text(C("Label10"));
        const std::string question = Text(C("Label8"));
        const int right = RightButton();
        Play(miss);
        EXPECT_TRUE(WaitFor([&] { return Outlined(AnswerButton(right)); }));
        EXPECT_EQ(Marked(), std::vector<int>{right});
        EXPECT_EQ(Description(AnswerButton(right)), "Poprawna odpowiedź");
        // The caption in bold, in the mark's colour and in no other.
        const std::string caption = Text(AnswerButton(right));
        const int marked = CaptionPixels(AnswerButton(right), kMark);
        const int regular = LetterPixels(caption, false), bold = LetterPixels(caption, true);
        // The bounds below separate bold from regular only if bold covers more pixels. With 200
        // regular and 280 bold, the marked caption must show more than 240 and fewer than 350
        // pixels in the mark's colour.
        ASSERT_LT(regular, bold) << caption;
        EXPECT_GT(marked, (regular + bold) / 2) << caption << ": " << regular << " regular, " << bold << " bold";
        EXPECT_LT(marked, bold + bold / 4) << caption;
        EXPECT_EQ(CaptionPixels(AnswerButton(right), RGB(0, 0, 0)), 0);
        // Its own accessible object while marked, the system's otherwise.
        EXPECT_TRUE(AnswersWithItsOwnObject(AnswerButton(right)));
        // Any button other than the right one will do for the comparison: button 1, or button 2
        // when button 1 is the right one.
        EXPECT_FALSE(AnswersWithItsOwnObject(AnswerButton(right == 1 ? 2 : 1)));
        EXPECT_EQ(Text(C("Label8")), question);
        EXPECT_EQ(Text(C("Label10")), number);
        EXPECT_EQ(GaugePos(), 1);
        // The right button itself moves on, and does not count.
        Press(AnswerButton(right));
        EXPECT_NE(Text(C("Label10")), number);
        EXPECT_EQ(GaugePos(), 1);
        EXPECT_TRUE(WaitFor([&] { return !Outlined(AnswerButton(right)); }));
        EXPECT_EQ(Description(AnswerButton(right)), "");
        EXPECT_FALSE(AnswersWithItsOwnObject(AnswerButton(right)));
    }
    // The ticked round began at 1; the right answer led to 2, and the two misses, each followed by
    // a press on the marked button, led to 3 and 4.
    EXPECT_EQ(Text(C("Label10")), " Numer zadania: 4");
}

// The mark's description on a standard button of this process: the button's
// own accessible object describes it as the right answer while it is marked,
// and keeps everything else the system's (its name is its caption).
// A screen reader's review of the main window reads nothing of the round under
// the settings panel while it shows (STOP, DALEJ, the gauge's heading, the
// question), though the gauge stays visible there after a round; once the round
// shows it reads them again. STOP and DALEJ keep their states.
TEST_F(Learning, AScreenReaderReadsNothingUnderThePanelWhileItShows)
{
    ASSERT_TRUE(AccessibilityReachable()) << "no accessible object of the program reaches another program";
    // Takes one review and expects the round's four texts to be present or absent together, with
    // the panel's START the other way round. START also guards against an empty review passing as
    // one that correctly hides the round. The joined text serves the failure messages.
    const auto expectRead = [&](bool read, const char* when) {
        const std::vector<std::string> review = AccessibleReview(program.Main());
        std::string all;
        for (const std::string& line : review) all += line + " | ";
        for (const char* name : {"BitBtn2", "BitBtn3", "Label2", "Label8"}) {
            const std::string text = Text(C(name));
            const bool found = std::any_of(review.begin(), review.end(), [&](const std::string& line) {
                // Lines have the form "role: name", so matching the end after ": " compares the
                // whole name without depending on the role's wording.
                return line.size() >= text.size() + 2 && line.ends_with(": " + text);
            });
            EXPECT_EQ(found, read) << when << ": " << name << " \"" << text << "\" in " << all;
        }
        // The panel's START is read whenever the panel shows.
        const std::string start = ": " + Text(C("BitBtn1"));
        EXPECT_EQ(
            std::any_of(review.begin(), review.end(), [&](const std::string& line) { return line.ends_with(start); }),
            !read)
            << when << ": START in " << all;
    };
    expectRead(false, "at the start");
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    expectRead(true, "in the round");
    EXPECT_TRUE(Enabled(C("BitBtn2")));
    Press("BitBtn2");
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    EXPECT_TRUE(Visible(C("Gauge1")));
    expectRead(false, "after STOP");
    EXPECT_FALSE(Enabled(C("BitBtn2")));
    EXPECT_FALSE(Enabled(C("BitBtn3")));
}

// Runs in the test's own process without starting the program, calling SetAnswerMark directly on a
// window of its own. Being a plain TEST it has no fixture, so it starts and ends COM itself.
TEST(MarkDescription, TheMarkedButtonIsDescribedAsTheRightAnswerAndOnlyWhileMarked)
{
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    // A popup needs no parent, and without WS_VISIBLE it stays off the screen; accessible objects
    // can be read from a hidden window all the same.
    HWND button = CreateWindowExW(0, L"BUTTON", L"mikro", WS_POPUP | BS_PUSHBUTTON, 0, 0, 180, 32, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    const auto read = [button](std::string& name) {
        IAccessible* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(button, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&object)))) {
            return std::string("<no accessible object>");
        }
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        std::string description;
        BSTR text = nullptr;
        if (object->get_accDescription(self, &text) == S_OK && text) {
            description = Utf8(std::wstring(text, SysStringLen(text)));
            SysFreeString(text);
        }
        // The pointer may still hold the description just freed, so it is cleared before the next
        // call; otherwise a call that left it untouched could not be told from one that gave a
        // name.
        text = nullptr;
        name.clear();
        if (object->get_accName(self, &text) == S_OK && text) {
            name = Utf8(std::wstring(text, SysStringLen(text)));
            SysFreeString(text);
        }
        object->Release();
        return description;
    };
    // Unmarking comes first on a button that was never marked, and marking is done twice in a row,
    // so that a single unmarking must undo repeated marking.
    const struct {
        bool marked;
        const char* description;
    } kSteps[] = {{false, ""}, {true, "Poprawna odpowiedź"}, {true, "Poprawna odpowiedź"}, {false, ""}};
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.marked);
        lumarek::win32::SetAnswerMark(button, step.marked);
        EXPECT_EQ(lumarek::win32::AnswerMarked(button), step.marked);
        std::string name;
        EXPECT_EQ(read(name), step.description);
        // Everything else is the standard button's: its name is its caption.
        EXPECT_EQ(name, "mikro");
    }
    DestroyWindow(button);
    CoUninitialize();
}

// In a practice the answer buttons stand in the slots of their columns, and
// 11 to 16 move among the right column's six lower slots only where the
// question's round had all sixteen prefixes; otherwise they stay where they
// were, hidden.
class PracticePlaces : public Learning, public ::testing::WithParamInterface<lumarek::testing::TPracticeCase> {};

TEST_P(PracticePlaces, TheButtonsMoveAsInTheRoundOfTheMistake)
{
    const lumarek::testing::TPracticeCase& c = GetParam();
    if (c.commonOnly) Press("CheckBox1");
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    PlayRounds(c.round);
    Press("BitBtn2");
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    // Seventeen entries let the button's number serve as the index, leaving entry 0 unused. The
    // places are those left by the stopped round, against which every step of the practice is
    // compared.
    std::array<RECT, 17> before{};
    for (int b = 1; b <= 16; ++b) before[static_cast<std::size_t>(b)] = Place(AnswerButton(b));

    Press("BitBtn4");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    // Gathered over the whole practice, because a single question may happen to leave a button
    // where it was.
    bool lowerMoved = false;
    std::map<std::string, int> misses;
    // The practice ends by bringing the panel back; the limit of 40 steps keeps a practice that
    // does not end from hanging the test.
    for (int step = 0; step < 40 && !PanelShown(); ++step) {
        // A multiset ignores which button took which slot, yet keeps duplicates, so two buttons in
        // one slot make the comparison fail.
        std::multiset<LONG> left, lower;
        for (int b = 1; b <= 16; ++b) {
            const RECT r = Place(AnswerButton(b));
            EXPECT_EQ(r.left, b <= 8 ? 125 : 340) << b;
            EXPECT_EQ(r.right - r.left, 180) << b;
            if (b <= 8) left.insert(r.top);
            if (b >= 11) lower.insert(r.top);
            if (b >= 11) {
                const bool moved = r.top != before[static_cast<std::size_t>(b)].top;
                lowerMoved = lowerMoved || moved;
                if (c.commonOnly) {
                    EXPECT_FALSE(moved) << b;
                    EXPECT_FALSE(Visible(AnswerButton(b))) << b;
                }
            }
        }
        EXPECT_EQ(Place(AnswerButton(9)).top, 140);
        EXPECT_EQ(Place(AnswerButton(10)).top, 180);
        EXPECT_EQ(left, (std::multiset<LONG>{140, 180, 220, 260, 300, 340, 380, 420}));
        EXPECT_EQ(lower, (std::multiset<LONG>{220, 260, 300, 340, 380, 420}));
        const std::string question = Text(C("Label8"));
        const int right = RightButton();
        // The count rises after the comparison and starts at 0 for a new question. With c.misses
        // at 2, a question is missed at its first and second showing (0 and 1) and answered right
        // at its third.
        if (misses[question]++ < c.misses) {
            Play('S');
            // CheckBox6 has not been ticked in this test, so a practice is expected to mark the
            // right button whatever that setting says.
            EXPECT_TRUE(WaitFor([&] { return Outlined(AnswerButton(right)); }));
            Press(AnswerButton(right)); // moves on
        } else {
            Press(AnswerButton(right));
        }
        if (BoxShown(program)) {
            const TBox end = Box();
            // Searching backwards from position 0 can match only at the start, which leaves the
            // number of questions after it free.
            EXPECT_EQ(end.Text.rfind("Powtórzono pytań: ", 0), 0u) << end.Text;
            Dismiss(end, IDOK);
        }
    }
    EXPECT_TRUE(WaitFor([&] { return PanelShown(); }));
    // Works in both directions: with all prefixes at least one of buttons 11 to 16 must have
    // moved, and with the common ones alone none may.
    EXPECT_EQ(lowerMoved, !c.commonOnly);
}

INSTANTIATE_TEST_SUITE_P(Cases, PracticePlaces, ::testing::ValuesIn(lumarek::testing::kPracticeCases));

TEST_F(Learning, AWholePracticePlayedFromTheQuestionTextsAndAStopInOne)
{
    const lumarek::testing::TPracticeCase& c = lumarek::testing::kPracticeCases[1];
    if (c.commonOnly) Press("CheckBox1");
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    std::set<std::string> missed;
    for (const char a : c.round) {
        // The question is read before the act, which replaces it with the next one. The set keeps
        // a question missed twice once, so its size is the number of questions the practice should
        // offer.
        if (a != 'R') missed.insert(Text(C("Label8")));
        Play(a);
    }
    // The case's acts have to fill the round, since ShownBox fails the test when no summary is
    // showing.
    const TBox summary = Box();
    Dismiss(summary, IDOK);
    Press("BitBtn2");
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    const int score = GaugePos();
    const int total = static_cast<int>(missed.size());

    Press("BitBtn4");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    EXPECT_FALSE(Visible(C("Gauge1")));
    EXPECT_FALSE(Visible(C("Label2")));
    std::map<std::string, int> misses;
    int left = total;
    std::string previous;
    for (int step = 0; step < 40 && left > 0; ++step) {
        const std::string question = Text(C("Label8"));
        ASSERT_TRUE(missed.contains(question)) << question;
        EXPECT_EQ(Text(C("Label10")), "Powtórka: " + std::to_string(left) + " z " + std::to_string(total));
        // With several questions left, a missed one must not come straight back. With one left it
        // has to, so the check is dropped then.
        if (left > 1) {
            EXPECT_NE(question, previous);
        }
        previous = question;
        const int right = RightButton();
        if (misses[question]++ < c.misses) {
            Play('W');
            EXPECT_TRUE(WaitFor([&] { return Outlined(AnswerButton(right)); }));
            Press(AnswerButton(right)); // moves on
        } else {
            Press(AnswerButton(right));
            // Only a right answer lowers the count: from "Powtórka: 3 z 3", a miss keeps the 3 and
            // a right answer gives "Powtórka: 2 z 3".
            --left;
        }
        // The practice must leave the round's score alone, and this is checked after misses as
        // well as after right answers.
        EXPECT_EQ(GaugePos(), score);
    }
    EXPECT_EQ(left, 0);
    const TBox end = Box();
    EXPECT_EQ(end.Caption, "Komunikat");
    EXPECT_EQ(end.Text, "Powtórzono pytań: " + std::to_string(total) + ".");
    EXPECT_EQ(end.Buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(end.HasIcon);
    Dismiss(end, IDOK);
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    EXPECT_TRUE(Visible(C("Gauge1")));
    EXPECT_FALSE(Visible(C("Label10")));
    EXPECT_EQ(GaugePos(), score);
    // A finished practice does not use up the mistakes; the same ones can be practised again,
    // which the next press relies on.
    EXPECT_TRUE(Enabled(C("BitBtn4")));

    // Again, and STOP in the middle of it: a marked answer goes with it.
    Press("BitBtn4");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    const int right = RightButton();
    Play('W');
    EXPECT_TRUE(WaitFor([&] { return Outlined(AnswerButton(right)); }));
    Press("BitBtn2");
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    // A practice that is stopped gives no closing message, unlike one played to its end.
    EXPECT_FALSE(BoxShown(program));
    EXPECT_TRUE(Visible(C("Gauge1")));
    EXPECT_EQ(Focus(program), C("SpinEdit1"));
    Press("BitBtn1");
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    EXPECT_EQ(Text(C("Label10")), " Numer zadania: 1");
    EXPECT_TRUE(Marked().empty());
    Play('R');
    // One right answer gives exactly 1, so the new round counts from zero and carries over neither
    // the earlier score nor the stopped practice.
    EXPECT_EQ(GaugePos(), 1);
}

} // namespace
