// Previews: where each way writes its temporary file and what it hands the browser, the "Aperçu"
// sheet over the real web engine, the external and default browsers, the resolution test window, and
// the files a preview must never overwrite or delete.

#include "frame/command_set.h"
#include "frame/settings_values.h"
#include "loopback_http.h"
#include "platform/editor.h"
#include "platform/paths.h"
#include "platform/web_view.h"
#include "workbench.h"
#include "workspace/browser_window.h"
#include "workspace/document_page.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/preview_commands.h"
#include "workspace/preview_files.h"
#include "workspace/tool_band.h"

#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kestrava;

namespace {

// A file that cannot be opened gives the text "<absent>", so a missing file does not pass for an
// empty one and shows up clearly in a failed comparison.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// Records the addresses the desktop is asked to open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to be a slot named as in the setUrlHandler() call in defaultBrowser(), since
    // QDesktopServices finds it by that name at run time.
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// The first three tests check plain functions from data rows, without a window. The others each
// build their own Workbench, so files, settings and prompts do not carry over from one to the
// next.
class PreviewTest : public QObject
{
    Q_OBJECT
private slots:
    void plan_data();
    void plan();
    void resolutionMenu_data();
    void resolutionMenu();
    void caption_data();
    void caption();

    void sheetPreviewKeepsTheDocument();
    void userFilesSurvive();
    void untitledPreviewIsPrivate();
    void serverPreview();
    void writeFailureIsShown();
    void externalBrowsers();
    void defaultBrowser();
    void resolutionTest();

private:
    PreviewCommands *preview(test::Workbench &bench)
    {
        return bench.window->findChild<PreviewCommands *>(QStringLiteral("previewCommands"));
    }
    // Opens `name` with `text` in a folder of the home and modifies it (typing) so that it is unsaved.
    int openModified(test::Workbench &bench, const QString &name, const QByteArray &text)
    {
        // The file is written and opened first and the comment typed afterwards, so editor and
        // disk differ. A preview that copied the file instead of the editor's text would be
        // noticed.
        const int slot = bench.window->files().openFile(bench.file(name, text));
        bench.type(QStringLiteral("<!-- typed -->"));
        return slot;
    }
};

// Each row gives the way of previewing, whether the server is on, the document and whether it is
// on disk, then the expected temporary file, the address, and whether that address is a plain path
// instead of a URL.
void PreviewTest::plan_data()
{
    QTest::addColumn<PreviewWay>("way");
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("onDisk");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isPath");
    const QString doc = QStringLiteral("/site/index.html"), untitled = QStringLiteral("Sans Titre.htm");
    const auto S = PreviewWay::Sheet, R = PreviewWay::Resolution, E = PreviewWay::ExternalBrowser,
               D = PreviewWay::DefaultBrowser;
    // Server on: the server folder and address, for every way but the default browser.
    for (const auto &[name, way] : { std::pair { "sheet", S }, { "resolution", R }, { "external", E } })
        QTest::newRow(qPrintable(QStringLiteral("%1, server").arg(QLatin1String(name))))
            << way << true << doc << true << "/srv/www/tmp.php"
            << "http://127.0.0.1:8080/tmp.php" << false;
    // An untitled document has no folder of its own, so its file goes to the runtime folder,
    // "/run" in these rows.
    QTest::newRow("sheet, untitled") << S << false << untitled << false << "/run/tmp.htm"
                                     << "file:///run/tmp.htm" << false;
    QTest::newRow("sheet, document") << S << false << doc << true << "/site/tmp.htm"
                                     << "file:///site/tmp.htm" << false;
    // For the sheet, the document's folder is used even when the document is not on disk. The
    // resolution window differs: see its rows below.
    QTest::newRow("sheet, document not on disk") << S << false << doc << false << "/site/tmp.htm"
                                                 << "file:///site/tmp.htm" << false;
    // plan() declares tmp.htm and tmp1.htm in /mine as taken, so the first free name is tmp2.htm,
    // and the address follows it.
    QTest::newRow("sheet, user's own tmp.htm") << S << false << "/mine/index.html" << true << "/mine/tmp2.htm"
                                               << "file:///mine/tmp2.htm" << false;
    QTest::newRow("resolution, document on disk") << R << false << doc << true << "/site/tmp.htm"
                                                  << "file:///site/tmp.htm" << false;
    // Same document as in the sheet's row, but here a missing file sends the preview to the
    // runtime folder.
    QTest::newRow("resolution, document not on disk") << R << false << doc << false << "/run/tmp.htm"
                                                      << "file:///run/tmp.htm" << false;
    QTest::newRow("resolution, untitled") << R << false << untitled << false << "/run/tmp.htm"
                                          << "file:///run/tmp.htm" << false;
    QTest::newRow("external, untitled") << E << false << untitled << false << "/run/tmp.htm"
                                        << "/run/tmp.htm" << true;
    QTest::newRow("external, document") << E << false << doc << true << "/site/tmp.htm"
                                        << "/site/tmp.htm" << true;
    // The server is switched on in this row, yet the default browser still gets a file beside the
    // document.
    QTest::newRow("default, server ignored") << D << true << doc << true << "/site/tmp.htm"
                                             << "/site/tmp.htm" << true;
    QTest::newRow("default, untitled") << D << false << untitled << false << "/run/tmp.htm"
                                       << "/run/tmp.htm" << true;
    // Names are also numbered in the server folder: tmp.php is taken, so both the file and the
    // address move on to tmp1.php.
    QTest::newRow("server folder with the user's own tmp.php")
        << S << true << "/mine/index.html" << true << "/srv/www/tmp1.php"
        << "http://127.0.0.1:8080/tmp1.php" << false;
}

void PreviewTest::plan()
{
    QFETCH(PreviewWay, way);
    QFETCH(bool, server);
    QFETCH(QString, document);
    QFETCH(bool, onDisk);
    // Files that belong to the user: two in "/mine", one in the server folder (only for that row).
    QStringList taken { QStringLiteral("/mine/tmp.htm"), QStringLiteral("/mine/tmp1.htm") };
    // Only the server row uses a document in /mine with the server on, so this condition picks out
    // that row and puts the user's file into the server folder instead.
    if (document.startsWith(QLatin1String("/mine")) && server)
        taken = { QStringLiteral("/srv/www/tmp.php") };
    // The word "Php" is what gives the temporary file its .php ending in the server rows; the
    // folder and the address supply the rest.
    const PreviewServer settings { server, QStringLiteral("/srv/www"), QStringLiteral("http://127.0.0.1:8080"),
        QStringLiteral("Php") };
    // Whether a file exists is answered by the lambda from `taken`, so the planning is tested with
    // invented paths and touches no disk.
    const PreviewPlan plan = planPreview(way, settings, document, onDisk, QStringLiteral("/run"),
        [&taken](const QString &file) { return taken.contains(file); });
    QTEST(plan.file, "file");
    QTEST(plan.address, "address");
    QTEST(plan.isPath, "isPath");
}

// The screen has to be taller than the choice: 600 lines do not offer 800 x600 but 601 do, and 768
// do not offer 1024 x 768 but 769 do. 640 x 480 is the exception, offered even at exactly 480.
void PreviewTest::resolutionMenu_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QString>("offered");
    QTest::newRow("480") << 480 << "640 x 480";
    QTest::newRow("600") << 600 << "640 x 480";
    QTest::newRow("601") << 601 << "640 x 480|800 x600";
    QTest::newRow("768") << 768 << "640 x 480|800 x600";
    QTest::newRow("769") << 769 << "640 x 480|800 x600|1024 x 768";
    QTest::newRow("1080") << 1080 << "640 x 480|800 x600|1024 x 768";
}

