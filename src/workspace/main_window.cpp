/*
 * Builds the main window and connects its parts: commands go out to the file, closing and
 * window-state helpers, and the signals of the document slots come back to update the caption,
 * commands, status bar and language. The constructor makes the controls first, then the helpers
 * that refer to them, then the commands and connections. startUp() must follow before any document
 * is opened, because it makes the status bar that the signal handlers write to. After that,
 * onActivated() brings the window in line with the document switched to, and closeEvent() decides
 * whether the window may go.
 */
#include "workspace/main_window.h"

#include "frame/command_set.h"
#include "frame/icon_on_first_use.h"
#include "frame/settings_values.h"
#include "frame/themed_icon.h"
#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/text_file.h"
#include "workspace/close_commands.h"
#include "workspace/document_list_dialog.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/language_support.h"
#include "workspace/recent_files.h"
#include "workspace/side_panel.h"
#include "workspace/status_panels.h"
#include "workspace/tool_band.h"
#include "workspace/window_state.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kestrava {

TForm1::TForm1(AppContext &context, int slotLimit, QWidget *parent) : QMainWindow(parent), m_context(context)
{
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kestrava"));
    // The icon theme has Kestrava's icon once the desktop entry is installed (every start sees to it);
    // else the copy in the resources, read when first drawn.
    QIcon icon = themedIcon(QStringLiteral("kestrava"));
    if (icon.isNull())
        icon = IconOnFirstUse::fromFile(QStringLiteral(":/icons/kestrava.svg"));
    setWindowIcon(icon);
    // Nothing here measures text, so the window is built while the fonts are still being read; the
    // status bar, which measures its text as soon as it is made, comes with the start-up sequence.
    buildControls();
    // The order matters from here on: the slots need the tab widget p from buildControls(), and
    // the file and closing helpers keep working on these slots.
    m_slots = std::make_unique<DocumentSlots>(p, slotLimit);
    m_files = new FileCommands(m_context, *m_slots, this, this);
    // m_language is still unset at this point. The lambda reads it only when called, so nothing
    // may ask for the mode before the language support is made just below.
    m_files->setModeProvider([this] { return m_language->mode(); });
    m_closing = new CloseCommands(m_context.prompts, *m_slots, *m_files, this, this);
    m_language = new LanguageSupport(m_context, this);
    buildCommands();
    // The parts are passed by dereferencing these pointers, so each must be set by now.
    // buildCommands() has already bound actions that use m_state; that works because their lambdas
    // read it only when triggered.
    m_state = new WindowState(
        m_context, WindowParts { *this, *m_sidePanel, *p, *control, *m_slots, *m_commands, *m_language });
    // Comes after buildCommands(), which makes the command set that action() searches.
    m_language->follow(*m_slots, action("Codecouleur1"));

    connect(m_slots.get(), &DocumentSlots::activated, this, &TForm1::onActivated);
    connect(m_slots.get(), &DocumentSlots::documentChanged, this, &TForm1::refreshDocumentCommands);
    // sb is null until startUp() makes it, so no caret may move in a document before then.
    connect(m_slots.get(), &DocumentSlots::caretMoved, this, [this](int line, int column) {
        sb->setText(StatusPanels::Line, QString::number(line));
        sb->setText(StatusPanels::Column, QString::number(column));
    });
    connect(m_slots.get(), &DocumentSlots::slotCreated, this, [this](int slot) {
        // Files dropped on a document's text open as they do anywhere else on the window, once the
        // drop is over (a message about one of them must not hold the program they came from).
        connect(
            m_slots->editor(slot), &Editor::filesDropped, m_files, &FileCommands::openDropped, Qt::QueuedConnection);
        m_slots->editor(slot)->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the editor's coordinates and the menu wants screen ones. The
        // editor is looked up again by slot at each request instead of being held by the lambda.
        connect(m_slots->editor(slot), &QWidget::customContextMenuRequested, this,
            [this, slot](const QPoint &at) { PopupMenu1->popup(m_slots->editor(slot)->mapToGlobal(at)); });
        refreshDocumentList();
    });
    // A document's text and format are set once its slot exists: its colouring is decided then.
    connect(m_slots.get(), &DocumentSlots::formatChanged, this, [this](int slot) {
        // The format panel and the language support serve the active document alone, so a change
        // in a background slot is passed over here.
        if (slot == m_slots->activeSlot()) {
            showFormat(slot);
            detectLanguageMode();
        }
    });
    connect(m_slots.get(), &DocumentSlots::released, this, [this] { refreshDocumentList(); });
    connect(m_files, &FileCommands::saved, this, [this](int slot) {
        refreshDocumentCommands();
        refreshCaption();
        // Saved under another name, the document may have another language.
        if (slot == m_slots->activeSlot() && m_slots->path(slot) != m_language->detectedPath())
            onActivated(slot);
    });
    connect(m_files, &FileCommands::recentChanged, this, &TForm1::rebuildRecentMenus);
    connect(m_files, &FileCommands::documentsOpened, this, &TForm1::afterOpening);
    setAcceptDrops(true);
    connect(m_closing, &CloseCommands::closed, this, [this] {
        refreshCaption();
        refreshDocumentList();
    });
}

