#include "workspace/main_window.h"

#include "app/about_dialog.h"
#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "platform/shell.h"
#include "workspace/close_commands.h"
#include "workspace/document_list_dialog.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/status_panels.h"
#include "workspace/tool_band.h"
#include "workspace/window_state.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QGuiApplication>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The library's resources must be registered by hand: nothing else pulls them out of a static library.
static void initResources()
{
    Q_INIT_RESOURCE(kestrava);
}

namespace kestrava {
namespace {

enum Flags { Plain = 0, Checkable = 1, Checked = 2, Radio = 4 };

// The commands of the main window: objectName, caption, shortcut, flags, themed icon.
struct CommandRow
{
    const char *name;
    const char *text;
    const char *shortcut;
    int flags;
    const char *icon;
};

constexpr CommandRow kCommands[] = {
    {"Enregistrer1", "&Enregistrer", "Ctrl+S", Plain, "document-save"},
    {"Enregistrersous1", "Enregistrer &sous...", "", Plain, "document-save-as"},
    {"Toutenregistrer1", "&Tout enregistrer", "Ctrl+Shift+S", Plain, "document-save-all"},
    {"Fermer1", "&Fermer", "Ctrl+F4", Plain, "document-close"},
    {"FermerW", "Fermer", "Ctrl+W", Plain, ""},
    {"Toutfermer1", "T&out fermer", "Ctrl+Shift+F4", Plain, ""},
    {"Gestiondesfichiers1", "&Gestion des fichiers...", "", Plain, ""},
    {"Quitter1", "&Quitter", "Ctrl+Alt+Q", Plain, "application-exit"},
    {"Annuler1", "&Annuler", "Ctrl+Z", Plain, "edit-undo"},
    {"Refaire1", "&Refaire", "Ctrl+Alt+Z", Plain, "edit-redo"},
    {"Codecouleur1", "&Code couleur", "", Checkable | Checked, ""},
    {"Lignesnumerotees1", "&Lignes numérotées", "", Checkable | Checked, ""},
    {"Ligneverticale1", "Ligne &verticale", "", Checkable | Checked, ""},
    {"Pleinecran1", "&Plein écran", "", Checkable, ""},
    {"Explorateurdefichiers1", "&Explorateur de fichiers", "", Checkable | Checked, ""},
    {"barreStandard", "Standard", "", Checkable | Checked, ""},
    {"barreEdition", "Edition", "", Checkable | Checked, ""},
    {"barreCode", "Code", "", Checkable | Checked, ""},
    {"Classique1", "Classique", "", Radio | Checked, ""},
    {"Bouton1", "Bouton", "", Radio, ""},
    {"BoutonPlat1", "Bouton Plat", "", Radio, ""},
    {"Standard1", "Standard", "", Radio, ""},
    {"XP1", "XP", "", Radio | Checked, ""},
    {"Explorateur", "Explorateur", "", Plain, "view-list-tree"},
    {"Apropos1", "A Propos...", "", Plain, "help-about"},
};

// Where each command appears. A container is a menu of the menu bar, a submenu, a pop-up menu or a
// toolbar; "-" is a separator.
struct PlaceRow
{
    const char *container;
    const char *items;  // space-separated command names
};

constexpr PlaceRow kPlaces[] = {
    {"Fichier1", "Enregistrer1 Enregistrersous1 Toutenregistrer1 - Fermer1 Toutfermer1 Gestiondesfichiers1 - Quitter1"},
    {"Edition1", "Annuler1 Refaire1"},
    {"Affichage1", "Codecouleur1 Lignesnumerotees1 Ligneverticale1 Pleinecran1 - Explorateurdefichiers1 Barredoutils1 "
                   "- Typedonglet1 Typedemenu1"},
    {"Barredoutils1", "barreStandard barreEdition barreCode"},
    {"Typedonglet1", "Classique1 Bouton1 BoutonPlat1"},
    {"Typedemenu1", "Standard1 XP1"},
    {"Aide1", "Apropos1"},
    {"PopupMenu1", "Annuler1 Refaire1 - Ajouterunemarque1 Allerlamarque1 - Fermer1"},
    {"mdipop", "Enregistrer1 Enregistrersous1 - Fermer1"},
    {"haut", "Enregistrer1 Toutenregistrer1 Annuler1 Refaire1"},
    {"bas", "Explorateur"},
};

struct MenuRow
{
    const char *name;
    const char *text;
};

constexpr MenuRow kMenus[] = {
    {"Fichier1", "&Fichier"},           {"Edition1", "&Edition"},       {"Affichage1", "&Affichage"},
    {"Aide1", "&?"},                    {"Barredoutils1", "&Barre d'outils"}, {"Typedonglet1", "Type d'&onglet"},
    {"Typedemenu1", "Type de &menu"},   {"Ajouterunemarque1", "Ajouter une marque"},
    {"Allerlamarque1", "Aller à la marque"},
};
constexpr const char *kMenuBar[] = {"Fichier1", "Edition1", "Affichage1", "Aide1"};

} // namespace

TForm1::TForm1(AppContext &context, int slotLimit, QWidget *parent) : QMainWindow(parent), m_context(context)
{
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kestrava"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("kestrava"), QIcon(QStringLiteral(":/icons/kestrava.svg"))));
    buildControls();
    m_slots = std::make_unique<DocumentSlots>(p, sb, slotLimit);
    m_files = new FileCommands(m_context, *m_slots, this, this);
    m_closing = new CloseCommands(m_context.prompts, *m_slots, *m_files, this, this);
    m_state = new WindowState(m_context, *this);
    buildCommands();

    connect(m_slots.get(), &DocumentSlots::activated, this, &TForm1::onActivated);
    connect(m_slots.get(), &DocumentSlots::documentChanged, this, &TForm1::refreshDocumentCommands);
    connect(m_slots.get(), &DocumentSlots::caretMoved, this, [this](int line, int column) {
        sb->setText(StatusPanels::Line, QString::number(line));
        sb->setText(StatusPanels::Column, QString::number(column));
    });
    connect(m_slots.get(), &DocumentSlots::slotCreated, this, [this](int slot) {
        m_slots->editor(slot)->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_slots->editor(slot), &QWidget::customContextMenuRequested, this, [this, slot](const QPoint &at) {
            PopupMenu1->popup(m_slots->editor(slot)->mapToGlobal(at));
        });
        refreshDocumentList();
    });
    connect(m_slots.get(), &DocumentSlots::released, this, [this] { refreshDocumentList(); });
    connect(m_files, &FileCommands::saved, this, [this] {
        refreshDocumentCommands();
        refreshCaption();
    });
    connect(m_closing, &CloseCommands::closed, this, [this] {
        refreshCaption();
        refreshDocumentList();
    });
}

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
    stripLayout->addStretch(1);
    fermer = new QToolButton(strip);
    fermer->setObjectName(QStringLiteral("fermer"));
    fermer->setText(QStringLiteral("X"));
    fermer->setToolTip(QStringLiteral("Fermer"));
    fermer->setAutoRaise(true);
    stripLayout->addWidget(fermer);
    column->addWidget(strip);

    split = new QSplitter(Qt::Horizontal, central);
    split->setObjectName(QStringLiteral("splitter"));
    split->setChildrenCollapsible(false);
    menu = new QTabWidget(split);
    menu->setObjectName(QStringLiteral("menu"));
    menu->setMinimumWidth(100);
    p = new QTabWidget(split);
    p->setObjectName(QStringLiteral("p"));
    p->setMovable(false);
    p->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    split->addWidget(menu);
    split->addWidget(p);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({225, 567});
    column->addWidget(split, 1);
    setCentralWidget(central);

    sb = new StatusPanels(this);
    setStatusBar(sb);
}