void PreviewTest::resolutionMenu()
{
    QFETCH(int, screenHeight);
    QStringList offered;
    // The captions are gathered in table order, so the joined text checks the order as well as the
    // choice.
    for (const ResolutionChoice &choice : kResolutions)
        if (resolutionOffered(choice, screenHeight))
            offered.append(QLatin1String(choice.caption));
    QTEST(offered.join(QLatin1Char('|')), "offered");
}

// The title shows the file name without its folder. An empty path and the bare "Sans Titre" give
// the same caption.
void PreviewTest::caption_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty") << ""
                           << "Kestrava - Sans Titre";
    QTest::newRow("bare untitled") << "Sans Titre"
                                   << "Kestrava - Sans Titre";
    QTest::newRow("file") << "/site/index.html"
                          << "Kestrava - index.html";
}

void PreviewTest::caption()
{
    QFETCH(QString, path);
    QTEST(browserCaption(path), "caption");
}

void PreviewTest::sheetPreviewKeepsTheDocument()
{
    test::Workbench bench;
    // moduleLoaded() is asked without any view, and Qt Test runs the tests in the order they are
    // declared. The tests that show a web view must therefore stay declared after this one.
    QVERIFY(!WebView::moduleLoaded()); // never at start-up
    const int slot = openModified(bench, QStringLiteral("index.html"), "<p>été</p>\n");
    Editor *editor = bench.window->documents().editor(slot);
    const QByteArray before = editor->rawBytes();
    QVERIFY(editor->isModified());
    DocumentPage *page = bench.window->documents().page(slot);

    bench.window->action("apercu")->trigger();
    QCOMPARE(page->currentSheet(), int(DocumentPage::Apercu));
    const QString tmp = bench.home.path() + QStringLiteral("/tmp.htm");
    // The temporary file holds the unsaved text, including the typed comment, while the document
    // keeps its bytes, its modified state and the star on its tab.
    QCOMPARE(contents(tmp), before);
    QCOMPARE(editor->rawBytes(), before);
    QVERIFY(editor->isModified());
    QCOMPARE(bench.window->documents().tabCaption(slot).endsWith(QLatin1Char('*')), true);
    auto *panel = bench.find<QWidget>(QStringLiteral("WebApercu"));
    QVERIFY(panel && panel->isVisible());
    // The panel must sit inside this document's page and not merely somewhere in the window.
    QVERIFY(page->isAncestorOf(panel));
    for (const char *button : { "Precedent", "Suivant", "Annuler", "Rafraichir", "Tester" })
        QVERIFY2(panel->findChild<QToolButton *>(QLatin1String(button)), button);
    // Unavailable while the page shows.
    QVERIFY(!bench.window->control->isEnabled());
    QVERIFY(!bench.window->menu->isEnabled());
    QVERIFY(!bench.window->fermer->isEnabled());
    QVERIFY(!bench.window->commands().menu(QStringLiteral("Fichier1"))->menuAction()->isEnabled());
    QVERIFY(!bench.window->action("Ouvrir1")->isEnabled());
    WebView *web = preview(bench)->sheetBrowser();
    // When the engine could not be loaded, the failure message carries the reason given by the
    // module.
    QVERIFY2(web && web->hasEngine(), qPrintable(WebView::moduleError()));
    QCOMPARE(web->address(), QUrl::fromLocalFile(tmp));
    QSignalSpy loads(web, &WebView::loadFinished);
    // Loading runs in the background and starting the engine can be slow, so the test polls for up
    // to 20 seconds and goes on as soon as one load has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty(), 20000);

    // F5 again changes nothing.
    bench.window->action("apercu")->trigger();
    // The command does not switch back and forth: a second call keeps the sheet, the same file and
    // the disabled controls.
    QCOMPARE(page->currentSheet(), int(DocumentPage::Apercu));
    QCOMPARE(preview(bench)->previewFile(), tmp);
    QVERIFY(!bench.window->control->isEnabled());

    // Back to "Edition": everything comes back.
    page->setCurrentSheet(DocumentPage::Edition);
    QVERIFY(bench.window->control->isEnabled());
    QVERIFY(bench.window->menu->isEnabled());
    QVERIFY(bench.window->fermer->isEnabled());
    QVERIFY(bench.window->commands().menu(QStringLiteral("Fichier1"))->menuAction()->isEnabled());
    QVERIFY(bench.window->action("Ouvrir1")->isEnabled());
    // A widget has no focus while its window is inactive, so the focus is only demanded when the
    // window is the active one.
    QVERIFY(editor->hasFocus() || !bench.window->isActiveWindow());

    // The next preview writes the text as it is now.
    bench.type(QStringLiteral("X"));
    bench.window->action("apercu")->trigger();
    // The editor now holds one more X. Equal bytes show that the file was written anew and not
    // left from the first preview.
    QCOMPARE(contents(tmp), editor->rawBytes());
    QVERIFY(editor->isModified());
}

