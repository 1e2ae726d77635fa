#include "editing/selection_transforms.h"

#include "editing/text_search.h"

#include <algorithm>
#include <array>
#include <string>
#include <cstring>
#include <vector>

namespace kestrava::transforms {
namespace {

// One UTF-8 sequence: its code point and length in bytes, or length 0 where the bytes are not UTF-8
// (overlong forms, surrogates and truncated sequences included).
struct Sequence
{
    char32_t code = 0;
    int length = 0;
};

Sequence decode(const uchar *bytes, qsizetype available)
{
    const uchar lead = bytes[0];
    if (lead < 0x80)
        return { lead, 1 };
    int length;
    char32_t code;
    char32_t least;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (available < length)
        return {};
    for (int k = 1; k < length; ++k) {
        if ((bytes[k] & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (bytes[k] & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return { code, length };
}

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

template <bool upper>
QByteArray convertCase(QByteArrayView text)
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
        const Sequence sequence = decode(in + i, size - i);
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

// No character takes less than a byte: only a selection of as many bytes needs counting.
bool atLimit(QByteArrayView selection)
{
    return selection.size() >= kLengthLimit && characterCount(selection) >= kLengthLimit;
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
    QByteArray out(size, Qt::Uninitialized);
    char *to = out.data();
    const auto put = [&to](QByteArrayView part) {
        std::memcpy(to, part.data(), size_t(part.size()));
        to += part.size();
    };
    if (!opening.isEmpty()) {
        put(opening);
        put(eol);
    }
    for (const QByteArrayView line : lines) {
        put(prefix);
        put(line);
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
    char bytes[8] = {};  // written eight at a time: one move
    uchar length = 0;
};
struct FoldedTable
{
    std::array<FoldedKey, kFoldedTable> latin;  // length 0: longer than 7 bytes, worked out when met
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

// Appends the line's sort key to `keys`: its characters folded, as UTF-8 (so that keys compare byte
// by byte in the order of the characters' code points).
void appendSortKey(QByteArrayView line, const FoldedTable &table, std::string &keys)
{
    const auto *in = reinterpret_cast<const uchar *>(line.data());
    const qsizetype size = line.size();
    const size_t begin = keys.size();
    // Most characters fold to no more bytes than they take; the rare others grow the key. Eight bytes
    // to spare let a table key be written whole.
    constexpr size_t kSpare = sizeof(FoldedKey::bytes);
    keys.resize(begin + size_t(size) + kSpare);
    char *out = keys.data() + begin;
    size_t used = 0;
    size_t room = size_t(size) + kSpare;
    const auto append = [&](const char *bytes, size_t count, qsizetype bytesLeft) {
        if (used + count + size_t(bytesLeft) + kSpare > room) {
            room = used + count + size_t(bytesLeft) + kSpare;
            keys.resize(begin + room);
            out = keys.data() + begin;
        }
        std::memcpy(out + used, bytes, count);
        used += count;
    };
    constexpr quint64 high = 0x8080808080808080ULL;
    for (qsizetype i = 0; i < size;) {
        if (i + 8 <= size) {
            // Eight ASCII bytes at once: those from 'A' to 'Z' get their 0x20 bit (no byte carries
            // into the next, all being below 0x80).
            quint64 word;
            std::memcpy(&word, in + i, 8);
            if ((word & high) == 0) {
                const quint64 fromA = (word + 0x3F3F3F3F3F3F3F3FULL) & high;
                const quint64 pastZ = (word + 0x2525252525252525ULL) & high;
                word |= (fromA & ~pastZ) >> 2;
                std::memcpy(out + used, &word, 8);
                used += 8;
                i += 8;
                continue;
            }
        }
        const uchar byte = in[i];
        if (byte < 0x80) {
            out[used++] = char(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
            ++i;
            continue;
        }
        const Sequence sequence = decode(in + i, size - i);
        if (!sequence.length) {
            // Sorted with the character the editor would show for it (U+FFFD).
            append("\xEF\xBF\xBD", 3, size - i - 1);
            ++i;
            continue;
        }
        i += sequence.length;
        const FoldedKey *key = sequence.code < kFoldedTable ? &table.latin[sequence.code] : nullptr;
        if (key && key->length && key->length <= sequence.length) {
            // No longer than its character: the room left covers the eight bytes written.
            std::memcpy(out + used, key->bytes, kSpare);
            used += key->length;
        } else if (key && key->length) {
            append(key->bytes, key->length, size - i);
        } else {
            const QByteArray key = foldedCharacter(sequence.code).toUtf8();
            append(key.constData(), size_t(key.size()), size - i);
        }
    }
    keys.resize(begin + used);
}

} // namespace

qsizetype characterCount(QByteArrayView text)
{
    // Every byte but the continuation bytes (10xxxxxx) starts a character, and the four-byte ones
    // (11110xxx) take two code units: counted eight bytes at a time.
    constexpr quint64 high = 0x8080808080808080ULL;
    constexpr quint64 ones = 0x0101010101010101ULL;
    const char *data = text.data();
    const qsizetype size = text.size();
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        // One bit per byte, moved to the byte's lowest place; the multiplication adds the eight bytes.
        const quint64 continuation = ((word & ~(word << 1) & high) >> 7) * ones >> 56;
        const quint64 fourByte = ((word & (word << 1) & (word << 2) & (word << 3) & high) >> 7) * ones >> 56;
        count += 8 - qsizetype(continuation) + qsizetype(fourByte);
    }
    for (; i < size; ++i) {
        const auto b = uchar(data[i]);
        count += (b & 0xC0) != 0x80;
        count += b >= 0xF0;
    }
    return count;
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
    // accents and case, character by character (a shorter key first), ties kept in their order. The
    // keys lie side by side in one buffer; each line is sorted by its place there, and by its first
    // eight key bytes packed into one number, which settles most comparisons alone.
    const auto &table = foldedTable();
    struct Keyed
    {
        quint64 head;
        quint32 offset;
        quint32 length;
        qsizetype line;
    };
    std::string keys;
    qsizetype bytes = 0;
    for (const QByteArrayView line : lines)
        bytes += line.size();
    keys.reserve(size_t(bytes));
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const size_t offset = keys.size();
        appendSortKey(lines[i], table, keys);
        const size_t length = keys.size() - offset;
        quint64 head = 0;
        for (size_t k = 0; k < 8; ++k)
            head = head << 8 | (k < length ? uchar(keys[offset + k]) : 0);
        keyed.push_back({head, quint32(offset), quint32(length), i});
    }
    const char *all = keys.data();
    std::stable_sort(keyed.begin(), keyed.end(), [all](const Keyed &a, const Keyed &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int order = std::memcmp(all + a.offset, all + b.offset, std::min(a.length, b.length));
        return order != 0 ? order < 0 : a.length < b.length;
    });
    const QList<QByteArrayView> original = lines;
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = original[keyed[size_t(i)].line];
}

std::optional<QByteArray> toList(QByteArrayView selection, ListKind kind, bool sorted, QByteArrayView eol)
{
    if (!withinLimit(selection))
        return std::nullopt;
    QList<QByteArrayView> lines = splitLines(selection);
    if (sorted)
        sortLines(lines);
    switch (kind) {
    case ListKind::Bullets: return joinLines(lines, "\t<li>", "</li>", eol, "<ul>", "</ul>");
    case ListKind::Numbered: return joinLines(lines, "\t<li>", "</li>", eol, "<ol>", "</ol>");
    case ListKind::Table: break;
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
