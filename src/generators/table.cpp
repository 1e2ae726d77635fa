/*
 * Converts the table dialog's settings into markup and holds the limits for its number boxes.
 * pieces() returns the markup as separate strings whose order matters, since joined in sequence
 * they form the table. corrected() is independent of it: pieces() does not apply those limits
 * itself, so a caller wanting them must correct the numbers beforehand.
 */
#include "generators/table.h"

#include <algorithm>

namespace kestrava::table {

QStringList alignments()
{
    return { QStringLiteral("Défaut"), QStringLiteral("Gauche"), QStringLiteral("Centre"), QStringLiteral("Droite") };
}

QStringList pieces(const TableSettings &settings)
{
    // Guards the division below against zero or negative columns; the cell loop still uses the
    // original number.
    const int columns = std::max(settings.columns, 1);
    // Integer division: 100 over 3 columns gives 33 for each cell.
    const int cellWidth = settings.width / columns;

    QString widthPart;
    // The unit fills the second marker: 100 gives width="100%" in per cent and width="100" in
    // pixels.
    if (settings.specifyWidth)
        widthPart = QStringLiteral(" width=\"%1%2\"")
                        .arg(settings.width)
                        .arg(settings.percent ? QStringLiteral("%") : QString());
    const QString borderColourPart = settings.borderColour.isEmpty()
        ? QString()
        : QStringLiteral(" bordercolor=\"") + settings.borderColour + QLatin1Char('"');
    const QString backgroundPart = settings.background.isEmpty()
        ? QString()
        : QStringLiteral(" bgcolor=\"") + settings.background + QLatin1Char('"');

    // Stays empty for "Défaut" and for any typed text that matches none of these, and then neither
    // div piece is written.
    QString wrapper;
    if (settings.align == QLatin1String("Gauche"))
        wrapper = QStringLiteral("left");
    else if (settings.align == QLatin1String("Centre"))
        wrapper = QStringLiteral("center");
    else if (settings.align == QLatin1String("Droite"))
        wrapper = QStringLiteral("right");

    QStringList pieces;
    if (!wrapper.isEmpty())
        pieces << QStringLiteral("<div align=\"%1\">\n").arg(wrapper);
    pieces << QStringLiteral("  <table border=\"%1\" cellpadding=\"%2\" cellspacing=\"%3\"")
                  .arg(settings.border)
                  .arg(settings.padding)
                  .arg(settings.spacing)
            + widthPart + borderColourPart + backgroundPart + QStringLiteral(">\n");
    // All cells are alike, so the text is built once. With the default 2 rows and 2 columns the
    // result has 10 pieces: the table's two, plus four per row.
    const QString cell = QStringLiteral("      <td width=\"%1\">&nbsp;</td>\n").arg(cellWidth);
    for (int row = 0; row < settings.rows; ++row) {
        pieces << QStringLiteral("    <tr>\n");
        for (int column = 0; column < settings.columns; ++column)
            pieces << cell;
        pieces << QStringLiteral("    </tr>\n");
    }
    pieces << QStringLiteral("  </table>\n");
    // The same test as for the opening, so the div is either complete or absent.
    if (!wrapper.isEmpty())
        pieces << QStringLiteral("</div>");
    return pieces;
}

int corrected(Box box, int value, bool percent)
{
    switch (box) {
    case Box::Rows:
    case Box::Columns:
        return std::max(value, 1);
    case Box::Border:
    case Box::Padding:
    case Box::Spacing:
        return std::max(value, 0);
    case Box::Width:
        // In per cent 150 becomes 100, in pixels it stays 150; -5 becomes 0 in both.
        return percent ? std::clamp(value, 0, 100) : std::max(value, 0);
    }
    return value;
}

} // namespace kestrava::table
