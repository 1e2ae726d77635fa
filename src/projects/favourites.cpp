/*
 * Keeps an ordered list of folders in an ini file under numbered keys. read() and add() take the
 * number of keys as the list's length, so the store relies on numbering that runs from 0 without a
 * gap. No list is kept in memory: both open the file again at each call. moveUp() and moveDown()
 * only reorder the caller's list, which lasts once it is given to save().
 */
#include "projects/favourites.h"

#include "platform/ini_file.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>

namespace kestrava {
namespace {

const QString section = QStringLiteral("Repertoire");

} // namespace

Favourites::Favourites(const QString &dataDir) : m_path(QDir(dataDir).filePath(QStringLiteral("favoris.ini"))) { }

QStringList Favourites::read() const
{
    const IniFile ini(m_path);
    const qsizetype count = ini.keys(section).size();
    QStringList folders;
    // With the keys 0, 1 and 3 the count is 3: number 2 gives "default" and key 3 is not reached.
    for (qsizetype i = 0; i < count; ++i)
        folders.append(ini.readString(section, QString::number(i), QStringLiteral("default")));
    return folders;
}

Favourites::Added Favourites::add(const QString &folder, QString *error) const
{
    IniFile ini(m_path);
    const qsizetype count = ini.keys(section).size();
    for (qsizetype i = 0; i < count; ++i)
        if (ini.readString(section, QString::number(i), QStringLiteral("default")) == folder)
            return Added::Duplicate;
    // With keys 0 to n-1 the count is the next free key: after two folders the third goes under
    // "2".
    if (!ini.writeString(section, QString::number(count), folder)) {
        if (error)
            *error = ini.errorString();
        return Added::Failed;
    }
    return Added::Yes;
}

bool Favourites::save(const QStringList &folders, QString *error) const
{
    if (folders.isEmpty()) {
        QFile file(m_path);
        // A file that is already absent counts as an empty store, hence success.
        if (!file.exists() || file.remove())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray text = "[Repertoire]\n";
    for (qsizetype i = 0; i < folders.size(); ++i)
        text += QByteArray::number(i) + '=' + folders.at(i).toUtf8() + '\n';
    return writeFileAtomically(m_path, text, error);
}

int Favourites::moveUp(QStringList &folders, int index)
{
    if (index < 0 || index >= folders.size() || folders.size() < 2)
        return index;
    if (index == 0) {
        // A move, not a swap, keeps the others in order: A B C becomes B C A.
        folders.move(0, folders.size() - 1);
        return int(folders.size()) - 1;
    }
    folders.swapItemsAt(index, index - 1);
    return index - 1;
}

int Favourites::moveDown(QStringList &folders, int index)
{
    if (index < 0 || index >= folders.size() || folders.size() < 2)
        return index;
    if (index == folders.size() - 1) {
        folders.move(index, 0);
        return 0;
    }
    folders.swapItemsAt(index, index + 1);
    return index + 1;
}

} // namespace kestrava
