#include "layout.h"

#include "about_config.h"

#include <stdexcept>
#include <vector>

namespace lumarek::layout {

namespace {

constexpr TFont Arial(int pixels, bool bold = false, bool italic = false, bool underline = false)
{
    return {"Arial", pixels, bold, italic, underline, true};
}

constexpr TFont SansSerif(int pixels, bool bold = false, bool underline = false)
{
    return {"MS Sans Serif", pixels, bold, false, underline, false};
}

// Numbers each parent's controls from the bottom of its stack, in table order.
std::vector<TControl> Stacked(std::vector<TControl> controls)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        int below = 0;
        for (std::size_t j = 0; j < i; ++j) {
            if (controls[j].Parent == controls[i].Parent) ++below;
        }
        controls[i].Stacking = below + 1;
    }
    return controls;
}

// A control at its place; everything else as the members' defaults.
TControl At(std::string_view name, TKind kind, std::string_view parent, int left, int top, int width, int height,
            std::string text = {}, TFont font = {}, TColour colour = kWindowText)
{
    TControl c;
    c.Name = name;
    c.Kind = kind;
    c.Parent = parent;
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.Text = std::move(text);
    c.Font = font;
    c.Colour = colour;
    return c;
}

TControl Shape(std::string_view name, TKind kind, std::string_view parent, int left, int top, int width, int height,
               TColour colour, TFill fill = TFill::Solid, int corner = 0)
{
    TControl c = At(name, kind, parent, left, top, width, height);
    c.Colour = colour;
    c.Fill = fill;
    c.Corner = corner;
    return c;
}

TControl Label(std::string_view name, std::string_view parent, int left, int top, std::string text, TFont font,
               TColour colour)
{
    TControl c = At(name, TKind::Label, parent, left, top, 0, 0, std::move(text), font, colour);
    return c;
}

TControl WithWindow(std::string_view name, TKind kind, std::string_view parent, int left, int top, int width,
                    int height, std::string text, TFont font, int tabOrder, TColour colour = kWindowText)
{
    TControl c = At(name, kind, parent, left, top, width, height, std::move(text), font, colour);
    c.TabOrder = tabOrder;
    return c;
}

