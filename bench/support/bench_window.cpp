/*
 * Builds a fully started main window inside the benchmark process. Call requirePrivateHome before
 * constructing a BenchWindow, because the constructor writes default settings to whatever file the
 * paths resolve to.
 */
#include "support/bench_window.h"

#include "app/first_run.h"
#include "app/window_creation.h"
#include "platform/paths.h"

#include <QCoreApplication>

#include <stdexcept>

namespace kestrava::bench {
namespace {

SettingsKey seededSettings()
{
    SettingsKey settings(paths::settingsFile());
    seedDefaults(settings);
    return settings;
}

} // namespace

void requirePrivateHome()
{
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") || qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        throw std::runtime_error("the XDG variables must point to a private home (run through scripts/bench)");
}

void settle()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Called outside an event loop, processEvents leaves deferred deletions pending, so they
        // are sent by hand. Repeating the pair lets events posted in one round run in the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

BenchWindow::BenchWindow()
    : settings(seededSettings()), context { settings, prompts, paths::dataDir() }, window(context)
{
    createWindows(window, {});
    window.startUp(QString());
    window.show();
    settle();
}

} // namespace kestrava::bench
