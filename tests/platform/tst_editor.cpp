// The editor keeps every byte of a document and edits in single undo steps.

#include "platform/editor.h"
#include "platform/font_warm_up.h"
#include "platform/text_file.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <Qsci/qscilexerhtml.h>

using namespace kestrava;

class EditorTest : public QObject
{
    Q_OBJECT

private slots:
    void unchangedDocumentSavesByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("NUL bytes") << QByteArray("a\0b\0\0c\n", 7);
        QTest::newRow("invalid UTF-8") << QByteArray("caf\xe9 \xff\xfe \xc3(");
        QTest::newRow("mixed line endings") << QByteArray("one\r\ntwo\nthree\rfour\r\n\r\n");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf<p>é</p>\r\n");
        QTest::newRow("Windows-1252") << QByteArray("\x80 \x81 \x9d \xe9t\xe9\r\n");
        QTest::newRow("no final line break") << QByteArray("last line");
        QTest::newRow("empty") << QByteArray();
        QByteArray large;
        large.reserve(20 * 1024 * 1024);
        const QByteArray line("<div class=\"x\">ligne d'exemple \xc3\xa9\xe2\x82\xac</div>\r\n");
        while (large.size() < 20 * 1024 * 1024)
            large += line;
        large += QByteArray("\0tail\r", 6);
        QTest::newRow("20 MB") << large;
    }

    void unchangedDocumentSavesByteForByte()
    {
        QFETCH(QByteArray, bytes);
        const QString original = m_dir.filePath("original");
        const QString copy = m_dir.filePath("copy");
        QVERIFY(writeFileAtomically(original, bytes));
        const TextReadResult read = readTextFile(original);
        QVERIFY2(read.ok, qPrintable(read.error));
        Editor editor;
        editor.setRawBytes(read.editorBytes);
        QVERIFY(!editor.isModified());
        QVERIFY(!editor.isUndoAvailable());
        QCOMPARE(editor.byteLength(), read.editorBytes.size());
        QVERIFY(writeTextFile(copy, editor.rawBytes(), read.format));
        QFile saved(copy);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll() == bytes);
    }

    void replacingTheSelectionIsOneUndoStep_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the caret") << 2 << 2 << "abXY\nZcdef";
        QTest::newRow("over a selection") << 1 << 4 << "aXY\nZef";
    }

    void replacingTheSelectionIsOneUndoStep()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        Editor editor;
        editor.setRawBytes("abcdef");
        editor.setSelection(0, from, 0, to);
        if (from == to)
            editor.setCursorPosition(0, from);
        editor.replaceSelectionOnce(QStringLiteral("XY\nZ"));
        QCOMPARE(editor.text(), expected);
        QVERIFY(!editor.hasSelectedText());
        QCOMPARE(editor.caretLine(), 2);
        QCOMPARE(editor.caretColumn(), 2);
        QVERIFY(editor.isModified());
        editor.undo();
        QCOMPARE(editor.text(), QString("abcdef"));
        QVERIFY(!editor.isUndoAvailable());
    }

    // A text longer than the screen is shown from its start (the highlighter need not colour all of
    // it first), with the caret after it; a short one is shown whole with the caret. Large changes go
    // without QScintilla's per-change notifications, and the editor signals them itself.
    void longReplacementsShowTheirStartAndSignalTheChange_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("startShown");
        QTest::newRow("three lines") << 3 << false;
        QTest::newRow("20,000 lines") << 20000 << true;
    }

    void longReplacementsShowTheirStartAndSignalTheChange()
    {
        QFETCH(int, lines);
        QFETCH(bool, startShown);
        Editor editor;
        editor.resize(400, 300);
        editor.show();
        QByteArray document;
        for (int line = 0; line < 200; ++line)
            document += "ligne " + QByteArray::number(line) + '\n';
        editor.setRawBytes(document);
        // Line 100 selected, the view scrolled to the end of the document.
        const long start = editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, 100);
        editor.SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
        editor.SendScintilla(QsciScintilla::SCI_SETSEL, start, start + 10);
        QByteArray text;
        for (int line = 0; line < lines; ++line)
            text += "nouvelle ligne numéro " + QByteArray::number(line) + '\n';
        QCOMPARE(editor.longestLine(), qsizetype(9));
        QSignalSpy changed(&editor, &QsciScintilla::textChanged);
        QSignalSpy linesChanged(&editor, &QsciScintilla::linesChanged);
        editor.replaceSelectionUtf8(text);

        QCOMPARE(editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS), start + long(text.size()));
        QVERIFY(!editor.hasSelectedText());
        const long first = editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
        const long shown = editor.SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
        const long caretLine = editor.caretLine() - 1;
        QVERIFY(first <= 100 && 100 < first + shown);
        QCOMPARE(caretLine >= first && caretLine < first + shown, !startShown);
        QVERIFY(changed.size() >= 1);
        QVERIFY(!linesChanged.isEmpty());
        // The cached longest line was dropped with the change ("é" takes two bytes).
        QCOMPARE(editor.longestLine(), qsizetype(23 + QByteArray::number(lines - 1).size()));
        editor.undo();
        QCOMPARE(editor.rawBytes(), document);
    }

    // While no assistive technology listens, an editor gets the toolkit's plain accessibility object,
    // not QScintilla's, which counts every character before the caret on each caret move; once one
    // listens, editors old and new answer with QScintilla's full text interface.
    void accessibilityObjectFollowsListeners()
    {
        QVERIFY(!QAccessible::isActive());
        Editor before;
        before.setText(QStringLiteral("déjà vu"));
        before.show();
        QVERIFY(QTest::qWaitForWindowExposed(&before));
        QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(&before);
        QVERIFY(plain);
        QCOMPARE(plain->role(), QAccessible::EditableText);
        QVERIFY(!plain->textInterface());

        // What the desktop's accessibility switch does when a screen reader starts.
        Editor::useFullAccessibility(true);
        auto restore = qScopeGuard([] { Editor::useFullAccessibility(false); });
        for (Editor *editor : { &before, new Editor }) {
            std::unique_ptr<Editor> owned(editor == &before ? nullptr : editor);
            editor->setText(QStringLiteral("déjà vu"));
            QAccessibleInterface *full = QAccessible::queryAccessibleInterface(editor);
            QVERIFY(full);
            QVERIFY(full->textInterface());
            QCOMPARE(full->textInterface()->characterCount(), 7);
        }
        restore.dismiss();
        Editor::useFullAccessibility(false);
        QVERIFY(!QAccessible::queryAccessibleInterface(&before)->textInterface());
    }

    // The caret stops blinking a while after the last input; an editor that loses the focus has no
    // caret to stop, and leaves no timer behind to wake the program later.
    void onlyTheFocusedEditorWaitsToRestItsCaret()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new Editor;
        auto *second = new Editor;
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        const auto resting = [](Editor *editor) {
            QTimer *rest = editor->findChild<QTimer *>();
            return rest && rest->isActive();
        };
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QVERIFY(resting(first));
        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
        QVERIFY(resting(second));
        QVERIFY(!resting(first));
    }

    void caretColumnCountsCharacters()
    {
        Editor editor;
        editor.setRawBytes("\xc3\xa9t\xc3\xa9 \xe2\x82\xac");
        editor.SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
        QCOMPARE(editor.caretColumn(), 6);
    }

    void lineNumberMarginFollowsFontAndLineCount()
    {
        Editor editor;
        editor.show();
        // Measured when shown, although no font was chosen for the editor.
        const int shown = editor.marginWidth(0);
        QVERIFY(shown > 0);
        editor.setEditorFont(QString(), std::max(editor.editorFont().pointSize(), 8) * 2);
        const int larger = editor.marginWidth(0);
        QVERIFY(larger > shown);
        editor.setText(QString(10000, QLatin1Char('\n'))); // five digits of line numbers
        QVERIFY(editor.marginWidth(0) > larger);
        editor.setLineNumbersVisible(false);
        QCOMPARE(editor.marginWidth(0), 0);
        editor.setLineNumbersVisible(true);
        QVERIFY(editor.marginWidth(0) > larger);
    }

    // The margin is as wide as the editor component itself measures the widest number in the
    // line-number style: in the editor's font, with a highlighter, and zoomed in.
    void lineNumberMarginIsTheComponentsOwnMeasure()
    {
        Editor editor;
        editor.show();
        const auto componentsMeasure = [&editor] {
            const int digits = std::max(3, int(QString::number(editor.lines()).size()));
            editor.QsciScintilla::setMarginWidth(1, QString(digits + 1, QLatin1Char('9')));
            return editor.marginWidth(1);
        };
        QCOMPARE(editor.marginWidth(0), componentsMeasure());

        editor.setEditorFont(QString(), 17);
        QsciLexerHTML html;
        editor.setLexer(&html);
        editor.setText(QString(1200, QLatin1Char('\n')));
        QCOMPARE(editor.marginWidth(0), componentsMeasure());

        editor.zoomIn(4);
        editor.setText(QString(12000, QLatin1Char('\n'))); // one digit more: measured again, zoomed
        QCOMPARE(editor.marginWidth(0), componentsMeasure());
        editor.setLexer(nullptr);
    }

    // Code is shown in the font the desktop gives for code, whatever name it gives it by: the family
    // named for the generic "monospace" is the very one the toolkit would have picked for it.
    void theDefaultFontIsTheDesktopsFixedFont()
    {
        const QFont desktop = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        const Editor editor;
        const QFont chosen = editor.editorFont();
        QCOMPARE(QFontInfo(chosen).family(), QFontInfo(desktop).family());
        QCOMPARE(QFontInfo(chosen).fixedPitch(), QFontInfo(desktop).fixedPitch());
        QCOMPARE(chosen.pointSizeF(), desktop.pointSizeF());
        if (desktop.family().compare(QLatin1String("monospace"), Qt::CaseInsensitive) == 0) {
            QVERIFY(!monospaceFamily().isEmpty());
            QCOMPARE(chosen.family(), monospaceFamily());
        }
        QFont italic = chosen;
        italic.setItalic(true);
        QFont desktopItalic = desktop;
        desktopItalic.setItalic(true);
        QCOMPARE(QFontInfo(italic).family(), QFontInfo(desktopItalic).family());
        QCOMPARE(QFontInfo(italic).style(), QFontInfo(desktopItalic).style());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
