/*
 * Drives Scintilla's autocompletion pop-up with entries whose shown text may differ from the text
 * they insert. A trigger character or show() decides where the completed text starts, open()
 * filters the entries from there, and each further character runs open() again from the same
 * start. onSelection() then cancels Scintilla's own insertion and puts in the entry's text.
 * m_start and m_shown describe the open pop-up, and a property on the editor tells which of
 * several lists it belongs to.
 */
#include "platform/completion_list.h"

#include "platform/editor.h"

namespace kestrava {
namespace {

// The list is searched from the start of the typed text back at most this far for on-demand opening.
constexpr int kLongestPrefix = 64;

// The editor property naming the list whose pop-up is open, as several lists may serve one editor.
const char *const kOwner = "kestravaCompletionOwner";

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == QLatin1Char('_');
}

} // namespace

CompletionList::CompletionList(const QString &title, QObject *parent) : QObject(parent), m_title(title) { }

void CompletionList::setEntries(QList<CompletionEntry> entries)
{
    close();
    // A source left in place would overwrite these entries at the next call of entries().
    m_source = nullptr;
    m_entries = std::move(entries);
}

void CompletionList::setEntrySource(std::function<QList<CompletionEntry>()> source)
{
    close();
    m_entries.clear();
    m_source = std::move(source);
}

const QList<CompletionEntry> &CompletionList::entries() const
{
    // The source runs once and is then dropped, even when it returns nothing. The members are
    // mutable so that this late filling can happen in a const getter.
    if (m_source) {
        m_entries = m_source();
        m_source = nullptr;
    }
    return m_entries;
}

void CompletionList::attach(Editor *editor)
{
    if (editor == m_editor)
        return;
    detach();
    if (!editor)
        return;
    m_editor = editor;
    m_connections << connect(editor, &QsciScintillaBase::SCN_CHARADDED, this, &CompletionList::onCharacterAdded);
    // The signal is overloaded, so the variant must be named; the selected text is the one
    // argument used here.
    m_connections << connect(editor, qOverload<const char *, int, int, int>(&QsciScintillaBase::SCN_AUTOCSELECTION),
        this, [this](const char *selection, int, int, int) { onSelection(selection); });
    // Scintilla also closes the pop-up by itself, and the state must follow or a later character
    // would be taken as narrowing a list that is gone.
    m_connections << connect(editor, &QsciScintillaBase::SCN_AUTOCCANCELLED, this, [this] {
        m_start = -1;
        m_shown.clear();
    });
}

void CompletionList::detach()
{
    // Closing comes first, since it needs the editor pointer to cancel a pop-up that is still
    // open.
    close();
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_editor = nullptr;
}

bool CompletionList::isShowing() const
{
    // No single test is enough: the property may still name this list after its pop-up closed, and
    // an active pop-up may belong to another list.
    return m_editor && m_start >= 0 && m_editor->property(kOwner).value<quintptr>() == quintptr(this)
        && m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE);
}

QList<CompletionEntry> CompletionList::matching(const QList<CompletionEntry> &entries, const QString &prefix)
{
    QList<CompletionEntry> found;
    for (const CompletionEntry &entry : entries) {
        // An empty prefix matches each entry, so a list opened with nothing typed shows them all.
        if (entry.shown.startsWith(prefix, Qt::CaseInsensitive))
            found.append(entry);
    }
    return found;
}

void CompletionList::show()
{
    if (!m_editor)
        return;
    // A list asked for explicitly replaces the one that is open, even another object's.
    if (m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE))
        m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    const long caret = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = m_editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret);
    const long lineStart = m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const QString before = m_editor->text(int(lineStart), int(caret));
    // The longest text before the caret that some entry begins with is what the list completes.
    long start = caret;
    // Going from long to short lets entries with spaces match. With an entry "substr" and "echo
    // sub" before the caret, the longer candidates fail until "sub" matches, and the start is the
    // caret minus 3.
    for (qsizetype length = std::min<qsizetype>(before.size(), kLongestPrefix); length > 0; --length) {
        const QString candidate = before.right(length);
        if (!matching(entries(), candidate).isEmpty()) {
            // Positions are bytes, so the UTF-8 length is subtracted, not the number of
            // characters.
            start = caret - long(candidate.toUtf8().size());
            break;
        }
    }
    // When nothing matched, the start is still the caret and the whole list opens.
    open(start);
}

