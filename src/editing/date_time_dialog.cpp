// TForm34, the date and time dialog.
#include "editing/date_time_dialog.h"

#include "frame/tool_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrava {

// The clock and the locale get working defaults here, so the dialog can run without setClock or
// setLocale being called.
TForm34::TForm34(QWidget *parent)
    : QDialog(parent, kToolWindow), m_clock([] { return QDateTime::currentDateTime(); }), m_locale(QLocale::system())
{
    setObjectName(QStringLiteral("Form34"));
    setWindowTitle(QStringLiteral("Date/Heure"));
    resize(288, 250);
    auto *column = new QVBoxLayout(this);
    dte = new QComboBox(this);
    dte->setObjectName(QStringLiteral("dte"));
    dte->addItems({ QStringLiteral("Date"), QStringLiteral("Heure"), QStringLiteral("Date/Heure") });
    // Adding items to an empty combo box selects the first one. Going back to -1 makes the index 0
    // set by prepare() a real change, which emits the signal that fills the list.
    dte->setCurrentIndex(-1);
    column->addWidget(dte);
    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("liste"));
    column->addWidget(liste, 1);
    auto *buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    column->addLayout(buttons);

    connect(dte, &QComboBox::currentIndexChanged, this, &TForm34::fill);
    connect(Button1, &QPushButton::clicked, this, &TForm34::insert);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(liste, &QListWidget::itemDoubleClicked, this, &TForm34::insert);
    // Key events go to the child that has the focus, so both children are watched for the keys
    // this dialog handles itself.
    liste->installEventFilter(this);
    dte->installEventFilter(this);
}

void TForm34::prepare()
{
    // reject() leaves m_chosen alone, so without this a cancelled run would still hold the row of
    // the run before.
    m_chosen.clear();
    // The combo box signals only a changed index; when a kind is already chosen, fill() is called
    // directly so that the rows show the present moment.
    if (dte->currentIndex() < 0)
        dte->setCurrentIndex(0); // fills the list
    else
        fill();
}

void TForm34::fill()
{
    liste->clear();
    const int kind = dte->currentIndex();
    if (kind < 0)
        return;
    // The index is cast straight to Kind, so the combo box items must keep the enum's order: 0
    // Date, 1 Time, 2 DateTime.
    liste->addItems(datepatterns::rows(datepatterns::Kind(kind), m_clock(), m_locale));
    liste->setCurrentRow(-1);
    liste->clearSelection();
}

void TForm34::insert()
{
    const QList<QListWidgetItem *> chosen = liste->selectedItems();
    m_chosen = chosen.isEmpty() ? QString() : chosen.first()->text();
    // With no row selected the dialog ends as Rejected, even through Ok.
    m_chosen.isEmpty() ? reject() : accept();
}

void TForm34::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        reject();
    QDialog::keyReleaseEvent(event);
}

bool TForm34::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == liste && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            insert();
            return true;
        }
    }
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        reject();
        // Returning true stops the release here, so keyReleaseEvent does not reject a second time
        // for the same key.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kestrava
