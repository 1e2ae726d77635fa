#pragma once
// The settings key: Kestrava's per-user preferences, one ini-format file with the sub-keys "Onglet" and
// "Script" as groups. Every access opens the file, acts and closes it, so that two running copies and a
// user editing the file by hand always see the stored values; nothing is cached here.

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrava {

class SettingsKey
{
public:
    // A key stored in `file`; `subKey` names a group of it ("Onglet", "Script"), empty for the key itself.
    explicit SettingsKey(QString file, QString subKey = {});

    SettingsKey subKey(const QString &name) const;

    // An absent value reads as the empty string.
    QString read(const QString &name) const;
    // Several values as they stand at one moment, in the order of `names` (the file is opened once).
    QStringList read(const QStringList &names) const;
    void write(const QString &name, const QString &value) const;

    // The three integer values ("largeur", "hauteur", "FExplorateur"): nothing when absent or not a number.
    std::optional<int> readInteger(const QString &name) const;
    void writeInteger(const QString &name, int value) const;

    bool exists(const QString &name) const;
    void remove(const QString &name) const;
    QStringList names() const;

    QString file() const { return m_file; }

private:
    QString key(const QString &name) const;

    QString m_file;
    QString m_group;
};

// Whether Kestrava can use the settings file `file`: absent, or read by the ini reader without error and
// no larger than kLargestSettingsFile. A larger one would be read again at every access and stall
// the program; one the reader rejects would lose the values it holds at the next write.
constexpr qint64 kLargestSettingsFile = qint64(16) * 1024 * 1024;
bool settingsFileUsable(const QString &file);
// Renames the file to "<file>.illisible-<date and time>" beside it (another number after it if that
// name is taken) and returns the new name; empty when it cannot be renamed. Nothing is deleted.
QString setSettingsFileAside(const QString &file);

} // namespace kestrava
