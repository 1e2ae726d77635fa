#pragma once
// TForm41, "Insertion d'image": an img element from a picture's path (written as typed, as a file
// name only, or from the disk), its size, spacing, border, alignment and text alternative. Every field
// starts again empty or at 0 on each showing.

#include "generators/generator_dialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace kestrava {

class TForm41 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm41(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    // Empties the fields for a new showing; the caller then runs the dialog.
    void prepare();

    QTabWidget *onglets;
    QLineEdit *chemin;
    QToolButton *SpeedButton1; // browses for the picture
    SpinEdit *largeur;
    SpinEdit *hauteur;
    QRadioButton *opt2; // "Aucun changement"
    QRadioButton *opt1; // "Nom du fichier seulement"
    QRadioButton *opt3; // "Relatif depuis le disque"
    QLineEdit *apercu;
    QLineEdit *alt;
    SpinEdit *hspace;
    SpinEdit *vspace;
    SpinEdit *border;
    QComboBox *align;
    QPushButton *Inserer;
    QPushButton *Annuler;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshPreview();
    void cheminExit();
    void SpeedButton1Click();
    void InsererClick();
};

} // namespace kestrava
