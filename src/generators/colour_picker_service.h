#pragma once
// The shared colour picker as a service: TForm39, made the first time a command asks for a colour and
// kept from then on, so that the palette the user last chose stays for the next command.

#include "frame/colour_picker.h"
#include "frame/on_first_use.h"

#include <QObject>

namespace kestrava {

class PromptService;
class TForm39;

class ColourPickerService : public QObject, public ColourPicker
{
    Q_OBJECT
public:
    // `make` makes the dialog; `prompts` runs it.
    ColourPickerService(PromptService &prompts, std::function<TForm39 *()> make, QObject *parent = nullptr);

    std::optional<QString> choose() override;
    // The dialog, made now if it does not exist yet.
    TForm39 *dialog() { return m_dialog.get(); }

private:
    PromptService &m_prompts;
    OnFirstUse<TForm39> m_dialog;
};

} // namespace kestrava
