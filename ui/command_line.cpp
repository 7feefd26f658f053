/*
 * Turns argv into the answers and settings needed at start-up, parsing it afresh on each call
 * through Read.
 */
#include "command_line.h"

#include <string>
#include <vector>

namespace lumarek {

namespace {

preset::TCommandLine Read(int argc, char** argv)
{
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return preset::FromArguments(arguments);
}

} // namespace

std::optional<int> AnswerAlone(int argc, char** argv, std::FILE* out)
{
    const preset::TCommandLine line = Read(argc, argv);
    if (!line.Help && !line.Version) return std::nullopt;
    // With both options given, the help text wins.
    const std::string text = line.Help ? preset::HelpText() : preset::VersionText();
    std::fputs(text.c_str(), out);
    // Output is buffered, so a write error may show only at the flush; the exit status is then 1.
    return std::fflush(out) == 0 ? 0 : 1;
}

preset::TPreset PresetOf(int argc, char** argv, std::FILE* err)
{
    preset::TPreset preset = Read(argc, argv).Preset;
    std::fputs(preset.Notes.c_str(), err);
    std::fflush(err);
    return preset;
}

} // namespace lumarek
