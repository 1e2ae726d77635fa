// The clipboard history's rules: distinct texts, newest first, ten at most, and how the list shows them.

#include "editing/clipboard_history.h"

#include <QTest>

using namespace kestrava;

// Builds a fresh history in each test, adds texts and reads them back by two routes: text() gives
// an entry as it was added, rows() gives the lines a list would show. The static row() makes one
// such line, so it is tested alone on a table of short texts, then through rows() with a long one.
// No history is shared, so the order of the tests doesn't matter.
class ClipboardHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty()
    {
        ClipboardHistory history;
        QCOMPARE(history.count(), 0);
        // All ten places have a row even when nothing is stored; the unfilled ones are blank.
        QCOMPARE(history.rows(), QStringList(10, QString()));
    }

    void newestFirstAndNoRepeat()
    {
        ClipboardHistory history;
        for (const char *text : { "un", "deux", "trois", "quatre", "cinq" })
            history.add(QString::fromLatin1(text));
        history.add(QStringLiteral("deux")); // already at index 3: nothing moves
        history.add(QStringLiteral("cinq")); // already first
        history.add(QString()); // empty adds nothing
        QCOMPARE(history.count(), 5);
        QCOMPARE(history.rows().mid(0, 6), (QStringList { "cinq", "quatre", "trois", "deux", "un", "" }));
        history.add(QStringLiteral("Cinq")); // case counts
        QCOMPARE(history.text(0), QStringLiteral("Cinq"));
        QCOMPARE(history.text(5), QStringLiteral("un"));
    }

    void eleventhDropsOldest()
    {
        ClipboardHistory history;
        for (int n = 1; n <= 11; ++n)
            history.add(QStringLiteral("t%1").arg(n));
        QCOMPARE(history.count(), 10);
        QCOMPARE(history.text(0), QStringLiteral("t11"));
        // t1 is the one dropped. Index 10 is past the end and gives an empty text.
        QCOMPARE(history.text(9), QStringLiteral("t2"));
        QCOMPARE(history.text(10), QString());
    }

    void row_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString a75(75, QLatin1Char('a'));
        QTest::newRow("75 whole") << a75 << a75;
        QTest::newRow("76 whole") << a75 + "b" << a75 + "b";
        QTest::newRow("77 whole") << a75 + "bc" << a75 + "bc";
        // Up to 77 characters a text is shown as it is. From 78 on, the first 78 are kept and
        // three dots follow, so 79 characters become 81.
        QTest::newRow("78 cut") << a75 + "bcd" << a75 + "bcd...";
        QTest::newRow("79 cut") << a75 + "bcde" << a75 + "bcd...";
        // Each control character becomes one space: \r\n gives two, and the length stays 7.
        QTest::newRow("controls") << QStringLiteral("a\tb\r\nc\x01") << QStringLiteral("a b  c ");
        QTest::newRow("space kept") << QStringLiteral(" x ") << QStringLiteral(" x ");
    }

    void row()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ClipboardHistory::row(text), shown);
    }

    void longTextKeptWhole()
    {
        QString text;
        for (int line = 0; line < 10; ++line)
            text += QString(19, QChar(u'a' + line)) + QLatin1Char('\n'); // 200 characters
        ClipboardHistory history;
        history.add(text);
        QCOMPARE(history.text(0), text);
        const QString shown = history.rows().first();
        // 78 kept characters and 3 dots.
        QCOMPARE(shown.size(), 81);
        QVERIFY(shown.endsWith(QLatin1String("...")));
        QCOMPARE(shown.left(21), QString(19, u'a') + QStringLiteral(" b"));
        QVERIFY(!shown.contains(QLatin1Char('\n')));
    }
};

QTEST_APPLESS_MAIN(ClipboardHistoryTest)
#include "tst_clipboard_history.moc"
