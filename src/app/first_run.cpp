#include "app/first_run.h"

#include "platform/desktop_integration.h"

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

} // namespace kestrava
