/*
 * Keeps the extensions as keys of one INI section, the name being the key and the scrambled
 * address the value. The list is opened anew from its path at each call, with no state in between.
 * add() copies an address still scrambled, and address() is where it is turned back into plain
 * text.
 */
#include "tools/extensions.h"

#include "platform/ini_file.h"

#include <QDir>
#include <QFileInfo>

namespace kestrava::extensions {
namespace {
const QString kSection = QStringLiteral("Liste");
}

QString scramble(const QString &text)
{
    QString result = text;
    // For example "http" becomes "huvs": h^0, t^1, t^2, p^3. The mask makes the key start again
    // from 0 at index 256.
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = QChar(ushort(result.at(i).unicode() ^ (i & 0xFF)));
    return result;
}

QString listFile(const QString &dataDir)
{
    const QString folder = QDir(dataDir).filePath(QStringLiteral("extensions"));
    // mkpath() also succeeds on an existing folder, so repeating it on each call does no harm.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/extensions.plkvf");
}

QStringList names(const QString &listFile)
{
    return IniFile(listFile).keys(kSection);
}

QString address(const QString &listFile, const QString &name)
{
    return scramble(IniFile(listFile).readString(kSection, name, QStringLiteral("vide")));
}

Added add(const QString &listFile, const QString &plkvFile)
{
    Added added;
    const IniFile description(plkvFile);
    if (!description.errorString().isEmpty()) {
        added.error = QStringLiteral("Impossible de lire %1 : %2").arg(plkvFile, description.errorString());
        return added;
    }
    added.name = description.readString(kSection, QStringLiteral("Nom"));
    const QString url = description.readString(kSection, QStringLiteral("Url"));
    // The name becomes an INI key. In that syntax "=" ends a key, so "a=b" would read back as "a",
    // while a leading "[" opens a section and ";" or "#" a comment.
    if (added.name.trimmed().isEmpty() || added.name.contains(QLatin1Char('='))
        || added.name.startsWith(QLatin1Char('[')) || added.name.startsWith(QLatin1Char(';'))
        || added.name.startsWith(QLatin1Char('#'))) {
        added.error = QStringLiteral("Le fichier %1 ne donne pas de nom d'extension utilisable (valeur « Nom » de la "
                                     "section « Liste »).")
                          .arg(QFileInfo(plkvFile).fileName());
        return added;
    }
    IniFile list(listFile);
    if (!list.writeString(kSection, added.name, url)) {
        added.error
            = QStringLiteral("Impossible d'enregistrer l'extension dans %1 : %2").arg(listFile, list.errorString());
        return added;
    }
    added.ok = true;
    return added;
}

} // namespace kestrava::extensions
