/*
 * Builds the HTML text of form elements from strings and enum choices. The functions keep no
 * state: each one joins fixed pieces with quoted attribute values and returns the result for the
 * caller to insert. A drop-down list takes two steps, as option() makes each entry and dropDown()
 * then wraps the finished entries. The number rule at the end works on text as well, so counts are
 * never converted here.
 */
#include "generators/form_markup.h"

namespace kestrava::formmarkup {
namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString formTag(const QString &action, Method method, Encoding encoding)
{
    // Both tables are indexed by the enum's value, so their order must follow the declarations in
    // the header: Post is 0 and Get is 1, then None, Mime and Text are 0 to 2. Reordering an enum
    // alone would write the wrong attribute without any error.
    static const char *const methods[] = { "method=\"POST\"", "method=\"GET\"" };
    static const char *const encodings[]
        = { "", "ENCTYPE=\"application/x-www-form-urlencoded\"", "ENCTYPE=\"text/plain\"" };
    // With None the encoding piece is empty but the space before it is still written, so the tag
    // ends with a space ahead of its closing bracket.
    return QStringLiteral("<FORM ACTION=") + quoted(action) + QLatin1Char(' ') + QLatin1String(methods[int(method)])
        + QLatin1Char(' ') + QLatin1String(encodings[int(encoding)]) + QStringLiteral(">\n\n\n</FORM>");
}

QString button(const QString &name, const QString &caption, ButtonKind kind)
{
    // Follows the order of ButtonKind: Normal, Submit, Reset.
    static const char *const kinds[] = { "button", "submit", "reset" };
    return QStringLiteral("<input type=") + quoted(QLatin1String(kinds[int(kind)])) + QStringLiteral(" value=")
        + quoted(caption) + QStringLiteral(" name=") + quoted(name) + QLatin1Char('>');
}

QString optionBox(const QString &name, const QString &value, bool checked, BoxKind kind)
{
    return QStringLiteral("<INPUT TYPE=")
        + quoted(kind == BoxKind::Radio ? QStringLiteral("radio") : QStringLiteral("checkbox"))
        + QStringLiteral(" NAME=") + quoted(name) + QStringLiteral(" VALUE=") + quoted(value)
        + (checked ? QStringLiteral(" CHECKED>") : QStringLiteral(">"));
}

QString option(const QString &text, const QString &value)
{
    const QString opening = value.isEmpty() ? QStringLiteral("<option>")
                                            : QStringLiteral("<option value=") + quoted(value) + QLatin1Char('>');
    return opening + text + QStringLiteral("</option>");
}

// Expects entries already built by option() and puts each on its own line. Two options give four
// lines: the opening tag, the two entries and the closing tag, with no line break after the last.
QString dropDown(const QString &visibleLines, const QString &name, const QStringList &options)
{
    QString code = QStringLiteral("<select size=") + quoted(visibleLines) + QStringLiteral(" name=") + quoted(name)
        + QStringLiteral(">\n");
    for (const QString &line : options)
        code += line + QLatin1Char('\n');
    return code + QStringLiteral("</select>");
}

QString textField(const QString &name, const QString &shown, const QString &size, TextKind kind)
{
    QString code = QStringLiteral("<input type=")
        + quoted(kind == TextKind::Plain ? QStringLiteral("text") : QStringLiteral("password"))
        + QStringLiteral(" name=") + quoted(name);
    if (!shown.isEmpty())
        code += QStringLiteral(" value=") + quoted(shown);
    return code + QStringLiteral(" size=") + quoted(size) + QLatin1Char('>');
}

QString textArea(const QString &rows, const QString &name, const QString &columns, const QString &text)
{
    return QStringLiteral("<textarea rows=") + quoted(rows) + QStringLiteral(" name=") + quoted(name)
        + QStringLiteral(" cols=") + quoted(columns) + QLatin1Char('>') + text + QStringLiteral("</textarea>");
}

QString atLeastOne(const QString &number)
{
    // Text order differs from number order, but the outcome depends only on the first character:
    // "05" and "-5" become "1" because "0" and "-" sort before "1", while "10" sorts after "1" and
    // is kept. An empty text sorts before everything and also becomes "1".
    return QString::compare(number, QLatin1String("1"), Qt::CaseSensitive) < 0 ? QStringLiteral("1") : number;
}

} // namespace kestrava::formmarkup
