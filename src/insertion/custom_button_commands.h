#pragma once
// The main window's custom buttons: the bar of the code toolbar's "Personnalisation" page, the command
// "&Boutons personnalisés..." and the two dialogs that edit the buttons. The bar is reloaded at start-up
// and whenever one of the dialogs closes.

#include "frame/on_first_use.h"
#include "insertion/custom_buttons.h"

#include <QObject>

#include "workspace/window_services.h"

namespace kestrava {

class CustomButtonsBar;
class TForm25;
class TForm26;

class CustomButtonCommands : public QObject
{
    Q_OBJECT
public:
    // Creates the bar (a hidden child of `window` until placed on its page) and binds "Boutons1"; the
    // two dialogs are made the first time they are needed. Found on the window by the objectName
    // "customButtons".
    explicit CustomButtonCommands(const WindowServices &services);

    // The definitions over Kestrava.ini and the settings sub-key "Script".
    CustomButtonStore store() const;
    CustomButtonsBar *bar() const { return m_bar; }
    // The dialogs, each made now if it does not exist yet.
    TForm25 *editorDialog() { return m_editor.get(); }
    TForm26 *listDialog() { return m_list.get(); }

    // Sets up B1 to B15 from the stored definitions: the start-up step, also run when a dialog closes.
    void loadButtons();
    // B1Click ... B15Click: writes the slot's text after the selection of the active document.
    void insertScript(int slot);
    // "&Boutons personnalisés..." and SpeedButton125: the list of buttons.
    void Boutons1Click();

private:
    WindowServices m_services;
    CustomButtonsBar *m_bar = nullptr;
    OnFirstUse<TForm25> m_editor;
    OnFirstUse<TForm26> m_list;
};

} // namespace kestrava
