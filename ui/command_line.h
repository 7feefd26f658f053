#pragma once

// The command line, read once at start-up: "--help" and "--version" answered
// on standard output before any window, and the teacher's preset
// (layout/preset.h), each setting it skips named on standard error.

#include "preset.h"

#include <cstdio>
#include <optional>

namespace lumarek {

// The answer to "--help" or "--version", printed on `out`, and the status to
// end with; none when the program is to start.
std::optional<int> AnswerAlone(int argc, char** argv, std::FILE* out);

// The preset of the arguments that the application has left (it takes its
// own options out of argv); the line of each skipped setting goes to `err`.
preset::TPreset PresetOf(int argc, char** argv, std::FILE* err);

} // namespace lumarek