void TForm1::buildCommands()
{
    QHash<QString, QMenu *> menus;
    for (const MenuRow &row : kMenus) {
        auto *item = new QMenu(QString::fromUtf8(row.text), this);
        item->setObjectName(QLatin1String(row.name));
        menus.insert(QLatin1String(row.name), item);
    }
    for (const char *name : kMenuBar)
        menuBar()->addMenu(menus.value(QLatin1String(name)));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    mdipop = new QMenu(this);
    mdipop->setObjectName(QStringLiteral("mdipop"));
    maffiche = new QMenu(this);
    maffiche->setObjectName(QStringLiteral("maffiche"));
    menus.insert(QStringLiteral("PopupMenu1"), PopupMenu1);
    menus.insert(QStringLiteral("mdipop"), mdipop);

    QHash<QString, QAction *> actions;
    auto *tabStyles = new QActionGroup(this);
    auto *menuStyles = new QActionGroup(this);
    for (const CommandRow &row : kCommands) {
        auto *item = new QAction(QString::fromUtf8(row.text), this);
        item->setObjectName(QLatin1String(row.name));
        if (*row.shortcut)
            item->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
        if (*row.icon)
            item->setIcon(QIcon::fromTheme(QLatin1String(row.icon)));
        item->setCheckable(row.flags & (Checkable | Radio));
        item->setChecked(row.flags & Checked);
        actions.insert(QLatin1String(row.name), item);
        addAction(item);  // shortcuts work with the menus closed, and for the hidden Ctrl+W
    }
    for (const char *name : {"Classique1", "Bouton1", "BoutonPlat1"})
        tabStyles->addAction(actions.value(QLatin1String(name)));
    for (const char *name : {"Standard1", "XP1"})
        menuStyles->addAction(actions.value(QLatin1String(name)));

    for (int n = 0; n < 10; ++n) {
        auto *set = menus.value(QStringLiteral("Ajouterunemarque1"))->addAction(QStringLiteral("Marque %1").arg(n));
        set->setObjectName(QStringLiteral("Ajouterunemarque%1").arg(n));
        connect(set, &QAction::triggered, this, [this, n] {
            if (Editor *editor = m_slots->activeEditor()) {
                editor->setBookmark(n);
                editor->update();
            }
        });
        auto *go = menus.value(QStringLiteral("Allerlamarque1"))->addAction(QStringLiteral("Marque %1").arg(n));
        go->setObjectName(QStringLiteral("Allerlamarque%1").arg(n));
        connect(go, &QAction::triggered, this, [this, n] {
            if (Editor *editor = m_slots->activeEditor())
                editor->gotoBookmark(n);
        });
    }

    for (const PlaceRow &row : kPlaces) {
        const QString container = QLatin1String(row.container);
        QMenu *target = menus.value(container);
        QToolBar *bar = container == QLatin1String("haut") ? control->haut
                        : container == QLatin1String("bas") ? control->bas
                                                            : nullptr;
        for (const QString &name : QString::fromLatin1(row.items).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (name == QLatin1String("-")) {
                if (target)
                    target->addSeparator();
                else
                    bar->addSeparator();
            } else if (QMenu *sub = menus.value(name); sub && target) {
                target->addMenu(sub);
            } else if (target) {
                target->addAction(actions.value(name));
            } else {
                QAction *item = actions.value(name);
                bar->addAction(item);
                bar->widgetForAction(item)->setObjectName(QStringLiteral("bouton") + name);
            }
        }
    }
    for (const char *name : {"barreStandard", "barreEdition", "barreCode"})
        maffiche->addAction(actions.value(QLatin1String(name)));

    const auto bind = [&actions, this](const char *name, auto handler) {
        connect(actions.value(QLatin1String(name)), &QAction::triggered, this, handler);
    };
    bind("Enregistrer1", &TForm1::Enregistrer1Click);
    bind("Enregistrersous1", &TForm1::Enregistrersous1Click);
    bind("Toutenregistrer1", &TForm1::Toutenregistrer1Click);
    bind("Fermer1", &TForm1::Fermer1Click);
    bind("FermerW", &TForm1::Fermer1Click);
    bind("Toutfermer1", &TForm1::Toutfermer1Click);
    bind("Gestiondesfichiers1", &TForm1::Gestiondesfichiers1Click);
    bind("Quitter1", &TForm1::Quitter1Click);
    bind("Annuler1", &TForm1::Annuler1Click);
    bind("Refaire1", &TForm1::Refaire1Click);
    bind("Apropos1", &TForm1::Apropos1Click);
    bind("Codecouleur1", [this] { m_state->toggleSwitch(QStringLiteral("cc")); });
    bind("Lignesnumerotees1", [this] { m_state->toggleSwitch(QStringLiteral("ligne")); });
    bind("Ligneverticale1", [this] { m_state->toggleSwitch(QStringLiteral("ligneV")); });
    bind("Pleinecran1", [this] { m_state->toggleSwitch(QStringLiteral("pe")); });
    bind("Classique1", [this] { m_state->chooseTabStyle(QStringLiteral("1")); });
    bind("Bouton1", [this] { m_state->chooseTabStyle(QStringLiteral("2")); });
    bind("BoutonPlat1", [this] { m_state->chooseTabStyle(QStringLiteral("3")); });
    bind("Standard1", [this] { m_state->chooseMenuStyle(QStringLiteral("std")); });
    bind("XP1", [this] { m_state->chooseMenuStyle(QStringLiteral("xp")); });
    bind("Explorateurdefichiers1", [this] { m_state->toggleSidePanel(); });
    bind("Explorateur", [this] { m_state->toggleSidePanel(); });
    bind("barreStandard", [this] { toggleToolbar(control->haut); });
    bind("barreEdition", [this] { toggleToolbar(control->bas); });
    bind("barreCode", [this] { toggleToolbar(control->gene); });
    connect(fermer, &QToolButton::clicked, this, &TForm1::Fermer1Click);

    QMenu *view = menus.value(QStringLiteral("Affichage1"));
    connect(view, &QMenu::aboutToShow, this, [this] {
        action("Explorateurdefichiers1")->setChecked(!menu->isHidden());
        m_state->setViewChecks();
    });
    connect(menus.value(QStringLiteral("Barredoutils1")), &QMenu::aboutToShow, this, &TForm1::setToolbarChecks);
    connect(maffiche, &QMenu::aboutToShow, this, &TForm1::setToolbarChecks);
    connect(control, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { maffiche->popup(control->mapToGlobal(at)); });
    connect(p->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const int index = p->tabBar()->tabAt(at);
        if (index >= 0)
            p->setCurrentIndex(index);
        mdipop->popup(p->tabBar()->mapToGlobal(at));
    });
}

