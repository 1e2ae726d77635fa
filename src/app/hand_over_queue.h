#pragma once
// The files second starts hand to the running copy. They come two ways: with the request on the
// single-instance socket (every file, as many starts as there are), and in the settings value
// "instance" that each second start still writes with its first file (other tools read it, and it is
// what reaches a copy the socket could not). This queue makes each handed-over file open once: a value
// written by a start whose request came on the socket is taken without opening it again, and a start
// that hangs up takes its own value back.
//
// A second start sends its request, writes the value, then hangs up: so whenever the value holds its
// file, its request is already on the socket, and the pickup reads the socket before the value.

#include "platform/settings_key.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>

namespace kestrava {

class HandOverQueue : public QObject
{
    Q_OBJECT
public:
    // `open` receives the files to open, in the order handed over (possibly none: the pickup on each
    // activation refreshes the window all the same); `drain` reads what the socket holds so far.
    HandOverQueue(SettingsKey settings, std::function<void(const QStringList &)> open, std::function<void()> drain,
        QObject *parent = nullptr);

    // A second start's request: its files are opened from the event loop, one batch after another.
    void received(quint64 caller, const QStringList &files);
    // That start hung up, after writing the value: the value is its own if it still holds its file.
    void callerLeft(quint64 caller);
    // On each activation of the running copy: the requests waiting on the socket, then the value.
    void pickUp();

    // While the window is not ready (start-up), requests are kept and nothing is opened; resume() then
    // picks up whatever came meanwhile.
    void hold() { m_held = true; }
    void resume();
    bool held() const { return m_held; }

private:
    void openPending();

    SettingsKey m_settings;
    std::function<void(const QStringList &)> m_open;
    std::function<void()> m_drain;
    QHash<quint64, QString> m_connected; // caller -> the value it writes (its first file)
    QStringList m_pending;
    bool m_scheduled = false;
    bool m_opening = false;
    bool m_held = false;
};

} // namespace kestrava
