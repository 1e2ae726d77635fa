#pragma once
// The user keyword lists: one file "<name>.kvq" a list in the folder "template" of the data folder, one
// entry a line. A list name is made of the letters A to Z and a to z only, so it can never leave the
// folder or hide behind another name.

#include <QString>
#include <QStringList>

#include <optional>

class QListWidget;
class QListWidgetItem;

namespace kestrava {

// How many characters of an entry a list shows. A longer entry is shown cut, followed by "...":
// laying out one line of a megabyte stalls the window on every paint of the list.
inline constexpr qsizetype kShownEntryLength = 200;

// The text a list shows for an entry.
QString shownEntry(const QString &entry);
// Adds entries to a list, each shown as shownEntry() and kept whole by its item.
void addListEntries(QListWidget *list, const QStringList &entries);
// The whole entry an item of such a list stands for (its text for an item added otherwise).
QString listEntry(const QListWidgetItem *item);

// A list made from a minified script holds lines of a megabyte and more; the file's own bound
// (kListMaxBytes) is the entry's.
inline constexpr qsizetype kUserListMaxLineLength = qsizetype(5) * 1024 * 1024;

class UserLists
{
public:
    explicit UserLists(QString dataDir);

    // "<dataDir>/template".
    QString folder() const;
    bool ensureFolder() const;

    static bool isValidName(const QString &name);
    // The name a list file is shown under: its file name cut at the first dot or control character.
    static QString shownName(const QString &fileName);

    // The lists of the folder, alphabetically (case ignored); the folder is created when missing.
    QStringList names() const;
    QString path(const QString &name) const;
    bool exists(const QString &name) const;
    // A list's entries; nothing when its file cannot be read or is past the bounds of a list
    // (readListTextFile(), an entry at most kUserListMaxLineLength characters), with one French
    // sentence naming the file in *error.
    std::optional<QStringList> read(const QString &name, QString *error = nullptr) const;
    // Writes (or replaces) a list; a name that is not valid is refused.
    bool write(const QString &name, const QStringList &entries, QString *error = nullptr) const;
    bool remove(const QString &name) const;

private:
    // A name shown in `type` may come from any file name of the folder: it must stay inside it.
    static bool staysInFolder(const QString &name);

    QString m_dataDir;
};

} // namespace kestrava