QAction *TForm1::action(const char *name) const
{
    return name ? findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
}

int TForm1::sidePanelWidth() const
{
    return menu->width();
}

void TForm1::setSidePanelWidth(int width)
{
    const int total = std::max(split->width(), width + 200);
    split->setSizes({std::max(100, width), std::max(100, total - width)});
}

void TForm1::setDocumentList(TForm33 *list)
{
    m_documentList = list;
}

void TForm1::startUp(const QString &argument)
{
    const QFileInfo file(argument);
    int slot = 0;
    if (!argument.isEmpty() && file.isFile())
        slot = m_files->openFile(shell::absolutePath(argument));
    if (slot == 0)
        m_files->newHtmlPage();

    m_state->restoreGeometry();
    m_state->restorePanels();
    m_state->applyWindowOptions();
    m_state->setViewChecks();
    refreshCaption();
}

void TForm1::pickUpHandOver()
{
    const SettingsKey &key = m_context.settings;
    const QString handed = key.read(QStringLiteral("instance"));
    if (!handed.isEmpty()) {
        key.write(QStringLiteral("instance"), QString());
        const QString path = shell::absolutePath(handed);
        int found = 0;
        for (int slot : m_slots->openSlots()) {
            if (m_slots->path(slot) == path) {
                found = slot;
                break;
            }
        }
        if (found)
            m_slots->activate(found);
        else if (QFileInfo(path).isFile())
            m_files->openFile(path);
    }
    refreshCaption();
}

