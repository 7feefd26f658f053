/*
 * Builds the tables of both windows' controls and answers lookups on them. Each table is made
 * once, on first request, by a function that writes the controls row by row and passes them
 * through Stacked, which turns row order into stacking numbers; it then stays constant in a
 * function-local static, so the spans and references handed out last until the program ends.
 * Control and TabOrder read those tables, and the sixteen answer buttons take their names from one
 * array that also serves the conversions between name and number. The remaining functions stand
 * apart from the tables' storage: they fit a window into the work area and form the About window's
 * web caption and mail address.
 */
#include "layout.h"

#include "about_config.h"
#include "answer_slots.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace lumarek::layout {

namespace {

// A font's style, one flag for each of bold, italic and underlined.
enum TStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// The style is an unsigned rather than a TStyle because or-ing two flags gives an integer, which
// does not convert back to the enum by itself. Bold | Underline is 1 | 4 = 5, so the tests below
// set Bold and Underline and leave Italic false.
constexpr TFont Arial(int pixels, unsigned style = Regular)
{
    // Designated initialisers must follow the order in which TFont declares its members;
    // reordering the fields there means reordering them here and in SansSerif.
    return {.Family = "Arial",
            .Pixels = pixels,
            .Bold = (style & Bold) != 0,
            .Italic = (style & Italic) != 0,
            .Underline = (style & Underline) != 0,
            .CentralEuropean = true};
}

// Unlike Arial, this leaves CentralEuropean false, so two fonts of the same size and style from
// the two helpers differ in the character set they ask for as well as in family.
constexpr TFont SansSerif(int pixels, unsigned style = Regular)
{
    return {.Family = "MS Sans Serif",
            .Pixels = pixels,
            .Bold = (style & Bold) != 0,
            .Italic = (style & Italic) != 0,
            .Underline = (style & Underline) != 0};
}

// Numbers each parent's controls from the bottom of its stack, in table order.
std::vector<TControl> Stacked(std::vector<TControl> controls)
{
    // Every control is compared with all those before it, so the work grows with the square of the
    // table's length; the tables hold a few dozen rows and are numbered only once.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Counts the earlier rows with the same parent. Rows of different parents may be mixed
        // without disturbing each other: Panel1 is the window's 17th row and gets 17, while
        // Shape7, the first row whose parent is the panel, gets 1 although 33 rows precede it.
        int below = 0;
        for (std::size_t j = 0; j < i; ++j) {
            if (controls[j].Parent == controls[i].Parent) ++below;
        }
        // Numbers start at 1, so the 0 that TControl has by default marks a control that has not
        // been through this function.
        controls[i].Stacking = below + 1;
    }
    return controls;
}

// The name of button n is at index n - 1. The views point at string literals, so a control's Name
// can keep one for the whole run. Having more names than kAnswerButtons would not compile, but
// having fewer would leave empty names at the end.
constexpr std::string_view kAnswerNames[kAnswerButtons] = {
    "ODP1", "ODP2",  "ODP3",  "ODP4",  "ODP5",  "ODP6",  "ODP7",  "ODP8",
    "ODP9", "ODP10", "ODP11", "ODP12", "ODP13", "ODP14", "ODP15", "ODP16",
};

// Answer button 1..16 where it stands before any shuffle; made at run time, hidden.
TControl Answer(int button)
{
    // The button number must be 1 to 16, since it indexes the name array unchecked. Buttons 1 to 8
    // go to the left column and 9 to 16 to the right. Tab numbers continue after the 15 used by
    // the settings panel, STOP and DALEJ: button 1 gets 16 and button 16 gets 31. The font comes
    // from MainWindow(), which must therefore not ask for the controls itself, or building the
    // table would re-enter its own initialisation.
    return {.Name = kAnswerNames[button - 1],
            .Kind = TKind::AnswerButton,
            .Parent = kMainWindow,
            .Left = button <= 8 ? kLeftColumn : kRightColumn,
            .Top = InitialTop(button),
            .Width = kAnswerWidth,
            .Height = kAnswerHeight,
            .Font = MainWindow().Font,
            .Visible = false,
            .TabOrder = 15 + button};
}

