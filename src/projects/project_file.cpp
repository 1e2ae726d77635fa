/*
 * Builds and checks project paths, and keeps the numbered file list of one open project in step
 * with its ini file. The static helpers work on any path without an open project; the other
 * methods share the path and the entries, and a non-empty path is what makes a project open. Each
 * change is written to disk before the list in memory follows, so a position in entries()
 * corresponds to the key of the same number.
 */
#include "projects/project_file.h"

#include "platform/ini_file.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace kestrava {

namespace {

const QString section = QStringLiteral("Fichiers");

// Both values go through one arg() call, so a path that itself contains "%2" is not filled in a
// second time.
QString writeFailure(const QString &projectPath, const QString &reason)
{
    return QStringLiteral("Le projet %1 n'a pas pu être enregistré : %2").arg(projectPath, reason);
}

} // namespace

bool isProjectNameCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QString newProjectPath(const QString &folder, const QString &name)
{
    QString base = folder;
    // "/srv/www//" and "Site" give "/srv/www/Site.kvp". The size test keeps the root "/" whole,
    // giving "/Site.kvp".
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + name + QStringLiteral(".kvp");
}

NewProjectProblem checkNewProject(const QString &name, const QString &folder)
{
    if (name.isEmpty())
        return { NewProjectField::Name, QStringLiteral("Veuillez entrer un nom de projet") };
    if (folder.isEmpty())
        return { NewProjectField::Folder, QStringLiteral("Veuillez entrer le chemin du projet") };
    if (!QFileInfo(folder).isDir())
        return { NewProjectField::Folder, QStringLiteral("L'emplacement specifié n'est pas accessible") };
    return {};
}

bool ProjectFile::isProjectPath(const QString &path)
{
    return QFileInfo(path).fileName().toLower().endsWith(QStringLiteral(".kvp"));
}

QString ProjectFile::displayName(const QString &path)
{
    // In "C:\site\index.htm" the last separator is at 7, so the name starts at 8. Without a
    // separator both searches give -1 and the whole text is kept.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

bool ProjectFile::entryExists(const QString &path)
{
    // A relative path would be looked up in the current directory; the "default" placeholder is
    // turned away here too.
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QStringList ProjectFile::readEntries(const QString &projectPath)
{
    const IniFile ini(projectPath);
    const qsizetype count = ini.keys(section).size();
    QStringList entries;
    entries.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        entries.append(ini.readString(section, QString::number(i), missingEntry()));
    return entries;
}

QString ProjectFile::firstEntry(const QString &projectPath)
{
    return IniFile(projectPath).readString(section, QStringLiteral("0"));
}

void ProjectFile::load(const QString &projectPath)
{
    close();
    m_path = projectPath;
    m_entries = readEntries(projectPath);
}

void ProjectFile::startNew(const QString &projectPath)
{
    close();
    m_path = projectPath;
}

void ProjectFile::close()
{
    m_path.clear();
    m_entries.clear();
}

bool ProjectFile::add(const QStringList &paths, QString *error)
{
    // The error text is left untouched here, which lets a caller tell "no project open" from a
    // failed write.
    if (!isOpen())
        return false;
    IniFile ini(m_path);
    for (const QString &entry : paths) {
        // The entry count is the next key, so each append must follow its own write: with two
        // entries the paths go to "2", then "3".
        if (!ini.writeString(section, QString::number(m_entries.size()), entry)) {
            if (error)
                *error = writeFailure(m_path, ini.errorString());
            return false;
        }
        m_entries.append(entry);
    }
    return true;
}

bool ProjectFile::removeAt(int index, QString *error)
{
    if (!isOpen() || index < 0 || index >= m_entries.size())
        return false;
    // Working on a copy leaves the entries intact on every failure below.
    QStringList remaining = m_entries;
    remaining.removeAt(index);
    // The path stays set after the file is removed: the project is still open, with no entries,
    // and can take files again.
    if (remaining.isEmpty()) {
        QFile file(m_path);
        if (file.exists() && !file.remove()) {
            if (error)
                *error = writeFailure(m_path, file.errorString());
            return false;
        }
    } else {
        // Numbering afresh closes the gap: removing index 1 from a, b, c writes 0=a and 1=c.
        QByteArray text = "[Fichiers]\n";
        for (qsizetype i = 0; i < remaining.size(); ++i)
            text += QByteArray::number(i) + '=' + remaining.at(i).toUtf8() + '\n';
        QString reason;
        if (!writeFileAtomically(m_path, text, &reason)) {
            if (error)
                *error = writeFailure(m_path, reason);
            return false;
        }
    }
    m_entries = remaining;
    return true;
}

} // namespace kestrava
