/*
 * Opens files or addresses, launches detached programs and normalises paths for the desktop.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace kestrava::shell {

bool openUrl(const QString &fileOrAddress)
{
    // An absolute path skips URL parsing, so a "#" in a file name stays part of it.
    const QUrl url = QFileInfo(fileOrAddress).isAbsolute() ? QUrl::fromLocalFile(fileOrAddress)
                                                           : QUrl::fromUserInput(fileOrAddress);
    return QDesktopServices::openUrl(url);
}

bool startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

QString absolutePath(const QString &path)
{
    if (path.isEmpty())
        return path;
    // Cleaning is textual: "/a/link/../b" becomes "/a/b".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace kestrava::shell
