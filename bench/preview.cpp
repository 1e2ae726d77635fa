// preview_ratio: from F5 on a 2 MB HTML document to the page loaded in its "Aperçu" sheet, over a bare
// QWebEngineView loading the same document in the same process. The engine has already started on both
// sides; the median of the per-pair ratios is the figure.

#include "preview_document.h"
#include "support/bench_window.h"
#include "support/figures.h"

#include "platform/paths.h"
#include "platform/web_view.h"
#include "workspace/document_page.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/preview_commands.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>

#include <iostream>
#include <unistd.h>

using namespace kestrava;
using namespace kestrava::bench;

namespace {

constexpr int kPairs = 9;

// Seconds from `begin` to the first loadFinished of `source`.
template <typename Source, typename Begin> double timeLoad(Source *source, Begin begin)
{
    QEventLoop loop;
    bool ok = false;
    const auto connection = QObject::connect(source, &Source::loadFinished, &loop, [&](bool loaded) {
        ok = loaded;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    begin();
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    QObject::disconnect(connection);
    if (!ok)
        throw std::runtime_error("a page did not load");
    return seconds;
}

} // namespace

int main(int argc, char **argv)
try {
    requirePrivateHome();
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QString document = writePreviewDocument(paths::dataDir() + QStringLiteral("/page.html"));

    BenchWindow bench;
    TForm1 &window = bench.window;
    window.resize(1000, 700);
    const int slot = window.files().openFile(document);
    auto *preview = window.findChild<PreviewCommands *>(QStringLiteral("previewCommands"));
    DocumentPage *page = window.documents().page(slot);
    auto previewOnce = [&] {
        page->setCurrentSheet(DocumentPage::Edition);
        settle();
        return timeLoad(
            preview->sheetBrowser() ? preview->sheetBrowser() : nullptr, [&] { window.action("apercu")->trigger(); });
    };
    // The first preview makes the browser (and starts the engine): not timed.
    window.action("apercu")->trigger();
    if (!preview->sheetBrowser())
        throw std::runtime_error("no browser in the preview sheet");
    timeLoad(preview->sheetBrowser(), [] {});

    QWebEngineView bare;
    bare.resize(page->size());
    bare.show();
    const QUrl address = QUrl::fromLocalFile(document);
    timeLoad(&bare, [&] { bare.load(address); });

    const PairedTimes times
        = timePairs(kPairs, previewOnce, [&] { return timeLoad(&bare, [&] { bare.load(address); }); });
    std::cerr << "preview: median Kestrava " << median(times.ours) * 1000 << " ms, bare view "
              << median(times.yardstick) * 1000 << " ms over " << kPairs << " pairs\n";
    printFigure("preview_ratio", median(times.ratios), "<=1.2");
    return 0;
} catch (const std::exception &error) {
    std::cerr << "bench_preview: " << error.what() << '\n';
    return 1;
}
