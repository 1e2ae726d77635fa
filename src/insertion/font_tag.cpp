#include "insertion/font_tag.h"

namespace kestrava::fonttag {

QString defaultFace()
{
    return QStringLiteral(" Défaut");
}

QStringList styles()
{
    return { QStringLiteral("Normal"), QStringLiteral("Italique"), QStringLiteral("Gras"),
        QStringLiteral("Italique Gras") };
}

QStringList sizes()
{
    return { QStringLiteral("Normal"), QStringLiteral("1 (8pts)"), QStringLiteral("2 (10pts)"),
        QStringLiteral("3 (12pts)"), QStringLiteral("4 (14pts)"), QStringLiteral("5 (18pts)"),
        QStringLiteral("6 (24pts)"), QStringLiteral("7 (36pts)") };
}

std::optional<FontTag> build(const QString &face, const QString &style, const QString &size, const QString &colour)
{
    const QString normal = QStringLiteral("Normal");
    // The offered values besides "Normal": index 0 of both lists is "Normal".
    const qsizetype styleIndex = styles().indexOf(style);
    const qsizetype sizeIndex = sizes().indexOf(size);
    const bool knownStyle = styleIndex > 0;
    const bool knownSize = sizeIndex > 0;

    // With the default face, a single box moved off "Normal" to a text of its own inserts nothing,
    // rather than an empty tag the user did not ask for.
    if (face == defaultFace() && ((style != normal) != (size != normal))) {
        if ((style != normal && !knownStyle) || (size != normal && !knownSize))
            return std::nullopt;
    }

    QString opening = QStringLiteral("<font");
    if (face != defaultFace())
        opening += QStringLiteral(" face=\"") + face + QLatin1Char('"');
    if (knownSize)
        opening += QStringLiteral(" size=\"") + size.at(0) + QLatin1Char('"');
    if (!colour.isEmpty())
        opening += QStringLiteral(" color=") + colour;
    opening += QLatin1Char('>');

    QString closing = QStringLiteral("</font>");
    if (style == QLatin1String("Italique")) {
        opening += QStringLiteral("<i>");
        closing.prepend(QStringLiteral("</i>"));
    } else if (style == QLatin1String("Gras")) {
        opening += QStringLiteral("<b>");
        closing.prepend(QStringLiteral("</b>"));
    } else if (style == QLatin1String("Italique Gras")) {
        opening += QStringLiteral("<b><i>");
        closing.prepend(QStringLiteral("</i></b>"));
    }
    return FontTag { opening, closing };
}

} // namespace kestrava::fonttag
