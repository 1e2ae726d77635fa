#include "platform/editor.h"

#include "platform/font_warm_up.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTimer>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <cstring>

namespace kestrava {
namespace {

constexpr int kNumberMargin = 0;
constexpr int kBookmarkMargin = 1;
const QColor kTeal(0x00, 0x80, 0x80);
// Like the desktop toolkits, the caret stops blinking after a while without input, so an idle editor
// does not wake the processor.
constexpr int kCaretBlinkTimeoutMs = 10000;
// Changes this large are made without QScintilla's per-change notifications (see replaceRange).
constexpr qsizetype kQuietChangeBytes = qsizetype(64) * 1024;

// QScintilla's accessibility object turns every caret move and every change into a count of the
// characters before it: a walk over the whole document when the caret is near its end, on each key
// press. The toolkit makes that object for every editor it shows, whether an assistive technology
// listens or not. While none listens, editors get the toolkit's plain widget object instead; when one
// starts listening, the plain objects are dropped so that QScintilla makes its full ones.
bool g_fullAccessibility = false;

// The files of this computer among dragged addresses.
QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (data && data->hasUrls()) {
        for (const QUrl &url : data->urls()) {
            if (url.isLocalFile())
                files.append(url.toLocalFile());
        }
    }
    return files;
}

QAccessibleInterface *plainEditorAccessible(const QString &, QObject *object)
{
    if (g_fullAccessibility || QAccessible::isActive())
        return nullptr;
    auto *editor = qobject_cast<QsciScintillaBase *>(object);
    return editor ? new QAccessibleWidget(editor, QAccessible::EditableText) : nullptr;
}

class AccessibilityListener : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override { Editor::useFullAccessibility(active); }
};

// Runs after QScintilla has installed its own factory (in its first editor's constructor): the
// factory installed last is asked first.
void preferPlainAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(plainEditorAccessible);
    static AccessibilityListener listener;
    QAccessible::installActivationObserver(&listener);
}

} // namespace

void Editor::useFullAccessibility(bool full)
{
    if (full == g_fullAccessibility)
        return;
    g_fullAccessibility = full;
    // The objects made so far are dropped; each editor gets the right one when next asked.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (!qobject_cast<QsciScintillaBase *>(widget))
            continue;
        if (QAccessibleInterface *object = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(object));
    }
}

Editor::Editor(QWidget *parent) : QsciScintilla(parent)
{
    preferPlainAccessibility();
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    // Code reads best in the desktop's fixed-width font until the user chooses another.
    m_font = fixedPitchFont();
    setFont(m_font);
    setMarginsFont(m_font);
    setUtf8(true);
    setAutoIndent(true);
    setTabWidth(4);
    setIndentationsUseTabs(true);
    setEdgeMode(EdgeLine);
    setEdgeColumn(kRightEdge);
    setEdgeColor(kTeal);
    setEolMode(EolUnix);
    setMarginType(kNumberMargin, NumberMargin);
    setMarginLineNumbers(kNumberMargin, true);
    setMarginType(kBookmarkMargin, SymbolMargin);
    setMarginWidth(kBookmarkMargin, 14);
    setMarginSensitivity(kBookmarkMargin, false);
    int mask = 0;
    for (int n = 0; n < kBookmarks; ++n) {
        markerDefine(char('0' + n), n);
        mask |= 1 << n;
    }
    setMarginMarkerMask(kBookmarkMargin, mask);
    setMarkerForegroundColor(QColor(0x80, 0, 0));
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    // The line-number margin is measured once the editor has its font (measuring loads the font), at
    // the latest when it is first shown.
    connect(this, &QsciScintilla::linesChanged, this, &Editor::updateLineNumberWidth);
    connect(this, &QsciScintilla::textChanged, this, [this] { m_longestLine = -1; });

    // Qt keeps a pan-gesture recogniser alive for every widget that asked for one, long after the
    // widget is gone; a desktop editor scrolls with the wheel and the keyboard instead.
    ungrabGesture(Qt::PanGesture);
    viewport()->ungrabGesture(Qt::PanGesture);

    m_caretRest = new QTimer(this);
    m_caretRest->setSingleShot(true);
    m_caretRest->setInterval(kCaretBlinkTimeoutMs);
    connect(m_caretRest, &QTimer::timeout, this, [this] { SendScintilla(SCI_SETCARETPERIOD, 0); });
}

QByteArray Editor::rawBytes() const
{
    const auto length = qsizetype(SendScintilla(SCI_GETLENGTH));
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Scintilla answers with the address as an integer.
    const auto *data = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArray(data, length);
}

qsizetype Editor::byteLength() const
{
    return qsizetype(SendScintilla(SCI_GETLENGTH));
}

