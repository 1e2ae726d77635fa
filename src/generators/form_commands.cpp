/*
 * Ties six menu commands to the dialogs that write form markup. The constructor only stores how to
 * make each dialog; a command's handler then fetches its dialog through the matching getter, which
 * builds it on first use, and passes it to the prompt service to run. The dialogs share one
 * insertion callback, the only route from them to the document.
 */
#include "generators/form_commands.h"

#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "frame/snippet_insertion.h"
#include "generators/form_control_dialogs.h"
#include "platform/prompt_service.h"
#include "workspace/document_slots.h"

namespace kestrava {
namespace {

// How to make dialog T, handed to the menu styler once made.
template <typename T> OnFirstUse<T> maker(const WindowServices &services, const GeneratorDialog::Insert &insert)
{
    PromptService &prompts = services.context.prompts;
    const MenuStyler &menus = services.menus;
    QWidget *window = &services.window;
    // The lambda runs long after this function has returned, so it holds its own copy of `insert`,
    // while the prompt service and menu styler are held by reference and must outlive the stored
    // maker.
    return OnFirstUse<T>([&prompts, &menus, insert, window] { return menus.adopt(new T(prompts, insert, window)); });
}

} // namespace

FormCommands::FormCommands(const WindowServices &services) : QObject(&services.window), m_services(services)
{
    setObjectName(QStringLiteral("FormCommands"));
    DocumentSlots *documents = &services.documents;
    // Asks for the active editor at each insertion, not once here: a dialog is kept between
    // showings, and the active document may have changed since it was made.
    const GeneratorDialog::Insert insert
        = [documents](const QString &code) { snippets::append(documents->activeEditor(), code); };
    m_form = maker<TForm9>(services, insert);
    m_button = maker<TForm10>(services, insert);
    m_optionBox = maker<TForm11>(services, insert);
    m_dropDown = maker<TForm12>(services, insert);
    m_textField = maker<TForm13>(services, insert);
    m_textArea = maker<TForm14>(services, insert);

    PromptService &prompts = services.context.prompts;
    CommandSet &commands = services.commands;
    commands.bind(QStringLiteral("Balise2"), [this, &prompts] { prompts.runDialog(formDialog()); });
    commands.bind(QStringLiteral("Boutondaction1"), [this, &prompts] { prompts.runDialog(buttonDialog()); });
    commands.bind(QStringLiteral("Boutondoption1"), [this, &prompts] { prompts.runDialog(optionBoxDialog()); });
    commands.bind(QStringLiteral("Menuderoulant1"), [this, &prompts] {
        TForm12 *dialog = dropDownDialog();
        // Must come before runDialog, as the kept dialog may still hold the line count of its last
        // showing.
        dialog->prepare();
        prompts.runDialog(dialog);
    });
    commands.bind(QStringLiteral("Zonedesaisie1"), [this, &prompts] {
        TForm13 *dialog = textFieldDialog();
        dialog->prepare();
        prompts.runDialog(dialog);
    });
    commands.bind(QStringLiteral("Zonetexte1"), [this, &prompts] { prompts.runDialog(textAreaDialog()); });
}

} // namespace kestrava
