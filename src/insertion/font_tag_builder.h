#pragma once
// The "Font" page's tag builder: face, style, size and colour boxes and "Ok", which wraps the selection
// in the font tag they describe; the colour button asks the shared colour picker.

#include "workspace/window_services.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kestrava {

class FontTagBuilder : public QObject
{
    Q_OBJECT
public:
    // Adds the controls to the row of `strip` and fills the face list with the installed fonts.
    FontTagBuilder(const WindowServices &services, QWidget *strip);

    void fillFontList();

    QComboBox *font = nullptr;
    QComboBox *style = nullptr;
    QComboBox *taillep = nullptr;
    QLineEdit *fcouleur = nullptr;
    QToolButton *SpeedButton147 = nullptr; // colour
    QToolButton *SpeedButton115 = nullptr; // "Ok": inserts the font tag

    void SpeedButton147Click();
    void SpeedButton115Click();

private:
    WindowServices m_services;
};

} // namespace kestrava