void PreviewTest::userFilesSurvive()
{
    test::Workbench bench;
    // The user's file is there before the first preview, so tmp.htm is taken and the preview has
    // to use tmp1.htm.
    const QString own = bench.file(QStringLiteral("tmp.htm"), "the user's own page");
    openModified(bench, QStringLiteral("index.html"), "<p>page</p>\n");
    bench.window->action("apercu")->trigger();
    const QString ours = bench.home.path() + QStringLiteral("/tmp1.htm");
    QCOMPARE(preview(bench)->previewFile(), ours);
    QVERIFY(QFile::exists(ours));
    QCOMPARE(contents(own), QByteArray("the user's own page"));
    // The next preview deletes only its own file; then the exit does too.
    bench.window->documents().page(bench.window->documents().activeSlot())->setCurrentSheet(DocumentPage::Edition);
    bench.window->action("apercu")->trigger();
    // The name is tmp1.htm again because the earlier preview file was removed first. Had it been
    // left, it would have counted as taken and the name would have moved on.
    QCOMPARE(preview(bench)->previewFile(), ours);
    QCOMPARE(contents(own), QByteArray("the user's own page"));
    bench.window->documents().page(bench.window->documents().activeSlot())->setCurrentSheet(DocumentPage::Edition);
    // Queued before close(), which asks about the modified document. Without an answer ready, the
    // closing could not go through.
    bench.prompts.answer(Button::No); // the modified document is not saved
    QVERIFY(bench.window->close());
    // Closing the window removes the preview's own file and leaves the user's tmp.htm with its
    // content.
    QVERIFY(!QFile::exists(ours));
    QCOMPARE(contents(own), QByteArray("the user's own page"));
}

