#pragma once
// The search behind "Recherche", "Remplacer" and "Chercher suivant", as plain functions over a document's
// text: finding one occurrence in a range from a start point, and replacing every occurrence in one pass.
// Positions are indexes into the QString; the editor converts them to its own.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrava::search {

struct Options
{
    bool matchCase = false;
    bool wholeWord = false;
    bool backwards = false;
    bool entireScope = false; // start at the range's edge rather than at the caret
    bool selectedOnly = false; // the range is the selection, when there is one
    bool regularExpression = false;
};

struct Match
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString replacement; // the replacement text with a pattern's groups (\1 ... \9) filled in
};

// The range searched and the start point, from the text length, the selection and the caret.
struct Range
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype from = 0;
};
Range rangeFor(
    const Options &options, qsizetype length, qsizetype selectionStart, qsizetype selectionEnd, qsizetype caret);

// Empty when `pattern` is a valid expression (or the search is plain text), else the French reason.
QString patternError(const QString &pattern, const Options &options);

// The first occurrence inside the range after `range.from` (before it, when searching backwards).
// An empty pattern or an invalid expression finds nothing; so do empty matches of an expression.
std::optional<Match> find(const QString &text, const QString &pattern, const QString &replacement,
    const Options &options, const Range &range);

// Every occurrence inside [start, end), in order: each search goes on after the previous occurrence.
QList<Match> findAll(const QString &text, const QString &pattern, const QString &replacement, const Options &options,
    qsizetype start, qsizetype end);

struct Replaced
{
    QString text; // the range's text with every occurrence replaced
    qsizetype count = 0;
};
// Every occurrence inside [start, end) replaced in one pass; returns the new text of that range.
Replaced replaceAll(const QString &text, const QString &pattern, const QString &replacement, const Options &options,
    qsizetype start, qsizetype end);

// A search field's list: the text goes to the top when no entry equals it; true when it was added.
bool remember(QStringList &history, const QString &text);

// "Aller à la ligne": the typed number clamped to 1 .. lineCount (anything that is not a number is 1).
int lineFromTyped(const QString &typed, int lineCount);

} // namespace kestrava::search
