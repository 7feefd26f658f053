// The page's window: the shared main window over the page's elements, and the
// shared layout and rules handed to the page's script.
//
// The script builds the page from the layout table this file gives it, draws,
// and forwards clicks and keys; everything the program decides (the round, the
// texts, the gauge's per cent, the count field's rules, the certificate page)
// is decided here, by the engine and the layout library.

#include "certificate_page.h"
#include "layout.h"
#include "preset.h"
#include "quiz.h"
#include "result_card.h"
#include "rules.h"
#include "table_window.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// What the page's script offers the window (web/front/, the object Module.ui).
// A control's name comes as its text in the table and that text's length in bytes.
// clang-format off
EM_JS(void, js_set_text, (const char* name, int nameLength, const char* text), {
    Module.ui.setText(UTF8ToString(name, nameLength), UTF8ToString(text));
});
EM_JS(void, js_set_visible, (const char* name, int nameLength, int visible), {
    Module.ui.setVisible(UTF8ToString(name, nameLength), visible !== 0);
});
EM_JS(void, js_set_enabled, (const char* name, int nameLength, int enabled), {
    Module.ui.setEnabled(UTF8ToString(name, nameLength), enabled !== 0);
});
EM_JS(void, js_set_marked, (const char* name, int nameLength, int marked), {
    Module.ui.setMarked(UTF8ToString(name, nameLength), marked !== 0);
});
EM_JS(void, js_set_top, (const char* name, int nameLength, int top), {
    Module.ui.setTop(UTF8ToString(name, nameLength), top);
});
EM_JS(void, js_set_gauge, (int percent, const char* text), {
    Module.ui.setGauge(percent, UTF8ToString(text));
});
EM_JS(char*, js_count_text, (), {
    return allocateUTF8(Module.ui.countText());
});
// Lines for the browser's console, each ended by "\n": the settings of the
// teacher's preset skipped or corrected.
EM_JS(void, js_note, (const char* lines), {
    Module.ui.note(UTF8ToString(lines));
});
EM_JS(int, js_checked, (const char* name, int nameLength), {
    return Module.ui.checked(UTF8ToString(name, nameLength)) ? 1 : 0;
});
EM_JS(void, js_set_checked, (const char* name, int nameLength, int checked), {
    Module.ui.setChecked(UTF8ToString(name, nameLength), checked !== 0);
});
EM_JS(void, js_set_count, (const char* text), {
    Module.ui.setCount(UTF8ToString(text));
});
EM_JS(int, js_text_height, (int pixels), {
    return Module.ui.textHeight(pixels);
});
EM_JS(int, js_today, (), {
    const now = new Date();
    return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});
// A refused printout: 1 with its text in *message, 2 for an error without a text; 0 when printed.
EM_JS(int, js_print_certificate, (const char* page, char** message), {
    const failure = Module.ui.printCertificate(JSON.parse(UTF8ToString(page)));
    if (!failure) return 0;
    if (failure.message === null) return 2;
    HEAPU32[message >> 2] = allocateUTF8(failure.message);
    return 1;
});
EM_JS(int, js_text_width, (int pixels, const char* text), {
    return Module.ui.textWidth(pixels, UTF8ToString(text));
});
// The result card's print page, a line at a time, then printed as the certificate is.
EM_JS(void, js_card_begin, (int width, int height), {
    Module.ui.cardPage = { width: width, height: height, pages: [] };
});
EM_JS(void, js_card_line, (int page, int x, int y, int pixels, const char* text), {
    const card = Module.ui.cardPage;
    while (card.pages.length <= page) card.pages.push([]);
    card.pages[page].push({ x: x, y: y, pixels: pixels, text: UTF8ToString(text) });
});
EM_JS(int, js_print_card, (char** message), {
    const failure = Module.ui.printCard(Module.ui.cardPage);
    if (!failure) return 0;
    if (failure.message === null) return 2;
    HEAPU32[message >> 2] = allocateUTF8(failure.message);
    return 1;
});
EM_JS(char*, js_page_file, (), {
    return allocateUTF8(Module.ui.pageFile());
});
EM_ASYNC_JS(int, js_show_message, (const char* text, int okCancel), {
    return await Module.ui.showMessage(UTF8ToString(text), okCancel !== 0);
});
EM_ASYNC_JS(void, js_show_report, (const char* caption, const char* text), {
    await Module.ui.showReport(UTF8ToString(caption), UTF8ToString(text));
});
// clang-format on

