// The extensions menu, rebuilt from its file at each opening; adding extensions from ".plkv" files;
// extension and help pages in the browser window, over the real web engine.

#include "frame/command_set.h"
#include "loopback_http.h"
#include "platform/ini_file.h"
#include "platform/web_view.h"
#include "tools/extension_commands.h"
#include "tools/extensions.h"
#include "workbench.h"
#include "workspace/browser_window.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace kestrava;

// Each window test makes its own Workbench, so the extension list starts empty and no scripted
// answer carries over from another test. The tests act through named menu actions, then check the
// menu captions, the list file, the recorded prompts or the browser window.
class ExtensionsTest : public QObject
{
    Q_OBJECT
private slots:
    void scramble_data();
    void scramble();
    void listRebuiltAtEachOpening();
    void addingReplacesAnEntryOfTheSameName();
    void unusableDescriptionIsRefused();
    void extensionPageShowsWithoutBlocking();
    void helpPageIsShipped();

private:
    // Returns the listed extensions as "caption=data", such as "Couleurs=0", so one comparison
    // covers text, order and stored number.
    QStringList captions(test::Workbench &bench)
    {
        QMenu *extensions = bench.window->commands().menu(QStringLiteral("Extensions1"));
        // Emits the signal that a real opening would send, which rebuilds the list without putting
        // a menu on the screen.
        QMetaObject::invokeMethod(extensions, "aboutToShow");
        QStringList found;
        for (QAction *item : bench.window->commands().menu(QStringLiteral("Listedesextensions1"))->actions())
            found.append(item->text() + QLatin1Char('=') + item->data().toString());
        return found;
    }
    QString listFile(test::Workbench &bench) { return extensions::listFile(bench.context.dataDir); }
};

// The expected texts are the plain characters XORed with their zero-based position. For "http",
// h^0 stays h, t^1 gives u, t^2 gives v and p^3 gives s.
void ExtensionsTest::scramble_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("scrambled");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("http") << "http"
                          << "huvs";
    QTest::newRow("vide") << "vide"
                          << "vhff";
    // Checks that the position keeps counting past 31. The 32 spaces become 0x20 to 0x3f, and the
    // "a" at position 32 becomes "A"; a position that wrapped to 0 would leave it as "a".
    QTest::newRow("32nd character") << QString(32, QLatin1Char(' ')) + QLatin1Char('a')
                                    << QString::fromLatin1("\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2a\x2b\x2c\x2d"
                                                           "\x2e\x2f\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3a\x3b"
                                                           "\x3c\x3d\x3e\x3f")
            + QString(QChar(ushort('a' ^ 32)));
}

void ExtensionsTest::scramble()
{
    QFETCH(QString, plain);
    QFETCH(QString, scrambled);
    QCOMPARE(extensions::scramble(plain), scrambled);
    // XOR with the same positions undoes itself, so the one function works in both directions.
    QCOMPARE(extensions::scramble(scrambled), plain);
}

void ExtensionsTest::listRebuiltAtEachOpening()
{
    test::Workbench bench;
    QCOMPARE(captions(bench), QStringList());
    // Opening the menu is enough to create the folder, even with nothing to list.
    QVERIFY(QFileInfo(bench.context.dataDir + QStringLiteral("/extensions")).isDir());
    {
        IniFile list(listFile(bench));
        QVERIFY(list.writeString(QStringLiteral("Liste"), QStringLiteral("Couleurs"), QStringLiteral("a")));
        QVERIFY(list.writeString(QStringLiteral("Liste"), QStringLiteral("Balises"), QStringLiteral("b")));
    }
    // The names are deliberately not alphabetical here: the menu keeps the order of the file, and
    // the number is the place in it.
    QCOMPARE(captions(bench), (QStringList { QStringLiteral("Couleurs=0"), QStringLiteral("Balises=1") }));
    QVERIFY(IniFile(listFile(bench)).deleteKey(QStringLiteral("Liste"), QStringLiteral("Couleurs")));
    // Balises moves from 1 to 0 once the entry before it is gone, so the number holds for one
    // opening and is no lasting identifier.
    QCOMPARE(captions(bench), QStringList { QStringLiteral("Balises=0") });
}

