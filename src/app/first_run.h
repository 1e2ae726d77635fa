#pragma once
// What every start writes into the settings key before the windows exist: the defaults of a first run
// (each only where the value is missing) and the install entries that point to this copy of Kestrava.

#include "platform/settings_key.h"

#include <functional>

namespace kestrava {

// True when this is a first run: "Avertissement", "cc", "temp" and "ligne" are all empty.
bool isFirstRun(const SettingsKey &key);
// Writes each default that reads as empty; the code toolbar page order comes with "Avertissement".
void seedDefaults(const SettingsKey &key);
// "rep" = the data folder (with a trailing slash), and the desktop's entries for Kestrava.
void writeInstallEntries(const SettingsKey &key, const QString &dataDir, const QString &programPath);

// The folders of the data folder that Kestrava's commands write into ("modele", "couleurs",
// "Corrections", "template", "extensions"), made when missing, so that each command finds its folder
// from the first run on.
void createDataFolders(const QString &dataDir);

class PromptService;
// A settings file Kestrava cannot use (see settingsFileUsable) is set aside under a new name and the user
// is told so: Kestrava then starts as on a first run. `beforeTelling` runs just before the message.
enum class SettingsCheck { Usable, SetAside, Unusable /* could not be renamed: Kestrava cannot start */ };
SettingsCheck setAsideUnusableSettings(
    const QString &file, PromptService &prompts, const std::function<void()> &beforeTelling = {});

} // namespace kestrava