// Deleting a page takes it out of the tab widget, so count() drops each round and index 0 is the
// next page. Left to Qt, the pages would be deleted with the window's children, after the member
// m_slots is already gone.
TForm1::~TForm1()
{
    // Tabs hold editors whose signals reach the slots; take them down while the slots still exist.
    while (p->count() > 0)
        delete p->widget(0);
}

void TForm1::buildControls()
{
    // The design size, centred; the stored size replaces it from the second run on.
    resize(792, 546);
    // rect() must already have the new size, so the resize comes first. On a free area of 1920 by
    // 1080 at the origin the centres are (959, 539) and (395, 272), which puts the window at (564,
    // 267). Without a screen the position is left alone.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    control = new ToolBand(central);
    column->addWidget(control);

    // The strip under the toolbars, with the "X" of the current document at its right end.
    auto *strip = new QWidget(central);
    strip->setObjectName(QStringLiteral("strip"));
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 20, 0);
    Phpinfo = new QLabel(strip);
    Phpinfo->setObjectName(QStringLiteral("Phpinfo"));
    stripLayout->addWidget(Phpinfo, 1);
    fermer = new QToolButton(strip);
    fermer->setObjectName(QStringLiteral("fermer"));
    fermer->setText(QStringLiteral("X"));
    fermer->setToolTip(QStringLiteral("Fermer"));
    fermer->setAutoRaise(true);
    // Clicking the button leaves the keyboard focus where it was, for instance in the text.
    fermer->setFocusPolicy(Qt::NoFocus);
    stripLayout->addWidget(fermer);
    column->addWidget(strip);

    split = new QSplitter(Qt::Horizontal, central);
    split->setObjectName(QStringLiteral("splitter"));
    // Dragging the handle cannot fold a side away; the left one stops at its minimum width of 100.
    split->setChildrenCollapsible(false);
    menu = new QTabWidget(split);
    menu->setObjectName(QStringLiteral("menu"));
    menu->setMinimumWidth(100);
    p = new QTabWidget(split);
    p->setObjectName(QStringLiteral("p"));
    p->setMovable(false);
    p->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    // This order gives menu index 0 and p index 1, which the stretch factors below count on: when
    // the window grows, the extra width goes to p.
    split->addWidget(menu);
    split->addWidget(p);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // 225 + 567 is 792, the design width set above. QSplitter treats the numbers as proportions
    // when the real width differs.
    split->setSizes({ 225, 567 });
    m_sidePanel = std::make_unique<SidePanel>(*split, *menu);
    column->addWidget(split, 1);
    setCentralWidget(central);
}