namespace lumarek::web {

namespace {

std::string Json(std::string_view text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::u32string FromUtf8(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string ToUtf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Json(bool value) { return value ? "true" : "false"; }
std::string Json(int value) { return std::to_string(value); }

std::string Colour(const layout::TColour& colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour.Rgb()));
    return text;
}

const char* KindName(layout::TKind kind)
{
    switch (kind) {
    case layout::TKind::Rectangle:
        return "Rectangle";
    case layout::TKind::Circle:
        return "Circle";
    case layout::TKind::RoundRect:
        return "RoundRect";
    case layout::TKind::Picture:
        return "Picture";
    case layout::TKind::Label:
        return "Label";
    case layout::TKind::Link:
        return "Link";
    case layout::TKind::Gauge:
        return "Gauge";
    case layout::TKind::Bevel:
        return "Bevel";
    case layout::TKind::Panel:
        return "Panel";
    case layout::TKind::Button:
        return "Button";
    case layout::TKind::PictureButton:
        return "PictureButton";
    case layout::TKind::CheckBox:
        return "CheckBox";
    case layout::TKind::SpinEdit:
        return "SpinEdit";
    case layout::TKind::AnswerButton:
        return "AnswerButton";
    }
    return "";
}

const char* PictureName(layout::TPicture picture)
{
    switch (picture) {
    case layout::TPicture::None:
        return "";
    case layout::TPicture::Logo:
        return "logo";
    case layout::TPicture::Start:
        return "start";
    case layout::TPicture::Certificate:
        return "certificate";
    }
    return "";
}

// Texts joined end to end: a chain of temporaries costs the page much code.
std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (const std::string_view part : parts) out += part;
    return out;
}

std::string Font(const layout::TFont& font)
{
    return Joined({"{\"family\":", Json(font.Family), ",\"pixels\":", Json(font.Pixels), ",\"bold\":", Json(font.Bold),
                   ",\"italic\":", Json(font.Italic), ",\"underline\":", Json(font.Underline), "}"});
}

std::string Controls(std::span<const layout::TControl> controls)
{
    // Appended piece by piece: a chain of temporaries costs the page much code.
    std::string out = "[";
    const auto add = [&out](std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts) out += part;
    };
    for (const layout::TControl& c : controls) {
        if (out.size() > 1) out += ',';
        add({"{\"name\":", Json(c.Name), ",\"kind\":", Json(std::string_view(KindName(c.Kind))),
             ",\"parent\":", Json(c.Parent), ",\"left\":", Json(c.Left), ",\"top\":", Json(c.Top),
             ",\"width\":", Json(c.Width), ",\"height\":", Json(c.Height), ",\"text\":", Json(c.Text)});
        add({",\"font\":", Font(c.Font), ",\"colour\":", Json(Colour(c.Colour)),
             ",\"hatch\":", Json(c.Fill == layout::TFill::CrossHatch), ",\"corner\":", Json(c.Corner),
             ",\"opaque\":", Json(c.Opaque), ",\"visible\":", Json(c.Visible), ",\"enabled\":", Json(c.Enabled)});
        add({",\"tab\":", Json(c.TabOrder), ",\"picture\":", Json(std::string_view(PictureName(c.Picture))),
             ",\"stacking\":", Json(c.Stacking), ",\"windowed\":", Json(layout::Windowed(c.Kind)),
             ",\"light\":", Json(c.Emboss == layout::TEmboss::Light), ",\"namedBy\":", Json(layout::NamedBy(c.Name)),
             ",\"covered\":", Json(layout::CoveredByPanel(c)), "}"});
    }
    return out + "]";
}

std::string Window(const layout::TWindow& w)
{
    return Joined({"{\"name\":", Json(w.Name), ",\"caption\":", Json(w.Caption), ",\"left\":", Json(w.Left),
                   ",\"top\":", Json(w.Top), ",\"width\":", Json(w.ClientWidth), ",\"height\":", Json(w.ClientHeight),
                   ",\"font\":", Font(w.Font), "}"});
}

// What the browser throws without a text.
struct TUntoldError {};

// A printout the browser refused (see js_print_certificate) becomes the error it
// gave: its text, taken over from the page's memory, or one without a text.
void ThrowIfRefused(int refusal, char* message)
{
    if (refusal == 0) return;
    if (refusal != 1) throw TUntoldError{};
    const std::string text(message);
    std::free(message);
    throw std::runtime_error(text);
}

int Length(const layout::TControl& control) { return static_cast<int>(control.Name.size()); }

