/*
 * Turns a start-up preset, given as an address fragment or as command-line options, into settings
 * values, and writes such a fragment back. Both readers check the total length first, then pass
 * one setting at a time to Take, which decodes it, splits it at "=" and stores the result in the
 * TPreset it was handed. Settings are taken in order into that same object, so a later one
 * overwrites an earlier one. What cannot be read leaves the fields as they were and adds a line to
 * Notes.
 */
#include "preset.h"

#include "about_config.h"
#include "rules.h"

#include <optional>

namespace lumarek::preset {

namespace {

// How much of a skipped setting its line shows.
constexpr std::size_t kShownLength = 40;

// A line for the console: "Lumarek: ", `before`, the setting as written (safe
// to print: printable ASCII only, cut short), `after`.
void Note(TPreset& preset, std::string_view before, std::string_view written, std::string_view after)
{
    std::string& notes = preset.Notes;
    notes += "Lumarek: ";
    notes += before;
    for (const char ch : written.substr(0, kShownLength)) {
        const auto byte = static_cast<unsigned char>(ch);
        notes += byte >= 0x20 && byte < 0x7F ? ch : '?';
    }
    if (written.size() > kShownLength) notes += "…";
    notes += after;
    notes += '\n';
}

void Skipped(TPreset& preset, std::string_view written) { Note(preset, "pominięto ustawienie „", written, "”."); }

// Gives -1 for a character that is no hex digit, as 0 is a valid result.
int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// The setting with its percent escapes decoded into `text`; false when an
// escape is broken or anything but printable ASCII is left.
bool Decoded(std::string_view written, std::string& text)
{
    for (std::size_t i = 0; i < written.size(); ++i) {
        char ch = written[i];
        if (ch == '%') {
            // Both digits must lie inside the setting: "%4" has size 2, and 0 + 2 >= 2 refuses it
            // before written[2] is read.
            if (i + 2 >= written.size()) return false;
            const int high = HexDigit(written[i + 1]);
            const int low = HexDigit(written[i + 2]);
            if (high < 0 || low < 0) return false;
            // "%3D" gives 3 * 16 + 13 = 61, the "=" sign.
            ch = static_cast<char>(high * 16 + low);
            i += 2;
        }
        const auto byte = static_cast<unsigned char>(ch);
        // Tested after decoding, so "%0A" cannot bring a line break into the text.
        if (byte < 0x20 || byte >= 0x7F) return false;
        text += ch;
    }
    return true;
}

// A flag's value: no value or "1" ticks it, "0" unticks it; anything else is unreadable.
std::optional<bool> Flag(bool hasValue, std::string_view value)
{
    // "czeste=" has a value, an empty one, and so is unreadable, unlike plain "czeste".
    if (!hasValue || value == "1") return true;
    if (value == "0") return false;
    return std::nullopt;
}

// A typed number as the count field reads it: an optional sign, then digits;
// none for anything else. Any number past the field's range is as good as
// the next one, so the digits stop counting there.
std::optional<int> Number(std::string_view value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    // Refuses an empty value and a lone sign.
    if (i == value.size()) return std::nullopt;
    int number = 0;
    for (; i < value.size(); ++i) {
        if (value[i] < '0' || value[i] > '9') return std::nullopt;
        // The largest result is 999999 * 10 + 9 = 9999999, so the int cannot overflow. The loop
        // still runs over the remaining characters, so a letter after many digits is refused.
        if (number < 1'000'000) number = number * 10 + (value[i] - '0');
    }
    return negative ? -number : number;
}

// Takes one setting, as written, into the preset.
void Take(TPreset& preset, std::string_view written)
{
    // Must outlive the views below: setting, name and value all point into it.
    std::string decoded;
    if (!Decoded(written, decoded)) {
        Skipped(preset, written);
        return;
    }
    const std::string_view setting = decoded;
    const std::size_t equals = setting.find('=');
    const std::string_view name = setting.substr(0, equals);
    const bool hasValue = equals != std::string_view::npos;
    const std::string_view value = hasValue ? setting.substr(equals + 1) : std::string_view{};

    // Picks the field to write; a null pointer means the name is no flag and the settings that
    // need a value are tried next.
    bool* flag = name == "czeste"     ? &preset.CommonOnly
                 : name == "pokazuj"  ? &preset.ShowRightAnswer
                 : name == "zamiana"  ? &preset.Conversion
                 : name == "zablokuj" ? &preset.Locked
                                      : nullptr;
    if (flag) {
        const std::optional<bool> ticked = Flag(hasValue, value);
        if (!ticked) {
            Skipped(preset, written);
            return;
        }
        *flag = *ticked;
        preset.Given = true;
        return;
    }
    if (name == "pytania" && hasValue) {
        const std::optional<int> number = Number(value);
        if (!number) {
            Skipped(preset, written);
            return;
        }
        const int count = rules::CountCorrected(*number);
        // A corrected count is one of the two bounds, so a comparison with the minimum is enough
        // to choose the text: 7 becomes 10, 80 becomes 50.
        if (count != *number) {
            Note(preset, "liczbę pytań „", written,
                 count == rules::kCountMinimum ? "” poprawiono na 10." : "” poprawiono na 50.");
        }
        preset.Count = count;
        preset.Given = true;
        return;
    }
    if (name == "znam" && hasValue) {
        // Starts with nothing ticked, so a later "znam" replaces the earlier list instead of
        // adding to it, and "znam=" clears it.
        std::array<bool, 4> known{};
        std::string_view rest = value;
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view kind = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            if (kind.empty()) continue;
            bool found = false;
            for (std::size_t k = 0; k < kKindNames.size(); ++k) {
                if (kind == kKindNames[k]) known[k] = found = true;
            }
            // An unknown kind costs only itself: "nazwy,abc,liczby" notes "abc" and still ticks
            // the other two.
            if (!found) Note(preset, "pominięto ustawienie „znam=", kind, "”.");
        }
        preset.Known = known;
        preset.Given = true;
        return;
    }
    Skipped(preset, written);
}

static_assert(kLongestPreset == 1000 && rules::kCountMinimum == 10 && rules::kCountMaximum == 50,
              "the notes name these numbers");

void Overlong(TPreset& preset) { Note(preset, "pominięto ustawienia dłuższe niż 1000 znaków.", {}, {}); }

} // namespace