void TForm1::buildCommands()
{
    // The three toolbars belong to the ToolBand, so buildControls() must have run.
    m_commands = new CommandSet(this, menuBar(),
        { { QStringLiteral("haut"), control->haut }, { QStringLiteral("bas"), control->bas },
            { QStringLiteral("gene"), control->gene } });
    PopupMenu1 = m_commands->menu(QStringLiteral("PopupMenu1"));
    mdipop = m_commands->menu(QStringLiteral("mdipop"));
    maffiche = m_commands->menu(QStringLiteral("maffiche"));

    // Marks are numbered from 0 to kBookmarks - 1. For n = 3 the two actions are
    // "Ajouterunemarque3" and "Allerlamarque3", both shown as "Marque 3". Each lambda copies n but
    // looks the editor up when triggered, so the mark goes to whichever document is active then,
    // and nothing happens without one.
    for (int n = 0; n < Editor::kBookmarks; ++n) {
        auto *set
            = m_commands->menu(QStringLiteral("Ajouterunemarque1"))->addAction(QStringLiteral("Marque %1").arg(n));
        set->setObjectName(QStringLiteral("Ajouterunemarque%1").arg(n));
        connect(set, &QAction::triggered, this, [this, n] {
            if (Editor *editor = m_slots->activeEditor()) {
                editor->setBookmark(n);
                editor->update();
            }
        });
        auto *go = m_commands->menu(QStringLiteral("Allerlamarque1"))->addAction(QStringLiteral("Marque %1").arg(n));
        go->setObjectName(QStringLiteral("Allerlamarque%1").arg(n));
        connect(go, &QAction::triggered, this, [this, n] {
            if (Editor *editor = m_slots->activeEditor())
                editor->gotoBookmark(n);
        });
    }

    const std::pair<const char *, void (TForm1::*)()> handlers[] = {
        { "Enregistrer1", &TForm1::Enregistrer1Click },
        { "Enregistrersous1", &TForm1::Enregistrersous1Click },
        { "Toutenregistrer1", &TForm1::Toutenregistrer1Click },
        { "Fermer1", &TForm1::Fermer1Click },
        { "FermerW", &TForm1::Fermer1Click },
        { "Toutfermer1", &TForm1::Toutfermer1Click },
        { "Gestiondesfichiers1", &TForm1::Gestiondesfichiers1Click },
        { "Quitter1", &TForm1::Quitter1Click },
        { "Annuler1", &TForm1::Annuler1Click },
        { "Refaire1", &TForm1::Refaire1Click },
        { "Apropos1", &TForm1::Apropos1Click },
    };
    // The pointer is copied by an init-capture because C++17 does not let a lambda capture a
    // structured binding by its name alone. The copy is needed anyway, since the table ends with
    // this method while the binding lives on.
    for (const auto &[name, handler] : handlers)
        m_commands->bind(QLatin1String(name), [this, handler = handler] { (this->*handler)(); });
    const std::pair<const char *, setting::Value> switches[]
        = { { "Codecouleur1", setting::colourCoding }, { "Lignesnumerotees1", setting::lineNumbers },
              { "Ligneverticale1", setting::rightEdge }, { "Pleinecran1", setting::fullScreen } };
    for (const auto &[name, value] : switches)
        m_commands->bind(QLatin1String(name), [this, value = value] { m_state->toggleSwitch(value); });
    const std::pair<const char *, const char *> tabStyles[]
        = { { "Classique1", "1" }, { "Bouton1", "2" }, { "BoutonPlat1", "3" } };
    // Only a pointer to the text is copied; it stays valid because string literals last as long as
    // the program.
    for (const auto &[name, style] : tabStyles)
        m_commands->bind(QLatin1String(name), [this, style = style] { m_state->chooseTabStyle(QLatin1String(style)); });
    m_commands->bind(QStringLiteral("Ouvrir1"), [this] { m_files->openWithDialog(); });
    m_commands->bind(QStringLiteral("Viderlaliste1"), [this] { m_files->clearRecentFiles(); });
    m_commands->bind(QStringLiteral("Convertirunfichiertexte1"), [this] { m_files->convertTextFile(); });
    m_commands->bind(QStringLiteral("Insererunfichier1"), [this] { m_files->insertFile(); });
    m_commands->bind(QStringLiteral("Fichiersrecents"), [this] {
        // The toolbar button drops its menu down just under itself.
        QWidget *button = control->haut->widgetForAction(action("Fichiersrecents"));
        m_commands->menu(QStringLiteral("rec"))->popup(button->mapToGlobal(QPoint(-10, button->height())));
    });
    // Both menus get the same places, told apart by object name: place 3 is "f3" in the submenu
    // and "recf3" in "rec". The file items must stay the first actions of each menu, ahead of the
    // separator and the clearing command, because rebuildRecentMenus() finds them by position.
    for (const char *container : { "Fichiersrecents1", "rec" }) {
        QMenu *list = m_commands->menu(QLatin1String(container));
        for (int k = 1; k <= RecentFiles::kSize; ++k) {
            QAction *item = list->addAction(QString());
            // Wrapping one side in string_view makes this compare the text; two plain char
            // pointers would compare addresses.
            item->setObjectName(
                QLatin1String(container == std::string_view("rec") ? "rec" : "") + QStringLiteral("f%1").arg(k));
            // The item passes on its place, not a path, so it needs no new connection when the
            // list of recent files changes.
            connect(item, &QAction::triggered, this, [this, k] { m_files->openRecent(k); });
        }
        list->addSeparator();
        list->addAction(action("Viderlaliste1"));
    }
    m_commands->bind(QStringLiteral("Standard1"), [this] { m_state->chooseMenuStyle(QStringLiteral("std")); });
    m_commands->bind(QStringLiteral("XP1"), [this] { m_state->chooseMenuStyle(QStringLiteral("xp")); });
    m_commands->bind(QStringLiteral("Explorateurdefichiers1"), [this] { m_state->toggleSidePanel(); });
    m_commands->bind(QStringLiteral("Explorateur"), [this] { m_state->toggleSidePanel(); });
    m_commands->bind(QStringLiteral("barreStandard"), [this] { toggleToolbar(control->haut); });
    m_commands->bind(QStringLiteral("barreEdition"), [this] { toggleToolbar(control->bas); });
    m_commands->bind(QStringLiteral("barreCode"), [this] { toggleToolbar(control->gene); });
    connect(fermer, &QToolButton::clicked, this, &TForm1::Fermer1Click);

    // The checks are brought up to date just before the menu opens, so they are right however the
    // panel was shown or hidden.
    connect(m_commands->menu(QStringLiteral("Affichage1")), &QMenu::aboutToShow, this, [this] {
        action("Explorateurdefichiers1")->setChecked(!menu->isHidden());
        m_state->setViewChecks();
    });
    connect(m_commands->menu(QStringLiteral("Barredoutils1")), &QMenu::aboutToShow, this, &TForm1::setToolbarChecks);
    connect(maffiche, &QMenu::aboutToShow, this, &TForm1::setToolbarChecks);
    connect(control, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &at) { maffiche->popup(control->mapToGlobal(at)); });
    connect(p->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The tab under the pointer is made current first, so commands that act on the active
        // document hit the one clicked. Beside the tabs tabAt() gives -1: the current tab stays
        // and the menu opens all the same.
        const int index = p->tabBar()->tabAt(at);
        if (index >= 0)
            p->setCurrentIndex(index);
        mdipop->popup(p->tabBar()->mapToGlobal(at));
    });
}

