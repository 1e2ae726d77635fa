#pragma once
// The main window's commands that create documents and save templates: "Nouveau...", the "Nouveau
// fichier html" and "Nouveau fichier" toolbar buttons, the menu of kinds `nouveaufichier` with
// "Autres...", and the two "Enregistrer comme modèle" submenus.

#include "frame/app_context.h"
#include "frame/on_first_use.h"
#include "workspace/templates.h"
#include "workspace/window_services.h"

#include <QObject>
#include <functional>

class QAction;

namespace kestrava {

class CommandSet;
class FileCommands;
class TForm32;

class NewDocumentCommands : public QObject
{
    Q_OBJECT
public:
    // Fills the menus and binds the commands; the new-file window is made by `makeDialog` the first
    // time "Nouveau..." needs it (no window at all when `makeDialog` is empty).
    NewDocumentCommands(const WindowServices &services, FileCommands &files, std::function<TForm32 *()> makeDialog);

    // The new-file window, made now if it does not exist yet.
    TForm32 *dialog();
    // The creation wizard; once given, the kind "Assistant" is offered in the menu and the dialog.
    void setWizard(std::function<void()> wizard);

    // A new untitled document of `kind`, from its template when the user saved one.
    int newDocument(const DocumentKind &kind);
    // Writes the active document's text as the template of `kind` and says so.
    bool saveAsTemplate(const TemplateKind &kind);

    void Nouveau1Click();
    void SpeedButton1Click();
    void SpeedButton142Click();
    void Autres1Click();

private:
    void fillKindMenu();

    WindowServices m_services;
    AppContext &m_context;
    FileCommands &m_files;
    CommandSet &m_commands;
    OnFirstUse<TForm32> m_dialog;
    std::function<void()> m_wizard;
};

} // namespace kestrava
