#pragma once
// "Mise à jour..." (`Miseajour1`): shows TForm15, made the first time.

#include "frame/on_first_use.h"
#include "workspace/window_services.h"

#include <QObject>

namespace kestrava {

class TForm15;

class UpdateCommands : public QObject
{
    Q_OBJECT
public:
    UpdateCommands(const WindowServices &services, std::function<TForm15 *()> makeDialog);

    TForm15 *dialog() { return m_dialog.get(); }
    void Miseajour1Click();

private:
    WindowServices m_services;
    OnFirstUse<TForm15> m_dialog;
};

} // namespace kestrava