qsizetype Editor::longestLine() const
{
    if (m_longestLine >= 0)
        return m_longestLine;
    const qsizetype length = byteLength();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Scintilla answers with the address as an integer.
    const auto *data = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    qsizetype longest = 0;
    qsizetype start = 0;
    while (start < length) {
        const auto *end = static_cast<const char *>(std::memchr(data + start, '\n', size_t(length - start)));
        const qsizetype stop = end ? qsizetype(end - data) : length;
        longest = std::max(longest, stop - start);
        start = stop + 1;
    }
    m_longestLine = longest;
    return longest;
}

void Editor::setRawBytes(const QByteArray &bytes)
{
    const bool readOnly = isReadOnly();
    setReadOnly(false);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0);
    SendScintilla(SCI_CLEARALL);
    // Appending with an explicit length keeps NUL bytes and line endings exactly as they are.
    SendScintilla(SCI_APPENDTEXT, uintptr_t(bytes.size()), bytes.constData());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_GOTOPOS, 0);
    setReadOnly(readOnly);
}

void Editor::replaceSelectionOnce(const QString &text)
{
    replaceSelectionUtf8(text.toUtf8());
}

void Editor::replaceSelectionUtf8(QByteArrayView utf8)
{
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = start + long(utf8.size());
    beginUndoAction();
    replaceRange(start, SendScintilla(SCI_GETSELECTIONEND), utf8);
    endUndoAction();
    // Scrolling to the caret after a long text would show its end and have the highlighter colour
    // everything above it first; the start is where the user was working.
    const long lines = SendScintilla(SCI_LINEFROMPOSITION, end) - SendScintilla(SCI_LINEFROMPOSITION, start);
    if (lines < SendScintilla(SCI_LINESONSCREEN)) {
        SendScintilla(SCI_GOTOPOS, end);
    } else {
        SendScintilla(SCI_GOTOPOS, start);
        SendScintilla(SCI_SETEMPTYSELECTION, end);
    }
}

void Editor::replaceRange(long start, long end, QByteArrayView utf8)
{
    // QScintilla tells assistive technology about every change, converting the whole changed text
    // and counting the characters before it; when none listens, a large change skips that work and
    // the editor's own change signals are sent once afterwards.
    const bool quiet = !QAccessible::isActive() && (end - start) + utf8.size() > kQuietChangeBytes;
    const long lines = quiet ? SendScintilla(SCI_GETLINECOUNT) : 0;
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    if (quiet)
        // Every kind is masked: an insertion also carries flags such as "performed by the user".
        SendScintilla(SCI_SETMODEVENTMASK, 0L);
    SendScintilla(SCI_SETTARGETRANGE, start, end);
    SendScintilla(SCI_REPLACETARGET, long(utf8.size()), utf8.isEmpty() ? "" : utf8.data());
    if (!quiet)
        return;
    SendScintilla(SCI_SETMODEVENTMASK, mask);
    if (end > start || !utf8.isEmpty())
        emit textChanged();
    if (SendScintilla(SCI_GETLINECOUNT) != lines)
        emit linesChanged();
}

QByteArrayView Editor::selectedView() const
{
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    // A pointer into the document itself, the gap moved out of the way.
    return { reinterpret_cast<const char *>( // NOLINT(performance-no-int-to-ptr): Scintilla answers with the address
                 SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start)),
        end - start };
}

LineEnding Editor::lineEnding() const
{
    switch (eolMode()) {
    case EolWindows:
        return LineEnding::CrLf;
    case EolMac:
        return LineEnding::Cr;
    case EolUnix:
        break;
    }
    return LineEnding::Lf;
}

void Editor::setLineEnding(LineEnding ending)
{
    switch (ending) {
    case LineEnding::CrLf:
        setEolMode(EolWindows);
        break;
    case LineEnding::Cr:
        setEolMode(EolMac);
        break;
    case LineEnding::Lf:
        setEolMode(EolUnix);
        break;
    }
}

int Editor::caretLine() const
{
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    return line + 1;
}

int Editor::caretColumn() const
{
    const long position = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, position);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    return int(SendScintilla(SCI_COUNTCHARACTERS, start, position)) + 1;
}

void Editor::setBookmark(int number)
{
    if (number < 0 || number >= kBookmarks)
        return;
    Bookmark &mark = m_bookmarks[size_t(number)];
    if (mark.handle >= 0)
        markerDeleteHandle(mark.handle);
    mark.handle = markerAdd(caretLine() - 1, number);
    mark.column = caretColumn() - 1;
}

bool Editor::hasBookmark(int number) const
{
    return bookmarkLine(number) >= 0;
}

int Editor::bookmarkLine(int number) const
{
    if (number < 0 || number >= kBookmarks || m_bookmarks[size_t(number)].handle < 0)
        return -1;
    return markerLine(m_bookmarks[size_t(number)].handle);
}

