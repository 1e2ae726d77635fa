#include "platform/single_instance.h"

#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Plain Unix-domain sockets rather than QLocalServer: this is all Kestrava needs of a network, and
// linking Qt's network module (with the Kerberos and proxy libraries it pulls in) costs every start.

namespace kestrava {
namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");

bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

} // namespace

SingleInstance::SingleInstance(const QString &runtimeDir, QObject *parent)
    : QObject(parent),
      m_lockPath(runtimeDir + QStringLiteral("/instance.lock")),
      m_socketPath(runtimeDir + QStringLiteral("/instance.sock"))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::becomePrimary()
{
    auto lock = std::make_unique<QLockFile>(m_lockPath);
    // A lock left by a process that no longer exists is taken over by tryLock itself.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);

    // We hold the lock, so a socket file left behind belongs to a dead copy.
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return true;
    ::unlink(address.sun_path);
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0)
        return true;
    // The run-time folder is the user's alone; the socket is made so as well.
    if (::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(server, 8) != 0) {
        ::close(server);
        ::unlink(address.sun_path);
        return true;
    }
    m_server = server;
    m_listener = new QSocketNotifier(qintptr(server), QSocketNotifier::Read, this);
    connect(m_listener, &QSocketNotifier::activated, this, &SingleInstance::acceptCopies);
    return true;
}

void SingleInstance::acceptCopies()
{
    for (;;) {
        const int copy = ::accept4(m_server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (copy < 0) {
            if (errno == EINTR)
                continue;
            return; // none left waiting
        }
        auto *reader = new QSocketNotifier(qintptr(copy), QSocketNotifier::Read, this);
        auto received = std::make_shared<QByteArray>();
        auto told = std::make_shared<bool>(false);
        connect(reader, &QSocketNotifier::activated, this, [this, reader, copy, received, told] {
            char buffer[256];
            ssize_t got;
            while ((got = ::read(copy, buffer, sizeof buffer)) > 0)
                received->append(buffer, qsizetype(got));
            if (!*told && received->contains(kActivate)) {
                *told = true;
                emit activationRequested();
            }
            // The other copy has said all and gone (or the connection broke): this end closes too.
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                reader->setEnabled(false);
                reader->deleteLater();
                ::close(copy);
            }
        });
    }
}

void SingleInstance::release()
{
    if (m_server >= 0) {
        delete m_listener;
        m_listener = nullptr;
        ::close(m_server);
        m_server = -1;
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    m_lock.reset();
}

bool SingleInstance::signalPrimary(int timeoutMs) const
{
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // Connecting to a Unix-domain socket waits only while the running copy's queue is full, and
    // writing while its buffer is: both give up after the timeout.
    timeval timeout {};
    timeout.tv_sec = timeoutMs / 1000;
    timeout.tv_usec = (timeoutMs % 1000) * 1000;
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    bool written = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (written)
        written = ::send(socket, kActivate.constData(), size_t(kActivate.size()), MSG_NOSIGNAL)
                  == ssize_t(kActivate.size());
    ::close(socket);
    return written;
}

} // namespace kestrava
