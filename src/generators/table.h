#pragma once
// The table dialog's markup: the settings of the dialog give the pieces of a table, each inserted on
// its own (one undo step each), and the rules that correct a number when the user leaves its box.

#include <QString>
#include <QStringList>

namespace kestrava {

struct TableSettings
{
    bool specifyWidth = true;
    int width = 100;
    bool percent = true; // the width in per cent, else in pixels
    int rows = 2;
    int columns = 2;
    QString align = QStringLiteral("Défaut"); // "Défaut", "Gauche", "Centre", "Droite" or whatever was typed
    int border = 1;
    int padding = 0;
    int spacing = 0;
    QString borderColour;
    QString background;
};

namespace table {

// The alignments offered; any other text leaves the table without a wrapper.
QStringList alignments();
// The pieces of the table in the order they are inserted: the wrapper's opening when aligned, the
// table's opening, each row's opening, cells and closing, the table's closing and the wrapper's
// closing. The cell width is the table width divided by the columns, the remainder dropped.
QStringList pieces(const TableSettings &settings);

// The boxes whose number is corrected when the user leaves them.
enum class Box { Rows, Columns, Border, Padding, Spacing, Width };
// The number a box holds once left: rows and columns at least 1; border, padding, spacing and width
// at least 0; a width in per cent at most 100.
int corrected(Box box, int value, bool percent);

} // namespace table
} // namespace kestrava
