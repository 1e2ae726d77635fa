/*
 * Runs the shared colour dialog modally through the prompt service and hands back the code left in
 * its label, or nothing when there is no dialog or the user does not accept.
 */
#include "generators/colour_picker_service.h"

#include "generators/colour_dialog.h"
#include "platform/prompt_service.h"

#include <QLabel>

namespace kestrava {

ColourPickerService::ColourPickerService(PromptService &prompts, std::function<TForm39 *()> make, QObject *parent)
    : QObject(parent), m_prompts(prompts), m_dialog(std::move(make))
{
    setObjectName(QStringLiteral("colourPicker"));
}

std::optional<QString> ColourPickerService::choose()
{
    TForm39 *colours = dialog();
    if (!colours || m_prompts.runDialog(colours) != QDialog::Accepted)
        return std::nullopt;
    return colours->affiche->text();
}

} // namespace kestrava
