/*
 * Builds the whole About box in its constructor: a selectable rich-text label above an OK button
 * that closes the dialog as accepted.
 */
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrava {

TForm2::TForm2(const QString &settingsFile, const QString &dataDir, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("A propos de Kestrava"));
    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("information"));
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The paths are escaped because the label parses markup, so a folder named "a<b" shows as
    // written. The three-argument arg fills all places in one pass, so a "%1" inside a path is not
    // replaced in turn.
    text->setText(QStringLiteral("<h2>Kestrava %1</h2>"
                                 "<p>Éditeur de scripts et de pages web.</p>"
                                 "<p>Réglages : %2<br>Données : %3</p>")
                      .arg(QStringLiteral(KESTRAVA_VERSION), settingsFile.toHtmlEscaped(), dataDir.toHtmlEscaped()));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

} // namespace kestrava
