// The menu of the local server bundle over a fake bundle folder whose programs record how they were
// started, and a port held by the test.

#include "frame/command_set.h"
#include "frame/settings_values.h"
#include "tools/local_server.h"
#include "workbench.h"

#include <QDir>
#include <QMenu>
#include <QTcpServer>
#include <QTest>

using namespace kestrava;

// Drives the menu actions of the local server through the main window and checks which bundle
// programs run, with which arguments, and what remains in the settings. init() builds a new
// workbench and a fake bundle before a test function or data row runs, then points the settings at
// that bundle and at a free port. The fake programs are shell scripts appending to one shared
// file, which calls() polls because they run as separate processes. Replies to message boxes are
// queued in the prompts before the action that raises them is triggered.
class LocalServerTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void menuShownWithTheBundle();
    void startTwiceAndStop();
    void portInUse();
    void stopAtExit_data();
    void stopAtExit();

private:
    // A bundle whose programs append their name and arguments to "calls".
    QString makeBundle(const QString &home)
    {
        const QString bundle = home + QStringLiteral("/bramlow");
        for (const char *relative : { "bramlow", "apache/apache", "mysql/bin/mysqld", "mysql/bin/mysqladmin" }) {
            const QString path = bundle + QLatin1Char('/') + QLatin1String(relative);
            // QFile does not create folders, so the parents, such as mysql/bin, have to exist
            // before the script is opened for writing.
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile script(path);
            if (!script.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(path));
            // Started with "-k stop", the apache script records "apache/apache -k stop". Without
            // arguments $* is empty but the space before it stays, which is why the expected lists
            // hold "apache/apache " with a trailing space.
            script.write("#!/bin/sh\necho \"" + QByteArray(relative) + " $*\" >> \"" + bundle.toUtf8() + "/calls\"\n");
            script.close();
            // A file written by QFile is not executable by default, and the scripts are started as
            // programs.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return bundle;
    }
    // Returns the lines recorded since the bundle was made, after waiting for at least the
    // expected number. The file is not emptied between calls, so counts add up within a test: 2
    // after a start, 4 after the stop that follows.
    QStringList calls(const QString &bundle, int expected)
    {
        QStringList lines;
        // Up to 200 rounds of 50 ms, about 10 seconds. If the lines do not come, the loop simply
        // ends and the caller's comparison fails on what was found. With 0 expected, the first
        // round already breaks out.
        for (int waited = 0; waited < 10000; waited += 50) {
            QFile file(bundle + QStringLiteral("/calls"));
            lines = file.open(QIODevice::ReadOnly)
                ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                : QStringList();
            if (lines.size() >= expected)
                break;
            QTest::qWait(50);
        }
        QTest::qWait(200); // nothing more comes
        QFile file(bundle + QStringLiteral("/calls"));
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The programs run side by side and may write in either order; sorting makes the
        // comparison independent of that.
        lines.sort();
        return lines;
    }
    void openMenu(test::Workbench &bench)
    {
        // Emits the signal a menu sends before it opens, so the enabled states are refreshed
        // without a popup on screen.
        QMetaObject::invokeMethod(bench.window->commands().menu(QStringLiteral("Bramlow")), "aboutToShow");
    }
    // A port nobody listens on now.
    quint16 freePort()
    {
        QTcpServer probe;
        // Without a port number the system picks an unused one. It is released when probe is
        // destroyed on return.
        probe.listen(QHostAddress::Any);
        return probe.serverPort();
    }
    std::unique_ptr<test::Workbench> m_bench;
    QString m_bundle;
};

void LocalServerTest::init()
{
    m_bench = std::make_unique<test::Workbench>();
    m_bundle = makeBundle(m_bench->home.path());
    m_bench->context.settings.write(setting::bundleFolder, m_bundle);
    m_bench->context.settings.write(setting::serverPort, QString::number(freePort()));
    // The window was built before the two settings were written, so the menu has to look at them
    // again.
    m_bench->window->findChild<LocalServerCommands *>(QStringLiteral("localServer"))->refreshMenu();
}

void LocalServerTest::menuShownWithTheBundle()
{
    test::Workbench &bench = *m_bench;
    QAction *menu = bench.window->commands().menu(QStringLiteral("Bramlow"))->menuAction();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->text(), QStringLiteral("Bramlow"));
    // Removing just the top-level "bramlow" program is enough to hide the menu; the apache and
    // mysql programs are still there.
    QFile::remove(m_bundle + QStringLiteral("/bramlow"));
    bench.window->findChild<LocalServerCommands *>(QStringLiteral("localServer"))->refreshMenu();
    QVERIFY(!menu->isVisible());
}

