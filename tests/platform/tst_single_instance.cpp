// One Kestrava per user: the first copy takes the lock and listens on a socket only its user can
// reach; a second copy cannot become the first and wakes it instead, handing it its files.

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
#include <thread>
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
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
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

    // The names travel whole with the request, whatever they hold, however many; the second start's
    // last act happens before the running copy hears it hang up.
    void filesTravelWithTheRequest_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("one") << QStringList { "/home/u/page.html" };
        QTest::newRow("line breaks, spaces, accents")
            << QStringList { "/tmp/a\nb.html", "/tmp/deux mots.php", "/tmp/été/çà.css", "/tmp/-reverse" };
        QStringList many;
        for (int k = 0; k < 3000; ++k)
            many.append(QStringLiteral("/data/projet/sous-dossier/fichier-numéro-%1.html").arg(k));
        QTest::newRow("more than a socket buffer holds") << many;
    }

    void filesTravelWithTheRequest()
    {
        QFETCH(QStringList, files);
        SingleInstance first(paths::runtimeDir());
        QVERIFY(first.becomePrimary());
        QSignalSpy handed(&first, &SingleInstance::filesHandedOver);
        QSignalSpy woken(&first, &SingleInstance::activationRequested);
        QSignalSpy left(&first, &SingleInstance::callerLeft);

        // The second start runs in another process in real life; here its blocking writes would wait
        // for this very loop once the socket buffer is full, so it runs on a thread.
        bool lastActDone = false;
        bool sent = false;
        std::thread second([&] {
            const SingleInstance caller(paths::runtimeDir());
            sent = caller.handOver(files, [&] { lastActDone = true; });
        });
        QTRY_COMPARE(left.count(), 1);
        second.join();
        QVERIFY(sent);
        QVERIFY(lastActDone);
        QCOMPARE(handed.count(), 1);
        QCOMPARE(handed.at(0).at(1).toStringList(), files);
        QCOMPARE(woken.count(), 1);
        QCOMPARE(left.at(0).at(0), handed.at(0).at(0)); // the same caller
    }

    // What the running copy has not yet looked at is taken in by drain(), without the event loop.
    void drainTakesInWhatIsWaiting()
    {
        SingleInstance first(paths::runtimeDir());
        QVERIFY(first.becomePrimary());
        QSignalSpy handed(&first, &SingleInstance::filesHandedOver);
        QSignalSpy left(&first, &SingleInstance::callerLeft);
        const SingleInstance second(paths::runtimeDir());
        QVERIFY(second.handOver({ "/tmp/a.html" }));
        QVERIFY(second.handOver({ "/tmp/b.html", "/tmp/c.html" }));
        first.drain();
        QCOMPARE(handed.count(), 2);
        QCOMPARE(handed.at(1).at(1).toStringList(), (QStringList { "/tmp/b.html", "/tmp/c.html" }));
        QCOMPARE(left.count(), 2);
    }

    // A list cut short, a relative name or a name longer than any is not acted on, and the caller is
    // dropped; the next second start is heard as ever.
    void aListThatIsNotWholeOpensNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut short") << bytesOf("open\n/tmp/a.html\0/tmp/b");
        QTest::newRow("no end of list") << bytesOf("open\n/tmp/a.html\0");
        QTest::newRow("relative name") << bytesOf("open\nrelative.html\0\0");
        QTest::newRow("endless name") << QByteArray("open\n/") + QByteArray(70000, 'x');
    }

    void aListThatIsNotWholeOpensNothing()
    {
        QFETCH(QByteArray, bytes);
        SingleInstance first(paths::runtimeDir());
        QVERIFY(first.becomePrimary());
        QSignalSpy handed(&first, &SingleInstance::filesHandedOver);
        QSignalSpy woken(&first, &SingleInstance::activationRequested);
        QSignalSpy left(&first, &SingleInstance::callerLeft);
        const int raw = connectRaw();
        QVERIFY(raw >= 0);
        std::thread writer([&] {
            ::send(raw, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
            ::shutdown(raw, SHUT_WR);
        });
        QTRY_COMPARE(left.count(), 1);
        writer.join();
        ::close(raw);
        QCOMPARE(handed.count(), 0);
        QCOMPARE(woken.count(), 0);

        const SingleInstance second(paths::runtimeDir());
        QVERIFY(second.handOver({ "/tmp/next.html" }));
        QTRY_COMPARE(handed.count(), 1);
        QCOMPARE(handed.at(0).at(1).toStringList(), QStringList { "/tmp/next.html" });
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
            QVERIFY(shell::startProgram(
                QStringLiteral("/bin/sh"), { QStringLiteral("-c"), QStringLiteral("touch \"$0\"; sleep 5"), marker }));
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
    // Every byte of a literal, the zeros within it included.
    template <size_t N> static QByteArray bytesOf(const char (&text)[N]) { return QByteArray(text, qsizetype(N - 1)); }

    int connectRaw() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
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
