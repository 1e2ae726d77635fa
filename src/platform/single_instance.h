#pragma once
// One running Kestrava per user: a lock file in the private run-time folder decides which process is the
// first; a local socket, reachable by this user only, lets a second start wake the running copy.

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

namespace kestrava {

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &runtimeDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and starts listening; false when another copy holds it.
    bool becomePrimary();
    // From a second copy: asks the running one to restore and activate itself. False when it cannot be
    // reached (the hand-over value is then picked up at its next activation).
    bool signalPrimary(int timeoutMs = 3000) const;
    // Stops listening and gives the lock back (also done on destruction).
    void release();

signals:
    void activationRequested();

private:
    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace kestrava