void PreviewTest::untitledPreviewIsPrivate()
{
    test::Workbench bench;
    bench.setDocument(QStringLiteral("<p>sans titre</p>"));
    bench.window->action("apercu")->trigger();
    // The document has no path, so the file goes to the runtime folder and not to the home,
    // matching the "sheet, untitled" row of plan_data().
    const QString tmp = paths::runtimeDir() + QStringLiteral("/tmp.htm");
    QCOMPARE(preview(bench)->previewFile(), tmp);
    QCOMPARE(contents(tmp), QByteArray("<p>sans titre</p>"));
    QCOMPARE(preview(bench)->sheetBrowser()->address(), QUrl::fromLocalFile(tmp));
    bench.prompts.answer(Button::No);
    QVERIFY(bench.window->close());
    // The runtime folder is not part of the bench's home, so the file has to be removed by the
    // program on closing.
    QVERIFY(!QFile::exists(tmp));
}

void PreviewTest::serverPreview()
{
    test::Workbench bench;
    QDir(bench.home.path()).mkdir(QStringLiteral("www"));
    const QString folder = bench.home.path() + QStringLiteral("/www");
    test::LoopbackHttp server;
    // The server hands out the same folder the preview writes into; that is what makes the file
    // reachable under the address set below.
    server.serveFolder(folder);
    const SettingsKey &settings = bench.context.settings;
    settings.write(setting::serverPreview, QStringLiteral("1"));
    settings.write(setting::serverFolder, folder);
    // An empty path gives the server's base address, to which the preview adds "/tmp.php".
    settings.write(setting::serverAddress, server.url(QString()).toString());
    settings.write(setting::serverWord, QStringLiteral("Php"));
    openModified(bench, QStringLiteral("page.html"), "<p>servie</p>\n");
    bench.window->action("apercu")->trigger();
    QVERIFY(QFile::exists(folder + QStringLiteral("/tmp.php")));
    // With the server on, nothing is written beside the document.
    QVERIFY(!QFile::exists(bench.home.path() + QStringLiteral("/tmp.htm")));
    WebView *web = preview(bench)->sheetBrowser();
    QCOMPARE(web->address(), server.url(QStringLiteral("/tmp.php")));
    // The address alone would not show that a page was fetched. This waits until the engine has
    // really asked the server for the file.
    QTRY_VERIFY_WITH_TIMEOUT(server.requested().contains(QStringLiteral("/tmp.php")), 20000);
}

void PreviewTest::writeFailureIsShown()
{
    test::Workbench bench;
    QDir(bench.home.path()).mkdir(QStringLiteral("gone"));
    openModified(bench, QStringLiteral("gone/index.html"), "<p>x</p>\n");
    // The document stays open in the editor while its folder is gone, so writing tmp.htm there has
    // to fail.
    QVERIFY(QDir(bench.home.path() + QStringLiteral("/gone")).removeRecursively());
    bench.prompts.answer(Button::Ok);
    bench.window->action("apercu")->trigger();
    QCOMPARE(bench.prompts.asked().size(), 1);
    QCOMPARE(bench.prompts.asked().first().icon, MessageIcon::Error);
    QVERIFY(bench.prompts.asked().first().text.contains(QStringLiteral("tmp.htm")));
    // After a failed write no preview file is remembered, so there is nothing to delete later, and
    // the browser is not sent to a file that does not exist.
    QVERIFY(preview(bench)->previewFile().isEmpty());
    QVERIFY(preview(bench)->sheetBrowser()->address().isEmpty());
}

