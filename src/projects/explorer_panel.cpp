/*
 * Runs the explorer page: its first Show event reaches eventFilter, and ensureBuilt then makes the
 * controls, restores the saved filter and folder and lists the files. Folder changes go through
 * setFolder and filter choices through setFilter; both save the choice and, once the page exists,
 * have listFolder fill m_entries and the list widget row for row. The commands turn a list row
 * into a path through m_entries, some for the whole selection, others for the one focused row.
 * Changes on disk are left to explorer_files, whose error texts go to report.
 */
#include "projects/explorer_panel.h"

#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "frame/settings_values.h"
#include "frame/snippet_insertion.h"
#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "platform/shell.h"
#include "projects/explorer_files.h"
#include "projects/favourites_dialog.h"
#include "projects/project_panel.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QStorageInfo>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>

namespace kestrava {
namespace {

constexpr int kTreeFloor = 25; // `rep` never gets lower than this

// "/" first, then the home folder, then the other mounted volumes that hold files.
QStringList volumes()
{
    QStringList roots { QStringLiteral("/"), QDir::homePath() };
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // The contains test keeps "/" from appearing twice, and the home folder too when it is a
        // volume of its own.
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    return roots;
}

} // namespace

// Adds an empty page and binds the commands; the controls stay null until ensureBuilt. The window
// is the panel's QObject parent and so destroys it, while the tab widget takes over the page.
ExplorerPanel::ExplorerPanel(
    const WindowServices &services, QTabWidget &sidePanel, QLabel &info, FileCommands &files, ProjectPanel &projects)
    : QObject(&services.window),
      m_services(services),
      m_sidePanel(sidePanel),
      m_info(info),
      m_files(files),
      m_projects(projects),
      m_favourites(services.context.dataDir),
      m_openUrl(&shell::openUrl)
{
    setObjectName(QStringLiteral("ExplorerPanel"));
    m_favouritesDialog = OnFirstUse<TForm20>(
        [this] { return m_services.menus.adopt(new TForm20(m_services.context.prompts, &m_services.window)); });

    explorateur = new QWidget;
    explorateur->setObjectName(QStringLiteral("explorateur"));
    explorateur->installEventFilter(this);
    m_sidePanel.insertTab(0, explorateur, QStringLiteral("Explorateur"));

    CommandSet &commands = m_services.commands;
    PopupMenu2 = commands.menu(QStringLiteral("PopupMenu2"));
    // Makes m_filterGroup, which setFilter and ensureBuilt use without a null test, so it cannot
    // wait for the page.
    buildFilterMenu();
    commands.bind(QStringLiteral("Editer1"), [this] { Editer1Click(); });
    commands.bind(QStringLiteral("Ouvrirtouslesfichiers1"), [this] { Ouvrirtouslesfichiers1Click(); });
    commands.bind(QStringLiteral("Faireunlien1"), [this] { Faireunlien1Click(); });
    commands.bind(QStringLiteral("Ouvrir2"), [this] { Ouvrir2Click(); });
    commands.bind(QStringLiteral("Ajouterauprojet1"), [this] { Ajouterauprojet1Click(); });
    commands.bind(QStringLiteral("Supprimer3"), [this] { Supprimer3Click(); });
    commands.bind(QStringLiteral("Renommer1"), [this] { Renommer1Click(); });
    commands.bind(QStringLiteral("Copiervers1"), [this] { Copiervers1Click(); });
    commands.bind(QStringLiteral("Deplacervers1"), [this] { Deplacervers1Click(); });
    commands.bind(QStringLiteral("Rafraichir1"), [this] { Rafraichir1Click(); });
    commands.bind(
        QStringLiteral("Ajouterledossieractifauxfavoris1"), [this] { Ajouterledossieractifauxfavoris1Click(); });
    commands.bind(QStringLiteral("Organiserlesfavoris1"), [this] { Organiserlesfavoris1Click(); });
    // The menu's states are worked out just before each display, so the commands need not keep
    // them up to date.
    connect(PopupMenu2, &QMenu::aboutToShow, this, &ExplorerPanel::PopupMenu2Popup);
}

// Adds the actions in the order of explorerFilters(), so that a filter's row is also its place in
// m_filterGroup; setFilter and ensureBuilt tick actions by that number. The group is exclusive:
// ticking one action clears the others.
void ExplorerPanel::buildFilterMenu()
{
    QMenu *menu = m_services.commands.menu(QStringLiteral("Filtre1"));
    m_filterGroup = new QActionGroup(menu);
    for (const ExplorerFilter &filter : explorerFilters()) {
        QAction *item = menu->addAction(QString::fromUtf8(filter.caption));
        item->setObjectName(QLatin1String(filter.item));
        item->setCheckable(true);
        item->setChecked(m_filter == QLatin1String(filter.word));
        m_filterGroup->addAction(item);
        const QString word = QLatin1String(filter.word);
        // triggered is not emitted by setChecked, so the tick made in setFilter does not call
        // setFilter again.
        connect(item, &QAction::triggered, this, [this, word] { setFilter(word); });
    }
}

// Returning true consumes an event; whatever is not handled goes on to the base class. Keys and
// focus changes arrive at the list itself, tooltips at its viewport, which is why both are
// watched.
bool ExplorerPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == explorateur && event->type() == QEvent::Show) {
        ensureBuilt();
    } else if (fichier && watched == fichier) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Editer1Click();
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Delete && fichier->count() > 0) {
                Supprimer3Click();
                return true;
            }
            if (key == Qt::Key_F2 && fichier->count() > 0) {
                Renommer1Click();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // The line describes a file of this list, so it is emptied when the list loses the
            // focus. The event still goes on to the list.
            m_info.clear();
        }
    } else if (event->type() == QEvent::ToolTip && watched == m_fileViewport) {
        // (Compared with the viewport kept when the list was made: while the list is being destroyed its
        // viewport still sends events, and the list is no longer a list to ask for it.)
        // The information of the entry under the pointer, worked out when asked for.
        auto *help = static_cast<QHelpEvent *>(event);
        // The position is relative to the viewport, as itemAt expects. With no item under the
        // pointer the row is -1, and a tooltip still on screen is hidden.
        const int row = fichier->row(fichier->itemAt(help->pos()));
        if (row >= 0 && row < m_entries.size()) {
            const ExplorerEntry &entry = m_entries.at(row);
            const QFileInfo info(entry.path);
            QToolTip::showText(
                help->globalPos(), explorerToolTip(entry.name, info.size(), info.lastModified()), fichier->viewport());
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// A non-null fichier marks the page as built, so later calls return at once. setFolder, called at
// the end, calls this method again; that ends there because buildPage has already set fichier.
void ExplorerPanel::ensureBuilt()
{
    if (fichier)
        return;
    buildPage();
    // The saved filter and folder; without them, every supported file of the home folder.
    const QStringList saved = m_services.context.settings.read({ setting::explorerFilter, setting::explorerFolder });
    // The setting counts from 1: "3" gives row 2, "cgi". Text that is no number, or a number
    // outside 1 to 20, gives row 18, "support".
    bool isNumber = false;
    const int number = saved.at(0).toInt(&isNumber);
    // Assigned directly rather than through setFilter, which would list files before m_folder is
    // known and write the setting back.
    m_filter = QLatin1String(explorerFilters().at(isNumber && number >= 1 && number <= 20 ? number - 1 : 18).word);
    m_filterGroup->actions().at(explorerFilterIndex(m_filter))->setChecked(true);
    const QString folder = saved.at(1);
    // A saved folder that is gone gives way to the home folder, and setFolder then writes that to
    // the settings.
    setFolder(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath());
}

void ExplorerPanel::buildPage()
{
    auto *column = new QVBoxLayout(explorateur);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *Panel2 = new QWidget(explorateur);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *row = new QHBoxLayout(Panel2);
    row->setContentsMargins(0, 0, 0, 0);
    lecteur = new QComboBox(Panel2);
    lecteur->setObjectName(QStringLiteral("lecteur"));
    lecteur->setMinimumWidth(161);
    // Each item's text is the volume's path, which the activated handler below passes to
    // setFolder.
    for (const QString &root : volumes())
        lecteur->addItem(m_icons.iconFor(root, true), root);
    row->addWidget(lecteur);
    row->addStretch(1);
    column->addWidget(Panel2);

    spfic = new QSplitter(Qt::Vertical, explorateur);
    spfic->setObjectName(QStringLiteral("spfic"));
    spfic->setChildrenCollapsible(false);
    spfic->setHandleWidth(3);
    column->addWidget(spfic, 1);

    m_model = new QFileSystemModel(this);
    // Only folders enter the tree, so the path of its current index can go to setFolder as it is.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    m_model->setRootPath(QStringLiteral("/"));
    rep = new QTreeView(spfic);
    rep->setObjectName(QStringLiteral("rep"));
    rep->setModel(m_model);
    rep->setHeaderHidden(true);
    // Leaves column 0, the name; the model's other columns, such as size and date, are hidden.
    for (int section = 1; section < m_model->columnCount(); ++section)
        rep->hideColumn(section);
    // Together with setChildrenCollapsible(false), this stops the splitter from closing the tree
    // completely.
    rep->setMinimumHeight(kTreeFloor);

    fichier = new QListWidget(spfic);
    fichier->setObjectName(QStringLiteral("fichier"));
    // Several files can be selected for opening or adding to the project; delete, rename, copy and
    // move take the focused row alone.
    fichier->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fichier->setUniformItemSizes(true);
    fichier->setContextMenuPolicy(Qt::CustomContextMenu);
    fichier->installEventFilter(this);
    // Kept because eventFilter compares against it even while the list is being destroyed.
    m_fileViewport = fichier->viewport();
    m_fileViewport->installEventFilter(this);
    spfic->addWidget(rep);
    spfic->addWidget(fichier);
    spfic->setSizes({ 192, 300 });

    connect(lecteur, &QComboBox::activated, this, [this](int index) { setFolder(lecteur->itemText(index)); });
    // Must follow setModel, which gives the view a new selection model. The comparison with
    // m_folder ends the loop in which setFolder moves the tree and the tree reports the move back
    // here.
    connect(rep->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid() && m_model->filePath(current) != m_folder)
            setFolder(m_model->filePath(current));
    });
    connect(fichier, &QListWidget::itemDoubleClicked, this, &ExplorerPanel::Editer1Click);
    connect(fichier, &QListWidget::itemClicked, this, &ExplorerPanel::showInfo);
    // For a scrolling view the position is relative to the viewport, not to the widget, so the
    // viewport converts it to screen coordinates.
    connect(fichier, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &at) { PopupMenu2->popup(fichier->viewport()->mapToGlobal(at)); });
}