// The order of the rows is the stacking order, so moving a row changes what covers what. Within
// each parent the painted kinds come before those with a window of their own, which keeps the
// numbers in line with Windowed(). In each embossed pair the light copy comes before the dark one,
// and both rows must name each other as Partner and carry the same text. Tab numbers are
// independent of row order and form one sequence over the window and its panel.
std::vector<TControl> MakeMainWindow()
{
    // The parent decides both the origin of a row's coordinates and its stacking group. The panel
    // stands at 8, 96, so SpinEdit1 at 264, 76 in the panel is at 272, 172 in the window.
    constexpr std::string_view w = kMainWindow;
    constexpr std::string_view p = kPanel;
    // The help paragraph is a set of one-line labels 16 px apart, broken and spaced by hand to
    // suit this font; changing its size or style changes where each line ends.
    constexpr TFont help = Arial(13, Italic);
    // The left edge shared by the right column's rows. The two buttons side by side fill the same
    // width as the check boxes above them: 127 px, a gap of 5, then 101 from offset 132, which
    // ends at 233.
    constexpr int kRightRowLeft = 448;
    using enum TKind;
    using enum TEmboss;
    // clang-format off
    return Stacked({
        {.Name = "Shape8", .Kind = Rectangle, .Parent = w, .Left = 0, .Top = 0, .Width = 702, .Height = 513, .Colour = kHatch, .Fill = TFill::CrossHatch},
        {.Name = "Shape3", .Kind = Circle, .Parent = w, .Left = 412, .Top = 202, .Width = 665, .Height = 545, .Colour = kDisc},
        {.Name = "Shape1", .Kind = RoundRect, .Parent = w, .Left = -24, .Top = 16, .Width = 713, .Height = 31, .Colour = kThreeDLight, .Corner = 7},
        {.Name = "Image1", .Kind = Picture, .Parent = w, .Left = 8, .Top = 8, .Width = 82, .Height = 72, .Picture = TPicture::Logo},
        {.Name = "Label1", .Kind = Label, .Parent = w, .Left = 120, .Top = 24, .Text = "LUMAREK", .Font = Arial(16, Bold), .Colour = kEmbossLight, .Emboss = Light, .Partner = "Label4"},
        {.Name = "Gauge1", .Kind = Gauge, .Parent = w, .Left = 544, .Top = 360, .Width = 145, .Height = 145, .Font = Arial(16, Italic), .Colour = kGaugePie},
        {.Name = "Label2", .Kind = Label, .Parent = w, .Left = 568, .Top = 328, .Text = "SKUTECZNOŚĆ", .Font = Arial(16, Bold), .Colour = kDarkRed},
        {.Name = "Shape2", .Kind = Circle, .Parent = w, .Left = -232, .Top = 408, .Width = 497, .Height = 345, .Colour = kDisc},
        {.Name = "Label4", .Kind = Label, .Parent = w, .Left = 118, .Top = 22, .Text = "LUMAREK", .Font = Arial(16, Bold), .Colour = kDarkRed, .Emboss = Dark, .Partner = "Label1"},
        {.Name = "Label7", .Kind = Label, .Parent = w, .Left = 56, .Top = 104, .Text = "TREŚĆ ZADANIA", .Font = Arial(16, Bold), .Colour = kEmbossLight, .Emboss = Light, .Partner = "Label8"},
        {.Name = "Label8", .Kind = Label, .Parent = w, .Left = 54, .Top = 102, .Text = "TREŚĆ ZADANIA", .Font = Arial(16, Bold), .Colour = kBlack, .Emboss = Dark, .Partner = "Label7"},
        {.Name = "Label9", .Kind = Label, .Parent = w, .Left = 544, .Top = 56, .Text = "Numer zadania: 1", .Font = Arial(15, Bold), .Colour = kEmbossLight, .Visible = false, .Emboss = Light, .Partner = "Label10"},
        {.Name = "Label10", .Kind = Label, .Parent = w, .Left = 542, .Top = 54, .Text = "Numer zadania: 1", .Font = Arial(15, Bold), .Colour = kBlack, .Visible = false, .Emboss = Dark, .Partner = "Label9"},
        {.Name = "Image2", .Kind = Picture, .Parent = w, .Left = 96, .Top = 8, .Width = 401, .Height = 269, .Visible = false, .Picture = TPicture::Certificate},
        // Under the settings panel STOP and DALEJ cannot be pressed: they are
        // enabled while a round runs.
        {.Name = "BitBtn2", .Kind = Button, .Parent = w, .Left = 8, .Top = 480, .Width = 97, .Height = 25, .Text = "STOP ", .Font = Arial(13, Bold | Italic), .Enabled = false, .TabOrder = 14},
        {.Name = "BitBtn3", .Kind = Button, .Parent = w, .Left = 8, .Top = 448, .Width = 97, .Height = 25, .Text = "DALEJ ", .Font = Arial(13, Bold | Italic), .Enabled = false, .TabOrder = 15},
        {.Name = "Panel1", .Kind = Panel, .Parent = w, .Left = 8, .Top = 96, .Width = 689, .Height = 409, .Colour = kButtonFace},
        Answer(1), Answer(2), Answer(3), Answer(4), Answer(5), Answer(6), Answer(7), Answer(8),
        Answer(9), Answer(10), Answer(11), Answer(12), Answer(13), Answer(14), Answer(15), Answer(16),

        {.Name = "Shape7", .Kind = RoundRect, .Parent = p, .Left = 8, .Top = 8, .Width = 487, .Height = 49, .Colour = kHatch, .Fill = TFill::CrossHatch, .Corner = 12},
        {.Name = "Label3", .Kind = Label, .Parent = p, .Left = 24, .Top = 80, .Text = "Z ilu pytań ma się składać runda?", .Font = Arial(16), .Opaque = true},
        {.Name = "Shape4", .Kind = RoundRect, .Parent = p, .Left = 8, .Top = 16, .Width = 321, .Height = 31, .Colour = kThreeDLight, .Corner = 7},
        {.Name = "Label5", .Kind = Label, .Parent = p, .Left = 24, .Top = 24, .Text = "OKREŚL PARAMETRY", .Font = Arial(16, Bold), .Colour = kEmbossLight, .Emboss = Light, .Partner = "Label6"},
        {.Name = "Label6", .Kind = Label, .Parent = p, .Left = 22, .Top = 22, .Text = "OKREŚL PARAMETRY", .Font = Arial(16, Bold), .Colour = kDarkRed, .Emboss = Dark, .Partner = "Label5"},
        {.Name = "Shape5", .Kind = RoundRect, .Parent = p, .Left = 440, .Top = 8, .Width = 239, .Height = 369, .Colour = kHatch, .Fill = TFill::CrossHatch, .Corner = 59},
        {.Name = "Label15", .Kind = Label, .Parent = p, .Left = 488, .Top = 32, .Text = "Przeczytaj  kilkakrotnie  nazwy ", .Font = help, .Colour = kGrey},
        {.Name = "Label16", .Kind = Label, .Parent = p, .Left = 456, .Top = 48, .Text = "przedrostków oraz odpowiadające im", .Font = help, .Colour = kGrey},
        {.Name = "Label17", .Kind = Label, .Parent = p, .Left = 456, .Top = 64, .Text = "symbole  oraz  liczby ,  a  następnie", .Font = help, .Colour = kGrey},
        {.Name = "Label18", .Kind = Label, .Parent = p, .Left = 456, .Top = 80, .Text = "przeprowadź kilkakrotnie  krótki test.", .Font = help, .Colour = kGrey},
        {.Name = "Label19", .Kind = Label, .Parent = p, .Left = 456, .Top = 96, .Text = "Jeżeli   rozwiążesz   go   na   ocenę ", .Font = help, .Colour = kGrey},
        {.Name = "Label20", .Kind = Label, .Parent = p, .Left = 456, .Top = 112, .Text = "przynajmniej dobrą, a test będzie się", .Font = help, .Colour = kGrey},
        {.Name = "Label22", .Kind = Label, .Parent = p, .Left = 456, .Top = 176, .Text = "z zakresu przedrostków i wkleić ją do.", .Font = help, .Colour = kGrey},
        {.Name = "Label23", .Kind = Label, .Parent = p, .Left = 456, .Top = 192, .Text = "swojego zeszytu z fizyki", .Font = help, .Colour = kGrey},
        {.Name = "Bevel1", .Kind = Bevel, .Parent = p, .Left = 16, .Top = 64, .Width = 337, .Height = 2},
        {.Name = "Bevel2", .Kind = Bevel, .Parent = p, .Left = 16, .Top = 120, .Width = 337, .Height = 2},
        {.Name = "Bevel3", .Kind = Bevel, .Parent = p, .Left = 16, .Top = 184, .Width = 337, .Height = 2},
        {.Name = "Label12", .Kind = Label, .Parent = p, .Left = 456, .Top = 160, .Text = "cenzurkę", .Font = Arial(13, Bold | Italic | Underline), .Colour = kGrey},
        {.Name = "Label25", .Kind = Label, .Parent = p, .Left = 517, .Top = 160, .Text = "potwierdzającą twoją wiedzę", .Font = help, .Colour = kGrey},
        {.Name = "Label11", .Kind = Label, .Parent = p, .Left = 456, .Top = 128, .Text = "składał z minimum dwudziestu zadań", .Font = help, .Colour = kGrey},
        {.Name = "Label13", .Kind = Label, .Parent = p, .Left = 456, .Top = 144, .Text = "będziesz   mógł   sobie   wydrukować", .Font = help, .Colour = kGrey},
        // The right column's last row (see the column below), painted under every control.
        {.Name = "Label26", .Kind = Label, .Parent = p, .Left = kRightRowLeft, .Top = 314, .Text = std::string(kLockedText), .Font = Arial(13, Bold), .Colour = kDarkRed, .Visible = false},
        {.Name = "Label27", .Kind = Link, .Parent = p, .Left = kRightRowLeft, .Top = 314, .Text = std::string(kTeacherLinkText), .Font = Arial(13, Underline), .Colour = kNavy, .Visible = false, .TabOrder = 11},
        {.Name = "SpinEdit1", .Kind = SpinEdit, .Parent = p, .Left = 264, .Top = 76, .Width = 49, .Height = 28, .Text = "10", .Font = Arial(16), .TabOrder = 1},
        {.Name = "CheckBox1", .Kind = CheckBox, .Parent = p, .Left = 24, .Top = 144, .Width = 281, .Height = 17, .Text = "Tylko najczęściej używane przedrostki", .Font = Arial(16), .Colour = kBlack, .TabOrder = 2},
        {.Name = "CheckBox2", .Kind = CheckBox, .Parent = p, .Left = 24, .Top = 208, .Width = 225, .Height = 17, .Text = "Znam nazwy przedrostków", .Font = Arial(16), .Colour = kBlack, .TabOrder = 3},
        {.Name = "CheckBox3", .Kind = CheckBox, .Parent = p, .Left = 24, .Top = 240, .Width = 249, .Height = 17, .Text = "Znam oznaczenia przedrostków", .Font = Arial(16), .Colour = kBlack, .TabOrder = 4},
        {.Name = "CheckBox4", .Kind = CheckBox, .Parent = p, .Left = 24, .Top = 272, .Width = 417, .Height = 17, .Text = "Wiem jakie wykładniki potęg odpowiadają przedrostkom", .Font = Arial(16), .Colour = kBlack, .TabOrder = 5},
        {.Name = "CheckBox5", .Kind = CheckBox, .Parent = p, .Left = 24, .Top = 304, .Width = 401, .Height = 17, .Text = "Wiem jakie liczby oznaczają dane przedrostki", .Font = Arial(16), .Colour = kBlack, .TabOrder = 6},
        {.Name = "BitBtn1", .Kind = PictureButton, .Parent = p, .Left = 24, .Top = 352, .Width = 409, .Height = 33, .Text = "  START", .Font = Arial(13), .TabOrder = 12, .Picture = TPicture::Start},
        {.Name = "Button1", .Kind = Button, .Parent = p, .Left = 440, .Top = 352, .Width = 233, .Height = 33, .Text = "O programie", .Font = Arial(13), .TabOrder = 13},
        // The right column under the help text, one row every 32 px as the
        // check boxes on the left: the learning aids, the conversion rounds,
        // the practice and the card of the last round side by side, and a row that says the teacher chose the settings (or,
        // on the web page, offers the teacher a link to them: Label26 and
        // Label27 above, painted under every control). The practice
        // is enabled once a round has left mistakes.
        {.Name = "CheckBox6", .Kind = CheckBox, .Parent = p, .Left = kRightRowLeft, .Top = 216, .Width = 233, .Height = 17, .Text = std::string(kShowRightAnswerText), .Font = Arial(16), .Colour = kBlack, .TabOrder = 7},
        {.Name = "CheckBox7", .Kind = CheckBox, .Parent = p, .Left = kRightRowLeft, .Top = 248, .Width = 233, .Height = 17, .Text = std::string(kConversionText), .Font = Arial(16), .Colour = kBlack, .TabOrder = 8},
        {.Name = "BitBtn4", .Kind = Button, .Parent = p, .Left = kRightRowLeft, .Top = 276, .Width = 127, .Height = 25, .Text = std::string(kPracticeText), .Font = Arial(13), .Enabled = false, .TabOrder = 9},
        {.Name = "BitBtn5", .Kind = Button, .Parent = p, .Left = kRightRowLeft + 132, .Top = 276, .Width = 101, .Height = 25, .Text = std::string(kCardText), .Font = Arial(13), .Enabled = false, .TabOrder = 10},
    });
    // clang-format on
}

