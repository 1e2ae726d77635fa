#include "workspace/window_state.h"

#include "platform/editor.h"
#include "workspace/document_slots.h"
#include "workspace/main_window.h"
#include "workspace/menu_style.h"
#include "workspace/tool_band.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace kestrava {
namespace {

// Document tab styles "2" (buttons) and "3" (flat buttons); "1" is the ordinary tab look.
const char *const kButtonTabs = R"(
QTabBar::tab { border: 2px outset #b9b9b9; border-radius: 3px; background: #e6e6e6; padding: 3px 10px; margin: 2px; }
QTabBar::tab:selected { border: 2px inset #9a9a9a; background: #d2d2d2; }
)";
const char *const kFlatTabs = R"(
QTabBar::tab { border: none; background: transparent; padding: 4px 10px; margin: 2px; }
QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); border-radius: 2px; }
QTabBar::tab:hover:!selected { background: palette(midlight); }
)";

} // namespace

WindowState::WindowState(AppContext &context, TForm1 &window) : QObject(&window), m_context(context), m_window(window) {}

void WindowState::restoreGeometry()
{
    const SettingsKey &key = m_context.settings;
    // One block: the first missing value ends it, leaving the design size and panel width.
    if (key.read(QStringLiteral("max")) == QLatin1String("1")) {
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
    } else {
        const auto width = key.readInteger(QStringLiteral("largeur"));
        const auto height = key.readInteger(QStringLiteral("hauteur"));
        if (!width || !height)
            return;
        m_window.resize(std::max(*width, 200), std::max(*height, 150));
    }
    if (const auto panel = key.readInteger(QStringLiteral("FExplorateur")))
        m_window.setSidePanelWidth(*panel);
}

void WindowState::restorePanels()
{
    const SettingsKey &key = m_context.settings;
    const auto shown = [&key](const char *name) { return key.read(QLatin1String(name)) != QLatin1String("0"); };
    m_window.setSidePanelVisible(shown("menu"));
    ToolBand *band = m_window.control;
    band->haut->setVisible(shown("BarreOutilsS"));
    band->bas->setVisible(shown("BarreOutilsE"));
    band->gene->setVisible(shown("BarreOutilsC"));
    band->relayout();
    if (!shown("BarreOutils"))
        band->hide();
    refreshExplorerHint();
}

void WindowState::saveAtExit()
{
    const SettingsKey &key = m_context.settings;
    key.writeInteger(QStringLiteral("hauteur"), m_window.height());
    key.writeInteger(QStringLiteral("largeur"), m_window.width());
    key.write(QStringLiteral("max"), m_window.isMaximized() ? QStringLiteral("1") : QStringLiteral("0"));
    const auto flag = [](bool visible) { return visible ? QStringLiteral("1") : QStringLiteral("0"); };
    key.write(QStringLiteral("menu"), flag(!m_window.menu->isHidden()));
    ToolBand *band = m_window.control;
    key.write(QStringLiteral("BarreOutils"), flag(!band->isHidden()));
    key.write(QStringLiteral("BarreOutilsE"), flag(!band->bas->isHidden()));
    key.write(QStringLiteral("BarreOutilsC"), flag(!band->gene->isHidden()));
    key.write(QStringLiteral("BarreOutilsS"), flag(!band->haut->isHidden()));
    key.writeInteger(QStringLiteral("FExplorateur"), m_window.sidePanelWidth());
}

void WindowState::applyEditorSettings(Editor *editor)
{
    if (!editor)
        return;
    const QStringList values = m_context.settings.read(
        {QStringLiteral("ptaille"), QStringLiteral("NPolice"), QStringLiteral("ligne"), QStringLiteral("ligneV"),
         QStringLiteral("tabulation")});
    // The font first: the line-number margin is measured in it.
    editor->setEditorFont(values.at(1), values.at(0).toInt());
    editor->setLineNumbersVisible(values.at(2) != QLatin1String("0"));
    editor->setRightEdgeVisible(values.at(3) != QLatin1String("0"));
    const QString &tab = values.at(4);
    if (!tab.isEmpty())
        editor->setTabWidth(tab.toInt());
    // The highlighter ("cc") follows, with the editor's font.
    if (editor == m_window.documents().activeEditor())
        m_window.detectLanguageMode();
}

void WindowState::applyWindowOptions()
{
    applyEditorSettings(m_window.documents().activeEditor());
    const SettingsKey &key = m_context.settings;
    applyFullScreen(key.read(QStringLiteral("pe")));
    applyMenuStyle(key.read(QStringLiteral("Tmenu")));
    applyTabStyle(key.read(QStringLiteral("typeonglet")));
    m_window.control->relayout();
}

void WindowState::applyFullScreen(const QString &value)
{
    bool full = m_fullScreen;
    if (value.isEmpty() || value == QLatin1String("0"))
        full = false;
    else if (value == QLatin1String("1"))
        full = true;
    if (full == m_fullScreen)
        return;
    m_fullScreen = full;
    const bool wasVisible = m_window.isVisible();
    m_window.setWindowFlag(Qt::FramelessWindowHint, full);
    if (full)
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
    // Changing the frame hides a shown window; bring it back.
    if (wasVisible)
        m_window.show();
}

