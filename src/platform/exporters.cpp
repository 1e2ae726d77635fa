/*
 * Turns an editor's text into a standalone HTML or RTF document in two steps. The text is first
 * cut into runs that each carry a style number; a writer then looks every number up in the lexer
 * and emits the run with its colour and font style. The runs hold no colours themselves, so a
 * writer needs the lexer that was set on the editor when they were cut. The writers share no state
 * and touch no editor, so one list of runs can serve both formats.
 */
#include "platform/exporters.h"

#include "platform/editor.h"

#include <Qsci/qscilexer.h>

#include <QColor>
#include <QFont>

namespace kestrava::exporters {

// The editor must not be null. An empty document gives an empty list, with or without a lexer.
QList<StyledRun> styledRuns(Editor *editor)
{
    QList<StyledRun> runs;
    const QByteArray bytes = editor->rawBytes();
    if (!editor->lexer()) {
        if (!bytes.isEmpty())
            runs.append({ QString::fromUtf8(bytes), 0 });
        return runs;
    }
    // Scintilla styles text lazily, as it is shown, so the whole document is styled here (-1 means
    // up to its end); without this, text not yet scrolled to could still carry style 0.
    editor->SendScintilla(QsciScintilla::SCI_COLOURISE, 0ul, long(-1));
    qsizetype start = 0;
    int style = bytes.isEmpty() ? 0 : int(editor->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, 0ul));
    // The loop runs one step past the last byte, where next is -1 and differs from every style, so
    // the final run is closed by the same branch. With styles 0 0 5 the cuts fall at 2 and 3,
    // giving bytes 0 to 1 in style 0 and byte 2 in style 5.
    for (qsizetype at = 1; at <= bytes.size(); ++at) {
        const int next = at < bytes.size() ? int(editor->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, ulong(at))) : -1;
        // A UTF-8 continuation byte always keeps its character's style.
        if (next != style && (at == bytes.size() || (uchar(bytes.at(at)) & 0xC0) != 0x80)) {
            runs.append({ QString::fromUtf8(bytes.mid(start, at - start)), style });
            start = at;
            style = next;
        }
    }
    return runs;
}

namespace {

struct Look
{
    QColor colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Only colour, weight, slant and underline are taken from the style; typeface and size are set
// once in each document's header. A null lexer gives plain black, which lets toRtf call this
// without a check of its own.
Look look(const QsciLexer *lexer, int style)
{
    if (!lexer)
        return { Qt::black };
    const QFont font = lexer->font(style);
    return { lexer->color(style), font.bold(), font.italic(), font.underline() };
}

// Works in one pass over the source characters, so the ampersand of an entity just written is not
// escaped again. Tabs and line feeds are kept as they are because the text goes inside a pre
// element.
QString escapeHtml(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\r':
            break; // the line break is written by '\n'
        default:
            // Control characters other than tab and line feed cannot stand in a well-formed page.
            if (c.unicode() < 32 && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
                out += QLatin1Char(' ');
            else
                out += c;
        }
    }
    return out;
}

} // namespace

QByteArray toHtml(const QList<StyledRun> &runs, const QsciLexer *lexer)
{
    QString page = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                  "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                                  "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n"
                                  "<title>Untitled</title>\n</head>\n<body>\n"
                                  "<pre><font face=\"Courier New\" size=\"3\" color=\"#000000\">");
    for (const StyledRun &run : runs) {
        const QString text = escapeHtml(run.text);
        if (!lexer) {
            page += text;
            continue;
        }
        const Look shown = look(lexer, run.style);
        QString css = QStringLiteral("color: %1;").arg(shown.colour.name(QColor::HexRgb));
        if (shown.bold)
            css += QLatin1String(" font-weight: bold;");
        if (shown.italic)
            css += QLatin1String(" font-style: italic;");
        if (shown.underline)
            css += QLatin1String(" text-decoration: underline;");
        page += QStringLiteral("<span style=\"%1\">%2</span>").arg(css, text);
    }
    page += QLatin1String("</font></pre>\n</body>\n</html>\n");
    return page.toUtf8();
}

namespace {

// Backslash and braces are RTF syntax and get a backslash in front. Control characters other than
// tab and line feed are dropped here, where the HTML writer puts a space for most of them.
QByteArray escapeRtf(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == '\\' || code == '{' || code == '}') {
            out += '\\';
            out += char(code);
        } else if (code == '\n') {
            out += "\\par\n";
        } else if (code == '\r') {
            continue;
        } else if (code == '\t') {
            out += "\\tab ";
        } else if (code >= 32 && code < 128) {
            out += char(code);
        } else if (code >= 128) {
            // \uN takes a signed 16-bit number, followed by the one-character fallback "?".
            out += "\\u" + QByteArray::number(qint16(code)) + '?';
        }
    }
    return out;
}

} // namespace

QByteArray toRtf(const QList<StyledRun> &runs, const QsciLexer *lexer)
{
    // The colour table: black first (\cf1), then each colour in first use.
    QList<QColor> colours { Qt::black };
    QList<int> colourOf;
    // This first pass is needed because the colour table stands before the text. It fills colourOf
    // in step with runs, so entry n belongs to run n: black, red, black gives 1, 2, 1.
    for (const StyledRun &run : runs) {
        const QColor colour = look(lexer, run.style).colour;
        qsizetype index = colours.indexOf(colour);
        if (index < 0) {
            colours.append(colour);
            index = colours.size() - 1;
        }
        // One is added because the lone semicolon after \colortbl is entry 0, the reader's
        // automatic colour.
        colourOf.append(int(index) + 1);
    }
    QByteArray rtf
        = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\n{\\colortbl ;";
    for (const QColor &colour : colours)
        rtf += "\\red" + QByteArray::number(colour.red()) + "\\green" + QByteArray::number(colour.green()) + "\\blue"
            + QByteArray::number(colour.blue()) + ';';
    // \fs counts half points, so 20 is 10 points.
    rtf += "}\n{\\info{\\title Untitled}}\n\\f0\\fs20\\cf1 ";
    for (qsizetype n = 0; n < runs.size(); ++n) {
        const Look shown = look(lexer, runs[n].style);
        // Each run is its own group, so the closing brace ends its colour and font style and
        // nothing has to be switched off.
        rtf += "{\\cf" + QByteArray::number(colourOf[n]);
        if (shown.bold)
            rtf += "\\b";
        if (shown.italic)
            rtf += "\\i";
        if (shown.underline)
            rtf += "\\ul";
        // The space ends the last control word and is not shown; without it, a run starting with 7
        // after \cf2 would read as \cf27.
        rtf += ' ' + escapeRtf(runs[n].text) + '}';
    }
    rtf += "}\n";
    return rtf;
}

} // namespace kestrava::exporters
