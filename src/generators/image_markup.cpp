/*
 * Works out how a picture's path is written and builds the img element around it. The dialog
 * stores what preview() returns and later passes it to markup() as the source, so the path is not
 * transformed again there.
 */
#include "generators/image_markup.h"

namespace kestrava::image {

QString preview(const QString &path, PathDisplay display, const QString &previous)
{
    switch (display) {
    case PathDisplay::AsTyped:
        return path;
    case PathDisplay::FileName:
        // "/img/a.png" has its last slash at 4, so mid(5) gives "a.png". Without a slash the index
        // is -1 and mid(0) keeps the whole text.
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    case PathDisplay::FromDisk:
        // The root of an absolute path stands where a drive would be; what follows it is the path
        // from the disk.
        return path.startsWith(QLatin1Char('/')) ? path.mid(1) : previous;
    }
    return path;
}

QString markup(const Fields &fields)
{
    QString code = QStringLiteral("<img src=\"") + fields.source + QLatin1Char('"');
    const auto number = [&code](const char *name, int value) {
        // Zero and below count as not set, so a border of 0 writes no attribute.
        if (value > 0)
            code += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + QString::number(value)
                + QLatin1Char('"');
    };
    const auto text = [&code](const char *name, const QString &value) {
        if (!value.isEmpty())
            code += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
    };
    number("width", fields.width);
    number("height", fields.height);
    number("hspace", fields.hspace);
    number("vspace", fields.vspace);
    number("border", fields.border);
    text("align", fields.align);
    text("alt", fields.alt);
    return code + QLatin1Char('>');
}

} // namespace kestrava::image
