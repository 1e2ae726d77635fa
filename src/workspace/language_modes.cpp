#include "workspace/language_modes.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace kestrava {
namespace {

struct ModeRow
{
    std::initializer_list<std::string_view> extensions;
    const char *word;
    bool tagCompletion;
    bool phpCompletion;
    const char *correctionList;
};

// First matching row wins; the highlighter follows from the word (highlighterForMode).
const ModeRow kModes[] = {
    { { ".php", ".php1", ".php2", ".phtm", ".phtml" }, "Php", true, true, "php.kvr" },
    { { ".php3" }, "Php3", true, true, "php.kvr" },
    { { ".php4" }, "Php4", true, true, "php.kvr" },
    { { ".inc" }, "Inc", true, true, "" },
    { { ".html", ".htm", ".vtml", ".vtm" }, "Html", true, false, "html.kvr" },
    { { ".xhtml", ".xhtm" }, "Xhtml", true, false, "" },
    { { ".asp", ".asa", ".aspx" }, "Asp", true, false, "asp.kvr" },
    { { ".cgi" }, "Cgi", false, false, "perl.kvr" },
    { { ".pl", ".perl" }, "Perl", false, false, "perl.kvr" },
    { { ".jsp", ".jhtml", ".jhtm" }, "Jsp", false, false, "" },
    { { ".java", ".jav" }, "Java", false, false, "java.kvr" },
    { { ".cfml", ".cfm", ".stml", ".stm" }, "Cfml", false, false, "cfml.kvr" },
    { { ".cpp", ".c", ".h", ".hpp" }, "C/C++", false, false, "" },
    { { ".sql" }, "Sql", false, false, "sql.kvr" },
    { { ".js" }, "Script", false, false, "" },
    { { ".xml", ".xsl" }, "Xml", false, false, "" },
    { { ".wml" }, "Wap", false, false, "" },
    { { ".shtml", ".shtm" }, "SSI", false, false, "" },
    { { ".css" }, "Css", false, false, "css.kvr" },
    { { ".vbs" }, "Vbs", false, false, "vbs.kvr" },
    { { ".wrl" }, "Vrml", false, false, "" },
    { { ".txt" }, "Txt", false, false, "" },
    { { ".log" }, "Log", false, false, "" },
    { { ".py" }, "Python", false, false, "python.kvr" },
    { { ".ini" }, "Ini", false, false, "" },
    { { ".tcl" }, "Tcl/Tk", false, false, "" },
};

struct HighlighterRow
{
    std::initializer_list<std::string_view> words;
    HighlighterKind kind;
};

// Compared in this order; a word in no row gets the HTML highlighter.
const HighlighterRow kHighlighters[] = {
    { { "Sql" }, HighlighterKind::Sql },
    { { "Php", "Php3", "Php4", "Inc" }, HighlighterKind::Php },
    { { "Html" }, HighlighterKind::Html },
    { { "Perl", "Cgi" }, HighlighterKind::Perl },
    { { "Xhtml" }, HighlighterKind::Html },
    { { "Xml" }, HighlighterKind::Xml },
    { { "Wap" }, HighlighterKind::Xml },
    { { "Txt", "Log" }, HighlighterKind::None },
    { { "C/C++" }, HighlighterKind::Cpp },
    { { "Java", "Jsp" }, HighlighterKind::Java },
    { { "Script" }, HighlighterKind::JavaScript },
    { { "Css" }, HighlighterKind::Css },
    { { "Vbs", "Asp" }, HighlighterKind::VbScript },
    { { "Python" }, HighlighterKind::Python },
    { { "Ini" }, HighlighterKind::Ini },
    { { "Tcl/Tk" }, HighlighterKind::Tcl },
};

const ModeRow *rowForWord(const QString &word)
{
    for (const ModeRow &row : kModes) {
        if (word == QLatin1String(row.word))
            return &row;
    }
    return nullptr;
}

} // namespace

QString modeExtension(const QString &path)
{
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return {};
    return path.mid(dot).toLower();
}

ModeInfo modeForPath(const QString &path)
{
    ModeInfo info;
    if (path == QLatin1String("Sans Titre")) {
        info.word = QStringLiteral("Html");
    } else {
        const QByteArray extension = modeExtension(path).toUtf8();
        for (const ModeRow &row : kModes) {
            bool found = false;
            for (std::string_view candidate : row.extensions)
                found = found || candidate == std::string_view(extension.constData(), size_t(extension.size()));
            if (found) {
                info.word = QLatin1String(row.word);
                break;
            }
        }
    }
    if (const ModeRow *row = rowForWord(info.word)) {
        info.tagCompletion = row->tagCompletion;
        info.phpCompletion = row->phpCompletion;
        info.correctionList = QLatin1String(row->correctionList);
    }
    info.highlighter = highlighterForMode(info.word);
    return info;
}

HighlighterKind highlighterForMode(const QString &word)
{
    const QByteArray utf8 = word.toUtf8();
    const std::string_view key(utf8.constData(), size_t(utf8.size()));
    for (const HighlighterRow &row : kHighlighters) {
        for (std::string_view candidate : row.words) {
            if (candidate == key)
                return row.kind;
        }
    }
    return HighlighterKind::Html;
}

bool modeHasTagCompletion(const QString &word)
{
    const ModeRow *row = rowForWord(word);
    return row && row->tagCompletion;
}

bool modeHasPhpCompletion(const QString &word)
{
    const ModeRow *row = rowForWord(word);
    return row && row->phpCompletion;
}

} // namespace kestrava
