/*
 * Matches menu items by name against a fixed table and sets their enabled state from two facts
 * given by the caller, a selection and clipboard text.
 */
#include "editing/editor_menu_rules.h"

#include <QAction>
#include <QMenu>

namespace kestrava::editormenu {

namespace {

enum class Needs { Selection, ClipboardText };

struct Rule
{
    const char *name;
    Needs needs;
};

constexpr Rule kRules[] = {
    { "Couper1", Needs::Selection },
    { "Copier1", Needs::Selection },
    { "Effacer1", Needs::Selection },
    { "Slection1", Needs::Selection }, // the "Sélection" submenu of "&Edition"
    { "Slection2", Needs::Selection }, // and of the editor pop-up menu
    { "Coller1", Needs::ClipboardText },
};

} // namespace

std::optional<bool> enabled(QStringView name, bool selection, bool clipboardText)
{
    for (const Rule &rule : kRules) {
        if (name == QLatin1String(rule.name))
            return rule.needs == Needs::Selection ? selection : clipboardText;
    }
    // Distinct from false: the item is not governed, so its state must stay as it is.
    return std::nullopt;
}

QString nameOf(const QAction *item)
{
    if (const QMenu *submenu = item->menu())
        return submenu->objectName();
    return item->objectName();
}

void apply(const QMenu &menu, bool selection, bool clipboardText)
{
    for (QAction *item : menu.actions()) {
        // The condition tests whether there is an answer, not what it is, so an answer of false
        // still reaches setEnabled and disables the item.
        if (const std::optional<bool> enable = enabled(nameOf(item), selection, clipboardText))
            item->setEnabled(*enable);
    }
}

} // namespace kestrava::editormenu
