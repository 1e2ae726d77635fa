// TForm8, the horizontal line dialog.
#include "generators/horizontal_line_dialog.h"

#include "frame/colour_code.h"
#include "frame/colour_picker.h"
#include "generators/horizontal_line_markup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrava {

// The picker is kept by reference, so it must outlive the dialog. The controls all have a Qt
// parent inside the dialog and are destroyed with it.
TForm8::TForm8(PromptService &prompts, ColourPicker &colours, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent), m_colours(colours)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Ligne horizontale"));
    auto *column = new QVBoxLayout(this);

    auto *size = new QGroupBox(QStringLiteral("Taille"), this);
    auto *sizeGrid = new QGridLayout(size);
    // The starting figures, 100 here and 2 for hat, are written again in done(), which restores
    // them at each close; change a default in both places.
    lag = new SpinEdit(100, size, 1);
    lag->setObjectName(QStringLiteral("lag"));
    lag->setMaximum(100);
    hat = new SpinEdit(2, size, 1);
    hat->setObjectName(QStringLiteral("hat"));
    hat->setMaximum(100);
    sizeGrid->addWidget(new QLabel(QStringLiteral("Largeur :"), size), 0, 0);
    sizeGrid->addWidget(lag, 0, 1);
    sizeGrid->addWidget(new QLabel(QStringLiteral("%"), size), 0, 2);
    sizeGrid->addWidget(new QLabel(QStringLiteral("Hauteur :"), size), 1, 0);
    sizeGrid->addWidget(hat, 1, 1);
    sizeGrid->addWidget(new QLabel(QStringLiteral("Pixels"), size), 1, 2);
    column->addWidget(size);

    auto *alignment = new QGroupBox(QStringLiteral("Alignement"), this);
    auto *alignmentRow = new QHBoxLayout(alignment);
    gauche = new QRadioButton(QStringLiteral("Gauche"), alignment);
    gauche->setObjectName(QStringLiteral("gauche"));
    centrer = new QRadioButton(QStringLiteral("Centrer"), alignment);
    centrer->setObjectName(QStringLiteral("centrer"));
    droite = new QRadioButton(QStringLiteral("Droite"), alignment);
    droite->setObjectName(QStringLiteral("droite"));
    // The three buttons share the group box as parent, so Qt keeps them exclusive: checking
    // centrer clears the other two. done() relies on this and sets only centrer.
    centrer->setChecked(true);
    alignmentRow->addWidget(gauche);
    alignmentRow->addWidget(centrer);
    alignmentRow->addWidget(droite);
    column->addWidget(alignment);

    auto *colour = new QGroupBox(QStringLiteral("Couleur"), this);
    auto *colourRow = new QHBoxLayout(colour);
    couleur = new QLineEdit(colour);
    couleur->setObjectName(QStringLiteral("couleur"));
    makeColourBox(couleur);
    SpeedButton3 = new QToolButton(colour);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setText(QStringLiteral("..."));
    SpeedButton3->setToolTip(QStringLiteral("Couleurs"));
    SpeedButton3->setAutoRaise(true);
    colourRow->addWidget(couleur, 1);
    colourRow->addWidget(SpeedButton3);
    column->addWidget(colour);

    Inserer = commandButton(QStringLiteral("&Insérer"), QStringLiteral("Inserer"));
    Annuler = commandButton(QStringLiteral("&Annuler"), QStringLiteral("Annuler"));
    column->addLayout(buttonRow({ Inserer, Annuler }));

    // Both buttons end in done(), Inserer by way of accept() and Annuler by way of reject(), so
    // the size and alignment are reset whichever one is used.
    connect(Inserer, &QPushButton::clicked, this, &TForm8::InsererClick);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm8::SpeedButton3Click);
    closeOnEscape({ lag, hat, couleur });
}

// Reads the controls into plain fields, has markup() turn them into code and hands that to the
// insert callback. The reading must come before accept(), which runs done() and puts the defaults
// back.
void TForm8::InsererClick()
{
    horizontalline::Fields fields;
    // Width and height travel as text and go into the code as the boxes show them: 50 and 3 with
    // gauche give align="left" width="50%" size="3".
    fields.width = lag->text();
    fields.height = hat->text();
    // Centre is the fallback when neither gauche nor droite is checked.
    fields.alignment = gauche->isChecked() ? horizontalline::Alignment::Left
        : droite->isChecked()              ? horizontalline::Alignment::Right
                                           : horizontalline::Alignment::Centre;
    fields.colour = couleur->text();
    insert(horizontalline::markup(fields));
    accept();
}

void TForm8::SpeedButton3Click()
{
    // An empty answer means no colour was chosen, and the text already in couleur stays.
    if (const std::optional<QString> code = m_colours.choose())
        couleur->setText(*code);
}

// QDialog's accept() and reject() both come through here, so one override covers insertion and
// cancelling.
void TForm8::done(int result)
{
    GeneratorDialog::done(result);
    lag->setValue(100);
    hat->setValue(2);
    centrer->setChecked(true);
}

} // namespace kestrava