void ExtensionsTest::addingReplacesAnEntryOfTheSameName()
{
    test::Workbench bench;
    // Description files carry the address in scrambled form, so the fixture scrambles it too.
    const QString first = bench.file(QStringLiteral("un.plkv"),
        "[Liste]\nNom=Couleurs\nUrl=" + extensions::scramble(QStringLiteral("http://a.example/")).toUtf8() + "\n");
    const QString second = bench.file(QStringLiteral("deux.plkv"),
        "[Liste]\nNom=Couleurs\nUrl=" + extensions::scramble(QStringLiteral("http://b.example/")).toUtf8() + "\n");
    for (const QString &file : { first, second }) {
        // The answer has to be queued before the action is triggered, because the file prompt is
        // asked while the action runs.
        bench.prompts.answerFiles({ file });
        bench.window->action("Ajouterunextension1")->trigger();
    }
    QCOMPARE(
        bench.prompts.asked().first().file.filters, QStringList { QStringLiteral("Extensions Kestrava (*.plkv)") });
    QCOMPARE(bench.prompts.asked().first().file.defaultSuffix, QStringLiteral("plkv"));
    // Two files with the same name leave one entry, and the address read back below is that of the
    // second.
    QCOMPARE(captions(bench), QStringList { QStringLiteral("Couleurs=0") });
    QCOMPARE(extensions::address(listFile(bench), QStringLiteral("Couleurs")), QStringLiteral("http://b.example/"));
    // A name the list does not hold reads as the scrambled text "vide".
    QCOMPARE(extensions::address(listFile(bench), QStringLiteral("Absente")), QStringLiteral("vhff"));
    // No prompt came up beyond the two file choices, so replacing an entry asks for no
    // confirmation.
    QVERIFY(bench.prompts.unexpected().isEmpty());
}

void ExtensionsTest::unusableDescriptionIsRefused()
{
    test::Workbench bench;
    // The description has an address but no Nom, so there is nothing to list it under.
    const QString noName = bench.file(QStringLiteral("sans_nom.plkv"), "[Liste]\nUrl=huvs\n");
    bench.prompts.answerFiles({ noName });
    // Answers the message that follows the file choice.
    bench.prompts.answer(Button::Ok);
    bench.window->action("Ajouterunextension1")->trigger();
    QCOMPARE(bench.prompts.asked().last().kind, ScriptedPrompts::Kind::Message);
    QVERIFY(bench.prompts.asked().last().text.contains(QStringLiteral("sans_nom.plkv")));
    // The refused file leaves the list as it was.
    QCOMPARE(captions(bench), QStringList());
}

void ExtensionsTest::extensionPageShowsWithoutBlocking()
{
    test::Workbench bench;
    test::LoopbackHttp server;
    server.serve(QStringLiteral("/outil.html"), { 200, "<p>outil</p>", "text/html" });
    IniFile(listFile(bench))
        .writeString(QStringLiteral("Liste"), QStringLiteral("Outil"),
            extensions::scramble(server.url(QStringLiteral("/outil.html")).toString()));
    // Called for its effect, not its result: the menu must be rebuilt before its first action can
    // be taken.
    captions(bench);
    bench.window->commands().menu(QStringLiteral("Listedesextensions1"))->actions().first()->trigger();
    auto *window = bench.find<TForm35>(QStringLiteral("Form35"));
    QVERIFY(window && window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Extension de Kestrava"));
    QCOMPARE(window->size(), QSize(640, 480));
    // The address is already set at this point, before the page has had to arrive.
    QCOMPARE(window->web()->address(), server.url(QStringLiteral("/outil.html")));
    // The request comes from the web engine in its own time. Waiting this way also runs the event
    // loop, which the server in this same thread needs in order to answer.
    QTRY_VERIFY_WITH_TIMEOUT(server.requested().contains(QStringLiteral("/outil.html")), 20000);
    QVERIFY(bench.prompts.asked().isEmpty());
}

void ExtensionsTest::helpPageIsShipped()
{
    test::Workbench bench;
    bench.window->action("Aide2")->trigger();
    auto *window = bench.find<TForm35>(QStringLiteral("Form35"));
    QVERIFY(window && window->isVisible());
    // The same window class serves help and extensions; the title and size tell the two uses
    // apart.
    QCOMPARE(window->windowTitle(), QStringLiteral("Aide de Kestrava"));
    QCOMPARE(window->size(), QSize(800, 600));
    QCOMPARE(window->web()->address(), ExtensionCommands::shippedHelpPage());
    // The page is read from the compiled-in resources, so this check needs no installed files.
    QFile page(QStringLiteral(":/aide/aide.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(page.readAll()).contains(QStringLiteral("Kestrava.conf")));
    // The spy is attached after the load was started and counts on loadFinished arriving later,
    // from the event loop. Nothing that runs the loop should come between the trigger and this
    // line.
    QSignalSpy loads(window->web(), &WebView::loadFinished);
    QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty(), 20000);
    // The signal's first argument tells whether the load succeeded, so a page that finished with
    // an error fails here.
    QCOMPARE(loads.first().first().toBool(), true);

    // The earlier window pointer is used again on purpose: the action must reuse the open window,
    // changing its title and moving to the "soutien" part of the page.
    bench.window->action("Encouragerlquipe1")->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("Encourager l'équipe"));
    QCOMPARE(window->web()->address().fragment(), QStringLiteral("soutien"));
}

// Creates the QApplication that the widgets in these tests need before the first test runs.
QTEST_MAIN(ExtensionsTest)
#include "tst_extensions.moc"
