#pragma once
// One running Kestrava per user: a lock file in the private run-time folder decides which process is the
// first; a Unix-domain socket beside it, reachable by this user only, lets a second start wake the
// running copy.

#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QSocketNotifier;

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
    void acceptCopies();

    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    int m_server = -1; // the listening socket
    QSocketNotifier *m_listener = nullptr;
};

} // namespace kestrava
