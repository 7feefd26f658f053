// The shared layout table: the facts of the windows' layout that both front
// ends build from.

#include "layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace lumarek::layout;

namespace {

// The names by tab number, each number given once.
std::vector<std::string> ByTabNumber(std::span<const TControl> controls)
{
    // The map does the sorting: keys come out in ascending order, so the names follow the tab
    // order whatever order the table lists the controls in.
    std::map<int, std::string> byOrder;
    for (const TControl& c : controls) {
        // Zero marks a control that Tab does not reach. Many controls share it, so it has to be
        // skipped before the check for duplicates.
        if (c.TabOrder == 0) continue;
        // emplace leaves the first entry in place when the number is taken and reports false, so a
        // duplicate fails here and its name is also absent from the returned list.
        EXPECT_TRUE(byOrder.emplace(c.TabOrder, std::string(c.Name)).second) << "two controls at " << c.TabOrder;
    }
    std::vector<std::string> names;
    for (const auto& [order, name] : byOrder) names.push_back(name);
    return names;
}

TEST(Layout, Windows)
{
    const TWindow& main = MainWindow();
    EXPECT_EQ(main.Caption, "Lumarek");
    EXPECT_EQ(main.Left, 258);
    EXPECT_EQ(main.Top, 119);
    // The client size leaves out the frame. The fitting cases further down use 702 × 513 as a
    // client-sized frame, and 708 × 542, which is 6 wider and 29 higher, for a larger one.
    EXPECT_EQ(main.ClientWidth, 702);
    EXPECT_EQ(main.ClientHeight, 513);
    EXPECT_EQ(main.Font, (TFont{"MS Sans Serif", 11}));
    EXPECT_FALSE(main.TopMost);

    const TWindow& about = AboutWindow();
    EXPECT_EQ(about.Caption, "O programie");
    EXPECT_EQ(about.Left, 443);
    EXPECT_EQ(about.Top, 183);
    EXPECT_EQ(about.ClientWidth, 281);
    EXPECT_EQ(about.ClientHeight, 179);
    // The two windows differ here: the About window is topmost and the main window is not.
    EXPECT_TRUE(about.TopMost);
}

TEST(Layout, TabOrderOfTheMainWindow)
{
    std::vector<std::string> expected{"SpinEdit1", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                      "CheckBox5", "CheckBox6", "CheckBox7", "BitBtn4",   "BitBtn5",
                                      "Label27",   "BitBtn1",   "Button1",   "BitBtn2",   "BitBtn3"};
    // The sixteen answer buttons come last, in number order, so their tab numbers must be higher
    // than those of the settings and of BitBtn2 and BitBtn3.
    for (int b = 1; b <= 16; ++b) expected.push_back("ODP" + std::to_string(b));
    EXPECT_EQ(ByTabNumber(MainWindowControls()), expected);
    EXPECT_EQ(ByTabNumber(AboutWindowControls()), std::vector<std::string>{"Button1"});
}

// Control finds an entry by window and name, so a name may recur in the other window but not
// within one. "Button1" and "Label1", for instance, exist in both.
TEST(Layout, EveryControlHasAKnownParentAndAUniqueName)
{
    for (const auto& [window, controls] :
         {std::pair{kMainWindow, MainWindowControls()}, std::pair{kAboutWindow, AboutWindowControls()}}) {
        std::set<std::string_view> names;
        for (const TControl& c : controls) {
            EXPECT_TRUE(names.insert(c.Name).second) << c.Name;
            // Nesting goes one level deep at most: a control sits on its window or, in the main
            // window only, on the panel. A new container would need to be allowed here.
            const bool known = c.Parent == window || (window == kMainWindow && c.Parent == kPanel);
            EXPECT_TRUE(known) << c.Name << " on " << c.Parent;
        }
    }
    // 68 controls in all: the sixteen answer buttons and 52 others, the same 52 that have a row in
    // the table of looks below. Adding a control means changing this sum and that table together.
    EXPECT_EQ(MainWindowControls().size(), 17u + 16u + 35u);
    EXPECT_EQ(AboutWindowControls().size(), 9u);
    EXPECT_THROW(Control(kMainWindow, "Label99"), std::out_of_range);
    // Panel1 is a control of the main window, so this shows that the lookup does not fall back on
    // the other window's table.
    EXPECT_THROW(Control(kAboutWindow, "Panel1"), std::out_of_range);
}

// A higher Stacking number lies nearer the top. Controls that are windows of their own must have
// higher numbers than the painted ones beside them, so that a front end that follows the numbers
// never paints a label or shape over a button.
TEST(Layout, WindowedControlsStackAboveEveryPaintedSiblingInCreationOrder)
{
    for (const std::span<const TControl> controls : {MainWindowControls(), AboutWindowControls()}) {
        for (const TControl& a : controls) {
            for (const TControl& b : controls) {
                // Only a windowed control against a painted one with the same parent is compared;
                // pairs on different parents say nothing about each other, since the parents' own
                // order decides.
                if (a.Parent != b.Parent || !Windowed(a.Kind) || Windowed(b.Kind)) continue;
                EXPECT_GT(a.Stacking, b.Stacking) << a.Name << " under " << b.Name;
            }
        }
    }
    // BitBtn2, then BitBtn3, then the panel, then the sixteen answer buttons.
    std::vector<std::string> windowed;
    // Keyed by the stacking number, so iteration runs from the bottom up. Two siblings with the
    // same number would lose one name here, and the comparison with the expected list would then
    // fail.
    std::map<int, std::string> byStacking;
    for (const TControl& c : MainWindowControls()) {
        if (c.Parent == kMainWindow && Windowed(c.Kind)) byStacking.emplace(c.Stacking, std::string(c.Name));
    }
    for (const auto& [stacking, name] : byStacking) windowed.push_back(name);
    std::vector<std::string> expected{"BitBtn2", "BitBtn3", "Panel1"};
    for (int b = 1; b <= 16; ++b) expected.push_back("ODP" + std::to_string(b));
    EXPECT_EQ(windowed, expected);
    // Painted controls in the order of the layout, bottom first.
    EXPECT_EQ(Control(kMainWindow, "Shape8").Stacking, 1);
    // The gauge lies between two discs: it covers Shape3 and is itself covered by Shape2 where
    // they meet.
    EXPECT_LT(Control(kMainWindow, "Shape3").Stacking, Control(kMainWindow, "Gauge1").Stacking);
    EXPECT_LT(Control(kMainWindow, "Gauge1").Stacking, Control(kMainWindow, "Shape2").Stacking);
    EXPECT_EQ(Control(kMainWindow, "Shape7").Stacking, 1);
    EXPECT_LT(Control(kMainWindow, "Label3").Stacking, Control(kMainWindow, "Shape4").Stacking);
    EXPECT_LT(Control(kMainWindow, "Label23").Stacking, Control(kMainWindow, "Bevel1").Stacking);
    EXPECT_GT(Control(kMainWindow, "Label12").Stacking, Control(kMainWindow, "Bevel3").Stacking);
}

// An embossed text is drawn twice, as a light copy and a dark one that name each other as Partner.
// Whatever changes in one, such as text, font, parent or visibility, has to change in the other,
// or the relief falls apart.
TEST(Layout, EmbossedPairs)
{
    for (const auto& [light, dark] : {std::pair{"Label1", "Label4"}, std::pair{"Label7", "Label8"},
                                      std::pair{"Label9", "Label10"}, std::pair{"Label5", "Label6"}}) {
        const TControl& l = Control(kMainWindow, light);
        const TControl& d = Control(kMainWindow, dark);
        SCOPED_TRACE(light);
        EXPECT_EQ(l.Emboss, TEmboss::Light);
        EXPECT_EQ(d.Emboss, TEmboss::Dark);
        EXPECT_EQ(l.Partner, dark);
        EXPECT_EQ(d.Partner, light);
        // The light copy is set 2 pixels right of and below the dark one: Label8 stands at 54,
        // 102, so Label7 must stand at 56, 104.
        EXPECT_EQ(l.Left, d.Left + 2);
        EXPECT_EQ(l.Top, d.Top + 2);
        EXPECT_EQ(l.Text, d.Text);
        EXPECT_EQ(l.Font, d.Font);
        EXPECT_EQ(l.Parent, d.Parent);
        EXPECT_EQ(l.Visible, d.Visible);
        EXPECT_EQ(l.Colour, kEmbossLight);
        // The light copy lies below, so the dark text covers it and only its edge shows as relief.
        EXPECT_LT(l.Stacking, d.Stacking);
    }
    // No other control is part of a pair.
    int paired = 0;
    for (const TControl& c : MainWindowControls()) {
        // Either sign counts, so a control with a Partner but no Emboss, or the other way round,
        // is caught as well. Four pairs make eight.
        if (c.Emboss != TEmboss::None || !c.Partner.empty()) ++paired;
    }
    EXPECT_EQ(paired, 8);
    for (const TControl& c : AboutWindowControls()) EXPECT_EQ(c.Emboss, TEmboss::None) << c.Name;
    EXPECT_EQ(Control(kMainWindow, "Label4").Colour, kDarkRed);
    EXPECT_EQ(Control(kMainWindow, "Label8").Colour, kBlack);
    // Hidden at the start, and by the rule for pairs its light copy Label9 is hidden too.
    EXPECT_FALSE(Control(kMainWindow, "Label10").Visible);
}

// Places are relative to the parent, so a control on the panel has small numbers although the
// panel itself starts at 8, 96. Texts are compared to the letter, including the double spaces in
// the help lines and the blanks before or after some captions.
TEST(Layout, PlacesAndTextsOfTheMainWindow)
{
    // Labels here have width and height 0: the table gives no extent for them, and code that needs
    // one has to reckon it from the font. Shapes may reach past the window: Shape1 starts at -24,
    // and Shape3 ends at 412 + 665 = 1077 in a client area 702 wide. Label12 and Label25 share Top
    // 160 because one help line is made of two labels, the first of them underlined.
    static const struct {
        const char* name;
        int left, top, width, height;
        const char* text;
    } kControls[] = {
        {"Shape3", 412, 202, 665, 545, ""},
        {"Shape1", -24, 16, 713, 31, ""},
        {"Image1", 8, 8, 82, 72, ""},
        {"Gauge1", 544, 360, 145, 145, ""},
        {"Label2", 568, 328, 0, 0, "SKUTECZNOŚĆ"},
        {"Shape2", -232, 408, 497, 345, ""},
        {"Label8", 54, 102, 0, 0, "TREŚĆ ZADANIA"},
        {"Label10", 542, 54, 0, 0, "Numer zadania: 1"},
        {"Image2", 96, 8, 401, 269, ""},
        {"BitBtn2", 8, 480, 97, 25, "STOP "},
        {"BitBtn3", 8, 448, 97, 25, "DALEJ "},
        {"Panel1", 8, 96, 689, 409, ""},
        {"Shape7", 8, 8, 487, 49, ""},
        {"Label3", 24, 80, 0, 0, "Z ilu pytań ma się składać runda?"},
        {"Shape4", 8, 16, 321, 31, ""},
        {"Shape5", 440, 8, 239, 369, ""},
        {"Label15", 488, 32, 0, 0, "Przeczytaj  kilkakrotnie  nazwy "},
        {"Label16", 456, 48, 0, 0, "przedrostków oraz odpowiadające im"},
        {"Label17", 456, 64, 0, 0, "symbole  oraz  liczby ,  a  następnie"},
        {"Label18", 456, 80, 0, 0, "przeprowadź kilkakrotnie  krótki test."},
        {"Label19", 456, 96, 0, 0, "Jeżeli   rozwiążesz   go   na   ocenę "},
        {"Label20", 456, 112, 0, 0, "przynajmniej dobrą, a test będzie się"},
        {"Label11", 456, 128, 0, 0, "składał z minimum dwudziestu zadań"},
        {"Label13", 456, 144, 0, 0, "będziesz   mógł   sobie   wydrukować"},
        {"Label12", 456, 160, 0, 0, "cenzurkę"},
        {"Label25", 517, 160, 0, 0, "potwierdzającą twoją wiedzę"},
        {"Label22", 456, 176, 0, 0, "z zakresu przedrostków i wkleić ją do."},
        {"Label23", 456, 192, 0, 0, "swojego zeszytu z fizyki"},
        {"Bevel2", 16, 120, 337, 2, ""},
        {"SpinEdit1", 264, 76, 49, 28, "10"},
        {"CheckBox1", 24, 144, 281, 17, "Tylko najczęściej używane przedrostki"},
        {"CheckBox2", 24, 208, 225, 17, "Znam nazwy przedrostków"},
        {"CheckBox3", 24, 240, 249, 17, "Znam oznaczenia przedrostków"},
        {"CheckBox4", 24, 272, 417, 17, "Wiem jakie wykładniki potęg odpowiadają przedrostkom"},
        {"CheckBox5", 24, 304, 401, 17, "Wiem jakie liczby oznaczają dane przedrostki"},
        {"BitBtn1", 24, 352, 409, 33, "  START"},
        {"Button1", 440, 352, 233, 33, "O programie"},
        {"CheckBox6", 448, 216, 233, 17, "Pokazuj poprawną odpowiedź"},
        {"CheckBox7", 448, 248, 233, 17, "Zamiana jednostek"},
        {"BitBtn4", 448, 276, 127, 25, "Powtórka błędów"},
        {"BitBtn5", 580, 276, 101, 25, "Karta wyniku"},
        {"Label26", 448, 314, 0, 0, "Ustawienia wybrał nauczyciel."},
        {"Label27", 448, 314, 0, 0, "Link z tymi ustawieniami"},
        {"ODP1", 125, 140, 180, 32, ""},
        {"ODP8", 125, 420, 180, 32, ""},
        {"ODP9", 340, 140, 180, 32, ""},
        {"ODP16", 340, 420, 180, 32, ""},
    };
    for (const auto& e : kControls) {
        // A name that is not in the table makes Control throw, which ends the test at that row
        // instead of comparing the rest.
        const TControl& c = Control(kMainWindow, e.name);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.Left, e.left);
        EXPECT_EQ(c.Top, e.top);
        EXPECT_EQ(c.Width, e.width);
        EXPECT_EQ(c.Height, e.height);
        EXPECT_EQ(c.Text, e.text);
    }
}

