/*
 * Carries the window's stored settings to its widgets and back. At start, size and panels are read
 * from the settings key, and at exit they are written again. The menu switches store a value first
 * and then apply the options by rereading the key, so the key is the source and the members only
 * remember what was last applied. Values are text, and in most places a missing or unknown one
 * falls back to a default or leaves the present state alone.
 */
#include "workspace/window_state.h"

#include "frame/command_set.h"
#include "frame/menu_style.h"
#include "frame/settings_values.h"
#include "platform/editor.h"
#include "workspace/document_slots.h"
#include "workspace/language_support.h"
#include "workspace/side_panel.h"
#include "workspace/tool_band.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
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
// Unlike the button look with its fixed greys, these colours come from the palette and follow the
// desktop theme. The hover rule leaves out the selected tab: coming last with equal weight, it
// would otherwise replace the highlight under the mouse.
const char *const kFlatTabs = R"(
QTabBar::tab { border: none; background: transparent; padding: 4px 10px; margin: 2px; }
QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); border-radius: 2px; }
QTabBar::tab:hover:!selected { background: palette(midlight); }
)";

} // namespace

// The window is the QObject parent and so deletes this object. WindowParts is copied, but its
// members are references, so the panels, tabs and services must outlive every call made here.
// Nothing is read or applied yet.
WindowState::WindowState(AppContext &context, const WindowParts &parts)
    : QObject(&parts.window), m_context(context), m_parts(parts)
{ }

void WindowState::restoreGeometry()
{
    // A missing maximised value reads as empty text and takes the branch for an explicit size.
    const SettingsKey &key = m_context.settings;
    // One block: the first missing value ends it, leaving the design size and panel width.
    if (key.read(setting::maximised) == QLatin1String("1")) {
        m_parts.window.setWindowState(m_parts.window.windowState() | Qt::WindowMaximized);
    } else {
        const auto width = key.readInteger(setting::width);
        const auto height = key.readInteger(setting::height);
        if (!width || !height)
            return;
        // The floor keeps a tiny stored size usable: 120 by 700 is restored as 200 by 700.
        m_parts.window.resize(std::max(*width, 200), std::max(*height, 150));
    }
    if (const auto panel = key.readInteger(setting::sidePanelWidth))
        m_parts.sidePanel.setWidth(*panel);
}

void WindowState::restorePanels()
{
    const SettingsKey &key = m_context.settings;
    // Only "0" hides a part, so a value that was never written leaves it shown.
    const auto shown = [&key](const setting::Value &value) { return key.read(value) != QLatin1String("0"); };
    m_parts.sidePanel.setVisible(shown(setting::sidePanel));
    ToolBand *band = &m_parts.band;
    band->haut->setVisible(shown(setting::standardToolbar));
    band->bas->setVisible(shown(setting::editToolbar));
    band->gene->setVisible(shown(setting::codeToolbar));
    // The toolbars are set directly, so the band is laid out once for all three. This must come
    // before the band's own switch, because relayout() also sets the band's visibility and would
    // undo an earlier hide().
    band->relayout();
    if (!shown(setting::toolBand))
        band->hide();
    refreshExplorerHint();
}

// Visibility is taken from isHidden() and not isVisible(): a panel inside a window that is not on
// screen is not visible, yet it was not switched off and must be saved as "1".
void WindowState::saveAtExit()
{
    const SettingsKey &key = m_context.settings;
    key.writeInteger(setting::height, m_parts.window.height());
    key.writeInteger(setting::width, m_parts.window.width());
    key.write(setting::maximised, m_parts.window.isMaximized() ? QStringLiteral("1") : QStringLiteral("0"));
    const auto flag = [](bool visible) { return visible ? QStringLiteral("1") : QStringLiteral("0"); };
    key.write(setting::sidePanel, flag(!m_parts.sidePanel.isHidden()));
    ToolBand *band = &m_parts.band;
    key.write(setting::toolBand, flag(!band->isHidden()));
    key.write(setting::editToolbar, flag(!band->bas->isHidden()));
    key.write(setting::codeToolbar, flag(!band->gene->isHidden()));
    key.write(setting::standardToolbar, flag(!band->haut->isHidden()));
    key.writeInteger(setting::sidePanelWidth, m_parts.sidePanel.width());
}

