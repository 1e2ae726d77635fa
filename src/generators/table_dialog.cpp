// The "Creation de tableau" window.

#include "generators/table_dialog.h"

#include "generators/generator_dialog.h"

#include "frame/colour_code.h"
#include "frame/colour_picker.h"
#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "frame/snippet_insertion.h"
#include "frame/themed_icon.h"
#include "frame/tool_window.h"
#include "platform/prompt_service.h"
#include "workspace/document_slots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrava {
namespace {

// The boxes take any number while typed; leaving one corrects it (table::corrected).
QSpinBox *numberBox(QWidget *parent, const char *name, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range has to be set before the value: a new QSpinBox stops at 99 and would cut the
    // starting width of 100. It also admits negative numbers, which are dealt with when the box is
    // left.
    box->setRange(-9999, 99999);
    box->setValue(value);
    return box;
}

QToolButton *colourButton(QWidget *parent, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setToolTip(QStringLiteral("Couleurs"));
    button->setIcon(themedIcon(QStringLiteral("color-picker")));
    // Without an icon from the theme the button would be empty, so it shows dots instead.
    if (button->icon().isNull())
        button->setText(QStringLiteral("..."));
    return button;
}

} // namespace

TForm27::TForm27(const WindowServices &services) : QDialog(&services.window, kToolWindow), m_services(services)
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Creation de tableau"));

    taille = new QGroupBox(QStringLiteral("Taille : "), this);
    taille->setObjectName(QStringLiteral("taille"));
    spelar = new QCheckBox(QStringLiteral("Spécifier la largeur"), taille);
    spelar->setObjectName(QStringLiteral("spelar"));
    spelar->setChecked(true);
    tail = numberBox(taille, "tail", 100);
    // Radio buttons with the same parent exclude each other, so `px` and `pcent` must both stay
    // children of `taille`. That is why settings() can read `pcent` alone to know the unit.
    px = new QRadioButton(QStringLiteral("Pixel"), taille);
    px->setObjectName(QStringLiteral("px"));
    pcent = new QRadioButton(QStringLiteral("Pourcentage"), taille);
    pcent->setObjectName(QStringLiteral("pcent"));
    pcent->setChecked(true);
    auto *sizeLayout = new QHBoxLayout(taille);
    sizeLayout->addWidget(spelar);
    sizeLayout->addWidget(tail);
    sizeLayout->addWidget(px);
    sizeLayout->addWidget(pcent);

    disposition = new QGroupBox(QStringLiteral("Disposition : "), this);
    disposition->setObjectName(QStringLiteral("disposition"));
    ligne = numberBox(disposition, "ligne", 2);
    colonnes = numberBox(disposition, "colonnes", 2);
    align = new QComboBox(disposition);
    align->setObjectName(QStringLiteral("align"));
    // The user may type an alignment of their own; pieces() then writes no wrapper.
    align->setEditable(true);
    align->addItems(table::alignments());
    // Index 0 is "Défaut", the choice that writes no alignment.
    align->setCurrentIndex(0);
    tbor = numberBox(disposition, "tbor", 1);
    margint = numberBox(disposition, "margint", 0);
    espcell = numberBox(disposition, "espcell", 0);
    auto *layoutForm = new QFormLayout(disposition);
    layoutForm->addRow(QStringLiteral("Ligne(s) : "), ligne);
    layoutForm->addRow(QStringLiteral("Colonne(s) : "), colonnes);
    layoutForm->addRow(QStringLiteral("Alignement : "), align);
    layoutForm->addRow(QStringLiteral("Taille de la bordure : "), tbor);
    layoutForm->addRow(QStringLiteral("Marge interieur des cellules : "), margint);
    layoutForm->addRow(QStringLiteral("Espacement entre les cellules : "), espcell);

    couleur = new QGroupBox(QStringLiteral("Couleur : "), this);
    couleur->setObjectName(QStringLiteral("couleur"));
    cbor = new QLineEdit(couleur);
    cbor->setObjectName(QStringLiteral("cbor"));
    makeColourBox(cbor);
    SpeedButton3 = colourButton(couleur, "SpeedButton3");
    carr = new QLineEdit(couleur);
    carr->setObjectName(QStringLiteral("carr"));
    makeColourBox(carr);
    SpeedButton4 = colourButton(couleur, "SpeedButton4");
    // The row has no parent when it is made; adding it to the form below hands it over to that
    // layout.
    const auto withButton = [](QLineEdit *box, QToolButton *button) {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(box, 1);
        row->addWidget(button);
        return row;
    };
    auto *colourForm = new QFormLayout(couleur);
    colourForm->addRow(QStringLiteral("Bordures : "), withButton(cbor, SpeedButton3));
    colourForm->addRow(QStringLiteral("Arrière-plan : "), withButton(carr, SpeedButton4));

    Button1 = new QPushButton(QStringLiteral("&Insérer"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    QHBoxLayout *buttons = buttonRow({ Button1, Button2 });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(taille);
    layout->addWidget(disposition);
    layout->addWidget(couleur);
    layout->addLayout(buttons);

    // Each box is paired with the rule for its number. A new number box needs such a line too, or
    // its wide typing range is all that limits it.
    correctOnLeave(ligne, table::Box::Rows);
    correctOnLeave(colonnes, table::Box::Columns);
    correctOnLeave(tbor, table::Box::Border);
    correctOnLeave(margint, table::Box::Padding);
    correctOnLeave(espcell, table::Box::Spacing);
    correctOnLeave(tail, table::Box::Width);
    // clicked() fires for the user's clicks but not for setChecked(), so a change made from code
    // needs its own call to spelarClick().
    connect(spelar, &QCheckBox::clicked, this, &TForm27::spelarClick);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { chooseColour(cbor); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { chooseColour(carr); });
    connect(Button1, &QPushButton::clicked, this, &TForm27::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Brings the width controls in line with the starting state of the check box, as no click has
    // happened yet.
    spelarClick();
}

// Takes a snapshot of the boxes as they stand. Numbers are not corrected here: that happens when a
// box is left, through correctOnLeave(). The width is read even when its box is disabled.
TableSettings TForm27::settings() const
{
    TableSettings settings;
    settings.specifyWidth = spelar->isChecked();
    settings.width = tail->value();
    settings.percent = pcent->isChecked();
    settings.rows = ligne->value();
    settings.columns = colonnes->value();
    settings.align = align->currentText();
    settings.border = tbor->value();
    settings.padding = margint->value();
    settings.spacing = espcell->value();
    settings.borderColour = cbor->text();
    settings.background = carr->text();
    return settings;
}

void TForm27::Button1Click()
{
    // Accepting hides the window but does not destroy it, so settings() can still read the boxes
    // afterwards. The insertions then happen with the dialog already closed.
    accept();
    Editor *editor = m_services.documents.activeEditor();
    // One insertion per piece, each its own undo step: the first after the selection, the others after it.
    for (const QString &piece : table::pieces(settings()))
        snippets::append(editor, piece);
}

// Turning the width off only greys the controls; their values stay and return with the check mark.
// pieces() still divides that width among the columns: 100 with 2 columns gives cells of 50,
// though the table itself gets no width.
void TForm27::spelarClick()
{
    const bool on = spelar->isChecked();
    tail->setEnabled(on);
    px->setEnabled(on);
    pcent->setEnabled(on);
}

void TForm27::showEvent(QShowEvent *event)
{
    // The same window is shown again and again, and the check box may have been set from code in
    // between, so the controls are matched to it before each showing.
    spelarClick();
    QDialog::showEvent(event);
}

void TForm27::correctOnLeave(QSpinBox *box, table::Box kind)
{
    // editingFinished comes on Enter or when the focus leaves, so half-typed numbers are left
    // alone. setValue() does not emit it, so the correction cannot call itself again. `pcent` is
    // read at that moment, so the limit follows the unit then chosen: 250 becomes 100 in per cent
    // but stays in pixels.
    connect(box, &QSpinBox::editingFinished, this,
        [this, box, kind] { box->setValue(table::corrected(kind, box->value(), pcent->isChecked())); });
}

void TForm27::chooseColour(QLineEdit *box)
{
    // No value means no colour was chosen, and the box keeps its text.
    if (const std::optional<QString> code = m_services.colours.choose())
        box->setText(*code);
}

// `services` is copied into the lambda, which may run long after the constructor. Parenting this
// object to the window ties its lifetime to it.
TableCommands::TableCommands(const WindowServices &services)
    : QObject(&services.window), m_dialog([services] { return services.menus.adopt(new TForm27(services)); })
{
    setObjectName(QStringLiteral("tableCommands"));
    // The first run of the command creates the window and later runs reuse it, so the settings of
    // the last table are still there.
    services.commands.bind(
        QStringLiteral("Tableau1"), [this, &prompts = services.context.prompts] { prompts.runDialog(dialog()); });
}

} // namespace kestrava
