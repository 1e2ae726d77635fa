#pragma once
// The "For&mulaire" menu: the form tag, button, option box, drop-down list, text field and text area
// dialogs (TForm9 to TForm14), each made the first time its command runs and kept from then on.

#include "frame/on_first_use.h"
#include "workspace/window_services.h"

#include <QObject>

namespace kestrava {

class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;

class FormCommands : public QObject
{
    Q_OBJECT
public:
    explicit FormCommands(const WindowServices &services);

    // The dialogs, made now if they do not exist yet.
    TForm9 *formDialog() { return m_form.get(); }
    TForm10 *buttonDialog() { return m_button.get(); }
    TForm11 *optionBoxDialog() { return m_optionBox.get(); }
    TForm12 *dropDownDialog() { return m_dropDown.get(); }
    TForm13 *textFieldDialog() { return m_textField.get(); }
    TForm14 *textAreaDialog() { return m_textArea.get(); }

private:
    WindowServices m_services;
    OnFirstUse<TForm9> m_form;
    OnFirstUse<TForm10> m_button;
    OnFirstUse<TForm11> m_optionBox;
    OnFirstUse<TForm12> m_dropDown;
    OnFirstUse<TForm13> m_textField;
    OnFirstUse<TForm14> m_textArea;
};

} // namespace kestrava
