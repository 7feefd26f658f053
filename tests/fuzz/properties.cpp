#include "properties.h"

#include "preset.h"
#include "rules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

namespace lumarek::fuzz {

namespace {

using preset::TPreset;

constexpr std::size_t kLongest = 1000;
constexpr std::string_view kOverlongLine = "Lumarek: pominięto ustawienia dłuższe niż 1000 znaków.\n";

struct TFaults {
    std::string text;
    void Add(std::string_view what)
    {
        text += what;
        text += '\n';
    }
    void Expect(bool holds, std::string_view what)
    {
        if (!holds) Add(what);
    }
};

std::size_t LineCount(std::string_view notes)
{
    std::size_t lines = 0;
    for (const char ch : notes) lines += ch == '\n' ? 1 : 0;
    return lines;
}

// The pieces of `text` between `separator`s, empty ones too; none for an empty text.
std::vector<std::string> Pieces(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

// What a preset's count and lines must be, whatever was read.
void CheckPreset(TFaults& faults, const TPreset& p)
{
    faults.Expect(p.Count >= 10 && p.Count <= 50, "the count is outside 10..50");
    faults.Expect(p.Notes.empty() || p.Notes.back() == '\n', "the last line has no end");
    for (const std::string& line : Pieces(p.Notes, '\n')) {
        if (line.empty()) continue; // after the last line's end
        faults.Expect(line.starts_with("Lumarek: "), "a line does not begin with the program's name");
        for (const char ch : line) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte < 0x20 || byte == 0x7F) {
                faults.Add("a line holds a control character");
                break;
            }
        }
    }
}

// The nothing that a preset over the limit gives: no setting taken, its one line.
void CheckTakenAsNothing(TFaults& faults, const TPreset& p)
{
    TPreset nothing;
    nothing.Notes = kOverlongLine;
    faults.Expect(p == nothing, "a preset over 1000 characters is not taken as nothing with its one line");
}

// A preset within the limit is never skipped whole.
void CheckNotTakenAsNothing(TFaults& faults, const TPreset& p)
{
    faults.Expect(p.Notes.find(kOverlongLine) == std::string::npos,
                  "a preset of at most 1000 characters is skipped whole");
}

// Where a setting, read alone, may have more than one line: a list of kinds, whose
// every kind may be unknown. Its commas may be written as escapes.
std::size_t MostLines(std::string_view setting)
{
    std::size_t lines = 1;
    for (std::size_t i = 0; i < setting.size(); ++i) {
        if (setting[i] == ',') ++lines;
        if (setting.substr(i, 3) == "%2C" || setting.substr(i, 3) == "%2c") ++lines;
    }
    return lines;
}

// One line for each setting skipped or corrected: the whole preset's lines are
// those of its settings, each read alone, in their order; a setting not taken has
// one line.
void CheckLinesPerSetting(TFaults& faults, const TPreset& p, const std::vector<std::string>& settings)
{
    std::string lines;
    for (const std::string& setting : settings) {
        const TPreset alone = preset::FromFragment("#" + setting);
        lines += alone.Notes;
        if (!alone.Given) {
            faults.Expect(LineCount(alone.Notes) == 1, "a setting not taken has not one line");
        } else {
            faults.Expect(LineCount(alone.Notes) <= MostLines(setting), "a setting taken has more lines than it holds");
        }
    }
    faults.Expect(p.Notes == lines, "the lines are not those of the settings, one after another");
}

// The teacher's link made from `panel` with `count` in its count field, read
// back: the same panel, its count corrected, locked, with nothing skipped.
void CheckLink(TFaults& faults, TPreset panel, int count)
{
    const std::string link =
        preset::Fragment(count, panel.CommonOnly, panel.Known, panel.ShowRightAnswer, panel.Conversion);
    const TPreset back = preset::FromFragment(link);
    panel.Count = count < 10 ? 10 : count > 50 ? 50 : count;
    panel.Given = true;
    panel.Locked = true;
    panel.Notes.clear();
    faults.Expect(back == panel, "the teacher's link does not give back the panel it was made from");
}

// A count made of the input's first bytes, any int at all: the targets try
// every count this way, besides the ones their inputs write.
int AnyCount(std::string_view input)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, input.data(), std::min(input.size(), sizeof bits));
    return static_cast<int>(bits);
}

