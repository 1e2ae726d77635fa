// TForm41, the image dialog.
#include "generators/image_dialog.h"

#include "generators/image_markup.h"
#include "generators/picture_request.h"
#include "platform/prompt_service.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrava {

// Builds two tabs, general settings and other attributes. The code's src comes from apercu, the
// read-only preview, which is worked out from chemin and the chosen path option.
TForm41::TForm41(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(QStringLiteral("Insertion d'image"));
    auto *column = new QVBoxLayout(this);
    onglets = new QTabWidget(this);
    onglets->setObjectName(QStringLiteral("onglets"));
    column->addWidget(onglets);
    const auto spin = [](QWidget *page, const char *name) {
        auto *box = new SpinEdit(0, page);
        box->setObjectName(QLatin1String(name));
        return box;
    };

    auto *general = new QWidget(onglets);
    auto *generalForm = new QFormLayout(general);
    chemin = new QLineEdit(general);
    chemin->setObjectName(QStringLiteral("chemin"));
    SpeedButton1 = new QToolButton(general);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Parcourir"));
    SpeedButton1->setAutoRaise(true);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(chemin, 1);
    pathRow->addWidget(SpeedButton1);
    generalForm->addRow(QStringLiteral("Chemin : "), pathRow);
    largeur = spin(general, "largeur");
    hauteur = spin(general, "hauteur");
    generalForm->addRow(QStringLiteral("Largeur :"), largeur);
    generalForm->addRow(QStringLiteral("Hauteur :"), hauteur);
    auto *display = new QGroupBox(QStringLiteral("Affichage du chemin"), general);
    auto *displayColumn = new QVBoxLayout(display);
    opt2 = new QRadioButton(QStringLiteral("Aucun changement"), display);
    opt2->setObjectName(QStringLiteral("opt2"));
    opt1 = new QRadioButton(QStringLiteral("Nom du fichier seulement"), display);
    opt1->setObjectName(QStringLiteral("opt1"));
    opt3 = new QRadioButton(QStringLiteral("Relatif depuis le disque"), display);
    opt3->setObjectName(QStringLiteral("opt3"));
    displayColumn->addWidget(opt2);
    displayColumn->addWidget(opt1);
    displayColumn->addWidget(opt3);
    generalForm->addRow(display);
    apercu = new QLineEdit(general);
    apercu->setObjectName(QStringLiteral("apercu"));
    apercu->setReadOnly(true);
    generalForm->addRow(apercu);
    onglets->addTab(general, QStringLiteral("Général"));

    auto *others = new QWidget(onglets);
    auto *othersForm = new QFormLayout(others);
    alt = new QLineEdit(others);
    alt->setObjectName(QStringLiteral("alt"));
    othersForm->addRow(QStringLiteral("Alt :"), alt);
    hspace = spin(others, "hspace");
    vspace = spin(others, "vspace");
    border = spin(others, "border");
    othersForm->addRow(QStringLiteral("HSpace :"), hspace);
    othersForm->addRow(QStringLiteral("VSpace :"), vspace);
    othersForm->addRow(QStringLiteral("Border :"), border);
    align = new QComboBox(others);
    align->setObjectName(QStringLiteral("align"));
    // The empty first entry stands for no alignment: prepare() selects it by index 0, and markup()
    // leaves out an empty align.
    align->addItems({ QString(), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
        QStringLiteral("bottom"), QStringLiteral("middle"), QStringLiteral("texttop"), QStringLiteral("absbottom"),
        QStringLiteral("absmiddle"), QStringLiteral("baseline") });
    othersForm->addRow(QStringLiteral("Align : "), align);
    onglets->addTab(others, QStringLiteral("Autres"));

    Inserer = commandButton(QStringLiteral("Insérer"), QStringLiteral("Inserer"));
    Annuler = commandButton(QStringLiteral("Annuler"), QStringLiteral("Annuler"));
    column->addLayout(buttonRow({ Inserer, Annuler }));

    // Runs before the options are connected, so setting the first state triggers no slot.
    prepare();
    for (QRadioButton *option : { opt1, opt2, opt3 }) {
        // Changing option toggles two buttons, one off and one on. Reacting only to the one
        // switched on refreshes the preview once per change.
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                refreshPreview();
        });
    }
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm41::SpeedButton1Click);
    connect(Inserer, &QPushButton::clicked, this, &TForm41::InsererClick);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    closeOnEscape({ chemin, alt, largeur, hauteur, hspace, vspace, border, align });
}