// Shows a folder, building the page first if needed. It does not check that the folder exists:
// ensureBuilt and openFavourite do so before calling, and a folder that cannot be read gives an
// empty list.
void ExplorerPanel::setFolder(const QString &folder)
{
    ensureBuilt();
    // Set before the tree moves, because the tree's handler compares against it. Cleaning gives
    // one spelling per path: "/home/a/../b/" becomes "/home/b".
    m_folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QModelIndex index = m_model->index(m_folder);
    // With no index for the folder, the tree stays where it is and the files are still listed.
    if (index.isValid() && rep->currentIndex() != index) {
        rep->setCurrentIndex(index);
        rep->scrollTo(index);
    }
    m_services.context.settings.write(setting::explorerFolder, m_folder);
    listFolder();
}

// An unknown word is ignored before anything changes. The row is saved plus one, as ensureBuilt
// expects: "cgi", row 2, is written as "3".
void ExplorerPanel::setFilter(const QString &word)
{
    const int row = explorerFilterIndex(word);
    if (row < 0)
        return;
    m_filter = word;
    m_filterGroup->actions().at(row)->setChecked(true);
    m_services.context.settings.write(setting::explorerFilter, QString::number(row + 1));
    // Without a page the choice is only kept, ticked and written; ensureBuilt later takes the
    // filter from the settings.
    if (fichier)
        listFolder();
}

