/*
 * Carries out the explorer's file commands on one path at a time and returns a text that is empty
 * on success and otherwise holds the French message for the user. hasTrash decides both what
 * deleteQuestion announces and which way remove goes, so the question and the deletion agree. The
 * other commands work out the destination first and refuse an existing one before changing
 * anything, except that rename accepts an unchanged name.
 */
#include "projects/explorer_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kestrava::explorer_files {
namespace {

// Reads errno, so it has to run right after the failed call, before another library call can
// change it.
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The trash of the home's volume is the desktop's; other volumes have one only when a ".Trash-<uid>"
// or ".Trash" folder can be made at their root, which QFile::moveToTrash tries itself.
QString trashFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Le fichier %1 n'a pas pu être supprimé : %2").arg(path, reason);
}

// Keeps only the last part of the path: "/a/b.txt" into "/c" gives "/c/b.txt".
QString target(const QString &path, const QString &folder)
{
    return QDir(folder).filePath(QFileInfo(path).fileName());
}

} // namespace

bool hasTrash(const QString &path)
{
    // The volume is looked up from the folder that holds the entry, so a symbolic link counts for
    // the volume it lies on, not for its target's.
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    const QStorageInfo home(QDir::homePath());
    return volume.isValid() && volume.rootPath() == home.rootPath();
}

QString deleteQuestion(const QString &path)
{
    if (hasTrash(path))
        return QStringLiteral("Etes-vous sûr de vouloir supprimer ce fichier ?");
    return QStringLiteral("Etes-vous sûr de vouloir supprimer ce fichier ?\nCe volume n'a pas de corbeille : la "
                          "suppression est définitive.");
}

QString remove(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return trashFailure(path, QStringLiteral("le fichier n'existe pas"));
    if (hasTrash(path)) {
        // A failed move to the trash ends here and does not go on to the permanent deletion, which
        // the question did not announce.
        if (file.moveToTrash())
            return {};
        return trashFailure(path, file.errorString());
    }
    if (file.remove())
        return {};
    return trashFailure(path, file.errorString());
}

QString rename(const QString &path, const QString &newName)
{
    if (newName.contains(QLatin1Char('/')))
        return QStringLiteral("Le nom \"%1\" contient \"/\" : un fichier ne peut être renommé que dans son dossier.")
            .arg(newName);
    if (newName.isEmpty() || newName == QLatin1String(".") || newName == QLatin1String(".."))
        return QStringLiteral("Le nom \"%1\" n'est pas un nom de fichier.").arg(newName);
    const QString destination = QFileInfo(path).dir().filePath(newName);
    // An unchanged name counts as success. This test must precede the existence check, which would
    // find the file itself and refuse.
    if (destination == path)
        return {};
    // rename(2) silently replaces an existing file, so this check has to come before it.
    if (QFileInfo::exists(destination))
        return QStringLiteral("Le fichier %1 existe déjà : il n'a pas été remplacé.").arg(destination);
    // rename(2) itself, so that the system's reason reaches the user.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(destination).constData()) != 0)
        return QStringLiteral("Le fichier %1 n'a pas pu être renommé : %2").arg(path, systemReason());
    return {};
}

QString copyTo(const QString &path, const QString &folder)
{
    const QString destination = target(path, folder);
    // Copying into the file's own folder also ends here, since the destination is then the file
    // itself.
    if (QFileInfo::exists(destination))
        return QStringLiteral("Le fichier %1 existe déjà : il n'a pas été remplacé.").arg(destination);
    QFile file(path);
    if (!file.copy(destination))
        return QStringLiteral("Le fichier %1 n'a pas pu être copié : %2").arg(path, file.errorString());
    return {};
}

QString moveTo(const QString &path, const QString &folder)
{
    const QString destination = target(path, folder);
    if (QFileInfo::exists(destination))
        return QStringLiteral("Le fichier %1 existe déjà : il n'a pas été remplacé.").arg(destination);
    QFile file(path);
    // QFile::rename falls back to copying the file and removing the source where the system cannot
    // rename, as between two volumes.
    if (!file.rename(destination))
        return QStringLiteral("Le fichier %1 n'a pas pu être déplacé : %2").arg(path, file.errorString());
    return {};
}

} // namespace kestrava::explorer_files