void WindowState::applyMenuStyle(const QString &value)
{
    QString style = m_menuStyle;
    if (value.isEmpty() || value == QLatin1String("xp"))
        style = QStringLiteral("xp");
    else if (value == QLatin1String("std"))
        style = QStringLiteral("std");
    if (style == m_menuStyle && m_menuStyleApplied)
        return;
    m_menuStyle = style;
    m_menuStyleApplied = true;
    m_window.menuBar()->setStyle(menuDrawing());
    styleMenus(&m_window);
}

QStyle *WindowState::menuDrawing() const
{
    return m_menuStyle == QLatin1String("xp") ? XpMenuStyle::instance() : QApplication::style();
}

void WindowState::styleMenus(QWidget *made) const
{
    // Until the window options are applied, every menu keeps the application's style anyway.
    if (!made || !m_menuStyleApplied)
        return;
    QStyle *drawing = menuDrawing();
    if (auto *menu = qobject_cast<QMenu *>(made))
        menu->setStyle(drawing);
    for (QMenu *menu : made->findChildren<QMenu *>())
        menu->setStyle(drawing);
}

void WindowState::applyTabStyle(const QString &value)
{
    m_tabStyle = value == QLatin1String("2") || value == QLatin1String("3") ? value : QStringLiteral("1");
    QTabBar *bar = m_window.p->tabBar();
    bar->setStyleSheet(m_tabStyle == QLatin1String("2")   ? QString::fromLatin1(kButtonTabs)
                       : m_tabStyle == QLatin1String("3") ? QString::fromLatin1(kFlatTabs)
                                                          : QString());
    m_window.p->setDocumentMode(m_tabStyle != QLatin1String("1"));
    bar->setDrawBase(m_tabStyle == QLatin1String("1"));
}

void WindowState::setChecked(const char *action, bool checked)
{
    if (QAction *item = m_window.action(action))
        item->setChecked(checked);
}

void WindowState::setViewChecks()
{
    const SettingsKey &key = m_context.settings;
    const QString tab = key.read(QStringLiteral("typeonglet"));
    if (tab == QLatin1String("1"))
        setChecked("Classique1", true);
    else if (tab == QLatin1String("2"))
        setChecked("Bouton1", true);
    else if (tab == QLatin1String("3"))
        setChecked("BoutonPlat1", true);
    const QString menuStyle = key.read(QStringLiteral("Tmenu"));
    if (menuStyle == QLatin1String("std"))
        setChecked("Standard1", true);
    else if (menuStyle == QLatin1String("xp"))
        setChecked("XP1", true);
    // Each mark follows its value only when the value says "1" or "0"; other text leaves the mark.
    const auto follow = [&](const char *value, const char *action) {
        const QString text = key.read(QLatin1String(value));
        if (text == QLatin1String("1"))
            setChecked(action, true);
        else if (text == QLatin1String("0"))
            setChecked(action, false);
    };
    follow("pe", "Pleinecran1");
    follow("cc", "Codecouleur1");
    follow("ligne", "Lignesnumerotees1");
    setChecked("Ligneverticale1", key.read(QStringLiteral("ligneV")) != QLatin1String("0"));
}

void WindowState::toggleSwitch(const QString &value)
{
    static const QHash<QString, const char *> actions = {{QStringLiteral("cc"), "Codecouleur1"},
                                                         {QStringLiteral("ligne"), "Lignesnumerotees1"},
                                                         {QStringLiteral("ligneV"), "Ligneverticale1"},
                                                         {QStringLiteral("pe"), "Pleinecran1"}};
    QAction *item = m_window.action(actions.value(value));
    if (!item)
        return;
    // The action has already toggled its own mark when it was triggered from a menu.
    m_context.settings.write(value, item->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (value == QLatin1String("cc"))
        applyEditorSettings(m_window.documents().activeEditor());
    else
        applyWindowOptions();
    if (Editor *editor = m_window.documents().activeEditor())
        editor->update();
}

void WindowState::chooseTabStyle(const QString &style)
{
    m_context.settings.write(QStringLiteral("typeonglet"), style);
    applyWindowOptions();
}

void WindowState::chooseMenuStyle(const QString &style)
{
    m_context.settings.write(QStringLiteral("Tmenu"), style);
    applyWindowOptions();
}

void WindowState::toggleSidePanel()
{
    m_window.setSidePanelVisible(m_window.menu->isHidden());
    refreshExplorerHint();
}

void WindowState::refreshExplorerHint()
{
    if (QAction *button = m_window.action("Explorateur"))
        button->setToolTip(m_window.menu->isHidden() ? QStringLiteral("Afficher l'explorateur")
                                                     : QStringLiteral("Cacher l'explorateur"));
}

} // namespace kestrava
