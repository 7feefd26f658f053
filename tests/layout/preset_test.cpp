// The teacher's preset: the settings read from an address's fragment and from
// the command line, the lines that name what was skipped, and the link that
// gives the panel's settings back.

#include "preset.h"
#include "preset_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumarek;
using lumarek::testing::kPresetCases;
using lumarek::testing::TPresetCase;

namespace {

// The notes, one entry a line.
std::vector<std::string> Lines(const std::string& notes)
{
    // The line breaks are left out of the entries. Empty notes give an empty vector, as the loop
    // is not entered and start stays 0.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = notes.find('\n'); end != std::string::npos; end = notes.find('\n', start)) {
        lines.push_back(notes.substr(start, end - start));
        start = end + 1;
    }
    // After the loop start stands just past the last line break, so it equals the size only if the
    // text is empty or ends in a break. For an "a", a break and a "b", start is 2 and the size 3:
    // the "b" is reported here and is missing from the result.
    EXPECT_EQ(start, notes.size()) << "a last line without its end";
    return lines;
}

// Both readers are held to the same case through this one function. It has to return void, as
// ASSERT_EQ can't be used in a function that returns a value.
void ExpectGives(const preset::TPreset& p, const TPresetCase& c)
{
    EXPECT_EQ(p.Count, c.count);
    EXPECT_EQ(p.CommonOnly, c.commonOnly);
    EXPECT_EQ(p.Known, c.known);
    EXPECT_EQ(p.ShowRightAnswer, c.showRightAnswer);
    EXPECT_EQ(p.Locked, c.locked);
    EXPECT_EQ(p.Conversion, c.conversion);
    const std::vector<std::string> named = c.Named();
    const std::vector<std::string> lines = Lines(p.Notes);
    // The loop indexes both vectors with one i, so unequal sizes must stop here. ASSERT_EQ leaves
    // this function only; the calling test goes on.
    ASSERT_EQ(lines.size(), named.size());
    for (std::size_t i = 0; i < named.size(); ++i) {
        // Entry i is looked for in line i, so the notes must keep the order of Named(). Finding it
        // anywhere in the line is enough here; the exact wording is compared in
        // TheLinesOfSkippedAndCorrectedSettings.
        EXPECT_NE(lines[i].find(named[i]), std::string::npos) << lines[i] << " names " << named[i];
        EXPECT_TRUE(lines[i].starts_with("Lumarek: ")) << lines[i];
    }
}

class PresetCases : public ::testing::TestWithParam<TPresetCase> {};

TEST_P(PresetCases, FromTheFragment)
{
    const TPresetCase& c = GetParam();
    ExpectGives(preset::FromFragment(c.Fragment()), c);
    // A leading "#" must change nothing, neither the settings nor the notes.
    ExpectGives(preset::FromFragment("#" + c.Fragment()), c);
}

TEST_P(PresetCases, FromTheCommandLine)
{
    const TPresetCase& c = GetParam();
    const preset::TCommandLine line = preset::FromArguments(c.Arguments());
    // A case in the table can't ask for help or the version, or it would fail here.
    EXPECT_FALSE(line.Help);
    EXPECT_FALSE(line.Version);
    ExpectGives(line.Preset, c);
}

// A new entry in kPresetCases runs through both tests above without more code.
INSTANTIATE_TEST_SUITE_P(Preset, PresetCases, ::testing::ValuesIn(kPresetCases));

TEST(Preset, NothingGivenIsNoPresetAndAnySettingTakenIs)
{
    // An unknown setting leaves a note but does not count as given, so Given can't be worked out
    // from the text being non-empty.
    for (const char* fragment : {"", "#", "&&", "kolor=zielony"}) {
        EXPECT_FALSE(preset::FromFragment(fragment).Given) << fragment;
    }
    // A value of 0 and an empty list still count: what matters is that the setting was taken, not
    // what it was set to.
    for (const char* fragment : {"pytania=10", "czeste=0", "znam=", "zablokuj"}) {
        EXPECT_TRUE(preset::FromFragment(fragment).Given) << fragment;
    }
    EXPECT_FALSE(preset::FromArguments(std::vector<std::string>{}).Preset.Given);
}

