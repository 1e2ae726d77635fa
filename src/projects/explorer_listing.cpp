/*
 * Decides which entries of a folder appear for a filter word and prepares the texts shown about
 * them. listExplorerFolder reads the folder, asks explorerLists about each name and sorts what is
 * left; explorerLists compares the name's extension with the rows of explorerFilters. Rows are
 * found by position as well as by word, so their order matters. The size and date texts are built
 * from values the caller passes in.
 */
#include "projects/explorer_listing.h"

#include <QDir>
#include <QLocale>

#include <algorithm>

namespace kestrava {

namespace {

// Adds 32 to A to Z only ('A' 65 becomes 'a' 97); accented letters stay as they are, whatever the
// locale.
QString lowerAscii(const QString &text)
{
    QString lower = text;
    for (QChar &c : lower)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return lower;
}

// Works from the right, so an inserted space does not shift the positions still to come: 1234567
// becomes "1234 567" at 4, then "1 234 567" at 1. Three digits start at 0 and get no space.
QString grouped(qint64 value)
{
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits;
}

QString dateText(const QDateTime &modified)
{
    const QLocale locale;
    return locale.toString(modified.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(modified.time(), QLocale::LongFormat);
}

} // namespace

const QList<ExplorerFilter> &explorerFilters()
{
    // Built on the first call and then shared by reference. explorerLists takes the first 18 rows
    // as those with extensions, so a type added before "support" must change that number too. The
    // panel saves a row's position plus one, so moving rows changes what a saved number means.
    static const QList<ExplorerFilter> filters = {
        { "fi1", "Fichiers html (*.htm, *.html)", "html", { ".html", ".htm", ".vtm", ".vtml" } },
        { "fi2", "Fichiers php (*.php, *.php?)", "php",
            { ".php", ".php1", ".php2", ".php3", ".php4", ".php5", ".phtml", ".phtm", ".inc" } },
        { "fi3", "Fichiers cgi (*.cgi)", "cgi", { ".cgi" } },
        { "fi4", "Fichiers perl (*.pl, *.perl)", "perl", { ".pl", ".perl", ".pm" } },
        { "fi5", "Fichiers asp (*.asp, *.asa)", "asp", { ".asp", ".asa", ".aspx" } },
        { "fi6", "Fichiers jsp (*.jsp)", "jsp", { ".jsp", ".jhtml", ".jhtm" } },
        { "fi7", "Fichiers Coldfusion (*.cfml, *.cfm)", "cfml", { ".cfml", ".cfm", ".stm", ".stml" } },
        { "fi8", "Fichiers C/C++ (*.c, *.cpp)", "cpp", { ".c", ".cpp", ".h", ".hpp" } },
        { "fi9", "Fichiers java (*.java)", "java", { ".java", ".jav" } },
        { "fi10", "Fichiers sql (*.sql)", "sql", { ".sql" } },
        { "fi11", "Fichiers Javascript (*.js)", "js", { ".js" } },
        { "fi12", "Fichiers Xml (*.xml, *.xsl)", "xml", { ".xml", ".xsl" } },
        { "fi13", "Fichiers Xhtml (*.xhtml)", "xhtml", { ".xhtml", ".xhtm" } },
        { "fi14", "Fichiers SSI (*.shtml, *.shtm)", "shtml", { ".shtml", ".shtm" } },
        { "fi15", "Fichiers CSS (*.css)", "css", { ".css" } },
        { "fi16", "Fichiers Vbs (*.vbs)", "vbs", { ".vbs" } },
        { "fi17", "Fichiers Vrml (*.wrl)", "wrl", { ".wrl" } },
        { "fi18", "Fichiers Wap (*.wml)", "wml", { ".wml" } },
        { "fi19", "Tous les fichiers supportés", "support", {} },
        { "fi20", "Tous", "tous", {} },
    };
    return filters;
}

// Counts from 0 and compares the case exactly: "html" gives 0, "support" 18.
int explorerFilterIndex(const QString &word)
{
    const QList<ExplorerFilter> &filters = explorerFilters();
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (word == QLatin1String(filters.at(i).word))
            return int(i);
    return -1;
}

QString explorerExtension(const QString &name)
{
    // The last dot decides: "a.tar.GZ" gives ".gz", ".profile" is all extension, and "notes."
    // gives ".".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : lowerAscii(name.mid(dot));
}

bool explorerLists(const QString &name, const QString &filterWord)
{
    const QString extension = explorerExtension(name);
    // A name without a dot, such as "Makefile" or a folder "src", is listed under no filter, not
    // even "tous".
    if (extension.isEmpty())
        return false;
    // A name made of dots alone, such as "...", has the extension "." and is left out here.
    if (filterWord == QLatin1String("tous"))
        return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c != QLatin1Char('.'); });
    const QList<ExplorerFilter> &filters = explorerFilters();
    if (filterWord == QLatin1String("support"))
        return std::any_of(filters.cbegin(), filters.cbegin() + 18,
            [&](const ExplorerFilter &filter) { return filter.extensions.contains(extension); });
    // An unknown word gives -1 and lists nothing. "tous" and "support" must be answered before
    // this point, because their own rows hold no extensions.
    const int row = explorerFilterIndex(filterWord);
    return row >= 0 && filters.at(row).extensions.contains(extension);
}

QList<ExplorerEntry> listExplorerFolder(const QString &folder, const QString &filterWord)
{
    const QDir dir(folder);
    const QFileInfoList found
        = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QList<ExplorerEntry> entries;
    entries.reserve(found.size());
    for (const QFileInfo &info : found) {
        const QString name = info.fileName();
        if (explorerLists(name, filterWord))
            entries.append({ name, dir.filePath(name), info.isDir() });
    }
    // Names that differ only in case tie in the first comparison; the second gives them a fixed
    // order, "A.txt" before "a.txt". Folders are not grouped apart from files.
    std::sort(entries.begin(), entries.end(), [](const ExplorerEntry &a, const ExplorerEntry &b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return entries;
}

QString explorerSizeText(qint64 bytes)
{
    // The division drops the remainder: 1024 and 2047 bytes both give "1 Ko".
    if (bytes >= 1024)
        return grouped(bytes / 1024) + QStringLiteral(" Ko");
    return grouped(bytes) + QStringLiteral(" Octets");
}

QString explorerInfoLine(const QString &name, qint64 bytes, const QDateTime &modified)
{
    // One arg call with three values fills the places in a single pass, so a "%2" inside a file
    // name stays as it is.
    return QStringLiteral("Fichier : %1    Taille : %2    Modifié le : %3")
        .arg(name, explorerSizeText(bytes), dateText(modified));
}

QString explorerToolTip(const QString &name, qint64 bytes, const QDateTime &modified)
{
    return QStringLiteral("Fichier : %1\nTaille : %2\nModifié le : %3")
        .arg(name, explorerSizeText(bytes), dateText(modified));
}

} // namespace kestrava