TEST(Layout, FontsAndColours)
{
    // After the pixel size, the first three flags of a font are bold, italic and underline, in
    // that order. This sample names the layout's own colour constants, so it checks which constant
    // a control uses; the full table below checks the bytes behind them.
    static const struct {
        const char* window;
        const char* name;
        TFont font;
        TColour colour;
    } kLooks[] = {
        {"Formatka2", "Label1", {"Arial", 16, true, false, false, true}, kEmbossLight},
        {"Formatka2", "Label9", {"Arial", 15, true, false, false, true}, kEmbossLight},
        {"Formatka2", "Label2", {"Arial", 16, true, false, false, true}, kDarkRed},
        {"Formatka2", "BitBtn2", {"Arial", 13, true, true, false, true}, kWindowText},
        {"Formatka2", "Label3", {"Arial", 16, false, false, false, true}, kWindowText},
        {"Formatka2", "Label16", {"Arial", 13, false, true, false, true}, kGrey},
        {"Formatka2", "Label12", {"Arial", 13, true, true, true, true}, kGrey},
        {"Formatka2", "CheckBox3", {"Arial", 16, false, false, false, true}, kBlack},
        {"Formatka2", "SpinEdit1", {"Arial", 16, false, false, false, true}, kWindowText},
        {"Formatka2", "BitBtn1", {"Arial", 13, false, false, false, true}, kWindowText},
        {"Formatka2", "CheckBox6", {"Arial", 16, false, false, false, true}, kBlack},
        {"Formatka2", "BitBtn4", {"Arial", 13, false, false, false, true}, kWindowText},
        {"Formatka2", "ODP5", {"MS Sans Serif", 11, false, false, false, false}, kWindowText},
        {"FO_programie", "Label13", {"MS Sans Serif", 16, true, false, false, false}, kNavy},
        {"FO_programie", "Label2", {"MS Sans Serif", 13, false, false, false, false}, kWindowText},
        {"FO_programie", "Label1", {"Arial", 13, true, false, false, true}, kWindowText},
        {"FO_programie", "Label5", {"MS Sans Serif", 13, false, false, true, false}, kNavy},
        {"FO_programie", "Button1", {"Arial", 13, false, false, false, true}, kWindowText},
    };
    for (const auto& e : kLooks) {
        const TControl& c = Control(e.window, e.name);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.Font, e.font);
        EXPECT_EQ(c.Colour, e.colour);
    }
    EXPECT_EQ(Control(kMainWindow, "Shape8").Fill, TFill::CrossHatch);
    EXPECT_EQ(Control(kMainWindow, "Shape5").Fill, TFill::CrossHatch);
    EXPECT_EQ(Control(kMainWindow, "Shape5").Corner, 59);
    EXPECT_EQ(Control(kMainWindow, "Shape4").Colour, kThreeDLight);
    EXPECT_EQ(Control(kMainWindow, "Shape3").Colour, kDisc);
    // Rgb packs red into the highest byte: 0xEC, 0xE9 and 0xD8 become 0xECE9D8.
    EXPECT_EQ(kButtonFace.Rgb(), 0xECE9D8u);
    EXPECT_EQ(kThreeDLight.Rgb(), 0xF1EFE2u);
    // An opaque label fills its own background before the text, while one that isn't lets what
    // lies under it show through.
    EXPECT_TRUE(Control(kMainWindow, "Label3").Opaque);
    EXPECT_FALSE(Control(kMainWindow, "Label2").Opaque);
}

