#pragma once
// The "Explorateur" page of the side panel: a volume selector, a folder tree and the current folder's
// files under one of twenty type filters, with the pop-up menu PopupMenu2 (open, link, add to the
// project, delete, rename, copy, move, filters, favourite folders). The page's controls are made, and
// the folder listed, when it is first shown.

#include "frame/on_first_use.h"
#include "projects/explorer_listing.h"
#include "projects/favourites.h"
#include "projects/file_icons.h"
#include "workspace/window_services.h"

#include <QObject>

#include <functional>

class QActionGroup;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;
class QTreeView;
class QWidget;

namespace kestrava {

class FileCommands;
class ProjectPanel;
class TForm20;

class ExplorerPanel : public QObject
{
    Q_OBJECT
public:
    ExplorerPanel(const WindowServices &services, QTabWidget &sidePanel, QLabel &info, FileCommands &files,
        ProjectPanel &projects);

    QWidget *explorateur = nullptr;
    // Made with the page, null until it is first shown.
    QComboBox *lecteur = nullptr;
    QTreeView *rep = nullptr;
    QSplitter *spfic = nullptr;
    QListWidget *fichier = nullptr;
    QMenu *PopupMenu2 = nullptr;

    // Makes the page now if it was never shown.
    void ensureBuilt();
    QString currentFolder() const { return m_folder; }
    QString filterWord() const { return m_filter; }
    const QList<ExplorerEntry> &entries() const { return m_entries; }
    TForm20 *favouritesDialog() { return m_favouritesDialog.get(); }

    void setFolder(const QString &folder);
    void setFilter(const QString &word);
    void Rafraichir1Click();
    void Editer1Click();
    void Ouvrirtouslesfichiers1Click();
    void Faireunlien1Click();
    void Ouvrir2Click();
    void Ajouterauprojet1Click();
    void Supprimer3Click();
    void Renommer1Click();
    void Copiervers1Click();
    void Deplacervers1Click();
    void PopupMenu2Popup();
    void Ajouterledossieractifauxfavoris1Click();
    void Organiserlesfavoris1Click();
    void openFavourite(const QString &folder);

    // Tests replace the desktop's "open".
    void setUrlOpener(std::function<bool(const QString &)> open) { m_openUrl = std::move(open); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPage();
    void buildFilterMenu();
    void listFolder();
    int focusedRow() const;
    QStringList selectedPaths() const;
    void openPaths(const QStringList &paths);
    void copyOrMove(bool move);
    void report(const QString &error);
    void showInfo();

    WindowServices m_services;
    QTabWidget &m_sidePanel;
    QLabel &m_info;
    QWidget *m_fileViewport = nullptr; // the file list's viewport, whose tooltips the panel answers
    FileCommands &m_files;
    ProjectPanel &m_projects;
    Favourites m_favourites;
    FileIcons m_icons;
    QFileSystemModel *m_model = nullptr;
    QActionGroup *m_filterGroup = nullptr;
    QString m_folder;
    QString m_filter = QStringLiteral("support");
    QList<ExplorerEntry> m_entries;
    std::function<bool(const QString &)> m_openUrl;
    OnFirstUse<TForm20> m_favouritesDialog;
};

} // namespace kestrava