// All rows have the window as parent, so their stacking numbers are simply their positions in the
// table. The links carry no tab number, which leaves OK as the only stop for Tab. Several names,
// such as Label1 and Button1, also occur in the main window, so a name identifies a control only
// together with its window.
std::vector<TControl> MakeAboutWindow()
{
    constexpr std::string_view w = kAboutWindow;
    // The configured texts are copied into the rows' own strings. The website row shows only the
    // caption without the scheme, so code that opens the site needs the full address from
    // AboutTexts().
    const TAboutTexts& texts = AboutTexts();
    using enum TKind;
    // clang-format off
    return Stacked({
        {.Name = "Label13", .Kind = Label, .Parent = w, .Left = 8, .Top = 8, .Width = 170, .Height = 20, .Text = "Lumarek", .Font = SansSerif(16, Bold), .Colour = kNavy, .Opaque = true},
        {.Name = "Label2", .Kind = Label, .Parent = w, .Left = 8, .Top = 32, .Width = 34, .Height = 16, .Text = "Autor:", .Font = SansSerif(13), .Opaque = true},
        {.Name = "Label6", .Kind = Label, .Parent = w, .Left = 48, .Top = 32, .Width = 115, .Height = 16, .Text = texts.Author + ",", .Font = SansSerif(13), .Opaque = true},
        {.Name = "Label1", .Kind = Label, .Parent = w, .Left = 8, .Top = 56, .Width = 235, .Height = 16, .Text = texts.MakerLine, .Font = Arial(13, Bold), .Opaque = true},
        {.Name = "Label15", .Kind = Label, .Parent = w, .Left = 8, .Top = 80, .Width = 121, .Height = 16, .Text = "Wersja produktu: 2.0", .Font = SansSerif(13), .Opaque = true},
        {.Name = "Label16", .Kind = Label, .Parent = w, .Left = 8, .Top = 96, .Width = 117, .Height = 16, .Text = "Rok produkcji: 2003", .Font = SansSerif(13), .Opaque = true},
        {.Name = "Label5", .Kind = Link, .Parent = w, .Left = 8, .Top = 120, .Width = 119, .Height = 16, .Text = WebsiteCaption(texts.Website), .Font = SansSerif(13, Underline), .Colour = kNavy},
        {.Name = "Label17", .Kind = Link, .Parent = w, .Left = 8, .Top = 136, .Width = 143, .Height = 16, .Text = texts.Email, .Font = SansSerif(13, Underline), .Colour = kNavy},
        {.Name = "Button1", .Kind = Button, .Parent = w, .Left = 168, .Top = 128, .Width = 97, .Height = 25, .Text = "OK", .Font = Arial(13), .TabOrder = 1},
    });
    // clang-format on
}

} // namespace