void TForm1::restoreAndRaise()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm1::onActivated(int slot)
{
    m_state->applyEditorSettings(m_slots->editor(slot));
    refreshCaption();
    refreshDocumentCommands();
}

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
    const QString path = sb->text(StatusPanels::Path);
    // An untitled document shows its name too: "Kestrava - Sans Titre.htm".
    setWindowTitle(path.isEmpty() ? QStringLiteral("Kestrava")
                                  : QStringLiteral("Kestrava - ") + DocumentSlots::fileName(path));
}

void TForm1::refreshDocumentList()
{
    if (m_documentList)
        m_documentList->refresh();
}

void TForm1::toggleToolbar(QWidget *toolbar)
{
    control->setToolbarVisible(static_cast<QToolBar *>(toolbar), toolbar->isHidden());
}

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

void TForm1::Fermer1Click()
{
    m_closing->closeActive();
}

void TForm1::Toutfermer1Click()
{
    m_closing->closeAll();
}

void TForm1::Quitter1Click()
{
    close();
}

void TForm1::Gestiondesfichiers1Click()
{
    if (m_documentList) {
        m_documentList->show();
        m_documentList->raise();
        m_documentList->refresh();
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
    if (m_about)
        m_context.prompts.runDialog(m_about);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    const bool quit = m_closing->confirmQuit();
    // The window state is kept whatever the answer, also when the close is cancelled.
    m_state->saveAtExit();
    if (quit)
        event->accept();
    else
        event->ignore();
}

} // namespace kestrava
