#pragma once
// The "For&mulaire" menu's dialogs, one per form element: the form tag (TForm9), a button (TForm10),
// an option or check box (TForm11), a drop-down list and its options (TForm12), a text field (TForm13)
// and a text area (TForm14). Each writes its element after the selection of the active document; all
// but the form tag refuse an empty name with "Veuillez entrer le nom du champ".

#include "generators/generator_dialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace kestrava {

// "Générateur de formulaire": the action is emptied after an insertion or "Annuler"; the method and
// encoding stay.
class TForm9 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm9(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    QLineEdit *action;
    QRadioButton *post;
    QRadioButton *get;
    QRadioButton *aucun;
    QRadioButton *mime;
    QRadioButton *text;
    QPushButton *Inserer;
    QPushButton *Annuler;

private:
    void InsererClick();
};

// "Bouton": name and caption go back to "Bouton1" and nothing after an insertion or "Annuler"; the
// kind of button stays.
class TForm10 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm10(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    QLineEdit *nom;
    QLineEdit *valeur;
    QRadioButton *normal;
    QRadioButton *envoyer;
    QRadioButton *annuler;
    QPushButton *Inserer;
    QPushButton *Annuler;

private:
    void InsererClick();
    void reset();
};

// "Case d'option": every field stays for the next showing.
class TForm11 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm11(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    QLineEdit *nom;
    QLineEdit *valeur;
    QCheckBox *sel;
    QRadioButton *radio;
    QRadioButton *cocher;
    QPushButton *Inserer;
    QPushButton *Annuler;

private:
    void InsererClick();
};

// "Menu déroulant": options are added one by one (Enter in either field adds, Delete removes the
// chosen one); an insertion or "Annuler" starts the next list afresh.
class TForm12 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm12(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    // Applies the visible-lines rule for a new showing; the caller then runs the dialog.
    void prepare();

    QLineEdit *nomform;
    QListWidget *li;
    QLineEdit *nom;
    QLineEdit *valeur;
    QToolButton *SpeedButton1; // adds the option
    SpinEdit *nb; // visible lines
    QPushButton *Inserer;
    QPushButton *Annuler;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SpeedButton1Click();
    void InsererClick();
    void reset();
};

// "Zone de texte": name, default text and size start again at "Zone1", nothing and 20 after an
// insertion or "Annuler"; the kind of text stays.
class TForm13 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm13(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    // Sets the size to 20 for a new showing; the caller then runs the dialog.
    void prepare();

    QLineEdit *nom;
    QLineEdit *text;
    QRadioButton *classique;
    QRadioButton *mdp;
    SpinEdit *nb; // the field's size
    QPushButton *Inserer;
    QPushButton *Annuler;

private:
    void InsererClick();
    void reset();
};

// "Zone de texte déroulante": every field stays for the next showing. The box named `largeur` holds
// the rows (under the label "Hauteur"), `hauteur` the columns (under "Largeur").
class TForm14 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm14(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    QLineEdit *nom;
    QPlainTextEdit *valeur;
    SpinEdit *largeur; // rows
    SpinEdit *hauteur; // columns
    QPushButton *Inserer;
    QPushButton *Annuler;

private:
    void InsererClick();
};

} // namespace kestrava
