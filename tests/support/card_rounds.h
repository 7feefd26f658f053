#pragma once

// The rounds whose result card every front end prints and reads back, with
// what the card says of each, worked out by hand. A round's acts are one for
// each question: 'R' (answered right), 'W' (answered wrongly), 'S' (skipped
// with DALEJ).

#include <array>
#include <ostream>
#include <string_view>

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

} // namespace lumarek::testing
