/*
 * Runs the project tab of the side panel: it opens, creates and closes a project, lists its files
 * and adds, removes or opens them. The open project is the one source of truth; the list widget is
 * rebuilt from it after each change, and commands and buttons are enabled according to whether a
 * project is open. The tab starts as an empty page whose controls are made when it is first shown
 * or a project is first loaded, so until then their pointers are null. Failures and questions go
 * to the user through the prompt service.
 */
#include "projects/project_panel.h"

#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "platform/prompt_service.h"
#include "projects/new_project_dialog.h"
#include "workspace/file_commands.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

namespace kestrava {
namespace {

const QString title = QStringLiteral("Projet");

struct AddFilter
{
    const char *description;
    const char *patterns;
};

// The types offered when adding files, the patterns as the Windows version wrote them.
constexpr AddFilter kAddFilters[] = {
    { "Fichiers html (.htm, *.html)", "*.htm;*.html;vtml;vtm" },
    { "Fichiers php (*.php, *.php?)", "*.php;*.php1;*.php2;*.php3;*.php4;*.phtml;*.phtm" },
    { "Fichiers cgi (*.cgi)", "*.cgi" },
    { "Fichiers perl (*.pl, *.perl)", "*.pl;*.perl" },
    { "Fichiers asp (*.asp, *.asa)", "*.asp;*.asa" },
    { "Fichiers jsp (*.jsp)", "*.jsp;*.jhtml;*.jhtm" },
    { "Fichiers Coldfusion (*.cfml, *.cfm)", "*.cfml;*.cfm;*.stml;*.stm" },
    { "Fichiers C/C++ (*.c, *.cpp)", "*.cpp;*.c;*.h;*.hpp" },
    { "Fichiers java (*.java)", "*.java" },
    { "Fichiers sql (*.sql)", "*.sql" },
    { "Fichiers Javascript (*.js)", "*.js" },
    { "Fichiers Xml (*.xml)", "*.xml" },
    { "Fichiers Xhtml (*.xhtml)", "*.xhtml;*.xhtm" },
    { "Fichiers SSI (*.shtml, *.shtm)", "*.shtml;*.shtm" },
    { "Fichiers CSS (*.css)", "*.css" },
    { "Fichiers Vbs (*.vbs)", "*.vbs" },
    { "Fichiers Vrml (*.wrl)", "*.wrl" },
    { "Fichiers Wap (*.wml)", "*.wml" },
    { "Tous les fichiers supportés",
        "*.html;*.htm;*.php;*.php?;*.phtml;*.phtm;*.cgi;*.pl;*.perl;*.shtml;*.shtm;*.asp;*.jsp;*.jhtml;*.jhtm;"
        "*.cfml;*.cfm;*.stml;*.stm;*.cpp;*.c;*.h;*.hpp;*.txt;*.log;*.java;*sql;*.js;*.xml;*.xhtml;*.vbs;*.css;"
        "*.asa;*.wrl;*.wml;vtml;vtm" },
};

// Qt name filters separate patterns with spaces, so "*.pl;*.perl" becomes "(*.pl *.perl)" after
// the description. The descriptions are read as UTF-8 because some contain accents.
QStringList addFilters()
{
    QStringList filters;
    for (const AddFilter &row : kAddFilters)
        filters.append(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(row.description),
            QString::fromLatin1(row.patterns).replace(QLatin1Char(';'), QLatin1Char(' '))));
    return filters;
}

// Without a matching theme icon the button would be blank, so it shows the first letter of its
// tip: "Nouveau projet" gives "N". The parent owns the button.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &tip, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    if (button->icon().isNull())
        button->setText(tip.left(1));
    button->setAutoRaise(true);
    return button;
}

} // namespace

// As a child of the window, the panel is deleted with it; the side panel and the file commands are
// held by reference and must outlive its use.
ProjectPanel::ProjectPanel(const WindowServices &services, QTabWidget &sidePanel, FileCommands &files)
    : QObject(&services.window), m_services(services), m_sidePanel(sidePanel), m_files(files)
{
    setObjectName(QStringLiteral("ProjectPanel"));
    // The dialog is made inside the factory, not here, and goes through adopt() before use.
    m_newDialog = OnFirstUse<TForm40>(
        [this] { return m_services.menus.adopt(new TForm40(m_services.context.prompts, &m_services.window)); });

    // Only the bare page is made now. The filter is installed before the tab is added, so that
    // even a first showing caused by addTab() reaches prjShow().
    prj = new QWidget;
    prj->setObjectName(QStringLiteral("prj"));
    prj->installEventFilter(this);
    m_sidePanel.addTab(prj, title);

    CommandSet &commands = m_services.commands;
    // The commands call the same methods as the page's buttons and work before those buttons
    // exist. Three names, "Ouvrir3", "Ouvrirunprojet1" and "SpeedButton86", all open a project.
    commands.bind(QStringLiteral("Nouveau2"), [this] { SpeedButton139Click(); });
    commands.bind(QStringLiteral("Ouvrir3"), [this] { SpeedButton141Click(); });
    commands.bind(QStringLiteral("Ajouterunfichier1"), [this] { SpeedButton137Click(); });
    commands.bind(QStringLiteral("Supprimer4"), [this] { SpeedButton138Click(); });
    commands.bind(QStringLiteral("Fermerleprojet1"), [this] { SpeedButton140Click(); });
    commands.bind(QStringLiteral("Ouvrirunprojet1"), [this] { SpeedButton141Click(); });
    commands.bind(QStringLiteral("SpeedButton86"), [this] { SpeedButton141Click(); });
    refreshCommands();
}

