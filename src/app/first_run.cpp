/*
 * Prepares the settings and data folders at start-up. setAsideUnusableSettings belongs before the
 * first read of the settings, and isFirstRun before seedDefaults, which fills the notice value
 * that isFirstRun tests. Seeding skips values that are not empty, so later starts keep the user's
 * choices.
 */
#include "app/first_run.h"

#include "frame/settings_values.h"
#include "platform/desktop_integration.h"
#include "platform/prompt_service.h"

#include <QDir>
#include <QFileInfo>

namespace kestrava {

bool isFirstRun(const SettingsKey &key)
{
    for (const setting::Value &value :
        { setting::notice, setting::colourCoding, setting::previewFile, setting::lineNumbers }) {
        if (!key.read(value).isEmpty())
            return false;
    }
    return true;
}

void seedDefaults(const SettingsKey &key)
{
    // The notice value also guards the page order: the pages, numbered from 1, are written only
    // along with it, so an order changed later is not overwritten.
    if (key.read(setting::notice).isEmpty()) {
        key.write(setting::notice, QString::fromUtf8(setting::notice.firstRun));
        const SettingsKey pages = key.subKey(setting::pageOrder);
        int number = 1;
        for (const char *word : setting::firstRunPageOrder)
            pages.write(QString::number(number++), QString::fromUtf8(word));
    }
    // An empty stored value counts as missing, so one that was cleared gets its default back at
    // the next start.
    for (const setting::Value &value : setting::firstRunValues) {
        if (key.read(value).isEmpty())
            key.write(value, QString::fromUtf8(value.firstRun));
    }
}

void writeInstallEntries(const SettingsKey &key, const QString &dataDir, const QString &programPath)
{
    // The stored folder ends in a slash either way: "/data" becomes "/data/" and "/data/" stays as
    // it is.
    key.write(setting::dataFolder, dataDir.endsWith(QLatin1Char('/')) ? dataDir : dataDir + QLatin1Char('/'));
    registerWithDesktop(programPath);
}

void createDataFolders(const QString &dataDir)
{
    for (const char *folder : { "modele", "couleurs", "Corrections", "template", "extensions" })
        QDir(dataDir).mkpath(QLatin1String(folder));
}

SettingsCheck setAsideUnusableSettings(
    const QString &file, PromptService &prompts, const std::function<void()> &beforeTelling)
{
    if (settingsFileUsable(file))
        return SettingsCheck::Usable;
    const QString aside = setSettingsFileAside(file);
    // Runs only when there is a message to show, so a start with usable settings does not wait for
    // the fonts here.
    if (beforeTelling)
        beforeTelling();
    const QString text = aside.isEmpty()
        ? QStringLiteral("Le fichier des réglages « %1 » est illisible ou trop volumineux, et il n'a pas pu être "
                         "renommé. Déplacez-le ou renommez-le, puis relancez Kestrava.")
              .arg(file)
        : QStringLiteral("Le fichier des réglages « %1 » est illisible ou trop volumineux. Il a été mis de côté, "
                         "sans rien effacer, sous le nom « %2 », et Kestrava démarre avec les réglages d'une "
                         "première exécution.")
              .arg(file, QFileInfo(aside).fileName());
    prompts.message(nullptr, QStringLiteral("Kestrava"), text, MessageIcon::Warning, Button::Ok);
    // An empty new name means the file is still in place, so the caller has to stop, as
    // runKestrava does by returning 1.
    return aside.isEmpty() ? SettingsCheck::Unusable : SettingsCheck::SetAside;
}

} // namespace kestrava
