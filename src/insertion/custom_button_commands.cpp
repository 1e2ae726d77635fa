/*
 * Joins the bar of custom buttons to the stored definitions and to the dialogs that change them. A
 * click on the bar brings a slot number to insertScript, which reads that slot's text from the
 * store and appends it to the active document; the bar's customize signal and the bound command
 * both end in Boutons1Click, which runs the list dialog. When either dialog reports that it
 * closed, loadButtons fills the bar from the store again.
 */
#include "insertion/custom_button_commands.h"

#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "frame/settings_values.h"
#include "frame/snippet_insertion.h"
#include "insertion/custom_button_dialog.h"
#include "insertion/custom_button_list_dialog.h"
#include "insertion/custom_buttons_bar.h"
#include "platform/paths.h"
#include "workspace/document_slots.h"
#include "workspace/window_services.h"

namespace kestrava {

CustomButtonCommands::CustomButtonCommands(const WindowServices &services)
    : QObject(&services.window), m_services(services)
{
    setObjectName(QStringLiteral("customButtons"));
    m_bar = new CustomButtonsBar(&services.window);
    // Not on screen until its page takes it in.
    m_bar->hide();
    m_editor = OnFirstUse<TForm25>([this] {
        auto *editor = m_services.menus.adopt(new TForm25(store(), m_services.context.prompts, &m_services.window));
        connect(editor, &TForm25::closed, this, &CustomButtonCommands::loadButtons);
        return editor;
    });
    // Making the list makes the editor too, through editorDialog(), so the list works on the same
    // TForm25 whose closing reloads the bar.
    m_list = OnFirstUse<TForm26>([this] {
        auto *list = m_services.menus.adopt(
            new TForm26(store(), m_services.context.prompts, editorDialog(), &m_services.window));
        connect(list, &TForm26::closed, this, &CustomButtonCommands::loadButtons);
        return list;
    });

    connect(m_bar, &CustomButtonsBar::buttonClicked, this, &CustomButtonCommands::insertScript);
    connect(m_bar, &CustomButtonsBar::customizeClicked, this, &CustomButtonCommands::Boutons1Click);
    services.commands.bind(QStringLiteral("Boutons1"), [this] { Boutons1Click(); });
}

CustomButtonStore CustomButtonCommands::store() const
{
    return CustomButtonStore(
        paths::configDir() + QStringLiteral("/Kestrava.ini"), m_services.context.settings.subKey(setting::scripts));
}

void CustomButtonCommands::loadButtons()
{
    m_bar->load(store().buttons());
}

void CustomButtonCommands::insertScript(int slot)
{
    QString text = store().button(slot).script;
    if (text.isEmpty())
        return;
    // Texts typed on Windows hold CR LF; the insertion turns "\n" into the document's own line ending.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Has to come after the CR LF pairs are gone: run first, it would turn "a\r\nb" into "a\n\nb",
    // one line too many.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    snippets::append(m_services.documents.activeEditor(), text);
}

void CustomButtonCommands::Boutons1Click()
{
    listDialog()->showList();
}

} // namespace kestrava
