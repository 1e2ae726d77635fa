#pragma once
// TForm7, "Insérer un lien hypertexte": a link to an address (with an optional target) or to an
// e-mail address. The address and title are emptied after an insertion or "Annuler"; the target and
// the mode stay.

#include "generators/generator_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kestrava {

class TForm7 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm7(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *lien;
    QLabel *Label2;
    QLineEdit *titre;
    QLabel *Label3;
    QComboBox *cible;
    QRadioButton *urll;
    QRadioButton *maill;
    QPushButton *SpeedButton1; // "&Inserer"
    QPushButton *SpeedButton2; // "&Annuler"

private:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void showMode();
};

} // namespace kestrava
