// The web module: the web engine's view and the HTTP client, built as a library of its own that
// Kestrava loads the first time it shows a page or fetches one (see platform/web_module_api.h).

#include "platform/web_module_api.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

// One GET: the reply, its timer and the size limit. Deleting it abandons the request.
class Fetch : public QObject
{
public:
    Fetch(const QUrl &url, int timeoutMs, qint64 sizeLimit, QObject *context,
        const std::function<void(const kestrava::webmodule::HttpResult &)> &done)
        : QObject(context), m_limit(sizeLimit), m_done(done)
    {
        m_network = new QNetworkAccessManager(this);
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(timeoutMs);
        m_reply = m_network->get(request);
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
            if (received > m_limit || total > m_limit) {
                m_tooLarge = true;
                m_reply->abort();
            }
        });
        connect(m_reply, &QNetworkReply::finished, this, &Fetch::finish);
        m_timeoutMs = timeoutMs;
    }

private:
    void finish()
    {
        kestrava::webmodule::HttpResult result;
        result.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.contentType = m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        if (m_tooLarge) {
            result.error = QStringLiteral("La page dépasse la taille permise (%1 Mo).").arg(m_limit / (1024 * 1024));
        } else if (m_reply->error() == QNetworkReply::OperationCanceledError
            || m_reply->error() == QNetworkReply::TimeoutError) {
            result.error = QStringLiteral("Le serveur n'a pas répondu dans les %1 secondes.").arg(m_timeoutMs / 1000);
        } else if (result.status == 0 && m_reply->error() != QNetworkReply::NoError) {
            result.error = m_reply->errorString();
        } else {
            // An HTTP error still carries the server's page.
            result.ok = true;
            result.body = m_reply->readAll();
        }
        if (!result.ok)
            result.status = 0;
        m_reply->deleteLater();
        const auto done = m_done;
        deleteLater();
        done(result);
    }

    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    qint64 m_limit;
    int m_timeoutMs = 0;
    bool m_tooLarge = false;
    std::function<void(const kestrava::webmodule::HttpResult &)> m_done;
};

} // namespace

extern "C" Q_DECL_EXPORT QWidget *kestravaMakeWebView(QWidget *parent)
{
    // A preview must show the file as it is now: nothing is taken from a cache.
    QWebEngineProfile::defaultProfile()->setHttpCacheType(QWebEngineProfile::NoCache);
    return new QWebEngineView(parent);
}

extern "C" Q_DECL_EXPORT QObject *kestravaHttpGet(const QUrl &url, int timeoutMs, qint64 sizeLimit, QObject *context,
    const std::function<void(const kestrava::webmodule::HttpResult &)> &done)
{
    return new Fetch(url, timeoutMs, sizeLimit, context, done);
}
