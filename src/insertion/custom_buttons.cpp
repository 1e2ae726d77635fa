/*
 * Keeps each custom button in two places: the shown flag, name and image path in an ini file, the
 * text in the settings key. Reading joins both halves under one slot number; save and remove turn
 * down a slot outside 1 to kSlots before touching either. Whether a slot is free depends on its
 * flag alone, not on what else is stored there. Save and remove leave the ini file's error text in
 * m_error, where it stays until the next attempt on a valid slot.
 */
#include "insertion/custom_buttons.h"

#include "platform/ini_file.h"

#include <QDir>
#include <QFileInfo>

namespace kestrava {

bool iconFileExists(const QString &path)
{
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isFile();
}

CustomButtonStore::CustomButtonStore(QString iniPath, SettingsKey scripts)
    : m_iniPath(std::move(iniPath)), m_scripts(std::move(scripts))
{ }

QString CustomButtonStore::section(int slot)
{
    return QStringLiteral("B") + QString::number(slot);
}

QString CustomButtonStore::scriptName(int slot)
{
    return QStringLiteral("script") + QString::number(slot);
}

namespace {

CustomButton readSlot(const IniFile &ini, const QString &section)
{
    CustomButton button;
    // Only the exact text "1" counts as in use; "0", a missing key or any other text means the
    // slot is out of use.
    button.inUse
        = ini.readString(section, QStringLiteral("affiche"), CustomButtonStore::kMissing) == QLatin1String("1");
    button.name = ini.readString(section, QStringLiteral("nom"), CustomButtonStore::kMissing);
    button.icon = ini.readString(section, QStringLiteral("icone"), CustomButtonStore::kMissing);
    return button;
}

} // namespace

CustomButton CustomButtonStore::button(int slot) const
{
    CustomButton button = readSlot(IniFile(m_iniPath), section(slot));
    button.script = m_scripts.read(scriptName(slot));
    return button;
}

QList<CustomButton> CustomButtonStore::buttons() const
{
    const IniFile ini(m_iniPath);
    QStringList names;
    for (int slot = 1; slot <= kSlots; ++slot)
        names.append(scriptName(slot));
    // The lookup by slot - 1 below needs one text per name in the order of names: slot 3 takes
    // index 2.
    const QStringList scripts = m_scripts.read(names);
    QList<CustomButton> all;
    for (int slot = 1; slot <= kSlots; ++slot) {
        all.append(readSlot(ini, section(slot)));
        all.last().script = scripts.at(slot - 1);
    }
    return all;
}

QList<int> CustomButtonStore::usedSlots() const
{
    const IniFile ini(m_iniPath);
    QList<int> used;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (readSlot(ini, section(slot)).inUse)
            used.append(slot);
    }
    return used;
}

std::optional<int> CustomButtonStore::freeSlot() const
{
    const QList<int> used = usedSlots();
    // The lowest gap wins: with slots 1, 2 and 4 in use, the answer is 3.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!used.contains(slot))
            return slot;
    }
    return std::nullopt;
}

bool CustomButtonStore::save(int slot, const CustomButton &button) const
{
    if (slot < 1 || slot > kSlots)
        return false;
    IniFile ini(m_iniPath);
    const QString name = section(slot);
    // The chain stops at the first failed write, and the text is stored only once all three have
    // gone through.
    const bool written = ini.writeString(name, QStringLiteral("affiche"), QStringLiteral("1"))
        && ini.writeString(name, QStringLiteral("icone"), button.icon)
        && ini.writeString(name, QStringLiteral("nom"), button.name);
    m_error = ini.errorString();
    if (written)
        m_scripts.write(scriptName(slot), button.script);
    return written;
}

bool CustomButtonStore::remove(int slot) const
{
    if (slot < 1 || slot > kSlots)
        return false;
    IniFile ini(m_iniPath);
    // An unreadable file would look empty: nothing could be known about the slots to move.
    const bool done = ini.errorString().isEmpty() && shiftDown(ini, slot);
    m_error = ini.errorString();
    return done;
}

bool CustomButtonStore::shiftDown(IniFile &ini, int slot) const
{
    const auto markUnused = [&ini](int target) {
        // A slot already out of use keeps its section as it is: a fresh installation gets no empty sections.
        if (!readSlot(ini, section(target)).inUse)
            return true;
        return ini.writeString(section(target), QStringLiteral("affiche"), QStringLiteral("0"));
    };
    // Removing slot 2 while 1 to 4 are in use copies 3 into 2 and 4 into 3, then finds 5 unused
    // and marks 4 unused. The loop must go upwards, so that each slot is read before the next
    // round overwrites it.
    for (int later = slot + 1; later <= kSlots; ++later) {
        CustomButton moved = readSlot(ini, section(later));
        if (!moved.inUse) {
            if (!markUnused(later - 1))
                return false;
            continue;
        }
        moved.script = m_scripts.read(scriptName(later));
        const QString target = section(later - 1);
        if (!ini.writeString(target, QStringLiteral("affiche"), QStringLiteral("1"))
            || !ini.writeString(target, QStringLiteral("nom"), moved.name)
            || !ini.writeString(target, QStringLiteral("icone"), moved.icon))
            return false;
        m_scripts.write(scriptName(later - 1), moved.script);
    }
    // No later slot can move into the last one. When slot 15 itself is removed, the loop does not
    // run and this line does the whole removal.
    return markUnused(kSlots);
}

} // namespace kestrava
