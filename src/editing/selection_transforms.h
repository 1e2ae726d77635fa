#pragma once
// The rewrites of the "Sélection" menus as plain functions over the selected text: case, lists and
// tables, line breaks, backslashes and indenting, plus the correct-all pass of the correction lists.
// Line commands join their lines with `eol`, the document's own line ending, after every line.

// AutoCorrect keeps a guarded pointer to its editor, which needs the complete class.
#include "platform/editor.h"

#include "platform/auto_correct.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrava::transforms {

// The list, table, line-break and backslash commands leave selections this long or longer alone.
constexpr qsizetype kLengthLimit = 300000;

enum class ListKind { Bullets, Numbered, Table };

QString toUpper(const QString &text);
QString toLower(const QString &text);

// Lines end at CR LF, CR or LF; a break at the very end gives no empty last line.
QStringList splitLines(const QString &text);
// Ascending, case and accents ignored.
void sortLines(QStringList &lines);

// Nothing when the selection is empty or at the length limit.
std::optional<QString> toList(const QString &selection, ListKind kind, bool sorted, const QString &eol);
std::optional<QString> addLineBreaks(const QString &selection, const QString &eol);
// Nothing when the selection is at the length limit; the result itself may be longer.
std::optional<QString> addBackslash(const QString &selection, QChar character);
// A selection at the length limit comes back unchanged.
QString removeBackslash(const QString &selection, QChar character);
QString indent(const QString &selection, const QString &eol);

// Applies the pairs in list order. Whole words and case ignored for spelling; anywhere and case kept
// for characters (an "é" inside "café" is not a word of its own, and "É" has its own entity).
enum class CorrectionMatch { WholeWords, Characters };
QString correctAll(const QString &text, const QList<Correction> &corrections, CorrectionMatch match);

} // namespace kestrava::transforms
