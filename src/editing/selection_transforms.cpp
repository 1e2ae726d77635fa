#include "editing/selection_transforms.h"

#include "editing/text_search.h"
#include "editing/utf8_sequence.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <QtEndian>

namespace kestrava::transforms {
namespace {

// Writes `code` as UTF-8 at `out` and returns the end.
char *encode(char32_t code, char *out)
{
    if (code < 0x80) {
        *out++ = char(code);
    } else if (code < 0x800) {
        *out++ = char(0xC0 | (code >> 6));
        *out++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = char(0xE0 | (code >> 12));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    } else {
        *out++ = char(0xF0 | (code >> 18));
        *out++ = char(0x80 | ((code >> 12) & 0x3F));
        *out++ = char(0x80 | ((code >> 6) & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    }
    return out;
}

template <bool upper> QByteArray convertCase(QByteArrayView text)
{
    // A letter's other case takes at most half as many bytes again (two bytes become three).
    QByteArray out(text.size() + text.size() / 2 + 4, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const uchar *>(text.data());
    const qsizetype size = text.size();
    char *to = out.data();
    for (qsizetype i = 0; i < size;) {
        const uchar byte = in[i];
        if (byte < 0x80) {
            if (upper)
                *to++ = char(byte >= 'a' && byte <= 'z' ? byte - 32 : byte);
            else
                *to++ = char(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
            ++i;
            continue;
        }
        const Utf8Sequence sequence = decodeUtf8(in + i, size - i);
        if (!sequence.length) {
            *to++ = char(byte);
            ++i;
            continue;
        }
        const char32_t mapped = upper ? QChar::toUpper(sequence.code) : QChar::toLower(sequence.code);
        if (mapped == sequence.code) {
            std::memcpy(to, in + i, size_t(sequence.length));
            to += sequence.length;
        } else {
            to = encode(mapped, to);
        }
        i += sequence.length;
    }
    out.truncate(to - out.data());
    return out;
}

bool withinLimit(QByteArrayView selection)
{
    return !selection.isEmpty() && !atLimit(selection);
}

// `opening` and `closing` are lines of their own when not empty; every line ends with `eol`.
QByteArray joinLines(const QList<QByteArrayView> &lines, QByteArrayView prefix, QByteArrayView suffix,
    QByteArrayView eol, QByteArrayView opening = {}, QByteArrayView closing = {})
{
    qsizetype size = opening.size() + closing.size() + 2 * eol.size();
    for (const QByteArrayView line : lines)
        size += prefix.size() + line.size() + suffix.size() + eol.size();
    // Between two lines come a suffix, a line ending and a prefix: one piece, copied in a fixed size
    // when it is short enough (what is written past its end is written over by what follows, and
    // the text has room for it at its end).
    constexpr qsizetype kPiece = 32;
    const QByteArray joint = suffix.toByteArray() + eol.toByteArray() + prefix.toByteArray();
    char piece[kPiece] = {};
    const bool shortJoint = joint.size() <= kPiece;
    if (shortJoint)
        std::memcpy(piece, joint.constData(), size_t(joint.size()));
    QByteArray out(size + kPiece, Qt::Uninitialized);
    char *to = out.data();
    const auto put = [&to](QByteArrayView part) {
        // An empty part may have no bytes at all to point at.
        if (!part.isEmpty())
            std::memcpy(to, part.data(), size_t(part.size()));
        to += part.size();
    };
    if (!opening.isEmpty()) {
        put(opening);
        put(eol);
    }
    if (!lines.isEmpty()) {
        const QByteArrayView *line = lines.constData();
        const qsizetype last = lines.size() - 1;
        put(prefix);
        for (qsizetype i = 0; i < last; ++i) {
            put(line[i]);
            if (shortJoint) {
                std::memcpy(to, piece, kPiece);
                to += joint.size();
            } else {
                put(joint);
            }
        }
        put(line[last]);
        put(suffix);
        put(eol);
    }
    if (!closing.isEmpty()) {
        put(closing);
        put(eol);
    }
    out.truncate(to - out.data());
    return out;
}

// A character's part of a sort key: its letters without accents, case folded.
QString foldedCharacter(char32_t code)
{
    QString plain;
    for (const QChar c : QString::fromUcs4(&code, 1).normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    return plain.toCaseFolded();
}

// The keys of the characters up to the end of the Latin blocks, worked out once, as UTF-8.
constexpr char32_t kFoldedTable = 0x250;
struct FoldedKey
{
    char bytes[8] = {}; // written eight at a time: one move
    uchar length = 0;
};
struct FoldedTable
{
    std::array<FoldedKey, kFoldedTable> latin; // length 0: longer than 7 bytes, worked out when met
};
const FoldedTable &foldedTable()
{
    static const auto table = [] {
        FoldedTable folded;
        for (char32_t code = 0; code < kFoldedTable; ++code) {
            const QByteArray key = foldedCharacter(code).toUtf8();
            if (key.size() <= 7) {
                folded.latin[code].length = uchar(key.size());
                std::memcpy(folded.latin[code].bytes, key.constData(), size_t(key.size()));
            }
        }
        return folded;
    }();
    return table;
}

// Sort keys side by side in one buffer. Eight bytes past the last key are always there to be written
// or read, so that keys are built and compared eight bytes at a time.
class SortKeys
{
public:
    explicit SortKeys(size_t expected)
        : m_bytes(std::make_unique<char[]>(expected + kSlack)), m_capacity(expected + kSlack)
    { }

    // Room for `count` more bytes (and the slack) after `used`; the buffer may move.
    char *room(size_t used, size_t count)
    {
        if (used + count + kSlack > m_capacity) {
            const size_t capacity = std::max(m_capacity * 2, used + count + kSlack);
            auto bytes = std::make_unique<char[]>(capacity);
            std::memcpy(bytes.get(), m_bytes.get(), used);
            m_bytes = std::move(bytes);
            m_capacity = capacity;
        }
        return m_bytes.get();
    }
    const char *data() const { return m_bytes.get(); }

    static constexpr size_t kSlack = 8;

private:
    std::unique_ptr<char[]> m_bytes;
    size_t m_capacity;
};

// Up to eight key bytes packed into one number, the first one highest; bytes past the key count as
// zero. (The buffer's slack makes reading eight bytes safe.)
quint64 packedKeyBytes(const char *key, size_t length)
{
    if (length == 0)
        return 0;
    quint64 bytes;
    std::memcpy(&bytes, key, 8);
    bytes = qFromBigEndian(bytes);
    return length < 8 ? bytes & ~(~quint64(0) >> (8 * length)) : bytes;
}

// Orders two keys whose first `from` bytes are equal: the rest compared eight bytes at a time (the
// buffer's slack makes reading past a key's end safe), then the shorter key first.
int compareKeyTails(const char *a, size_t aLength, const char *b, size_t bLength, size_t from)
{
    const size_t common = std::min(aLength, bLength);
    for (size_t at = from; at < common; at += 8) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        if (x == y)
            continue;
        x = qFromBigEndian(x);
        y = qFromBigEndian(y);
        if (common - at < 8) {
            const quint64 kept = ~(~quint64(0) >> (8 * (common - at)));
            x &= kept;
            y &= kept;
            if (x == y)
                break;
        }
        return x < y ? -1 : 1;
    }
    return aLength < bLength ? -1 : aLength > bLength ? 1 : 0;
}

// Appends the line's sort key at `used`: its characters folded, as UTF-8 (so that keys compare byte
// by byte in the order of the characters' code points). Stops once at least `enough` bytes are
// written. Returns the new end.
size_t appendSortKey(
    QByteArrayView line, const FoldedTable &table, SortKeys &keys, size_t used, size_t enough = SIZE_MAX)
{
    const size_t start = used;
    const auto *in = reinterpret_cast<const uchar *>(line.data());
    const qsizetype size = line.size();
    // Most characters fold to no more bytes than they take; the rare others ask for more room.
    char *out = keys.room(used, size_t(size));
    size_t limit = used + size_t(size);
    const auto append = [&](const char *bytes, size_t count, qsizetype bytesLeft) {
        if (used + count + size_t(bytesLeft) > limit) {
            out = keys.room(used, count + size_t(bytesLeft));
            limit = used + count + size_t(bytesLeft);
        }
        std::memcpy(out + used, bytes, count);
        used += count;
    };
    constexpr quint64 high = 0x8080808080808080ULL;
    for (qsizetype i = 0; i < size && used - start < enough;) {
        if (i + 8 <= size) {
            // Eight bytes at once: those from 'A' to 'Z' get their 0x20 bit, and the ASCII bytes
            // before the first other one are kept. (A byte of 0x80 or more may carry into the bytes
            // after it, which are not kept.)
            // The first byte is the lowest, whatever the machine.
            const quint64 word = qFromLittleEndian<quint64>(in + i);
            const quint64 fromA = (word + 0x3F3F3F3F3F3F3F3FULL) & high;
            const quint64 pastZ = (word + 0x2525252525252525ULL) & high;
            qToLittleEndian<quint64>(word | ((fromA & ~pastZ) >> 2), out + used);
            const quint64 other = word & high;
            const int ascii = other ? std::countr_zero(other) / 8 : 8;
            used += size_t(ascii);
            i += ascii;
            if (ascii == 8)
                continue;
        } else if (in[i] < 0x80) {
            out[used++] = char(in[i] >= 'A' && in[i] <= 'Z' ? in[i] + 32 : in[i]);
            ++i;
            continue;
        }
        // Accented Latin letters take two bytes and have their key in the table: the common case,
        // decoded here without the general checks.
        if (in[i] >= 0xC2 && in[i] <= 0xDF && i + 1 < size && (in[i + 1] & 0xC0) == 0x80) {
            const char32_t code = char32_t(in[i] & 0x1F) << 6 | (in[i + 1] & 0x3F);
            if (code < kFoldedTable && table.latin[code].length && table.latin[code].length <= 2) {
                std::memcpy(out + used, table.latin[code].bytes, sizeof(FoldedKey::bytes));
                used += table.latin[code].length;
                i += 2;
                continue;
            }
        }
        const Utf8Sequence sequence = decodeUtf8(in + i, size - i);
        if (!sequence.length) {
            // Sorted with the character the editor would show for it (U+FFFD).
            append("\xEF\xBF\xBD", 3, size - i - 1);
            ++i;
            continue;
        }
        i += sequence.length;
        const FoldedKey *key = sequence.code < kFoldedTable ? &table.latin[sequence.code] : nullptr;
        if (key && key->length && key->length <= sequence.length) {
            // No longer than its character: the room left and the slack cover the eight bytes.
            std::memcpy(out + used, key->bytes, sizeof(key->bytes));
            used += key->length;
        } else if (key && key->length) {
            append(key->bytes, key->length, size - i);
        } else {
            const QByteArray key = foldedCharacter(sequence.code).toUtf8();
            append(key.constData(), size_t(key.size()), size - i);
        }
    }
    return used;
}

// A line and the first bytes of its sort key, packed into numbers, first byte highest. Past these
// bytes, the lines of ordinary text seldom start alike.
constexpr size_t kHeadBytes = 24;
struct HeadedLine
{
    quint64 head[3];
    qsizetype line;
};

// Stable sort of a few entries, with no buffer to allocate.
template <typename Entry, typename Less> void insertionSort(Entry *entries, size_t count, Less less)
{
    for (size_t i = 1; i < count; ++i) {
        const Entry entry = entries[i];
        size_t j = i;
        for (; j > 0 && less(entry, entries[j - 1]); --j)
            entries[j] = entries[j - 1];
        entries[j] = entry;
    }
}

inline bool headLess(const HeadedLine &a, const HeadedLine &b)
{
    if (a.head[0] != b.head[0])
        return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1])
        return a.head[1] < b.head[1];
    return a.head[2] < b.head[2];
}

// Byte `at` (0 to 23) of three packed numbers: a line's head, or what tells heads apart.
inline uint headByte(const quint64 (&words)[3], size_t at)
{
    return uint(words[at / 8] >> (56 - 8 * (at % 8))) & 0xFF;
}

// Stable sort of `count` lines in `lines` by their heads from byte `depth` on (the bytes before are
// the same in all of them): the lines are dealt out into `other` by their first byte that is not the
// same in all, then each group is sorted the same way, back and forth between the two. The sorted
// lines end in `lines` when `inLines`, else in `other`. Small groups are sorted by insertion.
void sortByHeadBytes(HeadedLine *lines, HeadedLine *other, size_t count, size_t depth, bool inLines)
{
    constexpr size_t kSmall = 32;
    const auto done = [&] {
        if (!inLines)
            std::copy(lines, lines + count, other);
    };
    if (count <= kSmall) {
        insertionSort(lines, count, headLess);
        return done();
    }
    // The bytes in which some line differs from the first: the ones all lines share are skipped.
    quint64 differ[3] = { 0, 0, 0 };
    for (size_t i = 1; i < count; ++i) {
        differ[0] |= lines[i].head[0] ^ lines[0].head[0];
        differ[1] |= lines[i].head[1] ^ lines[0].head[1];
        differ[2] |= lines[i].head[2] ^ lines[0].head[2];
    }
    size_t at = depth;
    while (at < kHeadBytes && headByte(differ, at) == 0)
        ++at;
    if (at == kHeadBytes)
        return done(); // equal heads: left in their order
    std::array<uint32_t, 256> start {};
    uint lowest = 255;
    uint highest = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint byte = headByte(lines[i].head, at);
        ++start[byte];
        lowest = std::min(lowest, byte);
        highest = std::max(highest, byte);
    }
    uint32_t sum = 0;
    for (uint byte = lowest; byte <= highest; ++byte)
        sum += std::exchange(start[byte], sum);
    std::array<uint32_t, 256> next = start;
    for (size_t i = 0; i < count; ++i)
        other[next[headByte(lines[i].head, at)]++] = lines[i];
    for (uint byte = lowest; byte <= highest; ++byte) {
        const size_t first = start[byte];
        const size_t size = next[byte] - first;
        if (size == 1 && inLines)
            lines[first] = other[first];
        else if (size > 1)
            sortByHeadBytes(other + first, lines + first, size, at + 1, !inLines);
    }
}

// Fills in the heads of all lines and sorts them; `scratch` holds as many.
void sortByHeads(const QList<QByteArrayView> &lines, const FoldedTable &table, HeadedLine *headed, HeadedLine *scratch)
{
    SortKeys key { 256 };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const size_t length = appendSortKey(lines[i], table, key, 0, kHeadBytes);
        headed[i].line = i;
        for (size_t word = 0; word < 3; ++word) {
            const size_t from = 8 * word;
            headed[i].head[word] = packedKeyBytes(key.data() + from, length > from ? length - from : 0);
        }
    }
    sortByHeadBytes(headed, scratch, size_t(lines.size()), 0, true);
}

inline bool sameHead(const HeadedLine &a, const HeadedLine &b)
{
    return ((a.head[0] ^ b.head[0]) | (a.head[1] ^ b.head[1]) | (a.head[2] ^ b.head[2])) == 0;
}

// Lines with equal heads, next to each other in their order after sorting by heads, are put in the
// order of their whole keys.
void sortTies(const QList<QByteArrayView> &lines, const FoldedTable &table, std::vector<HeadedLine> &headed)
{
    struct Whole
    {
        quint32 offset;
        quint32 length;
        qsizetype line;
    };
    SortKeys keys { 4096 };
    std::vector<Whole> run;
    const size_t count = headed.size();
    for (size_t first = 0; first + 1 < count;) {
        if (!sameHead(headed[first], headed[first + 1])) {
            ++first;
            continue;
        }
        size_t last = first + 2;
        while (last < count && sameHead(headed[first], headed[last]))
            ++last;
        run.clear();
        size_t used = 0;
        for (size_t k = first; k < last; ++k) {
            const size_t offset = used;
            used = appendSortKey(lines[headed[k].line], table, keys, used);
            run.push_back({ quint32(offset), quint32(used - offset), headed[k].line });
        }
        const char *all = keys.data();
        const auto less = [all](const Whole &a, const Whole &b) {
            return compareKeyTails(all + a.offset, a.length, all + b.offset, b.length, kHeadBytes) < 0;
        };
        if (run.size() <= 16)
            insertionSort(run.data(), run.size(), less);
        else
            std::stable_sort(run.begin(), run.end(), less);
        for (size_t k = first; k < last; ++k)
            headed[k].line = run[k - first].line;
        first = last;
    }
}

} // namespace

qsizetype characterCount(QByteArrayView text)
{
    // Every byte but the continuation bytes (10xxxxxx) starts a character, and the four-byte ones
    // (11110xxx) take two code units. Summed in blocks that a 32-bit sum holds, which the compiler
    // turns into vector code.
    const auto *bytes = reinterpret_cast<const uchar *>(text.data());
    const qsizetype size = text.size();
    qsizetype count = 0;
    for (qsizetype i = 0; i < size;) {
        const qsizetype end = std::min(size, i + 4096);
        uint block = 0;
        for (; i < end; ++i)
            block += uint((bytes[i] & 0xC0) != 0x80) + uint(bytes[i] >= 0xF0);
        count += block;
    }
    return count;
}

// No character takes less than a byte: only a selection of as many bytes needs counting.
bool atLimit(QByteArrayView selection)
{
    return selection.size() >= kLengthLimit && characterCount(selection) >= kLengthLimit;
}

QByteArray toUpper(QByteArrayView text)
{
    return convertCase<true>(text);
}

QByteArray toLower(QByteArrayView text)
{
    return convertCase<false>(text);
}

QList<QByteArrayView> splitLines(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    const char *data = text.data();
    const qsizetype size = text.size();
    if (!std::memchr(data, '\r', size_t(size))) {
        // Line feeds alone, as most text has: one search for each line.
        for (qsizetype start = 0; start < size;) {
            const auto *lf = static_cast<const char *>(std::memchr(data + start, '\n', size_t(size - start)));
            const qsizetype end = lf ? qsizetype(lf - data) : size;
            lines.append(text.sliced(start, end - start));
            start = end + 1;
        }
        return lines;
    }
    qsizetype stop = -1; // the next LF (or the end), found again only once passed: CR-only text stays linear
    for (qsizetype start = 0; start < size;) {
        // The next LF, unless a CR comes first (a CR LF pair or a CR alone).
        if (stop < start) {
            const auto *lf = static_cast<const char *>(std::memchr(data + start, '\n', size_t(size - start)));
            stop = lf ? qsizetype(lf - data) : size;
        }
        if (const auto *cr = static_cast<const char *>(std::memchr(data + start, '\r', size_t(stop - start)))) {
            const qsizetype end = qsizetype(cr - data);
            lines.append(text.sliced(start, end - start));
            start = end + 1 + (end + 1 < size && data[end + 1] == '\n');
            continue;
        }
        lines.append(text.sliced(start, stop - start));
        start = stop + 1;
    }
    return lines;
}

void sortLines(QList<QByteArrayView> &lines)
{
    // The order of a French dictionary whatever the desktop's locale: letters compared without their
    // accents and case, character by character (a shorter key first), ties kept in their order.
    // Lines are sorted by the first bytes of their keys, then lines with equal first bytes by their
    // whole keys.
    const auto &table = foldedTable();
    const QList<QByteArrayView> original = lines;
    std::vector<HeadedLine> headed(static_cast<size_t>(original.size()));
    {
        std::vector<HeadedLine> scratch(headed.size());
        sortByHeads(original, table, headed.data(), scratch.data());
    }
    sortTies(original, table, headed);
    for (qsizetype i = 0; i < original.size(); ++i)
        lines[i] = original[headed[size_t(i)].line];
}

std::optional<QByteArray> toList(QByteArrayView selection, ListKind kind, bool sorted, QByteArrayView eol)
{
    if (!withinLimit(selection))
        return std::nullopt;
    QList<QByteArrayView> lines = splitLines(selection);
    if (sorted)
        sortLines(lines);
    switch (kind) {
    case ListKind::Bullets:
        return joinLines(lines, "\t<li>", "</li>", eol, "<ul>", "</ul>");
    case ListKind::Numbered:
        return joinLines(lines, "\t<li>", "</li>", eol, "<ol>", "</ol>");
    case ListKind::Table:
        break;
    }
    return joinLines(lines, "\t<tr><td>", "</td></tr>", eol, "<table border=\"1\">", "</table>");
}

std::optional<QByteArray> addLineBreaks(QByteArrayView selection, QByteArrayView eol)
{
    if (!withinLimit(selection))
        return std::nullopt;
    return joinLines(splitLines(selection), {}, "<br>", eol);
}

std::optional<QByteArray> addBackslash(QByteArrayView selection, char character)
{
    if (atLimit(selection))
        return std::nullopt;
    // Room for the worst case (every byte the character); one pass, then cut to size.
    QByteArray out(selection.size() * 2, Qt::Uninitialized);
    char *to = out.data();
    for (const char c : selection) {
        if (c == character)
            *to++ = '\\';
        *to++ = c;
    }
    out.truncate(to - out.data());
    return out;
}

QByteArray removeBackslash(QByteArrayView selection, char character)
{
    if (atLimit(selection))
        return selection.toByteArray();
    QByteArray out(selection.size(), Qt::Uninitialized);
    char *to = out.data();
    const char *from = selection.data();
    const char *end = from + selection.size();
    for (;;) {
        const auto *at = static_cast<const char *>(std::memchr(from, '\\', size_t(end - from)));
        const char *runEnd = at ? at : end;
        std::memcpy(to, from, size_t(runEnd - from));
        to += runEnd - from;
        if (!at)
            break;
        // The pair becomes the character alone; the scan goes on after it.
        if (at + 1 < end && at[1] == character) {
            *to++ = character;
            from = at + 2;
        } else {
            *to++ = '\\';
            from = at + 1;
        }
    }
    out.truncate(to - out.data());
    return out;
}

QByteArray indent(QByteArrayView selection, QByteArrayView eol)
{
    return joinLines(splitLines(selection), "\t", {}, eol);
}

QString correctAll(const QString &text, const QList<Correction> &corrections, CorrectionMatch match)
{
    search::Options options;
    options.wholeWord = match == CorrectionMatch::WholeWords;
    options.matchCase = match == CorrectionMatch::Characters;
    QString out = text;
    for (const Correction &pair : corrections) {
        auto replaced = search::replaceAll(out, pair.wrong, pair.right, options, 0, out.size());
        if (replaced.count)
            out = std::move(replaced.text);
    }
    return out;
}

} // namespace kestrava::transforms
