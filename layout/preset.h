#pragma once

// The teacher's preset: the settings panel's values, given once at start-up
// in the page address's fragment ("pytania=20&znam=nazwy&zablokuj") or as
// command-line options ("--pytania=20 --znam=nazwy --zablokuj"), read here for
// every front end. A setting that cannot be read never stops the program: it
// is skipped, named in one line for the console, and the rest are taken.
//
//   pytania=N   the count field's value; outside 10..50 corrected as the field corrects it
//   czeste      only the ten common prefixes (CheckBox1)
//   znam=LIST   kinds already known, a comma list of nazwy, symbole, wykladniki, liczby (CheckBox2..5)
//   pokazuj     show the right answer after a miss (CheckBox6)
//   zamiana     rounds that convert quantities between prefixes (CheckBox7)
//   zablokuj    the pupil cannot change these settings
//
// A flag may also be written with "=1" (ticked) or "=0" (unticked). A setting
// given twice counts as its last readable value. Percent escapes are decoded
// in each setting; a setting with anything but printable ASCII in it, or an
// escape that is not one, is skipped. A preset over kLongestPreset characters
// (as a fragment, without its "#") is skipped whole.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::preset {

inline constexpr std::size_t kLongestPreset = 1000;

// The kinds of answer "znam" names, in the order of CheckBox2..CheckBox5.
inline constexpr std::array<std::string_view, 4> kKindNames = {"nazwy", "symbole", "wykladniki", "liczby"};

struct TPreset {
    bool Given = false; // any setting taken at all
    int Count = 10;
    bool CommonOnly = false;
    std::array<bool, 4> Known{};
    bool ShowRightAnswer = false;
    bool Conversion = false;
    bool Locked = false;
    // One line for the console for each setting skipped or corrected, in the
    // order given, each ended by "\n".
    std::string Notes;

    bool operator==(const TPreset&) const = default;
};

// The settings of an address's fragment, with or without its leading "#".
TPreset FromFragment(std::string_view fragment);

// What the command line asks for: a round's preset, or the options' help or
// the version printed instead of starting.
struct TCommandLine {
    bool Help = false;
    bool Version = false;
    TPreset Preset;

    bool operator==(const TCommandLine&) const = default;
};

// The program's arguments, without the program's own name.
TCommandLine FromArguments(std::span<const std::string> arguments);

// The fragment that gives back the panel's settings, locked: the teacher's
// link. The count is always written, the flags and kinds only when ticked.
std::string Fragment(int count, bool commonOnly, const std::array<bool, 4>& known, bool showRightAnswer,
                     bool conversion = false);

// The options' help and the version, as printed for "--help" and "--version".
std::string HelpText();
std::string VersionText();

} // namespace lumarek::preset
