// TForm42, the bullets and numbering dialog.
#include "generators/list_dialog.h"

#include "generators/list_markup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace kestrava {

// Builds the controls and ends with prepare(), which needs them all to exist. The list widget
// itself holds the entries until insertion; there is no separate copy to keep in step.
TForm42::TForm42(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form42"));
    setWindowTitle(QStringLiteral("Puces et numéros"));
    auto *grid = new QGridLayout(this);
    type = new QComboBox(this);
    type->setObjectName(QStringLiteral("type"));
    // The box is filled in the order of kinds(), and its index is what markup() later receives, so
    // sorting or adding entries here would break the match.
    for (const bulletlist::Kind &kind : bulletlist::kinds())
        type->addItem(QString::fromUtf8(kind.caption));
    champ = new QLineEdit(this);
    champ->setObjectName(QStringLiteral("champ"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton1->setToolTip(QStringLiteral("Ajouter"));
    SpeedButton1->setAutoRaise(true);
    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("liste"));
    SpeedButton4 = new QToolButton(this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("-"));
    SpeedButton4->setToolTip(QStringLiteral("Supprimer"));
    SpeedButton4->setAutoRaise(true);
    SpeedButton2 = commandButton(QStringLiteral("Insérer"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = commandButton(QStringLiteral("Annuler"), QStringLiteral("SpeedButton3"));

    grid->addWidget(new QLabel(QStringLiteral("Type de liste :"), this), 0, 0);
    grid->addWidget(type, 0, 1, 1, 2);
    grid->addWidget(champ, 1, 0, 1, 2);
    grid->addWidget(SpeedButton1, 1, 2);
    grid->addWidget(liste, 2, 0, 2, 2);
    grid->addWidget(SpeedButton4, 2, 2, Qt::AlignTop);
    grid->addLayout(buttonRow({ SpeedButton2, SpeedButton3 }), 4, 0, 1, 3);

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm42::SpeedButton1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm42::SpeedButton4Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TForm42::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &QDialog::reject);
    closeOnEscape({ type, champ, liste });
    prepare();
}

void TForm42::prepare()
{
    type->setCurrentIndex(0);
    liste->clear();
    champ->clear();
    // Puts the cursor in the entry field, so that typing can start at once.
    champ->setFocus();
}

// Serves both the + button and Enter in the field. The text passes through entry() as it is added,
// so the list shows the form that will be inserted; an empty field adds nothing, and duplicates
// are kept.
void TForm42::SpeedButton1Click()
{
    if (!champ->text().isEmpty())
        liste->addItem(bulletlist::entry(champ->text()));
    champ->clear();
}

void TForm42::SpeedButton4Click()
{
    const QList<QListWidgetItem *> chosen = liste->selectedItems();
    // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
    // With nothing selected the call does nothing.
    if (!chosen.isEmpty())
        delete chosen.first();
}

// Collects the entries from top to bottom and inserts them as the chosen kind of list. An empty
// list inserts nothing and leaves the dialog open.
void TForm42::SpeedButton2Click()
{
    if (liste->count() == 0)
        return;
    QStringList entries;
    for (int i = 0; i < liste->count(); ++i)
        entries.append(liste->item(i)->text());
    insert(bulletlist::markup(type->currentIndex(), entries));
    accept();
}

// Adds keyboard shortcuts for the two small buttons, Enter in the field and Delete in the list.
// Other events go to the base class.
bool TForm42::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == champ) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpeedButton1Click();
            // Enter must stop here: passed on, it could reach the dialog and press its default
            // button while the user is still adding items.
            return true;
        }
    }
    // Delete acts when the key is released; the key press itself goes on to the base class.
    if (event->type() == QEvent::KeyRelease && watched == liste
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        SpeedButton4Click();
        return true;
    }
    return GeneratorDialog::eventFilter(watched, event);
}

} // namespace kestrava
