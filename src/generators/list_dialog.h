#pragma once
// TForm42, "Puces et numéros": a bulleted or numbered list built item by item (Enter adds the typed
// item, Delete removes the chosen one). Each showing starts an empty list of bullets.

#include "generators/generator_dialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace kestrava {

class TForm42 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm42(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    // Empties the list and the field for a new showing; the caller then runs the dialog.
    void prepare();

    QComboBox *type;
    QListWidget *liste;
    QLineEdit *champ;
    QToolButton *SpeedButton1; // adds the item
    QToolButton *SpeedButton4; // removes the chosen item
    QPushButton *SpeedButton2; // "Insérer"
    QPushButton *SpeedButton3; // "Annuler"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton2Click();
};

} // namespace kestrava
