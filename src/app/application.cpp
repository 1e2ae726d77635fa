#include "app/application.h"

#include "app/command_line.h"
#include "app/first_run.h"
#include "app/hand_over_queue.h"
#include "app/splash_window.h"
#include "app/window_creation.h"
#include "frame/application_style.h"
#include "frame/settings_values.h"
#include "platform/font_warm_up.h"
#include "platform/paths.h"
#include "platform/prompt_service.h"
#include "platform/resources.h"
#include "platform/single_instance.h"
#include "workspace/main_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace kestrava {
namespace {

// Installs the toolkit's translation `name` for French; quietly nothing when it is not installed.
void installTranslation(const QString &name)
{
    auto *translator = new QTranslator(qApp);
    if (translator->load(name + QStringLiteral("_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return;
    delete translator;
}

} // namespace

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Kestrava"));
    QApplication::setDesktopFileName(QStringLiteral("kestrava"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRAVA_VERSION));
    // The toolkit's own dialogs and buttons (file dialogs, "Annuler"...) speak French, as Kestrava does.
    installTranslation(QStringLiteral("qtbase"));
    installTranslation(QStringLiteral("qscintilla"));
}

HandOverQueue *connectHandOver(SingleInstance &instance, TForm1 &window)
{
    QPointer<SingleInstance> socket(&instance);
    auto *queue = new HandOverQueue(
        window.context().settings, [&window](const QStringList &files) { window.pickUpHandOver(files); },
        [socket] {
            if (socket)
                socket->drain();
        },
        &window);
    QObject::connect(&instance, &SingleInstance::filesHandedOver, queue, &HandOverQueue::received);
    QObject::connect(&instance, &SingleInstance::callerLeft, queue, &HandOverQueue::callerLeft);
    // A burst of second starts wakes the window once per turn of the event loop.
    auto *wake = new QTimer(queue);
    wake->setSingleShot(true);
    wake->setInterval(0);
    QObject::connect(wake, &QTimer::timeout, &window, [&window, queue] {
        if (queue->held())
            return; // the window is shown once it is ready
        window.restoreAndRaise();
        // A window manager may refuse to hand over the focus, so the pickup runs here as well as on
        // activation.
        queue->pickUp();
    });
    QObject::connect(&instance, &SingleInstance::activationRequested, wake, qOverload<>(&QTimer::start));
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, queue, [queue](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            queue->pickUp();
    });
    return queue;
}

int runKestrava(int argc, char **argv)
{
    // The font configuration is read on another core while the application sets itself up.
    FontWarmUp fonts;
    // The files are kept from the toolkit, which would take a name such as "-reverse" for one of its
    // options.
    CommandLine commandLine = splitCommandLine(argc, argv);
    int toolkitCount = int(commandLine.toolkitArguments.size()) - 1;
    QApplication app(toolkitCount, commandLine.toolkitArguments.data());
    initResources();
    ApplicationStyle::install();
    setUpApplication();

    // Relative names are the ones of this process's working folder, whichever copy opens them.
    const QStringList files = absoluteFiles(commandLine.files);
    const QString settingsFile = paths::settingsFile();
    const SettingsKey settings(settingsFile);

    SingleInstance instance(paths::runtimeDir());
    if (!instance.becomePrimary()) {
        // The files go with the request. The value "instance" is still written with the first one,
        // before hanging up, for the tools that read it and for a running copy the request cannot
        // reach (a settings file the running copy cannot use either is left alone).
        instance.handOver(files, [&] {
            if (settingsFileUsable(settingsFile))
                settings.write(setting::handOver, files.value(0));
        });
        return 0;
    }
    // The running copy has the reading thread fill the font database once the configuration is read.
    fonts.applicationReady();

    DialogPrompts prompts;
    // A settings file that cannot be read (or would take ages at every access) is set aside before
    // anything reads it; saying so needs the fonts.
    if (setAsideUnusableSettings(settingsFile, prompts, [&] { fonts.wait(); }) == SettingsCheck::Unusable)
        return 1;
    AppContext context { settings, prompts, paths::dataDir() };

    const bool firstRun = isFirstRun(settings);
    seedDefaults(settings);
    createDataFolders(context.dataDir);
    writeInstallEntries(settings, context.dataDir, QApplication::applicationFilePath());
    // While the font configuration is still being read: the main window and the windows that measure
    // no text. The splash shows the moment text can be drawn, as it would have without that head
    // start, with a step for each window already made.
    TForm1 window(context);
    // Second starts may call while the windows are made (the splash lets events through): what they
    // hand over waits until the window is ready.
    HandOverQueue *handOver = connectHandOver(instance, window);
    handOver->hold();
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
    window.startUp(files);
    handOver->resume();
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
