#pragma once
// One running Kestrava per user: a lock file in the private run-time folder decides which process is the
// first (a lock the system holds for the process, so a copy that dies gives it back at once); a local
// socket, reachable by this user only, lets a second start wake the running copy.

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QSocketNotifier;

namespace kestrava {

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &runtimeDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and starts listening; false when another copy holds it. A lock that cannot be
    // taken at all (an unusable run-time folder) does not keep Kestrava from starting: it then runs
    // as the first copy, without being reachable by later ones. Asked again once it holds the lock,
    // it stays the first copy.
    bool becomePrimary();
    // From a second copy: asks the running one to restore and activate itself. False when it cannot be
    // reached (the hand-over value is then picked up at its next activation).
    bool signalPrimary(int timeoutMs = 3000) const;
    // Stops listening and gives the lock back (also done on destruction).
    void release();

signals:
    void activationRequested();

private:
    struct Caller;

    void listen();
    void acceptCallers();
    void readCaller(Caller *caller);
    void dropCaller(Caller *caller);

    QString m_lockPath;
    QString m_socketPath;
    int m_lock = -1;
    int m_server = -1;
    QSocketNotifier *m_serverNotifier = nullptr;
    std::vector<std::unique_ptr<Caller>> m_callers;
};

} // namespace kestrava
