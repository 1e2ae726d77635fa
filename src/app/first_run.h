#pragma once
// What every start writes into the settings key before the windows exist: the defaults of a first run
// (each only where the value is missing) and the install entries that point to this copy of Kestrava.

#include "platform/settings_key.h"

namespace kestrava {

// True when this is a first run: "Avertissement", "cc", "temp" and "ligne" are all empty.
bool isFirstRun(const SettingsKey &key);
// Writes each default that reads as empty; the code toolbar page order comes with "Avertissement".
void seedDefaults(const SettingsKey &key);
// "rep" = the data folder (with a trailing slash), and the desktop's entries for Kestrava.
void writeInstallEntries(const SettingsKey &key, const QString &dataDir, const QString &programPath);

} // namespace kestrava
