#pragma once
// What the web module (the lazily loaded library holding the web engine and the HTTP client) offers
// the rest of Kestrava: plain functions looked up by name once the library is loaded. Kestrava links
// neither the web engine nor the network library, so neither is loaded before a page is first shown
// or fetched. Only the platform layer's web view and HTTP fetch use this header.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QObject;
class QWidget;

namespace kestrava::webmodule {

struct HttpResult
{
    bool ok = false; // a response came (whatever its status); false: network failure, timeout, size limit
    int status = 0; // the HTTP status, 0 when no response came
    QByteArray body;
    QByteArray contentType; // the response's Content-Type header
    QString error; // the reason when !ok, in French where Kestrava gives it
};

// Makes the engine's view as a child of `parent`. Its slots back(), forward(), reload() and stop(),
// its property "url" and its signals loadFinished(bool) and urlChanged(QUrl) are what Kestrava uses.
using MakeView = QWidget *(*)(QWidget *parent);
inline constexpr char kMakeView[] = "kestravaMakeWebView";

// Starts a GET of `url`; `done` is called once, on the thread's event loop, unless the returned
// object (a child of `context`) is deleted first, which abandons the request.
using Get = QObject *(*)(const QUrl &url, int timeoutMs, qint64 sizeLimit, QObject *context,
    const std::function<void(const HttpResult &)> &done);
inline constexpr char kGet[] = "kestravaHttpGet";

} // namespace kestrava::webmodule
