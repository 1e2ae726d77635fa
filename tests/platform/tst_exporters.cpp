// The HTML and RTF exporters: well-formed output, the text kept exactly, and the lexer's colours and
// font styles written only when there is a lexer.

#include "platform/exporters.h"

#include <Qsci/qscilexercpp.h>

#include <QTest>
#include <QXmlStreamReader>

using namespace kestrava;
using namespace kestrava::exporters;

namespace {

// The text of an RTF document and its colour table, or an error when its groups do not balance.
struct RtfReading
{
    QString error;
    QString text;
    QList<QColor> colours;
};

// Scans the bytes once, counting group depth, and sorts what it meets into document text, colour
// entries and text to skip. The early error returns drop whatever text was read before them.
RtfReading readRtf(const QByteArray &rtf)
{
    RtfReading read;
    int depth = 0;
    bool inTable = false;
    int tableDepth = 0;
    int red = 0, green = 0, blue = 0;
    bool described = false; // the entry so far has colour words (the first entry, "auto", has none)
    QList<int> skipDepths; // groups whose text is not document text (font table, info)
    for (qsizetype at = 0; at < rtf.size(); ++at) {
        const char c = rtf.at(at);
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // The colour table and the skipped groups end with the brace that closes the group
            // they began in, so both are compared with the depth before it is lowered.
            if (inTable && depth == tableDepth)
                inTable = false;
            if (!skipDepths.isEmpty() && skipDepths.last() == depth)
                skipDepths.removeLast();
            if (--depth < 0)
                return { QStringLiteral("unbalanced"), {}, {} };
            // Depth 0 means the outermost group has closed; its brace must be the last byte apart
            // from trailing white space.
            if (depth == 0 && at != rtf.trimmed().size() - 1)
                return { QStringLiteral("text after the document"), {}, {} };
        } else if (c == '\\') {
            const char next = rtf.at(++at);
            if (next == '\\' || next == '{' || next == '}') {
                if (skipDepths.isEmpty() && !inTable)
                    read.text += QLatin1Char(next);
                continue;
            }
            // A control word is a run of letters and an optional signed number: in "\cf2\b if" the
            // first word is "cf" with 2, the second "b" with no number, which toInt() turns into
            // 0.
            qsizetype end = at;
            while (end < rtf.size() && QChar(rtf.at(end)).isLetter())
                ++end;
            const QByteArray word = rtf.mid(at, end - at);
            qsizetype numberEnd = end;
            while (numberEnd < rtf.size() && (QChar(rtf.at(numberEnd)).isDigit() || rtf.at(numberEnd) == '-'))
                ++numberEnd;
            const int number = rtf.mid(end, numberEnd - end).toInt();
            // One space after a control word belongs to it and is swallowed. Otherwise the index
            // stays on the word's last byte, because the loop adds one: after "\cf2" the next byte
            // seen is the following backslash.
            at = numberEnd < rtf.size() && rtf.at(numberEnd) == ' ' ? numberEnd : numberEnd - 1;
            if (word == "colortbl") {
                inTable = true;
                tableDepth = depth;
            } else if (word == "fonttbl" || word == "info") {
                skipDepths.append(depth);
            } else if (word == "red") {
                red = number;
                // Set even when the value is 0, so that black counts as a colour while an entry
                // without colour words does not.
                described = true;
            } else if (word == "green") {
                green = number;
            } else if (word == "blue") {
                blue = number;
            } else if (skipDepths.isEmpty() && !inTable) {
                if (word == "par")
                    read.text += QLatin1Char('\n');
                else if (word == "tab")
                    read.text += QLatin1Char('\t');
                else if (word == "u") {
                    // RTF writes the UTF-16 unit as a signed 16-bit number, so values above 32767
                    // come out negative: -3913 is turned back into 61623.
                    read.text += QChar(ushort(qint16(number)));
                    ++at; // the fallback character
                }
            }
        } else if (inTable) {
            // A semicolon ends an entry. An entry without colour words is not recorded, so behind
            // a leading "auto" entry the first colour in the list is the one the document calls
            // \cf1.
            if (c == ';' && described)
                read.colours.append(QColor(red, green, blue));
            if (c == ';')
                described = false;
        } else if (c != '\n' && c != '\r' && skipDepths.isEmpty() && depth > 0) {
            // Raw line breaks in RTF source are not text; a break in the document is written as
            // \par.
            read.text += QLatin1Char(c);
        }
    }
    // Closing braces were checked on the way, so what remains to catch is a group still open at
    // the end.
    if (depth != 0)
        read.error = QStringLiteral("unclosed group");
    return read;
}

// The text of an XHTML page and the style of each span, or the reader's error.
struct HtmlReading
{
    QString error;
    QString title;
    QString text;
    QStringList spanStyles;
};

