#pragma once
// Where Kestrava keeps its settings, its data files and its private run-time files, following the
// freedesktop base-directory variables so that a test (or a user) can move all of it by setting them.

#include <QString>

namespace kestrava::paths {

// $XDG_CONFIG_HOME (else ~/.config).
QString configHome();
// $XDG_DATA_HOME (else ~/.local/share).
QString dataHome();
// $XDG_CONFIG_HOME/Kestrava: Kestrava.conf (the settings key) and Kestrava.ini.
QString configDir();
// $XDG_DATA_HOME/Kestrava: the data folder, "rep" for the rest of the program. Created when missing.
QString dataDir();
// $XDG_RUNTIME_DIR/kestrava (else a folder under the cache location), created with mode 0700.
QString runtimeDir();
// The settings key file.
QString settingsFile();

} // namespace kestrava::paths
