// A document's bytes beside the text that searches work on: the text of each kind of byte sequence,
// positions mapped both ways, and replacements that keep the bytes between them.

#include "editing/document_text.h"

#include <QTest>

using namespace kestrava;

class DocumentTextTest : public QObject
{
    Q_OBJECT

private slots:
    // `starts`: the byte where each code unit's character starts, then the length.
    void positions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("starts");
        QTest::newRow("ASCII past eight bytes at once") << QByteArray("abcdefghij") << QStringLiteral("abcdefghij")
                                                        << QList<qsizetype> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
        QTest::newRow("two, three and four bytes") << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z")
                                                   << QStringLiteral("é€😀z") << QList<qsizetype> { 0, 2, 5, 5, 9, 10 };
        // A stray continuation byte, a lead without its sequence, an overlong "/", an encoded
        // surrogate and a truncated sequence at the end: one U+FFFD for each byte.
        QTest::newRow("bytes that are not UTF-8") << QByteArray("a\x80"
                                                                "b\xC3"
                                                                "c\xC0\xAF\xED\xA0\x80\xE2\x82")
                                                  << QString::fromUtf8("a\xEF\xBF\xBD"
                                                                       "b\xEF\xBF\xBD"
                                                                       "c")
                + QString(7, QChar::ReplacementCharacter)
                                                  << QList<qsizetype> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
        QTest::newRow("characters beyond the first plane beside such a byte")
            << QByteArray("\xFF\xF0\x9F\x98\x80\xC3\xA9") << QString::fromUtf8("\xEF\xBF\xBD\xF0\x9F\x98\x80\xC3\xA9")
            << QList<qsizetype> { 0, 1, 1, 5, 7 };
        QTest::newRow("a Latin-1 letter between ASCII runs")
            << QByteArray("chat \xE9t\xE9 chat chat") << QString::fromUtf8("chat \xEF\xBF\xBDt\xEF\xBF\xBD chat chat")
            << QList<qsizetype> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 };
    }

    void positions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, starts);
        const DocumentText document(bytes);
        QCOMPARE(document.text(), text);
        QCOMPARE(starts.size(), text.size() + 1);
        for (qsizetype index = 0; index < starts.size(); ++index)
            QCOMPARE(document.byteOf(index), starts[index]);
        // Every byte maps to the first code unit of the character that holds it.
        for (qsizetype byte = 0; byte <= bytes.size(); ++byte) {
            qsizetype start = 0;
            for (const qsizetype each : starts)
                if (each <= byte)
                    start = std::max(start, each);
            QCOMPARE(document.indexOf(byte), starts.indexOf(start));
        }
    }

    void replacementsKeepTheBytesBetween()
    {
        const DocumentText document(QByteArray("chat \xE9t\xE9 chat \xF0\x9F\x98\x80 chat"));
        const QList<search::Match> matches = { { 0, 4, QStringLiteral("chien") }, { 9, 4, QStringLiteral("chien") },
            { 17, 4, QStringLiteral("ch\u00E8vre") } };
        const DocumentText::Replaced all = document.replaced(0, document.text().size(), matches);
        QCOMPARE(all.bytes, QByteArray("chien \xE9t\xE9 chien \xF0\x9F\x98\x80 ch\xC3\xA8vre"));
        QCOMPARE(all.lastEnd, all.bytes.size());
        QCOMPARE(all.byteStart, 0);
        QCOMPARE(all.byteEnd, document.bytes().size());
        // A range inside the text: its bytes only, the last replacement's end counted from its start.
        const DocumentText::Replaced part = document.replaced(5, 16, { matches[1] });
        QCOMPARE(part.bytes, QByteArray("\xE9t\xE9 chien \xF0\x9F\x98\x80"));
        QCOMPARE(part.lastEnd, 9);
        QCOMPARE(part.byteStart, 5);
        QCOMPARE(part.byteEnd, 18);
    }
};

QTEST_GUILESS_MAIN(DocumentTextTest)
#include "tst_document_text.moc"