// Reads the page as strict XML, keeping a stack of open elements to tell the title from the body
// text. A page that is not well-formed ends the loop and leaves the reader's message in the error.
HtmlReading readHtml(const QByteArray &html)
{
    HtmlReading read;
    QXmlStreamReader xml(html);
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        // Taken before the stack changes, so for characters it is the element that directly holds
        // them.
        const QString element = open.isEmpty() ? QString() : open.last();
        if (xml.isEndElement()) {
            open.removeLast();
        } else if (xml.isStartElement()) {
            open.append(xml.name().toString());
            if (open.last() == QLatin1String("span"))
                read.spanStyles << xml.attributes().value(QLatin1String("style")).toString();
        } else if (xml.isCharacters()) {
            // Characters directly inside html, head or body are taken as layout between tags and
            // dropped; inside any other element they are kept as they are, white space included.
            if (element == QLatin1String("title"))
                read.title += xml.text();
            else if (element != QLatin1String("head") && element != QLatin1String("html")
                && element != QLatin1String("body"))
                read.text += xml.text();
        }
    }
    if (xml.hasError())
        read.error = xml.errorString();
    return read;
}

} // namespace

class ExportersTest : public QObject
{
    Q_OBJECT

private:
    // Joined together, the runs must give exactly m_text. They hold the characters that need
    // escaping in HTML or RTF: angle brackets, ampersands, braces, a backslash, a tab, line breaks
    // and a non-ASCII letter.
    const QList<StyledRun> m_runs { { QStringLiteral("if"), QsciLexerCPP::Keyword },
        { QStringLiteral(" (a < b && c > \"d\") {\n\t"), QsciLexerCPP::Default },
        { QStringLiteral("// é \\ } {"), QsciLexerCPP::CommentLine },
        { QStringLiteral("\n}"), QsciLexerCPP::Default } };
    const QString m_text = QStringLiteral("if (a < b && c > \"d\") {\n\t// é \\ } {\n}");

    // Sets both bold and italic for the keyword and comment styles, so that the expected output
    // does not depend on the lexer's own fonts.
    void colour(QsciLexerCPP &lexer)
    {
        lexer.setColor(QColor(0x12, 0x34, 0x56), QsciLexerCPP::Keyword);
        lexer.setColor(QColor(0x00, 0x80, 0x00), QsciLexerCPP::CommentLine);
        lexer.setColor(Qt::black, QsciLexerCPP::Default);
        QFont bold = lexer.font(QsciLexerCPP::Keyword);
        bold.setBold(true);
        bold.setItalic(false);
        lexer.setFont(bold, QsciLexerCPP::Keyword);
        QFont italic = lexer.font(QsciLexerCPP::CommentLine);
        italic.setItalic(true);
        italic.setBold(false);
        lexer.setFont(italic, QsciLexerCPP::CommentLine);
    }

private slots:
    void htmlWithColours()
    {
        QsciLexerCPP lexer;
        colour(lexer);
        const HtmlReading read = readHtml(toHtml(m_runs, &lexer));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.title, QStringLiteral("Untitled"));
        QCOMPARE(read.text, m_text);
        // One span for each run, in order: index 0 is the keyword and index 2 the comment.
        QCOMPARE(read.spanStyles.size(), 4);
        QCOMPARE(read.spanStyles[0], QStringLiteral("color: #123456; font-weight: bold;"));
        QCOMPARE(read.spanStyles[2], QStringLiteral("color: #008000; font-style: italic;"));
    }

    void htmlPlain()
    {
        const QByteArray html = toHtml({ { m_text, 0 } }, nullptr);
        const HtmlReading read = readHtml(html);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.text, m_text);
        QVERIFY(read.spanStyles.isEmpty());
        QVERIFY(html.contains("<font face=\"Courier New\" size=\"3\" color=\"#000000\">"));
        QVERIFY(!html.contains("background"));
    }

    void rtfWithColours()
    {
        QsciLexerCPP lexer;
        colour(lexer);
        const QByteArray rtf = toRtf(m_runs, &lexer);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        const RtfReading read = readRtf(rtf);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // Breaks around the text are tolerated. The text itself begins with "i" and ends with a
        // brace, so trimming takes nothing from it.
        QCOMPARE(read.text.trimmed(), m_text);
        QCOMPARE(read.colours, (QList<QColor> { Qt::black, QColor(0x12, 0x34, 0x56), QColor(0x00, 0x80, 0x00) }));
        // Entry 0 is the "auto" one and entry 1 is black, so the keyword's colour is number 2. The
        // space ends the control word and is not part of the text.
        QVERIFY(rtf.contains("{\\cf2\\b if}"));
        QVERIFY(rtf.contains("Courier New"));
        // RTF counts font sizes in half-points: 20 is 10 points.
        QVERIFY(rtf.contains("\\fs20"));
    }

    void rtfPlain()
    {
        const RtfReading read = readRtf(toRtf({ { m_text, 0 } }, nullptr));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.text.trimmed(), m_text);
        QCOMPARE(read.colours, QList<QColor> { Qt::black });
    }
};

QTEST_MAIN(ExportersTest)
#include "tst_exporters.moc"
