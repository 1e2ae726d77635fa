/*
 * Sends a fetch to the web module and holds one handle for whatever is pending, so a refused
 * address and a real fetch both end in finished() and both stop with abort().
 */
#include "platform/http_get.h"

#include "platform/web_module.h"

#include <QTimer>

namespace kestrava {

void HttpGet::start(const QUrl &address, int timeoutMs, qint64 sizeLimit)
{
    abort();
    QString error;
    auto get = reinterpret_cast<webmodule::Get>(webmodule::resolve(webmodule::kGet, &error));
    if (!get || !address.isValid() || address.host().isEmpty()) {
        HttpResult result;
        result.error = get ? QStringLiteral("L'adresse « %1 » n'est pas valide.").arg(address.toString()) : error;
        // Reported from the event loop, as a real fetch is, unless abandoned first.
        auto *pending = new QObject(this);
        m_running = pending;
        QTimer::singleShot(0, pending, [this, pending, result] {
            // Cleared before the signal, so that a slot calling start() again does not abandon an
            // already finished fetch.
            m_running = nullptr;
            pending->deleteLater();
            emit finished(result);
        });
        return;
    }
    m_running = get(address, timeoutMs, sizeLimit, this, [this](const HttpResult &result) {
        m_running = nullptr;
        emit finished(result);
    });
}

void HttpGet::abort()
{
    // Also drops a pending error report, whose timer dies with its context object.
    delete m_running.data();
    m_running = nullptr;
}

} // namespace kestrava
