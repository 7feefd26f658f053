#pragma once

// What the tests that play the Windows program as a pupil share: the program
// started, its controls by name, a press as a pupil makes it, and the answer
// button that answers the question on screen, found from the answer key alone.

#include "answer_key.h"
#include "conversion_reader.h"
#include "driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumarek::win32::testing {

class PupilTest : public ::testing::Test {
protected:
    PupilTest() = default;
    // The program started with these command-line arguments.
    explicit PupilTest(const std::vector<std::string>& arguments) : program(TProgram::ProgramFile(), arguments) {}

    TProgram program;

    HWND C(const char* name) const { return program.Control(name); }
    HWND AnswerButton(int b) const { return C(("ODP" + std::to_string(b)).c_str()); }
    void Press(HWND control)
    {
        BringToFront(program.Main());
        Click(control);
    }
    void Press(const char* name) { Press(C(name)); }
    bool PanelShown() const { return Visible(C("Panel1")); }
    // The shown button whose caption answers the question on screen; button 1,
    // and a failure, when none does.
    int RightButton() const
    {
        if (const auto key = lumarek::testing::ReadConversion(Text(C("Label8")))) {
            for (int b = 1; b <= 16; ++b) {
                if (Visible(AnswerButton(b)) && key.Fits(Text(AnswerButton(b)))) return b;
            }
        }
        const std::string answer = lumarek::testing::ReadQuestion(Text(C("Label8"))).Answer();
        for (int b = 1; b <= 16 && !answer.empty(); ++b) {
            if (Visible(AnswerButton(b)) && Text(AnswerButton(b)) == answer) return b;
        }
        ADD_FAILURE() << "no answer button fits " << Text(C("Label8"));
        return 1;
    }
    int WrongButton() const { return RightButton() == 1 ? 2 : 1; }
};

} // namespace lumarek::win32::testing