void WindowState::applyEditorSettings(Editor *editor)
{
    if (!editor)
        return;
    // The values are used by position: 0 is the font size, 1 the font name, 2 the line numbers, 3
    // the right edge, 4 the tab width. A name added in the middle of the list shifts the indexes
    // below.
    const QStringList values = m_context.settings.read(
        { setting::fontSize, setting::fontName, setting::lineNumbers, setting::rightEdge, setting::tabWidth });
    // The font first: the line-number margin is measured in it.
    editor->setEditorFont(values.at(1), values.at(0).toInt());
    editor->setLineNumbersVisible(values.at(2) != QLatin1String("0"));
    editor->setRightEdgeVisible(values.at(3) != QLatin1String("0"));
    // An empty tab width leaves the editor's own one in place, since toInt() would turn it into 0.
    const QString &tab = values.at(4);
    if (!tab.isEmpty())
        editor->setTabWidth(tab.toInt());
    // The highlighter ("cc") follows, with the editor's font.
    if (editor == m_parts.documents.activeEditor())
        m_parts.language.detectActive();
}

// Safe to repeat after any switch: full screen and menu style return early when nothing changed,
// and a missing active editor is skipped.
void WindowState::applyWindowOptions()
{
    applyEditorSettings(m_parts.documents.activeEditor());
    const SettingsKey &key = m_context.settings;
    applyFullScreen(key.read(setting::fullScreen));
    applyMenuStyle(key.read(setting::menuStyle));
    applyTabStyle(key.read(setting::tabStyle));
    m_parts.band.relayout();
}

void WindowState::applyFullScreen(const QString &value)
{
    // Text other than empty, "0" or "1" keeps the present mode.
    bool full = m_fullScreen;
    if (value.isEmpty() || value == QLatin1String("0"))
        full = false;
    else if (value == QLatin1String("1"))
        full = true;
    // Without this return, every change of another option would hide and show the window again, as
    // setting a window flag does.
    if (full == m_fullScreen)
        return;
    m_fullScreen = full;
    // Read before the flag changes, because afterwards the window is already hidden. A window not
    // yet shown at start stays unshown.
    const bool wasVisible = m_parts.window.isVisible();
    m_parts.window.setWindowFlag(Qt::FramelessWindowHint, full);
    if (full)
        m_parts.window.setWindowState(m_parts.window.windowState() | Qt::WindowMaximized);
    // Changing the frame hides a shown window; bring it back.
    if (wasVisible)
        m_parts.window.show();
}

void WindowState::applyMenuStyle(const QString &value)
{
    QString style = m_menuStyle;
    if (value.isEmpty() || value == QLatin1String("xp"))
        style = QStringLiteral("xp");
    else if (value == QLatin1String("std"))
        style = QStringLiteral("std");
    // The second test is for the first call. The member starts as "xp", so an empty or "xp"
    // setting compares equal although no menu has been given that style yet.
    if (style == m_menuStyle && m_menuStyleApplied)
        return;
    m_menuStyle = style;
    // Set before styleMenus(), which does nothing while this is false.
    m_menuStyleApplied = true;
    // A style set on a widget does not pass to its children, so the bar and each menu get it
    // separately.
    m_parts.window.menuBar()->setStyle(menuDrawing());
    styleMenus(&m_parts.window);
}

// The caller must not delete the result: both styles are shared, and setStyle() does not take
// ownership.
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
    // findChildren() looks below the widget but leaves out the widget itself, so a menu handed in
    // directly is handled here.
    if (auto *menu = qobject_cast<QMenu *>(made))
        menu->setStyle(drawing);
    for (QMenu *menu : made->findChildren<QMenu *>())
        menu->setStyle(drawing);
}

void WindowState::applyTabStyle(const QString &value)
{
    // Unknown text falls back to "1" here, where full screen and menu style would keep their
    // present state.
    m_tabStyle = value == QLatin1String("2") || value == QLatin1String("3") ? value : QStringLiteral("1");
    QTabBar *bar = m_parts.documentTabs.tabBar();
    // The empty sheet for style "1" removes the one left by an earlier choice.
    bar->setStyleSheet(m_tabStyle == QLatin1String("2") ? QString::fromLatin1(kButtonTabs)
            : m_tabStyle == QLatin1String("3")          ? QString::fromLatin1(kFlatTabs)
                                                        : QString());
    m_parts.documentTabs.setDocumentMode(m_tabStyle != QLatin1String("1"));
    bar->setDrawBase(m_tabStyle == QLatin1String("1"));
}