// Splits at "&" before anything is decoded, so "%26" stays inside its setting and does not part
// two.
TPreset FromFragment(std::string_view fragment)
{
    TPreset preset;
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    // Measured with the escapes still undecoded. Returning here leaves Given false and the
    // defaults in place.
    if (fragment.size() > kLongestPreset) {
        Overlong(preset);
        return preset;
    }
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view setting = fragment.substr(0, amp);
        fragment = amp == std::string_view::npos ? std::string_view{} : fragment.substr(amp + 1);
        if (!setting.empty()) Take(preset, setting);
    }
    return preset;
}

// Goes through the arguments twice, because the whole length must be known before the first
// setting is taken. Help and Version are set in the first pass, so they hold even when the
// settings are too long.
TCommandLine FromArguments(std::span<const std::string> arguments)
{
    TCommandLine line;
    // The settings' length as one fragment: each without its "--", "&" between them.
    std::size_t length = 0;
    std::size_t settings = 0;
    for (const std::string& argument : arguments) {
        if (argument == "--help") {
            line.Help = true;
        } else if (argument == "--version") {
            line.Version = true;
        } else if (argument.starts_with("--")) {
            length += argument.size() - 2;
            ++settings;
        }
    }
    // "--pytania=20 --znam=nazwy --zablokuj" counts 10 + 10 + 8, plus 2 separators, 30 in all.
    // Without the test, no settings would make the unsigned subtraction wrap round.
    if (settings > 1) length += settings - 1;
    if (length > kLongestPreset) {
        Overlong(line.Preset);
        return line;
    }
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "--version") continue;
        if (argument.starts_with("--")) {
            Take(line.Preset, std::string_view(argument).substr(2));
        } else {
            Skipped(line.Preset, argument);
        }
    }
    return line;
}

// Writes names that Take reads, so both must change together. A setting left out reads back as its
// default, false.
std::string Fragment(int count, bool commonOnly, const std::array<bool, 4>& known, bool showRightAnswer,
                     bool conversion)
{
    std::string fragment = "pytania=";
    fragment += std::to_string(rules::CountCorrected(count));
    if (commonOnly) fragment += "&czeste";
    // Also tells whether a kind has been written yet: while it is "=", the next kind opens the
    // list. Kinds 0 and 2 ticked give "&znam=nazwy,wykladniki".
    char separator = '=';
    for (std::size_t k = 0; k < kKindNames.size(); ++k) {
        if (!known[k]) continue;
        if (separator == '=') fragment += "&znam";
        fragment += separator;
        fragment += kKindNames[k];
        separator = ',';
    }
    if (showRightAnswer) fragment += "&pokazuj";
    if (conversion) fragment += "&zamiana";
    fragment += "&zablokuj";
    return fragment;
}

// The option names and the range 10 to 50 are typed out in this text, so a change to them
// elsewhere must be repeated here.
std::string HelpText()
{
    return "Użycie: lumarek [OPCJE]\n"
           "\n"
           "Ustawienia rundy wybrane przez nauczyciela:\n"
           "  --pytania=N      liczba pytań w rundzie, od 10 do 50\n"
           "  --czeste         tylko najczęściej używane przedrostki\n"
           "  --znam=LISTA     to, co uczeń już zna, po przecinku:\n"
           "                   nazwy, symbole, wykladniki, liczby\n"
           "  --pokazuj        poprawna odpowiedź pokazana po błędzie\n"
           "  --zamiana        zamiana jednostek z przedrostkami\n"
           "  --zablokuj       uczeń nie może zmienić tych ustawień\n"
           "Przełącznik można też zapisać z =1 (włączony) lub =0 (wyłączony).\n"
           "\n"
           "  --help           ten opis\n"
           "  --version        wersja programu\n"
           "\n"
           "Przykład: lumarek --pytania=20 --znam=nazwy --zablokuj\n";
}

std::string VersionText() { return std::string("Lumarek ") + about_config::kVersion + "\n"; }

} // namespace lumarek::preset
