#pragma once
// The "Caractère" page's picker of character entities: a list of characters with their entities and
// "Ok", which writes the chosen entity after the selection.

#include "workspace/window_services.h"

#include <QObject>

class QComboBox;
class QToolButton;
class QWidget;

namespace kestrava {

class EntityPicker : public QObject
{
    Q_OBJECT
public:
    // Adds the controls to the row of `strip`.
    EntityPicker(const WindowServices &services, QWidget *strip);

    QComboBox *specar = nullptr;
    QComboBox *speccar = nullptr; // hidden: the entity of each `specar` entry
    QToolButton *SpeedButton37 = nullptr; // "Ok": inserts the chosen entity

    void SpeedButton37Click();

private:
    WindowServices m_services;
};

} // namespace kestrava
