/*
 * Writes the active document to a preview file and shows it in a browser panel inside the page, in
 * an outside browser or in the resolution window. Each way keeps the same order: delete the
 * previous preview file, plan the target, write it, remember it, then show it. Only one file name
 * is remembered, so skipping the deletion would leave the older file behind. One panel serves the
 * documents in turn, and menus and controls stay disabled from startSheetPreview() to
 * endSheetPreview(). Slot 0 stands for none in both m_panelSlot and m_previewing.
 */
#include "workspace/preview_commands.h"

#include "frame/command_set.h"
#include "frame/settings_values.h"
#include "platform/editor.h"
#include "platform/paths.h"
#include "platform/prompt_service.h"
#include "platform/shell.h"
#include "platform/text_file.h"
#include "platform/web_view.h"
#include "workspace/browser_window.h"
#include "workspace/document_page.h"
#include "workspace/document_slots.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kestrava {
namespace {

// The menus unavailable while a document shows its "Aperçu" sheet (those Kestrava has).
constexpr const char *kMenusOffDuringPreview[]
    = { "Fichier1", "Edition1", "Recherche1", "Outils1", "Html1", "Formulaire1", "Aide1", "Affichage1", "Projet1" };

void collectActions(QMenu *menu, QList<QAction *> &into)
{
    // The menu's own action is taken along with its entries, and submenus are walked in the same
    // way. Disabling the entries themselves matters because a shortcut can fire without its menu
    // being opened.
    into.append(menu->menuAction());
    for (QAction *item : menu->actions()) {
        if (item->menu())
            collectActions(item->menu(), into);
        else if (!item->isSeparator())
            into.append(item);
    }
}

} // namespace

PreviewCommands::PreviewCommands(
    const WindowServices &services, const PreviewControls &controls, std::function<TForm35 *()> makeBrowserWindow)
    : QObject(&services.window),
      m_services(services),
      m_controls(controls),
      m_makeBrowserWindow(std::move(makeBrowserWindow))
{
    setObjectName(QStringLiteral("previewCommands"));
    DocumentSlots &documents = m_services.documents;
    // Each page's sheet signal is connected when its slot is created. Together with `activated`
    // below, this makes followSheet() run both when the sheet changes and when another document
    // comes to the front.
    connect(&documents, &DocumentSlots::slotCreated, this, [this, &documents](int slot) {
        connect(documents.page(slot), &DocumentPage::currentSheetChanged, this, [this, slot] { followSheet(slot); });
    });
    connect(&documents, &DocumentSlots::activated, this, &PreviewCommands::followSheet);
    // The panel and its browser outlive the documents they are shown in.
    connect(&documents, &DocumentSlots::released, this, [this](int slot) {
        // Qt deletes child widgets with their parent, so the panel goes back to the window before
        // its page disappears. It can still sit in a page whose preview has ended, which is why
        // m_panelSlot and m_previewing are tested separately.
        if (slot == m_panelSlot) {
            m_panel->hide();
            m_panel->setParent(&m_services.window);
            m_panelSlot = 0;
        }
        if (slot == m_previewing)
            endSheetPreview();
    });

    CommandSet &commands = m_services.commands;
    // This only changes the sheet; the page's currentSheetChanged signal then leads to
    // followSheet(), which starts the preview.
    commands.bind(QStringLiteral("apercu"), [this] {
        // F5 shows the "Aperçu" sheet; on a document already showing it, nothing happens.
        if (DocumentPage *page = m_services.documents.page(m_services.documents.activeSlot()))
            page->setCurrentSheet(DocumentPage::Apercu);
    });
    commands.bind(QStringLiteral("Lancer1"), [this] { showDefaultBrowser(); });
    commands.bind(QStringLiteral("Navdefaut"), [this] { showDefaultBrowser(); });
    for (int k = 1; k <= 3; ++k)
        commands.bind(QStringLiteral("nav%1").arg(k), [this, k] { showExternalBrowser(k); });
    QMenu *nav = commands.menu(QStringLiteral("nav"));
    connect(nav, &QMenu::aboutToShow, this, &PreviewCommands::refreshBrowsers);
    commands.bind(QStringLiteral("Navchoix"), [this, nav] {
        refreshBrowsers();
        QWidget *button = m_services.commands.button(QStringLiteral("Navchoix"));
        const QPoint at = button ? button->mapToGlobal(QPoint(-10, button->height())) : QCursor::pos();
        nav->popup(at);
    });
    QMenu *resolutions = commands.menu(QStringLiteral("test_resolution"));
    for (int choice = 0; choice < int(std::size(kResolutions)); ++choice) {
        QAction *item = resolutions->addAction(QLatin1String(kResolutions[choice].caption));
        item->setObjectName(QStringLiteral("resolution%1").arg(choice + 1));
        connect(item, &QAction::triggered, this, [this, choice] { testResolution(choice); });
    }
    // An action's position in the menu is used as its index in kResolutions, so nothing else may
    // be added to this menu. Visibility is worked out at each opening from the primary screen's
    // current height.
    connect(resolutions, &QMenu::aboutToShow, this, [resolutions] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int height = screen ? screen->geometry().height() : 0;
        const QList<QAction *> items = resolutions->actions();
        for (int choice = 0; choice < items.size(); ++choice)
            items.at(choice)->setVisible(resolutionOffered(kResolutions[choice], height));
    });
    // A first pass gives the browser items and "Navchoix" their right state before the menu has
    // ever been opened.
    refreshBrowsers();
}

