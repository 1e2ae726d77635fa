// Snippet insertion: append and wrap forms, with and without a selection, in LF and CRLF documents.

#include "frame/snippet_insertion.h"
#include "platform/editor.h"

#include <QTest>

using namespace kestrava;

// Runs one insertion per data row in a fresh editor and checks the bytes, the caret, the selection
// and the undo history. The opening text chooses the call: empty means append, anything else means
// wrap. The same row then supplies the expected state after a single undo, which must be the
// original document.
class SnippetInsertionTest : public QObject
{
    Q_OBJECT

private slots:
    void insertion_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("from"); // selection in line 0, from..to; equal: the caret only
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("opening"); // empty: append form
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret"); // byte position after the written text

        QTest::newRow("append at the caret") << QByteArray("ab") << 1 << 1 << QString() << "<br>\n"
                                             << QByteArray("a<br>\nb") << 6;
        QTest::newRow("append after a selection")
            << QByteArray("titre") << 0 << 5 << QString() << "<hr>" << QByteArray("titre<hr>") << 9;
        QTest::newRow("wrap without selection") << QByteArray("x") << 1 << 1 << "<b>"
                                                << "</b>" << QByteArray("x<b></b>") << 8;
        QTest::newRow("wrap a selection") << QByteArray("un mot") << 3 << 6 << "<i>"
                                          << "</i>" << QByteArray("un <i>mot</i>") << 13;
        // Snippets are written with LF and must take the document's line ending. The caret counts
        // the converted bytes: 1 for "a", 4 for the opening tag, 2 and 2 for the line ends, 5 for
        // the closing tag, so 14.
        QTest::newRow("CRLF document") << QByteArray("a\r\nb") << 1 << 1 << "<ul>\n"
                                       << "\n</ul>" << QByteArray("a<ul>\r\n\r\n</ul>\r\nb") << 14;
    }

    void insertion()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, opening);
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        Editor editor;
        editor.setRawBytes(document);
        // Set by hand from the row's bytes, before the insertion that depends on it.
        editor.setLineEnding(document.contains("\r\n") ? LineEnding::CrLf : LineEnding::Lf);
        if (from == to)
            editor.setCursorPosition(0, from);
        else
            editor.setSelection(0, from, 0, to);
        if (opening.isEmpty())
            snippets::append(&editor, text);
        else
            snippets::wrap(&editor, opening, text);
        QCOMPARE(editor.rawBytes(), expected);
        QCOMPARE(int(editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)), caret);
        QVERIFY(!editor.hasSelectedText());
        editor.undo();
        QCOMPARE(editor.rawBytes(), document);
        // One undo must empty the history: both halves of a wrap form a single step, and loading
        // the document leaves none behind.
        QVERIFY(!editor.isUndoAvailable());
    }
};

QTEST_MAIN(SnippetInsertionTest)
#include "tst_snippet_insertion.moc"
