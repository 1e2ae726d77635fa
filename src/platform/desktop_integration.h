#pragma once
// Registers Kestrava with the user's desktop at every start, so that menus and file managers
// offer it and open Kestrava projects (*.kvp) with it, wherever the program has been moved to:
// a desktop entry, the project file type and the default application for that type, all under
// the user's own XDG folders. Nothing here is ever shown to the user; failures are only listed.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrava {

struct DesktopRegistration
{
    // Each true when the file is current afterwards, written now or already right:
    // $XDG_DATA_HOME/applications/kestrava.desktop,
    bool desktopEntryWritten = false;
    // $XDG_DATA_HOME/mime/packages/kestrava-project.xml,
    bool mimePackageWritten = false;
    // text/kvp=kestrava.desktop in $XDG_CONFIG_HOME/mimeapps.list.
    bool defaultApplicationSet = false;
    // The cache tools started (detached) because something changed, with their argument.
    QStringList toolsStarted;
    QStringList errors;

    bool ok() const { return errors.isEmpty(); }
};

// The project file type Kestrava owns.
inline constexpr char projectMimeType[] = "text/kvp";

// One argument of a desktop entry's Exec line, quoted and escaped as desktops parse it.
QString desktopExecArgument(const QString &argument);

// The desktop entry for the program at programPath; "kestrava" gives the installed copy's.
QByteArray desktopEntry(const QString &programPath);

// The shared-mime-info package that declares the project type.
QByteArray projectMimePackage();

// Writes whatever is missing or out of date (a file already right is left alone) and then, when
// something changed or the desktop's caches lack it, starts update-mime-database and
// update-desktop-database if they are installed. Never blocks on them, never throws.
DesktopRegistration registerWithDesktop(const QString &programPath);

} // namespace kestrava
