#pragma once
// A Kestrava project: a ".kvp" ini file whose section "Fichiers" holds the absolute paths of its
// member files under the keys "0", "1", ... in project order. The open project keeps the entries in
// memory, always as they are on disk: a change that cannot be written leaves both as they were.

#include <QString>
#include <QStringList>

namespace kestrava {

// The new-project dialog: the name takes only the letters A to Z and a to z.
bool isProjectNameCharacter(QChar c);
// The project path of a name in a folder: folder/name.kvp.
QString newProjectPath(const QString &folder, const QString &name);
enum class NewProjectField { None, Name, Folder };
struct NewProjectProblem
{
    NewProjectField field = NewProjectField::None;
    QString message; // empty when the fields are right
};
// Checks the fields in the dialog's order: the name, the folder, the folder's existence.
NewProjectProblem checkNewProject(const QString &name, const QString &folder);

class ProjectFile
{
public:
    // The text that stands for a key missing from a gapped file; it behaves as a missing file.
    static QString missingEntry() { return QStringLiteral("default"); }

    // True when the extension, in lower case, is ".kvp".
    static bool isProjectPath(const QString &path);
    // What the list shows for an entry: the file name, whichever separator the path was written with.
    static QString displayName(const QString &path);
    // An entry can be opened only when it names an existing file by an absolute POSIX path (a path
    // written on Windows, "C:\site\index.htm", names nothing here).
    static bool entryExists(const QString &path);

    // The keys 0 to n-1 of "Fichiers" (n the number of keys), read by number; a missing number
    // gives missingEntry(). A missing file gives no entry.
    static QStringList readEntries(const QString &projectPath);
    // The first entry, or empty when the file has no key "0".
    static QString firstEntry(const QString &projectPath);

    bool isOpen() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    const QStringList &entries() const { return m_entries; }

    // Makes the file at that path the open project (a missing file gives an empty project).
    void load(const QString &projectPath);
    // A new project: nothing is written until a file is added.
    void startNew(const QString &projectPath);
    void close();

    // Appends the paths in order, each written at once as the next key. On a failure the paths
    // already written stay, the others are not added, and error says why in French.
    bool add(const QStringList &paths, QString *error = nullptr);
    // Removes the entry and rewrites the file with the keys 0 to n-1 in one atomic step; with no
    // entry left the file is removed. On a failure nothing changes, on disk or in memory.
    bool removeAt(int index, QString *error = nullptr);

private:
    QString m_path;
    QStringList m_entries;
};

} // namespace kestrava
