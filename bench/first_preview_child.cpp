// One first preview, for first_preview_ms_ratio: with "kestrava", Kestrava's main window opens the
// document and F5 shows it (the web module loads and the engine starts); with "bare", a program linked
// with the web engine makes a QWebEngineView and loads the document. Prints the milliseconds from the
// request to the page loaded.

#include "preview_document.h"
#include "support/bench_window.h"

#include "platform/web_view.h"
#include "workspace/file_commands.h"
#include "workspace/main_window.h"
#include "workspace/preview_commands.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>
#include <cstring>
#include <iostream>

using namespace kestrava;

int main(int argc, char **argv)
try {
    if (argc < 3)
        throw std::runtime_error("usage: first_preview_child kestrava|bare document");
    const bool bare = std::strcmp(argv[1], "bare") == 0;
    const QString document = QString::fromLocal8Bit(argv[2]);
    if (bare)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QEventLoop loop;
    bool ok = false;
    auto finished = [&](bool loaded) {
        ok = loaded;
        loop.quit();
    };
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    std::unique_ptr<bench::BenchWindow> window;
    std::unique_ptr<QWebEngineView> view;
    if (bare) {
        timer.start();
        view = std::make_unique<QWebEngineView>();
        view->resize(1000, 650);
        view->show();
        QObject::connect(view.get(), &QWebEngineView::loadFinished, &loop, finished);
        view->load(QUrl::fromLocalFile(document));
    } else {
        window = std::make_unique<bench::BenchWindow>();
        window->window.resize(1000, 700);
        window->window.files().openFile(document);
        bench::settle();
        auto *preview = window->window.findChild<PreviewCommands *>(QStringLiteral("previewCommands"));
        timer.start();
        window->window.action("apercu")->trigger();
        if (!preview->sheetBrowser())
            throw std::runtime_error("no browser in the preview sheet");
        QObject::connect(preview->sheetBrowser(), &WebView::loadFinished, &loop, finished);
    }
    loop.exec();
    if (!ok)
        throw std::runtime_error("the page did not load");
    std::printf("%.3f\n", timer.nsecsElapsed() / 1e6);
    return 0;
} catch (const std::exception &error) {
    std::cerr << "first_preview_child: " << error.what() << '\n';
    return 1;
}
