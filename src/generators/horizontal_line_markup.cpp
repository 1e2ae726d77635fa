/*
 * Joins the fields into one hr element, with a colour attribute only when one is given.
 */
#include "generators/horizontal_line_markup.h"

namespace kestrava::horizontalline {

QString markup(const Fields &fields)
{
    // Indexed by the enum's value, so the order must follow Alignment: Centre is 1, hence
    // "center".
    static const char *const aligned[] = { "left", "center", "right" };
    QString code = QStringLiteral("<hr align=\"") + QLatin1String(aligned[int(fields.alignment)]) + QLatin1Char('"');
    if (!fields.colour.isEmpty())
        code += QStringLiteral(" color=\"") + fields.colour + QLatin1Char('"');
    return code + QStringLiteral(" width=\"") + fields.width + QStringLiteral("%\" size=\"") + fields.height
        + QStringLiteral("\">");
}

} // namespace kestrava::horizontalline