void CompletionList::onCharacterAdded(int character)
{
    if (!m_editor)
        return;
    const bool mine = isShowing();
    // Another list is open in this editor: it has the keyboard.
    if (!mine && m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE))
        return;
    const char32_t code = char32_t(character);
    const QString typed = QString::fromUcs4(&code, 1);
    if (!typed.isEmpty() && m_triggers.contains(typed)) {
        const long caret = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        // The trigger is part of the completed text: after "<" the start lies before it, so
        // entries match if they begin with "<".
        long start = caret - long(typed.toUtf8().size());
        // A letter that opens the list completes the whole word it ends.
        if (isWordCharacter(typed.at(0))) {
            while (start > 0) {
                const long previous = m_editor->SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE, start);
                const QString text = m_editor->text(int(previous), int(start));
                if (text.isEmpty() || !isWordCharacter(text.at(0)))
                    break;
                start = previous;
            }
        }
        open(start);
    } else if (mine) {
        // The start stays where it was, so the prefix grows with the typing; open() closes the
        // list once nothing matches.
        open(m_start);
    }
}

// The caller must have an editor attached.
QString CompletionList::typedSince(long start) const
{
    const long caret = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    return caret < start ? QString() : m_editor->text(int(start), int(caret));
}

void CompletionList::open(long start)
{
    // A caret moved before the start has to be caught here: typedSince() returns an empty text for
    // it, which matching() would take as a match for the whole list.
    const long caret = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const QList<CompletionEntry> found
        = caret < start ? QList<CompletionEntry>() : matching(entries(), typedSince(start));
    if (found.isEmpty()) {
        close();
        return;
    }
    QByteArray list;
    for (const CompletionEntry &entry : found) {
        if (!list.isEmpty())
            list += '\n';
        list += entry.shown.toUtf8();
    }
    // Entries hold spaces, "?" and are in the list's own order, so none of Scintilla's defaults fit.
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, '\n');
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETTYPESEPARATOR, 0x1e);
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER, QsciScintillaBase::SC_ORDER_CUSTOM);
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1);
    // A single match is still shown and waits for the user instead of being inserted at once.
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETCHOOSESINGLE, 0);
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 1);
    // With both sets empty, no typed character picks the current entry or closes the pop-up on its
    // own account; narrowing is left to open().
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSETFILLUPS, "");
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSTOPS, "");
    // The first argument tells Scintilla how many bytes before the caret are already typed.
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, uintptr_t(caret - start), list.constData());
    m_start = start;
    m_shown = found;
    // The property is not cleared on closing, which is why isShowing() also asks Scintilla.
    m_editor->setProperty(kOwner, QVariant::fromValue(quintptr(this)));
}

void CompletionList::close()
{
    // Asked before the reset, because isShowing() reads m_start. A pop-up of another list is left
    // open.
    const bool showing = isShowing();
    m_start = -1;
    m_shown.clear();
    if (showing)
        m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
}

void CompletionList::onSelection(const char *selection)
{
    if (!isShowing())
        return;
    const QString chosen = QString::fromUtf8(selection);
    // Kept in a local, as m_start is reset before the text is replaced.
    const long start = m_start;
    QString text = chosen;
    // If two entries show the same text, the first one's insertion is used; with no match the
    // shown text itself goes in.
    for (const CompletionEntry &entry : std::as_const(m_shown)) {
        if (entry.shown == chosen) {
            text = entry.inserted;
            break;
        }
    }
    // Cancelling here keeps Scintilla from inserting the shown text itself.
    m_editor->SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    m_start = -1;
    m_shown.clear();
    const long caret = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // The selection covers what was typed for the list: with start 10 and caret 13, the three
    // bytes of "sub" give way to "substr()".
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, caret);
    m_editor->replaceSelectionOnce(text);
    emit inserted(text);
}

} // namespace kestrava
