#include "app/application.h"

#include "app/first_run.h"
#include "app/splash_window.h"
#include "app/window_creation.h"
#include "platform/font_warm_up.h"
#include "platform/paths.h"
#include "platform/prompt_service.h"
#include "platform/resources.h"
#include "platform/single_instance.h"
#include "frame/application_style.h"
#include "workspace/main_window.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace kestrava {

void connectHandOver(SingleInstance &instance, TForm1 &window)
{
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window] {
        window.restoreAndRaise();
        // A window manager may refuse to hand over the focus, so the pickup runs here as well as on
        // activation; an emptied value makes the second run a no-op.
        window.pickUpHandOver();
    });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &window, [&window](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            window.pickUpHandOver();
    });
}

int runKestrava(int argc, char **argv)
{
    // The font configuration is read on another core while the application sets itself up.
    FontWarmUp fonts;
    QApplication app(argc, argv);
    initResources();
    ApplicationStyle::install();
    QApplication::setApplicationName(QStringLiteral("Kestrava"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrava"));
    QApplication::setDesktopFileName(QStringLiteral("kestrava"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRAVA_VERSION));

    const QStringList arguments = QApplication::arguments();
    const QString argument = arguments.size() > 1 ? arguments.at(1) : QString();
    const SettingsKey settings(paths::settingsFile());

    SingleInstance instance(paths::runtimeDir());
    if (!instance.becomePrimary()) {
        // The value is written before the running copy is asked to look at it.
        settings.write(QStringLiteral("instance"), argument);
        instance.signalPrimary();
        return 0;
    }
    // The running copy has the reading thread fill the font database once the configuration is read.
    fonts.applicationReady();

    DialogPrompts prompts;
    AppContext context{settings, prompts, paths::dataDir()};

    const bool firstRun = isFirstRun(settings);
    seedDefaults(settings);
    writeInstallEntries(settings, context.dataDir, QApplication::applicationFilePath());

    // While the font configuration is still being read: the main window and the windows that measure
    // no text. The splash shows the moment text can be drawn, as it would have without that head
    // start, with a step for each window already made.
    TForm1 window(context);
    std::unique_ptr<TForm5> splash;
    int made = 1; // the main window
    const auto showSplash = [&] {
        fonts.wait();
        splash = std::make_unique<TForm5>(firstRun);
        for (int k = 0; k < made; ++k)
            splash->step();
        splash->show();
        splash->repaint();
        QApplication::processEvents();
    };
    const auto step = [&] {
        if (splash)
            splash->step();
        else
            ++made;
    };
    createWindows(window, step, showSplash);
    window.startUp(argument);
    connectHandOver(instance, window);
    splash.reset();

    window.show();
    // For the start-up benchmark: leave as soon as the window is shown and the event loop is idle.
    if (qEnvironmentVariableIsSet("KESTRAVA_QUIT_WHEN_IDLE"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = QApplication::exec();
    // Everything worth keeping is on disk by now (settings are written as they change, documents
    // when saved): leave without taking every window apart, but give the instance lock back first.
    instance.release();
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace kestrava