// The page's controls, for the shared main window.
class TWebPort final : public ITablePort {
public:
    void SetText(const layout::TControl& control, const std::string& text) override
    {
        js_set_text(control.Name.data(), Length(control), text.c_str());
    }
    void SetVisible(const layout::TControl& control, bool visible) override
    {
        js_set_visible(control.Name.data(), Length(control), visible ? 1 : 0);
    }
    void SetEnabled(const layout::TControl& control, bool enabled) override
    {
        js_set_enabled(control.Name.data(), Length(control), enabled ? 1 : 0);
    }
    void SetTop(const layout::TControl& control, int top) override
    {
        js_set_top(control.Name.data(), Length(control), top);
    }
    void SetMarked(const layout::TControl& control, bool marked) override
    {
        js_set_marked(control.Name.data(), Length(control), marked ? 1 : 0);
    }
    bool Checked(const layout::TControl& control) const override
    {
        return js_checked(control.Name.data(), Length(control)) != 0;
    }
    void SetChecked(const layout::TControl& control, bool checked) override
    {
        js_set_checked(control.Name.data(), Length(control), checked ? 1 : 0);
    }
    int Count() const override { return rules::CountValue(CountText()); }
    void SetCount(int value) override
    {
        const std::string text = std::to_string(value);
        if (CountText() != text) js_set_count(text.c_str());
    }
    void SetGauge(int minimum, int maximum, int progress) override
    {
        const int percent = rules::GaugePercent(minimum, maximum, ProgressInRange(minimum, maximum, progress));
        js_set_gauge(percent, rules::GaugeText(percent).c_str());
    }
    // The page's script moves the focus itself once a click is handled.
    void PanelReach(bool) override {}
    TMessageResult ShowMessage(const std::string& text, TMessageButtons buttons) override
    {
        return js_show_message(text.c_str(), buttons == TMessageButtons::OkCancel ? 1 : 0) != 0
                   ? TMessageResult::Ok
                   : TMessageResult::Cancel;
    }
    void PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                          const std::string& range) override;
    void PrintCard(const TFinishedRound& round) override;
    // The page's script opens its About window itself, before a click reaches the program.
    void ShowAbout() override {}

private:
    static std::string CountText()
    {
        char* text = js_count_text();
        std::string value(text);
        std::free(text);
        return value;
    }
};

// The print page: A4 in CSS pixels (96 to the inch), a whole number of them.
constexpr int kPageWidth = 793;
constexpr int kPageHeight = 1122;
constexpr int kPagePixelsPerInch = 96;

// The date as a Polish short date, day.month.year, whatever the browser's language.
std::string PolishDate(int yyyymmdd)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", yyyymmdd % 100, yyyymmdd / 100 % 100, yyyymmdd / 10000);
    return text;
}

void TWebPort::PrintCertificate(const std::string& name, const std::string& grade, const std::string& scope,
                                const std::string& range)
{
    const int namePixels = page::FontPixels(kNamePointSize, kPagePixelsPerInch);
    const int linePixels = page::FontPixels(kLinePointSize, kPagePixelsPerInch);
    const page::TPageLayout placed = page::PageLayout(kPageWidth, kPageHeight, js_text_height(linePixels));
    const auto texts = page::Texts(name, grade, scope, range, PolishDate(js_today()));
    // Appended piece by piece: a chain of temporaries costs the page much code.
    std::string json;
    const auto add = [&json](std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts) json += part;
    };
    add({"{\"width\":", Json(kPageWidth), ",\"height\":", Json(kPageHeight), ",\"picture\":["});
    add({Json(placed.Picture.Left), ",", Json(placed.Picture.Top), ",", Json(placed.Picture.Right), ",",
         Json(placed.Picture.Bottom), "],\"lines\":["});
    for (int i = 0; i < kCertificateLines; ++i) {
        const auto& at = placed.LineTops[static_cast<std::size_t>(i)];
        if (i > 0) json += ',';
        add({"{\"x\":", Json(at.X), ",\"y\":", Json(at.Y), ",\"pixels\":", Json(i == 0 ? namePixels : linePixels),
             ",\"text\":", Json(texts[static_cast<std::size_t>(i)]), "}"});
    }
    json += "]}";
    char* failure = nullptr;
    const int refusal = js_print_certificate(json.c_str(), &failure);
    ThrowIfRefused(refusal, failure);
}

// The widths of the card's text, as the page's fonts give them.
class TPageWidths final : public card::ITextWidth {
public:
    explicit TPageWidths(int pixels) : pixels_(pixels) {}
    int LineWidth(std::string_view text) const override { return js_text_width(pixels_, std::string(text).c_str()); }

private:
    int pixels_;
};

