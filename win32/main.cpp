// Start-up on Windows: the main window, the About window, the message loop.

#include "application.h"
#include "formatka2_Unit.h"
#include "o_programie_Unit.h"
#include "random_source.h"

#include <commctrl.h>

#include <exception>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    using namespace lumarek::win32;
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
        window.Show();
        return RunMessageLoop();
    } catch (const std::exception& error) {
        ReportError(nullptr, error.what());
        return 1;
    }
}
