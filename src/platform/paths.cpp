/*
 * Builds each location from an environment variable or a fallback below the home folder, and
 * creates the program's own folders at the moment they are asked for.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kestrava::paths {
namespace {

// An unset, empty or relative variable gives the fallback, which must start with a slash as it is
// appended directly: "/home/u" and "/.config" make "/home/u/.config".
QString fromEnv(const char *name, const QString &fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(name);
    // The base-directory rules ignore relative values.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + fallbackBelowHome;
}

QString ensured(const QString &dir)
{
    QDir().mkpath(dir);
    return dir;
}

QString ensuredPrivate(const QString &dir)
{
    QDir().mkpath(dir);
    // Applied on each call, so a folder that already existed with wider permissions is narrowed
    // too.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

} // namespace

QString configHome()
{
    return fromEnv("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}
QString dataHome()
{
    return fromEnv("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}
QString configDir()
{
    return ensured(configHome() + QStringLiteral("/Kestrava"));
}
QString dataDir()
{
    return ensured(dataHome() + QStringLiteral("/Kestrava"));
}
QString settingsFile()
{
    return configDir() + QStringLiteral("/Kestrava.conf");
}

QString runtimeDir()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The system's folder must already exist and be writable; otherwise the cache location serves.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()
        && QFileInfo(runtime).isWritable())
        return ensuredPrivate(runtime + QStringLiteral("/kestrava"));
    const QString cache = fromEnv("XDG_CACHE_HOME", QStringLiteral("/.cache"));
    return ensuredPrivate(cache + QStringLiteral("/Kestrava/runtime"));
}

} // namespace kestrava::paths
