/*
 * Listens to the characters added to one editor and, when one of them ends a word, looks that word
 * up and replaces it in place. The lookup goes through a hash keyed by the lower-cased wrong word,
 * which setCorrections() rebuilds together with the plain list. loadFile() feeds it from a file
 * and remembers two stamps, one for the file in force and one for the file last refused, so asking
 * again for an unchanged file costs no reading.
 */
#include "platform/auto_correct.h"

#include "platform/editor.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QRegularExpression>

namespace kestrava {
namespace {

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == QLatin1Char('_');
}

} // namespace

QList<Correction> parseCorrections(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QList<Correction> corrections;
    for (const QString &line : text.split(lineBreak)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // This skips both a line without "=" (-1) and one with nothing before it (0). "a=b=c"
        // gives "a" and "b=c", and "teh=" gives an empty correction, which deletes the word.
        if (equals <= 0)
            continue;
        corrections.append({ line.left(equals), line.mid(equals + 1) });
    }
    return corrections;
}

AutoCorrect::AutoCorrect(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ACorrect"));
}

void AutoCorrect::setCorrections(const QList<Correction> &corrections)
{
    m_list = corrections;
    // A list set by hand is no longer the file's, so the stamp is dropped to let loadFile() read
    // that file again.
    m_fileStamp = {};
    m_byWord.clear();
    for (const Correction &correction : corrections) {
        const QString key = correction.wrong.toLower();
        // insert() would overwrite, so this test is what lets the first entry win; "Teh" and "teh"
        // share one key.
        if (!m_byWord.contains(key))
            m_byWord.insert(key, correction.right);
    }
}

QString AutoCorrect::correctionFor(const QString &word) const
{
    return m_byWord.value(word.toLower());
}

bool AutoCorrect::loadFile(const QString &path)
{
    // The stamp is taken before the file is read: if the file changes in between, the older stamp
    // no longer matches and the next call reads it again.
    const FileStamp stamp = fileStamp(path);
    if (!stamp.exists)
        return false; // a missing list keeps the one in force
    // Every change of document asks for its mode's list: the one in force is not read again, and a
    // list refused is told once, not at every change.
    if (path == m_file && stamp == m_fileStamp)
        return true;
    if (path == m_refusedFile && stamp == m_refusedStamp)
        return false;
    const TextReadResult read = readListTextFile(path, kCorrectionMaxLineLength);
    if (!read.ok) {
        // The refusal is recorded before the signal, so a slot that asks for the same file again
        // gets false and no second message.
        m_refusedFile = path;
        m_refusedStamp = stamp;
        emit refused(read.error);
        return false;
    }
    setCorrections(parseCorrections(QString::fromUtf8(read.editorBytes)));
    // These must follow setCorrections(), which clears the stamp.
    m_file = path;
    m_fileStamp = stamp;
    return true;
}

void AutoCorrect::attach(Editor *editor)
{
    if (editor == m_editor)
        return;
    detach();
    m_editor = editor;
    if (editor)
        m_connection = connect(editor, &QsciScintillaBase::SCN_CHARADDED, this, &AutoCorrect::onCharacterAdded);
}

void AutoCorrect::detach()
{
    disconnect(m_connection);
    m_editor = nullptr;
}

void AutoCorrect::onCharacterAdded(int character)
{
    const char32_t code = char32_t(character);
    const QString typed = QString::fromUcs4(&code, 1);
    if (!m_editor || typed.isEmpty() || isWordCharacter(typed.at(0)) || m_byWord.isEmpty())
        return;
    Editor &editor = *m_editor;
    long end = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // Step back over the boundary just typed; a CR LF line break notifies its CR while the LF already
    // follows it, so only its LF is taken as the boundary.
    if (typed == QLatin1String("\r")) {
        // For a CR LF pair the step back passes over both characters, so the text is not a lone CR
        // and the work is left to the LF notification.
        const long before = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE, end);
        if (editor.text(int(before), int(end)) != QLatin1String("\r"))
            return;
        end = before;
    } else if (typed == QLatin1String("\n")) {
        end = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE, end);
        const long before = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE, end);
        if (editor.text(int(before), int(end)) == QLatin1String("\r"))
            end = before;
    } else {
        end = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE, end);
    }
    long start = end;
    // Positions count bytes, so the walk goes by SCI_POSITIONBEFORE and never stops inside a
    // multi-byte character. In "(teh " it starts at 4 and stops at 1, after the bracket.
    while (start > 0) {
        const long previous = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE, start);
        const QString text = editor.text(int(previous), int(start));
        if (text.isEmpty() || !isWordCharacter(text.at(0)))
            break;
        start = previous;
    }
    // The boundary follows another boundary, as with a second space: there is no word to look up.
    if (start == end)
        return;
    const QString word = editor.text(int(start), int(end));
    // Searched directly rather than through correctionFor(), whose empty result cannot tell an
    // empty correction from none.
    const auto found = m_byWord.constFind(word.toLower());
    if (found == m_byWord.constEnd())
        return;
    const QByteArray replacement = found->toUtf8();
    editor.beginUndoAction();
    // Replacing the target range leaves the user's selection out of it, and the caret stays behind
    // the boundary just typed.
    editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
    editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(replacement.size()), replacement.constData());
    editor.endUndoAction();
    QApplication::beep();
    emit corrected(word, *found);
}

} // namespace kestrava
