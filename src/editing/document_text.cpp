/*
 * Holds a document twice, as its bytes and as UTF-16 text decoded once on construction, and
 * converts positions between them. No table of positions is kept: a Cursor walks the bytes from
 * the start for each lookup, so the cost grows with the position. A replacement uses one Cursor
 * for the whole range and returns new bytes without changing the document. decode and Cursor must
 * count units alike, invalid bytes included, or indexes found in the text would land on the wrong
 * bytes.
 */
#include "editing/document_text.h"

#include "editing/utf8_sequence.h"

#include <QtEndian>

#include <algorithm>

namespace kestrava {
namespace {

// Valid input takes Qt's converter. Otherwise each undecodable byte must give exactly one U+FFFD,
// as Cursor assumes: 41 FF 42 becomes three units, with 42 at index 2.
QString decode(const QByteArray &bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (qsizetype at = 0; at < bytes.size();) {
        const Utf8Sequence sequence = decodeUtf8(data + at, bytes.size() - at);
        if (!sequence.length) {
            text += QChar(QChar::ReplacementCharacter);
            ++at;
        } else if (QChar::requiresSurrogates(sequence.code)) {
            text += QChar(QChar::highSurrogate(sequence.code));
            text += QChar(QChar::lowSurrogate(sequence.code));
            at += sequence.length;
        } else {
            text += QChar(char16_t(sequence.code));
            at += sequence.length;
        }
    }
    return text;
}

// A place in both: a byte position and the text index it stands at. Moves forward only, never
// into a character.
struct Cursor
{
    const uchar *data;
    qsizetype size;
    qsizetype byte = 0;
    qsizetype index = 0;

    bool asciiAhead() const
    {
        // The mask tests the high bit of eight bytes at once; all clear means ASCII, where one
        // byte is one text unit. The size test comes first so that the read stays inside the
        // buffer.
        return byte + 8 <= size && (qFromUnaligned<quint64>(data + byte) & 0x8080808080808080ULL) == 0;
    }

    // Up to text index `target` (or byte `target`), or to the start of the character that holds it.
    void toIndex(qsizetype target) { advance<false>(target); }
    void toByte(qsizetype target) { advance<true>(target); }

    template <bool inBytes> void advance(qsizetype target)
    {
        while ((inBytes ? byte : index) < target && byte < size) {
            if ((inBytes ? byte : index) + 8 <= target && asciiAhead()) {
                byte += 8;
                index += 8;
                continue;
            }
            // A byte that is not UTF-8 is one U+FFFD.
            const int length = std::max(decodeUtf8(data + byte, size - byte).length, 1);
            // Four-byte sequences encode characters beyond U+FFFF, which take a surrogate pair in
            // the text.
            const int units = length == 4 ? 2 : 1;
            // Stops before a character that would pass the target. In 61 C3 A9 62, toByte(2) steps
            // over 61, then finds that the next character ends at 3 and stays at byte 1, index 1.
            if ((inBytes ? byte + length : index + units) > target)
                return;
            byte += length;
            index += units;
        }
    }
};

Cursor cursorOver(const QByteArray &bytes)
{
    return { reinterpret_cast<const uchar *>(bytes.constData()), bytes.size() };
}

} // namespace

DocumentText::DocumentText(QByteArray bytes) : m_bytes(std::move(bytes)), m_text(decode(m_bytes)) { }

qsizetype DocumentText::indexOf(qsizetype byte) const
{
    if (byte >= m_bytes.size())
        return m_text.size();
    Cursor cursor = cursorOver(m_bytes);
    cursor.toByte(byte);
    return cursor.index;
}

qsizetype DocumentText::byteOf(qsizetype index) const
{
    if (index >= m_text.size())
        return m_bytes.size();
    Cursor cursor = cursorOver(m_bytes);
    cursor.toIndex(index);
    return cursor.byte;
}

// The cursor cannot go back, so matches must be ascending and must not overlap. For "abcabc" from
// 0 to 6, replacing one unit at index 1 by "ZZ" gives "aZZcabc" with lastEnd 3.
DocumentText::Replaced DocumentText::replaced(qsizetype start, qsizetype end, const QList<search::Match> &matches) const
{
    Replaced result;
    Cursor cursor = cursorOver(m_bytes);
    cursor.toIndex(start);
    result.byteStart = cursor.byte;
    qsizetype kept = cursor.byte; // the first byte not yet copied
    // Most replacements are one text shared by all matches: converted once.
    QString converted;
    QByteArray utf8;
    for (const search::Match &match : matches) {
        cursor.toIndex(match.start);
        result.bytes.append(m_bytes.constData() + kept, cursor.byte - kept);
        // Both strings start empty, so an empty replacement needs no conversion and appends
        // nothing.
        if (match.replacement != converted) {
            converted = match.replacement;
            utf8 = converted.toUtf8();
        }
        result.bytes.append(utf8);
        result.lastEnd = result.bytes.size();
        cursor.toIndex(match.start + match.length);
        kept = cursor.byte;
    }
    cursor.toIndex(end);
    result.byteEnd = cursor.byte;
    // Copies what follows the last match, or the whole range when there is none.
    result.bytes.append(m_bytes.constData() + kept, cursor.byte - kept);
    return result;
}

} // namespace kestrava
