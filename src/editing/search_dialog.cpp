// The "Recherche" window.

#include "editing/search_dialog.h"

#include "platform/prompt_service.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace kestrava {

// The base class connects only "&Annuler"; "&Ok" and Enter are connected here, both to the same
// check.
TForm21::TForm21(PromptService &prompts, QWidget *parent)
    : SearchFields(QStringLiteral("Form21"), QStringLiteral("Recherche"), parent), m_prompts(prompts)
{
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm21::SpeedButton1Click);
    connect(recherche->lineEdit(), &QLineEdit::returnPressed, this, &TForm21::SpeedButton1Click);
}

void TForm21::SpeedButton1Click()
{
    // Spaces count as text; only an empty field is refused, and the focus then goes back to it for
    // typing.
    if (text().isEmpty()) {
        m_prompts.message(this, QStringLiteral("Rechercher"), QStringLiteral("Veuillez entrer le texte a chercher"),
            MessageIcon::Information, Button::Ok);
        recherche->setFocus();
        return;
    }
    accept();
}

} // namespace kestrava
