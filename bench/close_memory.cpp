// close_1000_memory_ratio: resident memory after opening 1,000 documents and closing them all, over
// the resident memory before. Closing must give back what opening took; what stays is a leak or memory
// held back (caches, the allocator's free lists) that a long editing session would pile up.

#include "support/bench_window.h"
#include "support/figures.h"
#include "support/process.h"
#include "workspace/close_commands.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/main_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>
#include <malloc.h>

using namespace kestrava;
using namespace kestrava::bench;

namespace {

constexpr int kDocuments = 1000;

// About 10 KB of ordinary HTML.
QByteArray page()
{
    QByteArray html = "<!DOCTYPE html>\n<html>\n<head>\n\t<meta charset=\"utf-8\">\n\t<title>Essai</title>\n</head>\n"
                      "<body>\n";
    for (int n = 0; html.size() < 10 * 1024 - 200; ++n)
        html += "\t<p class=\"texte\">Paragraphe " + QByteArray::number(n)
            + " : du texte ordinaire, avec <a href=\"page.html\">un lien</a> et <b>du gras</b>.</p>\n";
    html += "</body>\n</html>\n";
    return html;
}

} // namespace

int main(int argc, char **argv)
try {
    requirePrivateHome();
    QApplication app(argc, argv);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(page()) < 0 || !file.flush())
        throw std::runtime_error("cannot write the test page");
    file.close();

    BenchWindow session;
    TForm1 &window = session.window;
    ScriptedPrompts &prompts = session.prompts;

    // Once through, so that what a first document loads for good (lexer, fonts, styles) is in the start.
    if (window.files().openFile(path) == 0)
        throw std::runtime_error("the test page did not open");
    settle();
    window.closing().closeAll();
    settle();
    const int openBefore = window.documents().openCount();
    const long long start = selfStatusKb("VmRSS");
    const long long anonStart = selfStatusKb("RssAnon"), fileStart = selfStatusKb("RssFile");
    const size_t heapStart = mallinfo2().uordblks;

    for (int n = 0; n < kDocuments; ++n) {
        if (window.files().openFile(path) == 0)
            throw std::runtime_error("document " + std::to_string(n + 1) + " did not open");
    }
    settle();
    if (window.documents().openCount() != openBefore + kDocuments)
        throw std::runtime_error("expected " + std::to_string(openBefore + kDocuments) + " open documents, found "
            + std::to_string(window.documents().openCount()));
    const long long peak = selfStatusKb("VmRSS");

    window.closing().closeAll();
    settle();
    if (window.documents().openCount() > openBefore)
        throw std::runtime_error(
            "closing all left " + std::to_string(window.documents().openCount()) + " documents open");
    if (!prompts.asked().isEmpty() || !prompts.unexpected().isEmpty())
        throw std::runtime_error("closing unmodified documents asked a question");
    const long long end = selfStatusKb("VmRSS");
    const struct mallinfo2 heap = mallinfo2();
    // Anonymous memory (heap, caches) against pages of the program's files (code first run while
    // opening documents).
    std::cerr << "close_memory: anonymous " << anonStart / 1024 << " MB before, " << selfStatusKb("RssAnon") / 1024
              << " MB after; file pages " << fileStart / 1024 << " MB before, " << selfStatusKb("RssFile") / 1024
              << " MB after\n";

    std::cerr << "close_memory: resident " << start / 1024 << " MB before, " << peak / 1024 << " MB with " << kDocuments
              << " documents open, " << end / 1024 << " MB after closing them\n";
    // Tells a leak from memory the allocator holds back: what is still in use against what is free but
    // kept. The trim comes after the figure is taken and does not change it; it shows what trimming
    // after closing documents would give back.
    std::cerr << "close_memory: main heap in use " << heapStart / 1024 << " kB before, " << heap.uordblks / 1024
              << " kB after; freed but kept by the allocator " << heap.fordblks / 1024 << " kB\n";
    malloc_trim(0);
    std::cerr << "close_memory: resident after malloc_trim(0) " << selfStatusKb("VmRSS") / 1024 << " MB\n";
    printFigure("close_1000_memory_ratio", double(end) / double(start), "<=1.10");
    return 0;
} catch (const std::exception &error) {
    std::cerr << "bench_close_memory: " << error.what() << '\n';
    return 1;
}
