#pragma once
// A document's bytes and the text that searches work on, with positions mapped exactly between the
// two. The editor holds the file's own bytes: a byte that is not UTF-8 is one U+FFFD in the text, and
// stays that byte in the document when the text around it is replaced.

#include "editing/text_search.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kestrava {

class DocumentText
{
public:
    explicit DocumentText(QByteArray bytes);

    const QByteArray &bytes() const { return m_bytes; }
    const QString &text() const { return m_text; }

    // The text index of a byte position (one inside a character counts as that character's start),
    // and the byte position of a text index (one between the two halves of a character beyond the
    // first plane counts as its start).
    qsizetype indexOf(qsizetype byte) const;
    qsizetype byteOf(qsizetype index) const;

    struct Replaced
    {
        qsizetype byteStart = 0; // the document's bytes that `bytes` takes the place of
        qsizetype byteEnd = 0;
        QByteArray bytes; // the new bytes of the range
        qsizetype lastEnd = 0; // in `bytes`, just after the last replacement
    };
    // The bytes from text index `start` to `end`, with each match (in order, inside the range)
    // replaced by its replacement; the bytes between the matches are kept as they are.
    Replaced replaced(qsizetype start, qsizetype end, const QList<search::Match> &matches) const;

private:
    QByteArray m_bytes;
    QString m_text;
};

} // namespace kestrava