// Called by the constructor and again before each showing, since the dialog object is reused. The
// path and its preview are cleared together so that no old source can be inserted.
void TForm41::prepare()
{
    onglets->setCurrentIndex(0);
    chemin->clear();
    apercu->clear();
    alt->clear();
    for (SpinEdit *number : { largeur, hauteur, hspace, vspace, border })
        number->setValue(0);
    align->setCurrentIndex(0);
    // Keeps opt2 from starting a refresh when it is checked again. The other options still switch
    // off, and their slot ignores that.
    const QSignalBlocker quiet(opt2);
    opt2->setChecked(true);
}

// Recomputes apercu from chemin. For "/img/a.png", opt2 shows the path unchanged, opt1 "a.png" and
// opt3 "img/a.png".
void TForm41::refreshPreview()
{
    const image::PathDisplay display = opt1->isChecked() ? image::PathDisplay::FileName
        : opt3->isChecked()                              ? image::PathDisplay::FromDisk
                                                         : image::PathDisplay::AsTyped;
    // The present preview is passed in because preview() returns it when the path has no form from
    // the disk.
    apercu->setText(image::preview(chemin->text(), display, apercu->text()));
}

// Runs when the user leaves the path box, so the preview follows a finished path and not each
// keystroke.
void TForm41::cheminExit()
{
    const QString path = chemin->text();
    // An empty path is no error and skips the check. A relative path is looked up from the
    // program's current directory, and a folder counts as not found.
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
        m_prompts.message(this, QStringLiteral("Fichier introuvable"),
            QStringLiteral("Le fichier spécifié est introuvable"), MessageIcon::Information, Button::Ok);
        // With the preview empty, InsererClick() does nothing, so a path reported as not found
        // leaves no source to insert.
        apercu->clear();
        return;
    }
    refreshPreview();
}

void TForm41::SpeedButton1Click()
{
    const FileAnswer chosen = m_prompts.openFiles(this, picture::request());
    // Cancelling keeps the present path and preview.
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // Only the first file is used. Setting the text from code is not leaving the box, so the
    // preview must be refreshed here explicitly.
    chemin->setText(chosen.files.first());
    refreshPreview();
}

void TForm41::InsererClick()
{
    // No preview means no source for the image: nothing is inserted and the dialog stays open.
    if (apercu->text().isEmpty())
        return;
    image::Fields fields;
    // Taken from the preview, not from chemin, so the code holds the path in the form the user
    // saw.
    fields.source = apercu->text();
    // In this and the other numbers 0 means not set: width 120 with height 0 writes only
    // width="120".
    fields.width = largeur->value();
    fields.height = hauteur->value();
    fields.hspace = hspace->value();
    fields.vspace = vspace->value();
    fields.border = border->value();
    fields.align = align->currentText();
    fields.alt = alt->text();
    insert(image::markup(fields));
    accept();
}

bool TForm41::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the box for another control of the dialog; the window losing the focus is no leaving.
    if (watched == chemin && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Switching to another window or opening a popup such as the box's context menu moves the
        // focus too; checking then would complain about a half-typed path.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            cheminExit();
    }
    // The event is only observed: it goes on to the base class, whose answer decides whether the
    // box receives it.
    return GeneratorDialog::eventFilter(watched, event);
}

} // namespace kestrava
