/*
 * Answers HTTP requests from tables the test fills in, driven by socket signals, so the owning
 * thread must keep its event loop running. The text of a request gathers in a property of its
 * socket until the headers are complete. The path is then recorded, and the request is held or
 * gets one reply before the connection closes.
 */
#include "loopback_http.h"

#include <QFile>
#include <QTcpSocket>

namespace kestrava::test {

LoopbackHttp::LoopbackHttp()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

QUrl LoopbackHttp::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LoopbackHttp::answer(QTcpSocket *socket)
{
    // readyRead may bring just a part of the request, so the pieces are joined until the blank
    // line arrives.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    // "GET /outil.html HTTP/1.1" splits into three words, and the second is the path.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words.at(1)) : QString();
    // Recorded before the held check, so a test can see that a held request arrived.
    m_requested.append(path);
    if (m_held.contains(path))
        return;
    Page page = m_pages.value(path, Page { 404, "<html><body>Introuvable</body></html>", "text/html" });
    if (!m_pages.contains(path) && !m_folder.isEmpty()) {
        QFile file(m_folder + path);
        if (!path.contains(QLatin1String("..")) && file.open(QIODevice::ReadOnly))
            page = Page { 200, file.readAll(), "text/html" };
    }
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(page.status) + " Status\r\nContent-Type: " + page.type
        + "\r\nContent-Length: " + QByteArray::number(page.body.size()) + "\r\nConnection: close\r\n\r\n" + page.body;
    socket->write(reply);
    // Closing waits until the pending reply has been written.
    socket->disconnectFromHost();
}

} // namespace kestrava::test
