#pragma once
// Reading documents into slots and writing them back: the open dialog, recent files, save, save as,
// save all, dropped files, text-file conversion and file insertion. It also notices when another
// program changed a document's file, so that nobody's work is overwritten without a question.

#include "frame/app_context.h"
#include "platform/text_file.h"
#include "workspace/recent_files.h"

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace kestrava {

class DocumentSlots;

class FileCommands : public QObject
{
    Q_OBJECT
public:
    FileCommands(AppContext &context, DocumentSlots &documents, QWidget *window, QObject *parent = nullptr);

    // The active document's language mode word, which chooses the save dialog's type.
    void setModeProvider(std::function<QString()> provider) { m_mode = std::move(provider); }
    // Project files (".kvp", in any case) are not opened as text but made the open project by `load`,
    // which returns the project's first member (empty when it has none).
    void setProjectLoader(std::function<QString(const QString &)> load) { m_loadProject = std::move(load); }
    bool isProject(const QString &path) const;
    QString loadProject(const QString &path) { return m_loadProject(path); }

    // Opens `path` into a new slot; 0 (after telling the user why) when it cannot be read: no slot is
    // left pointing at a file that could not be read.
    int openFile(const QString &path);
    // The first open slot holding exactly `path`, else 0.
    int findOpenSlot(const QString &path) const;
    // The file named on the command line or handed over by a second start: its open tab, else a new one.
    int openOrActivate(const QString &path);
    // A new untitled document named `name` ("Sans Titre.htm") holding `text`.
    int newDocument(const QString &name, const QString &templateWord, const QString &text);
    // The untitled HTML page of start-up and of closing the last document.
    int newHtmlPage();

    // "Ouvrir...", a recent entry (1 to 10), dropped files, "Convertir un fichier texte...",
    // "Insérer un fichier...".
    void openWithDialog();
    void openRecent(int k);
    void openDropped(const QStringList &paths);
    void convertTextFile();
    void insertFile();

    // Each returns true only when the document is on disk afterwards; a cancelled dialog or a failed
    // write returns false and leaves the document as it was.
    bool save(int slot);
    bool saveAs(int slot);
    bool saveAll();

    RecentFiles recentFiles() const { return RecentFiles(m_context.settings); }
    void clearRecentFiles();

    // Asks, when the slot's file was changed by another program since Kestrava read or wrote it,
    // whether to reload it. Run when the document becomes active.
    void checkDiskChange(int slot);

signals:
    void saved(int slot);
    // Documents were opened or created: the language mode, menus and lists follow.
    void documentsOpened();
    void recentChanged();

private:
    int createSlot(const QString &path);
    // Opens without telling the user; `error` receives the system's text when the file cannot be read.
    int openFile(const QString &path, QString *error);
    bool writeSlot(int slot, const QString &path);
    bool changedOnDisk(int slot) const;
    // The file as it is now becomes the slot's reference for noticing changes by other programs.
    void remember(int slot, const QString &path);
    void reload(int slot);
    void showError(const QString &text);
    void addRecent(const QString &path);

    AppContext &m_context;
    DocumentSlots &m_documents;
    QWidget *m_window;
    std::function<QString()> m_mode;
    std::function<QString(const QString &)> m_loadProject;
    int m_openType;
    QString m_saveSuffix = QStringLiteral("htm");
    // Per slot, its file as Kestrava last read or wrote it.
    QHash<int, FileStamp> m_stamps;
};

} // namespace kestrava