// An action that does not exist is skipped.
void WindowState::setChecked(const char *action, bool checked)
{
    if (QAction *item = m_parts.commands.action(QLatin1String(action)))
        item->setChecked(checked);
}

void WindowState::setViewChecks()
{
    const SettingsKey &key = m_context.settings;
    // Empty or unknown text matches no branch and leaves the tab marks as they are.
    const QString tab = key.read(setting::tabStyle);
    if (tab == QLatin1String("1"))
        setChecked("Classique1", true);
    else if (tab == QLatin1String("2"))
        setChecked("Bouton1", true);
    else if (tab == QLatin1String("3"))
        setChecked("BoutonPlat1", true);
    const QString menuStyle = key.read(setting::menuStyle);
    if (menuStyle == QLatin1String("std"))
        setChecked("Standard1", true);
    else if (menuStyle == QLatin1String("xp"))
        setChecked("XP1", true);
    // Each mark follows its value only when the value says "1" or "0"; other text leaves the mark.
    const auto follow = [&](const setting::Value &value, const char *action) {
        const QString text = key.read(value);
        if (text == QLatin1String("1"))
            setChecked(action, true);
        else if (text == QLatin1String("0"))
            setChecked(action, false);
    };
    follow(setting::fullScreen, "Pleinecran1");
    follow(setting::colourCoding, "Codecouleur1");
    follow(setting::lineNumbers, "Lignesnumerotees1");
    // The right edge counts as on unless it is "0", the same test that applyEditorSettings() uses,
    // so mark and editor agree when the value is missing.
    setChecked("Ligneverticale1", key.read(setting::rightEdge) != QLatin1String("0"));
}

// The new value is taken from the action's mark, not by inverting the stored text. A caller that
// has not toggled the mark first just stores the present state again.
void WindowState::toggleSwitch(const QString &value)
{
    static const QHash<QString, const char *> actions
        = { { setting::colourCoding, "Codecouleur1" }, { setting::lineNumbers, "Lignesnumerotees1" },
              { setting::rightEdge, "Ligneverticale1" }, { setting::fullScreen, "Pleinecran1" } };
    QAction *item = m_parts.commands.action(QLatin1String(actions.value(value)));
    if (!item)
        return;
    // The action has already toggled its own mark when it was triggered from a menu.
    m_context.settings.write(value, item->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Colour coding concerns only the editor, so the window's frame, menus and tabs are left
    // alone.
    if (value == QString(setting::colourCoding))
        applyEditorSettings(m_parts.documents.activeEditor());
    else
        applyWindowOptions();
    if (Editor *editor = m_parts.documents.activeEditor())
        editor->update();
}

// The write comes first, because applyWindowOptions() takes the style from the key and not from
// this argument.
void WindowState::chooseTabStyle(const QString &style)
{
    m_context.settings.write(setting::tabStyle, style);
    applyWindowOptions();
}

// Stored before applying, as for the tab style. Text other than "std", "xp" or empty would be
// stored but leave the drawn style unchanged.
void WindowState::chooseMenuStyle(const QString &style)
{
    m_context.settings.write(setting::menuStyle, style);
    applyWindowOptions();
}

// isHidden() is the wanted new visibility: a hidden panel gives true and is shown.
void WindowState::toggleSidePanel()
{
    m_parts.sidePanel.setVisible(m_parts.sidePanel.isHidden());
    refreshExplorerHint();
}

// The hint names what the next click will do, so it must be refreshed after each change of the
// panel's visibility.
void WindowState::refreshExplorerHint()
{
    if (QAction *button = m_parts.commands.action(QStringLiteral("Explorateur")))
        button->setToolTip(m_parts.sidePanel.isHidden() ? QStringLiteral("Afficher l'explorateur")
                                                        : QStringLiteral("Cacher l'explorateur"));
}

} // namespace kestrava
