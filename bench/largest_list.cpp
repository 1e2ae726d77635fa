// largest_list_ratio: choosing the largest keyword list (Java, 3764 entries) in the "Objets" tab of a
// real main window, which fills and shows it, over filling and showing a bare QListWidget with the
// same strings, in the same run. Each Kestrava run uses a new window, so the list is filled afresh.

#include "app/first_run.h"
#include "app/window_creation.h"
#include "insertion/objects_panel.h"
#include "platform/paths.h"
#include "platform/scripted_prompts.h"
#include "support/figures.h"
#include "workspace/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStackedWidget>

#include <iostream>

using namespace kestrava;

namespace {

// One pass handles the events that are pending; events queued as a result, such as layout or paint
// requests, can fall to the later passes. The number of passes is fixed, so this does not wait for
// timers that are not yet due.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    try {
        const SettingsKey settings(paths::settingsFile());
        seedDefaults(settings);
        ScriptedPrompts prompts;
        AppContext context { settings, prompts, paths::dataDir() };
        std::vector<double> ratios;
        // Each run yields one ratio from two timings taken close together, so a slow spell of the
        // machine tends to weigh on both sides of it.
        for (int run = 0; run < 9; ++run) {
            TForm1 window(context);
            createWindows(window, {});
            window.startUp(QString());
            window.show();
            settle();
            auto *panel = window.findChild<ObjectsPanel *>(QStringLiteral("ObjectsPanel"));
            if (!panel)
                throw std::runtime_error("no objects panel");

            QElapsedTimer clock;
            // The clock starts once the window is up and idle, so the time covers the click, the
            // filling, the repaint and the events that follow.
            clock.start();
            panel->typeClick(QStringLiteral("Java"));
            auto *java = qobject_cast<QListWidget *>(panel->lists->currentWidget());
            // The cast gives null when the current page is not a QListWidget, and the name check
            // catches another list being in front.
            if (!java || java->objectName() != QLatin1String("ljava"))
                throw std::runtime_error("the Java list is not shown");
            // repaint() paints before it returns, so the painting falls inside the measured time.
            java->repaint();
            settle();
            const double kestrava = double(clock.nsecsElapsed());
            // Checked after the clock is read, so the check costs nothing in the figure; a list of
            // another length would make the ratio meaningless.
            if (java->count() != 3764)
                throw std::runtime_error("the Java list has " + std::to_string(java->count()) + " entries");

            // The strings are gathered before the clock restarts, so the bare list is not charged
            // for reading them.
            QStringList strings;
            strings.reserve(java->count());
            for (int i = 0; i < java->count(); ++i)
                strings.append(java->item(i)->text());
            QListWidget bare;
            // The same size means a similar number of rows to paint. The bare list is shown empty
            // and settled first, which leaves only filling and painting to time.
            bare.resize(java->size());
            bare.show();
            settle();
            clock.restart();
            bare.addItems(strings);
            bare.repaint();
            settle();
            const double plain = double(clock.nsecsElapsed());
            ratios.push_back(kestrava / plain);
            std::cerr << "largest_list: Kestrava " << kestrava / 1e6 << " ms, bare list " << plain / 1e6 << " ms\n";
        }
        bench::printFigure("largest_list_ratio", bench::median(ratios), "<=1.5");
    } catch (const std::exception &error) {
        std::cerr << "bench_largest_list: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
