// One Kestrava per user: the first copy takes the lock and listens on a socket only its user can
// reach; a second copy cannot become the first and wakes it instead.

#include "platform/paths.h"
#include "platform/single_instance.h"
#include "test_home.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace kestrava;

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    void theFirstCopyListensOnASocketOfItsUserOnly()
    {
        SingleInstance first(paths::runtimeDir());
        QVERIFY(first.becomePrimary());
        SingleInstance second(paths::runtimeDir());
        QVERIFY(!second.becomePrimary());
        const QFileInfo socket(socketPath());
        QVERIFY(socket.exists());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(socket.permissions() & others, QFile::Permissions());
        QVERIFY(socket.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner));
    }

    void eachSecondStartWakesTheFirstOnce()
    {
        SingleInstance first(paths::runtimeDir());
        QVERIFY(first.becomePrimary());
        QSignalSpy woken(&first, &SingleInstance::activationRequested);
        const SingleInstance second(paths::runtimeDir());
        QVERIFY(second.signalPrimary());
        QTRY_COMPARE(woken.count(), 1);
        QVERIFY(second.signalPrimary());
        QVERIFY(second.signalPrimary());
        QTRY_COMPARE(woken.count(), 3);
        // All three messages are written: whatever else they could wake is already pending.
        QCoreApplication::processEvents();
        QCOMPARE(woken.count(), 3);
    }

    void aReleasedOrDeadCopyIsNotReached()
    {
        const SingleInstance second(paths::runtimeDir());
        QVERIFY(!second.signalPrimary(200)); // nobody ever listened

        {
            SingleInstance first(paths::runtimeDir());
            QVERIFY(first.becomePrimary());
            first.release();
            QVERIFY(!QFileInfo::exists(socketPath()));
            QVERIFY(!second.signalPrimary(200));
        }

        // A socket file left by a copy that died is replaced by the next first copy.
        QFile left(socketPath());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        SingleInstance next(paths::runtimeDir());
        QVERIFY(next.becomePrimary());
        QSignalSpy woken(&next, &SingleInstance::activationRequested);
        QVERIFY(second.signalPrimary());
        QTRY_COMPARE(woken.count(), 1);
    }

private:
    QString socketPath() const { return paths::runtimeDir() + QStringLiteral("/instance.sock"); }

    std::unique_ptr<test::TestHome> m_home;
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
