#pragma once
// The custom buttons' definitions: fifteen slots whose shown flag, name and image path live in sections
// "B1" to "B15" of Kestrava.ini and whose texts live in the values "script1" to "script15" of the
// settings sub-key "Script". Every call reads or writes the files afresh; nothing is kept in memory.

#include "platform/settings_key.h"

#include <QList>
#include <QString>
#include <optional>

namespace kestrava {

class IniFile;

struct CustomButton
{
    bool inUse = false; // "affiche" is "1"
    QString name; // "nom": the button's hint and its entry in the list
    QString icon; // "icone": full path of the button's image
    QString script; // the text a click inserts
};

// Whether `path` names an existing file that can serve as a button's image. Only absolute paths count:
// Kestrava's working folder is arbitrary, and a missing "icone" key reads as the relative "defaut".
bool iconFileExists(const QString &path);

class CustomButtonStore
{
public:
    static constexpr int kSlots = 15;
    // What a key missing from Kestrava.ini reads as.
    static inline const QString kMissing = QStringLiteral("defaut");

    // `iniPath` is Kestrava.ini, `scripts` the settings sub-key "Script".
    CustomButtonStore(QString iniPath, SettingsKey scripts);

    // Slot 1 to 15; its fields as stored, missing ini keys reading "defaut" and a missing script as empty.
    CustomButton button(int slot) const;
    // The fifteen slots in order (index 0 is slot 1), read in one go.
    QList<CustomButton> buttons() const;
    // The slots in use, in increasing order.
    QList<int> usedSlots() const;

    // The slot a new button takes: the first one not in use, nothing when all fifteen are.
    std::optional<int> freeSlot() const;
    bool isFull() const { return !freeSlot(); }

    // Writes the slot's name, image and text and marks it in use.
    bool save(int slot, const CustomButton &button) const;
    // Takes the slot out of use and moves every later slot down by one, so the slots in use stay the
    // first ones. The texts, names and images of slots that fall out of use stay stored.
    bool remove(int slot) const;

    QString iniPath() const { return m_iniPath; }
    // Why the last save or removal failed (Kestrava.ini could not be read or written), or empty.
    QString errorString() const { return m_error; }

private:
    static QString section(int slot);
    static QString scriptName(int slot);
    bool shiftDown(IniFile &ini, int slot) const;

    QString m_iniPath;
    SettingsKey m_scripts;
    mutable QString m_error;
};

} // namespace kestrava