// The values follow TWindow's member order: name, caption, screen place, client size, font,
// top-most flag. The client size, 702 × 513, is also that of Shape8, the hatched background, so
// the two have to change together.
const TWindow& MainWindow()
{
    static const TWindow window{kMainWindow, "Lumarek", 258, 119, 702, 513, SansSerif(11), false};
    return window;
}

// The same positional order as in MainWindow(); the last value makes this window stay on top,
// which the main window does not.
const TWindow& AboutWindow()
{
    static const TWindow window{kAboutWindow, "O programie", 443, 183, 281, 179, SansSerif(11), true};
    return window;
}

std::span<const TControl> MainWindowControls()
{
    // Built on the first call, and only once even if several threads call together. The vector is
    // const, so it never reallocates, and spans, element references and the names inside stay
    // valid.
    static const std::vector<TControl> controls = MakeMainWindow();
    return controls;
}

// The first call also initialises the texts behind AboutTexts(), which the rows copy.
std::span<const TControl> AboutWindowControls()
{
    static const std::vector<TControl> controls = MakeAboutWindow();
    return controls;
}

const TControl& Control(std::string_view window, std::string_view name)
{
    // An unknown window gives an empty span, so the loop finds nothing and control falls through
    // to the same exception as for an unknown name.
    const std::span<const TControl> controls = window == kMainWindow    ? MainWindowControls()
                                               : window == kAboutWindow ? AboutWindowControls()
                                                                        : std::span<const TControl>{};
    // A linear search that returns the first match, which is enough because no name is repeated
    // within one window's table. The reference points into the static table, not to a copy.
    for (const TControl& c : controls) {
        if (c.Name == name) return c;
    }
    throw std::out_of_range("no control " + std::string(name) + " in " + std::string(window));
}

