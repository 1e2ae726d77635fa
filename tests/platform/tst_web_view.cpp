// The embedded browser and the HTTP fetch, over the real web engine and a loopback HTTP server: the
// web module is loaded only when first needed.

#include "loopback_http.h"
#include "platform/http_get.h"
#include "platform/web_view.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrava;

// Drives a real view and real fetches through the event loop and judges them by the signals they
// send. The navigation and fetch tests attach a spy before the first navigate() or start(), wait
// for the expected count of reports, then read the address or the result. The tests share no
// members, only the process and what has been loaded into it.
class WebViewTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order they are declared, and this one must stay first: a view
    // made by an earlier test would load the module and fail its first check.
    void moduleLoadedOnFirstView();
    void navigatesBackAndForward();
    void fetch_data();
    void fetch();
    void abortedFetchReportsNothing();
};

void WebViewTest::moduleLoadedOnFirstView()
{
    QVERIFY(!WebView::moduleLoaded());
    WebView view;
    QVERIFY2(view.hasEngine(), qPrintable(WebView::moduleError()));
    QVERIFY(WebView::moduleLoaded());
}

void WebViewTest::navigatesBackAndForward()
{
    QTemporaryDir dir;
    QFile one(dir.filePath(QStringLiteral("un.htm"))), two(dir.filePath(QStringLiteral("deux.htm")));
    QVERIFY(one.open(QIODevice::WriteOnly) && one.write("<p>un</p>") > 0);
    QVERIFY(two.open(QIODevice::WriteOnly) && two.write("<p>deux</p>") > 0);
    one.close();
    two.close();
    WebView view;
    view.resize(300, 200);
    view.show();
    // The spy counts over the whole test, so the waits below expect 1 to 5 in turn.
    QSignalSpy loads(&view, &WebView::loadFinished);
    const QUrl first = QUrl::fromLocalFile(one.fileName()), second = QUrl::fromLocalFile(two.fileName());
    view.navigate(first);
    QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 1, 20000);
    QCOMPARE(loads.first().first().toBool(), true);
    view.navigate(second);
    QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 2, 20000);
    QCOMPARE(view.address(), second);
    // Each step waits for its page to load: a step taken while the previous one still loads cancels it.
    view.back();
    QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 3, 20000);
    QCOMPARE(view.address(), first);
    view.forward();
    QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 4, 20000);
    QCOMPARE(view.address(), second);
    view.reload();
    QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 5, 20000);
    QCOMPARE(view.address(), second);
}

// The error column is a fragment looked for in the message. An empty one matches any text, so the
// refused row only asks for some message.
void WebViewTest::fetch_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::newRow("page") << "/page.php" << 5000 << qint64(1000) << true << 200 << QByteArray("<?php echo 1; ?>") << "";
    // An HTTP error status still counts as a fetch that worked: ok is true, and the 404 and its
    // page are handed over.
    QTest::newRow("error page kept") << "/absent" << 5000 << qint64(1000) << true << 404
                                     << QByteArray("<html><body>Introuvable</body></html>") << "";
    QTest::newRow("timeout") << "/held" << 300 << qint64(1000) << false << 0 << QByteArray() << "secondes";
    // The body has 16 bytes against a limit of 4. A failed fetch carries status 0 and no body,
    // even though the server answered 200.
    QTest::newRow("too large") << "/page.php" << 5000 << qint64(4) << false << 0 << QByteArray() << "taille";
    QTest::newRow("refused") << "closed" << 5000 << qint64(1000) << false << 0 << QByteArray() << "";
}

void WebViewTest::fetch()
{
    QFETCH(QString, path);
    QFETCH(int, timeoutMs);
    QFETCH(qint64, limit);
    test::LoopbackHttp server;
    server.serve(QStringLiteral("/page.php"), { 200, "<?php echo 1; ?>", "text/plain" });
    server.hold(QStringLiteral("/held"));
    QUrl address = server.url(path);
    if (path == QLatin1String("closed")) {
        // Listening without a port makes the system pick a free one. This server closes at the end
        // of the block, so its port is read first and nothing listens there when the fetch starts.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        address = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
    }
    HttpGet get;
    QSignalSpy done(&get, &HttpGet::finished);
    get.start(address, timeoutMs, limit);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 15000);
    const auto result = done.first().first().value<HttpResult>();
    QTEST(result.ok, "ok");
    QTEST(result.status, "status");
    QTEST(result.body, "body");
    QFETCH(QString, error);
    if (!result.ok) {
        QVERIFY(!result.error.isEmpty());
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
    }
    // Leaves time for a second report, which would be an error.
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
}

void WebViewTest::abortedFetchReportsNothing()
{
    test::LoopbackHttp server;
    server.hold(QStringLiteral("/held"));
    HttpGet get;
    QSignalSpy done(&get, &HttpGet::finished);
    get.start(server.url(QStringLiteral("/held")));
    // Once the server has the request, abort() is sure to hit a fetch under way.
    QTRY_COMPARE(server.requested().size(), 1);
    QVERIFY(get.isRunning());
    get.abort();
    QVERIFY(!get.isRunning());
    QTest::qWait(200);
    QCOMPARE(done.count(), 0);

    // A fetch that fails at once is abandoned as well: its report has not been sent yet.
    get.start(QUrl(QStringLiteral("http://")));
    QVERIFY(get.isRunning());
    get.abort();
    QTest::qWait(50);
    QCOMPARE(done.count(), 0);
    // A new fetch replaces it: only the new one reports.
    get.start(QUrl(QStringLiteral("http://")));
    // Neither address has a host, so both fetches fail; the address quoted in the message tells
    // whose report arrived.
    get.start(QUrl(QStringLiteral("http:///sans-hote")));
    QTRY_COMPARE(done.count(), 1);
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QVERIFY(done.at(0).at(0).value<HttpResult>().error.contains(QStringLiteral("sans-hote")));
}

QTEST_MAIN(WebViewTest)
#include "tst_web_view.moc"
