// A second start of the real program hands its files to the running window and ends with code 0: every
// file, named as the second start's own folder names it, however many starts come at once.

#include "app/application.h"
#include "app/hand_over_queue.h"
#include "platform/editor.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/text_file.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTest>

using namespace kestrava;

class HandOverTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<test::Workbench>();
        m_instance = std::make_unique<SingleInstance>(paths::runtimeDir());
        QVERIFY(m_instance->becomePrimary());
        m_queue = connectHandOver(*m_instance, *m_bench->window);
    }

    void cleanup()
    {
        m_instance.reset();
        m_bench.reset();
    }

    void secondStartOpensItsFile()
    {
        const QString file = m_bench->home.path() + "/handed.php";
        QVERIFY(writeFileAtomically(file, "<?php echo 1; ?>"));
        QCOMPARE(runSecondCopy({ file }), 0);
        DocumentSlots &documents = m_bench->window->documents();
        QTRY_COMPARE(documents.openSlots(), (QList<int> { 1, 2 }));
        QCOMPARE(documents.path(2), file);
        QCOMPARE(documents.activeSlot(), 2);
        QCOMPARE(documents.editor(2)->text(), QString("<?php echo 1; ?>"));
        // The mailbox is emptied once read.
        QCOMPARE(m_bench->context.settings.read("instance"), QString());
    }

    void secondStartActivatesAnOpenFile()
    {
        const QString file = m_bench->home.path() + "/open.htm";
        QVERIFY(writeFileAtomically(file, "<p>open</p>"));
        DocumentSlots &documents = m_bench->window->documents();
        QCOMPARE(m_bench->window->files().openFile(file), 2);
        documents.activate(1);
        QCOMPARE(runSecondCopy({ file }), 0);
        QTRY_COMPARE(documents.activeSlot(), 2);
        QCOMPARE(documents.openSlots(), (QList<int> { 1, 2 }));
    }

    void secondStartWithoutFileOnlyRestores()
    {
        m_bench->window->showMinimized();
        QCOMPARE(runSecondCopy({}), 0);
        QTRY_VERIFY(!m_bench->window->isMinimized());
        QCOMPARE(m_bench->window->documents().openSlots(), QList<int> { 1 });
    }

    void missingFileOpensNothing()
    {
        QCOMPARE(runSecondCopy({ m_bench->home.path() + "/absent.htm" }), 0);
        QTRY_COMPARE(m_bench->context.settings.read("instance"), QString());
        QCOMPARE(m_bench->window->documents().openSlots(), QList<int> { 1 });
    }

    // "page.html" given to a second start in B is B's page, even when the running copy's folder has one.
    void relativeNamesAreTheSecondStartsOwn()
    {
        const QString a = m_bench->home.path() + "/A";
        const QString b = m_bench->home.path() + "/B";
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        QVERIFY(writeFileAtomically(a + "/page.html", "<p>A</p>"));
        QVERIFY(writeFileAtomically(b + "/page.html", "<p>B</p>"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(a));
        const int code = runSecondCopy({ "page.html" }, b);
        QDir::setCurrent(before);
        QCOMPARE(code, 0);
        DocumentSlots &documents = m_bench->window->documents();
        QTRY_COMPARE(documents.openSlots(), (QList<int> { 1, 2 }));
        QCOMPARE(documents.path(2), b + "/page.html");
        QCOMPARE(documents.editor(2)->text(), QString("<p>B</p>"));
    }

    // Every file of the command line is handed over (a file manager gives several at once), names that
    // look like the toolkit's options included when they come after "--" or after a file.
    void everyFileIsHandedOver_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("opened"); // below the home folder
        QTest::newRow("three files") << QStringList { "a.html", "b.php", "c.css" }
                                     << QStringList { "a.html", "b.php", "c.css" };
        QTest::newRow("after --") << QStringList { "--", "-reverse" } << QStringList { "-reverse" };
        QTest::newRow("after a file") << QStringList { "a.html", "-reverse", "-style" }
                                      << QStringList { "a.html", "-reverse", "-style" };
        QTest::newRow("line break in a name")
            << QStringList { "deux\nlignes.txt", "a.html" } << QStringList { "deux\nlignes.txt", "a.html" };
    }

    void everyFileIsHandedOver()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, opened);
        const QString home = m_bench->home.path();
        for (const QString name : { "a.html", "b.php", "c.css", "-reverse", "-style", "deux\nlignes.txt" })
            QVERIFY(writeFileAtomically(home + "/" + name, name.toUtf8()));
        QCOMPARE(runSecondCopy(arguments, home), 0);
        DocumentSlots &documents = m_bench->window->documents();
        QTRY_COMPARE(documents.openSlots().size(), 1 + opened.size());
        for (int k = 0; k < opened.size(); ++k) {
            QCOMPARE(documents.path(2 + k), home + "/" + opened.at(k));
            QCOMPARE(documents.editor(2 + k)->text(), opened.at(k));
        }
    }

    // Many second starts at the same moment, each with its own file (a script, a desktop opening
    // files one start each): every file opens, once.
    void aBurstOfSecondStartsLosesNoFile()
    {
        constexpr int kStarts = 24;
        QStringList files;
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int k = 0; k < kStarts; ++k) {
            files.append(m_bench->home.path() + QStringLiteral("/burst-%1.html").arg(k));
            QVERIFY(writeFileAtomically(files.last(), QByteArray::number(k)));
        }
        for (const QString &file : files) {
            auto second = std::make_unique<QProcess>();
            second->setEnvironment(m_bench->home.environment());
            second->setProcessChannelMode(QProcess::ForwardedChannels);
            second->start(qEnvironmentVariable("KESTRAVA_PROGRAM"), { file });
            starts.push_back(std::move(second));
        }
        QDeadlineTimer deadline(120000);
        const auto running = [&] {
            return std::any_of(
                starts.begin(), starts.end(), [](const auto &start) { return start->state() != QProcess::NotRunning; });
        };
        while (running() && !deadline.hasExpired())
            QTest::qWait(20);
        for (const auto &start : starts) {
            QCOMPARE(start->exitStatus(), QProcess::NormalExit);
            QCOMPARE(start->exitCode(), 0);
        }
        DocumentSlots &documents = m_bench->window->documents();
        QTRY_COMPARE_WITH_TIMEOUT(documents.openSlots().size(), 1 + kStarts, 10000);
        QStringList open;
        for (int slot : documents.openSlots())
            open.append(documents.path(slot));
        for (const QString &file : files)
            QVERIFY2(open.count(file) == 1, qPrintable(file));
        // Nothing is left in the value for a later activation to open again.
        QTRY_COMPARE(m_bench->context.settings.read("instance"), QString());
        m_queue->pickUp();
        QCOMPARE(documents.openSlots().size(), 1 + kStarts);
    }

private:
    int runSecondCopy(const QStringList &arguments, const QString &folder = {})
    {
        QProcess second;
        second.setEnvironment(m_bench->home.environment());
        if (!folder.isEmpty())
            second.setWorkingDirectory(folder);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(qEnvironmentVariable("KESTRAVA_PROGRAM"), arguments);
        if (!second.waitForStarted(10000))
            return -1;
        // The running copy answers from this event loop, so keep it turning while the second one works.
        QDeadlineTimer deadline(30000);
        while (second.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(20);
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -2;
    }

    std::unique_ptr<test::Workbench> m_bench;
    std::unique_ptr<SingleInstance> m_instance;
    HandOverQueue *m_queue = nullptr;
};

QTEST_MAIN(HandOverTest)
#include "tst_hand_over.moc"
