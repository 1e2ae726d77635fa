#pragma once
// TForm8, "Ligne horizontale": an hr element of a width in per cent, a height in pixels, an alignment
// and an optional colour. Whenever it closes, width, height and alignment go back to 100 %, 2 pixels
// and centred; the colour stays.

#include "generators/generator_dialog.h"

class QLineEdit;
class QRadioButton;
class QToolButton;

namespace kestrava {

class ColourPicker;

class TForm8 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm8(PromptService &prompts, ColourPicker &colours, Insert insert, QWidget *parent = nullptr);

    SpinEdit *lag; // width, per cent
    SpinEdit *hat; // height, pixels
    QRadioButton *gauche;
    QRadioButton *centrer;
    QRadioButton *droite;
    QLineEdit *couleur;
    QToolButton *SpeedButton3; // the colour picker
    QPushButton *Inserer;
    QPushButton *Annuler;

    void done(int result) override;

private:
    void InsererClick();
    void SpeedButton3Click();

    ColourPicker &m_colours;
};

} // namespace kestrava
