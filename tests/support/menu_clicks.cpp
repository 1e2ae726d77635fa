/*
 * Follows a path of object names through nested menus with simulated input. clickMenus opens the
 * first menu from the bar and passes on the remaining names, while clickPopup shows its menu and
 * passes on the whole path. Both end in clickThrough, which goes one level deeper for each submenu
 * it opens.
 */
#include "menu_clicks.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace kestrava::test {
namespace {

QAction *itemNamed(const QList<QAction *> &items, const QString &name)
{
    for (QAction *item : items) {
        // An action that opens a submenu is known by the submenu's name, so its own objectName is
        // not looked at.
        const QString itemName = item->menu() ? item->menu()->objectName() : item->objectName();
        if (itemName == name)
            return item;
    }
    return nullptr;
}

bool clickThrough(QMenu *menu, const QStringList &path)
{
    for (const QString &name : path) {
        if (!QTest::qWaitForWindowExposed(menu))
            return false;
        QAction *item = itemNamed(menu->actions(), name);
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        if (QMenu *sub = item->menu()) {
            // If the click has not opened the submenu within a second, the Right key is tried,
            // with another second to wait.
            if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, 1000))
                QTest::keyClick(menu, Qt::Key_Right);
            if (!QTest::qWaitFor([sub] { return sub->isVisible(); }, 1000))
                return false;
            menu = sub;
        }
    }
    return true;
}

} // namespace

bool clickMenus(QMenuBar *bar, const QStringList &path)
{
    if (path.isEmpty())
        return false;
    QAction *top = itemNamed(bar->actions(), path.first());
    if (!top || !top->menu())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QMenu *menu = top->menu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        return false;
    // With a single name the rest is empty, so the menu is left open and the result is true.
    return clickThrough(menu, path.mid(1));
}

bool clickPopup(QMenu *menu, const QStringList &path)
{
    menu->popup(QPoint(0, 0));
    return clickThrough(menu, path);
}

} // namespace kestrava::test
