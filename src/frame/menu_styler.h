#pragma once
// How a dialog or list made after start-up takes the menu style chosen for the main window ("XP" or
// "Standard"): whoever makes one hands it over once made.

class QWidget;

namespace kestrava {

class MenuStyler
{
public:
    virtual ~MenuStyler() = default;
    // Gives the menus inside `made` (and `made` itself when it is a menu) the chosen menu style.
    virtual void styleMenus(QWidget *made) const = 0;
    // `made`, its menus styled as above.
    template <typename T> T *adopt(T *made) const
    {
        styleMenus(made);
        return made;
    }
};

} // namespace kestrava
