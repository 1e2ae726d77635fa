/*
 * Turns colours into codes and filters text one character at a time; the validator runs that
 * filter over a box's whole content, so typing and pasting obey the same rule.
 */
#include "frame/colour_code.h"

#include <QLineEdit>

namespace kestrava {
namespace colourcode {

QString of(const QColor &colour)
{
    // Width 2 with a zero fill keeps six digits: red 10, green 0, blue 255 give "#0a00ff", then
    // "#0A00FF".
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QChar> keep(QChar typed)
{
    const char16_t c = typed.unicode();
    if ((c >= u'0' && c <= u'9') || c == u'#' || (c >= u'A' && c <= u'F'))
        return typed;
    if (c >= u'a' && c <= u'f')
        return QChar(char16_t(c - u'a' + u'A'));
    return std::nullopt;
}

std::optional<QString> filter(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const std::optional<QChar> k = keep(c);
        if (!k)
            return std::nullopt;
        kept += *k;
    }
    return kept;
}

} // namespace colourcode

QValidator::State ColourCodeValidator::validate(QString &input, int &) const
{
    const std::optional<QString> kept = colourcode::filter(input);
    if (!kept)
        return Invalid;
    input = *kept;
    // Acceptable means only that each character passed: "" and "#F" are accepted too, so a partly
    // typed code is possible.
    return Acceptable;
}

void makeColourBox(QLineEdit *box)
{
    box->setMaxLength(colourcode::kMaxLength);
    box->setValidator(new ColourCodeValidator(box));
}

} // namespace kestrava