// A null name gives a null action. Most callers here use the result unchecked, so the names they
// pass must exist in the command set.
QAction *TForm1::action(const char *name) const
{
    return name ? m_commands->action(QLatin1String(name)) : nullptr;
}

int TForm1::sidePanelWidth() const
{
    return m_sidePanel->width();
}

void TForm1::setSidePanelWidth(int width)
{
    m_sidePanel->setWidth(width);
}

void TForm1::setSidePanelVisible(bool visible)
{
    m_sidePanel->setVisible(visible);
}

// Finishes the start once the window is built: status bar first, then the documents, then the
// stored layout and the remaining lists. Opening a document sends signals whose handlers write to
// sb, so the bar cannot come later.
void TForm1::startUp(const QStringList &files)
{
    sb = new StatusPanels(this);
    setStatusBar(sb);
    // Path and mode are filled in by hand once, since the connections below report only later
    // changes.
    sb->setText(StatusPanels::Path, m_slots->activePath());
    sb->setText(StatusPanels::Mode, m_language->mode());
    connect(m_slots.get(), &DocumentSlots::activePathChanged, sb,
        [this](const QString &path) { sb->setText(StatusPanels::Path, path); });
    connect(m_language, &LanguageSupport::modeChanged, sb,
        [this](const QString &word) { sb->setText(StatusPanels::Mode, word); });

    // Every file named opens, in order; a project becomes the open project and its first member opens.
    int slot = 0;
    for (const QString &file : files) {
        if (file.isEmpty() || !QFileInfo(file).isFile())
            continue;
        QString path = shell::absolutePath(file);
        if (m_files->isProject(path)) {
            // The project's path is replaced by the one loadProject() returns. If that is empty or
            // not a file, the loop moves on without opening anything for this argument.
            path = m_files->loadProject(path);
            if (path.isEmpty() || !QFileInfo(path).isFile())
                continue;
        }
        // A result of 0 means no document and leaves slot as it was, so a file that fails does not
        // undo an earlier success. If the first file opens in slot 1 and the second fails, slot
        // stays 1 and no blank page is added below.
        if (const int opened = m_files->openOrActivate(path))
            slot = opened;
    }
    if (slot == 0)
        m_files->newHtmlPage();

    m_state->restoreGeometry();
    m_state->restorePanels();
    // The registered steps run in list order, when geometry and panels are already restored but
    // the window options are not yet applied.
    for (const std::function<void()> &step : m_startUpSteps)
        step();
    m_language->loadHtmlList();
    m_state->applyWindowOptions();
    m_state->setViewChecks();
    rebuildRecentMenus();
    refreshCaption();
    m_language->loadColourSchemes();
}