void LocalServerTest::startTwiceAndStop()
{
    test::Workbench &bench = *m_bench;
    QAction *start = bench.window->action("Dmarrerleserveur1");
    openMenu(bench);
    QVERIFY(start->isEnabled());
    start->trigger();
    QCOMPARE(bench.context.settings.read(setting::serverStarted), QStringLiteral("1"));
    QCOMPARE(
        calls(m_bundle, 2), (QStringList { QStringLiteral("apache/apache "), QStringLiteral("mysql/bin/mysqld ") }));
    // The second start is unavailable, also after the menu opens again.
    QVERIFY(!start->isEnabled());
    openMenu(bench);
    QVERIFY(!start->isEnabled());
    // Triggering a disabled QAction does nothing, so the count below must still be 2. The extra
    // wait in calls() gives a third line the time to show up.
    start->trigger();
    QCOMPARE(calls(m_bundle, 2).size(), 2);

    bench.window->action("Arreterleserveur1")->trigger();
    QCOMPARE(calls(m_bundle, 4),
        (QStringList { QStringLiteral("apache/apache "), QStringLiteral("apache/apache -k stop"),
            QStringLiteral("mysql/bin/mysqladmin -u root shutdown"), QStringLiteral("mysql/bin/mysqld ") }));
    QCOMPARE(bench.context.settings.read(setting::serverStarted), QStringLiteral("0"));
    openMenu(bench);
    QVERIFY(start->isEnabled());
    QVERIFY(bench.prompts.asked().isEmpty());
}

void LocalServerTest::portInUse()
{
    test::Workbench &bench = *m_bench;
    // Listens until the end of the test, so its port is taken when the start is attempted. The
    // setting written below replaces the free port from init().
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::Any));
    bench.context.settings.write(setting::serverPort, QString::number(holder.serverPort()));
    bench.prompts.answer(Button::Ok);
    bench.window->action("Dmarrerleserveur1")->trigger();
    QCOMPARE(bench.prompts.asked().size(), 1);
    const ScriptedPrompts::Asked &asked = bench.prompts.asked().first();
    QCOMPARE(asked.title, QStringLiteral("Erreur"));
    QCOMPARE(asked.icon, MessageIcon::Information);
    QCOMPARE(asked.text,
        QStringLiteral("Impossible de démarrer le serveur veuillez libérer le port %1").arg(holder.serverPort()));
    // A refused start must leave no trace: the setting is absent rather than "0", no program ran,
    // and the start action can be tried again.
    QVERIFY(!bench.context.settings.exists(setting::serverStarted));
    QCOMPARE(calls(m_bundle, 0), QStringList());
    QVERIFY(bench.window->action("Dmarrerleserveur1")->isEnabled());
}

void LocalServerTest::stopAtExit_data()
{
    QTest::addColumn<bool>("startedHere");
    QTest::addColumn<QStringList>("expected");
    // Closing the window after a start adds just the apache stop; unlike the stop action of the
    // menu, no mysqladmin line is expected.
    QTest::newRow("started by this run") << true
                                         << QStringList { QStringLiteral("apache/apache "),
                                                QStringLiteral("apache/apache -k stop"),
                                                QStringLiteral("mysql/bin/mysqld ") };
    QTest::newRow("started elsewhere") << false << QStringList();
}

void LocalServerTest::stopAtExit()
{
    QFETCH(bool, startedHere);
    test::Workbench &bench = *m_bench;
    // The other case only writes the setting, as if another run had started the server. This run
    // must then leave the server alone and keep the value "1".
    if (startedHere)
        bench.window->action("Dmarrerleserveur1")->trigger();
    else
        bench.context.settings.write(setting::serverStarted, QStringLiteral("1"));
    QVERIFY(bench.window->close());
    QTEST(calls(m_bundle, startedHere ? 3 : 0), "expected");
    QCOMPARE(
        bench.context.settings.read(setting::serverStarted), startedHere ? QStringLiteral("0") : QStringLiteral("1"));
}

QTEST_MAIN(LocalServerTest)
#include "tst_local_server.moc"
