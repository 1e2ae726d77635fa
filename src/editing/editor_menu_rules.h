#pragma once
// When "&Edition" or the editor's pop-up menu opens, which of its items are enabled: the items that act
// on the selection ("Couper", "Copier", "Supprimer" and the "Sélection" submenus) need one, "Coller" needs
// text on the clipboard; the rule leaves every other item alone. Items are known by their objectName
// (a submenu by its menu's), never by their caption.

#include <QString>
#include <QStringView>

#include <optional>

class QAction;
class QMenu;

namespace kestrava::editormenu {

// Whether the item named `name` is enabled; nothing for the items the rule leaves alone.
std::optional<bool> enabled(QStringView name, bool selection, bool clipboardText);

// The name the rule knows an item by: its submenu's objectName for a submenu, else its own.
QString nameOf(const QAction *item);

// Enables or disables each item of `menu` that the rule governs.
void apply(const QMenu &menu, bool selection, bool clipboardText);

} // namespace kestrava::editormenu