void TWebPort::PrintCard(const TFinishedRound& round)
{
    const int titlePixels = page::FontPixels(card::kTitlePointSize, kPagePixelsPerInch);
    const int linePixels = page::FontPixels(card::kLinePointSize, kPagePixelsPerInch);
    const TPageWidths widths(linePixels);
    card::TCardMeasures measures;
    measures.PageWidth = kPageWidth;
    measures.PageHeight = kPageHeight;
    measures.TitleHeight = js_text_height(titlePixels);
    measures.LineHeight = js_text_height(linePixels);
    measures.Widths = &widths;
    js_card_begin(kPageWidth, kPageHeight);
    for (const card::TCardLine& line : card::CardLines(round, PolishDate(js_today()), measures)) {
        js_card_line(line.Page, line.X, line.Y, line.Font == card::TFont::Title ? titlePixels : linePixels,
                     line.Text.c_str());
    }
    char* failure = nullptr;
    const int refusal = js_print_card(&failure);
    ThrowIfRefused(refusal, failure);
}

struct TProgram {
    TWebPort port;
    TQuizRandom random;
    TSystemClock clock;
    TTableWindow window{port, random, clock};
};

// A window that shows nothing and answers every message with OK, for a rehearsal.
class TSilentPort final : public ITablePort {
public:
    void SetText(const layout::TControl&, const std::string&) override {}
    void SetVisible(const layout::TControl&, bool) override {}
    void SetEnabled(const layout::TControl&, bool) override {}
    void SetTop(const layout::TControl&, int) override {}
    void SetMarked(const layout::TControl&, bool) override {}
    bool Checked(const layout::TControl&) const override { return false; }
    void SetChecked(const layout::TControl&, bool) override {}
    int Count() const override { return rules::kCountMinimum; }
    void SetCount(int) override {}
    void SetGauge(int, int, int) override {}
    void PanelReach(bool) override {}
    TMessageResult ShowMessage(const std::string&, TMessageButtons) override { return TMessageResult::Ok; }
    void PrintCertificate(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void PrintCard(const TFinishedRound&) override {}
    void ShowAbout() override {}
};

std::unique_ptr<TProgram>& Program()
{
    static std::unique_ptr<TProgram> program;
    return program;
}

// An error that leaves a handler is reported in the standard error box,
// captioned with the program's title, and the program carries on.
template <typename Handler>
void Handle(Handler handler)
{
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = rules::kUnknownError;
    }
    // The program file's title; a page opened by its folder's address has no file
    // name, and takes the main window's caption.
    char* file = js_page_file();
    std::string caption = rules::ApplicationTitle(file);
    std::free(file);
    if (caption.empty()) caption = layout::MainWindow().Caption;
    js_show_report(caption.c_str(), rules::ErrorReportText(message).c_str());
}

} // namespace

} // namespace lumarek::web

using lumarek::web::Program;