std::vector<std::string_view> TabOrder(std::span<const TControl> controls)
{
    // Pointers are sorted instead of controls, which avoids copying their strings and leaves the
    // caller's table in stacking order.
    std::vector<const TControl*> stops;
    for (const TControl& c : controls) {
        // Only the tab number counts here. Controls that start hidden or disabled, such as the
        // answer buttons, are listed too, so a caller that moves the focus has to skip those that
        // cannot take it at that moment.
        if (c.TabOrder > 0) stops.push_back(&c);
    }
    // A stable sort keeps controls with equal tab numbers in the order of the span.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder < b->TabOrder; });
    std::vector<std::string_view> names;
    names.reserve(stops.size());
    for (const TControl* c : stops) names.push_back(c->Name);
    return names;
}

// The two axes are independent, so one function of start and length serves both.
TPlace FittedPlace(const TBox& frame, const TBox& workArea)
{
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        // How far the far edge sticks out of the area; zero or negative means it fits there and
        // the start is kept. A frame at 700 of length 400 in an area from 0 to 1024 sticks out by
        // 76 and moves to 624.
        const int overhang = start + length - (areaStart + areaLength);
        if (overhang > 0) start -= overhang;
        // This has to come after the shift. A frame at 100 of length 1200 in the same area is
        // first moved by 276 to -176, and only this step brings its near edge back to 0.
        return std::max(start, areaStart);
    };
    return {fit(frame.Left, frame.Width, workArea.Left, workArea.Width),
            fit(frame.Top, frame.Height, workArea.Top, workArea.Height)};
}

