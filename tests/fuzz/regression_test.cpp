// The fuzz targets' properties, checked in every build: on each input kept from
// a run that failed (regressions/<target>/, one file an input) and on each case
// of the shared tables that the runs start from.

#include "parity_cases.h"
#include "preset_cases.h"
#include "properties.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using lumarek::fuzz::Faults;

namespace {

// Checks that Faults returns an empty string for stored inputs and for the shared tables' cases; a
// text that isn't empty lists the broken properties and shows in the failure. The first test reads
// raw files from one folder a target, the second encodes table rows with ArgumentsInput and
// CountFieldInput into the byte forms the targets read.
TEST(FuzzRegressions, EveryKeptInputKeepsEveryProperty)
{
    std::size_t inputs = 0;
    for (const std::string_view target : lumarek::fuzz::kTargets) {
        const std::filesystem::path folder = std::filesystem::path(LUMAREK_FUZZ_REGRESSIONS) / target;
        // Fatal, because directory_iterator throws on a folder that does not exist; a target added
        // to kTargets therefore needs its folder.
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Binary mode keeps line endings as they are, since "\n" parts the fields.
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_EQ(Faults(target, input), "") << entry.path();
            ++inputs;
        }
    }
    // Without this, empty folders would pass unchecked.
    EXPECT_GT(inputs, 0U);
}

TEST(FuzzRegressions, EveryTableCaseKeepsEveryProperty)
{
    for (const lumarek::testing::TPresetCase& c : lumarek::testing::kPresetCases) {
        EXPECT_EQ(Faults("preset_fragment", c.Fragment()), "") << c.label;
        EXPECT_EQ(Faults("preset_arguments", lumarek::fuzz::ArgumentsInput(c.Arguments())), "") << c.label;
    }
    for (const lumarek::parity::TCountPaste& c : lumarek::parity::kCountPastes) {
        for (const char separator : {',', '.'}) {
            const std::string pasted = lumarek::parity::WithSeparator(c.pasted, std::string(1, separator));
            EXPECT_EQ(Faults("count_field",
                             lumarek::fuzz::CountFieldInput(c.before, static_cast<std::size_t>(c.start),
                                                            static_cast<std::size_t>(c.length), pasted, separator)),
                      "")
                << c.label;
        }
    }
}

} // namespace
