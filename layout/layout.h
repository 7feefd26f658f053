#pragma once

// The windows' layout as plain data: every control of the main window, its
// settings panel and the About window, with its place, size, text, font,
// colour, stacking and tab order. Both front ends build their windows from
// this one table, so they cannot disagree about where anything is.
//
// Places and sizes are client pixels at 96 dpi, relative to the parent's
// top-left corner. Texts are UTF-8.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::layout {

enum class TKind : std::uint8_t {
    Rectangle,     // a filled rectangle, no outline
    Circle,        // a filled circle of the box's smaller side, centred in the box
    RoundRect,     // a filled rounded rectangle; Corner is the corner ellipse's diameter
    Picture,       // a picture; its size is the picture's
    Label,         // one line of text
    Link,          // a label that opens an address when clicked
    Gauge,         // the pie gauge of the score
    Bevel,         // an etched horizontal line
    Panel,         // a panel with a raised outer and a lowered inner bevel
    Button,        // a push button
    PictureButton, // a push button with a picture left of its caption
    CheckBox,      // a check box
    SpinEdit,      // the count field: a number with up and down arrows
    AnswerButton,  // one of the sixteen answer buttons, made at run time
};

// Whether a control has a window of its own. Those without one are painted by
// their parent and lie below every windowed sibling.
constexpr bool Windowed(TKind kind)
{
    return kind == TKind::Panel || kind == TKind::Button || kind == TKind::PictureButton || kind == TKind::CheckBox ||
           kind == TKind::SpinEdit || kind == TKind::AnswerButton;
}

// A colour: a fixed one, or one of the system's, pinned to the classic light
// look (the value given is what the program uses for it).
enum class TSystemColour : std::uint8_t { None, ButtonFace, ThreeDLight, WindowText };

struct TColour {
    std::uint8_t R = 0, G = 0, B = 0;
    TSystemColour System = TSystemColour::None;
    constexpr std::uint32_t Rgb() const { return (std::uint32_t{R} << 16) | (std::uint32_t{G} << 8) | B; }
    friend constexpr bool operator==(const TColour&, const TColour&) = default;
};

inline constexpr TColour kButtonFace{0xEC, 0xE9, 0xD8, TSystemColour::ButtonFace};
inline constexpr TColour kThreeDLight{0xF1, 0xEF, 0xE2, TSystemColour::ThreeDLight};
inline constexpr TColour kWindowText{0x00, 0x00, 0x00, TSystemColour::WindowText};
inline constexpr TColour kThreeDShadow{0xAC, 0xA8, 0x99};
inline constexpr TColour kThreeDHighlight{0xFF, 0xFF, 0xFF};
inline constexpr TColour kHatch{0xE1, 0xE3, 0xDD};
inline constexpr TColour kDisc{0xEE, 0xEC, 0xDD};
inline constexpr TColour kEmbossLight{0xE2, 0xDE, 0xC2};
inline constexpr TColour kDarkRed{0x40, 0x00, 0x00};
// The help text's grey, #656565: the lightest grey whose contrast reaches
// 4.5 : 1 both on the button face (4.78 : 1) and on the hatch's lines under the
// text (4.51 : 1); the system grey, #808080, gives only 3.2 : 1 on the face.
inline constexpr TColour kGrey{0x65, 0x65, 0x65};
inline constexpr TColour kBlack{0x00, 0x00, 0x00};
inline constexpr TColour kNavy{0x00, 0x00, 0x80};
inline constexpr TColour kGaugePie{0xD8, 0xD1, 0xBA};

// The right answer's mark after a miss: the caption in bold and the button
// outlined, in a dark green that reads on the classic button face (contrast
// about 6 : 1), and the description that screen readers give the button.
inline constexpr TColour kMarkColour{0x00, 0x64, 0x00};
inline constexpr int kMarkOutline = 2; // pixels, inside the button's edge
inline constexpr std::string_view kMarkDescription = "Poprawna odpowiedź";

// The captions of the learning aids on the settings panel: CheckBox6 shows the
// right answer after a miss, BitBtn4 practises the mistakes again.
inline constexpr std::string_view kShowRightAnswerText = "Pokazuj poprawną odpowiedź";
inline constexpr std::string_view kPracticeText = "Powtórka błędów";
// The button beside the practice that prints the card of the last round.
inline constexpr std::string_view kCardText = "Karta wyniku";
// CheckBox7: rounds that convert quantities between prefixes; while it is
// ticked the four boxes of the kinds known do not apply and are disabled.
inline constexpr std::string_view kConversionText = "Zamiana jednostek";

