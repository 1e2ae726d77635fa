#pragma once
// One HTTP or HTTPS GET, reported once through finished(). The network library lives in the web
// module, loaded on the first fetch. A response with an HTTP error status still counts as a response
// (its body is the server's page); a failure to reach the server, a timeout or a body above the size
// limit does not, and carries a French reason.

#include "platform/web_module_api.h"

#include <QObject>
#include <QPointer>

namespace kestrava {

using HttpResult = webmodule::HttpResult;

class HttpGet : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 30000;
    static constexpr qint64 kSizeLimit = qint64(64) * 1024 * 1024;

    explicit HttpGet(QObject *parent = nullptr) : QObject(parent) { }

    // Starts a fetch, abandoning one still running; finished() comes later, never from within.
    void start(const QUrl &address, int timeoutMs = kTimeoutMs, qint64 sizeLimit = kSizeLimit);
    // Abandons the running fetch: finished() does not come.
    void abort();
    bool isRunning() const { return !m_running.isNull(); }

signals:
    void finished(const kestrava::HttpResult &result);

private:
    QPointer<QObject> m_running;
};

} // namespace kestrava
