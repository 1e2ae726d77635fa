// first_preview_ms_ratio: the first preview of a run (the web module loaded and the engine started on
// the way) over the first load of the same document in a bare program linked with the web engine. Each
// side runs in a process of its own, taking turns; the median of the per-pair ratios is the figure.

#include "preview_document.h"
#include "support/figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <iostream>
#include <unistd.h>

using namespace kestrava::bench;

namespace {

constexpr int kPairs = 5;

double firstLoad(const QString &side, const QString &document)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(FIRST_PREVIEW_CHILD), { side, document });
    if (!child.waitForFinished(180000) || child.exitCode() != 0)
        throw std::runtime_error("the " + side.toStdString() + " side failed");
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    if (!ok)
        throw std::runtime_error("the " + side.toStdString() + " side printed no time");
    return ms;
}

} // namespace

int main(int argc, char **argv)
try {
    QCoreApplication app(argc, argv);
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        throw std::runtime_error("XDG_DATA_HOME must point to a private home (run through scripts/bench)");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QDir().mkpath(data);
    const QString document = writePreviewDocument(data + QStringLiteral("/page.html"));
    // Once each, untimed, so that neither side pays for a cold disk cache.
    firstLoad(QStringLiteral("kestrava"), document);
    firstLoad(QStringLiteral("bare"), document);
    const PairedTimes times = timePairs(
        kPairs, [&] { return firstLoad(QStringLiteral("kestrava"), document); },
        [&] { return firstLoad(QStringLiteral("bare"), document); });
    std::cerr << "first preview: median Kestrava " << median(times.ours) << " ms, bare program "
              << median(times.yardstick) << " ms over " << kPairs << " pairs\n";
    printFigure("first_preview_ms_ratio", median(times.ratios), "<=1.2");
    return 0;
} catch (const std::exception &error) {
    std::cerr << "bench_first_preview: " << error.what() << '\n';
    return 1;
}