std::vector<TControl> MakeMainWindow()
{
    constexpr std::string_view w = kMainWindow;
    constexpr std::string_view p = kPanel;
    std::vector<TControl> c;
    c.push_back(Shape("Shape8", TKind::Rectangle, w, 0, 0, 702, 513, kHatch, TFill::CrossHatch));
    c.push_back(Shape("Shape3", TKind::Circle, w, 412, 202, 665, 545, kDisc));
    c.push_back(Shape("Shape1", TKind::RoundRect, w, -24, 16, 713, 31, kThreeDLight, TFill::Solid, 7));
    TControl logo = At("Image1", TKind::Picture, w, 8, 8, 82, 72);
    logo.Picture = TPicture::Logo;
    c.push_back(logo);
    c.push_back(Label("Label1", w, 120, 24, "LUMAREK", Arial(16, true), kEmbossLight));
    TControl gauge = At("Gauge1", TKind::Gauge, w, 544, 360, 145, 145, "", Arial(16, false, true), kGaugePie);
    c.push_back(gauge);
    c.push_back(Label("Label2", w, 568, 328, "SKUTECZNOŚĆ", Arial(16, true), kDarkRed));
    c.push_back(Shape("Shape2", TKind::Circle, w, -232, 408, 497, 345, kDisc));
    c.push_back(Label("Label4", w, 118, 22, "LUMAREK", Arial(16, true), kDarkRed));
    c.push_back(Label("Label7", w, 56, 104, "TREŚĆ ZADANIA", Arial(16, true), kEmbossLight));
    c.push_back(Label("Label8", w, 54, 102, "TREŚĆ ZADANIA", Arial(16, true), kBlack));
    c.push_back(Label("Label9", w, 544, 56, "Numer zadania: 1", Arial(15, true), kEmbossLight));
    c.back().Visible = false;
    c.push_back(Label("Label10", w, 542, 54, "Numer zadania: 1", Arial(15, true), kBlack));
    c.back().Visible = false;
    TControl certificate = At("Image2", TKind::Picture, w, 96, 8, 401, 269);
    certificate.Picture = TPicture::Certificate;
    certificate.Visible = false;
    c.push_back(certificate);
    // Under the settings panel STOP and DALEJ cannot be pressed: they are
    // enabled while a round runs.
    c.push_back(WithWindow("BitBtn2", TKind::Button, w, 8, 480, 97, 25, "STOP ", Arial(13, true, true), 11));
    c.back().Enabled = false;
    c.push_back(WithWindow("BitBtn3", TKind::Button, w, 8, 448, 97, 25, "DALEJ ", Arial(13, true, true), 12));
    c.back().Enabled = false;
    c.push_back(At("Panel1", TKind::Panel, w, 8, 96, 689, 409, "", {}, kButtonFace));
    for (int b = 1; b <= 16; ++b) {
        static const std::vector<std::string> kNames = [] {
            std::vector<std::string> names;
            for (int i = 1; i <= 16; ++i) names.push_back(AnswerButtonName(i));
            return names;
        }();
        const int row = b <= 8 ? b : b - 8;
        TControl answer = WithWindow(kNames[static_cast<std::size_t>(b - 1)], TKind::AnswerButton, w,
                                     b <= 8 ? kLeftColumn : kRightColumn, 100 + 40 * row, kAnswerWidth, kAnswerHeight,
                                     "", MainWindow().Font, 12 + b);
        answer.Visible = false;
        c.push_back(answer);
    }

    c.push_back(Shape("Shape7", TKind::RoundRect, p, 8, 8, 487, 49, kHatch, TFill::CrossHatch, 12));
    c.push_back(Label("Label3", p, 24, 80, "Z ilu pytań ma się składać runda?", Arial(16), kWindowText));
    c.back().Opaque = true;
    c.push_back(Shape("Shape4", TKind::RoundRect, p, 8, 16, 321, 31, kThreeDLight, TFill::Solid, 7));
    c.push_back(Label("Label5", p, 24, 24, "OKREŚL PARAMETRY", Arial(16, true), kEmbossLight));
    c.push_back(Label("Label6", p, 22, 22, "OKREŚL PARAMETRY", Arial(16, true), kDarkRed));
    c.push_back(Shape("Shape5", TKind::RoundRect, p, 440, 8, 239, 369, kHatch, TFill::CrossHatch, 59));
    const TFont help = Arial(13, false, true);
    c.push_back(Label("Label15", p, 488, 32, "Przeczytaj  kilkakrotnie  nazwy ", help, kGrey));
    c.push_back(Label("Label16", p, 456, 48, "przedrostków oraz odpowiadające im", help, kGrey));
    c.push_back(Label("Label17", p, 456, 64, "symbole  oraz  liczby ,  a  następnie", help, kGrey));
    c.push_back(Label("Label18", p, 456, 80, "przeprowadź kilkakrotnie  krótki test.", help, kGrey));
    c.push_back(Label("Label19", p, 456, 96, "Jeżeli   rozwiążesz   go   na   ocenę ", help, kGrey));
    c.push_back(Label("Label20", p, 456, 112, "przynajmniej dobrą, a test będzie się", help, kGrey));
    c.push_back(Label("Label22", p, 456, 176, "z zakresu przedrostków i wkleić ją do.", help, kGrey));
    c.push_back(Label("Label23", p, 456, 192, "swojego zeszytu z fizyki", help, kGrey));
    c.push_back(At("Bevel1", TKind::Bevel, p, 16, 64, 337, 2));
    c.push_back(At("Bevel2", TKind::Bevel, p, 16, 120, 337, 2));
    c.push_back(At("Bevel3", TKind::Bevel, p, 16, 184, 337, 2));
    c.push_back(Label("Label12", p, 456, 160, "cenzurkę", Arial(13, true, true, true), kGrey));
    c.push_back(Label("Label25", p, 517, 160, "potwierdzającą twoją wiedzę", help, kGrey));
    c.push_back(Label("Label11", p, 456, 128, "składał z minimum dwudziestu zadań", help, kGrey));
    c.push_back(Label("Label13", p, 456, 144, "będziesz   mógł   sobie   wydrukować", help, kGrey));
    c.push_back(WithWindow("SpinEdit1", TKind::SpinEdit, p, 264, 76, 49, 28, "10", Arial(16), 1));
    c.push_back(WithWindow("CheckBox1", TKind::CheckBox, p, 24, 144, 281, 17, "Tylko najczęściej używane przedrostki",
                           Arial(16), 2, kBlack));
    c.push_back(
        WithWindow("CheckBox2", TKind::CheckBox, p, 24, 208, 225, 17, "Znam nazwy przedrostków", Arial(16), 3, kBlack));
    c.push_back(WithWindow("CheckBox3", TKind::CheckBox, p, 24, 240, 249, 17, "Znam oznaczenia przedrostków", Arial(16),
                           4, kBlack));
    c.push_back(WithWindow("CheckBox4", TKind::CheckBox, p, 24, 272, 417, 17,
                           "Wiem jakie wykładniki potęg odpowiadają przedrostkom", Arial(16), 5, kBlack));
    c.push_back(WithWindow("CheckBox5", TKind::CheckBox, p, 24, 304, 401, 17,
                           "Wiem jakie liczby oznaczają dane przedrostki", Arial(16), 6, kBlack));
    c.push_back(WithWindow("BitBtn1", TKind::PictureButton, p, 24, 352, 409, 33, "  START", Arial(13), 9));
    c.back().Picture = TPicture::Start;
    c.push_back(WithWindow("Button1", TKind::Button, p, 440, 352, 233, 33, "O programie", Arial(13), 10));
    // The learning aids, in the free row between the known flags and START.
    c.push_back(WithWindow("CheckBox6", TKind::CheckBox, p, 24, 328, 249, 17, std::string(kShowRightAnswerText),
                           Arial(16), 7, kBlack));
    c.push_back(WithWindow("BitBtn4", TKind::Button, p, 288, 325, 145, 25, std::string(kPracticeText), Arial(13), 8));
    // Enabled once a round has left mistakes to practise.
    c.back().Enabled = false;
    return Stacked(std::move(c));
}