bool Editor::gotoBookmark(int number)
{
    const int line = bookmarkLine(number);
    if (line < 0)
        return false;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    long position = start;
    // Walk by characters so a column past a multi-byte character lands on a character boundary.
    for (int column = 0; column < m_bookmarks[size_t(number)].column && position < end; ++column)
        position = SendScintilla(SCI_POSITIONAFTER, position);
    SendScintilla(SCI_GOTOPOS, std::min(position, end));
    ensureLineVisible(line);
    return true;
}

void Editor::setLineNumbersVisible(bool visible)
{
    if (visible == m_lineNumbers && m_lineDigits != 0)
        return;
    m_lineNumbers = visible;
    m_lineDigits = 0;
    updateLineNumberWidth();
}

void Editor::setRightEdgeVisible(bool visible)
{
    // A hidden right edge takes the editor's background colour; the edge stays at column 80.
    setEdgeColor(visible ? kTeal : paper());
}

void Editor::setEditorFont(const QString &family, int pointSize)
{
    QFont font = m_font;
    if (!family.isEmpty())
        font.setFamily(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    if (font == m_font && m_lineDigits != 0)
        return;
    m_font = font;
    setFont(font);
    setMarginsFont(font);
    m_lineDigits = 0;
    updateLineNumberWidth();
}

void Editor::setLexer(QsciLexer *lexer)
{
    QsciScintilla::setLexer(lexer);
    if (!lexer) {
        setFont(m_font);
        setMarginsFont(m_font);
    }
}

void Editor::leaveKeys(const QList<QKeySequence> &keys)
{
    for (const QKeySequence &sequence : keys) {
        if (sequence.isEmpty())
            continue;
        const int key = sequence[0].toCombined();
        for (QsciCommand *command : standardCommands()->commands()) {
            if (command->key() == key)
                command->setKey(0);
            if (command->alternateKey() == key)
                command->setAlternateKey(0);
        }
    }
}

void Editor::updateLineNumberWidth()
{
    if (!m_lineNumbers) {
        setMarginWidth(kNumberMargin, 0);
        return;
    }
    const int digits = std::max(3, int(QString::number(lines()).size()));
    if (digits == m_lineDigits)
        return;
    m_lineDigits = digits;
    // Measured here, in the margin's font as the editor shows it (its zoom included), rather than by
    // the editor component: it would first work out every style's font again, as it does after any
    // change of style, and the font, the highlighter and the text are set one after the other.
    QFont font = m_font;
    if (const long zoom = SendScintilla(SCI_GETZOOM))
        font.setPointSizeF(std::max(2.0, font.pointSizeF() + double(zoom)));
    const QString widest(digits + 1, QLatin1Char('9'));
    setMarginWidth(kNumberMargin, int(QFontMetricsF(font, viewport()).horizontalAdvance(widest)));
}

void Editor::wakeCaret()
{
    const int flash = QApplication::cursorFlashTime();
    SendScintilla(SCI_SETCARETPERIOD, flash > 0 ? flash / 2 : 0);
    if (flash > 0)
        m_caretRest->start();
}

void Editor::showEvent(QShowEvent *event)
{
    if (m_lineDigits == 0)
        updateLineNumberWidth();
    QsciScintilla::showEvent(event);
}

void Editor::keyPressEvent(QKeyEvent *event)
{
    wakeCaret();
    QsciScintilla::keyPressEvent(event);
}

void Editor::mousePressEvent(QMouseEvent *event)
{
    wakeCaret();
    QsciScintilla::mousePressEvent(event);
}

void Editor::focusInEvent(QFocusEvent *event)
{
    wakeCaret();
    QsciScintilla::focusInEvent(event);
}

// Without the focus the caret does not blink at all: nothing is left to stop later.
void Editor::focusOutEvent(QFocusEvent *event)
{
    m_caretRest->stop();
    QsciScintilla::focusOutEvent(event);
}

// Scintilla takes any drop that carries addresses as "addresses dropped" and inserts nothing. Files are
// handed to the window; web addresses go in as their text, like any other dragged text.
void Editor::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QsciScintilla::dragEnterEvent(event);
}

void Editor::dragMoveEvent(QDragMoveEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QsciScintilla::dragMoveEvent(event);
}

void Editor::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (const QStringList files = localFiles(data); !files.isEmpty()) {
        event->acceptProposedAction();
        emit filesDropped(files);
    } else if (data->hasUrls() && data->hasText()) {
        QMimeData text;
        text.setText(data->text());
        QDropEvent plain(event->position(), event->possibleActions(), &text, event->buttons(), event->modifiers());
        plain.setDropAction(event->dropAction());
        QsciScintilla::dropEvent(&plain);
        event->setDropAction(plain.dropAction());
        event->setAccepted(plain.isAccepted());
    } else {
        QsciScintilla::dropEvent(event);
    }
}

} // namespace kestrava
