#pragma once
// The "Font" page's tag builder: the texts of its four boxes give the opening and closing texts that
// wrap the selection, or nothing when a lone style or size text is none of the offered ones.

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrava {

struct FontTag
{
    QString opening;
    QString closing;
};

namespace fonttag {

// The first entry of the face list: no face attribute.
QString defaultFace();
QStringList styles(); // "Normal", "Italique", "Gras", "Italique Gras"
QStringList sizes(); // "Normal", "1 (8pts)" ... "7 (36pts)"

std::optional<FontTag> build(const QString &face, const QString &style, const QString &size, const QString &colour);

} // namespace fonttag
} // namespace kestrava