// Takes in file names while the window is already running. Unlike startUp(), it never adds a blank
// page, and it ignores the path loadProject() returns, so it does not itself open a member of the
// project.
void TForm1::pickUpHandOver(const QStringList &files)
{
    for (const QString &handed : files) {
        const QString path = shell::absolutePath(handed);
        if (m_files->isProject(path) && QFileInfo(path).isFile())
            m_files->loadProject(path);
        else if (m_files->findOpenSlot(path) || QFileInfo(path).isFile())
            m_files->openOrActivate(path);
    }
    // Done even when no name was handed over: coming back to the window is also a moment to look
    // for changes on disk. The test leaves out an active slot that holds no document.
    if (m_slots->isOpen(m_slots->activeSlot()))
        m_files->checkDiskChange(m_slots->activeSlot());
    detectLanguageMode();
    rebuildRecentMenus();
    refreshCaption();
}

void TForm1::restoreAndRaise()
{
    // Only the minimized bit is cleared, so a window that was maximized before it was minimized
    // comes back maximized.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Brings settings, caption, commands and format panel in line with the document in this slot. It
// is also called directly, after opening files and after a save under a new name, so it has to
// bear being run again for the same slot.
void TForm1::onActivated(int slot)
{
    m_state->applyEditorSettings(m_slots->editor(slot));
    refreshCaption();
    refreshDocumentCommands();
    showFormat(slot);
    // Deferred, so that the question comes after the switch to the document is complete.
    QMetaObject::invokeMethod(
        this,
        [this, slot] {
            // Another document may be active by the time the queued call runs. Switching to slot 2
            // and at once to slot 3 queues two calls; the first finds 3 active and does nothing,
            // so only slot 3 is checked.
            if (slot == m_slots->activeSlot())
                m_files->checkDiskChange(slot);
        },
        Qt::QueuedConnection);
}

// Joins encoding and line ending with a middle dot, and adds "sans coloration" when the text is
// over the colouring limits. Colouring switched off by the user does not add it, as only the size
// is looked at.
void TForm1::showFormat(int slot)
{
    const TextFormat format = m_slots->format(slot);
    QString text = encodingName(format) + QStringLiteral(" · ") + lineEndingName(format.lineEnding);
    if (Editor *editor = m_slots->editor(slot); editor && LanguageSupport::tooLargeToColour(editor))
        text += QStringLiteral(" · sans coloration");
    sb->setText(StatusPanels::Format, text);
}

void TForm1::detectLanguageMode()
{
    m_language->detectActive();
}

void TForm1::afterOpening()
{
    if (Editor *editor = m_slots->activeEditor()) {
        // Called directly because opening a file that is already active need not change the active
        // slot, and the window must still be brought up to date.
        onActivated(m_slots->activeSlot());
        editor->setFocus();
    }
    refreshDocumentList();
}

// Refills the items made in buildCommands() instead of making new ones, so their connections stay.
// entries() must give at least kSize strings, with unused places empty, as each is read by index.
void TForm1::rebuildRecentMenus()
{
    const QStringList entries = m_files->recentFiles().entries();
    for (const char *container : { "Fichiersrecents1", "rec" }) {
        const QList<QAction *> items = m_commands->menu(QLatin1String(container))->actions();
        for (int k = 1; k <= RecentFiles::kSize; ++k) {
            const QString &path = entries.at(k - 1);
            QAction *item = items.at(k - 1);
            if (!path.isEmpty())
                item->setText(RecentFiles::caption(k, path));
            // With two recent files, places 1 and 2 show and the rest are hidden. Place 1 stays
            // visible even when empty; in that case the submenu is hidden and the button disabled
            // below.
            item->setVisible(k == 1 || !path.isEmpty());
        }
    }
    // The first place decides the rest: with no recent file the submenu and its button go.
    const bool any = !entries.first().isEmpty();
    m_commands->menu(QStringLiteral("Fichiersrecents1"))->menuAction()->setVisible(any);
    action("Fichiersrecents")->setEnabled(any);
}

// Without this acceptance Qt would send no drop event. Any URL is let in here; dropEvent() sorts
// out the local ones.
void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    // Two local files and a web link dropped together give two paths, in the order they came. With
    // no local file at all, the event is left without being accepted.
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    m_files->openDropped(paths);
}

