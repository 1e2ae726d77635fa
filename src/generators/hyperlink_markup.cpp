/*
 * Checks the link's fields and writes the anchor element. The dialog calls missingField() first
 * and markup() only when it returns nothing, as markup() does no checking itself.
 */
#include "generators/hyperlink_markup.h"

namespace kestrava::hyperlink {

QString missingField(const Fields &fields)
{
    // The address comes before the title, so with both empty only the address is asked for.
    if (fields.address.isEmpty())
        return fields.email ? QStringLiteral("Veuillez entrer un E-mail") : QStringLiteral("Veuillez entrer un lien");
    if (fields.title.isEmpty()) {
        return fields.email ? QStringLiteral("Veuillez entrer un titre pour l'E-mail")
                            : QStringLiteral("Veuillez entrer un titre pour le lien");
    }
    return {};
}

QString markup(const Fields &fields)
{
    if (fields.email)
        return QStringLiteral("<a href=\"mailto:") + fields.address + QStringLiteral("\">") + fields.title
            + QStringLiteral("</a>");
    QString target;
    // "Aucune" is the list's entry for no target and must not reach the code; "_blank" gives
    // target="_blank".
    if (!fields.target.isEmpty() && fields.target != QLatin1String("Aucune"))
        target = QStringLiteral(" target=\"") + fields.target + QLatin1Char('"');
    return QStringLiteral("<a href=\"") + fields.address + QLatin1Char('"') + target + QLatin1Char('>') + fields.title
        + QStringLiteral("</a>");
}

} // namespace kestrava::hyperlink
