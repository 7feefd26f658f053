// Writes the fuzz targets' first inputs, one file each, from the shared tables of
// cases: every teacher's preset as a fragment and as arguments, every paste into
// the count field. Run by the build: lumarek_fuzz_seeds FOLDER makes
// FOLDER/<target>/ for each target, and FOLDER/<target>.dict for the preset's
// targets: the words of the tables' settings and the numbers on either side of
// the count's bounds, which the fuzzer then puts anywhere.

#include "parity_cases.h"
#include "preset_cases.h"
#include "properties.h"
#include "rules.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

namespace {

void Write(const std::filesystem::path& folder, std::string_view target, std::size_t number, const std::string& input)
{
    const std::filesystem::path path = folder / target / ("table-" + std::to_string(number));
    std::ofstream(path, std::ios::binary) << input;
}

// A dictionary's entry: the word in quotes, every byte that is no printable ASCII,
// and the quote and the backslash, written as "\xNN".
std::string Entry(std::string_view word)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string entry = "\"";
    for (const char ch : word) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte >= 0x7F || ch == '"' || ch == '\\') {
            entry += "\\x";
            entry += kHex[byte >> 4];
            entry += kHex[byte & 0xF];
        } else {
            entry += ch;
        }
    }
    return entry + "\"\n";
}

// The words of the tables' settings: each name (with its "=" when it has a
// value), each value, each kind of a list; and the numbers at the count's
// bounds and just past them.
struct TWords {
    std::set<std::string> names;
    std::set<std::string> values;
};

TWords Words()
{
    TWords words;
    for (const lumarek::testing::TPresetCase& c : lumarek::testing::kPresetCases) {
        for (const std::string& argument : c.Arguments()) {
            const std::string_view setting = std::string_view(argument).substr(2);
            const std::size_t equals = setting.find('=');
            words.names.emplace(setting.substr(0, equals == std::string_view::npos ? equals : equals + 1));
            if (equals == std::string_view::npos) continue;
            std::string_view value = setting.substr(equals + 1);
            for (std::size_t comma = value.find(','); comma != std::string_view::npos; comma = value.find(',')) {
                words.values.emplace(value.substr(0, comma));
                value.remove_prefix(comma + 1);
            }
            words.values.emplace(value);
        }
    }
    for (const int bound : {lumarek::rules::kCountMinimum, lumarek::rules::kCountMaximum}) {
        for (const int number : {bound - 1, bound, bound + 1}) words.values.insert(std::to_string(number));
    }
    words.names.erase("");
    words.values.erase("");
    return words;
}

void WriteDictionaries(const std::filesystem::path& folder)
{
    std::ofstream fragment(folder / "preset_fragment.dict", std::ios::binary);
    std::ofstream arguments(folder / "preset_arguments.dict", std::ios::binary);
    const TWords words = Words();
    for (const std::string& name : words.names) {
        fragment << Entry(name);
        arguments << Entry("--" + name);
    }
    for (const std::string& value : words.values) {
        fragment << Entry(value);
        arguments << Entry(value);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: lumarek_fuzz_seeds FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const std::string_view target : lumarek::fuzz::kTargets) std::filesystem::create_directories(folder / target);
    std::size_t number = 0;
    for (const lumarek::testing::TPresetCase& c : lumarek::testing::kPresetCases) {
        Write(folder, "preset_fragment", number, c.Fragment());
        Write(folder, "preset_arguments", number, lumarek::fuzz::ArgumentsInput(c.Arguments()));
        ++number;
    }
    WriteDictionaries(folder);
    number = 0;
    for (const lumarek::parity::TCountPaste& c : lumarek::parity::kCountPastes) {
        Write(folder, "count_field", number++,
              lumarek::fuzz::CountFieldInput(c.before, static_cast<std::size_t>(c.start),
                                             static_cast<std::size_t>(c.length),
                                             lumarek::parity::WithSeparator(c.pasted, ","), ','));
    }
    return 0;
}