// Without an active editor all three commands are disabled and the panel is emptied. Undo and redo
// run this too, since either can reach the end of the history or change the modified state.
void TForm1::refreshDocumentCommands()
{
    Editor *editor = m_slots->activeEditor();
    const bool modified = editor && editor->isModified();
    action("Annuler1")->setEnabled(editor && editor->isUndoAvailable());
    action("Refaire1")->setEnabled(editor && editor->isRedoAvailable());
    action("Enregistrer1")->setEnabled(modified);
    sb->setText(StatusPanels::Modified, modified ? QStringLiteral("Modifié") : QString());
}

void TForm1::refreshCaption()
{
    const QString path = m_slots->activePath();
    // An untitled document shows its name too: "Kestrava - Sans Titre.htm".
    setWindowTitle(
        path.isEmpty() ? QStringLiteral("Kestrava") : QStringLiteral("Kestrava - ") + DocumentSlots::fileName(path));
}

void TForm1::refreshDocumentList()
{
    // A hidden list is filled when it is shown.
    if (TForm33 *list = m_documentList.made(); list && list->isVisible())
        list->refresh();
}

// isHidden() is passed as the new visibility, which makes this a toggle: a hidden bar is shown, a
// shown one hidden. The cast is unchecked, so only real QToolBar objects may be passed, such as
// the three of the ToolBand.
void TForm1::toggleToolbar(QWidget *toolbar)
{
    control->setToolbarVisible(static_cast<QToolBar *>(toolbar), toolbar->isHidden());
}

// isHidden() tells whether a bar was itself hidden; isVisible() would also be false for a bar
// whose window is not on screen.
void TForm1::setToolbarChecks()
{
    action("barreStandard")->setChecked(!control->haut->isHidden());
    action("barreEdition")->setChecked(!control->bas->isHidden());
    action("barreCode")->setChecked(!control->gene->isHidden());
}

void TForm1::Enregistrer1Click()
{
    m_files->save(m_slots->activeSlot());
}

void TForm1::Enregistrersous1Click()
{
    m_files->saveAs(m_slots->activeSlot());
}

void TForm1::Toutenregistrer1Click()
{
    m_files->saveAll();
}

// Shared by "Fermer1", "FermerW" and the "X" button of the strip, so all three close in the same
// way.
void TForm1::Fermer1Click()
{
    m_closing->closeActive();
}

void TForm1::Toutfermer1Click()
{
    m_closing->closeAll();
}

// Goes through close() so that quitting from the menu meets the same question in closeEvent() as
// closing the window does.
void TForm1::Quitter1Click()
{
    close();
}

void TForm1::Gestiondesfichiers1Click()
{
    if (TForm33 *list = m_documentList.get()) {
        list->show();
        list->raise();
        list->activateWindow();
        // refreshDocumentList() passes over a hidden list, so whatever changed while it was hidden
        // is picked up here.
        list->refresh();
    }
}

void TForm1::Annuler1Click()
{
    if (Editor *editor = m_slots->activeEditor())
        editor->undo();
    refreshDocumentCommands();
}

void TForm1::Refaire1Click()
{
    if (Editor *editor = m_slots->activeEditor())
        editor->redo();
    refreshDocumentCommands();
}

void TForm1::Apropos1Click()
{
    if (QDialog *about = m_about.get())
        m_context.prompts.runDialog(about);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The answer is kept in quit because the window state is saved in between, before any exit
    // step has run.
    const bool quit = m_closing->confirmQuit();
    // The window state is kept whatever the answer, also when the close is cancelled.
    m_state->saveAtExit();
    if (quit) {
        // Exit steps run only once quitting is certain; a cancelled close skips them, and the
        // window carries on as before.
        for (const std::function<void()> &step : m_exitSteps)
            step();
        event->accept();
    } else
        event->ignore();
}

} // namespace kestrava
