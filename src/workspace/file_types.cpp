#include "workspace/file_types.h"

#include <QHash>

namespace kestrava::file_types {
namespace {

struct FileType
{
    const char *caption;
    const char *patterns; // separated by ';' as written in the type lists
    const char *suffix; // save types only; empty: keep the previous default extension
};

constexpr FileType kOpenTypes[] = {
    { "Fichiers html (.htm, *.html)", "*.htm;*.html;*.vtml;*.vtm", "" },
    { "Fichiers php (*.php, *.php?)", "*.php;*.php1;*.php2;*.php3;*.php4;*.phtml;*.phtm;*.inc", "" },
    { "Fichiers cgi (*.cgi)", "*.cgi", "" },
    { "Fichiers perl (*.pl, *.perl)", "*.pl;*.perl", "" },
    { "Fichiers asp (*.asp, *.asa)", "*.asp;*.asa;*.aspx", "" },
    { "Fichiers jsp (*.jsp)", "*.jsp;*.jhtml;*.jhtm", "" },
    { "Fichiers Coldfusion (*.cfml, *.cfm)", "*.cfml;*.cfm;*.stml;*.stm", "" },
    { "Fichiers C/C++ (*.c, *.cpp)", "*.cpp;*.c;*.h;*.hpp", "" },
    { "Fichiers java (*.java)", "*.java;*.jav", "" },
    { "Fichiers sql (*.sql)", "*.sql", "" },
    { "Fichiers Javascript (*.js)", "*.js", "" },
    { "Fichiers Xml (*.xml, *.xsl)", "*.xml;*.xsl", "" },
    { "Fichiers Xhtml (*.xhtml)", "*.xhtml;*.xhtm", "" },
    { "Fichiers SSI (*.shtml, *.shtm)", "*.shtml;*.shtm", "" },
    { "Fichiers CSS (*.css)", "*.css", "" },
    { "Fichiers Vbs (*.vbs)", "*.vbs", "" },
    { "Fichiers Vrml (*.wrl)", "*.wrl", "" },
    { "Fichiers Wap (*.wml)", "*.wml", "" },
    { "Fichier Python (*.py)", "*.py", "" },
    { "Fichier Ini (*.ini)", "*.ini", "" },
    { "Fichier Tcl (*.tcl)", "*.tcl", "" },
    { "Tous les fichiers supportés",
        "*.html;*.htm;*.php;*.php?;*.phtml;*.phtm;*.cgi;*.pl;*.perl;*.shtml;*.shtm;*.asp;*.jsp;*.jhtml;*.jhtm;*.cfml;"
        "*.cfm;*.stml;*.stm;*.cpp;*.c;*.h;*.hpp;*.txt;*.log;*.java;*sql;*.js;*.xml;*.xhtml;*.vbs;*.css;*.asa;*.wrl;"
        "*.wml;*.vtml;*.vtm;*.r;*.aspx;*.py;*.ini",
        "" },
    // "*.*" of the Windows dialogs: on Linux a file need not have a dot.
    { "Tous", "*", "" },
};

constexpr FileType kSaveTypes[] = {
    { "Fichiers html (.htm, *.html)", "*.htm;*.html;*.vtml;*.vtm", "htm" },
    { "Fichiers php (*.php, *.php?)", "*.php;*.php1;*.php2;*.php3;*.php4;*.phtml;*.phtm", "php" },
    { "Fichiers cgi (*.cgi)", "*.cgi", "cgi" },
    { "Fichiers perl (*.pl, *.perl)", "*.pl;*.perl", "pl" },
    { "Fichiers asp (*.asp, *.asa)", "*.asp;*.asa", "asp" },
    { "Fichiers jsp (*.jsp)", "*.jsp", "jsp" },
    { "Fichiers Coldfusion (*.cfml, *.cfm)", "*.cfml;*.cfm;*.stml;*.stm", "cfml" },
    { "Fichiers C/C++ (*.c;*.cpp)", "*.c;*.cpp;*.h;*.hpp", "c" },
    { "Fichiers java (*.java)", "*.java", "java" },
    { "Fichiers sql (*.sql)", "*.sql", "sql" },
    { "Fichiers javascript (*.js)", "*.js", "js" },
    { "Fichiers Xml (*.xml)", "*.xml", "xml" },
    { "Fichiers Xhtml (*.xhtml)", "*.xhtml", "xhtml" },
    { "Fichiers SSI (*.shtml, *.shtm)", "*.shtml;*.shtm", "shtml" },
    { "Fichiers CSS (*.css)", "*.css", "css" },
    { "Fichiers Vbs (*.vbs)", "*.vbs", "vbs" },
    { "Fichiers Vrml (*.wrl)", "*.wrl", "wrl" },
    { "Fichiers Wap (*.wml)", "*.wml", "wml" },
    { "Fichier texte (*.txt)", "*.txt", "txt" },
    { "Fichier Python (*.py)", "*.py", "" },
    { "Fichier Ini (*.ini)", "*.ini", "" },
    { "Fichier Tcl (*.tcl)", "*.tcl", "" },
};

template <size_t N> QStringList filters(const FileType (&types)[N])
{
    QStringList list;
    for (const FileType &type : types) {
        const QString caption = QString::fromUtf8(type.caption);
        const QString patterns = QString::fromLatin1(type.patterns).replace(QLatin1Char(';'), QLatin1Char(' '));
        // A dialog reads the patterns from the last parentheses; shown without them, the caption
        // reads exactly as written, its own parentheses included.
        list.append(QStringLiteral("%1 (%2)").arg(caption, patterns));
    }
    return list;
}

} // namespace

QStringList openFilters()
{
    return filters(kOpenTypes);
}

QStringList saveFilters()
{
    return filters(kSaveTypes);
}

int saveTypeForMode(const QString &modeWord)
{
    // 1-based numbers of the save type list. WML documents have the mode word "Wap"; "Wml" is kept too.
    static const QHash<QString, int> types = {
        { QStringLiteral("Asp"), 5 },
        { QStringLiteral("Java"), 9 },
        { QStringLiteral("Css"), 15 },
        { QStringLiteral("Jsp"), 6 },
        { QStringLiteral("Vbs"), 16 },
        { QStringLiteral("Cfml"), 7 },
        { QStringLiteral("Script"), 11 },
        { QStringLiteral("Php"), 2 },
        { QStringLiteral("Php3"), 2 },
        { QStringLiteral("Php4"), 2 },
        { QStringLiteral("Perl"), 4 },
        { QStringLiteral("Wml"), 18 },
        { QStringLiteral("Wap"), 18 },
        { QStringLiteral("Xhtml"), 13 },
        { QStringLiteral("Xml"), 12 },
        { QStringLiteral("Sql"), 10 },
        { QStringLiteral("Txt"), 19 },
    };
    return types.value(modeWord, 1) - 1;
}

QString saveSuffix(int type, const QString &previous)
{
    if (type < 0 || type >= int(std::size(kSaveTypes)) || !*kSaveTypes[type].suffix)
        return previous;
    return QLatin1String(kSaveTypes[type].suffix);
}

QString textFilter()
{
    return QStringLiteral("Fichier texte (*.txt)");
}

} // namespace kestrava::file_types
