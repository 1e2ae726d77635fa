#include "platform/single_instance.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kestrava {
namespace {

constexpr char kActivate[] = "activate\n";
constexpr qsizetype kActivateSize = sizeof kActivate - 1;

// The socket's address, or false when the path does not fit in one (the copy is then unreachable).
bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

} // namespace

// One connection from a second start: what it wrote so far, until it hangs up.
struct SingleInstance::Caller
{
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    QByteArray received;
};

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
    if (m_lock >= 0)
        return true;
    // The lock belongs to the open file: the system drops it when the process ends, however it ends,
    // so there is never a stale lock to judge. The file itself stays: removing it could let two copies
    // lock two different files of the same name.
    const int lock = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return true;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(lock);
        // Without a lock of its own, the socket may be another copy's: left alone.
        return !held;
    }
    m_lock = lock;
    listen();
    return true;
}

void SingleInstance::listen()
{
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return;
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0)
        return;
    // We hold the lock, so a socket file left behind belongs to a dead copy.
    ::unlink(address.sun_path);
    // Reachable by this user only: the socket is made without any right for others (the run-time
    // folder is private as well).
    if (::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(server, 16) != 0) {
        ::close(server);
        return;
    }
    m_server = server;
    m_serverNotifier = new QSocketNotifier(server, QSocketNotifier::Read, this);
    connect(m_serverNotifier, &QSocketNotifier::activated, this, &SingleInstance::acceptCallers);
}

void SingleInstance::acceptCallers()
{
    for (;;) {
        const int fd = ::accept4(m_server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: nobody else is waiting; anything else: try again at the next call
        }
        auto caller = std::make_unique<Caller>();
        caller->fd = fd;
        caller->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        Caller *raw = caller.get();
        connect(caller->notifier, &QSocketNotifier::activated, this, [this, raw] { readCaller(raw); });
        m_callers.push_back(std::move(caller));
    }
}

void SingleInstance::readCaller(Caller *caller)
{
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(caller->fd, buffer, sizeof buffer);
        if (got > 0) {
            caller->received.append(buffer, got);
            // Each request wakes the copy once, however the caller's bytes arrive.
            while (caller->received.size() >= kActivateSize) {
                const qsizetype end = caller->received.indexOf('\n');
                if (end < 0) {
                    // A line longer than any request: nothing to keep from it.
                    caller->received.clear();
                    break;
                }
                const bool activate = caller->received.first(end + 1) == QByteArrayView(kActivate, kActivateSize);
                caller->received.remove(0, end + 1);
                if (activate)
                    emit activationRequested();
            }
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        break; // hung up, or the connection failed
    }
    dropCaller(caller);
}

void SingleInstance::dropCaller(Caller *caller)
{
    for (auto it = m_callers.begin(); it != m_callers.end(); ++it) {
        if (it->get() != caller)
            continue;
        // Deleted later: this may run from the notifier's own signal.
        caller->notifier->setEnabled(false);
        caller->notifier->deleteLater();
        ::close(caller->fd);
        m_callers.erase(it);
        return;
    }
}

void SingleInstance::release()
{
    while (!m_callers.empty())
        dropCaller(m_callers.front().get());
    if (m_server >= 0) {
        delete m_serverNotifier;
        m_serverNotifier = nullptr;
        ::close(m_server);
        m_server = -1;
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    if (m_lock >= 0) {
        ::close(m_lock);
        m_lock = -1;
    }
}

bool SingleInstance::signalPrimary(int timeoutMs) const
{
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const auto waitFor = [&](short events) {
        pollfd one{fd, events, 0};
        int ready;
        do
            ready = ::poll(&one, 1, timeoutMs);
        while (ready < 0 && errno == EINTR);
        return ready > 0 && (one.revents & events);
    };

    // A listener with a full backlog makes a non-blocking connect fail with EAGAIN: try again
    // until it has room or the time is up.
    bool connected = false;
    for (int tries = 0; tries <= timeoutMs / 10 && !connected; ++tries) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            connected = true;
        } else if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t size = sizeof error;
            connected = waitFor(POLLOUT) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
            break;
        } else if (errno == EAGAIN) {
            ::poll(nullptr, 0, 10);
        } else {
            break;
        }
    }

    qsizetype written = 0;
    while (connected && written < kActivateSize) {
        const ssize_t put = ::send(fd, kActivate + written, size_t(kActivateSize - written), MSG_NOSIGNAL);
        if (put > 0)
            written += put;
        else if (put < 0 && errno == EINTR)
            continue;
        else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(POLLOUT))
            continue;
        else
            break;
    }
    ::close(fd);
    return written == kActivateSize;
}

} // namespace kestrava
