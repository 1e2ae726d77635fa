// TForm7, the hyperlink dialog.
#include "generators/hyperlink_dialog.h"

#include "generators/hyperlink_markup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kestrava {

TForm7::TForm7(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Insérer un lien hypertexte"));
    auto *grid = new QGridLayout(this);
    // Sets the object name and returns the control with its own type, so creation, naming and
    // assignment fit in one statement.
    const auto named = [this](auto *control, const char *name) {
        control->setObjectName(QLatin1String(name));
        return control;
    };
    Label1 = named(new QLabel(this), "Label1");
    lien = named(new QLineEdit(this), "lien");
    Label2 = named(new QLabel(this), "Label2");
    titre = named(new QLineEdit(this), "titre");
    Label3 = named(new QLabel(QStringLiteral("Cible :"), this), "Label3");
    cible = named(new QComboBox(this), "cible");
    cible->setEditable(true);
    cible->addItems({ QStringLiteral("Aucune"), QStringLiteral("_blank"), QStringLiteral("_top"),
        QStringLiteral("_self"), QStringLiteral("_parent"), QStringLiteral("_search") });
    // Filling an empty combo box selects its first entry, which would show "Aucune". Index -1 and
    // an empty text leave the box blank, which markup() also takes as no target.
    cible->setCurrentIndex(-1);
    cible->setEditText(QString());
    urll = named(new QRadioButton(QStringLiteral("Url"), this), "urll");
    maill = named(new QRadioButton(QStringLiteral("E-mail"), this), "maill");
    urll->setChecked(true);
    SpeedButton1 = commandButton(QStringLiteral("&Inserer"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = commandButton(QStringLiteral("&Annuler"), QStringLiteral("SpeedButton2"));

    grid->addWidget(Label1, 0, 0);
    grid->addWidget(lien, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(titre, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(cible, 2, 1);
    auto *modes = new QHBoxLayout;
    modes->addWidget(urll);
    modes->addWidget(maill);
    modes->addStretch(1);
    grid->addLayout(modes, 3, 0, 1, 2);
    grid->addLayout(buttonRow({ SpeedButton1, SpeedButton2 }), 4, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 220);
    // urll was checked before its signal was connected, so the labels and height have to be set
    // once by hand.
    showMode();

    // The two modes exclude each other, so each switch toggles urll and one connection covers both
    // directions.
    connect(urll, &QRadioButton::toggled, this, &TForm7::showMode);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm7::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TForm7::SpeedButton2Click);
    closeOnEscape({ lien, titre, cible });
}

// Fits the dialog to the mode: an e-mail link has no target, so that row is hidden and the height
// drops from 188 to 148, while the width stays as the user left it.
void TForm7::showMode()
{
    const bool email = maill->isChecked();
    Label1->setText(email ? QStringLiteral("E-mail :") : QStringLiteral("Url du lien :"));
    Label2->setText(email ? QStringLiteral("Titre du contact :") : QStringLiteral("Titre du lien :"));
    Label3->setVisible(!email);
    cible->setVisible(!email);
    resize(width(), email ? 148 : 188);
}

void TForm7::SpeedButton1Click()
{
    // The target is passed even in e-mail mode, where its box is hidden; markup() ignores it
    // there.
    const hyperlink::Fields fields { lien->text(), titre->text(), cible->currentText(), maill->isChecked() };
    // A missing field leaves the dialog open with everything typed so far, so the user can
    // complete it.
    if (const QString missing = hyperlink::missingField(fields); !missing.isEmpty()) {
        tell(missing);
        return;
    }
    insert(hyperlink::markup(fields));
    accept();
    // Reached only after an insertion; the fields hold their own copies of the text, so clearing
    // the boxes cannot affect the code.
    lien->clear();
    titre->clear();
}

// Has its own slot, not a direct connection to reject(), because the address and title must also
// be emptied.
void TForm7::SpeedButton2Click()
{
    reject();
    lien->clear();
    titre->clear();
}

} // namespace kestrava
