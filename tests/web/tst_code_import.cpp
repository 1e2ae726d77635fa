// "Importation de code" and "Mise à jour" against a loopback HTTP server.

#include "frame/settings_values.h"
#include "loopback_http.h"
#include "platform/editor.h"
#include "web/code_import_commands.h"
#include "web/code_import_dialog.h"
#include "web/update_dialog.h"
#include "workbench.h"
#include "workspace/document_slots.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kestrava;

namespace {

// Tests the import of a page into a new document and the check for a newer version, both against
// an HTTP server on the local machine. The import runs through the main window: a queued callback
// fills in the dialog, and a signal reports the slot of the new document. The update form is built
// directly, from a settings file in a temporary home and a fixed own version, 2.75. Since replies
// arrive through the event loop, the tests attach a signal spy before the click and then wait on
// it. This small receiver records the addresses that would otherwise go to a browser.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to be a slot, because QDesktopServices calls its handler by name through the
    // meta-object.
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// The _data functions supply the rows for the tests of the same name; no state is shared, since
// each test builds its own workbench or form.
class CodeImportTest : public QObject
{
    Q_OBJECT
private slots:
    void import_data();
    void import();
    void cancelImportsNothing();
    void update_data();
    void update();
    void updateWithoutAddress();
    void downloadOpensThePage();

private:
    CodeImportCommands *importer(test::Workbench &bench)
    {
        return bench.window->findChild<CodeImportCommands *>(QStringLiteral("codeImport"));
    }
};

void CodeImportTest::import_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("mode");
    // mode and text stay empty for the unreachable server, where import() returns before comparing
    // them.
    QTest::addColumn<QString>("text");
    QTest::newRow("php page") << "/site/page.php" << true << "Php"
                              << "<?php echo 'é'; ?>";
    // The server is given no page under this path. Its error page is still imported as a document,
    // so an HTTP error is not a failed import.
    QTest::newRow("error page opens") << "/absent.html" << true << "Html"
                                      << "<html><body>Introuvable</body></html>";
    QTest::newRow("server unreachable") << "refused" << false << ""
                                        << "";
}

void CodeImportTest::import()
{
    QFETCH(QString, path);
    QFETCH(bool, opens);
    test::Workbench bench;
    test::LoopbackHttp server;
    // Served as text/plain although the row expects the mode "Php", so the content type alone must
    // not decide the mode.
    server.serve(QStringLiteral("/site/page.php"), { 200, "<?php echo 'é'; ?>", "text/plain" });
    QString address = server.url(path).toString();
    QTcpServer closed;
    if (path == QLatin1String("refused")) {
        // Listening and closing at once gives a port number on which a connection is refused. The
        // "refused" path is just a marker for this case.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        address = QStringLiteral("http://127.0.0.1:%1/x.php").arg(closed.serverPort());
        closed.close();
    }
    const int before = bench.window->documents().openCount();
    // Runs when the dialog opens, in place of a user: it fills in the address and presses Return
    // in the field, which has to start the import just as a button would.
    bench.prompts.answerDialog([address](QDialog *dialog) {
        auto *form = static_cast<TForm16 *>(dialog);
        form->ed->setText(address);
        QTest::keyClick(form->ed, Qt::Key_Return);
        return dialog->result();
    });
    // A failed import raises one message, so its reply is queued in advance. On success no message
    // may come, which the last check of the test confirms.
    if (!opens)
        bench.prompts.answer(Button::Ok);
    // Attached before the action is triggered, so that a signal sent early is counted too.
    QSignalSpy done(importer(bench), &CodeImportCommands::imported);
    bench.window->action("N14")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 15000);
    QVERIFY(!importer(bench)->dialog()->pat->isVisible());
    QCOMPARE(importer(bench)->dialog()->windowTitle(), QStringLiteral("Importation de code"));
    if (!opens) {
        // Slot 0 reports that nothing was opened; real slots start at 1.
        QCOMPARE(done.first().first().toInt(), 0);
        QCOMPARE(bench.window->documents().openCount(), before);
        QCOMPARE(bench.prompts.asked().last().kind, ScriptedPrompts::Kind::Message);
        QVERIFY(bench.prompts.asked().last().text.contains(address));
        return;
    }
    const int slot = done.first().first().toInt();
    QVERIFY(slot > 0);
    QCOMPARE(bench.window->documents().activeSlot(), slot);
    // The document keeps the web address as its path, not the name of a local file.
    QCOMPARE(bench.window->documents().path(slot), address);
    QTEST(QString::fromUtf8(bench.window->documents().editor(slot)->rawBytes()), "text");
    QTEST(bench.window->language().mode(), "mode");
    QVERIFY(bench.prompts.unexpected().isEmpty());
}

