#pragma once
// The document editor: QScintilla set up the way Kestrava edits web pages, with the operations the rest
// of the program uses. It holds a document's text as UTF-8 bytes exactly as read, so a document saved
// without an edit is byte-identical to the file it came from (NUL bytes and mixed line endings included).

#include "platform/text_file.h"

#include <Qsci/qsciscintilla.h>

#include <QFont>

#include <array>

class QTimer;

namespace kestrava {

class Editor : public QsciScintilla
{
    Q_OBJECT
public:
    static constexpr int kBookmarks = 10;
    static constexpr int kRightEdge = 80;

    explicit Editor(QWidget *parent = nullptr);

    // Whether editors answer assistive technology with QScintilla's full text object (which counts
    // the characters before the caret on every caret move) or with the toolkit's plain widget object.
    // Follows the desktop's accessibility switch: full while an assistive technology listens.
    static void useFullAccessibility(bool full);

    // The whole text as the UTF-8 bytes the document holds; setting it clears undo and the modified flag.
    QByteArray rawBytes() const;
    void setRawBytes(const QByteArray &bytes);
    qsizetype byteLength() const;
    // The length in bytes of the longest line.
    qsizetype longestLine() const;

    // Replaces the selection (or inserts at the caret) in one undo step; the caret ends after the text.
    // The view shows the start of the text, and all of it when it fits.
    void replaceSelectionOnce(const QString &text);
    void replaceSelectionUtf8(QByteArrayView utf8);
    // Replaces the bytes from `start` to `end` with `utf8` as one change (it joins an undo action
    // that is open); the caret and the view are left to the caller.
    void replaceRange(long start, long end, QByteArrayView utf8);
    // The selected text as the document's own bytes, read in place: valid until the document changes.
    QByteArrayView selectedView() const;

    // The line ending that text put into this document uses.
    LineEnding lineEnding() const;
    void setLineEnding(LineEnding ending);

    // Caret position as the status bar shows it, both counted from 1; the column counts characters.
    int caretLine() const;
    int caretColumn() const;

    // Bookmarks 0 to 9: one line and column each, shown as its digit in the gutter and moved with the text.
    void setBookmark(int number);
    bool gotoBookmark(int number);
    bool hasBookmark(int number) const;
    int bookmarkLine(int number) const; // 0-based, -1 when unset

    void setLineNumbersVisible(bool visible);
    bool lineNumbersVisible() const { return m_lineNumbers; }
    void setRightEdgeVisible(bool visible);
    void setEditorFont(const QString &family, int pointSize);
    // Without a highlighter, Scintilla would fall back to its own font: the editor's chosen one stays.
    void setLexer(QsciLexer *lexer = nullptr) override;
    // The font chosen for this editor (a highlighter's styles carry their own copy of it).
    QFont editorFont() const { return m_font; }

    // Gives up the editor component's own bindings of `keys` (Ctrl+Del deletes a word, Ctrl+C copies
    // past the window's command), so that the window's commands of those keys receive them.
    void leaveKeys(const QList<QKeySequence> &keys);

signals:
    // Files of this computer dropped on the text: they are for the window to open, not text to insert.
    void filesDropped(const QStringList &paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateLineNumberWidth();
    void wakeCaret();

    struct Bookmark
    {
        int handle = -1;
        int column = 0;
    };
    std::array<Bookmark, kBookmarks> m_bookmarks {};
    bool m_lineNumbers = true;
    int m_lineDigits = 0;
    QTimer *m_caretRest = nullptr;
    QFont m_font;
    mutable qsizetype m_longestLine = -1; // worked out again after each change
};

} // namespace kestrava
