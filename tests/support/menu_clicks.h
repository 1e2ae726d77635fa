#pragma once
// Menus driven as a user drives them: with clicks on the menu bar and on the items.

#include <QStringList>

class QMenu;
class QMenuBar;

namespace kestrava::test {

// Clicks the menu named path[0] on `bar`, then each following item in turn, known by its objectName
// (a submenu by the submenu's); an item that holds a submenu opens it. False when an item is missing,
// hidden or disabled, or a menu does not open.
bool clickMenus(QMenuBar *bar, const QStringList &path);
// The same from `menu`, opened at the top left of the screen (a pop-up menu).
bool clickPopup(QMenu *menu, const QStringList &path);

} // namespace kestrava::test
