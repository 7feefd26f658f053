#pragma once

// The result card of a finished round, the same for every printing service: its
// texts, where each goes and where the pages break. Places are in the device's
// pixels; the device says how high its text is and, for long lines, how wide.

#include "quiz.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::card {

inline constexpr int kTitlePointSize = 14;
inline constexpr int kLinePointSize = 11;

inline constexpr char kTitle[] = "Lumarek – karta wyniku";
inline constexpr char kNameLine[] = "Imię i nazwisko: ……";
inline constexpr char kNoMistakes[] = "Wszystkie odpowiedzi są poprawne.";
inline constexpr char kMistakesHeading[] = "Błędne odpowiedzi i pominięte pytania:";
inline constexpr char kSkipped[] = "pominięte";

enum class TFont : std::uint8_t { Title, Line };

// One line of text: the top-left corner of its text cell, its font and its page
// (from 0).
struct TCardLine {
    std::string Text;
    TFont Font = TFont::Line;
    int X = 0;
    int Y = 0;
    int Page = 0;
    friend bool operator==(const TCardLine&, const TCardLine&) = default;
};

// How wide a text is in the 11-point font, in the device's pixels.
class ITextWidth {
public:
    virtual int LineWidth(std::string_view text) const = 0;

protected:
    ~ITextWidth() = default;
};

struct TCardMeasures {
    int PageWidth = 0;
    int PageHeight = 0;
    int TitleHeight = 0; // the height of the text in the 14-point font
    int LineHeight = 0;  // the height of the text in the 11-point font
    // The widths of the texts; when not given, no line is too long.
    const ITextWidth* Widths = nullptr;
};

// The texts of the card in reading order, before they are placed and wrapped:
// the title, the date, the line for the name, the settings, the result as the
// summary gave it, then each question answered wrongly or skipped with the
// pupil's answer and the right one. dateText: today's date as the certificate
// writes it.
std::vector<std::string> CardTexts(const TFinishedRound& round, std::string_view dateText);

// The line under a question: "Twoja odpowiedź: mega; poprawna odpowiedź: kilo",
// with "pominięte" for the pupil's answer to a skipped question.
std::string AnswersText(std::string_view pupilAnswer, std::string_view rightAnswer);

// "Strona 2 z 3", at the foot of each page of a card of more than one page.
std::string PageNumberText(int page, int pages);

// Margins: a tenth of the width left and right, a sixteenth of the height at the
// top and at the foot, where the page number goes. The title is followed by its
// own line step, every other line by the step of the 11-point text (LineStep,
// as on the certificate); half a step parts the groups. A question with its
// answers never parts across pages (nor the list's heading from its first
// question): a group that does not fit begins the next page. A line too wide is
// wrapped at its spaces, its continuation indented by a twenty-fifth of the
// width, as is the answers' line under its question.
// The lines page by page, each page's in reading order; never empty.
std::vector<TCardLine> CardLines(const TFinishedRound& round, std::string_view dateText, const TCardMeasures& measures);
// How many pages the lines fill.
inline int PageCount(const std::vector<TCardLine>& lines) { return lines.empty() ? 0 : lines.back().Page + 1; }

} // namespace lumarek::card
