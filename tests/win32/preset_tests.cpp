// The teacher's preset given to the Windows program on its command line, driven
// from outside: the panel it sets, what it locks, the lines it writes on
// standard error, the options' help and the version in the program's message
// box, and, after an install with the MSI's property, the Start-menu shortcut.

#include "answer_key.h"
#include "driver.h"
#include "preset_cases.h"
#include "pupil_test.h"

#include <objbase.h>
#include <oleacc.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

using namespace lumarek::win32::testing;
using lumarek::testing::kPresetCases;
using lumarek::testing::TPresetCase;

namespace {

// Runs the program as a separate process with chosen arguments and compares its controls with the
// settings those arguments stand for. ExpectPanel is the shared check, and the case table, the two
// locked fixtures and the shortcut test hand it the values they expect. The case test also sends
// standard error to a temporary file, which Lines splits once the program object is gone. The help
// and version test starts the process itself, because it expects a message box and no main window.
// kSettings names the controls that a lock disables.
constexpr const char* kSettings[] = {"SpinEdit1", "CheckBox1", "CheckBox2", "CheckBox3",
                                     "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7"};

// GetTempPathW ends its path with a backslash, so the name is appended directly. If the call
// writes nothing, the zeroed buffer leaves a name relative to the current directory.
std::wstring TempFile(const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

// A file that cannot be opened gives no lines, the same as an empty one.
std::vector<std::string> Lines(const std::wstring& file)
{
    std::string text;
    HANDLE in = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (in != INVALID_HANDLE_VALUE) {
        char buffer[4096];
        // At the end of a file ReadFile succeeds with a count of 0, so the loop tests both its
        // result and the count.
        DWORD read = 0;
        while (ReadFile(in, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
        CloseHandle(in);
    }
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // getline cuts at the line feed only, so "a\r\nb\r\n" would leave a carriage return on
        // both lines; the result is "a" and "b", with no empty line after the last one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// What the panel shows, read from its controls.
void ExpectPanel(const TProgram& program, int count, bool commonOnly, const std::array<bool, 4>& known,
                 bool showRightAnswer, bool locked, bool conversion = false)
{
    const auto c = [&program](const char* name) { return program.Control(name); };
    EXPECT_TRUE(Visible(c("Panel1")));
    EXPECT_EQ(Text(c("SpinEdit1")), std::to_string(count));
    EXPECT_EQ(Checked(c("CheckBox1")), commonOnly);
    // known[i] belongs to CheckBox(i + 2): {false, true, false, false}, which LockedPanel expects
    // for --znam=symbole, wants only CheckBox3 ticked.
    EXPECT_EQ(Checked(c("CheckBox2")), known[0]);
    EXPECT_EQ(Checked(c("CheckBox3")), known[1]);
    EXPECT_EQ(Checked(c("CheckBox4")), known[2]);
    EXPECT_EQ(Checked(c("CheckBox5")), known[3]);
    EXPECT_EQ(Checked(c("CheckBox6")), showRightAnswer);
    EXPECT_EQ(Checked(c("CheckBox7")), conversion);
    for (const char* name : kSettings) {
        // The kinds known do not apply to a conversion round.
        const std::string_view n = name;
        // The comparison is alphabetical and works because the check boxes' names differ only in
        // their last digit. "SpinEdit1" sorts after "CheckBox5", so the count field stays outside
        // the range.
        const bool knownBox = n >= "CheckBox2" && n <= "CheckBox5";
        // Without a lock, a conversion preset disables just CheckBox2 to CheckBox5; with a lock,
        // all of kSettings is disabled.
        EXPECT_EQ(Enabled(c(name)), !locked && !(knownBox && conversion)) << name;
    }
    EXPECT_EQ(Visible(c("Label26")), locked);
    // The text is expected even while the label is hidden; only its visibility follows the lock.
    EXPECT_EQ(Text(c("Label26")), "Ustawienia wybrał nauczyciel.");
    EXPECT_TRUE(Enabled(c("BitBtn1")));
    EXPECT_TRUE(Enabled(c("Button1")));
}

class PresetArguments : public ::testing::TestWithParam<TPresetCase> {};

TEST_P(PresetArguments, SetThePanelAndNameWhatTheySkip)
{
    const TPresetCase& c = GetParam();
    const std::wstring errors = TempFile(L"lumarek-preset-errors.txt");
    {
        // The block ends the program object's life before Lines reads the file it was given for
        // its errors.
        TProgram program(TProgram::ProgramFile(), c.Arguments(), errors);
        ExpectPanel(program, c.count, c.commonOnly, c.known, c.showRightAnswer, c.locked, c.conversion);
        EXPECT_FALSE(BoxShown(program)) << "a preset never shows a box";
    }
    const std::vector<std::string> lines = Lines(errors);
    const std::vector<std::string> named = c.Named();
    // The loop below indexes lines by named's positions, so a difference in size has to end the
    // test here. A case that names nothing expects no line at all.
    ASSERT_EQ(lines.size(), named.size());
    for (std::size_t i = 0; i < named.size(); ++i) {
        // Lines and names are paired in order, and a line only has to contain its name, so the
        // rest of its wording is free.
        EXPECT_NE(lines[i].find(named[i]), std::string::npos) << lines[i] << " names " << named[i];
    }
    DeleteFileW(errors.c_str());
}

// Makes a separate test of each entry in kPresetCases, so a new entry runs without a change here.
INSTANTIATE_TEST_SUITE_P(Preset, PresetArguments, ::testing::ValuesIn(kPresetCases));

class LockedPanel : public PupilTest {
protected:
    // Each TEST_F builds its own fixture, so each test starts a fresh program with this preset.
    LockedPanel() : PupilTest({"--pytania=10", "--czeste", "--znam=symbole", "--zablokuj"}) {}
};

TEST_F(LockedPanel, AWholeRoundIsPlayedAndStopReturnsToTheLockedPanel)
{
    ExpectPanel(program, 10, true, {false, true, false, false}, false, true);
    Press(C("BitBtn1"));
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    for (int q = 1; q <= 10; ++q) {
        SCOPED_TRACE(q);
        // Question 4 is missed on purpose: button 1 is pressed unless it is the right one, then
        // button 2. Nine of ten gives the 90 %, and the miss is what BitBtn4 practises later.
        Press(AnswerButton(q == 4 ? (RightButton() == 1 ? 2 : 1) : RightButton()));
        // The next pass reads the question on screen, so this press must have taken effect first.
        Settle(program.Main());
    }
    // The summary of a round of ten, one wrong: 90 %, then the next round.
    TBox summary;
    ASSERT_TRUE(FindBox(program, summary));
    // With two buttons, OK would ask for the certificate to be printed, so Cancel is taken; a lone
    // button can only be OK.
    DismissBox(program, summary, summary.Buttons.size() > 1 ? IDCANCEL : IDOK);
    ASSERT_TRUE(WaitFor([&] { return !BoxShown(program); }));
    Press(C("BitBtn2"));
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    ExpectPanel(program, 10, true, {false, true, false, false}, false, true);
    // The practice of the round's one mistake is the pupil's, and so is STOP in it.
    ASSERT_TRUE(WaitFor([&] { return Enabled(C("BitBtn4")); }));
    Press(C("BitBtn4"));
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    Press(C("BitBtn2"));
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    ExpectPanel(program, 10, true, {false, true, false, false}, false, true);
}

class LockedConversion : public PupilTest {
protected:
    LockedConversion()
        : PupilTest({"--pytania=10", "--znam=nazwy,symbole,wykladniki,liczby", "--zamiana", "--zablokuj"})
    {
    }
};

TEST_F(LockedConversion, AWholeRoundOfConversionsIsPlayedAndStopReturnsToTheLockedPanel)
{
    ExpectPanel(program, 10, false, {true, true, true, true}, false, true, true);
    Press(C("BitBtn1"));
    ASSERT_TRUE(WaitFor([&] { return !PanelShown(); }));
    // With all four kinds known, an ordinary round is refused with a message box. A conversion
    // round ignores them, so no box may appear.
    EXPECT_FALSE(BoxShown(program)) << "START plays";
    for (int q = 1; q <= 10; ++q) {
        SCOPED_TRACE(q);
        // RightButton falls back to reading an ordinary question, so without this check a round of
        // the wrong kind could be played to its end.
        ASSERT_TRUE(lumarek::testing::ReadConversion(Text(C("Label8")))) << Text(C("Label8"));
        Press(AnswerButton(q == 2 ? (RightButton() == 1 ? 2 : 1) : RightButton()));
        Settle(program.Main());
    }
    TBox summary;
    ASSERT_TRUE(FindBox(program, summary));
    // rfind with position 0 can match only at the start, so this tests the summary's first lines
    // and leaves the rest free.
    EXPECT_EQ(summary.Text.rfind("Zakończono test zamiany jednostek\r\nTwoja skuteczność to: 90 %", 0), 0u)
        << summary.Text;
    DismissBox(program, summary, summary.Buttons.size() > 1 ? IDCANCEL : IDOK);
    ASSERT_TRUE(WaitFor([&] { return !BoxShown(program); }));
    Press(C("BitBtn2"));
    ASSERT_TRUE(WaitFor([&] { return PanelShown(); }));
    ExpectPanel(program, 10, false, {true, true, true, true}, false, true, true);
}

TEST_F(LockedPanel, TabVisitsOnlyWhatThePupilMayPress)
{
    BringToFront(program.Main());
    // START and "O programie", round and round; the practice is disabled before any round.
    HWND previous = nullptr;
    for (int i = 0; i < 4; ++i) {
        Key(VK_TAB);
        Settle(program.Main());
        HWND focus = Focus(program);
        EXPECT_TRUE(focus == C("BitBtn1") || focus == C("Button1")) << i << ": " << ClassName(focus);
        // Without this, a focus stuck on one of the two permitted controls would pass. Four
        // presses go round the pair twice.
        EXPECT_NE(focus, previous) << i;
        previous = focus;
    }
}

// What a screen reader is told of the locked panel: the settings, the count
// field's arrows among them, cannot be used; START and "O programie" can.
TEST_F(LockedPanel, AScreenReaderIsToldWhichControlsCannotBeUsed)
{
    std::vector<std::pair<std::string, HWND>> unavailable;
    for (const char* name : kSettings) unavailable.emplace_back(name, C(name));
    // The arrows are a control of their own, found by id inside Panel1, so kSettings does not
    // cover them.
    unavailable.emplace_back("the count field's arrows", GetDlgItem(C("Panel1"), lumarek::win32::kUpDownId));
    for (const auto& [name, window] : unavailable) {
        SCOPED_TRACE(name);
        const long state = AccessibleState(window);
        // -1 has all its bits set and would pass the next check as "unavailable", so it is ruled
        // out first.
        ASSERT_NE(state, -1);
        EXPECT_NE(state & STATE_SYSTEM_UNAVAILABLE, 0);
    }
    for (const char* name : {"BitBtn1", "Button1"}) {
        SCOPED_TRACE(name);
        const long state = AccessibleState(C(name));
        ASSERT_NE(state, -1);
        EXPECT_EQ(state & STATE_SYSTEM_UNAVAILABLE, 0);
    }
}

// --help and --version answer in the program's message box, and the program ends.
TEST(PresetOptions, HelpAndVersionAnswerInTheProgramsMessageBox)
{
    static const struct {
        const char* option;
        const char* begins;
    } kOptions[] = {{"--help", "Użycie: lumarek [OPCJE]"}, {"--version", "Lumarek 2.0"}};
    for (const auto& o : kOptions) {
        SCOPED_TRACE(o.option);
        // CreateProcessW may write into the command line, so it needs a writable buffer. The
        // quotes keep a path with spaces in one piece.
        std::wstring command = L"\"" + TProgram::ProgramFile() + L"\" " + Wide(o.option);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
        // Carries the process id into the callback and the window out of it, since a lambda passed
        // as a Windows callback cannot capture.
        struct TFound {
            DWORD process;
            HWND box;
        } found{process.dwProcessId, nullptr};
        WaitFor(
            [&found] {
                EnumWindows(
                    [](HWND window, LPARAM data) -> BOOL {
                        auto& f = *reinterpret_cast<TFound*>(data);
                        DWORD owner = 0;
                        GetWindowThreadProcessId(window, &owner);
                        // #32770 is the system's dialog class, which message boxes use; the owner
                        // check leaves out dialogs of other processes.
                        if (owner == f.process && IsWindowVisible(window) && ClassName(window) == "#32770") {
                            f.box = window;
                            // Stopping early makes EnumWindows return FALSE too, so the outcome is
                            // read from found.box and not from its result.
                            return FALSE;
                        }
                        return TRUE;
                    },
                    reinterpret_cast<LPARAM>(&found));
                return found.box != nullptr;
            },
            20);
        ASSERT_NE(found.box, nullptr) << "no message box";
        EXPECT_EQ(Text(found.box), "Komunikat");
        std::string text;
        EnumChildWindows(
            found.box,
            [](HWND child, LPARAM data) -> BOOL {
                // A message box shows its text in a Static child. An icon is a Static as well, so
                // those without text are passed over.
                if (ClassName(child) == "Static" && !Text(child).empty()) {
                    *reinterpret_cast<std::string*>(data) += Text(child);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&text));
        EXPECT_EQ(text.rfind(o.begins, 0), 0u) << text;
        // The search covers the whole desktop, not just this process, so no other copy of the
        // program may be running.
        EXPECT_EQ(FindWindowW(L"TFormatka2", nullptr), nullptr) << "no main window";
        PostMessageW(found.box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
        // Starts at 1 so that a failed GetExitCodeProcess is not taken for a clean exit.
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        EXPECT_EQ(code, 0u);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

// After an install with LUMAREK_USTAWIENIA (msi_test.sh): the all-users Start
// menu's shortcut, LUMAREK_SHORTCUT, carries the preset as its arguments, and
// the program started from it as the shell starts it (its target, arguments
// and working folder) shows the preset.
TEST(InstalledShortcut, StartsTheProgramWithThePreset)
{
    wchar_t shortcut[MAX_PATH] = {};
    ASSERT_TRUE(GetEnvironmentVariableW(L"LUMAREK_SHORTCUT", shortcut, MAX_PATH)) << "LUMAREK_SHORTCUT is not set";
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IShellLinkW* link = nullptr;
    // The shell's link object, {00021401-0000-0000-C000-000000000046}; named here, as
    // its name in the uuid library clashes with the accessibility library's.
    constexpr CLSID kShellLink{0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    ASSERT_TRUE(SUCCEEDED(CoCreateInstance(kShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link))));
    IPersistFile* file = nullptr;
    ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_PPV_ARGS(&file))));
    // The link object is empty until the shortcut is loaded, so the getters below must come after
    // this.
    ASSERT_TRUE(SUCCEEDED(file->Load(shortcut, STGM_READ)));
    wchar_t target[MAX_PATH] = {};
    wchar_t arguments[INFOTIPSIZE] = {};
    wchar_t folder[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)));
    ASSERT_TRUE(SUCCEEDED(link->GetArguments(arguments, INFOTIPSIZE)));
    // The result is not checked: a shortcut without a working folder leaves the buffer empty, and
    // the current directory is then kept.
    link->GetWorkingDirectory(folder, MAX_PATH);
    // Both interfaces must be released before CoUninitialize closes COM on this thread.
    file->Release();
    link->Release();
    CoUninitialize();

    EXPECT_EQ(Utf8(arguments), "--pytania=20 --znam=nazwy --zablokuj");
    const std::wstring previous = [] {
        wchar_t here[MAX_PATH] = {};
        GetCurrentDirectoryW(MAX_PATH, here);
        return std::wstring(here);
    }();
    if (folder[0]) SetCurrentDirectoryW(folder);
    int argc = 0;
    // CommandLineToArgvW treats the first word as the program's name, so "x" stands in for it and
    // the loop starts at 1. The arguments expected above give argc 4 and three words in split.
    wchar_t** words = CommandLineToArgvW((L"x " + std::wstring(arguments)).c_str(), &argc);
    std::vector<std::string> split;
    for (int i = 1; i < argc; ++i) split.push_back(Utf8(words[i]));
    // The words and their array are one block, freed by a single call after the copies are made.
    LocalFree(words);
    {
        TProgram program(target, split);
        ExpectPanel(program, 20, false, {true, false, false, false}, false, true);
    }
    // The current directory belongs to the whole test process, so it is put back for the tests
    // that follow.
    SetCurrentDirectoryW(previous.c_str());
}

} // namespace