extern "C" {

// The layout table, the About window's addresses and the page's fixed sizes, as JSON.
EMSCRIPTEN_KEEPALIVE const char* lmk_layout()
{
    using namespace lumarek;
    using namespace lumarek::web;
    static const std::string json = [] {
        const layout::TAboutTexts& about = layout::AboutTexts();
        return Joined({"{\"main\":",
                       Window(layout::MainWindow()),
                       ",\"about\":",
                       Window(layout::AboutWindow()),
                       ",\"mainControls\":",
                       Controls(layout::MainWindowControls()),
                       ",\"aboutControls\":",
                       Controls(layout::AboutWindowControls()),
                       ",\"colours\":{\"buttonFace\":",
                       Json(Colour(layout::kButtonFace)),
                       ",\"threeDLight\":",
                       Json(Colour(layout::kThreeDLight)),
                       ",\"disc\":",
                       Json(Colour(layout::kDisc)),
                       ",\"shadow\":",
                       Json(Colour(layout::kThreeDShadow)),
                       ",\"highlight\":",
                       Json(Colour(layout::kThreeDHighlight)),
                       ",\"mark\":",
                       Json(Colour(layout::kMarkColour)),
                       "},\"mark\":{\"outline\":",
                       Json(layout::kMarkOutline),
                       ",\"description\":",
                       Json(layout::kMarkDescription),
                       "},\"links\":{\"Label5\":",
                       Json(about.Website),
                       ",\"Label17\":",
                       Json(layout::MailAddress(about.Email, about.MailSubject)),
                       "}}"});
    }();
    return json.c_str();
}

// Makes the window's engine: the prefix table filled, the answer buttons at their places.
EMSCRIPTEN_KEEPALIVE void lmk_create()
{
    Program() = std::make_unique<lumarek::web::TProgram>();
    Program()->window.FormCreate();
}

// The teacher's preset of the address's fragment, taken once at start-up before
// the window shows; each setting it skips is named in the console.
EMSCRIPTEN_KEEPALIVE void lmk_preset(const char* fragment)
{
    const lumarek::preset::TPreset preset = lumarek::preset::FromFragment(fragment);
    if (!preset.Notes.empty()) js_note(preset.Notes.c_str());
    Program()->window.ApplyPreset(preset);
}

// The teacher's link: 0 offers it (again, after a change) unless the settings
// are locked, 1 gives its fragment with the panel's settings as they stand,
// 2 has it say that its address is copied.
EMSCRIPTEN_KEEPALIVE const char* lmk_teachers_link(int what)
{
    static std::string fragment;
    lumarek::TTableWindow& window = Program()->window;
    if (what == 0) window.OfferTeachersLink();
    if (what == 1) fragment = window.TeachersFragment();
    if (what == 2) window.TeachersLinkCopied();
    return what == 1 ? fragment.c_str() : "";
}

// A round begun, answered once and stopped in a window of its own that shows
// nothing, so that the pupil's first START finds the program's code ready.
EMSCRIPTEN_KEEPALIVE void lmk_rehearse()
{
    using namespace lumarek;
    web::TSilentPort port;
    TQuizRandom random;
    TSystemClock clock;
    TTableWindow window{port, random, clock};
    // Nothing of it is shown: a rehearsal that fails leaves the pupil's START to report it.
    try {
        window.FormCreate();
        for (const std::string_view control : {"BitBtn1", "ODP1", "BitBtn3", "BitBtn2"}) window.Click(control);
    } catch (...) {
    }
}

// A click on a control of the main window, by its name.
EMSCRIPTEN_KEEPALIVE void lmk_click(const char* name)
{
    const std::string_view control(name);
    lumarek::web::Handle([&] { Program()->window.Click(control); });
}

// The count field's rules.
EMSCRIPTEN_KEEPALIVE int lmk_count_allowed(int character, int decimalSeparator)
{
    return lumarek::rules::CountCharacterAllowed(static_cast<char32_t>(character),
                                                 static_cast<char32_t>(decimalSeparator))
               ? 1
               : 0;
}
// What a paste leaves in the count field, or nothing (a null pointer) when it is refused.
// Positions count characters. The caller frees the text.
EMSCRIPTEN_KEEPALIVE char* lmk_count_pasted(const char* text, int selectionStart, int selectionLength,
                                            const char* pasted, int decimalSeparator)
{
    using lumarek::web::FromUtf8;
    const auto result = lumarek::rules::CountPasted(FromUtf8(text), static_cast<std::size_t>(selectionStart),
                                                    static_cast<std::size_t>(selectionLength), FromUtf8(pasted),
                                                    static_cast<char32_t>(decimalSeparator));
    if (!result) return nullptr;
    const std::string utf8 = lumarek::web::ToUtf8(*result);
    char* out = static_cast<char*>(std::malloc(utf8.size() + 1));
    std::memcpy(out, utf8.c_str(), utf8.size() + 1);
    return out;
}

// Shows a range and a progress on the gauge, as the round does: for the page's tests.
EMSCRIPTEN_KEEPALIVE void lmk_show_gauge(int minimum, int maximum, int progress)
{
    Program()->window.SetGauge(minimum, maximum, progress);
}

EMSCRIPTEN_KEEPALIVE int lmk_count_length() { return lumarek::rules::kCountLength; }
EMSCRIPTEN_KEEPALIVE int lmk_count_value(const char* text) { return lumarek::rules::CountValue(text); }
EMSCRIPTEN_KEEPALIVE int lmk_count_corrected(int value) { return lumarek::rules::CountCorrected(value); }
EMSCRIPTEN_KEEPALIVE int lmk_count_stepped(int value, int steps) { return lumarek::rules::CountStepped(value, steps); }
EMSCRIPTEN_KEEPALIVE int lmk_count_minimum() { return lumarek::rules::kCountMinimum; }
EMSCRIPTEN_KEEPALIVE int lmk_count_maximum() { return lumarek::rules::kCountMaximum; }

// Where the gauge's per-cent text begins along a side.
EMSCRIPTEN_KEEPALIVE int lmk_gauge_text_offset(int side, int extent)
{
    return lumarek::rules::GaugeTextOffset(side, extent);
}

} // extern "C"
