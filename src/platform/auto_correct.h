#pragma once
// Automatic correction (`ACorrect`): when a word is ended by a space, a punctuation mark or a line
// break in the editor it is attached to, and the word is in the correction list (case ignored), it is
// replaced by its correction in one undo step and the desktop beeps.
//
// Correction lists (".kvr" files of the "Corrections" folder) hold one entry per line, the wrong word
// and its correction separated by the first "=": "teh=the". Blank lines and lines without "=" are
// skipped; the first entry of a word wins. Files are UTF-8 or Windows-1252, with any line ending,
// within the bounds of every list (readListTextFile()), an entry at most kCorrectionMaxLineLength
// characters: a word and its correction.

#include "platform/text_file.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace kestrava {

class Editor;

inline constexpr qsizetype kCorrectionMaxLineLength = 10000;

struct Correction
{
    QString wrong;
    QString right;

    friend bool operator==(const Correction &, const Correction &) = default;
};

// The entries of a correction list's text.
QList<Correction> parseCorrections(const QString &text);

class AutoCorrect : public QObject
{
    Q_OBJECT
public:
    explicit AutoCorrect(QObject *parent = nullptr);

    void setCorrections(const QList<Correction> &corrections);
    QList<Correction> corrections() const { return m_list; }
    // The correction of a word, case ignored; empty when it has none.
    QString correctionFor(const QString &word) const;

    // Replaces the list with the file's; false (keeping the current list) when it cannot be read. The
    // file as loaded last is not read again until it changes. A file past the bounds of a list is
    // refused, and refused() tells it once for each version of the file.
    bool loadFile(const QString &path);
    QString loadedFile() const { return m_file; }

    // One editor at a time; detached, it corrects nowhere.
    void attach(Editor *editor);
    void detach();
    Editor *editor() const { return m_editor; }

signals:
    void corrected(const QString &wrong, const QString &right);
    // A list was refused: one sentence naming the file and why.
    void refused(const QString &message);

private:
    void onCharacterAdded(int character);

    QList<Correction> m_list;
    QHash<QString, QString> m_byWord; // lower-cased wrong word -> correction
    QString m_file;
    FileStamp m_fileStamp; // of m_file, as loaded
    QString m_refusedFile;
    FileStamp m_refusedStamp;
    QPointer<Editor> m_editor;
    QMetaObject::Connection m_connection;
};

} // namespace kestrava
