#pragma once
// The horizontal line dialog's code: an hr element with its alignment, colour, width in per cent and
// height in pixels.

#include <QString>

namespace kestrava::horizontalline {

enum class Alignment { Left, Centre, Right };

struct Fields
{
    QString width = QStringLiteral("100"); // per cent
    QString height = QStringLiteral("2"); // pixels
    Alignment alignment = Alignment::Centre;
    QString colour; // a colour code; empty: no colour
};

QString markup(const Fields &fields);

} // namespace kestrava::horizontalline