TEST(Preset, HelpAndVersionAndWhatIsNotAnOption)
{
    const preset::TCommandLine help = preset::FromArguments(std::vector<std::string>{"--pytania=20", "--help"});
    EXPECT_TRUE(help.Help);
    EXPECT_FALSE(help.Version);
    const preset::TCommandLine version = preset::FromArguments(std::vector<std::string>{"--version"});
    EXPECT_TRUE(version.Version);
    EXPECT_FALSE(version.Help);

    // A word that is no option is named and skipped; the options around it are taken.
    const preset::TCommandLine line = preset::FromArguments(std::vector<std::string>{"--czeste", "plik.txt", "-h"});
    EXPECT_TRUE(line.Preset.CommonOnly);
    // The short "-h" does not stand for "--help" but is skipped like the file name. The notes
    // follow the order of the arguments.
    EXPECT_EQ(line.Preset.Notes, "Lumarek: pominięto ustawienie „plik.txt”.\nLumarek: pominięto ustawienie „-h”.\n");

    for (const std::string& text : {preset::HelpText(), preset::VersionText()}) {
        EXPECT_TRUE(text.ends_with("\n"));
    }
    EXPECT_EQ(preset::VersionText(), "Lumarek 2.0\n");
    for (const char* option : {"--pytania=N", "--czeste", "--znam=LISTA", "nazwy, symbole, wykladniki, liczby",
                               "--pokazuj", "--zamiana", "--zablokuj", "--help", "--version"}) {
        EXPECT_NE(preset::HelpText().find(option), std::string::npos) << option;
    }
}

TEST(Preset, TheLinesOfSkippedAndCorrectedSettings)
{
    // A count outside 10 to 50 moves to the nearer end and is reported as corrected, not skipped.
    // In a list only the unknown name is reported, with its key. "%0A" stays as typed, the escape
    // byte becomes "?", and the long setting of 49 characters keeps its first 40 before the "…".
    static const struct {
        const char* fragment;
        const char* line;
    } kLines[] = {
        {"kolor=zielony", "Lumarek: pominięto ustawienie „kolor=zielony”."},
        {"znam=nazwy,ksztalty", "Lumarek: pominięto ustawienie „znam=ksztalty”."},
        {"pytania=7", "Lumarek: liczbę pytań „pytania=7” poprawiono na 10."},
        {"pytania=51", "Lumarek: liczbę pytań „pytania=51” poprawiono na 50."},
        // Only printable ASCII reaches the console, and a long setting is cut short.
        {"a%0Ab", "Lumarek: pominięto ustawienie „a%0Ab”."},
        {"x=\x1b[31m", "Lumarek: pominięto ustawienie „x=?[31m”."},
        {"nieznane=0123456789012345678901234567890123456789",
         "Lumarek: pominięto ustawienie „nieznane=0123456789012345678901234567890…”."},
    };
    for (const auto& e : kLines) {
        const preset::TPreset p = preset::FromFragment(e.fragment);
        // The whole text is compared, so a second note would fail too.
        EXPECT_EQ(p.Notes, std::string(e.line) + "\n") << e.fragment;
    }
    // One character over the limit gives a single note that doesn't quote the text.
    EXPECT_EQ(preset::FromFragment(std::string(1001, 'x')).Notes,
              "Lumarek: pominięto ustawienia dłuższe niż 1000 znaków.\n");
}

TEST(Preset, TheTeachersLinkGivesThePanelBack)
{
    // The four flags of known stand for nazwy, symbole, wykladniki and liczby, in that order.
    // Settings that are off are left out of the link, while the count and the lock are in each
    // one.
    static const struct {
        int count;
        bool commonOnly;
        std::array<bool, 4> known;
        bool show;
        const char* fragment;
    } kLinks[] = {
        {10, false, {false, false, false, false}, false, "pytania=10&zablokuj"},
        {20, false, {true, false, false, false}, false, "pytania=20&znam=nazwy&zablokuj"},
        {50,
         true,
         {false, true, true, true},
         true,
         "pytania=50&czeste&znam=symbole,wykladniki,liczby&pokazuj&zablokuj"},
        {7, false, {false, false, false, true}, false, "pytania=10&znam=liczby&zablokuj"},
    };
    for (const auto& e : kLinks) {
        SCOPED_TRACE(e.fragment);
        const std::string fragment = preset::Fragment(e.count, e.commonOnly, e.known, e.show);
        EXPECT_EQ(fragment, e.fragment);
        const preset::TPreset back = preset::FromFragment(fragment);
        // Fragment itself raises a count of 7 to 10, so the expected count is max(7, 10) = 10. The
        // rows have no count above 50, which this line would not allow for.
        EXPECT_EQ(back.Count, std::max(e.count, 10));
        EXPECT_EQ(back.CommonOnly, e.commonOnly);
        EXPECT_EQ(back.Known, e.known);
        EXPECT_EQ(back.ShowRightAnswer, e.show);
        EXPECT_TRUE(back.Locked);
        EXPECT_FALSE(back.Conversion);
        // Reading the link back must need no correction, even in the row with 7, as the link
        // already says 10.
        EXPECT_TRUE(back.Notes.empty());
    }
    // A conversion round's link names it, before the lock.
    const std::string conversion = preset::Fragment(30, true, {true, false, false, false}, false, true);
    EXPECT_EQ(conversion, "pytania=30&czeste&znam=nazwy&zamiana&zablokuj");
    const preset::TPreset back = preset::FromFragment(conversion);
    EXPECT_TRUE(back.Conversion);
    EXPECT_TRUE(back.Locked);
}

} // namespace
