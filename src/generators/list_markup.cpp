/*
 * Builds list markup from a fixed table of opening tags. The index chosen in the dialog selects
 * the opening, the prepared entries follow it, and the closing tag is worked out from the opening
 * itself.
 */
#include "generators/list_markup.h"

namespace kestrava::bulletlist {

const QList<Kind> &kinds()
{
    static const QList<Kind> table {
        { "Puce", "<ul" },
        { "Cercle", "<ul type=\"circle\"" },
        { "Carré", "<ul type=\"square\"" },
        { "1 - 2 - 3", "<ol" },
        { "I - II - III", "<ol type=\"I\"" },
        { "A - B - C", "<ol type=\"A\"" },
        { "a - b - c", "<ol type=\"a\"" },
        { "i - ii - iii", "<ol type=\"i\"" },
    };
    return table;
}

QString entry(const QString &text)
{
    return QStringLiteral("<li>") + text + QStringLiteral("</li>");
}

QString markup(int kind, const QStringList &entries)
{
    // An index outside the table, negative included, gives the first kind's opening instead of
    // failing.
    const QString opening = QString::fromUtf8(kinds().value(kind, kinds().first()).opening);
    QString code = opening + QStringLiteral(">\n");
    for (const QString &line : entries)
        code += line + QLatin1Char('\n');
    return code + (opening.startsWith(QLatin1String("<ol")) ? QStringLiteral("</ol>") : QStringLiteral("</ul>"));
}

} // namespace kestrava::bulletlist
