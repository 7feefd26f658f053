#pragma once

// The cases that every front end runs through its own window, so that the Qt
// program and the Windows program are proven to behave alike: the count field's
// keys, pastes, arrow steps and corrections, the gauge's per cent, the round
// summary's buttons, the error report and the pictures' transparency. Plain C++,
// no window toolkit.
//
// Every expected value is worked out by hand from the program's rules, not
// taken from the code under test. Texts are UTF-8.

#include <ostream>
#include <string>
#include <string_view>

namespace lumarek::parity {

// Stands in a text for the user's decimal separator: the front end puts its
// own in its place (WithSeparator) before it types or pastes the text.
inline constexpr char kSeparator = '#';

// `text` with each kSeparator replaced by `separator`.
inline std::string WithSeparator(std::string_view text, std::string_view separator)
{
    std::string result;
    for (const char c : text) {
        if (c == kSeparator) {
            result += separator;
        } else {
            result += c;
        }
    }
    return result;
}

// Keys typed into the count field, one character after another, after the
// field's text was set to `before` with `length` characters selected from
// `start` on (the caret at `start` when none are). "\r" is the Enter key.
// `round`: the count of the round that START then begins.
struct TCountKeys {
    const char* label;
    const char* before;
    int start, length;
    const char* typed;
    const char* shown; // the field's text after typing
    int beeps;
    int round;
};

inline constexpr TCountKeys kCountKeys[] = {
    {"too small", "", 0, 0, "5", "5", 0, 10},
    {"too large", "", 0, 0, "99", "99", 0, 50},
    {"in range", "", 0, 0, "37", "37", 0, 37},
    {"nothing typed", "", 0, 0, "", "", 0, 10},
    {"letters", "", 0, 0, "ab", "", 2, 10},
    {"a third digit", "", 0, 0, "123", "12", 1, 12},
    {"Enter", "", 0, 0, "4\r", "4", 1, 10},
    {"plus sign", "", 0, 0, "+2", "+2", 0, 10},
    {"minus sign", "", 0, 0, "-", "-", 0, 10},
    {"decimal separator", "", 0, 0, "1#", "1#", 0, 10},
    {"blank and star", "", 0, 0, " *", "", 2, 10},
    {"a Polish letter", "", 0, 0, "ł", "", 1, 10},
    {"over the whole text", "10", 0, 2, "3", "3", 0, 10},
    {"two digits over the whole text", "10", 0, 2, "45", "45", 0, 45},
    {"into a full field", "10", 2, 0, "5", "10", 1, 10},
    {"over one digit", "10", 1, 1, "5", "15", 0, 15},
    {"before a digit", "5", 0, 0, "2", "25", 0, 25},
};

// A paste into the count field, over `length` characters from `start` on.
// Decided rule: a paste is taken as far as the field's two characters have
// room, as typing its characters one by one would take it ("123" into an
// empty field leaves "12"); a paste with any character the field does not
// take is refused whole, and the field keeps its text.
struct TCountPaste {
    const char* label;
    const char* before;
    int start, length;
    const char* pasted;
    const char* shown;
    int round;
};

inline constexpr TCountPaste kCountPastes[] = {
    {"one digit", "", 0, 0, "7", "7", 10},
    {"two digits", "", 0, 0, "45", "45", 45},
    {"three digits", "", 0, 0, "123", "12", 12},
    {"a letter first", "", 0, 0, "x1", "", 10},
    {"a letter last", "", 0, 0, "12a", "", 10},
    {"letters only", "5", 1, 0, "ab", "5", 10},
    {"a sign", "", 0, 0, "+", "+", 10},
    {"over the whole text", "10", 0, 2, "37", "37", 37},
    {"too long over the whole text", "10", 0, 2, "371", "37", 37},
    {"into a full field", "10", 2, 0, "5", "10", 10},
    {"after one digit", "1", 1, 0, "56", "15", 15},
    {"over one digit", "10", 1, 1, "5", "15", 15},
    {"the decimal separator", "", 0, 0, "2#", "2#", 10},
};

// The Up or Down key pressed `presses` times in a field holding `before`.
struct TCountSteps {
    const char* before;
    bool up;
    int presses;
    const char* shown;
};

inline constexpr TCountSteps kCountSteps[] = {
    {"10", false, 1, "10"}, {"10", true, 1, "11"},  {"49", true, 3, "50"}, {"50", true, 1, "50"},
    {"50", false, 2, "48"}, {"5", true, 1, "10"},   {"5", false, 1, "10"}, {"99", false, 1, "50"},
    {"99", true, 1, "50"},  {"", true, 1, "11"},    {"+7", true, 1, "10"}, {"30", false, 1, "29"},
    {"11", false, 3, "10"}, {"-5", false, 1, "10"},
};

// What the field shows once the focus has left it (Tab).
struct TCountCorrection {
    const char* typed;
    const char* shown;
};

inline constexpr TCountCorrection kCountCorrections[] = {
    {"5", "10"},  {"77", "50"}, {"", "10"},   {"42", "42"}, {"10", "10"}, {"50", "50"},
    {"+7", "10"}, {"-3", "10"}, {"07", "10"}, {"+", "10"},  {"1#", "10"},
};

// The gauge's per cent for a range and a progress; the gauge keeps its
// progress within the range.
struct TGaugeCase {
    int minimum, maximum, progress;
    const char* shown;
};

inline constexpr TGaugeCase kGaugeCases[] = {
    {0, 56, 22, "39%"}, {0, 10, 0, "0%"},   {0, 10, 1, "10%"},   {0, 11, 7, "63%"},
    {0, 3, 2, "66%"},   {0, 50, 49, "98%"}, {0, 10, 10, "100%"}, {0, 10, 12, "100%"},
    {0, 10, -1, "0%"},  {5, 5, 5, "0%"},    {0, 50, 50, "100%"}, {10, 30, 15, "25%"},
};

// The round summary after `correct` right answers in a round of `count`: the
// offer of a certificate brings OK and Cancel, else OK alone; OK is the
// default either way, so Enter takes it.
struct TSummaryCase {
    int count, correct;
    int percent;
    bool okAndCancel;
};

inline constexpr TSummaryCase kSummaryCases[] = {
    {10, 8, 80, false}, {10, 9, 90, true},   {10, 10, 100, true}, {10, 0, 0, false},
    {16, 13, 81, true}, {21, 17, 80, false}, {25, 21, 84, true},
};

// A key pressed on the round summary, and whether it asks for the certificate:
// Esc takes Cancel where the box offers the certificate (nothing is printed,
// the next round begins all the same) and OK where OK stands alone.
enum class TSummaryKey { Enter, Escape };

struct TSummaryKeyCase {
    const char* label;
    int count, correct;
    TSummaryKey key;
    bool prints;
};

inline void PrintTo(const TSummaryKeyCase& c, std::ostream* out) { *out << c.label; }

inline constexpr TSummaryKeyCase kSummaryKeyCases[] = {
    {"Enter on the offer", 10, 10, TSummaryKey::Enter, true},
    {"Esc on the offer", 10, 10, TSummaryKey::Escape, false},
    {"Esc on the offer after 9 of 10", 10, 9, TSummaryKey::Escape, false},
    {"Esc on a summary without the offer", 10, 8, TSummaryKey::Escape, false},
};

// The cross-hatch over the button face, read in a strip of the window where
// nothing else is drawn (window coordinates): a tile of 8 × 8 pixels holding one
// whole row and one whole column in the hatch's colour, whatever its phase. A
// diagonal hatch has no whole row or column.
struct THatchStrip {
    const char* label;
    int left, top, width, height;
    int fullRows, fullColumns; // rows and columns all in the hatch's colour
};

inline constexpr THatchStrip kHatchStrips[] = {
    {"left of the panel", 0, 200, 8, 16, 2, 1},
    {"above the band", 120, 0, 16, 8, 1, 2},
};

// The standard error report: the error's text (nullptr: an error that carries
// none), the text shown, and a stop icon with the application title as caption.
struct TErrorCase {
    const char* message;
    const char* shown;
};

inline constexpr TErrorCase kErrorCases[] = {
    {"Printer selected is not valid", "Printer selected is not valid."},
    {"There is no default printer currently selected", "There is no default printer currently selected."},
    {"Done.", "Done."},
    {"Why?", "Why?."},
    {"Stop!", "Stop!"},
    {"wystąpił błąd", "wystąpił błąd."},
    {"Brak drukarki", "Brak drukarki."},
    {"Koniec.", "Koniec."},
    {"Uwaga!", "Uwaga!"},        // '!' lies below '.'
    {"a-", "a-"},                // '-' lies just below '.'
    {"ścieżka /", "ścieżka /."}, // '/' lies just above '.'
    {"strona 2", "strona 2."},
    {"spacja ", "spacja "},
    {"zażółć gęślą jaźń", "zażółć gęślą jaźń."},
    {"", ""},
    {nullptr, "Wystąpił nieznany błąd."},
};

// The application title, the error report's caption, from the program file's path.
struct TTitleCase {
    const char* path;
    const char* title;
};

inline constexpr TTitleCase kTitleCases[] = {
    {"C:\\Program Files\\Lumarek\\lumarek.exe", "lumarek"},
    {"C:\\Program Files\\Lumarek\\Lumarek.exe", "Lumarek"},
    {"D:\\LUMAREK.EXE", "Lumarek"},
    {"/usr/bin/lumarek", "lumarek"},
    {"Drill.Old.exe", "Drill"},
    {"X", "X"},
    {"/tmp/x", "x"},
    {"C:/Program Files/Lumarek/LUMAREK.EXE", "Lumarek"},
    {"/opt/LuMaRek.bin.old", "Lumarek"},
    {"/tmp/ŁUK.exe", "Łuk"},
    {"LUMARĘK.exe", "Lumaręk"},
    {"ŁÓDŹ.EXE", "Łódź"},
    {"C:\\ZAŻÓŁĆ GĘŚLĄ JAŹŃ.exe", "Zażółć gęślą jaźń"},
};

// The pictures on the main window: the control that shows each, its picture file
// (in resources/, at 1×) and the picture's size. Neither drawing reaches its
// picture's corners (the logo's case and disc lie within 3..79 across and 10..72
// down; the START picture's ball, of radius 6.65 round 8.5, 8, ends short of every
// side), so at the four corners the window shows what lies beneath the picture:
// for the logo the cross-hatch, the button face or the light band, for the START
// picture its button's face.
struct TPictureCase {
    const char* control;
    const char* file;
    int width, height;
    unsigned beneath[3]; // 0xRRGGBB, the first `beneathCount` of them
    int beneathCount;
};

inline constexpr TPictureCase kPictureCases[] = {
    {"Image1", "logo.png", 82, 72, {0xE1E3DD, 0xECE9D8, 0xF1EFE2}, 3},
    {"BitBtn1", "start.png", 17, 16, {0xECE9D8}, 1},
};

} // namespace lumarek::parity
