/*
 * Reads and writes string and integer values in one ini file through a QSettings object made for
 * each call, so a key holds only a file path and a group prefix. Single values are addressed by
 * the full name from key(), while names() enters the group instead. Both writers compare with the
 * stored value first. The free functions at the end judge the whole file and rename it out of the
 * way.
 */
#include "platform/settings_key.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace kestrava {

SettingsKey::SettingsKey(QString file, QString subKey) : m_file(std::move(file)), m_group(std::move(subKey)) { }

SettingsKey SettingsKey::subKey(const QString &name) const
{
    // Groups nest: "A" then "B" gives the prefix "A/B", which QSettings takes as a path of groups.
    return SettingsKey(m_file, m_group.isEmpty() ? name : m_group + QLatin1Char('/') + name);
}

QString SettingsKey::key(const QString &name) const
{
    return m_group.isEmpty() ? name : m_group + QLatin1Char('/') + name;
}

QString SettingsKey::read(const QString &name) const
{
    const QSettings settings(m_file, QSettings::IniFormat);
    return settings.value(key(name)).toString();
}

QStringList SettingsKey::read(const QStringList &names) const
{
    const QSettings settings(m_file, QSettings::IniFormat);
    QStringList values;
    values.reserve(names.size());
    for (const QString &name : names)
        values.append(settings.value(key(name)).toString());
    return values;
}

void SettingsKey::write(const QString &name, const QString &value) const
{
    QSettings settings(m_file, QSettings::IniFormat);
    // An unchanged value leaves the file alone: rewriting it costs a synced write for nothing.
    const QVariant stored = settings.value(key(name));
    // isValid() tells an absent value from a stored empty one, so writing "" to a new name still
    // creates it.
    if (stored.isValid() && stored.toString() == value)
        return;
    settings.setValue(key(name), value);
}

std::optional<int> SettingsKey::readInteger(const QString &name) const
{
    const QSettings settings(m_file, QSettings::IniFormat);
    const QVariant value = settings.value(key(name));
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // The ini reader returns text, so "12" gives 12 while "12px" fails to convert and gives
    // nullopt.
    const int number = value.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

void SettingsKey::writeInteger(const QString &name, int value) const
{
    QSettings settings(m_file, QSettings::IniFormat);
    bool isNumber = false;
    // An absent value converts to 0 with isNumber false, so a first write of 0 is still stored.
    if (settings.value(key(name)).toInt(&isNumber) == value && isNumber)
        return;
    settings.setValue(key(name), value);
}

bool SettingsKey::exists(const QString &name) const
{
    const QSettings settings(m_file, QSettings::IniFormat);
    return settings.contains(key(name));
}

void SettingsKey::remove(const QString &name) const
{
    QSettings settings(m_file, QSettings::IniFormat);
    settings.remove(key(name));
}

QStringList SettingsKey::names() const
{
    QSettings settings(m_file, QSettings::IniFormat);
    if (!m_group.isEmpty())
        settings.beginGroup(m_group);
    // Names inside deeper groups are left out.
    return settings.childKeys();
}

bool settingsFileUsable(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return true;
    // Checked before QSettings is constructed, which would parse the whole file.
    if (info.size() > kLargestSettingsFile)
        return false;
    const QSettings settings(file, QSettings::IniFormat);
    return settings.status() != QSettings::FormatError;
}

QString setSettingsFileAside(const QString &file)
{
    const QString base = file + QStringLiteral(".illisible-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = base;
    // Tries base, then base-2, base-3 and so on.
    for (int k = 2; QFileInfo::exists(aside); ++k)
        aside = base + QLatin1Char('-') + QString::number(k);
    return QFile::rename(file, aside) ? aside : QString();
}

} // namespace kestrava
