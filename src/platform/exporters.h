#pragma once
// The HTML and RTF exporters: a document's text written with its highlighter's colours and font
// styles, in Courier New 10 points, black text, no background, titled "Untitled".

#include <QByteArray>
#include <QList>
#include <QString>

class QsciLexer;

namespace kestrava {

class Editor;

namespace exporters {

// A stretch of text in one lexer style.
struct StyledRun
{
    QString text;
    int style = 0;
};

// The editor's whole text cut where its style changes (one run, style 0, when it has no highlighter).
QList<StyledRun> styledRuns(Editor *editor);

// Without a lexer the runs are written plain.
QByteArray toHtml(const QList<StyledRun> &runs, const QsciLexer *lexer);
QByteArray toRtf(const QList<StyledRun> &runs, const QsciLexer *lexer);

} // namespace exporters
} // namespace kestrava