// Keeps the rule the commands depend on: row n of fichier is entry n of m_entries. Sorting or
// removing items in the widget alone would make them act on the wrong file. Needs fichier, so
// callers make sure the page exists.
void ExplorerPanel::listFolder()
{
    m_entries = listExplorerFolder(m_folder, m_filter);
    fichier->setUpdatesEnabled(false);
    fichier->clear();
    // Each item adds itself to the list given as its parent, which then owns it; clear() deletes
    // the previous ones.
    for (const ExplorerEntry &entry : std::as_const(m_entries))
        new QListWidgetItem(m_icons.iconFor(entry.name, entry.folder), entry.name, fichier);
    // NoUpdate makes the first row current without selecting it: delete or rename have a file to
    // act on, while selectedPaths stays empty until the user selects something.
    if (!m_entries.isEmpty())
        fichier->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    fichier->setUpdatesEnabled(true);
}

void ExplorerPanel::Rafraichir1Click()
{
    ensureBuilt();
    listFolder();
}

// Gives -1 without a page or entries, and row 0 when the list has no usable current row. Any other
// result is a valid index into m_entries, so callers test only for a negative row.
int ExplorerPanel::focusedRow() const
{
    if (!fichier || m_entries.isEmpty())
        return -1;
    const int row = fichier->currentRow();
    return row >= 0 && row < m_entries.size() ? row : 0;
}