// The panel's row for the teacher's settings: Label26 says that the teacher
// chose them and the pupil cannot change them; Label27, on the web page only
// and never while they are locked, copies a link that opens the page with the
// panel's settings, and then says so.
inline constexpr std::string_view kLockedText = "Ustawienia wybrał nauczyciel.";
inline constexpr std::string_view kTeacherLinkText = "Link z tymi ustawieniami";
inline constexpr std::string_view kTeacherLinkCopiedText = "Link skopiowany do schowka.";

// How a shape is filled: solid, or a cross-hatch of lines in its colour over the button face.
enum class TFill : std::uint8_t { Solid, CrossHatch };

struct TFont {
    std::string_view Family{};
    int Pixels = 0; // character height in pixels
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool CentralEuropean = false; // asks for the Central European character set
    friend constexpr bool operator==(const TFont&, const TFont&) = default;
};

// Which picture a control shows.
enum class TPicture : std::uint8_t { None, Logo, Start, Certificate };

// A label's part in an embossed text: the light copy lies 2 px right of and
// below the dark copy, painted first; every change of text goes to both.
enum class TEmboss : std::uint8_t { None, Light, Dark };

struct TControl {
    std::string_view Name{};
    TKind Kind{};
    std::string_view Parent{}; // the window's or the panel's name
    int Left = 0, Top = 0;
    int Width = 0, Height = 0; // 0 × 0 for a label that sizes itself to its text
    std::string Text{};
    TFont Font{};
    TColour Colour = kWindowText; // the text's colour, or the shape's fill
    TFill Fill = TFill::Solid;
    int Corner = 0;      // corner ellipse of a rounded rectangle
    bool Opaque = false; // a label painted on the button face rather than transparent
    bool Visible = true; // at start
    bool Enabled = true; // at start
    int TabOrder = 0;    // 1, 2, ... in the order Tab visits; 0: never focused
    TPicture Picture = TPicture::None;
    TEmboss Emboss = TEmboss::None;
    std::string_view Partner{}; // the other copy of an embossed pair
    int Stacking = 0;           // 1, 2, ... among the controls of one parent, from the bottom
};

struct TWindow {
    std::string_view Name;
    std::string_view Caption;
    int Left, Top;                 // the client area's screen place
    int ClientWidth, ClientHeight; // the client area
    TFont Font;                    // the window's own font
    bool TopMost;
};

inline constexpr std::string_view kMainWindow = "Formatka2";
inline constexpr std::string_view kPanel = "Panel1";
inline constexpr std::string_view kAboutWindow = "FO_programie";

const TWindow& MainWindow();
const TWindow& AboutWindow();

// The controls of a window (the panel's with the main window's), in stacking
// order within each parent, from the bottom.
std::span<const TControl> MainWindowControls();
std::span<const TControl> AboutWindowControls();

// A control by its window's name (kMainWindow, whose controls include the
// panel's, or kAboutWindow) and its own; throws std::out_of_range for an unknown one.
const TControl& Control(std::string_view window, std::string_view name);

// The names of the controls Tab visits, in the order it visits them.
std::vector<std::string_view> TabOrder(std::span<const TControl> controls);

// A rectangle and a point in screen pixels.
struct TBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
struct TPlace {
    int Left = 0, Top = 0;
    friend constexpr bool operator==(const TPlace&, const TPlace&) = default;
};

// Where a window whose frame (the whole window, caption and borders included)
// is `frame` goes to lie inside the screen's work area `workArea` (the screen
// less its panels and task bars): where it is when it fits, otherwise moved by
// the least amount that puts it inside; a window larger than the area keeps its
// top-left corner inside it, never pushed past the area's left or top edge.
// Returns the frame's top-left corner.
TPlace FittedPlace(const TBox& frame, const TBox& workArea);

// The answer buttons: sixteen, 180 × 32, in two columns, in the main window's font.
inline constexpr int kAnswerWidth = 180;
inline constexpr int kAnswerHeight = 32;
inline constexpr int kLeftColumn = 125;
inline constexpr int kRightColumn = 340;
// The name of answer button 1..16: "ODP1" to "ODP16".
std::string AnswerButtonName(int button);
// The number of the answer button of that name; none for any other name.
std::optional<int> AnswerButtonNumber(std::string_view name);

// The texts of the About window, chosen when the program was configured.
struct TAboutTexts {
    std::string Author;
    std::string MakerLine;
    std::string Website;
    std::string Email;
    std::string MailSubject;
};
const TAboutTexts& AboutTexts();

// The web-site address as the About window shows it: without its scheme.
std::string WebsiteCaption(std::string_view website);
// "mailto:" + address + "?subject=" + subject, the subject's UTF-8 bytes
// percent-encoded except the unreserved characters (letters, digits, "-._~"),
// so that nothing in it can add further fields to the address.
std::string MailAddress(std::string_view email, std::string_view subject);

} // namespace lumarek::layout