// Every control's font, colour, fill and corner, as the layout gives them.
TEST(Layout, LookOfEveryControlOfTheMainWindow)
{
    // Shapes, pictures, bevels and the panel have no font of their own and are expected to hold
    // the default value, not the window's font.
    constexpr TFont none{};
    constexpr TFont arial16{"Arial", 16, false, false, false, true};
    constexpr TFont arial16Bold{"Arial", 16, true, false, false, true};
    constexpr TFont arial16Italic{"Arial", 16, false, true, false, true};
    constexpr TFont arial15Bold{"Arial", 15, true, false, false, true};
    constexpr TFont arial13{"Arial", 13, false, false, false, true};
    constexpr TFont arial13BoldItalic{"Arial", 13, true, true, false, true};
    constexpr TFont help{"Arial", 13, false, true, false, true};
    constexpr TFont underlined{"Arial", 13, true, true, true, true};
    // The colours are spelled out in bytes instead of taken from layout.h, so that a change to a
    // constant there fails here and has to be made on purpose. The system colours also carry a tag
    // beside their bytes.
    constexpr TColour button{0xEC, 0xE9, 0xD8, TSystemColour::ButtonFace};
    constexpr TColour light{0xF1, 0xEF, 0xE2, TSystemColour::ThreeDLight};
    // The same bytes as black below, but tagged as the system's window text. Buttons and the count
    // field use this one, while check boxes use plain black.
    constexpr TColour text{0x00, 0x00, 0x00, TSystemColour::WindowText};
    constexpr TColour hatch{0xE1, 0xE3, 0xDD};
    constexpr TColour disc{0xEE, 0xEC, 0xDD};
    constexpr TColour emboss{0xE2, 0xDE, 0xC2};
    constexpr TColour darkRed{0x40, 0x00, 0x00};
    constexpr TColour pie{0xD8, 0xD1, 0xBA};
    constexpr TColour grey{0x65, 0x65, 0x65};
    constexpr TColour black{0x00, 0x00, 0x00};
    constexpr TFill solid = TFill::Solid;
    constexpr TFill hatched = TFill::CrossHatch;
    // One row for each control other than the answer buttons. Corner is 0 except on Shape1 and
    // Shape4 with 7, Shape7 with 12 and Shape5 with 59; only the two-coloured hatch shapes have a
    // fill other than solid.
    static const struct {
        const char* name;
        TFont font;
        TColour colour;
        TFill fill;
        int corner;
        bool opaque;
    } kLooks[] = {
        {"Shape8", none, hatch, hatched, 0, false},
        {"Shape3", none, disc, solid, 0, false},
        {"Shape1", none, light, solid, 7, false},
        {"Image1", none, text, solid, 0, false},
        {"Label1", arial16Bold, emboss, solid, 0, false},
        {"Gauge1", arial16Italic, pie, solid, 0, false},
        {"Label2", arial16Bold, darkRed, solid, 0, false},
        {"Shape2", none, disc, solid, 0, false},
        {"Label4", arial16Bold, darkRed, solid, 0, false},
        {"Label7", arial16Bold, emboss, solid, 0, false},
        {"Label8", arial16Bold, black, solid, 0, false},
        {"Label9", arial15Bold, emboss, solid, 0, false},
        {"Label10", arial15Bold, black, solid, 0, false},
        {"Image2", none, text, solid, 0, false},
        {"BitBtn2", arial13BoldItalic, text, solid, 0, false},
        {"BitBtn3", arial13BoldItalic, text, solid, 0, false},
        {"Panel1", none, button, solid, 0, false},
        {"Shape7", none, hatch, hatched, 12, false},
        {"Label3", arial16, text, solid, 0, true},
        {"Shape4", none, light, solid, 7, false},
        {"Label5", arial16Bold, emboss, solid, 0, false},
        {"Label6", arial16Bold, darkRed, solid, 0, false},
        {"Shape5", none, hatch, hatched, 59, false},
        {"Label15", help, grey, solid, 0, false},
        {"Label16", help, grey, solid, 0, false},
        {"Label17", help, grey, solid, 0, false},
        {"Label18", help, grey, solid, 0, false},
        {"Label19", help, grey, solid, 0, false},
        {"Label20", help, grey, solid, 0, false},
        {"Label22", help, grey, solid, 0, false},
        {"Label23", help, grey, solid, 0, false},
        {"Bevel1", none, text, solid, 0, false},
        {"Bevel2", none, text, solid, 0, false},
        {"Bevel3", none, text, solid, 0, false},
        {"Label12", underlined, grey, solid, 0, false},
        {"Label25", help, grey, solid, 0, false},
        {"Label11", help, grey, solid, 0, false},
        {"Label13", help, grey, solid, 0, false},
        {"SpinEdit1", arial16, text, solid, 0, false},
        {"CheckBox1", arial16, black, solid, 0, false},
        {"CheckBox2", arial16, black, solid, 0, false},
        {"CheckBox3", arial16, black, solid, 0, false},
        {"CheckBox4", arial16, black, solid, 0, false},
        {"CheckBox5", arial16, black, solid, 0, false},
        {"BitBtn1", arial13, text, solid, 0, false},
        {"Button1", arial13, text, solid, 0, false},
        {"CheckBox6", arial16, black, solid, 0, false},
        {"CheckBox7", arial16, black, solid, 0, false},
        {"BitBtn4", arial13, text, solid, 0, false},
        {"BitBtn5", arial13, text, solid, 0, false},
        {"Label26", {"Arial", 13, true, false, false, true}, darkRed, solid, 0, false},
        {"Label27", {"Arial", 13, false, false, true, true}, {0x00, 0x00, 0x80}, solid, 0, false},
    };
    std::size_t seen = 0;
    for (const auto& e : kLooks) {
        const TControl& c = Control(kMainWindow, e.name);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.Font, e.font);
        EXPECT_EQ(c.Colour, e.colour);
        EXPECT_EQ(c.Fill, e.fill);
        EXPECT_EQ(c.Corner, e.corner);
        EXPECT_EQ(c.Opaque, e.opaque);
        ++seen;
    }
    // Every control but the answer buttons, which follow.
    EXPECT_EQ(seen + 16, MainWindowControls().size());
    // The answer buttons take the main window's own font, MS Sans Serif at 11 pixels, unlike the
    // other buttons, which are set in Arial.
    const TFont window{"MS Sans Serif", 11, false, false, false, false};
    for (int b = 1; b <= 16; ++b) {
        const TControl& c = Control(kMainWindow, "ODP" + std::to_string(b));
        EXPECT_EQ(c.Font, window) << b;
        EXPECT_EQ(c.Colour, text) << b;
    }
}

