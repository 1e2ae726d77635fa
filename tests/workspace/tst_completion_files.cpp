// "html.kvl" receives the built-in tag list when missing and is read back one entry per line.

#include "platform/text_file.h"
#include "workspace/completion_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrava;

class CompletionFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInTagListInOrder_data()
    {
        // Samples by index pin the order of the list; the total of 179 makes 178 the last valid
        // index.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tag");
        QTest::newRow("first") << 0 << "<a>";
        QTest::newRow("second") << 1 << "</a>";
        QTest::newRow("area has no end tag") << 10 << "<area>";
        QTest::newRow("dd first time") << 37 << "<dd>";
        QTest::newRow("dd second time") << 51 << "<dd>";
        QTest::newRow("after the second dd") << 53 << "<em>";
        QTest::newRow("h1") << 66 << "<h1>";
        QTest::newRow("wbr") << 176 << "<wbr>";
        QTest::newRow("last") << 178 << "</xmp>";
    }

    void builtInTagListInOrder()
    {
        QFETCH(int, index);
        QFETCH(QString, tag);
        const QStringList tags = builtInHtmlTags();
        QCOMPARE(tags.size(), 179);
        QCOMPARE(tags.at(index), tag);
        // The dd pair occurs twice on purpose of the expected list, so duplicates must not be
        // removed.
        QCOMPARE(tags.count(QStringLiteral("<dd>")), 2);
        QCOMPARE(tags.count(QStringLiteral("</dd>")), 2);
    }

    void aMissingListIsWritten()
    {
        QTemporaryDir data;
        QVERIFY(ensureHtmlList(data.path()));
        const QString path = data.filePath(QStringLiteral("html.kvl"));
        QCOMPARE(htmlListPath(data.path()), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("<a>\n</a>\n<abbr>\n"));
        QVERIFY(bytes.endsWith("<wbr>\n<xmp>\n</xmp>\n"));
        // As many line ends as entries: the last tag is followed by one too.
        QCOMPARE(bytes.count('\n'), 179);
        QCOMPARE(readListFile(path), builtInHtmlTags());
    }

    void anExistingListIsKept()
    {
        QTemporaryDir data;
        const QString path = data.filePath(QStringLiteral("html.kvl"));
        // Windows line ends and a blank line in the middle: the file counts as present, and
        // reading drops the blank line and the carriage returns.
        QVERIFY(writeFileAtomically(path, "<blink>\r\n\r\n<marquee>\r\n"));
        QVERIFY(ensureHtmlList(data.path()));
        QCOMPARE(readListFile(path), (QStringList { "<blink>", "<marquee>" }));
    }

    void anUnwritableFolderFailsWithAReason()
    {
        QString error;
        // The parent folder is missing too, so the file cannot be written, and the reason comes
        // back through the optional second argument.
        QVERIFY(!ensureHtmlList(QStringLiteral("/nonexistent/folder"), &error));
        QVERIFY(!error.isEmpty());
    }

    void readingDecodesWindows1252AndToleratesAbsence()
    {
        QTemporaryDir data;
        const QString path = data.filePath(QStringLiteral("php.kvl"));
        // Byte E9 is "é" in windows-1252, and a carriage return on its own also ends a line, so
        // this gives the two entries "été" and "b".
        QVERIFY(writeFileAtomically(path, "\xe9t\xe9\rb"));
        QCOMPARE(readListFile(path), (QStringList { "été", "b" }));
        // A missing file reads as an empty list, not as an error.
        QCOMPARE(readListFile(data.filePath(QStringLiteral("absent.kvl"))), QStringList());
    }
};

QTEST_GUILESS_MAIN(CompletionFilesTest)
#include "tst_completion_files.moc"
