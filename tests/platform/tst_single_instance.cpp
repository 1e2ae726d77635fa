// One Kestrava per user: the first copy takes the lock and listens on a socket only its user can
// reach; a second copy cannot become the first and wakes it instead.

#include "platform/paths.h"
#include "platform/shell.h"
#include "platform/single_instance.h"
#include "test_home.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

    // A caller's bytes may come in pieces, and a caller that says nothing (or nonsense) and stays
    // connected must not keep the running copy from hearing the next one.
    void requestsAreReadWholeWhateverTheCallersDo()
    {
        SingleInstance first(paths::runtimeDir());
        QVERIFY(first.becomePrimary());
        QSignalSpy woken(&first, &SingleInstance::activationRequested);

        const int silent = connectRaw();
        QVERIFY(silent >= 0);
        const int noisy = connectRaw();
        QVERIFY(noisy >= 0);
        // Two requests, the first cut in two, among lines that are none.
        QVERIFY(writeRaw(noisy, QByteArray(5000, 'x') + "\nactivat"));
        QVERIFY(writeRaw(noisy, "e\nhello\nactivate\n"));
        QTRY_COMPARE(woken.count(), 2);

        const SingleInstance second(paths::runtimeDir());
        QVERIFY(second.signalPrimary());
        QTRY_COMPARE(woken.count(), 3);
        // Hanging up wakes nothing: the running copy sees both hang-ups at its next look.
        ::close(silent);
        ::close(noisy);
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

    // A running Kestrava killed outright (no chance to clean up) leaves its files behind but not its
    // lock: the next copy becomes the first and answers on the socket.
    void aCopyThatDiesGivesTheLockBack()
    {
        QProcess running;
        running.setEnvironment(m_home->environment());
        running.setProcessChannelMode(QProcess::ForwardedChannels);
        running.start(qEnvironmentVariable("KESTRAVA_PROGRAM"), {});
        QVERIFY(running.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath()), 30000);
        SingleInstance second(paths::runtimeDir());
        QVERIFY(!second.becomePrimary());

        running.kill();
        QVERIFY(running.waitForFinished(10000));
        QVERIFY(QFileInfo::exists(socketPath()));
        QVERIFY(QFileInfo::exists(paths::runtimeDir() + QStringLiteral("/instance.lock")));
        // A program the copy was starting when it died (a desktop database tool on a first run) shares
        // the lock until it has started, a moment later.
        SingleInstance next(paths::runtimeDir());
        QTRY_VERIFY_WITH_TIMEOUT(next.becomePrimary(), 5000);
        QSignalSpy woken(&next, &SingleInstance::activationRequested);
        QVERIFY(second.signalPrimary());
        QTRY_COMPARE(woken.count(), 1);
    }

    // Programs started from Kestrava (a browser, a server...) outlive it: they must not take the lock
    // with them, or every later start would hand over to a copy that is gone.
    void programsItStartsDoNotKeepTheLock()
    {
        const QString marker = m_home->path() + QStringLiteral("/started");
        {
            SingleInstance first(paths::runtimeDir());
            QVERIFY(first.becomePrimary());
            QVERIFY(shell::startProgram(QStringLiteral("/bin/sh"),
                                        {QStringLiteral("-c"), QStringLiteral("touch \"$0\"; sleep 5"), marker}));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 10000);
        }
        SingleInstance next(paths::runtimeDir());
        QVERIFY(next.becomePrimary());
    }

    // A run-time folder where no lock can be made does not stop Kestrava: it runs as the first copy,
    // and touches no socket (one there could belong to a copy it cannot see).
    void noLockAtAllStillStarts()
    {
        const QString notAFolder = m_home->path() + QStringLiteral("/file");
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        SingleInstance alone(notAFolder);
        QVERIFY(alone.becomePrimary());
        QVERIFY(!alone.signalPrimary(200));
    }

private:
    int connectRaw() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            return -1;
        return fd;
    }
    static bool writeRaw(int fd, const QByteArray &bytes)
    {
        return ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    QString socketPath() const { return paths::runtimeDir() + QStringLiteral("/instance.sock"); }

    std::unique_ptr<test::TestHome> m_home;
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