// Paths come in list order, not in the order of selection. The current row counts only if it is
// selected as well.
QStringList ExplorerPanel::selectedPaths() const
{
    QStringList paths;
    if (!fichier)
        return paths;
    for (int row = 0; row < fichier->count() && row < m_entries.size(); ++row)
        if (fichier->item(row)->isSelected())
            paths.append(m_entries.at(row).path);
    return paths;
}

void ExplorerPanel::showInfo()
{
    const int row = focusedRow();
    if (row < 0)
        return;
    const ExplorerEntry &entry = m_entries.at(row);
    const QFileInfo info(entry.path);
    m_info.setText(explorerInfoLine(entry.name, info.size(), info.lastModified()));
}

// Skips folders and files that have disappeared since the listing. The recent files signal is sent
// once after the loop rather than once per file. Giving the editor the focus takes it from the
// list, which clears the information line through eventFilter.
void ExplorerPanel::openPaths(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile())
            m_files.openOrActivate(path);
    }
    emit m_files.recentChanged();
    if (Editor *editor = m_services.documents.activeEditor())
        editor->setFocus();
}

void ExplorerPanel::Editer1Click()
{
    openPaths(selectedPaths());
}

void ExplorerPanel::Ouvrirtouslesfichiers1Click()
{
    QStringList paths;
    // The paths are copied before the first file opens, so the loop does not depend on m_entries,
    // and the disabled page takes no input until it ends.
    for (const ExplorerEntry &entry : std::as_const(m_entries))
        paths.append(entry.path);
    explorateur->setEnabled(false);
    openPaths(paths);
    explorateur->setEnabled(true);
}

void ExplorerPanel::Faireunlien1Click()
{
    const int row = focusedRow();
    Editor *editor = m_services.documents.activeEditor();
    if (row < 0 || !editor)
        return;
    const QString path = m_entries.at(row).path;
    // A single arg call fills both places, so the path is the link's address and its visible text.
    snippets::append(editor, QStringLiteral("<a href=\"%1\">%1</a>").arg(path));
}

void ExplorerPanel::Ouvrir2Click()
{
    const int row = focusedRow();
    if (row >= 0)
        m_openUrl(m_entries.at(row).path);
}

void ExplorerPanel::Ajouterauprojet1Click()
{
    // The pop-up menu hides this command when no project is open; the test covers calls that come
    // another way.
    if (m_projects.isProjectOpen())
        m_projects.addPaths(selectedPaths());
}

// Takes the result of an explorer_files call directly: an empty text means success and shows
// nothing.
void ExplorerPanel::report(const QString &error)
{
    if (!error.isEmpty())
        m_services.context.prompts.message(
            &m_services.window, QStringLiteral("Kestrava"), error, MessageIcon::Error, Button::Ok);
}

void ExplorerPanel::Supprimer3Click()
{
    const int row = focusedRow();
    if (row < 0)
        return;
    // A copy, so the file named in the question is the one deleted even if the list is filled
    // again while the box is open.
    const QString path = m_entries.at(row).path;
    if (m_services.context.prompts.message(&m_services.window, QStringLiteral("Suppression de fichier"),
            explorer_files::deleteQuestion(path), MessageIcon::Question, Button::Yes | Button::No)
        != Button::Yes)
        return;
    report(explorer_files::remove(path));
    // Listed again after a failure too, so the page shows what is really on disk.
    listFolder();
}

void ExplorerPanel::Renommer1Click()
{
    const int row = focusedRow();
    if (row < 0)
        return;
    const ExplorerEntry entry = m_entries.at(row);
    const std::optional<QString> name = m_services.context.prompts.input(
        &m_services.window, QStringLiteral("Renommer"), QStringLiteral("Entrer le nouveau nom du fichier"), entry.name);
    // Stopping on an empty name here avoids the error that explorer_files::rename returns for one.
    // An unchanged name goes through and does nothing.
    if (!name || name->isEmpty())
        return;
    report(explorer_files::rename(entry.path, *name));
    listFolder();
}

