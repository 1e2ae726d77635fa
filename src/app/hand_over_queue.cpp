#include "app/hand_over_queue.h"

#include "frame/settings_values.h"

#include <QTimer>

namespace kestrava {

namespace {
const QString kValue = setting::handOver;
}

HandOverQueue::HandOverQueue(
    SettingsKey settings, std::function<void(const QStringList &)> open, std::function<void()> drain, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_open(std::move(open)), m_drain(std::move(drain))
{ }

void HandOverQueue::received(quint64 caller, const QStringList &files)
{
    if (files.isEmpty())
        return;
    m_connected.insert(caller, files.first());
    m_pending += files;
    if (!m_scheduled && !m_held) {
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] {
            m_scheduled = false;
            openPending();
        });
    }
}

void HandOverQueue::callerLeft(quint64 caller)
{
    const auto written = m_connected.constFind(caller);
    if (written == m_connected.cend())
        return;
    const QString file = *written; // NOLINT(performance-unnecessary-copy-initialization): the entry goes next line.
    m_connected.erase(written);
    // Another start may have written its own file since: that one is left for the pickup.
    if (m_settings.read(kValue) == file)
        m_settings.write(kValue, QString());
}

void HandOverQueue::resume()
{
    m_held = false;
    pickUp();
}

void HandOverQueue::pickUp()
{
    if (m_held)
        return;
    if (m_drain)
        m_drain();
    const QString handed = m_settings.read(kValue);
    if (!handed.isEmpty()) {
        m_settings.write(kValue, QString());
        // The value of a start still connected came with its request: it is opened from there.
        bool onTheSocket = false;
        for (const QString &file : std::as_const(m_connected))
            onTheSocket = onTheSocket || file == handed;
        if (!onTheSocket)
            m_pending.append(handed);
    }
    openPending();
}

void HandOverQueue::openPending()
{
    // Opening may ask the user something, and further requests come meanwhile: the opening under way
    // takes them when it is done.
    if (m_opening)
        return;
    m_opening = true;
    do
        m_open(std::exchange(m_pending, {}));
    while (!m_pending.isEmpty());
    m_opening = false;
}

} // namespace kestrava
