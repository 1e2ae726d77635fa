#pragma once
// TForm25, "Bouton personalisé": edits one custom button (its name, its image and the text it inserts)
// and saves it into the slot it was opened for.

#include "insertion/custom_buttons.h"

#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kestrava {

class PromptService;

class TForm25 : public QDialog
{
    Q_OBJECT
public:
    TForm25(CustomButtonStore store, PromptService &prompts, QWidget *parent = nullptr);

    // Opens the dialog modally for `slot`, filled with `button` or empty, and empties it once closed,
    // whichever way it was closed. Returns the dialog's result.
    int editSlot(int slot, const std::optional<CustomButton> &button);
    // The slot being edited, held by the hidden label `num`.
    int slot() const;

    QLabel *Label1;
    QLineEdit *nom;
    QLabel *Label2;
    QLineEdit *icone;
    QToolButton *SpeedButton1; // chooses the image
    QLabel *Label3;
    QPlainTextEdit *script;
    QGroupBox *GroupBox1; // "Aperçu de l'icône"
    QLabel *ico;
    QLabel *num;
    QPushButton *Button1; // "A&jouter": saves
    QPushButton *Button2; // "&Annuler"

    void SpeedButton1Click();
    void Button1Click();

signals:
    // The dialog closed; the definitions may have changed.
    void closed();

private:
    void inform(const QString &text);
    void clearFields();

    CustomButtonStore m_store;
    PromptService &m_prompts;
};

} // namespace kestrava
