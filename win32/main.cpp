// Start-up on Windows: the main window, the About window, the message loop.

#include "application.h"
#include "formatka2_Unit.h"
#include "o_programie_Unit.h"
#include "preset.h"
#include "random_source.h"
#include "win32_support.h"

#include <commctrl.h>

#include <cstdio>
#include <exception>
#include <string>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    using namespace lumarek::win32;
    namespace preset = lumarek::preset;
    const preset::TCommandLine line = preset::FromArguments(CommandLineArguments());
    if (line.Help || line.Version) {
        // A windowed program has no console: the answer comes in the program's message box.
        std::string text = line.Help ? preset::HelpText() : preset::VersionText();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        for (char& ch : text) {
            if (ch == '\n') ch = '\r';
        }
        ShowMessageBox(nullptr, text, lumarek::TMessageButtons::Ok);
        return 0;
    }
    // Seen only where standard error leads somewhere: a console, a file, a test.
    std::fputs(line.Preset.Notes.c_str(), stderr);
    std::fflush(stderr);
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
    TFormatka2::RegisterClasses(instance);
    TFO_programie::RegisterClasses(instance);
    try {
        lumarek::TQuizRandom random;
        lumarek::TSystemClock clock;
        TFormatka2 window(instance, random, clock);
        TFO_programie about(instance, window.Handle());
        window.SetAboutWindow(&about);
        SetTabOrder(window.Handle(), [&window] { return window.TabOrder(); });
        // The teacher's preset sets the panel before the window shows.
        window.Table().ApplyPreset(line.Preset);
        window.Show();
        return RunMessageLoop();
    } catch (const std::exception& error) {
        ReportError(nullptr, error.what());
        return 1;
    }
}
