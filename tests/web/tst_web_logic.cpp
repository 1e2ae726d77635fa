// The plain logic behind the web services: versions compared as versions, and a fetched page's text
// read in the right encoding.

#include "web/page_text.h"
#include "web/versions.h"

#include <QTest>

using namespace kestrava;

// Checks two functions that need neither window nor network, with tables of input and expected
// result. Versions are compared part by part as numbers, and text that is not a version gives no
// result at all. Page bytes are turned into UTF-8 using the byte order mark, the declared charset
// or, failing those, windows-1252.
class WebLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void versions_data();
    void versions();
    void pageText_data();
    void pageText();
};

void WebLogicTest::versions_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("fetched");
    // The order is that of own against fetched, while the row names describe the fetched version.
    // So "2.80 is newer" expects -1: the own 2.75 is the older one.
    QTest::addColumn<int>("order"); // -1 older, 0 same, 1 newer, 9 not a version
    QTest::newRow("same") << "2.75"
                          << "2.75" << 0;
    // Parts are numbers: 8 is less than 75.
    QTest::newRow("2.8 is older") << "2.75"
                                  << "2.8" << 1;
    QTest::newRow("2.80 is newer") << "2.75"
                                   << "2.80" << -1;
    QTest::newRow("2.100 is newer") << "2.75"
                                    << "2.100" << -1;
    QTest::newRow("line break ignored") << "2.75"
                                        << "2.75\n"
                                        << 0;
    QTest::newRow("CRLF and spaces ignored") << "2.75"
                                             << "  2.75\r\n"
                                             << 0;
    QTest::newRow("older") << "2.75"
                           << "2.7" << 1;
    // An extra part that is not zero makes a version newer; in the next row an extra zero changes
    // nothing, so 2.8 equals 2.8.0.
    QTest::newRow("more parts") << "2.75"
                                << "2.75.1" << -1;
    QTest::newRow("trailing zero") << "2.8"
                                   << "2.8.0" << 0;
    // 10 is greater than 2, although "1" sorts before "2" as text.
    QTest::newRow("major") << "2.75"
                           << "10.0" << -1;
    QTest::newRow("html page") << "2.75"
                               << "<html>404</html>" << 9;
    QTest::newRow("empty") << "2.75"
                           << "" << 9;
    // One letter in a part spoils the whole text; the leading 2.8 is not taken on its own.
    QTest::newRow("letters") << "2.75"
                             << "2.8b" << 9;
}

void WebLogicTest::versions()
{
    QFETCH(QString, own);
    QFETCH(QString, fetched);
    QFETCH(int, order);
    const std::optional<int> result = compareVersions(own, fetched);
    if (order == 9) {
        QVERIFY(!result);
    } else {
        // Stops the test here on an empty result, before it is dereferenced.
        QVERIFY(result);
        // Reduces the result to its sign, so any negative or positive number is accepted.
        QCOMPARE(*result < 0 ? -1 : *result > 0 ? 1 : 0, order);
    }
}

void WebLogicTest::pageText_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8") << QByteArray("<p>été</p>") << QByteArray("text/html") << QStringLiteral("<p>été</p>");
    QTest::newRow("utf-8 BOM dropped") << QByteArray("\xEF\xBB\xBF<p>é</p>") << QByteArray()
                                       << QStringLiteral("<p>é</p>");
    // A byte E9 followed by "t" is not valid UTF-8, so the bytes are read as windows-1252, where
    // 80 is the euro sign.
    QTest::newRow("windows-1252 undeclared")
        << QByteArray("<p>\xE9t\xE9 \x80</p>") << QByteArray("text/html") << QStringLiteral("<p>été €</p>");
    QTest::newRow("latin-1 in header") << QByteArray("<p>\xE9</p>") << QByteArray("text/html; charset=ISO-8859-1")
                                       << QStringLiteral("<p>é</p>");
    // The explicit length of 8 is needed because the text contains zero bytes, at which a plain
    // literal would end. Two bytes per character give the four characters "<p>é". The charset name
    // is in quotes, which must be stripped.
    QTest::newRow("utf-16 in meta") << QByteArray("<\0p\0>\0\xE9\0", 8) << QByteArray("text/html; charset=\"utf-16le\"")
                                    << QStringLiteral("<p>é");
    QTest::newRow("unknown charset: windows-1252")
        << QByteArray("<meta charset=\"x-unknown\"><p>\x80</p>") << QByteArray()
        << QStringLiteral("<meta charset=\"x-unknown\"><p>€</p>");
    // The declaration is dropped when the bytes contradict it: E9 followed by "<" cannot be UTF-8.
    QTest::newRow("declared utf-8 but not: windows-1252")
        << QByteArray("<p>\xE9</p>") << QByteArray("text/html; charset=utf-8") << QStringLiteral("<p>é</p>");
}

void WebLogicTest::pageText()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    // The qualified name is needed because inside this class pageText alone means the test
    // function itself.
    QTEST(QString::fromUtf8(kestrava::pageText(body, contentType)), "text");
}

QTEST_MAIN(WebLogicTest)
#include "tst_web_logic.moc"
