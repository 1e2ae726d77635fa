#include "platform/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace kestrava {
namespace {
const QByteArray kActivate = QByteArrayLiteral("activate\n");
}

SingleInstance::SingleInstance(const QString &runtimeDir, QObject *parent)
    : QObject(parent),
      m_lockPath(runtimeDir + QStringLiteral("/instance.lock")),
      m_socketPath(runtimeDir + QStringLiteral("/instance.sock"))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::becomePrimary()
{
    auto lock = std::make_unique<QLockFile>(m_lockPath);
    // A lock left by a process that no longer exists is taken over by tryLock itself.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);

    // We hold the lock, so a socket file left behind belongs to a dead copy.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server->listen(m_socketPath)) {
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = m_server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    if (socket->readAll().contains(kActivate))
                        emit activationRequested();
                });
            }
        });
    }
    return true;
}

void SingleInstance::release()
{
    if (m_server) {
        m_server->close();
        QLocalServer::removeServer(m_socketPath);
    }
    m_lock.reset();
}

bool SingleInstance::signalPrimary(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kActivate);
    const bool written = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return written;
}

} // namespace kestrava
