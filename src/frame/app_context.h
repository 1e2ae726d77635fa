#pragma once
// What the main window and its collaborators are handed at construction: the settings key, the prompt
// service and the data folder. Tests build one over a temporary folder and scripted prompts.

#include "platform/settings_key.h"

#include <QString>

namespace kestrava {

class PromptService;

struct AppContext
{
    SettingsKey settings;
    PromptService &prompts;
    QString dataDir; // "rep": templates, colour schemes, lists
};

} // namespace kestrava
