#pragma once
// The main window's own settings: restoring its size, panels and toolbars at start, saving them when it
// closes, carrying the editor settings to the active editor, and the switches of the "Affichage" menu.

#include "frame/app_context.h"
#include "frame/menu_styler.h"

#include <QObject>

class QAction;
class QMainWindow;
class QTabWidget;
class QStyle;
class QWidget;

namespace kestrava {

class CommandSet;
class DocumentSlots;
class Editor;
class LanguageSupport;
class SidePanel;
class ToolBand;

// The parts of the main window whose state is kept and switched here.
struct WindowParts
{
    QMainWindow &window;
    SidePanel &sidePanel;
    QTabWidget &documentTabs; // `p`
    ToolBand &band; // `control`
    DocumentSlots &documents;
    CommandSet &commands;
    LanguageSupport &language;
};

class WindowState : public QObject, public MenuStyler
{
    Q_OBJECT
public:
    WindowState(AppContext &context, const WindowParts &parts);

    // Size, maximised state and side panel width (silently skipped when a value is missing), then the
    // side panel and toolbar visibility.
    void restoreGeometry();
    void restorePanels();
    // Runs every time the main window is asked to close, also when the close is then cancelled.
    void saveAtExit();

    void applyEditorSettings(Editor *editor);
    void applyWindowOptions();
    // The check marks of the "Affichage" menu from the settings key.
    void setViewChecks();

    // The "Affichage" switches.
    void toggleSwitch(const QString &value); // "cc", "ligne", "ligneV", "pe"
    void chooseTabStyle(const QString &style); // "1", "2", "3"
    void chooseMenuStyle(const QString &style); // "std", "xp"
    void toggleSidePanel();
    void styleMenus(QWidget *made) const override;

    bool isFullScreenMode() const { return m_fullScreen; }
    QString tabStyle() const { return m_tabStyle; }
    QString menuStyle() const { return m_menuStyle; }

private:
    void applyFullScreen(const QString &value);
    void applyMenuStyle(const QString &value);
    QStyle *menuDrawing() const;
    void applyTabStyle(const QString &value);
    void setChecked(const char *action, bool checked);
    void refreshExplorerHint();

    AppContext &m_context;
    WindowParts m_parts;
    bool m_fullScreen = false;
    QString m_tabStyle = QStringLiteral("1");
    QString m_menuStyle = QStringLiteral("xp");
    bool m_menuStyleApplied = false;
};

} // namespace kestrava