TEST(Layout, LookOfTheAboutWindow)
{
    constexpr TFont sans13{"MS Sans Serif", 13, false, false, false, false};
    constexpr TColour text{0x00, 0x00, 0x00, TSystemColour::WindowText};
    constexpr TColour navy{0x00, 0x00, 0x80};
    // Nine rows for the About window's nine controls. The two links are told apart by navy and
    // underlining; Label13 is navy as well but bold and larger.
    static const struct {
        const char* name;
        TFont font;
        TColour colour;
    } kLooks[] = {
        {"Label13", {"MS Sans Serif", 16, true, false, false, false}, navy},
        {"Label2", sans13, text},
        {"Label6", sans13, text},
        {"Label1", {"Arial", 13, true, false, false, true}, text},
        {"Label15", sans13, text},
        {"Label16", sans13, text},
        {"Label5", {"MS Sans Serif", 13, false, false, true, false}, navy},
        {"Label17", {"MS Sans Serif", 13, false, false, true, false}, navy},
        {"Button1", {"Arial", 13, false, false, false, true}, text},
    };
    for (const auto& e : kLooks) {
        const TControl& c = Control(kAboutWindow, e.name);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.Font, e.font);
        EXPECT_EQ(c.Colour, e.colour);
    }
    EXPECT_EQ(AboutWindow().Font, (TFont{"MS Sans Serif", 11, false, false, false, false}));
}