void PreviewCommands::refreshBrowsers()
{
    bool any = false;
    for (int k = 1; k <= 3; ++k) {
        QAction *item = m_services.commands.action(QStringLiteral("nav%1").arg(k));
        const QString program = m_services.context.settings.read(setting::browsers[k - 1]);
        const QString name = m_services.context.settings.read(setting::browserNames[k - 1]);
        // Without a stored name the program's file name is shown: "/usr/bin/viewer" gives
        // "viewer".
        item->setText(name.isEmpty() ? QFileInfo(program).fileName() : name);
        // A hidden item keeps its shortcut working only while it has a program.
        item->setVisible(!program.isEmpty());
        item->setEnabled(!program.isEmpty());
        any = any || !program.isEmpty();
    }
    m_services.commands.action(QStringLiteral("Navchoix"))->setEnabled(any);
}

TForm35 *PreviewCommands::browserWindow()
{
    // The window is made at the first call and reused while it exists. The result stays null when
    // no maker was given.
    if (!m_browserWindow && m_makeBrowserWindow)
        m_browserWindow = m_makeBrowserWindow();
    return m_browserWindow;
}

void PreviewCommands::followSheet(int slot)
{
    // Signals from pages in the background are ignored. Moving from one previewed document
    // straight to another goes to startSheetPreview() without ending the first preview, so the
    // commands stay disabled throughout.
    if (slot != m_services.documents.activeSlot())
        return;
    DocumentPage *page = m_services.documents.page(slot);
    if (page && page->currentSheet() == DocumentPage::Apercu)
        startSheetPreview(slot);
    else if (m_previewing)
        endSheetPreview();
}

