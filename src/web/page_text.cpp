/*
 * Converts a fetched page to UTF-8: bytes detected as UTF-8 win over any declaration, then a
 * declared charset is tried, and the detected format is the last resort.
 */
#include "web/page_text.h"

#include "platform/text_file.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace kestrava {
namespace {

QByteArray declaredCharset(const QByteArray &body, const QByteArray &contentType)
{
    // From text/html; charset="ISO-8859-1" this captures ISO-8859-1; the quotes are optional and
    // stay out of the capture.
    static const QRegularExpression charset(
        QStringLiteral(R"(charset\s*=\s*["']?([A-Za-z0-9._:-]+))"), QRegularExpression::CaseInsensitiveOption);
    auto match = charset.match(QString::fromLatin1(contentType));
    if (!match.hasMatch())
        match = charset.match(QString::fromLatin1(body.left(2048)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

} // namespace

QByteArray pageText(const QByteArray &body, const QByteArray &contentType)
{
    const TextFormat format = detectFormat(body);
    if (format.encoding == TextEncoding::Utf8)
        return toEditorBytes(body, format);
    const QByteArray declared = declaredCharset(body, contentType);
    if (!declared.isEmpty()) {
        QStringDecoder decoder(declared.constData());
        if (decoder.isValid()) {
            const QString text = decoder.decode(body);
            // An unknown charset name or a decoding error falls through to the detected format.
            if (!decoder.hasError())
                return text.toUtf8();
        }
    }
    return toEditorBytes(body, format);
}

} // namespace kestrava
