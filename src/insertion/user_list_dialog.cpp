// TForm30: the editor of a user keyword list.

#include "insertion/user_list_dialog.h"

#include "frame/tool_window.h"
#include "platform/prompt_service.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrava {

// Builds the widgets and connections but leaves the mode unset by any argument: startCreate or
// startEdit picks it and fills the fields before the dialog is used.
TForm30::TForm30(PromptService &prompts, UserLists lists, QWidget *parent)
    : QDialog(parent, kToolWindow), m_prompts(prompts), m_lists(std::move(lists))
{
    setObjectName(QStringLiteral("Form30"));
    auto *column = new QVBoxLayout(this);

    Label1 = new QLabel(QStringLiteral("Nom de la liste : "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    nom = new QLineEdit(this);
    nom->setObjectName(QStringLiteral("nom"));
    // Letters only: a list name is a file name in "template".
    nom->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]*")), nom));
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(Label1);
    nameRow->addWidget(nom, 1);
    column->addLayout(nameRow);

    Label2 = new QLabel(QStringLiteral("Item :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    bal = new QLineEdit(this);
    bal->setObjectName(QStringLiteral("bal"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton1->setToolTip(QStringLiteral("Ajouter"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("-"));
    SpeedButton2->setToolTip(QStringLiteral("Supprimer"));
    auto *itemRow = new QHBoxLayout;
    itemRow->addWidget(Label2);
    itemRow->addWidget(bal, 1);
    itemRow->addWidget(SpeedButton1);
    itemRow->addWidget(SpeedButton2);
    column->addLayout(itemRow);

    templat = new QListWidget(this);
    templat->setObjectName(QStringLiteral("templat"));
    // The list needs the filter for Delete as well as for Escape.
    templat->installEventFilter(this);
    column->addWidget(templat, 1);

    SpeedButton3 = new QPushButton(QStringLiteral("Enregistrer"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    // Enter belongs to the item field: no button of the dialog is a default one.
    for (QPushButton *button : { SpeedButton3, Annuler }) {
        // Push buttons in a QDialog are auto-default, and a line edit passes Enter on to the
        // dialog after returnPressed. Without these calls, adding an item with Enter could also
        // press a button.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton3);
    buttons->addWidget(Annuler);
    column->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm30::SpeedButton1Click);
    connect(bal, &QLineEdit::returnPressed, this, &TForm30::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm30::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TForm30::SpeedButton3Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Escape released in any field closes the dialog too.
    for (QWidget *field : { static_cast<QWidget *>(nom), static_cast<QWidget *>(bal),
             static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(SpeedButton2),
             static_cast<QWidget *>(SpeedButton3), static_cast<QWidget *>(Annuler) })
        field->installEventFilter(this);
    resize(300, 320);
}

void TForm30::startCreate()
{
    setWindowTitle(QStringLiteral("Ajout d'une liste"));
    // Makes save ask before it overwrites a list of the same name.
    m_creating = true;
    nom->clear();
    nom->setReadOnly(false);
    bal->clear();
    templat->clear();
}

void TForm30::startEdit(const QString &name, const QStringList &entries)
{
    setWindowTitle(QStringLiteral("Modification de liste"));
    m_creating = false;
    nom->setText(name);
    // The name is locked while editing, so save writes back to the list that was opened. setText
    // does not apply the validator, so the name is shown as given.
    nom->setReadOnly(true);
    bal->clear();
    templat->clear();
    addListEntries(templat, entries);
}

void TForm30::SpeedButton1Click()
{
    // Empty input adds nothing, so Enter in an empty field leaves the list as it is.
    if (bal->text().isEmpty())
        return;
    addListEntries(templat, { bal->text() });
    bal->clear();
}

void TForm30::SpeedButton2Click()
{
    // Deleting a QListWidgetItem also takes it out of its list. With no current item the pointer
    // is null and the delete does nothing.
    delete templat->currentItem();
}

void TForm30::SpeedButton3Click()
{
    // A refused or failed save leaves the dialog open with its contents. On success accept runs
    // done, which empties the fields, so saveTried arrives after they are cleared; in both cases
    // it is emitted.
    if (save())
        accept();
    emit saveTried();
}

// Returns true once the list is written. An empty name, a declined overwrite or a write error
// gives false and keeps what was typed. A list without items is still passed to write.
bool TForm30::save()
{
    const QString name = nom->text();
    if (name.isEmpty()) {
        m_prompts.message(this, QStringLiteral("Liste"), QStringLiteral("Veuillez entrer le nom de la liste"),
            MessageIcon::Information, Button::Ok);
        nom->setFocus();
        return false;
    }
    // Comes before both the existence check and the write, so a declined overwrite has already run
    // it.
    m_lists.ensureFolder();
    // The tests run left to right: the question appears just for a new list whose name is taken.
    // Any answer but Yes, such as closing the message, counts as a refusal.
    if (m_creating && m_lists.exists(name)
        && m_prompts.message(this, QStringLiteral("Template"),
               QStringLiteral("Ce nom de liste est déjà utilisé voulez vous l'écraser ?"), MessageIcon::Question,
               Button::Yes | Button::No)
            != Button::Yes)
        return false;
    QStringList entries;
    for (int row = 0; row < templat->count(); ++row)
        entries.append(listEntry(templat->item(row)));
    QString error;
    if (!m_lists.write(name, entries, &error)) {
        m_prompts.message(this, QStringLiteral("Liste"), error, MessageIcon::Error, Button::Ok);
        return false;
    }
    return true;
}

// accept and reject both end here, so the fields are emptied however the dialog closes. This
// happens before the base class emits finished, so a slot on that signal can no longer read the
// entries from the widgets.
void TForm30::done(int result)
{
    nom->clear();
    bal->clear();
    templat->clear();
    QDialog::done(result);
}

bool TForm30::eventFilter(QObject *watched, QEvent *event)
{
    // Auto-repeated releases from a held key are ignored, so the dialog waits for the real one.
    // Returning true stops the event here; otherwise it could travel up to keyReleaseEvent and
    // reject a second time.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        reject();
        return true;
    }
    // Delete removes the current item when the list has the focus; in the text fields the key
    // keeps its editing role.
    if (watched == templat && event->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        SpeedButton2Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm30::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the dialog when it is released, not pressed.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject on this press, so the event must not reach the base class.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm30::keyReleaseEvent(QKeyEvent *event)
{

    // Catches the release when the dialog itself has the focus or a child without the filter
    // passes the key up.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        reject();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

} // namespace kestrava
