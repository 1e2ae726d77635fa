/*
 * Edits an ordered list of folders whose only copy is the rows of a list widget. setFolders()
 * fills the rows, the buttons and the Delete key change them, and folders() reads them back.
 * Nothing is stored from here: "Ok" and "Annuler" just end the dialog as accepted or rejected, and
 * it is for the caller to fetch folders() and save it.
 */
#include "projects/favourites_dialog.h"

#include "platform/prompt_service.h"
#include "projects/favourites.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace kestrava {

TForm20::TForm20(PromptService &prompts, QWidget *parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("TForm20"));
    setWindowTitle(QStringLiteral("Organisation des dossiers favoris"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(533, 266);
    resize(581, 266);

    favoris = new QListWidget(this);
    favoris->setObjectName(QStringLiteral("favoris"));
    // Key events go to the focused list, not to the dialog, so without this filter eventFilter()
    // would not see the Delete key.
    favoris->installEventFilter(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setArrowType(Qt::UpArrow);
    SpeedButton1->setAutoRaise(true);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setArrowType(Qt::DownArrow);
    SpeedButton2->setAutoRaise(true);
    Button3 = new QPushButton(QStringLiteral("Ajouter"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QStringLiteral("Supprimer"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button4 = new QPushButton(QStringLiteral("Annuler"), this);
    Button4->setObjectName(QStringLiteral("Button4"));

    auto *arrows = new QVBoxLayout;
    arrows->addWidget(SpeedButton1);
    arrows->addWidget(SpeedButton2);
    arrows->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(favoris, 1);
    top->addLayout(arrows);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addStretch(1);
    for (QPushButton *button : { Button3, Button2, Button1, Button4 })
        buttons->addWidget(button);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addSpacing(16);
    column->addLayout(buttons);

    connect(Button3, &QPushButton::clicked, this, &TForm20::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm20::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm20::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm20::SpeedButton2Click);
    connect(favoris, &QListWidget::itemDoubleClicked, this, &TForm20::favorisDblClick);
}

void TForm20::setFolders(const QStringList &folders)
{
    // Clearing deletes the old items, so no item pointer may be kept across this call; the current
    // row is lost too.
    favoris->clear();
    favoris->addItems(folders);
}

QStringList TForm20::folders() const
{
    QStringList folders;
    for (int row = 0; row < favoris->count(); ++row)
        folders.append(favoris->item(row)->text());
    return folders;
}

bool TForm20::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast, since only a key event may be read as a QKeyEvent.
    // Returning true ends the handling of that key.
    if (watched == favoris && event->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        Button2Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm20::Button3Click()
{
    const std::optional<QString> folder = m_prompts.folder(this, QStringLiteral("Dossier à ajouter"), QString());
    // No answer and an empty answer both leave the list as it is.
    if (!folder || folder->isEmpty())
        return;
    // The comparison is exact, so "/srv/www" and "/srv/www/" count as two folders.
    if (folders().contains(*folder)) {
        m_prompts.message(this, QStringLiteral("Kestrava"),
            QStringLiteral("Le dossier sélectionné existe déjà dans les favoris"), MessageIcon::Information,
            Button::Ok);
        return;
    }
    favoris->addItem(*folder);
}

void TForm20::Button2Click()
{
    // The current item may be unselected, and then nothing is removed. Deleting an item also takes
    // its row out of the widget.
    if (QListWidgetItem *item = favoris->currentItem(); item && item->isSelected())
        delete item;
}

void TForm20::SpeedButton1Click()
{
    move(true);
}

void TForm20::SpeedButton2Click()
{
    move(false);
}

void TForm20::move(bool up)
{
    // -1 stands for "no selected row" and skips the move.
    const int row = favoris->currentItem() && favoris->currentItem()->isSelected() ? favoris->currentRow() : -1;
    if (row >= 0) {
        // The order is changed in a copy and the rows are built again from it, which drops the
        // selection; the returned index restores it. Moving row 0 of three up gives 2, and the
        // folder stays selected at the bottom, ready for another click.
        QStringList list = folders();
        const int moved = up ? Favourites::moveUp(list, row) : Favourites::moveDown(list, row);
        setFolders(list);
        favoris->setCurrentRow(moved);
    }
    // Focus returns to the list even when nothing moved, so that the arrow and Delete keys act
    // there again.
    favoris->setFocus();
}

void TForm20::favorisDblClick()
{
    if (QListWidgetItem *item = favoris->currentItem())
        m_prompts.message(this, QStringLiteral("Favoris"), item->text(), MessageIcon::Information, Button::Ok);
}

} // namespace kestrava