void PreviewCommands::makePanel()
{
    m_panel = new QWidget(&m_services.window);
    m_panel->setObjectName(QStringLiteral("WebApercu"));
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *strip = new QWidget(m_panel);
    strip->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    m_web = new WebView(m_panel);
    m_web->setObjectName(QStringLiteral("web"));
    // Lambdas without captures convert to plain function pointers, which lets the table hold them;
    // the null entry marks the resolution button, which opens a menu instead of driving the
    // browser.
    const std::pair<const char *, void (*)(WebView &)> buttons[] = { { "Precedent", [](WebView &web) { web.back(); } },
        { "Suivant", [](WebView &web) { web.forward(); } }, { "Annuler", [](WebView &web) { web.stop(); } },
        { "Rafraichir", [](WebView &web) { web.reload(); } }, { "Tester dans une autre resolution", nullptr } };
    for (const auto &[caption, command] : buttons) {
        auto *button = new QToolButton(strip);
        button->setText(QString::fromUtf8(caption));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
        if (command) {
            button->setObjectName(QLatin1String(caption));
            // `command` comes from a structured binding, so it is copied into a capture of its own
            // rather than captured by name.
            connect(button, &QToolButton::clicked, m_web, [this, command = command] { command(*m_web); });
        } else {
            button->setObjectName(QStringLiteral("Tester"));
            m_resolutionButton = button;
            connect(button, &QToolButton::clicked, this, [this, button] {
                // Unlike popup(), exec() returns once the menu has closed, so the button can be
                // pressed before it and released right after.
                button->setDown(true);
                m_services.commands.menu(QStringLiteral("test_resolution"))
                    ->exec(button->mapToGlobal(QPoint(5, button->height())));
                button->setDown(false);
            });
        }
    }
    row->addStretch(1);
    column->addWidget(strip);
    column->addWidget(m_web, 1);
}