void PreviewTest::externalBrowsers()
{
    test::Workbench bench;
    // The script stands in for a browser: it writes each argument it gets on a line of its own
    // into a file named like itself plus ".args".
    const QString script
        = bench.file(QStringLiteral("navigateur.sh"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    // The script is started as a program, so it needs the execute permission, which a freshly
    // written file does not have.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The settings are indexed from 0 and the actions from 1: entry 1 belongs to "nav2", and entry
    // 0, left empty, to "nav1".
    bench.context.settings.write(setting::browsers[1], script);
    bench.context.settings.write(setting::browserNames[1], QStringLiteral("Mon navigateur"));
    // The settings were changed after the window was built, so the actions have to be brought up
    // to date before they are checked.
    preview(bench)->refreshBrowsers();
    QVERIFY(!bench.window->action("nav1")->isVisible());
    QVERIFY(bench.window->action("nav2")->isVisible());
    QCOMPARE(bench.window->action("nav2")->text(), QStringLiteral("Mon navigateur"));
    QVERIFY(bench.window->action("Navchoix")->isEnabled());

    openModified(bench, QStringLiteral("index.html"), "<p>externe</p>\n");
    // A browser without a program writes nothing.
    preview(bench)->showExternalBrowser(1);
    QVERIFY(!QFile::exists(bench.home.path() + QStringLiteral("/tmp.htm")));
    bench.window->action("nav2")->trigger();
    const QString tmp = bench.home.path() + QStringLiteral("/tmp.htm");
    // The script runs on its own, so its output is awaited for up to 10 seconds. Equality means
    // that it got exactly one argument, the bare path and not a URL.
    QTRY_COMPARE_WITH_TIMEOUT(contents(script + QStringLiteral(".args")), tmp.toUtf8() + '\n', 10000);
    // The file must still be there once the program has started, as a real browser reads it in its
    // own time.
    QVERIFY(QFile::exists(tmp));
    QCOMPARE(preview(bench)->previewFile(), tmp);

    // Without any browser, the button that offers them is unavailable.
    bench.context.settings.write(setting::browsers[1], QString());
    preview(bench)->refreshBrowsers();
    QVERIFY(!bench.window->action("Navchoix")->isEnabled());
}

void PreviewTest::defaultBrowser()
{
    test::Workbench bench;
    OpenedUrls opened;
    // Catches file addresses before the desktop sees them, so no real browser opens and the
    // address can be compared.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    const QString own = bench.file(QStringLiteral("tmp.htm"), "mine");
    openModified(bench, QStringLiteral("index.html"), "<p>défaut</p>\n");
    bench.window->action("Lancer1")->trigger();
    // Removed before the first check: a failed check returns at once, and the handler would then
    // still point to the local `opened`.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QString tmp = bench.home.path() + QStringLiteral("/tmp1.htm");
    // Comparing the whole list also checks that the address was opened only once. The name is
    // tmp1.htm because the user's tmp.htm is taken.
    QCOMPARE(opened.urls, QList<QUrl> { QUrl::fromLocalFile(tmp) });
    QCOMPARE(contents(tmp), bench.window->documents().activeEditor()->rawBytes());
    QCOMPARE(contents(own), QByteArray("mine"));
}

void PreviewTest::resolutionTest()
{
    test::Workbench bench;
    openModified(bench, QStringLiteral("index.html"), "<p>résolution</p>\n");
    bench.window->action("apercu")->trigger();
    QString title;
    QSize size;
    QUrl address;
    // The window is examined inside the handler, while it is open, and the values are copied out
    // for the checks after the menu command returns. Rejected then closes it.
    bench.prompts.answerDialog([&](QDialog *dialog) {
        auto *window = qobject_cast<TForm35 *>(dialog);
        title = dialog->windowTitle();
        size = dialog->size();
        address = window->web()->address();
        return int(QDialog::Rejected);
    });
    QMenu *menu = bench.window->commands().menu(QStringLiteral("test_resolution"));
    QCOMPARE(menu->actions().size(), 3);
    // The first entry is the 640 x 480 choice, which is offered at every screen height tested in
    // resolutionMenu_data().
    menu->actions().at(0)->trigger();
    QCOMPARE(title, QStringLiteral("Kestrava - index.html"));
    QCOMPARE(size, QSize(640, 480));
    // The document is on disk, so the file lies beside it. The name is still tmp.htm although the
    // sheet's preview had already written one, since that file is the program's own and not the
    // user's.
    QCOMPARE(address, QUrl::fromLocalFile(bench.home.path() + QStringLiteral("/tmp.htm")));
    QVERIFY(bench.prompts.unexpected().isEmpty());
}

QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
