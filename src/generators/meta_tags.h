#pragma once
// The meta-tag generator's fields and the lines it makes: one meta line per filled field, in the
// order of the fields. A field is filled when its text differs from the text it starts with (empty,
// or "http://" for the site's address). Texts go into the lines exactly as typed.

#include <QString>
#include <QStringList>
#include <span>

namespace kestrava {

struct MetaField
{
    const char *name; // the box's objectName
    const char *label;
    const char *initial; // the text the box starts with and goes back to
    int maxLength; // 0: no limit
    const char *opening; // the line up to the text
    const char *closing; // after the text, line break included
};

namespace metatags {

std::span<const MetaField> fields();
// The lines of the filled fields; `texts` holds one text per field, in the order of fields().
// Empty when no field is filled.
QString generate(const QStringList &texts);

} // namespace metatags
} // namespace kestrava
