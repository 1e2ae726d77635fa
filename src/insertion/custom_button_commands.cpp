#include "insertion/custom_button_commands.h"

#include "insertion/custom_button_dialog.h"
#include "insertion/custom_button_list_dialog.h"
#include "insertion/custom_buttons_bar.h"
#include "frame/snippet_insertion.h"
#include "platform/paths.h"
#include "frame/command_set.h"
#include "workspace/document_slots.h"
#include "workspace/main_window.h"
#include "workspace/window_state.h"

namespace kestrava {

CustomButtonCommands::CustomButtonCommands(TForm1 &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("customButtons"));
    m_bar = new CustomButtonsBar(&window);
    // Not on screen until its page takes it in.
    m_bar->hide();
    m_editor = OnFirstUse<TForm25>([this] {
        auto *editor = m_window.state().adopt(new TForm25(store(), m_window.context().prompts, &m_window));
        connect(editor, &TForm25::closed, this, &CustomButtonCommands::loadButtons);
        return editor;
    });
    m_list = OnFirstUse<TForm26>([this] {
        auto *list = m_window.state().adopt(new TForm26(store(), m_window.context().prompts, editorDialog(), &m_window));
        connect(list, &TForm26::closed, this, &CustomButtonCommands::loadButtons);
        return list;
    });

    connect(m_bar, &CustomButtonsBar::buttonClicked, this, &CustomButtonCommands::insertScript);
    connect(m_bar, &CustomButtonsBar::customizeClicked, this, &CustomButtonCommands::Boutons1Click);
    window.commands().bind(QStringLiteral("Boutons1"), [this] { Boutons1Click(); });
}

CustomButtonStore CustomButtonCommands::store() const
{
    return CustomButtonStore(paths::configDir() + QStringLiteral("/Kestrava.ini"),
        m_window.context().settings.subKey(QStringLiteral("Script")));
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
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    snippets::append(m_window.documents().activeEditor(), text);
}

void CustomButtonCommands::Boutons1Click()
{
    listDialog()->showList();
}

} // namespace kestrava
