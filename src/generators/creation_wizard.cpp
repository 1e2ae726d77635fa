/*
 * Builds the wizard's HTML as plain strings, without any widget. The page function gathers the
 * body's attributes, then joins them with the title and the style block, while empty settings
 * leave no trace in the result. Colours are matched to their names by position, so the arrays here
 * and those in the settings must keep the same order.
 */
#include "generators/creation_wizard.h"

namespace kestrava::wizard {
namespace {

constexpr const char *kScrollBarProperties[] = {
    "scrollbar-face-color",
    "scrollbar-arrow-color",
    "scrollbar-3dlight-color",
    "scrollbar-track-color",
    "scrollbar-shadow-color",
};

// Same order as PageSettings::colours; entry n names the attribute for colour n.
constexpr const char *kColourAttributes[] = { "bgcolor", "text", "link", "vlink", "alink" };

// The leading space lets the results be appended one after another straight behind the tag name:
// bgcolor with #FFFFFF gives ` bgcolor="#FFFFFF"`.
QString attribute(const char *name, const QString &value)
{
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
}

} // namespace

QString styleBlock(const std::array<QString, 5> &scrollBar)
{
    QString lines;
    for (size_t n = 0; n < scrollBar.size(); ++n) {
        if (!scrollBar[n].isEmpty())
            lines
                += QLatin1String(kScrollBarProperties[n]) + QStringLiteral(": ") + scrollBar[n] + QStringLiteral(";\n");
    }
    // Returning nothing here keeps an empty body rule out of the page.
    if (lines.isEmpty())
        return {};
    return QStringLiteral("<style>\nbody{\n") + lines + QStringLiteral("}\n</style>");
}

QString page(const PageSettings &settings)
{
    QString body;
    if (!settings.background.isEmpty())
        body += attribute("background", settings.background);
    if (settings.fixedBackground)
        body += QStringLiteral(" bgproperties=\"fixed\"");
    if (settings.noScrollBars)
        body += QStringLiteral(" scroll=\"no\"");
    for (size_t n = 0; n < settings.colours.size(); ++n) {
        if (!settings.colours[n].isEmpty())
            body += attribute(kColourAttributes[n], settings.colours[n]);
    }
    return QStringLiteral("<html>\n<head>\n\t<title>") + settings.title + QStringLiteral("</title>")
        + styleBlock(settings.scrollBar) + QStringLiteral("\n</head>\n\n<body") + body
        + QStringLiteral(">\n\n\n</body>\n\n</html>");
}

// The first entry joins the patterns of the others, so a new type has to be added there too.
QStringList pictureFilters()
{
    // The long-standing picture types first, then those of today's pages.
    return {
        QStringLiteral("Tout (*.jpg *.jpeg *.bmp *.gif *.png *.svg *.webp)"),
        QStringLiteral("Fichier image JPEG (*.jpg *.jpeg)"),
        QStringLiteral("Bitmaps (*.bmp)"),
        QStringLiteral("Fichier Gif (*.gif)"),
        QStringLiteral("Fichier PNG (*.png)"),
        QStringLiteral("Fichier SVG (*.svg)"),
        QStringLiteral("Fichier WebP (*.webp)"),
    };
}

} // namespace kestrava::wizard
