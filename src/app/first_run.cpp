#include "app/first_run.h"

#include "platform/desktop_integration.h"
#include "platform/prompt_service.h"

#include <QDir>
#include <QFileInfo>

namespace kestrava {
namespace {

struct Default
{
    const char *name;
    const char *value;
};

// Written in this order, each only when it reads as empty.
constexpr Default kDefaults[] = {
    {"cc", "1"},   {"temp", "c:\\tmp.htm"}, {"ptaille", "10"}, {"ligne", "1"},
    {"tabulation", "4"}, {"BHTML", "0"}, {"BPHP", "0"}, {"CorrectionA", "0"},
};

constexpr const char *kPageOrder[] = {"Html",  "Javascript", "Formulaire", "Tableau",  "Cadre",
                                      "Titre", "Font",       "Liste",      "Lien",     "I-Explorer",
                                      "Netscape", "Caractère", "Autres",   "Personnalisation"};

const char *const kNotice = "Ne modifiez et ne supprimez pas les informations contenu ci-dessous SVP Merci";

} // namespace

bool isFirstRun(const SettingsKey &key)
{
    for (const char *name : {"Avertissement", "cc", "temp", "ligne"}) {
        if (!key.read(QLatin1String(name)).isEmpty())
            return false;
    }
    return true;
}

void seedDefaults(const SettingsKey &key)
{
    if (key.read(QStringLiteral("Avertissement")).isEmpty()) {
        key.write(QStringLiteral("Avertissement"), QString::fromUtf8(kNotice));
        const SettingsKey pages = key.subKey(QStringLiteral("Onglet"));
        int number = 1;
        for (const char *word : kPageOrder)
            pages.write(QString::number(number++), QString::fromUtf8(word));
    }
    for (const Default &value : kDefaults) {
        if (key.read(QLatin1String(value.name)).isEmpty())
            key.write(QLatin1String(value.name), QString::fromUtf8(value.value));
    }
}

void writeInstallEntries(const SettingsKey &key, const QString &dataDir, const QString &programPath)
{
    key.write(QStringLiteral("rep"), dataDir.endsWith(QLatin1Char('/')) ? dataDir : dataDir + QLatin1Char('/'));
    registerWithDesktop(programPath);
}

void createDataFolders(const QString &dataDir)
{
    for (const char *folder : {"modele", "couleurs", "Corrections", "template", "extensions"})
        QDir(dataDir).mkpath(QLatin1String(folder));
}

SettingsCheck setAsideUnusableSettings(const QString &file, PromptService &prompts,
                                       const std::function<void()> &beforeTelling)
{
    if (settingsFileUsable(file))
        return SettingsCheck::Usable;
    const QString aside = setSettingsFileAside(file);
    if (beforeTelling)
        beforeTelling();
    const QString text =
        aside.isEmpty()
            ? QStringLiteral("Le fichier des réglages « %1 » est illisible ou trop volumineux, et il n'a pas pu être "
                             "renommé. Déplacez-le ou renommez-le, puis relancez Kestrava.")
                  .arg(file)
            : QStringLiteral("Le fichier des réglages « %1 » est illisible ou trop volumineux. Il a été mis de côté, "
                             "sans rien effacer, sous le nom « %2 », et Kestrava démarre avec les réglages d'une "
                             "première exécution.")
                  .arg(file, QFileInfo(aside).fileName());
    prompts.message(nullptr, QStringLiteral("Kestrava"), text, MessageIcon::Warning, Button::Ok);
    return aside.isEmpty() ? SettingsCheck::Unusable : SettingsCheck::SetAside;
}

} // namespace kestrava
