/*
 * Stores keyword lists as UTF-8 text files and shows their entries as rows of a list widget.
 * Reading, testing and deleting accept a name that stays inside the folder, because names() may
 * offer a file made by hand, while writing demands isValidName(). The object keeps nothing but the
 * data folder, so each call looks at the disk afresh. On the widget side, addListEntries() stores
 * a long entry beside its cut text and listEntry() gets it back.
 */
#include "insertion/user_lists.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

#include <algorithm>

namespace kestrava {

namespace {

// The role under which an item keeps its whole entry when it shows it cut.
constexpr int kWholeEntryRole = Qt::UserRole;

} // namespace

QString shownEntry(const QString &entry)
{
    // An entry of 200 characters is shown as it is; one of 201 becomes its first 200 and the dots,
    // or its first 199 when the cut would split a surrogate pair.
    if (entry.size() <= kShownEntryLength)
        return entry;
    qsizetype cut = kShownEntryLength;
    // Never half a character outside the Basic Multilingual Plane.
    if (entry.at(cut - 1).isHighSurrogate())
        --cut;
    return entry.left(cut) + QStringLiteral("...");
}

void addListEntries(QListWidget *list, const QStringList &entries)
{
    for (const QString &entry : entries) {
        auto *item = new QListWidgetItem(shownEntry(entry));
        if (entry.size() > kShownEntryLength)
            item->setData(kWholeEntryRole, entry);
        // The list owns the item from here on, so it is not deleted in this function.
        list->addItem(item);
    }
}

QString listEntry(const QListWidgetItem *item)
{
    // An item without this role gives an invalid QVariant, which means its text was never cut.
    const QVariant whole = item->data(kWholeEntryRole);
    return whole.isValid() ? whole.toString() : item->text();
}

UserLists::UserLists(QString dataDir) : m_dataDir(std::move(dataDir)) { }

QString UserLists::folder() const
{
    return m_dataDir + QStringLiteral("/template");
}

bool UserLists::ensureFolder() const
{
    return QDir().mkpath(folder());
}

bool UserLists::isValidName(const QString &name)
{
    // all_of() is true for an empty range, so the empty name needs its own test.
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    });
}

QString UserLists::shownName(const QString &fileName)
{
    qsizetype end = 0;
    while (end < fileName.size() && fileName.at(end) != QLatin1Char('.') && fileName.at(end) >= QLatin1Char(' '))
        ++end;
    return fileName.left(end);
}

QStringList UserLists::names() const
{
    // If the folder cannot be made, the listing below simply comes back empty.
    ensureFolder();
    const QStringList files = QDir(folder()).entryList(
        { QStringLiteral("*.kvq") }, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString &file : files) {
        const QString name = shownName(file);
        // A file named just ".kvq" has nothing before its first dot and is left out.
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

bool UserLists::staysInFolder(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String("..")
        && name != QLatin1String(".");
}

QString UserLists::path(const QString &name) const
{
    return folder() + QLatin1Char('/') + name + QStringLiteral(".kvq");
}

bool UserLists::exists(const QString &name) const
{
    return staysInFolder(name) && QFile::exists(path(name));
}

std::optional<QStringList> UserLists::read(const QString &name, QString *error) const
{
    if (!staysInFolder(name))
        return std::nullopt;
    const TextReadResult file = readListTextFile(path(name), kUserListMaxLineLength);
    if (!file.ok) {
        if (error)
            *error = file.error;
        return std::nullopt;
    }
    QString text = QString::fromUtf8(file.editorBytes);
    // CR LF goes first: replacing lone CRs before it would turn each pair into two breaks and add
    // an empty entry.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // write() ends each entry with a break, so "a\nb\n" splits into "a", "b" and an empty piece.
    // One piece is dropped, which keeps an empty last entry and makes an empty file an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool UserLists::write(const QString &name, const QStringList &entries, QString *error) const
{
    if (!isValidName(name)) {
        if (error)
            *error = QStringLiteral("Nom de liste invalide : %1").arg(name);
        return false;
    }
    ensureFolder();
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + '\n';
    return writeFileAtomically(path(name), bytes, error);
}

bool UserLists::remove(const QString &name) const
{
    return staysInFolder(name) && QFile::remove(path(name));
}

} // namespace kestrava
