// The "Liste des boutons personnalisés" window: adding, modifying and deleting custom buttons.

#include "insertion/custom_button_list_dialog.h"

#include "frame/tool_window.h"
#include "insertion/custom_button_dialog.h"
#include "platform/prompt_service.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrava {
namespace {

// The item data that holds an entry's slot number. Row and slot can differ: with only slots 1 and
// 3 in use, row 1 stands for slot 3.
constexpr int kSlotRole = Qt::UserRole;

} // namespace

TForm26::TForm26(CustomButtonStore store, PromptService &prompts, TForm25 *editor, QWidget *parent)
    : QDialog(parent, kToolWindow), m_store(std::move(store)), m_prompts(prompts), m_editor(editor)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Liste des boutons personnalisés"));
    setModal(true);
    resize(360, 300);

    ListeScript = new QListWidget(this);
    ListeScript->setObjectName(QStringLiteral("ListeScript"));
    ListeScript->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets eventFilter see the keys typed in the list, where Delete and Insert act like the
    // buttons.
    ListeScript->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("&Fermer"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Ajouter"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("&Supprimer"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("&Modifier"), this);
    Button4->setObjectName(QStringLiteral("Button4"));

    auto *buttons = new QVBoxLayout;
    // Tab follows the buttons down the column.
    QWidget *previous = ListeScript;
    // The order here is the order on screen and of the Tab key: add, modify, delete, close. It
    // does not follow the numbers in the buttons' names.
    for (QPushButton *button : { Button2, Button4, Button3, Button1 }) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
        setTabOrder(previous, button);
        previous = button;
    }
    buttons->addStretch(1);
    auto *row = new QHBoxLayout(this);
    row->addWidget(ListeScript, 1);
    row->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &TForm26::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm26::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm26::Button4Click);
    // Button4Click takes no item; it works on the selected entry, which a double click has just
    // made the one under the mouse.
    connect(ListeScript, &QListWidget::itemDoubleClicked, this, &TForm26::Button4Click);
}

// The window is reused, so the entries are read again and the old result is reset before each run.
// `closed` is sent however the run ends, even if nothing was changed.
int TForm26::showList()
{
    FormShow();
    setResult(QDialog::Rejected);
    const int result = m_prompts.runDialog(this);
    hide();
    emit closed();
    return result;
}

void TForm26::FormShow()
{
    ListeScript->clear();
    const QList<CustomButton> buttons = m_store.buttons();
    // Slots count from 1 and the stored list from 0, hence the `slot - 1`: slot 1 is at index 0.
    for (int slot = 1; slot <= buttons.size(); ++slot) {
        if (!buttons.at(slot - 1).inUse)
            continue;
        // Each entry keeps its slot, so a slot left out of use by hand does not shift the ones after it.
        auto *item = new QListWidgetItem(buttons.at(slot - 1).name, ListeScript);
        item->setData(kSlotRole, slot);
    }
}

// Returns 0 when nothing is selected. No entry has that number, because FormShow starts at 1, so
// callers use it to mean "no slot".
int TForm26::selectedSlot() const
{
    const QList<QListWidgetItem *> selected = ListeScript->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(kSlotRole).toInt();
}

void TForm26::Button2Click()
{
    // An empty result means that no slot is left; the user is told so and the list stays open.
    const std::optional<int> slot = m_store.freeSlot();
    if (!slot) {
        m_prompts.message(this, QStringLiteral("Kestrava"), QStringLiteral("Vous ne pouvez plus ajouter de script"),
            MessageIcon::Information, Button::Ok);
        return;
    }
    openEditor(*slot, std::nullopt);
}

void TForm26::Button4Click()
{
    const int slot = selectedSlot();
    if (slot == 0)
        return;
    openEditor(slot, m_store.button(slot));
}

void TForm26::Button3Click()
{
    const int slot = selectedSlot();
    // Nothing to delete: no question either.
    if (slot == 0)
        return;
    // Any answer other than Yes, including closing the question, leaves the button in place.
    if (m_prompts.message(this, QStringLiteral("Kestrava"),
            QStringLiteral("Etes-vous sûr de vouloir supprimer ce bouton ?"), MessageIcon::Question,
            Button::Yes | Button::No)
        != Button::Yes)
        return;
    if (!m_store.remove(slot))
        m_prompts.message(this, QStringLiteral("Kestrava"), m_store.errorString(), MessageIcon::Error, Button::Ok);
    // Refills the list after a failed removal too, so it shows what the store holds in either
    // case.
    FormShow();
}

// Runs the editor inside the list's own modal run. `slot` is where the editor will save, and an
// absent `button` opens it empty for a new definition.
void TForm26::openEditor(int slot, const std::optional<CustomButton> &button)
{
    if (!m_editor)
        return;
    const int result = m_editor->editSlot(slot, button);
    // The list would be out of date once the button is written: it closes with the editor.
    done(result);
}

// Only keys released while the list has the focus are handled. Returning true keeps the two
// handled keys from the list itself; every other event goes on to QDialog.
bool TForm26::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListeScript && event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete) {
            Button3Click();
            return true;
        }
        if (key->key() == Qt::Key_Insert) {
            Button2Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kestrava
