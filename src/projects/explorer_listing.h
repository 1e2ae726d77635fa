#pragma once
// What the explorer lists: the twenty type filters of its "Filtre" menu, which entries of a folder
// each one shows, in which order, and the size text of its information line.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace kestrava {

struct ExplorerFilter
{
    const char *item; // objectName of the menu item
    const char *caption;
    const char *word; // the value the filter is known by
    QStringList extensions; // lower case, with the dot; empty for "support" and "tous"
};

// Rows 1 to 18 name their extensions; row 19 ("support") takes every one of them, row 20 ("tous")
// any extension at all.
const QList<ExplorerFilter> &explorerFilters();
// The row of a filter word, or -1.
int explorerFilterIndex(const QString &word);

// The extension of a name in lower case (ASCII letters only), from its last dot; empty without one.
QString explorerExtension(const QString &name);
// Whether a folder entry of that name is listed under the filter word (files and folders alike).
bool explorerLists(const QString &name, const QString &filterWord);

struct ExplorerEntry
{
    QString name; // as the file system spells it
    QString path; // the folder and that same name: the case is kept
    bool folder = false;
    // Size and date are read when the information is shown: a listing reads no more than names and kinds.
};
// The listed entries of a folder, hidden ones included, sorted by name without regard to case.
// A folder that cannot be read gives no entry.
QList<ExplorerEntry> listExplorerFolder(const QString &folder, const QString &filterWord);

// "1 023 Octets" below 1024 bytes, else the whole kilobytes: "1 Ko", "12 345 Ko".
QString explorerSizeText(qint64 bytes);
// The information line under the toolbars and the list's tooltip (lines apart) for a file.
QString explorerInfoLine(const QString &name, qint64 bytes, const QDateTime &modified);
QString explorerToolTip(const QString &name, qint64 bytes, const QDateTime &modified);

} // namespace kestrava
