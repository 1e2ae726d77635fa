#pragma once
// The main window's commands as data: one action per command (objectName, caption, shortcut, check
// state, icon), and the menus, pop-up menus and toolbars that show it, all built from the tables in
// command_set.cpp. Each collaborator of the main window binds the handlers of its own commands.

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace kestrava {

class CommandSet : public QObject
{
    Q_OBJECT
public:
    // Builds every action and menu for `window`; `toolbars` maps a toolbar's objectName to it.
    CommandSet(QWidget *window, QMenuBar *bar, const QHash<QString, QToolBar *> &toolbars);

    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    QList<QMenu *> menus() const { return m_menus.values(); }
    // The toolbar button that shows command `name`; null when no toolbar shows it.
    QWidget *button(const QString &name) const { return m_buttons.value(name); }
    void bind(const QString &name, const std::function<void()> &handler);
    // Every key of the commands: they belong to the commands, wherever the focus is.
    QList<QKeySequence> shortcuts() const;

private:
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QWidget *> m_buttons;
};

} // namespace kestrava