bool ProjectPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The Show event is only observed and goes on to the page. The Delete key follows the state of
    // the remove button, which exists whenever the list does, and is consumed once handled.
    if (watched == prj && event->type() == QEvent::Show) {
        prjShow();
    } else if (watched == lprj && event->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && SpeedButton138->isEnabled()) {
        removeSelected(true);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// To be called once, hence the test of `lprj` in both callers. The buttons are made before the
// list because eventFilter() reads SpeedButton138 as soon as the list sends a key.
void ProjectPanel::buildPage()
{
    auto *column = new QVBoxLayout(prj);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *Panel3 = new QWidget(prj);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *row = new QHBoxLayout(Panel3);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    SpeedButton137 = toolButton(Panel3, "SpeedButton137", QStringLiteral("Ajouter un fichier au projet"), "list-add");
    SpeedButton138 = toolButton(Panel3, "SpeedButton138", QStringLiteral("Supprimer du projet"), "list-remove");
    SpeedButton139 = toolButton(Panel3, "SpeedButton139", QStringLiteral("Nouveau projet"), "document-new");
    SpeedButton141 = toolButton(Panel3, "SpeedButton141", QStringLiteral("Ouvrir un projet"), "document-open");
    SpeedButton140 = toolButton(Panel3, "SpeedButton140", QStringLiteral("Fermer le projet"), "window-close");
    row->addWidget(SpeedButton137);
    row->addWidget(SpeedButton138);
    row->addSpacing(12);
    row->addWidget(SpeedButton139);
    row->addWidget(SpeedButton141);
    row->addWidget(SpeedButton140);
    row->addStretch(1);
    column->addWidget(Panel3);

    lprj = new QListWidget(prj);
    lprj->setObjectName(QStringLiteral("lprj"));
    // Every row is one line with an icon, so the view can measure one and use that size for all.
    lprj->setUniformItemSizes(true);
    lprj->installEventFilter(this);
    column->addWidget(lprj, 1);

    connect(SpeedButton137, &QToolButton::clicked, this, &ProjectPanel::SpeedButton137Click);
    connect(SpeedButton138, &QToolButton::clicked, this, &ProjectPanel::SpeedButton138Click);
    connect(SpeedButton139, &QToolButton::clicked, this, &ProjectPanel::SpeedButton139Click);
    connect(SpeedButton141, &QToolButton::clicked, this, &ProjectPanel::SpeedButton141Click);
    connect(SpeedButton140, &QToolButton::clicked, this, &ProjectPanel::SpeedButton140Click);
    connect(lprj, &QListWidget::itemDoubleClicked, this, &ProjectPanel::lprjDblClick);
    // Earlier calls of refreshList() did nothing for lack of a list, so a project opened before
    // this point gets its rows here.
    refreshList();
}

void ProjectPanel::prjShow()
{
    if (!lprj)
        buildPage();
    // buildPage() leaves the buttons enabled, so their state is set after it on each showing.
    SpeedButton137->setEnabled(m_project.isOpen());
    SpeedButton138->setEnabled(m_project.isOpen());
}

void ProjectPanel::refreshList()
{
    if (!lprj)
        return;
    lprj->clear();
    // One row per entry, in the same order: row numbers are used directly as indexes into the
    // project, so the list must not be sorted or filtered.
    for (const QString &entry : m_project.entries()) {
        auto *item = new QListWidgetItem(ProjectFile::displayName(entry), lprj);
        item->setIcon(m_icons.iconFor(entry, false));
        // Two entries in different folders can show the same name; the tip gives the full path.
        item->setToolTip(entry);
    }
}

void ProjectPanel::refreshCommands()
{
    const bool open = m_project.isOpen();
    m_services.commands.action(QStringLiteral("Ajouterunfichier1"))->setEnabled(open);
    m_services.commands.action(QStringLiteral("Supprimer4"))->setEnabled(open);
    // The buttons are created together in buildPage(), so testing one is enough.
    if (SpeedButton137) {
        SpeedButton137->setEnabled(open);
        SpeedButton138->setEnabled(open);
    }
}

void ProjectPanel::showPage()
{
    // This fills a list that already exists. If there is none, selecting the tab of a visible
    // panel sends Show and builds the page through prjShow(); otherwise it is built below. The
    // signal comes last, when project, list and commands agree.
    refreshList();
    refreshCommands();
    m_sidePanel.setCurrentWidget(prj);
    // A hidden side panel does not show the page: it is made here all the same.
    if (!lprj) {
        buildPage();
        refreshCommands();
    }
    emit projectChanged();
}

void ProjectPanel::LoadProject(const QString &path)
{
    m_project.load(path);
    showPage();
}

void ProjectPanel::addPaths(const QStringList &paths)
{
    QString error;
    const bool written = m_project.add(paths, &error);
    // The list is refreshed even after a failure, because the paths before the failing one stay in
    // the project: if the third of three fails, two new rows appear and then the message. A
    // refusal without a text stays silent.
    refreshList();
    if (!written && !error.isEmpty())
        showFailure(error);
}

void ProjectPanel::SpeedButton137Click()
{
    if (!m_project.isOpen())
        return;
    FileRequest request;
    request.title = QStringLiteral("Ajouter des fichiers au projet");
    request.filters = addFilters();
    // The last row of the table, "Tous les fichiers supportés", is preselected: 19 rows give index
    // 18. A new type must go above it.
    request.filterIndex = int(std::size(kAddFilters)) - 1;
    request.defaultSuffix = QStringLiteral("kvp");
    request.multiple = true;
    const FileAnswer answer = m_services.context.prompts.openFiles(&m_services.window, request);
    if (answer.accepted && !answer.files.isEmpty())
        addPaths(answer.files);
}

void ProjectPanel::SpeedButton138Click()
{
    removeSelected(true);
}

// `ask` is false only when the user has just agreed to the removal in lprjDblClick().
void ProjectPanel::removeSelected(bool ask)
{
    const int row = lprj ? lprj->currentRow() : -1;
    // A row can be current without being selected; such a row is not removed.
    if (row < 0 || !lprj->currentItem()->isSelected())
        return;
    if (ask
        && m_services.context.prompts.message(&m_services.window, title,
               QStringLiteral("Etes vous sûr de vouloir enlever ce fichier du projet ?"), MessageIcon::Question,
               Button::Yes | Button::No)
            != Button::Yes)
        return;
    QString error;
    // The project entry goes first and the rows follow it. On a failure the entries are unchanged,
    // so the list still matches and needs no refresh.
    if (m_project.removeAt(row, &error))
        refreshList();
    else
        showFailure(error);
}

void ProjectPanel::SpeedButton139Click()
{
    TForm40 *dialog = newProjectDialog();
    if (m_services.context.prompts.runDialog(dialog) != QDialog::Accepted)
        return;
    // Button1Click() of the dialog has filled `projet` by the time it is accepted. The project
    // opens empty, and its file is written with the first file added.
    m_project.startNew(dialog->projet->text());
    showPage();
}

void ProjectPanel::SpeedButton141Click()
{
    FileRequest request;
    request.title = QStringLiteral("Ouvrir un projet Kestrava");
    request.filters = { QStringLiteral("Projet Kestrava (*.kvp)") };
    const FileAnswer answer = m_services.context.prompts.openFiles(&m_services.window, request);
    if (!answer.accepted || answer.files.isEmpty())
        return;
    const QString path = answer.files.first();
    // The filter in the request is no guarantee of the extension, so the chosen name is tested
    // before the current project is replaced.
    if (!ProjectFile::isProjectPath(path)) {
        m_services.context.prompts.message(&m_services.window, title, QStringLiteral("Le fichier n'est pas un projet"),
            MessageIcon::Error, Button::Ok);
        return;
    }
    LoadProject(path);
}

void ProjectPanel::SpeedButton140Click()
{
    // Closing comes first: the list and the commands are then brought in line with an empty
    // project.
    m_project.close();
    refreshList();
    refreshCommands();
    emit projectChanged();
}

void ProjectPanel::lprjDblClick()
{
    const int row = lprj ? lprj->currentRow() : -1;
    // Clicking needs no selection test, only a row that has an entry behind it.
    if (row < 0 || row >= m_project.entries().size())
        return;
    const QString path = m_project.entries().at(row);
    // Beyond a deleted file, a folder, a Windows path or the "default" placeholder also fails this
    // test and leads to the offer to remove the entry.
    if (ProjectFile::entryExists(path)) {
        m_files.openOrActivate(path);
        // The signal belongs to the file commands object and is sent on its behalf once the file
        // has been handed over.
        emit m_files.recentChanged();
        return;
    }
    // Agreeing takes the entry out of the project only, and removeSelected() asks no second
    // question.
    if (m_services.context.prompts.message(&m_services.window, title,
            QStringLiteral("Le fichier spécifié n'existe plus voulez vous l'enlever du projet ?"),
            MessageIcon::Question, Button::Yes | Button::No)
        == Button::Yes)
        removeSelected(false);
}

void ProjectPanel::showFailure(const QString &text)
{
    m_services.context.prompts.message(&m_services.window, title, text, MessageIcon::Error, Button::Ok);
}

} // namespace kestrava
