// The files of second starts come with their requests and in the value "instance" each start still
// writes: whatever the order in which the running copy sees them, each file opens once and none is lost.

#include "app/hand_over_queue.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "test_home.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrava;

class HandOverQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<test::TestHome>();
        m_settings = std::make_unique<SettingsKey>(paths::settingsFile());
        m_instance = std::make_unique<SingleInstance>(paths::runtimeDir());
        QVERIFY(m_instance->becomePrimary());
        m_opened.clear();
        m_queue = std::make_unique<HandOverQueue>(
            *m_settings, [this](const QStringList &files) { open(files); }, [this] { m_instance->drain(); });
        connect(m_instance.get(), &SingleInstance::filesHandedOver, m_queue.get(), &HandOverQueue::received);
        connect(m_instance.get(), &SingleInstance::callerLeft, m_queue.get(), &HandOverQueue::callerLeft);
    }

    void cleanup()
    {
        m_queue.reset();
        m_instance.reset();
        m_settings.reset();
        m_home.reset();
    }

    // The running copy looks at the value (it was activated) at each moment a second start can be at.
    void eachFileOpensOnce_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("activated while the start is still connected") << "connected";
        QTest::newRow("activated after it hung up") << "after";
        QTest::newRow("activated twice") << "twice";
        QTest::newRow("never activated") << "never";
    }

    void eachFileOpensOnce()
    {
        QFETCH(QString, when);
        const SingleInstance second(paths::runtimeDir());
        QVERIFY(second.handOver({ "/tmp/a.html", "/tmp/b.html" }, [&] {
            writeValue("/tmp/a.html");
            if (when == "connected" || when == "twice")
                m_queue->pickUp();
        }));
        if (when == "after" || when == "twice")
            m_queue->pickUp();
        settle();
        QCOMPARE(m_opened, (QStringList { "/tmp/a.html", "/tmp/b.html" }));
        // The value is taken back either way: a later activation opens nothing more.
        QCOMPARE(m_settings->read("instance"), QString());
        m_queue->pickUp();
        QCOMPARE(m_opened.size(), 2);
    }

    // Second starts one after the other overwrite the value: every file opens once all the same.
    void overwrittenValuesLoseNothing()
    {
        const SingleInstance second(paths::runtimeDir());
        QVERIFY(second.handOver({ "/tmp/a.html" }, [&] { writeValue("/tmp/a.html"); }));
        QVERIFY(second.handOver({ "/tmp/b.html" }, [&] { writeValue("/tmp/b.html"); }));
        QVERIFY(second.handOver({ "/tmp/a.html", "/tmp/c.html" }, [&] {
            writeValue("/tmp/a.html");
            m_queue->pickUp();
        }));
        m_queue->pickUp();
        settle();
        // The file asked for twice is handed over twice (the window shows its tab the second time).
        QCOMPARE(m_opened, (QStringList { "/tmp/a.html", "/tmp/b.html", "/tmp/a.html", "/tmp/c.html" }));
        QCOMPARE(m_settings->read("instance"), QString());
    }

    // A start that could not reach the running copy leaves its file in the value only: the next
    // activation opens it, once, even while another start is connected with other files.
    void theValueAloneStillHandsOver()
    {
        writeValue("/tmp/alone.html");
        const SingleInstance second(paths::runtimeDir());
        QVERIFY(second.handOver({ "/tmp/other.html" }, [&] { m_queue->pickUp(); }));
        settle();
        m_queue->pickUp();
        QCOMPARE(m_opened, (QStringList { "/tmp/other.html", "/tmp/alone.html" }));
        QCOMPARE(m_settings->read("instance"), QString());
    }

    // Opening may wait for an answer (a file that cannot be read): what comes meanwhile opens after.
    void handOversDuringAnOpeningWait()
    {
        const SingleInstance second(paths::runtimeDir());
        m_nested = [&] {
            QVERIFY(second.handOver({ "/tmp/during.html" }, [&] { writeValue("/tmp/during.html"); }));
            m_queue->pickUp();
            QTest::qWait(20);
        };
        QVERIFY(second.handOver({ "/tmp/first.html" }, [&] { writeValue("/tmp/first.html"); }));
        m_queue->pickUp();
        settle();
        QCOMPARE(m_opened, (QStringList { "/tmp/first.html", "/tmp/during.html" }));
        QCOMPARE(m_maxDepth, 1);
    }

    // During start-up the window is not ready: requests wait, then open once it is.
    void heldUntilTheWindowIsReady()
    {
        m_queue->hold();
        const SingleInstance second(paths::runtimeDir());
        QVERIFY(second.handOver({ "/tmp/early.html" }, [&] { writeValue("/tmp/early.html"); }));
        writeValue("/tmp/value-only.html");
        m_queue->pickUp();
        settle();
        QCOMPARE(m_opened, QStringList());
        m_queue->resume();
        settle();
        QCOMPARE(m_opened, (QStringList { "/tmp/early.html", "/tmp/value-only.html" }));
    }

private:
    void open(const QStringList &files)
    {
        ++m_depth;
        m_maxDepth = std::max(m_maxDepth, m_depth);
        m_opened += files;
        if (!files.isEmpty() && m_nested)
            std::exchange(m_nested, {})();
        --m_depth;
    }
    void writeValue(const QString &file) const { m_settings->write("instance", file); }
    // Lets the running copy hear every hang-up and run what it scheduled.
    void settle() const
    {
        for (int k = 0; k < 10; ++k)
            QTest::qWait(10);
    }

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<SettingsKey> m_settings;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<HandOverQueue> m_queue;
    QStringList m_opened;
    std::function<void()> m_nested;
    int m_depth = 0;
    int m_maxDepth = 0;
};

QTEST_MAIN(HandOverQueueTest)
#include "tst_hand_over_queue.moc"
