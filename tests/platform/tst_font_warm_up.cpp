// The font warm-up reads the font configuration on its own thread, fills the font database once told
// the application exists, and ends cleanly when it never is told (a second copy that only hands a
// file over).

#include "platform/font_warm_up.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include <future>
#include <memory>
#include <thread>

using namespace kestrava;

class FontWarmUpTest : public QObject
{
    Q_OBJECT

private slots:
    // Neither ending before the application is named nor waiting before it may hang.
    void endsOrWaitsWithoutBeingToldOfTheApplication_data()
    {
        QTest::addColumn<bool>("waits");
        QTest::newRow("ends") << false;
        QTest::newRow("waits") << true;
    }

    void endsOrWaitsWithoutBeingToldOfTheApplication()
    {
        QFETCH(bool, waits);
        // Run on a thread of its own, so that a hang shows as a failure rather than as a test stuck
        // until its time-out.
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> ended = done->get_future();
        std::thread([done, waits] {
            {
                FontWarmUp warmUp;
                if (waits)
                    warmUp.wait();
            }
            done->set_value();
        }).detach();
        QCOMPARE(ended.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }

    void waitingEndsOnceTheFontsAreReady()
    {
        FontWarmUp warmUp;
        warmUp.applicationReady();
        warmUp.applicationReady(); // a second word changes nothing
        warmUp.wait();
        QVERIFY(!QFontDatabase::families().isEmpty());
        QVERIFY(QFontMetrics(QGuiApplication::font()).height() > 0);
        // A warm-up that has ended leaves nothing to wait for.
        warmUp.wait();
    }
};

QTEST_MAIN(FontWarmUpTest)
#include "tst_font_warm_up.moc"
