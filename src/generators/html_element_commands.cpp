/*
 * Ties five menu commands to the dialogs that write HTML elements. The constructor stores a
 * factory for each dialog and binds each command to a handler that fetches its dialog and runs it
 * through the prompt service. The dialogs share one insert callback, so the code they produce
 * takes the same path into the active editor.
 */
#include "generators/html_element_commands.h"

#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "frame/snippet_insertion.h"
#include "generators/comment_dialog.h"
#include "generators/horizontal_line_dialog.h"
#include "generators/hyperlink_dialog.h"
#include "generators/image_dialog.h"
#include "generators/list_dialog.h"
#include "platform/prompt_service.h"
#include "workspace/document_slots.h"

namespace kestrava {

HtmlElementCommands::HtmlElementCommands(const WindowServices &services)
    : QObject(&services.window), m_services(services)
{
    setObjectName(QStringLiteral("HtmlElementCommands"));
    PromptService &prompts = services.context.prompts;
    QWidget *window = &services.window;
    DocumentSlots *documents = &services.documents;
    // The active editor is looked up at each insertion, not when a dialog is made, because a kept
    // dialog may serve several documents in turn.
    const GeneratorDialog::Insert insert
        = [documents](const QString &code) { snippets::append(documents->activeEditor(), code); };
    const MenuStyler &menus = services.menus;
    ColourPicker *colours = &services.colours;
    // The factories run long after this constructor, so they hold the services themselves and not
    // the services parameter, which may be gone by then.
    m_hyperlink = OnFirstUse<TForm7>(
        [&prompts, &menus, insert, window] { return menus.adopt(new TForm7(prompts, insert, window)); });
    m_line = OnFirstUse<TForm8>([&prompts, &menus, colours, insert, window] {
        return menus.adopt(new TForm8(prompts, *colours, insert, window));
    });
    m_comment = OnFirstUse<TForm17>(
        [&prompts, &menus, insert, window] { return menus.adopt(new TForm17(prompts, insert, window)); });
    m_image = OnFirstUse<TForm41>(
        [&prompts, &menus, insert, window] { return menus.adopt(new TForm41(prompts, insert, window)); });
    m_list = OnFirstUse<TForm42>(
        [&prompts, &menus, insert, window] { return menus.adopt(new TForm42(prompts, insert, window)); });

    CommandSet &commands = services.commands;
    commands.bind(QStringLiteral("Commentaire1"), [this] { m_services.context.prompts.runDialog(commentDialog()); });
    commands.bind(QStringLiteral("Image3"), [this] {
        TForm41 *dialog = imageDialog();
        // prepare() must come before runDialog(): the dialog is reused and would otherwise open
        // with the previous entries.
        dialog->prepare();
        m_services.context.prompts.runDialog(dialog);
    });
    commands.bind(QStringLiteral("Lignehorizontale1"), [this] { m_services.context.prompts.runDialog(lineDialog()); });
    commands.bind(QStringLiteral("Lien3"), [this] { m_services.context.prompts.runDialog(hyperlinkDialog()); });
    commands.bind(QStringLiteral("Liste2"), [this] {
        TForm42 *dialog = listDialog();
        dialog->prepare();
        m_services.context.prompts.runDialog(dialog);
    });
}

} // namespace kestrava
