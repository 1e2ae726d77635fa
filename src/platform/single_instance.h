#pragma once
// One running Kestrava per user: a lock file in the private run-time folder decides which process is the
// first (a lock the system holds for the process, so a copy that dies gives it back at once); a local
// socket, reachable by this user only, lets a second start wake the running copy and hand it the files
// it was given.
//
// What a second start says, one request after another on its connection:
//   "activate\n"                        wake the running copy;
//   "open\n" name "\0" name "\0" ... "\0" open these files (absolute names, as the file system spells
//                                       them; an empty name ends the list), then wake the running copy.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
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
    // From a second copy: hands `files` (absolute names) to the running one and asks it to activate
    // itself; `beforeHangingUp` runs once the request is sent and before the connection closes, and also
    // when the running copy could not be reached. False when the files could not be handed over.
    bool handOver(
        const QStringList &files, const std::function<void()> &beforeHangingUp = {}, int timeoutMs = 30000) const;
    // Stops listening and gives the lock back (also done on destruction).
    void release();
    // Takes in at once whatever second starts have sent so far (their requests are signalled from here),
    // instead of waiting for the event loop to notice them.
    void drain();

signals:
    void activationRequested();
    // A second start handed over these files; `caller` names its connection until callerLeft().
    void filesHandedOver(quint64 caller, const QStringList &files);
    // That second start hung up: whatever it meant to do before hanging up is done.
    void callerLeft(quint64 caller);

private:
    struct Caller;

    void listen();
    void acceptCallers();
    void readCaller(Caller *caller);
    // Handles the complete requests at the front of what the caller sent; false for a caller that
    // does not speak Kestrava's language (it is then dropped).
    bool takeRequests(Caller *caller);
    void dropCaller(Caller *caller);

    QString m_lockPath;
    QString m_socketPath;
    int m_lock = -1;
    int m_server = -1;
    QSocketNotifier *m_serverNotifier = nullptr;
    std::vector<std::unique_ptr<Caller>> m_callers;
    quint64 m_nextCaller = 1;
    bool m_reading = false;
};

} // namespace kestrava
