#pragma once
// The "Projet" page of the side panel and the project commands of "&Projet", "&Fichier" and the upper
// toolbar: one open project at a time, its member files listed by name and opened by double-click.
// The page's controls are made when it is first shown.

#include "frame/on_first_use.h"
#include "projects/file_icons.h"
#include "projects/project_file.h"
#include "workspace/window_services.h"

#include <QObject>

class QListWidget;
class QTabWidget;
class QToolButton;
class QWidget;

namespace kestrava {

class FileCommands;
class TForm40;

class ProjectPanel : public QObject
{
    Q_OBJECT
public:
    ProjectPanel(const WindowServices &services, QTabWidget &sidePanel, FileCommands &files);

    QWidget *prj = nullptr;
    // Made with the page, null until it is first shown.
    QListWidget *lprj = nullptr;
    QToolButton *SpeedButton137 = nullptr; // "Ajouter un fichier au projet"
    QToolButton *SpeedButton138 = nullptr; // "Supprimer du projet"
    QToolButton *SpeedButton139 = nullptr; // "Nouveau projet"
    QToolButton *SpeedButton141 = nullptr; // "Ouvrir un projet"
    QToolButton *SpeedButton140 = nullptr; // "Fermer le projet"

    const ProjectFile &project() const { return m_project; }
    bool isProjectOpen() const { return m_project.isOpen(); }
    // The new-project dialog, made now if it does not exist yet.
    TForm40 *newProjectDialog() { return m_newDialog.get(); }

    // Makes the project file at `path` the open project and shows its page.
    void LoadProject(const QString &path);
    // Appends the paths to the open project (the explorer's "Ajouter au projet").
    void addPaths(const QStringList &paths);

    void SpeedButton137Click();
    void SpeedButton138Click();
    void SpeedButton139Click();
    void SpeedButton141Click();
    void SpeedButton140Click();
    void lprjDblClick();
    void prjShow();

signals:
    // The project was opened, replaced or closed.
    void projectChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPage();
    void refreshList();
    void refreshCommands();
    void showPage();
    void removeSelected(bool ask);
    void showFailure(const QString &text);

    WindowServices m_services;
    QTabWidget &m_sidePanel;
    FileCommands &m_files;
    ProjectFile m_project;
    FileIcons m_icons;
    OnFirstUse<TForm40> m_newDialog;
};

} // namespace kestrava
