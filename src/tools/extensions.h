#pragma once
// The extensions: web pages listed in "extensions/extensions.plkvf" (section "Liste", one key per
// extension's name, its address scrambled as the value) and added from ".plkv" files (section "Liste",
// "Nom" and "Url", the address already scrambled).

#include <QString>
#include <QStringList>

namespace kestrava::extensions {

// Character i (from 0) combined by exclusive-or with i; the same call turns it back.
QString scramble(const QString &text);

// "<data folder>/extensions/extensions.plkvf"; the folder is made when missing.
QString listFile(const QString &dataDir);
// The extensions' names in the file's order; none when the file is missing.
QStringList names(const QString &listFile);
// The plain address of extension `name` (a missing name reads as the scrambled text "vide").
QString address(const QString &listFile, const QString &name);

struct Added
{
    bool ok = false;
    QString name;
    QString error; // in French
};
// Copies the extension of the description file `plkvFile` into the list (an entry of the same name
// is replaced).
Added add(const QString &listFile, const QString &plkvFile);

} // namespace kestrava::extensions
