/*
 * Shows the open documents in a visible list backed by a hidden one, where the same row holds the
 * document's slot number. refresh() rebuilds both lists together, on each showing and after a
 * close made here. The button handlers, the Delete key and the tooltip all go through
 * selectedSlot(), which turns the selection into a slot number. Switching and closing are left to
 * the slots and the close commands.
 */
#include "workspace/document_list_dialog.h"

#include "frame/tool_window.h"
#include "workspace/close_commands.h"
#include "workspace/document_slots.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrava {

TForm33::TForm33(DocumentSlots &documents, CloseCommands &closing, QWidget *parent)
    // A tool window of the main window stays above it, and only above it: the dialogs Kestrava shows
    // while the list is open come in front of it.
    : QDialog(parent, kToolWindow), m_slots(documents), m_closing(closing)
{
    setObjectName(QStringLiteral("Form33"));
    setWindowTitle(QStringLiteral("Liste des documents ouverts"));
    setModal(false);
    setMinimumSize(200, 250);
    resize(320, 300);

    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("liste"));
    // Without tracking, mouse moves arrive only while a button is held, and the tooltip would not
    // be updated on hover.
    liste->setMouseTracking(true);
    // Key presses reach the list itself but mouse moves reach its viewport, so the filter is
    // installed on both.
    liste->installEventFilter(this);
    liste->viewport()->installEventFilter(this);
    liste2 = new QListWidget(this);
    liste2->setObjectName(QStringLiteral("liste2"));
    liste2->hide();
    nombre = new QLabel(QStringLiteral("0 document ouvert"), this);
    nombre->setObjectName(QStringLiteral("nombre"));
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Fermer"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Annuler"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Keeps Enter from pressing one of these buttons by default.
    for (QPushButton *button : { Button1, Button2, Button3 })
        button->setAutoDefault(false);

    // The list takes the room; the buttons stay 5 pixels to its right.
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addStretch(1);
    auto *row = new QHBoxLayout;
    row->setSpacing(5);
    row->addWidget(liste, 1);
    row->addLayout(buttons);
    auto *column = new QVBoxLayout(this);
    column->addWidget(nombre);
    column->addLayout(row, 1);

    connect(Button1, &QPushButton::clicked, this, &TForm33::okClick);
    connect(liste, &QListWidget::itemDoubleClicked, this, &TForm33::okClick);
    connect(Button2, &QPushButton::clicked, this, &TForm33::fermerClick);
    connect(Button3, &QPushButton::clicked, this, &QDialog::hide);
}

void TForm33::refresh()
{
    // clear() loses the current row, so it is read first.
    const int row = liste->currentRow();
    liste->clear();
    liste2->clear();
    const QList<int> open = m_slots.openSlots();
    for (int slot : open) {
        liste->addItem(m_slots.tabCaption(slot));
        liste2->addItem(QString::number(slot));
    }
    if (!open.isEmpty())
        nombre->setText(QString::number(open.size())
            + (open.size() == 1 ? QStringLiteral(" document ouvert") : QStringLiteral(" documents ouverts")));
    // The row is restored by position, not by document: after closing row 1 of three, row 1 is the
    // document that followed it.
    if (row >= 0 && row < liste->count())
        liste->setCurrentRow(row);
}

// Returns 0 for no selection, which cannot be mistaken for a document because slots are numbered
// from 1. A list's current row need not be selected, hence the isSelected() test.
int TForm33::selectedSlot() const
{
    const int row = liste->currentRow();
    if (row < 0 || !liste->currentItem() || !liste->currentItem()->isSelected() || row >= liste2->count())
        return 0;
    return liste2->item(row)->text().toInt();
}

void TForm33::okClick()
{
    if (const int slot = selectedSlot())
        m_slots.activate(slot);
}

void TForm33::fermerClick()
{
    const int slot = selectedSlot();
    if (!slot)
        return;
    // closeActive() works on the active document, so the chosen one must be activated first.
    m_slots.activate(slot);
    m_closing.closeActive();
    // The close may have been cancelled, or may have put a new page in place of the last document;
    // rebuilding covers both.
    refresh();
    liste->setFocus();
}

void TForm33::showEvent(QShowEvent *event)
{
    refresh();
    // Ready for the keyboard, on the active document.
    const int row = m_slots.openSlots().indexOf(m_slots.activeSlot());
    // Rows follow the order of openSlots(), so the index found there is the row. This replaces the
    // row that refresh() restored.
    if (row >= 0)
        liste->setCurrentRow(row);
    QDialog::showEvent(event);
    activateWindow();
    liste->setFocus();
}

bool TForm33::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched == liste->viewport()) {
        if (const int slot = selectedSlot())
            liste->setToolTip(m_slots.path(slot));
    } else if (event->type() == QEvent::KeyPress && watched == liste) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete) {
            fermerClick();
            // Returning true consumes the key, so the list does not handle it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kestrava
