#pragma once
// Reading one UTF-8 sequence from the document's bytes, for the code that works on them directly.

#include <QtGlobal>

namespace kestrava {

// One UTF-8 sequence: its code point and length in bytes, or length 0 where the bytes are not UTF-8
// (overlong forms, surrogates and truncated sequences included).
struct Utf8Sequence
{
    char32_t code = 0;
    int length = 0;
};

inline Utf8Sequence decodeUtf8(const uchar *bytes, qsizetype available)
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

} // namespace kestrava
