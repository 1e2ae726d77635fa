#pragma once
// Handing things to the desktop: opening a file or address with its usual program, and starting a
// program with an argument list (never through a shell command line).

#include <QString>
#include <QStringList>

namespace kestrava::shell {

bool openUrl(const QString &fileOrAddress);
bool startProgram(const QString &program, const QStringList &arguments);
// The long, absolute form of a path given on a command line: absolute, cleaned, symbolic links kept.
QString absolutePath(const QString &path);

} // namespace kestrava::shell
