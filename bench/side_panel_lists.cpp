// explorer_10000_ratio: showing a folder of 10,000 files in the explorer page under "Tous les fichiers
// supportés" (the list filled and painted), over a bare QListWidget filled from QDir::entryList of the
// same folder, with icons from one QFileIconProvider look-up per extension.
// project_5000_ratio: LoadProject of a 5,000-entry ".kvp" to the painted "Projet" list, over reading the
// same file with the ini-file class and filling a bare QListWidget.
// Both alternate Kestrava and the yardstick, swap which goes first from one pair to the next, and report
// the median of the per-pair ratios.

#include "support/bench_window.h"
#include "support/figures.h"

#include "platform/ini_file.h"
#include "platform/paths.h"
#include "projects/explorer_panel.h"
#include "projects/project_panel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileIconProvider>
#include <QHash>
#include <QListWidget>
#include <QTabWidget>

#include <iostream>

using namespace kestrava;
using namespace kestrava::bench;

namespace {

constexpr int kFolderFiles = 10000;
constexpr int kProjectEntries = 5000;
constexpr int kPairs = 9;

// Kinds the filter "Tous les fichiers supportés" lists, so that both sides show the 10,000 files.
const char *const kExtensions[] = { ".html", ".php", ".css", ".js", ".sql", ".xml", ".inc", ".shtml" };

// A folder of `count` small files of the usual kinds of a site.
QString writeFolder(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int n = 0; n < count; ++n) {
        QFile file(folder + QStringLiteral("/page%1").arg(n, 5, 10, QLatin1Char('0'))
            + QLatin1String(kExtensions[n % std::size(kExtensions)]));
        if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
            throw std::runtime_error("cannot write the benchmark folder");
    }
    return folder;
}

QString writeProject(const QString &path, const QString &folder, int count)
{
    QByteArray text = "[Fichiers]\n";
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (int n = 0; n < count; ++n)
        text += QByteArray::number(n) + '=' + (folder + QLatin1Char('/') + names.at(n % names.size())).toUtf8() + '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write the benchmark project");
    return path;
}

template <typename Work> double seconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// The bare list the yardsticks fill, the size of Kestrava's own.
struct BareList
{
    explicit BareList(QSize size)
    {
        list.setUniformItemSizes(true);
        list.resize(size);
        list.show();
    }
    QListWidget list;
};

} // namespace

int main(int argc, char **argv)
try {
    requirePrivateHome();
    QApplication app(argc, argv);
    const QString folder = writeFolder(paths::dataDir() + QStringLiteral("/site"), kFolderFiles);
    const QString empty = paths::dataDir() + QStringLiteral("/vide");
    QDir().mkpath(empty);
    const QString project = writeProject(paths::dataDir() + QStringLiteral("/site.kvp"), folder, kProjectEntries);

    BenchWindow bench;
    TForm1 &window = bench.window;
    window.resize(1000, 700);
    settle();

    // The explorer: its page shown, then the folder listed, from an empty folder each time.
    auto *explorer = window.findChild<ExplorerPanel *>(QStringLiteral("ExplorerPanel"));
    if (!explorer)
        throw std::runtime_error("no explorer panel");
    explorer->ensureBuilt();
    window.menu->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("explorateur")));
    explorer->setFilter(QStringLiteral("support"));
    settle();
    QListWidget *fichier = explorer->fichier;
    BareList bareFiles(fichier->viewport()->size());
    QFileIconProvider provider;
    const PairedTimes explorerTimes = timePairs(
        kPairs,
        [&] {
            explorer->setFolder(empty);
            settle();
            return seconds([&] {
                explorer->setFolder(folder);
                fichier->viewport()->repaint();
            });
        },
        [&] {
            bareFiles.list.clear();
            settle();
            return seconds([&] {
                QHash<QString, QIcon> icons;
                const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
                for (const QString &name : names) {
                    const QString extension = name.mid(name.lastIndexOf(QLatin1Char('.'))).toLower();
                    auto icon = icons.constFind(extension);
                    if (icon == icons.constEnd())
                        icon = icons.insert(extension, provider.icon(QFileInfo(folder + QLatin1Char('/') + name)));
                    new QListWidgetItem(*icon, name, &bareFiles.list);
                }
                bareFiles.list.viewport()->repaint();
            });
        });
    if (fichier->count() != kFolderFiles)
        throw std::runtime_error("the explorer did not list the whole folder");
    std::cerr << "explorer: median Kestrava " << median(explorerTimes.ours) * 1000 << " ms, bare list "
              << median(explorerTimes.yardstick) * 1000 << " ms over " << kPairs << " pairs\n";
    printFigure("explorer_10000_ratio", median(explorerTimes.ratios), "<=1.5");

    // The project: loaded again each time (LoadProject replaces the open one), to its painted list.
    auto *projects = window.findChild<ProjectPanel *>(QStringLiteral("ProjectPanel"));
    if (!projects)
        throw std::runtime_error("no project panel");
    projects->LoadProject(project);
    settle();
    auto *lprj = window.findChild<QListWidget *>(QStringLiteral("lprj"));
    BareList bareEntries(lprj->viewport()->size());
    const PairedTimes projectTimes = timePairs(
        kPairs,
        [&] {
            return seconds([&] {
                projects->LoadProject(project);
                lprj->viewport()->repaint();
            });
        },
        [&] {
            bareEntries.list.clear();
            settle();
            return seconds([&] {
                const IniFile ini(project);
                const QStringList keys = ini.keys(QStringLiteral("Fichiers"));
                for (qsizetype n = 0; n < keys.size(); ++n) {
                    const QString entry = ini.readString(QStringLiteral("Fichiers"), QString::number(n));
                    new QListWidgetItem(entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1), &bareEntries.list);
                }
                bareEntries.list.viewport()->repaint();
            });
        });
    if (lprj->count() != kProjectEntries)
        throw std::runtime_error("the project list does not hold every entry");
    std::cerr << "project: median Kestrava " << median(projectTimes.ours) * 1000 << " ms, bare list "
              << median(projectTimes.yardstick) * 1000 << " ms over " << kPairs << " pairs\n";
    printFigure("project_5000_ratio", median(projectTimes.ratios), "<=1.5");
    return 0;
} catch (const std::exception &error) {
    std::cerr << "bench_side_panel_lists: " << error.what() << '\n';
    return 1;
}
