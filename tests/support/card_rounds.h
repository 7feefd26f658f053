#pragma once

// The rounds whose result card every front end prints and reads back, with
// what the card says of each, worked out by hand. A round's acts are one for
// each question: 'R' (answered right), 'W' (answered wrongly), 'S' (skipped
// with DALEJ).

#include "answer_key.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::testing {

struct TCardRound {
    std::string_view label;
    int questions;
    bool commonOnly;             // CheckBox1
    std::array<bool, 4> known;   // CheckBox2 .. CheckBox5
    std::string_view acts;       // one for each question
    std::string_view rightOfAll; // the score of all the questions
    std::string_view percent;    // as the summary gave it
    std::string_view grade;      // as the summary gave it
    std::string_view remark;     // as the summary gave it
    std::string_view scope;      // the settings' lines
    std::string_view range;
    bool offersCertificate; // the summary's OK and Cancel
    int pages;
};

inline void PrintTo(const TCardRound& r, std::ostream* out) { *out << r.label; }

inline constexpr TCardRound kCardRounds[] = {
    {"perfect",
     10,
     true,
     {false, false, false, false},
     "RRRRRRRRRR",
     "Poprawne odpowiedzi: 10 z 10",
     "Twoja skuteczność to: 100 %",
     "Uzyskana ocena: celujący",
     "Wspaniale zapamiętałeś przedrostki, jednak aby być pewnym swojej wiedzy zwiększ liczbę pytań do minimum 20.",
     "Pytania o przedrostki najczęściej używane",
     "Zakres: Wszystko",
     true,
     1},
    {"all skipped",
     10,
     false,
     {true, false, false, false},
     "SSSSSSSSSS",
     "Poprawne odpowiedzi: 0 z 10",
     "Twoja skuteczność to: 0 %",
     "Uzyskana ocena: niedostateczny",
     "Nie zapamiętałeś nazwy przedrostków i ich znaczenia. Powinieneś powtórzyć test",
     "Pytania o wszystkie przedrostki",
     "Zakres: Bez nazw przedrostków",
     false,
     1},
    // 7 of 11 is 63.6 %: the card says 63, as the summary does.
    {"mixed, the last question wrong",
     11,
     false,
     {false, true, false, true},
     "RSRWRRRSRRW",
     "Poprawne odpowiedzi: 7 z 11",
     "Twoja skuteczność to: 63 %",
     "Uzyskana ocena: dostateczny",
     "Słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test",
     "Pytania o wszystkie przedrostki",
     "Zakres: Bez symboli przedrostków, Bez liczb oznaczających przedrostki",
     false,
     1},
    {"50 questions, 20 mistakes",
     50,
     true,
     {false, false, true, false},
     "RRWRSRRWRSRRWRSRRWRSRRWRSRRWRSRRWRSRRWRSRRWRSRRWRS",
     "Poprawne odpowiedzi: 30 z 50",
     "Twoja skuteczność to: 60 %",
     "Uzyskana ocena: dostateczny",
     "Słabo zapamiętałeś nazwy przedrostków i ich znaczenie. Powinieneś powtórzyć test",
     "Pytania o przedrostki najczęściej używane",
     "Zakres: Bez wykładników potęg",
     false,
     2},
};

// A question answered wrongly or skipped, as the window showed it.
struct TSeenMistake {
    int number; // from 1, in the round
    std::string question;
    std::optional<std::string> pupil; // none for a skip
    std::string right;
};

// Made-up mistakes for a round of the table, for a card printed without
// playing: question n asks for the power of ten of prefix row (n mod 16) + 1
// given its name; a wrong answer is the next row's power.
inline std::vector<TSeenMistake> MadeUpMistakes(const TCardRound& r)
{
    std::vector<TSeenMistake> seen;
    for (std::size_t i = 0; i < r.acts.size(); ++i) {
        if (r.acts[i] == 'R') continue;
        const int number = static_cast<int>(i) + 1;
        const int row = number % 16 + 1;
        seen.push_back(
            {number, "Przedrostek \"" + PrefixFact(row, 1) + "\" to liczba równa następującej potędze liczby dziesięć:",
             r.acts[i] == 'W' ? std::optional<std::string>(PrefixFact(row % 16 + 1, 3)) : std::nullopt,
             PrefixFact(row, 3)});
    }
    return seen;
}

// The right answers of the round.
inline int RightAnswers(const TCardRound& r)
{
    int n = 0;
    for (const char a : r.acts) n += a == 'R' ? 1 : 0;
    return n;
}

// The card's lines in reading order, as the pupil reads them (without the page
// numbers, and with no line wrapped).
inline std::vector<std::string> ExpectedCardLines(const TCardRound& r, const std::vector<TSeenMistake>& seen,
                                                  std::string_view date)
{
    std::vector<std::string> lines{
        "Lumarek – karta wyniku",  "Data: " + std::string(date),
        "Imię i nazwisko: ……",     "Liczba pytań: " + std::to_string(r.questions),
        std::string(r.scope),      std::string(r.range),
        std::string(r.rightOfAll), std::string(r.percent),
        std::string(r.grade),      std::string(r.remark),
    };
    if (seen.empty()) lines.emplace_back("Wszystkie odpowiedzi są poprawne.");
    if (!seen.empty()) lines.emplace_back("Błędne odpowiedzi i pominięte pytania:");
    for (const TSeenMistake& m : seen) {
        lines.push_back("Pytanie " + std::to_string(m.number) + ": " + m.question);
        lines.push_back("Twoja odpowiedź: " + m.pupil.value_or("pominięte") + "; poprawna odpowiedź: " + m.right);
    }
    return lines;
}

} // namespace lumarek::testing