std::vector<TControl> MakeAboutWindow()
{
    constexpr std::string_view w = kAboutWindow;
    const TAboutTexts& texts = AboutTexts();
    const auto opaque = [w](std::string_view name, int left, int top, int width, int height, std::string text,
                            TFont font, TColour colour = kWindowText) {
        TControl c = At(name, TKind::Label, w, left, top, width, height, std::move(text), font, colour);
        c.Opaque = true;
        return c;
    };
    std::vector<TControl> c;
    c.push_back(opaque("Label13", 8, 8, 170, 20, "Lumarek", SansSerif(16, true), kNavy));
    c.push_back(opaque("Label2", 8, 32, 34, 16, "Autor:", SansSerif(13)));
    c.push_back(opaque("Label6", 48, 32, 115, 16, texts.Author + ",", SansSerif(13)));
    c.push_back(opaque("Label1", 8, 56, 235, 16, texts.MakerLine, Arial(13, true)));
    c.push_back(opaque("Label15", 8, 80, 121, 16, "Wersja produktu: 2.0", SansSerif(13)));
    c.push_back(opaque("Label16", 8, 96, 117, 16, "Rok produkcji: 2003", SansSerif(13)));
    c.push_back(At("Label5", TKind::Link, w, 8, 120, 119, 16, WebsiteCaption(texts.Website), SansSerif(13, false, true),
                   kNavy));
    c.push_back(At("Label17", TKind::Link, w, 8, 136, 143, 16, texts.Email, SansSerif(13, false, true), kNavy));
    c.push_back(WithWindow("Button1", TKind::Button, w, 168, 128, 97, 25, "OK", Arial(13), 1));
    return Stacked(std::move(c));
}

} // namespace

const TWindow& MainWindow()
{
    static const TWindow window{kMainWindow, "Lumarek", 258, 119, 702, 513, SansSerif(11), false};
    return window;
}

const TWindow& AboutWindow()
{
    static const TWindow window{kAboutWindow, "O programie", 443, 183, 281, 179, SansSerif(11), true};
    return window;
}

std::span<const TControl> MainWindowControls()
{
    static const std::vector<TControl> controls = MakeMainWindow();
    return controls;
}

std::span<const TControl> AboutWindowControls()
{
    static const std::vector<TControl> controls = MakeAboutWindow();
    return controls;
}

const TControl& Control(std::string_view window, std::string_view name)
{
    const std::span<const TControl> controls = window == kMainWindow    ? MainWindowControls()
                                               : window == kAboutWindow ? AboutWindowControls()
                                                                        : std::span<const TControl>{};
    for (const TControl& c : controls) {
        if (c.Name == name) return c;
    }
    throw std::out_of_range("no control " + std::string(name) + " in " + std::string(window));
}

std::string AnswerButtonName(int button) { return "ODP" + std::to_string(button); }

const TAboutTexts& AboutTexts()
{
    static const TAboutTexts texts{about_config::kAuthor, about_config::kMakerLine, about_config::kWebsite,
                                   about_config::kEmail, about_config::kMailSubject};
    return texts;
}

std::string WebsiteCaption(std::string_view website)
{
    const std::size_t scheme = website.find("://");
    return std::string(scheme == std::string_view::npos ? website : website.substr(scheme + 3));
}

std::string MailAddress(std::string_view email, std::string_view subject)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "mailto:";
    address += email;
    address += "?subject=";
    for (const char ch : subject) {
        const auto byte = static_cast<unsigned char>(ch);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            address += ch;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}

} // namespace lumarek::layout
