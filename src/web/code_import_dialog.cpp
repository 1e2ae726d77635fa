/*
 * Asks for a page address and closes accepted once it is confirmed, leaving the trimmed text in ko
 * for address(). SpeedButton1Click() turns the fetching state on before accept(), so the dialog
 * closes in that state and its caller must call setFetching(false) before the next use.
 */
#include "web/code_import_dialog.h"

#include "frame/tool_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrava {
namespace {

const QString kCaption = QStringLiteral("Importation de code");

} // namespace

TForm16::TForm16(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(kCaption);
    // Changing window flags hides a visible widget, so this belongs in the constructor, before the
    // first show.
    setWindowFlags(kToolWindow);
    setMinimumSize(355, 139);
    auto *column = new QVBoxLayout(this);
    const std::pair<const char *, const char *> labels[] = {
        { "Label1", "Pour importer un code directement d'un site tapez l'url complet" },
        { "Label2", "(http://www.exemple.fr/index.html) et cliquez sur le bouton importer." },
        { "Label4", "Attention : Si vous voulez importer un code d'un autre site que le vôtre" },
        { "Label5", "veuillez demander l'accord de l'auteur" },
    };
    for (const auto &[name, text] : labels) {
        // The texts hold accented letters as UTF-8 bytes, hence fromUtf8(); the object names are
        // plain ASCII.
        auto *label = new QLabel(QString::fromUtf8(text), this);
        label->setObjectName(QLatin1String(name));
        column->addWidget(label);
    }
    ed = new QLineEdit(QStringLiteral("http://"), this);
    ed->setObjectName(QStringLiteral("ed"));
    column->addWidget(ed);
    pat = new QLabel(QStringLiteral("Veuillez patienter"), this);
    pat->setObjectName(QStringLiteral("pat"));
    pat->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; font-size: 10pt;"));
    pat->hide();
    column->addWidget(pat);
    // ko is not put in the layout and stays hidden: it serves as storage for the confirmed
    // address.
    ko = new QLabel(this);
    ko->setObjectName(QStringLiteral("ko"));
    ko->hide();
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    SpeedButton1 = new QPushButton(QStringLiteral("&Importer"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);
    SpeedButton2 = new QPushButton(QStringLiteral("&Annuler"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    row->addWidget(SpeedButton1);
    row->addWidget(SpeedButton2);
    column->addLayout(row);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm16::SpeedButton1Click);
    connect(ed, &QLineEdit::returnPressed, this, &TForm16::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TForm16::address() const
{
    // This is the last confirmed text, not what ed shows now: empty before the first confirmation
    // and unchanged by a cancel.
    return ko->text();
}

void TForm16::setFetching(bool fetching)
{
    pat->setVisible(fetching);
    // The button's enabled state doubles as the flag that SpeedButton1Click() tests.
    SpeedButton1->setEnabled(!fetching);
    setWindowTitle(fetching ? QStringLiteral("Importation du code en cours...") : kCaption);
}

void TForm16::SpeedButton1Click()
{
    // Enter in ed can act twice, through returnPressed and through the default button. The first
    // pass disables the button, so a second has no effect.
    if (!SpeedButton1->isEnabled())
        return;
    // ko must be filled before accept(), since the caller reads address() once the dialog has
    // closed.
    ko->setText(ed->text().trimmed());
    setFetching(true);
    accept();
}

} // namespace kestrava
