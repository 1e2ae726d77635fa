/*
 * Binds one menu command to a dialog obtained through OnFirstUse.
 */
#include "web/update_commands.h"

#include "frame/command_set.h"
#include "platform/prompt_service.h"
#include "web/update_dialog.h"

namespace kestrava {

UpdateCommands::UpdateCommands(const WindowServices &services, std::function<TForm15 *()> makeDialog)
    : QObject(&services.window), m_services(services), m_dialog(std::move(makeDialog))
{
    setObjectName(QStringLiteral("updateCommands"));
    m_services.commands.bind(QStringLiteral("Miseajour1"), [this] { Miseajour1Click(); });
}

void UpdateCommands::Miseajour1Click()
{
    // A null dialog makes the command do nothing. The result of the run is ignored, as the dialog
    // carries out the check itself.
    if (TForm15 *form = m_dialog.get())
        m_services.context.prompts.runDialog(form);
}

} // namespace kestrava
