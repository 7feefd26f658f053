#pragma once

// The teacher's presets that the parser's own test and every front end's real
// entry run: each as an address's fragment (the web page) and as command-line
// options (the desktop programs: each setting between "&"s becomes one
// argument with "--" before it). What each gives is worked out by hand from
// the settings' rules; `named` lists, in order, what the console's lines
// name ("|" between them), each line naming one skipped or corrected setting.
// Plain C++, no window toolkit.

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::testing {

struct TPresetCase {
    std::string_view label;
    // The fragment: head, then `repeat` written `times` times, then tail.
    std::string_view head;
    std::string_view repeat;
    int times;
    std::string_view tail;
    // The panel it gives: the count field's text, CheckBox1..CheckBox6, locked.
    int count;
    bool commonOnly;
    std::array<bool, 4> known; // CheckBox2..CheckBox5
    bool showRightAnswer;
    bool locked;
    std::string_view named;
    bool conversion = false; // CheckBox7

    std::string Fragment() const
    {
        std::string fragment(head);
        for (int i = 0; i < times; ++i) fragment += repeat;
        fragment += tail;
        return fragment;
    }

    // The same settings as the program's arguments.
    std::vector<std::string> Arguments() const
    {
        std::vector<std::string> arguments;
        const std::string fragment = Fragment();
        std::string_view rest = fragment;
        while (!rest.empty()) {
            const std::size_t amp = rest.find('&');
            if (amp != 0) arguments.push_back("--" + std::string(rest.substr(0, amp)));
            if (amp == std::string_view::npos) break;
            rest.remove_prefix(amp + 1);
        }
        return arguments;
    }

    // What the lines name, one entry a line.
    std::vector<std::string> Named() const
    {
        std::vector<std::string> names;
        std::string_view rest = named;
        while (!rest.empty()) {
            const std::size_t bar = rest.find('|');
            names.emplace_back(rest.substr(0, bar));
            if (bar == std::string_view::npos) break;
            rest.remove_prefix(bar + 1);
        }
        return names;
    }
};

inline void PrintTo(const TPresetCase& c, std::ostream* out) { *out << c.label; }

inline constexpr std::array<bool, 4> kNoneKnown{false, false, false, false};

// clang-format off
inline constexpr TPresetCase kPresetCases[] = {
    {"no preset", "", "", 0, "", 10, false, kNoneKnown, false, false, ""},
    {"good: the class 7 round, locked", "pytania=20&znam=nazwy&zablokuj", "", 0, "",
     20, false, {true, false, false, false}, false, true, ""},
    {"good: every setting, not locked", "pytania=35&czeste&znam=symbole,liczby&pokazuj", "", 0, "",
     35, true, {false, true, false, true}, true, false, ""},
    {"flags written with =1 and =0", "czeste=1&pokazuj=0&zablokuj=1", "", 0, "",
     10, true, kNoneKnown, false, true, ""},
    {"partial: an unreadable count, an unknown kind and flag value", "pytania=abc&czeste&znam=nazwy,kolory&pokazuj=tak", "", 0, "",
     10, true, {true, false, false, false}, false, false, "pytania=abc|znam=kolory|pokazuj=tak"},
    {"repeated: the last of each wins", "pytania=20&znam=nazwy&czeste=1&pytania=30&znam=liczby&czeste=0", "", 0, "",
     30, false, {false, false, false, true}, false, false, ""},
    {"repeated: an unreadable last leaves the one before", "pytania=40&pytania=", "", 0, "",
     40, false, kNoneKnown, false, false, "pytania="},
    {"unknown settings, and names are written in lower case", "kolor=niebieski&pytania=25&Pytania=40&zablokuj&", "", 0, "",
     25, false, kNoneKnown, false, true, "kolor=niebieski|Pytania=40"},
    {"a setting that takes a value, without one", "znam&pytania&pokazuj", "", 0, "",
     10, false, kNoneKnown, true, false, "znam|pytania"},
    {"out of range: below 10", "pytania=5", "", 0, "", 10, false, kNoneKnown, false, false, "pytania=5"},
    {"out of range: above 50", "pytania=99&zablokuj", "", 0, "", 50, false, kNoneKnown, false, true, "pytania=99"},
    {"out of range: negative", "pytania=-30", "", 0, "", 10, false, kNoneKnown, false, false, "pytania=-30"},
    {"out of range: far too many digits", "pytania=123456789012345678901234567890", "", 0, "",
     50, false, kNoneKnown, false, false, "pytania=123456789012345678901234567890"},
    {"in range with a sign and a leading zero", "pytania=+015", "", 0, "", 15, false, kNoneKnown, false, false, ""},
    {"encoded: ASCII escapes are read", "pytania=%32%35&znam=nazwy%2Cwykladniki&%7Aablokuj", "", 0, "",
     25, false, {true, false, true, false}, false, true, ""},
    {"encoded: a Polish letter, a broken escape", "znam=wyk%C5%82adniki&pytania=%2&czeste", "", 0, "",
     10, true, kNoneKnown, false, false, "znam=wyk%C5%82adniki|pytania=%2"},
    {"not ASCII as written", "pytania=15&znam=wykładniki", "", 0, "", 15, false, kNoneKnown, false, false,
     "znam=wyk??adniki"},
    {"all four kinds known, locked: START refuses", "znam=nazwy,symbole,wykladniki,liczby&zablokuj", "", 0, "",
     10, false, {true, true, true, true}, false, true, ""},
    {"exactly 1000 characters", "pytania=20&", "czeste=1&", 109, "zablokuj",
     20, true, kNoneKnown, false, true, ""},
    {"conversion rounds, locked", "pytania=20&czeste&zamiana&zablokuj", "", 0, "",
     20, true, kNoneKnown, false, true, "", true},
    {"conversion as =1 and =0: the last wins, an unreadable value is named", "zamiana=1&zamiana=tak&pokazuj&zamiana=0", "", 0, "",
     10, false, kNoneKnown, true, false, "zamiana=tak", false},
    {"conversion with every kind known, locked: START plays", "znam=nazwy,symbole,wykladniki,liczby&zamiana=1&zablokuj", "", 0, "",
     10, false, {true, true, true, true}, false, true, "", true},
    {"overlong: 1001 characters, skipped whole", "pytania=+20&", "czeste=1&", 109, "zablokuj",
     10, false, kNoneKnown, false, false, "1000 znaków"},
};
// clang-format on

} // namespace lumarek::testing