std::string AnswerButtonName(int button)
{
    // A number outside 1 to 16 does not fail: 17 gives "ODP17", a name that no control in the
    // table has and that AnswerButtonNumber does not recognise.
    if (button >= 1 && button <= kAnswerButtons) return std::string(kAnswerNames[button - 1]);
    return "ODP" + std::to_string(button);
}

std::optional<int> AnswerButtonNumber(std::string_view name)
{
    // Whole names are compared instead of parsing the digits, so "ODP1" is not mistaken for the
    // start of "ODP16", and spellings such as "odp1" or "ODP01" give no number.
    for (int b = 1; b <= kAnswerButtons; ++b) {
        if (kAnswerNames[b - 1] == name) return b;
    }
    return std::nullopt;
}

const TAboutTexts& AboutTexts()
{
    // The values are matched to TAboutTexts by position. All five members are strings, so swapping
    // two of them would still compile and show the wrong text.
    static const TAboutTexts texts{about_config::kAuthor, about_config::kMakerLine, about_config::kWebsite,
                                   about_config::kEmail, about_config::kMailSubject};
    return texts;
}

std::string WebsiteCaption(std::string_view website)
{
    const std::size_t scheme = website.find("://");
    // The test for npos is needed because npos + 3 wraps round to 2, which would cut two
    // characters off an address without a scheme. With a four-letter scheme the separator is found
    // at 4 and the caption starts at 7.
    return std::string(scheme == std::string_view::npos ? website : website.substr(scheme + 3));
}

// Only the subject is encoded; the e-mail address is copied as it stands and must already be in
// the form a mailto address takes.
std::string MailAddress(std::string_view email, std::string_view subject)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "mailto:";
    address += email;
    address += "?subject=";
    for (const char ch : subject) {
        // Plain char may be signed, and then the bytes of Polish letters are negative: 0xC5 would
        // be -59, and shifting it right by 4 would give a negative index into kHex.
        const auto byte = static_cast<unsigned char>(ch);
        // The ranges are spelled out because the library's character tests depend on the locale
        // and could accept bytes above 127, which have to be encoded.
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            address += ch;
        } else {
            // Each byte becomes a percent sign and two upper-case hex digits, high half first. A
            // space, 0x20, gives "%20"; "Ś" is the two bytes C5 9A in UTF-8 and gives "%C5%9A"; an
            // ampersand gives "%26" and so cannot begin another field.
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}

} // namespace lumarek::layout