void CodeImportTest::cancelImportsNothing()
{
    test::Workbench bench;
    test::LoopbackHttp server;
    const int before = bench.window->documents().openCount();
    bench.prompts.answerDialog([&server](QDialog *dialog) {
        auto *form = static_cast<TForm16 *>(dialog);
        form->ed->setText(server.url(QStringLiteral("/x.php")).toString());
        form->SpeedButton2->click();
        return dialog->result();
    });
    bench.window->action("N14")->trigger();
    // Gives a request that was wrongly sent the time to reach the server before the list of
    // requests is checked.
    QTest::qWait(100);
    QVERIFY(server.requested().isEmpty());
    QCOMPARE(bench.window->documents().openCount(), before);
    // The address typed is kept for the next time.
    QCOMPARE(importer(bench)->dialog()->ed->text(), server.url(QStringLiteral("/x.php")).toString());
}

void CodeImportTest::update_data()
{
    // The own version is 2.75 in every row. The link is expected only where the fetched version is
    // newer; an older one gives neither link nor notice.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("latest");
    QTest::addColumn<QString>("notice"); // empty: hidden
    QTest::addColumn<bool>("link");
    QTest::newRow("same") << 200 << QByteArray("2.75") << "Vous possédez la dernière version de Kestrava" << false;
    // Versions compare part by part as numbers: 2.8 is older than 2.75, 2.100 newer.
    QTest::newRow("2.8") << 200 << QByteArray("2.8") << "" << false;
    QTest::newRow("3.0") << 200 << QByteArray("3.0") << "" << true;
    // 100 is greater than 75 when the parts are compared as numbers, although "2.100" sorts before
    // "2.75" as text.
    QTest::newRow("2.100") << 200 << QByteArray("2.100") << "" << true;
    QTest::newRow("line break") << 200 << QByteArray("2.75\n") << "Vous possédez la dernière version de Kestrava"
                                << false;
    QTest::newRow("older") << 200 << QByteArray("2.7") << "" << false;
    // The body is a well-formed version, but with status 500 it must not be read as one.
    QTest::newRow("server error") << 500 << QByteArray("2.8") << "Vous devez être connecté à internet" << false;
    QTest::newRow("not a version") << 200 << QByteArray("<html/>")
                                   << "La réponse du serveur de mise à jour n'est pas un numéro de version." << false;
}

void CodeImportTest::update()
{
    QFETCH(int, status);
    QFETCH(QByteArray, latest);
    test::TestHome home;
    test::LoopbackHttp server;
    server.serve(QStringLiteral("/version"), { status, latest, "text/plain" });
    const SettingsKey settings(home.configHome() + QStringLiteral("/Kestrava.conf"));
    settings.write(setting::updateAddress, server.url(QStringLiteral("/version")).toString());
    TForm15 form(settings, QStringLiteral("2.75"));
    // isVisible() is true only for a widget whose window is shown, so the checks below need the
    // form on screen.
    form.show();
    QSignalSpy checked(&form, &TForm15::checked);
    form.SpeedButton1->click();
    // Can be checked straight after the click, since the reply is handled only once the event loop
    // runs again, in the wait below.
    QCOMPARE(form.windowTitle(), QStringLiteral("Vérification en cours..."));
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 15000);
    QCOMPARE(form.windowTitle(), QStringLiteral("Mise à jour"));
    QFETCH(QString, notice);
    QCOMPARE(form.dern->isVisible(), !notice.isEmpty());
    if (!notice.isEmpty())
        QCOMPARE(form.dern->text(), notice);
    QTEST(form.dl->isVisible(), "link");
    // The fetched text is shown without surrounding white space, even when it is no version:
    // "2.75\n" appears as "2.75" and "<html/>" as it is.
    if (status == 200)
        QCOMPARE(form.dispo->text(), QString::fromUtf8(latest).trimmed());
    // "Fermer" puts everything back.
    form.SpeedButton2->click();
    QVERIFY(!form.dl->isVisible() && form.dern->isHidden() && form.dispo->text().isEmpty());
}

void CodeImportTest::updateWithoutAddress()
{
    test::TestHome home;
    // Nothing is written to the settings file, so no update address exists. The notice then
    // appears within the click itself, without a wait.
    TForm15 form(SettingsKey(home.configHome() + QStringLiteral("/Kestrava.conf")), QStringLiteral("2.75"));
    form.show();
    form.SpeedButton1->click();
    QVERIFY(form.dern->isVisible());
    QVERIFY(form.dern->text().startsWith(QStringLiteral("Aucune adresse de mise à jour n'est configurée")));
    QVERIFY(!form.dl->isVisible());
}

void CodeImportTest::downloadOpensThePage()
{
    test::TestHome home;
    const SettingsKey settings(home.configHome() + QStringLiteral("/Kestrava.conf"));
    settings.write(setting::downloadPage, QStringLiteral("https://kestrava.example/telecharger"));
    TForm15 form(settings, QStringLiteral("2.75"));
    OpenedUrls opened;
    // Sends https addresses to the recorder instead of the desktop. The handler is removed again
    // before opened goes out of scope, as Qt would otherwise keep a pointer to a destroyed object.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    form.dlClick();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(opened.urls, QList<QUrl> { QUrl(QStringLiteral("https://kestrava.example/telecharger")) });
}

QTEST_MAIN(CodeImportTest)
#include "tst_code_import.moc"