namespace {

// The contrast of two colours as the web's accessibility guidelines reckon it,
// from their relative luminances: 1 : 1 to 21 : 1.
double Contrast(const TColour& a, const TColour& b)
{
    // Turns a colour byte into linear light: a short straight piece near black, a power curve
    // above it. 0x80 is 128 / 255 = 0.502 and comes out at about 0.216, far less than half, which
    // is why contrasts can't be judged from the bytes.
    const auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const TColour& c) {
        // The weights add up to 1, so white has luminance 1 and black 0. Green counts most and
        // blue least.
        return 0.2126 * channel(c.R) + 0.7152 * channel(c.G) + 0.0722 * channel(c.B);
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant and the
    // result at least 1. The 0.05 keeps the divisor above zero for black: black on white is 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Every text of both windows reads at 4.5 : 1 or more on every ground the
// windows paint under text; the light copies of the embossed pairs are their
// dark copies' relief, not text of their own.
TEST(Layout, EveryTextReadsOnEveryGround)
{
    // The formula against figures worked out by hand: black on white, and the
    // system grey on the button face, which the help text once had.
    EXPECT_NEAR(Contrast(TColour{0, 0, 0}, TColour{0xFF, 0xFF, 0xFF}), 21.0, 1e-9);
    // The grey's luminance is about 0.216 and the button face's about 0.811, so the ratio is 0.861
    // / 0.266 = 3.24, below the 4.5 demanded underneath.
    EXPECT_NEAR(Contrast(TColour{0x80, 0x80, 0x80}, kButtonFace), 3.24, 0.01);
    // Each text is tried on all five grounds, not only on the one it stands on, so a label can be
    // moved without a new check. A new ground colour under text belongs in this list.
    const TColour grounds[] = {kButtonFace, kHatch, kDisc, kThreeDLight, kThreeDHighlight};
    int texts = 0;
    for (const auto controls : {MainWindowControls(), AboutWindowControls()}) {
        for (const TControl& c : controls) {
            const bool text = c.Kind == TKind::Label || c.Kind == TKind::Link || c.Kind == TKind::CheckBox ||
                              c.Kind == TKind::Button || c.Kind == TKind::PictureButton || c.Kind == TKind::SpinEdit ||
                              c.Kind == TKind::AnswerButton;
            // Visible is not looked at: texts that are hidden at the start must be readable too,
            // since they can be shown later.
            if (!text || c.Emboss == TEmboss::Light) continue;
            ++texts;
            for (const TColour& ground : grounds) {
                // The margin is thin: the help text's grey, 0x65 in each channel, on 0xE1E3DD, the
                // colour of the hatched shapes, comes to about 4.51. A slightly lighter grey or a
                // darker ground fails.
                EXPECT_GE(Contrast(c.Colour, ground), 4.5) << c.Name << " on #" << std::hex << ground.Rgb();
            }
        }
    }
    // Keeps the loop from passing by checking next to nothing, as it would if the list of kinds
    // above stopped matching the layout.
    EXPECT_GT(texts, 40);
}

TEST(Layout, AnswerButtonsStandInTheirSlots)
{
    // Top = 100 + 40 × row, rows 1..8 in each column.
    static constexpr int kTops[] = {140, 180, 220, 260, 300, 340, 380, 420};
    for (int b = 1; b <= 16; ++b) {
        const TControl& c = Control(kMainWindow, "ODP" + std::to_string(b));
        SCOPED_TRACE(b);
        EXPECT_EQ(c.Kind, TKind::AnswerButton);
        EXPECT_EQ(c.Left, b <= 8 ? 125 : 340);
        // Buttons are numbered down the left column and then down the right: 8 gives index 7 and
        // Top 420, while 9 starts again at index 0 with Top 140 and Left 340.
        EXPECT_EQ(c.Top, kTops[(b - 1) % 8]);
        EXPECT_EQ(c.Width, 180);
        EXPECT_EQ(c.Height, 32);
        // The answers start hidden; the panel, which is visible at the start, covers much of the
        // same area.
        EXPECT_FALSE(c.Visible);
    }
}

TEST(Layout, AnswerButtonNamesAndNumbers)
{
    static constexpr struct {
        int number;
        const char* name;
    } kNames[] = {{1, "ODP1"}, {2, "ODP2"}, {9, "ODP9"}, {10, "ODP10"}, {16, "ODP16"}};
    // The two functions must undo each other, since a button's number is read back from its name.
    // Two-digit numbers are among the cases because a reader that took only one digit would turn
    // ODP10 into 1.
    for (const auto& n : kNames) {
        EXPECT_EQ(AnswerButtonName(n.number), n.name);
        EXPECT_EQ(AnswerButtonNumber(n.name), n.number) << n.name;
    }
    for (int b = 1; b <= 16; ++b) EXPECT_EQ(AnswerButtonNumber(AnswerButtonName(b)), b);
    // Only the exact spelling that AnswerButtonName makes is accepted. A leading zero, a sign, a
    // blank, another case, a number outside 1 to 16 or one too long for an int gives nullopt, not
    // a nearby number and not an exception.
    for (const char* other : {"ODP0", "ODP17", "ODP", "ODPx", "odp1", "ODP01", " ODP1", "ODP1 ", "ODP+1", "ODP-1",
                              "ODP99999999999999999999", "Label1", ""}) {
        EXPECT_EQ(AnswerButtonNumber(other), std::nullopt) << '"' << other << '"';
    }
}

TEST(Layout, TabOrderSortsByTabNumberAndLeavesOutTheRest)
{
    std::vector<std::string_view> expected{
        "SpinEdit1", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7",
        "BitBtn4",   "BitBtn5",   "Label27",   "BitBtn1",   "Button1",   "BitBtn2",   "BitBtn3",   "ODP1",
        "ODP2",      "ODP3",      "ODP4",      "ODP5",      "ODP6",      "ODP7",      "ODP8",      "ODP9",
        "ODP10",     "ODP11",     "ODP12",     "ODP13",     "ODP14",     "ODP15",     "ODP16"};
    // Checks the layout's own TabOrder function, whereas ByTabNumber above sorts the table
    // independently of it; both must give the same sequence for the real windows.
    EXPECT_EQ(TabOrder(MainWindowControls()), expected);
    EXPECT_EQ(TabOrder(AboutWindowControls()), std::vector<std::string_view>{"Button1"});
    // Out of order on purpose, with one control that sets no tab number. It has to drop out of the
    // result instead of coming first.
    const TControl mixed[] = {{.Name = "c", .Kind = TKind::Button, .TabOrder = 3},
                              {.Name = "x", .Kind = TKind::Label},
                              {.Name = "a", .Kind = TKind::Button, .TabOrder = 1},
                              {.Name = "b", .Kind = TKind::CheckBox, .TabOrder = 2}};
    EXPECT_EQ(TabOrder(mixed), (std::vector<std::string_view>{"a", "b", "c"}));
    EXPECT_TRUE(TabOrder({}).empty());
}

// Boxes are left, top, width and height, not corners. The frame is first pulled back from the
// right and bottom edges and then held to the left and top, so the top-left corner wins when both
// can't be met. A frame that already fits keeps its place.
TEST(Layout, FittingAWindowOntoTheWorkArea)
{
    static constexpr struct {
        const char* label;
        TBox frame, area;
        TPlace place;
    } kCases[] = {
        {"fits", {258, 119, 708, 542}, {0, 0, 1024, 768}, {258, 119}},
        {"fits exactly at the corner", {316, 226, 708, 542}, {0, 0, 1024, 768}, {316, 226}},
        {"too far right", {400, 119, 708, 542}, {0, 0, 1024, 768}, {316, 119}},
        {"too low", {258, 300, 708, 542}, {0, 0, 1024, 768}, {258, 226}},
        {"above and left of the screen", {-20, -5, 300, 200}, {0, 0, 1024, 768}, {0, 0}},
        // A panel along the top: the area starts at 32 and ends at 632.
        {"under a top panel", {258, 10, 708, 542}, {0, 32, 1024, 600}, {258, 32}},
        {"bottom edge of an area under a top panel", {258, 119, 708, 542}, {0, 32, 1024, 600}, {258, 90}},
        {"beside a left panel", {10, 119, 708, 542}, {48, 0, 976, 768}, {48, 119}},
        {"right edge of an area beside a left panel", {400, 119, 708, 542}, {48, 0, 976, 768}, {316, 119}},
        // Larger than the area: its top-left corner stays inside.
        {"larger than the screen", {258, 119, 708, 542}, {0, 0, 640, 480}, {0, 0}},
        {"larger than an area with panels", {258, 119, 708, 542}, {100, 50, 640, 480}, {100, 50}},
        {"a second screen to the right", {1200, 119, 708, 542}, {1024, 0, 1280, 1024}, {1200, 119}},
        {"beyond a second screen", {2000, 119, 708, 542}, {1024, 0, 1280, 1024}, {1596, 119}},
        {"client-sized frame that fits", {258, 119, 702, 513}, {0, 0, 1920, 1050}, {258, 119}},
        {"fills the area exactly", {0, 0, 1920, 1050}, {0, 0, 1920, 1050}, {0, 0}},
        {"laptop of 1024 x 600: too low", {258, 119, 708, 540}, {0, 0, 1024, 570}, {258, 30}},
        {"scale 2 on 1920 x 1080: too far right and low", {258, 119, 1404, 1026}, {0, 0, 960, 510}, {0, 0}},
        {"too far right by 10", {258, 119, 702, 513}, {0, 0, 950, 700}, {248, 119}},
        {"too low by 1", {258, 119, 702, 513}, {0, 0, 960, 631}, {258, 118}},
        {"About window above a top panel's area", {443, 10, 281, 179}, {0, 30, 1024, 570}, {443, 30}},
        {"left of a second screen's area", {258, 119, 702, 513}, {1920, 0, 1280, 1024}, {1920, 119}},
        {"wider and taller than an area with panels", {258, 119, 1404, 1026}, {100, 40, 800, 600}, {100, 40}},
    };
    // "Too far right" moves from 400 to 1024 - 708 = 316. With an area that doesn't start at zero
    // the offset counts: 32 + 600 - 542 = 90 for the bottom edge under a top panel, and 1024 +
    // 1280 - 708 = 1596 on the second screen. A frame wider than the screen would get 640 - 708 =
    // -68 and is held at 0.
    for (const auto& c : kCases) EXPECT_EQ(FittedPlace(c.frame, c.area), c.place) << c.label;
}

TEST(Layout, StartState)
{
    // The answers are represented by the first and the last; the test of their slots checks all
    // sixteen.
    for (const char* hidden : {"Label9", "Label10", "Image2", "ODP1", "ODP16"}) {
        EXPECT_FALSE(Control(kMainWindow, hidden).Visible) << hidden;
    }
    // These four can be seen but not used at the start: BitBtn2 and BitBtn3 stop and continue a
    // round, BitBtn4 and BitBtn5 offer the practice of mistakes and the result card.
    for (const char* disabled : {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"})
        EXPECT_FALSE(Control(kMainWindow, disabled).Enabled);
    EXPECT_TRUE(Control(kMainWindow, "Panel1").Visible);
    EXPECT_EQ(Control(kMainWindow, "BitBtn1").Picture, TPicture::Start);
    EXPECT_EQ(Control(kMainWindow, "Image1").Picture, TPicture::Logo);
    EXPECT_EQ(Control(kMainWindow, "Image2").Picture, TPicture::Certificate);
}

// The right column's rows lie under the help text and above "O programie", on
// the hatched shape behind the help text, one row every 32 px as the known
// flags on the left (their middles 32 px apart), and clear of every other
// control with an extent and of each other. The lock line and the teacher's
// link share the last row: the link is never shown while the settings are locked.
TEST(Layout, TheRightColumnsRowsCoverNothingAndKeepThePanelsRhythm)
{
    const TControl& panel = Control(kMainWindow, "Panel1");
    const TControl& column = Control(kMainWindow, "Shape5");
    const TControl& lastHelpLine = Control(kMainWindow, "Label23");
    // 192 + 13 + 3 = 208, so the first row, CheckBox6 at 216, clears the help text by 8 pixels.
    const int helpBottom = lastHelpLine.Top + lastHelpLine.Font.Pixels + 3; // the line's cell, descent included
    const int aboutTop = Control(kMainWindow, "Button1").Top;
    static const struct {
        const char* name;
        // Doubled so that a row of odd height keeps a whole number: CheckBox6 has 2 × 216 + 17 =
        // 449, which stands for 224.5.
        int middle; // twice the row's middle, in pixels from the panel's top
    } kRows[] = {
        {"CheckBox6", 2 * 216 + 17}, {"CheckBox7", 2 * 248 + 17}, {"BitBtn4", 2 * 280 + 17},
        {"BitBtn5", 2 * 280 + 17},   {"Label26", 2 * 312 + 17},   {"Label27", 2 * 312 + 17},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        const TControl& a = Control(kMainWindow, row.name);
        // Labels have height 0 in the table, so the font's pixels stand in for it. Label26 then
        // gives 2 × 314 + 13 = 641, the same as 2 × 312 + 17; BitBtn4 gives 2 × 276 + 25 = 577.
        // Rows of different heights are thus lined up by their middles, not their tops.
        const int height = a.Height > 0 ? a.Height : a.Font.Pixels;
        EXPECT_EQ(a.Parent, kPanel);
        EXPECT_EQ(2 * a.Top + height, row.middle);
        EXPECT_GE(a.Left, column.Left);
        EXPECT_GE(a.Top, helpBottom);
        // 689 - 4 = 685, and the widest row ends at 448 + 233 = 681.
        EXPECT_LE(a.Left + a.Width, panel.Width - 4); // inside both bevels
        EXPECT_LT(a.Top + height, aboutTop);
        for (const TControl& b : MainWindowControls()) {
            const bool shape = b.Kind == TKind::Rectangle || b.Kind == TKind::RoundRect || b.Kind == TKind::Circle;
            // Shapes are left out because the rows are meant to lie on one. Controls of width 0
            // have no extent to run into, which also keeps Label26 and Label27, at the same place,
            // from being compared with each other.
            if (b.Parent != kPanel || b.Name == a.Name || b.Width == 0 || shape) continue;
            // Two boxes are apart when one ends at or before the other's start in either
            // direction; touching edges are allowed.
            const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + height <= b.Top ||
                               b.Top + b.Height <= a.Top;
            EXPECT_TRUE(apart) << "covers " << b.Name;
        }
    }
    EXPECT_TRUE(Control(kMainWindow, "CheckBox6").Visible);
    EXPECT_TRUE(Control(kMainWindow, "CheckBox7").Visible);
    EXPECT_TRUE(Control(kMainWindow, "BitBtn4").Visible);
    EXPECT_TRUE(Control(kMainWindow, "BitBtn5").Visible);
    // Both texts of the shared row start hidden, so whichever applies has to be shown at run time,
    // and never both.
    EXPECT_FALSE(Control(kMainWindow, "Label26").Visible);
    EXPECT_FALSE(Control(kMainWindow, "Label27").Visible);
    EXPECT_EQ(Control(kMainWindow, "Label27").Kind, TKind::Link);
    // The practice and the card side by side fill the column's row, as wide as the boxes above them.
    const TControl& practice = Control(kMainWindow, "BitBtn4");
    const TControl& card = Control(kMainWindow, "BitBtn5");
    const TControl& box = Control(kMainWindow, "CheckBox6");
    EXPECT_EQ(practice.Left, box.Left);
    // 448 + 127 = 575 leaves 5 pixels before the card at 580, which ends at 580 + 101 = 681, the
    // right edge of the boxes. Widening one button means narrowing the other.
    EXPECT_LT(practice.Left + practice.Width, card.Left);
    EXPECT_EQ(card.Left + card.Width, box.Left + box.Width);
}

TEST(Layout, AboutWindow)
{
    // The author, maker, website and mail texts are read from AboutTexts and not repeated in the
    // table, so this checks that the controls show those values, not what the values are.
    const TAboutTexts& texts = AboutTexts();
    // Unlike the main window's labels, these have a width and height of their own. A longer text
    // therefore needs its extent changed as well.
    static const struct {
        const char* name;
        int left, top, width, height;
        std::string text;
        bool opaque;
    } kControls[] = {
        {"Label13", 8, 8, 170, 20, "Lumarek", true},
        {"Label2", 8, 32, 34, 16, "Autor:", true},
        {"Label6", 48, 32, 115, 16, texts.Author + ",", true},
        {"Label1", 8, 56, 235, 16, texts.MakerLine, true},
        {"Label15", 8, 80, 121, 16, "Wersja produktu: 2.0", true},
        {"Label16", 8, 96, 117, 16, "Rok produkcji: 2003", true},
        {"Label5", 8, 120, 119, 16, WebsiteCaption(texts.Website), false},
        {"Label17", 8, 136, 143, 16, texts.Email, false},
        {"Button1", 168, 128, 97, 25, "OK", false},
    };
    for (const auto& e : kControls) {
        const TControl& c = Control(kAboutWindow, e.name);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c.Left, e.left);
        EXPECT_EQ(c.Top, e.top);
        EXPECT_EQ(c.Width, e.width);
        EXPECT_EQ(c.Height, e.height);
        EXPECT_EQ(c.Text, e.text);
        EXPECT_EQ(c.Opaque, e.opaque);
    }
    EXPECT_EQ(Control(kAboutWindow, "Label5").Kind, TKind::Link);
    EXPECT_EQ(Control(kAboutWindow, "Label17").Kind, TKind::Link);
}

TEST(Layout, AboutAddresses)
{
    EXPECT_EQ(WebsiteCaption("https://www.example.org/lumarek"), "www.example.org/lumarek");
    EXPECT_EQ(WebsiteCaption("http://example.org"), "example.org");
    EXPECT_EQ(WebsiteCaption("www.example.org"), "www.example.org");
    static constexpr struct {
        const char* subject;
        const char* address;
    } kMails[] = {
        {"Lumarek 2.0", "mailto:a@b.pl?subject=Lumarek%202.0"},
        {"a&b=c#d?e+f", "mailto:a@b.pl?subject=a%26b%3Dc%23d%3Fe%2Bf"},
        {"Łódź", "mailto:a@b.pl?subject=%C5%81%C3%B3d%C5%BA"},
        {"x-y_z.~", "mailto:a@b.pl?subject=x-y_z.~"},
        {"", "mailto:a@b.pl?subject="},
        {"Pytanie&cc=x@example.org", "mailto:a@b.pl?subject=Pytanie%26cc%3Dx%40example.org"},
        {"a#b?c+d", "mailto:a@b.pl?subject=a%23b%3Fc%2Bd"},
        {"Zażółć 50%", "mailto:a@b.pl?subject=Za%C5%BC%C3%B3%C5%82%C4%87%2050%25"},
    };
    for (const auto& m : kMails) EXPECT_EQ(MailAddress("a@b.pl", m.subject), m.address) << m.subject;
}

} // namespace
