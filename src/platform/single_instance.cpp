#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>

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
constexpr char kOpen[] = "open\n";
constexpr qsizetype kOpenSize = sizeof kOpen - 1;
// Longer than any name the file system takes, and more names than any desktop hands over at once: a
// caller beyond these is not a second start of Kestrava.
constexpr qsizetype kLongestName = 4096;
constexpr qsizetype kMostFiles = 100000;
constexpr qsizetype kLongestLine = 256;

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

// True when the process at the other end of `fd` runs as this user.
bool sameUser(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

} // namespace

// One connection from a second start: what it wrote so far, until it hangs up.
struct SingleInstance::Caller
{
    quint64 id = 0;
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    QByteArray received;
    bool inFileList = false; // between "open\n" and the empty name that ends the list
    QStringList files;
};
SingleInstance::SingleInstance(const QString &runtimeDir, QObject *parent)
    : QObject(parent),
      m_lockPath(runtimeDir + QStringLiteral("/instance.lock")),
      m_socketPath(runtimeDir + QStringLiteral("/instance.sock"))
{ }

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
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(server, SOMAXCONN) != 0) {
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
        // The socket is this user's only already; a peer of another user is not listened to anyway.
        if (!sameUser(fd)) {
            ::close(fd);
            continue;
        }
        auto caller = std::make_unique<Caller>();
        caller->id = m_nextCaller++;
        caller->fd = fd;
        caller->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        Caller *raw = caller.get();
        connect(caller->notifier, &QSocketNotifier::activated, this, [this, raw] {
            // Not within another read (a slot that waits for the user would come back here): the
            // notifier tells again.
            if (m_reading)
                return;
            m_reading = true;
            readCaller(raw);
            m_reading = false;
        });
        m_callers.push_back(std::move(caller));
    }
}

void SingleInstance::readCaller(Caller *caller)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(caller->fd, buffer, sizeof buffer);
        if (got > 0) {
            caller->received.append(buffer, got);
            if (!takeRequests(caller))
                break;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        break; // hung up, or the connection failed
    }
    // A list of files cut short by the hang-up is not acted on.
    const quint64 id = caller->id;
    dropCaller(caller);
    emit callerLeft(id);
}

bool SingleInstance::takeRequests(Caller *caller)
{
    QByteArray &bytes = caller->received;
    qsizetype used = 0;
    for (;;) {
        if (caller->inFileList) {
            const qsizetype end = bytes.indexOf('\0', used);
            if (end < 0) {
                if (bytes.size() - used > kLongestName)
                    return false;
                break;
            }
            const QByteArray name = bytes.mid(used, end - used);
            used = end + 1;
            if (!name.isEmpty()) {
                // Only absolute names: a second start resolves its own relative ones.
                if (name.size() > kLongestName || caller->files.size() >= kMostFiles || !name.startsWith('/'))
                    return false;
                caller->files.append(QFile::decodeName(name));
                continue;
            }
            caller->inFileList = false;
            const QStringList files = std::exchange(caller->files, {});
            if (!files.isEmpty())
                emit filesHandedOver(caller->id, files);
            emit activationRequested();
            continue;
        }
        const qsizetype end = bytes.indexOf('\n', used);
        if (end < 0) {
            if (bytes.size() - used > kLongestLine) // a line longer than any request: nothing to keep
                used = bytes.size();
            break;
        }
        const QByteArrayView line(bytes.constData() + used, end + 1 - used);
        used = end + 1;
        if (line == QByteArrayView(kActivate, kActivateSize))
            emit activationRequested();
        else if (line == QByteArrayView(kOpen, kOpenSize))
            caller->inFileList = true;
    }
    bytes.remove(0, used);
    return true;
}

void SingleInstance::drain()
{
    if (m_server < 0 || m_reading)
        return;
    m_reading = true;
    acceptCallers();
    std::vector<Caller *> callers;
    for (const auto &caller : m_callers)
        callers.push_back(caller.get());
    for (Caller *caller : callers) {
        // A caller read earlier in this loop may have been dropped already.
        const bool present = std::any_of(
            m_callers.begin(), m_callers.end(), [caller](const auto &held) { return held.get() == caller; });
        if (present)
            readCaller(caller);
    }
    m_reading = false;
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
    return handOver({}, {}, timeoutMs);
}

bool SingleInstance::handOver(
    const QStringList &files, const std::function<void()> &beforeHangingUp, int timeoutMs) const
{
    QByteArray request;
    if (files.isEmpty()) {
        request = QByteArray(kActivate, kActivateSize);
    } else {
        request = QByteArray(kOpen, kOpenSize);
        for (const QString &file : files) {
            request += QFile::encodeName(file);
            request += '\0';
        }
        request += '\0';
    }

    sockaddr_un address;
    const int fd
        = socketAddress(m_socketPath, address) ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) : -1;
    const QDeadlineTimer deadline(timeoutMs);
    const auto waitFor = [&](short events) {
        pollfd one { fd, events, 0 };
        int ready;
        do
            ready = ::poll(&one, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        while (ready < 0 && errno == EINTR);
        return ready > 0 && (one.revents & events);
    };

    // A listener with a full backlog makes a non-blocking connect fail with EAGAIN: try again
    // until it has room or the time is up.
    bool connected = false;
    while (fd >= 0 && !connected) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            connected = true;
        } else if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t size = sizeof error;
            connected = waitFor(POLLOUT) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
            break;
        } else if (errno == EAGAIN && !deadline.hasExpired()) {
            ::poll(nullptr, 0, 10);
        } else {
            break;
        }
    }

    qsizetype written = 0;
    while (connected && written < request.size()) {
        const ssize_t put = ::send(fd, request.constData() + written, size_t(request.size() - written), MSG_NOSIGNAL);
        if (put > 0)
            written += put;
        else if (put < 0 && errno == EINTR)
            continue; // NOLINT(bugprone-branch-clone): the two reasons to try again are kept apart for reading.
        else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(POLLOUT))
            continue;
        else
            break;
    }
    // Whatever the caller does now, the running copy sees done by the time it notices the hang-up.
    if (beforeHangingUp)
        beforeHangingUp();
    if (fd >= 0)
        ::close(fd);
    return written == request.size();
}

} // namespace kestrava
