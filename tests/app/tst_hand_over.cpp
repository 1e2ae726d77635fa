// A second start of the real program hands its file to the running window and ends with code 0.

#include "app/application.h"
#include "platform/editor.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/text_file.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"

#include <QDeadlineTimer>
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
        connectHandOver(*m_instance, *m_bench->window);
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
        QCOMPARE(runSecondCopy({file}), 0);
        DocumentSlots &documents = m_bench->window->documents();
        QTRY_COMPARE(documents.openSlots(), (QList<int>{1, 2}));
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
        QCOMPARE(runSecondCopy({file}), 0);
        QTRY_COMPARE(documents.activeSlot(), 2);
        QCOMPARE(documents.openSlots(), (QList<int>{1, 2}));
    }

    void secondStartWithoutFileOnlyRestores()
    {
        m_bench->window->showMinimized();
        QCOMPARE(runSecondCopy({}), 0);
        QTRY_VERIFY(!m_bench->window->isMinimized());
        QCOMPARE(m_bench->window->documents().openSlots(), QList<int>{1});
    }

    void missingFileOpensNothing()
    {
        QCOMPARE(runSecondCopy({m_bench->home.path() + "/absent.htm"}), 0);
        QTRY_COMPARE(m_bench->context.settings.read("instance"), QString());
        QCOMPARE(m_bench->window->documents().openSlots(), QList<int>{1});
    }

private:
    int runSecondCopy(const QStringList &arguments)
    {
        QProcess second;
        second.setEnvironment(m_bench->home.environment());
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
};

QTEST_MAIN(HandOverTest)
#include "tst_hand_over.moc"
