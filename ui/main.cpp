// Start-up: the application, the main window, the About window, the message loop.

#include "application.h"
#include "command_line.h"
#include "formatka2_Unit.h"
#include "o_programie_Unit.h"
#include "pictures.h"
#include "random_source.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    // "--help" and "--version" need no window, and no screen.
    if (const std::optional<int> status = lumarek::AnswerAlone(argc, argv, stdout)) return *status;
    lumarek::TLumarekApplication application(argc, argv);
    const lumarek::preset::TPreset preset = lumarek::PresetOf(argc, argv, stderr);
    // Qt's own texts in Polish, whatever the system's language.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    QApplication::setWindowIcon(lumarek::ApplicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.lumarek"));

    lumarek::TQuizRandom random;
    lumarek::TSystemClock clock;
    TFormatka2 window(random, clock);
    TFO_programie about(&window);
    about.hide();
    window.SetAboutWindow(&about);
    // The teacher's preset sets the panel before the window shows.
    window.Table().ApplyPreset(preset);

    window.show();
    return application.exec();
}