void ExplorerPanel::copyOrMove(bool move)
{
    const int row = focusedRow();
    if (row < 0)
        return;
    const QString path = m_entries.at(row).path;
    const std::optional<QString> folder
        = m_services.context.prompts.folder(&m_services.window, QStringLiteral("Repertoire de destination"), m_folder);
    if (!folder || folder->isEmpty())
        return;
    report(move ? explorer_files::moveTo(path, *folder) : explorer_files::copyTo(path, *folder));
    // A copy needs no new listing: into the folder shown it is refused, because the file's own
    // name is already taken there.
    if (move)
        listFolder();
}

void ExplorerPanel::Copiervers1Click()
{
    copyOrMove(false);
}

void ExplorerPanel::Deplacervers1Click()
{
    copyOrMove(true);
}

// Sets the menu's states from the list, the project and the favourites. The null test matters
// because the menu can be asked for before the page exists.
void ExplorerPanel::PopupMenu2Popup()
{
    CommandSet &commands = m_services.commands;
    const bool any = fichier && fichier->count() > 0;
    for (const char *name : { "Editer1", "Faireunlien1", "Ouvrir2" })
        commands.action(QLatin1String(name))->setEnabled(any);
    commands.menu(QStringLiteral("Fichier2"))->setEnabled(any);
    commands.action(QStringLiteral("Ajouterauprojet1"))->setVisible(any && m_projects.isProjectOpen());
    QAction *addCurrent = commands.action(QStringLiteral("Ajouterledossieractifauxfavoris1"));
    // Enabled again each time, since the loop below may have disabled it for an earlier folder.
    addCurrent->setEnabled(true);

    QMenu *list = commands.menu(QStringLiteral("Dossiersfavoris1"));
    // clear() deletes the actions the menu owns, and their connections with them, so repeated
    // displays do not pile up. The favourites are read anew and so include the latest changes.
    list->clear();
    const QStringList folders = m_favourites.read();
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString folder = folders.at(i);
        QAction *item = list->addAction(folder);
        item->setData(int(i));
        connect(item, &QAction::triggered, this, [this, folder] { openFavourite(folder); });
        // The folder already shown can be neither reopened nor added again. The comparison is on
        // the exact text, in the cleaned form that setFolder gives m_folder.
        if (folder == m_folder) {
            item->setEnabled(false);
            addCurrent->setEnabled(false);
        }
    }
}

void ExplorerPanel::openFavourite(const QString &folder)
{
    // The folder may have gone since it was saved, and setFolder would then show an empty list.
    // The favourite itself is left in place.
    if (QFileInfo(folder).isDir()) {
        setFolder(folder);
        return;
    }
    m_services.context.prompts.message(&m_services.window, QStringLiteral("Kestrava"),
        QStringLiteral("Le dossier spécifié n'existe plus"), MessageIcon::Information, Button::Ok);
}

void ExplorerPanel::Ajouterledossieractifauxfavoris1Click()
{
    // m_folder is empty until the page has been built.
    ensureBuilt();
    QString error;
    switch (m_favourites.add(m_folder, &error)) {
    case Favourites::Added::Yes:
        break;
    case Favourites::Added::Duplicate:
        m_services.context.prompts.message(&m_services.window, QStringLiteral("Kestrava"),
            QStringLiteral("Le dossier actif existe déjà dans les favoris"), MessageIcon::Information, Button::Ok);
        break;
    case Favourites::Added::Failed:
        report(QStringLiteral("Les favoris n'ont pas pu être enregistrés : %1").arg(error));
        break;
    }
}

void ExplorerPanel::Organiserlesfavoris1Click()
{
    TForm20 *dialog = favouritesDialog();
    // The dialog is kept between uses, so it is filled from the saved list each time; changes
    // dropped by an earlier cancel do not come back.
    dialog->setFolders(m_favourites.read());
    if (m_services.context.prompts.runDialog(dialog) != QDialog::Accepted)
        return;
    QString error;
    if (!m_favourites.save(dialog->folders(), &error))
        report(QStringLiteral("Les favoris n'ont pas pu être enregistrés : %1").arg(error));
}

} // namespace kestrava
