/*
 * Joins fixed delimiters around the text, which goes in unchanged.
 */
#include "generators/comment_markup.h"

namespace kestrava::comment {

QString markup(const QString &text)
{
    return QStringLiteral("<!--\n") + text + QStringLiteral("\n-->");
}

} // namespace kestrava::comment
