// The teacher's preset in the Qt window, from the command line as the program
// reads it at start-up (the arguments the application leaves, the lines on
// standard error), set before the window shows: the panel it sets, what it
// locks (for the eye and for screen readers), and a locked round played.

#include "command_line.h"
#include "preset_cases.h"
#include "window_support.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>

#include <cstdio>

namespace lumarek::testing {
namespace {

constexpr const char* kSettings[] = {"SpinEdit1", "CheckBox1", "CheckBox2", "CheckBox3",
                                     "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7"};

// The program's command line: its name, then the arguments.
class TArgv {
public:
    explicit TArgv(const std::vector<std::string>& arguments) : words_{"lumarek"}
    {
        words_.insert(words_.end(), arguments.begin(), arguments.end());
        for (std::string& word : words_) pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
    }
    int Count() const { return static_cast<int>(words_.size()); }
    char** Words() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

// What was written on a stand-in for standard error, line by line.
std::vector<std::string> Lines(std::FILE* file)
{
    std::rewind(file);
    std::vector<std::string> lines;
    std::string line;
    for (int ch = std::fgetc(file); ch != EOF; ch = std::fgetc(file)) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(ch);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

class PresetWindow : public WindowTest {
protected:
    std::vector<std::string> errorLines;

    // Reads the arguments as start-up does and sets the window before it shows.
    void StartWith(const std::vector<std::string>& arguments)
    {
        TArgv argv(arguments);
        std::FILE* errors = std::tmpfile();
        ASSERT_NE(errors, nullptr);
        ASSERT_EQ(AnswerAlone(argv.Count(), argv.Words(), errors), std::nullopt);
        window.Table().ApplyPreset(PresetOf(argv.Count(), argv.Words(), errors));
        errorLines = Lines(errors);
        std::fclose(errors);
        ASSERT_FALSE(window.isVisible());
        WindowTest::SetUp();
    }
    void SetUp() override {}

    void ExpectPanel(int count, bool commonOnly, const std::array<bool, 4>& known, bool show, bool locked,
                     bool conversion = false)
    {
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(Find<QAbstractSpinBox>("SpinEdit1")->text(), QString::number(count));
        EXPECT_EQ(Find<QCheckBox>("CheckBox1")->isChecked(), commonOnly);
        for (int k = 0; k < 4; ++k) {
            const std::string name = "CheckBox" + std::to_string(k + 2);
            EXPECT_EQ(Find<QCheckBox>(name.c_str())->isChecked(), known[static_cast<std::size_t>(k)]) << name;
        }
        EXPECT_EQ(Find<QCheckBox>("CheckBox6")->isChecked(), show);
        EXPECT_EQ(Find<QCheckBox>("CheckBox7")->isChecked(), conversion);
        for (const char* name : kSettings) {
            QWidget* control = Find(name);
            // The kinds known do not apply to a conversion round.
            const std::string_view n = name;
            const bool knownBox = n >= "CheckBox2" && n <= "CheckBox5";
            const bool disabled = locked || (knownBox && conversion);
            EXPECT_EQ(control->isEnabled(), !disabled) << name;
            // As a screen reader is told it.
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(told, nullptr) << name;
            EXPECT_EQ(static_cast<bool>(told->state().disabled), disabled) << name;
        }
        EXPECT_EQ(Find("Label26")->isVisible(), locked);
        EXPECT_EQ(Text("Label26"), QStringLiteral("Ustawienia wybrał nauczyciel."));
        EXPECT_TRUE(Find("BitBtn1")->isEnabled());
        EXPECT_TRUE(Find("Button1")->isEnabled());
        // The teacher's link is the web page's only.
        EXPECT_FALSE(Find("Label27")->isVisible());
    }
};

class PresetArguments : public PresetWindow, public ::testing::WithParamInterface<TPresetCase> {};

TEST_P(PresetArguments, SetThePanelBeforeItShowsAndNameWhatTheySkip)
{
    const TPresetCase& c = GetParam();
    StartWith(c.Arguments());
    ExpectPanel(c.count, c.commonOnly, c.known, c.showRightAnswer, c.locked, c.conversion);
    EXPECT_TRUE(messages.empty()) << "a preset never shows a box";
    const std::vector<std::string> named = c.Named();
    ASSERT_EQ(errorLines.size(), named.size());
    for (std::size_t i = 0; i < named.size(); ++i) {
        EXPECT_NE(errorLines[i].find(named[i]), std::string::npos) << errorLines[i] << " names " << named[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Preset, PresetArguments, ::testing::ValuesIn(kPresetCases));

TEST_F(PresetWindow, ALockedRoundIsPlayedWholeAndStopReturnsToTheLockedPanel)
{
    StartWith({"--pytania=10", "--czeste", "--znam=symbole", "--zablokuj"});
    ExpectPanel(10, true, {false, true, false, false}, false, true);
    // The focus is on START, the first control the pupil may press.
    EXPECT_EQ(FocusName(), QStringLiteral("BitBtn1"));
    Click("BitBtn1");
    ASSERT_FALSE(PanelShown());
    for (int q = 1; q <= 10; ++q) Click(window.AnswerButton(q == 4 ? WrongButton() : RightButton()));
    ASSERT_EQ(messages.size(), 1u); // the summary of the round; the next round follows
    EXPECT_FALSE(PanelShown());
    Click("BitBtn2");
    ExpectPanel(10, true, {false, true, false, false}, false, true);
    // The practice of its mistake, and STOP in it.
    ASSERT_TRUE(Find("BitBtn4")->isEnabled());
    Click("BitBtn4");
    EXPECT_FALSE(PanelShown());
    Click("BitBtn2");
    ExpectPanel(10, true, {false, true, false, false}, false, true);
    // Tab goes round what the pupil may press: the practice, the result card of the
    // round played, START, "O programie".
    Find("Button1")->setFocus();
    for (const char* expected : {"BitBtn4", "BitBtn5", "BitBtn1", "Button1"}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), QLatin1String(expected));
    }
}

TEST_F(PresetWindow, ALockedConversionRoundIsPlayedWholeAndStopReturnsToTheLockedPanel)
{
    StartWith({"--pytania=10", "--znam=nazwy,symbole,wykladniki,liczby", "--zamiana", "--zablokuj"});
    ExpectPanel(10, false, {true, true, true, true}, false, true, true);
    Click("BitBtn1");
    ASSERT_FALSE(PanelShown());
    EXPECT_TRUE(messages.empty());
    for (int q = 1; q <= 10; ++q) {
        ASSERT_TRUE(ReadConversion(Text("Label8").toStdString())) << Text("Label8").toStdString();
        Click(window.AnswerButton(q == 2 ? WrongButton() : RightButton()));
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].text.startsWith(QStringLiteral("Zakończono test zamiany jednostek\rTwoja skuteczność to: 90 %")));
    Click("BitBtn2");
    ExpectPanel(10, false, {true, true, true, true}, false, true, true);
}

} // namespace
} // namespace lumarek::testing