void PreviewCommands::startSheetPreview(int slot)
{
    DocumentPage *page = m_services.documents.page(slot);
    deletePreviewFile();
    if (!m_panel)
        makePanel();
    QWidget *sheet = page->preview();
    // The sheet gets its layout the first time it is previewed; later previews reuse it.
    if (!sheet->layout()) {
        auto *fill = new QVBoxLayout(sheet);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    // The panel moves only when it is in another sheet. setParent() hides a widget, so the show()
    // below is needed after a move.
    if (m_panel->parentWidget() != sheet) {
        m_panel->setParent(sheet);
        sheet->layout()->addWidget(m_panel);
    }
    m_panelSlot = slot;
    m_panel->show();
    if (!m_previewing)
        setCommandsAvailable(false);
    // Set before the write, which can fail: the sheet is on screen and the commands are off either
    // way, and followSheet() needs a non-zero value to turn them on again.
    m_previewing = slot;
    const PreviewPlan target = plan(PreviewWay::Sheet);
    if (!writePreview(target))
        return;
    remember(target.file);
    m_web->navigate(QUrl(target.address));
}

void PreviewCommands::endSheetPreview()
{
    // The preview file stays on disk here; the next preview or cleanUpAtExit() deletes it.
    m_previewing = 0;
    setCommandsAvailable(true);
    if (Editor *editor = m_services.documents.activeEditor())
        editor->setFocus();
}

void PreviewCommands::setCommandsAvailable(bool available)
{
    m_controls.toolBand.setEnabled(available);
    m_controls.sidePanel.setEnabled(available);
    m_controls.closeButton.setEnabled(available);
    if (available) {
        // Only actions that were switched off here come back on, so one that was already disabled
        // keeps its state. The QPointer is null for an action destroyed in the meantime.
        for (const QPointer<QAction> &item : std::as_const(m_disabled))
            if (item)
                item->setEnabled(true);
        m_disabled.clear();
        return;
    }
    QList<QAction *> items;
    for (const char *name : kMenusOffDuringPreview)
        if (QMenu *menu = m_services.commands.menu(QLatin1String(name)))
            collectActions(menu, items);
    for (QAction *item : std::as_const(items)) {
        // An action found in two of the menus is recorded once, because it is already disabled the
        // second time.
        if (item->isEnabled()) {
            item->setEnabled(false);
            m_disabled.append(item);
        }
    }
}

PreviewPlan PreviewCommands::plan(PreviewWay way) const
{
    const SettingsKey &settings = m_services.context.settings;
    // The values come back in the order of the keys, and the indexes below depend on it. The
    // server preview counts as on only when its value is exactly "1".
    const QStringList values = settings.read(
        QStringList { setting::serverPreview, setting::serverFolder, setting::serverAddress, setting::serverWord });
    const PreviewServer server { values.at(0) == QLatin1String("1"), values.at(1), values.at(2), values.at(3) };
    const QString path = m_services.documents.activePath();
    // The callback reports a file only if it exists and was not written by a preview, so that
    // planPreview() can tell the user's files from this object's own.
    return planPreview(way, server, path, QFileInfo(path).isFile(), paths::runtimeDir(),
        [this](const QString &file) { return QFileInfo::exists(file) && !m_written.contains(file); });
}

bool PreviewCommands::writePreview(const PreviewPlan &plan)
{
    DocumentSlots &documents = m_services.documents;
    const int slot = documents.activeSlot();
    Editor *editor = documents.editor(slot);
    // A plan without a file ends here without a message; a failed write is reported. Both return
    // false, and the callers then show nothing.
    if (!editor || plan.file.isEmpty())
        return false;
    QString error;
    // The bytes come from the editor, so unsaved changes appear in the preview, written in the
    // slot's own format.
    if (!writeTextFile(plan.file, editor->rawBytes(), documents.format(slot), &error)) {
        m_services.context.prompts.message(&m_services.window, QStringLiteral("Kestrava"),
            QStringLiteral("Impossible d'écrire le fichier d'aperçu %1 : %2").arg(plan.file, error), MessageIcon::Error,
            Button::Ok);
        return false;
    }
    // This entry is what allows deletePreviewFile() to remove the file later.
    m_written.insert(plan.file);
    return true;
}

void PreviewCommands::remember(const QString &file)
{
    m_previewFile = file;
}

void PreviewCommands::deletePreviewFile()
{
    if (m_previewFile.isEmpty())
        return;
    // A remembered file is removed from disk only if writePreview() wrote it. Its name is
    // forgotten in either case, even when the removal fails.
    if (m_written.contains(m_previewFile)) {
        QFile::remove(m_previewFile);
        m_written.remove(m_previewFile);
    }
    m_previewFile.clear();
}

void PreviewCommands::cleanUpAtExit()
{
    deletePreviewFile();
    // These two names are removed from the runtime folder whether or not a preview was made; for a
    // missing file remove() just returns false.
    for (const char *name : { "tmp.htm", "map.htm" })
        QFile::remove(paths::runtimeDir() + QLatin1Char('/') + QLatin1String(name));
}

void PreviewCommands::showDefaultBrowser()
{
    deletePreviewFile();
    const PreviewPlan target = plan(PreviewWay::DefaultBrowser);
    if (!writePreview(target))
        return;
    remember(target.file);
    // The file's path is opened here, whereas the other ways use target.address.
    shell::openUrl(target.file);
}

void PreviewCommands::showExternalBrowser(int k)
{
    const QString program = m_services.context.settings.read(setting::browsers[k - 1]);
    // Tested before the deletion, so choosing a browser that is not set leaves the current preview
    // file alone. `k` runs from 1 to 3, as in the "nav" command names.
    if (program.isEmpty())
        return;
    deletePreviewFile();
    const PreviewPlan target = plan(PreviewWay::ExternalBrowser);
    if (!writePreview(target))
        return;
    remember(target.file);
    // A program that cannot be started is passed over in silence.
    shell::startProgram(program, { target.address });
}

void PreviewCommands::testResolution(int choice)
{
    if (choice < 0 || choice >= int(std::size(kResolutions)))
        return;
    deletePreviewFile();
    const PreviewPlan target = plan(PreviewWay::Resolution);
    if (!writePreview(target))
        return;
    remember(target.file);
    TForm35 *window = browserWindow();
    const ResolutionChoice &size = kResolutions[choice];
    // The window is reused from one test to the next, so its size, caption and address are set
    // again before it is shown.
    window->prepare(
        QSize(size.width, size.height), browserCaption(m_services.documents.activePath()), QUrl(target.address));
    m_services.context.prompts.runDialog(window);
}

} // namespace kestrava