// The count the setting "pytania" gives, written as a whole number: the number
// itself within 10..50, the nearer bound outside.
void CheckWrittenCount(TFaults& faults, const TPreset& p, int written)
{
    CheckPreset(faults, p);
    faults.Expect(p.Count == (written < 10   ? 10
                              : written > 50 ? 50
                                             : written),
                  "a count written as a whole number is not taken as itself or the nearer of 10 and 50");
}

std::string FragmentFaults(std::string_view input)
{
    TFaults faults;
    const TPreset p = preset::FromFragment(input);
    CheckPreset(faults, p);
    faults.Expect(preset::FromFragment(input) == p, "the same fragment read twice gives two presets");
    if (!input.starts_with('#')) {
        faults.Expect(preset::FromFragment("#" + std::string(input)) == p, "the fragment's \"#\" changes the preset");
    }
    const std::string_view body = input.starts_with('#') ? input.substr(1) : input;
    if (body.size() > kLongest) {
        CheckTakenAsNothing(faults, p);
    } else {
        CheckNotTakenAsNothing(faults, p);
        std::vector<std::string> settings = Pieces(body, '&');
        std::erase_if(settings, [](const std::string& setting) { return setting.empty(); });
        CheckLinesPerSetting(faults, p, settings);
        if (2 * body.size() + 1 <= kLongest) {
            // Each setting given twice counts as its last value: the same preset, every line twice.
            TPreset twice = p;
            twice.Notes += p.Notes;
            faults.Expect(preset::FromFragment("#" + std::string(body) + "&" + std::string(body)) == twice,
                          "the fragment written twice over gives another preset");
        }
    }
    const int written = AnyCount(input);
    CheckLink(faults, p, p.Count);
    CheckLink(faults, p, written);
    CheckWrittenCount(faults, preset::FromFragment("pytania=" + std::to_string(written)), written);
    return faults.text;
}

std::string ArgumentsFaults(std::string_view input)
{
    TFaults faults;
    const std::vector<std::string> arguments = Pieces(input, '\n');
    const preset::TCommandLine line = preset::FromArguments(arguments);
    CheckPreset(faults, line.Preset);
    faults.Expect(preset::FromArguments(arguments) == line, "the same arguments read twice give two presets");
    const int written = AnyCount(input);
    CheckWrittenCount(faults, preset::FromArguments(std::vector{"--pytania=" + std::to_string(written)}).Preset,
                      written);

    bool help = false;
    bool version = false;
    std::vector<std::string> options; // the settings, each without its "--"
    bool allOptions = true;
    for (const std::string& argument : arguments) {
        if (argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument.starts_with("--")) {
            options.push_back(argument.substr(2));
        } else {
            allOptions = false;
        }
    }
    faults.Expect(line.Help == help, "\"--help\" is not told as given");
    faults.Expect(line.Version == version, "\"--version\" is not told as given");

    std::string fragment;
    for (std::size_t i = 0; i < options.size(); ++i) fragment += (i == 0 ? "" : "&") + options[i];
    if (fragment.size() > kLongest) {
        CheckTakenAsNothing(faults, line.Preset);
        return faults.text;
    }
    CheckNotTakenAsNothing(faults, line.Preset);
    std::string lines;
    for (const std::string& argument : arguments) lines += preset::FromArguments(std::span(&argument, 1)).Preset.Notes;
    faults.Expect(line.Preset.Notes == lines, "the lines are not those of the arguments, one after another");
    // Options that a fragment can say as well give what the fragment gives.
    const bool sayable = std::ranges::all_of(
        options, [](const std::string& option) { return !option.empty() && option.find('&') == std::string::npos; });
    if (allOptions && sayable) {
        faults.Expect(preset::FromFragment("#" + fragment) == line.Preset,
                      "the options give another preset than the same settings in a fragment");
    }
    return faults.text;
}

std::u32string Latin1(std::string_view bytes)
{
    std::u32string text;
    for (const char ch : bytes) text += static_cast<char32_t>(static_cast<unsigned char>(ch));
    return text;
}

