#pragma once
// The rewrites of the "Sélection" menus as plain functions over the selected text: case, lists and
// tables, line breaks, backslashes and indenting, plus the correct-all pass of the correction lists.
// Line commands join their lines with `eol`, the document's own line ending, after every line.

// AutoCorrect keeps a guarded pointer to its editor, which needs the complete class.
#include "platform/editor.h"

#include "platform/auto_correct.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace kestrava::transforms {

// The rewrites work on the document's own UTF-8 bytes, so a selection goes from the editor and back
// without being converted; bytes that are not UTF-8 pass through unchanged.

// The list, table, line-break and backslash commands leave selections this long or longer alone.
constexpr qsizetype kLengthLimit = 300000;

enum class ListKind { Bullets, Numbered, Table };

// The length of `text` in characters as the editor counts them (UTF-16 code units); a stray byte
// that cannot start a character does not count.
qsizetype characterCount(QByteArrayView text);
// Whether `selection` holds kLengthLimit characters or more.
bool atLimit(QByteArrayView selection);

// Letter by letter, accented ones included; a stray byte that is not UTF-8 is kept as it is.
QByteArray toUpper(QByteArrayView text);
QByteArray toLower(QByteArrayView text);

// Lines end at CR LF, CR or LF; a break at the very end gives no empty last line.
QList<QByteArrayView> splitLines(QByteArrayView text);
// Ascending, case and accents ignored, lines that compare equal kept in their order.
void sortLines(QList<QByteArrayView> &lines);

// Nothing when the selection is empty or at the length limit.
std::optional<QByteArray> toList(QByteArrayView selection, ListKind kind, bool sorted, QByteArrayView eol);
std::optional<QByteArray> addLineBreaks(QByteArrayView selection, QByteArrayView eol);
// Nothing when the selection is at the length limit; the result itself may be longer.
std::optional<QByteArray> addBackslash(QByteArrayView selection, char character);
// A selection at the length limit comes back unchanged.
QByteArray removeBackslash(QByteArrayView selection, char character);
QByteArray indent(QByteArrayView selection, QByteArrayView eol);

// Applies the pairs in list order. Whole words and case ignored for spelling; anywhere and case kept
// for characters (an "é" inside "café" is not a word of its own, and "É" has its own entity).
enum class CorrectionMatch { WholeWords, Characters };
QString correctAll(const QString &text, const QList<Correction> &corrections, CorrectionMatch match);

} // namespace kestrava::transforms
