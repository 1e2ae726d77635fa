#pragma once
// A small HTTP server on the loopback interface for tests: each path answers with its status, type and
// body; unknown paths get a 404 page. It records the paths asked for, and can hold a request without
// answering (to show a timeout).

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace kestrava::test {

class LoopbackHttp : public QObject
{
public:
    struct Page
    {
        int status = 200;
        QByteArray body;
        QByteArray type = "text/html";
    };

    LoopbackHttp();
    void serve(const QString &path, const Page &page) { m_pages.insert(path, page); }
    // Requests for this path are read and never answered.
    void hold(const QString &path) { m_held.append(path); }
    // Paths not served otherwise are files of this folder, as a web server would serve them.
    void serveFolder(const QString &folder) { m_folder = folder; }
    QUrl url(const QString &path) const;
    quint16 port() const { return m_server.serverPort(); }
    const QStringList &requested() const { return m_requested; }

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
    QStringList m_held;
    QString m_folder;
    QStringList m_requested;
};

} // namespace kestrava::test