// The field's value as the standard library reads a decimal integer, for texts
// of at most nine digits: none for a text that is no such number.
std::optional<int> ReadByLibrary(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (text.starts_with('+') || negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? -value : value;
}

// What the field's value, its arrows and its correction make of its text.
void CheckValue(TFaults& faults, std::string_view text)
{
    const int value = rules::CountValue(text);
    const std::string_view digits = text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    if (digits.size() <= 9) {
        faults.Expect(value == ReadByLibrary(text).value_or(10), "the field's value is not its number, or 10");
    }
    const int corrected = rules::CountCorrected(value);
    faults.Expect(corrected >= 10 && corrected <= 50, "the corrected value is outside 10..50");
    faults.Expect(value < 10 || value > 50 || corrected == value, "a value within 10..50 is corrected");
    for (const int steps : {-1, 1}) {
        const int stepped = rules::CountStepped(value, steps);
        const int expected = value < 10 ? 10 : value > 50 ? 50 : std::min(std::max(value + steps, 10), 50);
        faults.Expect(stepped == expected, "an arrow's step does not go to the nearest bound, or by one within 10..50");
    }
}

std::string CountFieldFaults(std::string_view input)
{
    TFaults faults;
    if (input.size() < 3) return faults.text;
    const auto start = static_cast<unsigned char>(input[0]);
    const auto length = static_cast<unsigned char>(input[1]);
    const auto separator = static_cast<char32_t>(static_cast<unsigned char>(input[2]));
    const std::string_view rest = input.substr(3);
    const std::size_t newline = rest.find('\n');
    const std::string_view textBytes = rest.substr(0, newline);
    const std::string_view pastedBytes =
        newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
    const std::u32string text = Latin1(textBytes);
    const std::u32string pasted = Latin1(pastedBytes);

    const auto takes = [separator](char32_t c) {
        return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == separator;
    };
    for (const char32_t c : pasted + text) {
        faults.Expect(rules::CountCharacterAllowed(c, separator) == takes(c),
                      "a character the field takes is refused, or the other way round");
    }

    const std::optional<std::u32string> result = rules::CountPasted(text, start, length, pasted, separator);
    if (!std::ranges::all_of(pasted, takes)) {
        faults.Expect(!result, "a paste with a character the field does not take is not refused whole");
        CheckValue(faults, textBytes);
        return faults.text;
    }
    if (!result) {
        faults.Add("a paste of characters the field takes is refused");
        return faults.text;
    }
    // Typing the characters one by one: the first replaces the selection, each
    // goes in while the field has room for it, and the rest are refused.
    std::u32string typed = text;
    std::size_t caret = std::min<std::size_t>(start, typed.size());
    std::size_t selected = std::min<std::size_t>(length, typed.size() - caret);
    const std::u32string before = typed.substr(0, caret);
    const std::u32string after = typed.substr(caret + selected);
    for (const char32_t c : pasted) {
        typed.erase(caret, selected);
        selected = 0;
        if (typed.size() < 2) typed.insert(caret++, 1, c);
    }
    faults.Expect(*result == typed, "the paste does not leave what typing its characters would");
    faults.Expect(text.size() > 2 || result->size() <= 2, "the field holds more than its two characters");
    faults.Expect(result->starts_with(before) && result->ends_with(after),
                  "a paste loses what stood around the selection");
    std::string resultBytes;
    for (const char32_t c : *result) resultBytes += static_cast<char>(c);
    CheckValue(faults, resultBytes);
    return faults.text;
}

} // namespace

std::string Faults(std::string_view target, std::string_view input)
{
    if (target == kTargets[0]) return FragmentFaults(input);
    if (target == kTargets[1]) return ArgumentsFaults(input);
    if (target == kTargets[2]) return CountFieldFaults(input);
    return "no such target\n";
}

std::string ArgumentsInput(const std::vector<std::string>& arguments)
{
    std::string input;
    for (std::size_t i = 0; i < arguments.size(); ++i) input += (i == 0 ? "" : "\n") + arguments[i];
    return input;
}

std::string CountFieldInput(std::string_view text, std::size_t start, std::size_t length, std::string_view pasted,
                            char separator)
{
    std::string input;
    input += static_cast<char>(start);
    input += static_cast<char>(length);
    input += separator;
    input += text;
    input += '\n';
    input += pasted;
    return input;
}

} // namespace lumarek::fuzz
