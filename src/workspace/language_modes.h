#pragma once
// Language modes: the short word ("Php", "Html", ...) that a document's extension gives it, and what
// the word decides: its highlighter, whether the tag and PHP function lists pop up by themselves, and
// its automatic-correction list. Plain functions over a constant table, so they run without windows.

#include "platform/highlighters.h"

#include <QString>

namespace kestrava {

struct ModeInfo
{
    QString word; // empty for an extension in no row
    HighlighterKind highlighter = HighlighterKind::Html;
    bool tagCompletion = false; // "<" pops up the tag list (while "BHTML" is on)
    bool phpCompletion = false; // letters pop up the PHP functions (while "BPHP" is on)
    QString correctionList; // file name in "Corrections", or empty
};

// The extension of the file-name part of `path`, from its last dot (dot included), lower-cased;
// empty when the name has no dot. A dot in a folder name is not an extension.
QString modeExtension(const QString &path);

// The mode of a document: looked up by extension; the untitled path "Sans Titre" is "Html".
ModeInfo modeForPath(const QString &path);

// The highlighter of a mode word; every word that names no other highlighter (the empty word too)
// gets the HTML one, and "Txt" and "Log" get none.
HighlighterKind highlighterForMode(const QString &word);

// The modes whose completion lists may pop up by themselves.
bool modeHasTagCompletion(const QString &word);
bool modeHasPhpCompletion(const QString &word);

} // namespace kestrava
