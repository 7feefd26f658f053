// The shared layout table: the facts of the windows' layout that both front
// ends build from.

#include "layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace lumarek::layout;

namespace {

std::vector<std::string> TabOrder(std::span<const TControl> controls)
{
    std::map<int, std::string> byOrder;
    for (const TControl& c : controls) {
        if (c.TabOrder == 0) continue;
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
    EXPECT_TRUE(about.TopMost);
}

TEST(Layout, TabOrderOfTheMainWindow)
{
    std::vector<std::string> expected{"SpinEdit1", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                      "CheckBox6", "BitBtn4",   "BitBtn1",   "Button1",   "BitBtn2",   "BitBtn3"};
    for (int b = 1; b <= 16; ++b) expected.push_back("ODP" + std::to_string(b));
    EXPECT_EQ(TabOrder(MainWindowControls()), expected);
    EXPECT_EQ(TabOrder(AboutWindowControls()), std::vector<std::string>{"Button1"});
}

TEST(Layout, EveryControlHasAKnownParentAndAUniqueName)
{
    for (const auto& [window, controls] :
         {std::pair{kMainWindow, MainWindowControls()}, std::pair{kAboutWindow, AboutWindowControls()}}) {
        std::set<std::string_view> names;
        for (const TControl& c : controls) {
            EXPECT_TRUE(names.insert(c.Name).second) << c.Name;
            const bool known = c.Parent == window || (window == kMainWindow && c.Parent == kPanel);
            EXPECT_TRUE(known) << c.Name << " on " << c.Parent;
        }
    }
    EXPECT_EQ(MainWindowControls().size(), 17u + 16u + 31u);
    EXPECT_EQ(AboutWindowControls().size(), 9u);
    EXPECT_THROW(Control(kMainWindow, "Label99"), std::out_of_range);
    EXPECT_THROW(Control(kAboutWindow, "Panel1"), std::out_of_range);
}

TEST(Layout, WindowedControlsStackAboveEveryPaintedSiblingInCreationOrder)
{
    for (const std::span<const TControl> controls : {MainWindowControls(), AboutWindowControls()}) {
        for (const TControl& a : controls) {
            for (const TControl& b : controls) {
                if (a.Parent != b.Parent || !Windowed(a.Kind) || Windowed(b.Kind)) continue;
                EXPECT_GT(a.Stacking, b.Stacking) << a.Name << " under " << b.Name;
            }
        }
    }
    // BitBtn2, then BitBtn3, then the panel, then the sixteen answer buttons.
    std::vector<std::string> windowed;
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
    EXPECT_LT(Control(kMainWindow, "Shape3").Stacking, Control(kMainWindow, "Gauge1").Stacking);
    EXPECT_LT(Control(kMainWindow, "Gauge1").Stacking, Control(kMainWindow, "Shape2").Stacking);
    EXPECT_EQ(Control(kMainWindow, "Shape7").Stacking, 1);
    EXPECT_LT(Control(kMainWindow, "Label3").Stacking, Control(kMainWindow, "Shape4").Stacking);
    EXPECT_LT(Control(kMainWindow, "Label23").Stacking, Control(kMainWindow, "Bevel1").Stacking);
    EXPECT_GT(Control(kMainWindow, "Label12").Stacking, Control(kMainWindow, "Bevel3").Stacking);
}

TEST(Layout, EmbossedPairs)
{
    for (const auto& [light, dark] : {std::pair{"Label1", "Label4"}, std::pair{"Label7", "Label8"},
                                      std::pair{"Label9", "Label10"}, std::pair{"Label5", "Label6"}}) {
        const TControl& l = Control(kMainWindow, light);
        const TControl& d = Control(kMainWindow, dark);
        SCOPED_TRACE(light);
        EXPECT_EQ(l.Left, d.Left + 2);
        EXPECT_EQ(l.Top, d.Top + 2);
        EXPECT_EQ(l.Text, d.Text);
        EXPECT_EQ(l.Font, d.Font);
        EXPECT_EQ(l.Parent, d.Parent);
        EXPECT_EQ(l.Visible, d.Visible);
        EXPECT_EQ(l.Colour, kEmbossLight);
        EXPECT_LT(l.Stacking, d.Stacking);
    }
    EXPECT_EQ(Control(kMainWindow, "Label4").Colour, kDarkRed);
    EXPECT_EQ(Control(kMainWindow, "Label8").Colour, kBlack);
    EXPECT_FALSE(Control(kMainWindow, "Label10").Visible);
}

TEST(Layout, PlacesAndTextsOfTheMainWindow)
{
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
        {"CheckBox6", 24, 328, 249, 17, "Pokazuj poprawną odpowiedź"},
        {"BitBtn4", 288, 325, 145, 25, "Powtórka błędów"},
        {"ODP1", 125, 140, 180, 32, ""},
        {"ODP8", 125, 420, 180, 32, ""},
        {"ODP9", 340, 140, 180, 32, ""},
        {"ODP16", 340, 420, 180, 32, ""},
    };
    for (const auto& e : kControls) {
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
    EXPECT_EQ(kButtonFace.Rgb(), 0xECE9D8u);
    EXPECT_EQ(kThreeDLight.Rgb(), 0xF1EFE2u);
    EXPECT_TRUE(Control(kMainWindow, "Label3").Opaque);
    EXPECT_FALSE(Control(kMainWindow, "Label2").Opaque);
}

TEST(Layout, StartState)
{
    for (const char* hidden : {"Label9", "Label10", "Image2", "ODP1", "ODP16"}) {
        EXPECT_FALSE(Control(kMainWindow, hidden).Visible) << hidden;
    }
    for (const char* disabled : {"BitBtn2", "BitBtn3", "BitBtn4"}) EXPECT_FALSE(Control(kMainWindow, disabled).Enabled);
    EXPECT_TRUE(Control(kMainWindow, "Panel1").Visible);
    EXPECT_EQ(Control(kMainWindow, "BitBtn1").Picture, TPicture::Start);
    EXPECT_EQ(Control(kMainWindow, "Image1").Picture, TPicture::Logo);
    EXPECT_EQ(Control(kMainWindow, "Image2").Picture, TPicture::Certificate);
}

// The learning aids lie in the settings panel's free row: inside the panel and
// clear of every control with an extent, shapes included, so nothing there is
// moved or covered.
TEST(Layout, LearningAidsCoverNothingOnThePanel)
{
    const TControl& panel = Control(kMainWindow, "Panel1");
    for (const char* name : {"CheckBox6", "BitBtn4"}) {
        SCOPED_TRACE(name);
        const TControl& a = Control(kMainWindow, name);
        EXPECT_EQ(a.Parent, kPanel);
        EXPECT_TRUE(a.Visible);
        EXPECT_GE(a.Left, 2);
        EXPECT_GE(a.Top, 2);
        EXPECT_LE(a.Left + a.Width, panel.Width - 2);
        EXPECT_LE(a.Top + a.Height, panel.Height - 2);
        for (const TControl& b : MainWindowControls()) {
            if (b.Parent != kPanel || b.Name == a.Name || b.Width == 0) continue;
            const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + a.Height <= b.Top ||
                               b.Top + b.Height <= a.Top;
            EXPECT_TRUE(apart) << "covers " << b.Name;
        }
    }
    // Between the last known flag and START, not touching either.
    EXPECT_GT(Control(kMainWindow, "CheckBox6").Top, 304 + 17);
    EXPECT_LT(Control(kMainWindow, "BitBtn4").Top + Control(kMainWindow, "BitBtn4").Height, 352);
}

TEST(Layout, AboutWindow)
{
    const TAboutTexts& texts = AboutTexts();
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
    };
    for (const auto& m : kMails) EXPECT_EQ(MailAddress("a@b.pl", m.subject), m.address) << m.subject;
}

} // namespace
