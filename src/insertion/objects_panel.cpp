/*
 * Builds the "Objets" page and carries a choice in `type` through to text in the active editor.
 * Showing the page fills `type`; choosing an entry runs typeClick, which gets the matching control
 * from listFor, made on first use, and raises it in `lists`. From there a double-click, or Enter
 * or Space caught by eventFilter, runs insertFrom for a list and Inserer1Click for the tree.
 * typeClick also sets m_shownUserList, on which the edit and delete buttons act. Controls are
 * found again by object name, so those names are part of the logic.
 */
#include "insertion/objects_panel.h"

#include "frame/menu_styler.h"
#include "frame/snippet_insertion.h"
#include "insertion/keyword_lists.h"
#include "insertion/user_list_dialog.h"
#include "platform/completion_list.h"
#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "platform/shell.h"
#include "workspace/document_slots.h"
#include "workspace/window_services.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace kestrava {
namespace {

constexpr int kTypeFloor = 10; // at or under this height `type` comes back to kTypeHeight
constexpr int kTypeHeight = 25;

bool isInsertKey(const QEvent *event)
{
    // The type is tested before the cast, because only key events are QKeyEvent objects. Releases
    // are refused, so a key does not insert a second time when it comes up.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

QToolButton *toolButton(QWidget *parent, const char *name, const QString &tip, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The window becomes the QObject parent and deletes the panel with itself. `signature` is kept as
// the plain pointer Phpinfo and is not owned, so it must outlive the panel.
ObjectsPanel::ObjectsPanel(const WindowServices &services, QTabWidget &sidePanel, QLabel &signature)
    : QObject(&services.window),
      m_context(services.context),
      m_services(services),
      m_userLists(services.context.dataDir),
      m_openUrl(&shell::openUrl)
{
    setObjectName(QStringLiteral("ObjectsPanel"));
    // The lambda runs when the dialog is first asked for. saveTried refills `type`, so the names
    // shown follow the stored lists after an attempt to save.
    m_userListDialog = OnFirstUse<TForm30>([this] {
        auto *dialog = m_services.menus.adopt(new TForm30(m_context.prompts, m_userLists, &m_services.window));
        connect(dialog, &TForm30::saveTried, this, &ObjectsPanel::fillType);
        return dialog;
    });
    Phpinfo = &signature;
    buildPage();
    sidePanel.addTab(exp_objet, QStringLiteral("Objets"));
}

void ObjectsPanel::buildPage()
{
    exp_objet = new QWidget;
    exp_objet->setObjectName(QStringLiteral("exp_objet"));
    exp_objet->installEventFilter(this);
    auto *column = new QVBoxLayout(exp_objet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    spl = new QSplitter(Qt::Vertical, exp_objet);
    spl->setObjectName(QStringLiteral("spl"));
    spl->setChildrenCollapsible(false);
    column->addWidget(spl);

    type = new QListWidget(spl);
    type->setObjectName(QStringLiteral("type"));
    // With setChildrenCollapsible(false), a minimum of 1 lets the handle drag `type` under
    // kTypeFloor but not to nothing; splMoved then opens it again.
    type->setMinimumHeight(1);
    type->installEventFilter(this);
    // Two signals lead to typeClick: a click also works on the entry that is already current,
    // where currentTextChanged stays silent, and currentTextChanged covers moves with the
    // keyboard.
    connect(type, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { typeClick(item->text()); });
    connect(type, &QListWidget::currentTextChanged, this, [this](const QString &entry) {
        if (!entry.isEmpty() && type->currentItem() && type->currentItem()->isSelected())
            typeClick(entry);
    });

    auto *lower = new QWidget(spl);
    auto *lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(0, 0, 0, 0);
    lowerColumn->setSpacing(0);
    auto *buttons = new QHBoxLayout;
    SpeedButton134 = toolButton(lower, "SpeedButton134", QStringLiteral("Ajouter une liste"), QStringLiteral("+"));
    SpeedButton136 = toolButton(lower, "SpeedButton136", QStringLiteral("Modifier cette liste"), QStringLiteral("..."));
    SpeedButton135 = toolButton(lower, "SpeedButton135", QStringLiteral("Supprimer cette liste"), QStringLiteral("-"));
    for (QToolButton *button : { SpeedButton134, SpeedButton136, SpeedButton135 })
        buttons->addWidget(button);
    buttons->addStretch(1);
    lowerColumn->addLayout(buttons);
    connect(SpeedButton134, &QToolButton::clicked, this, &ObjectsPanel::SpeedButton134Click);
    connect(SpeedButton136, &QToolButton::clicked, this, &ObjectsPanel::SpeedButton136Click);
    connect(SpeedButton135, &QToolButton::clicked, this, &ObjectsPanel::SpeedButton135Click);

    lists = new QStackedWidget(lower);
    lists->setObjectName(QStringLiteral("listes"));
    lowerColumn->addWidget(lists, 1);
    // Only the list on show is made at start; each of the others is made and filled the first time
    // it is chosen (making, sorting and filling all twelve costs more than the rest of the start-up).

    spl->addWidget(type);
    spl->addWidget(lower);
    spl->setStretchFactor(0, 0);
    spl->setStretchFactor(1, 1);
    spl->setSizes({ 120, 300 });
    connect(spl, &QSplitter::splitterMoved, this, &ObjectsPanel::splMoved);

    setUserListButtons(false);
    // `type` is filled each time the page is shown (exp_objetShow), the first time included; the
    // "Asp" list, on show until another is chosen, is made then too.
}

QListWidget *ObjectsPanel::addList(const char *name, const QStringList &entries)
{
    auto *list = new QListWidget(lists);
    // listFor finds the control again by this name, insertFrom tells the SSI list by it and
    // eventFilter the PHP list, so a built-in list must carry its `control` value here.
    list->setObjectName(QLatin1String(name));
    // Thousands of entries (the Java list): one row height for all and one fill keep showing instant.
    list->setUniformItemSizes(true);
    list->addItems(entries);
    list->installEventFilter(this);
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { insertFrom(list); });
    lists->addWidget(list);
    return list;
}

// Must run once only: a second run would append the signatures twice. listFor sees to that by
// returning an existing `lphp` before it gets this far.
void ObjectsPanel::preparePhpList(QListWidget *lphp)
{
    for (const CompletionEntry &function : keywords::phpFunctions())
        m_phpSignatures.append(function.shown);
    // Row n is paired with m_phpSignatures[n] by position alone, so both must keep the same order;
    // the range test only covers a difference in length.
    connect(lphp, &QListWidget::itemClicked, this, [this, lphp] {
        const int row = lphp->currentRow();
        if (row >= 0 && row < m_phpSignatures.size())
            Phpinfo->setText(m_phpSignatures.at(row));
    });
    phpsearch = new QMenu(lphp);
    phpsearch->setObjectName(QStringLiteral("phpsearch"));
    QAction *search = phpsearch->addAction(QStringLiteral("Rechercher la fonction"));
    search->setObjectName(QStringLiteral("Rechercher1"));
    connect(search, &QAction::triggered, this, &ObjectsPanel::Rechercher1Click);
    lphp->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lphp, &QWidget::customContextMenuRequested, this,
        [this, lphp](const QPoint &at) { phpsearch->popup(lphp->viewport()->mapToGlobal(at)); });
}

void ObjectsPanel::buildTree()
{
    objet = new QTreeWidget(lists);
    objet->setObjectName(QStringLiteral("objet"));
    objet->setHeaderHidden(true);
    objet->setColumnCount(1);
    objet->setUniformRowHeights(true);
    // A std::function lets the lambda call itself. A null parent makes a top-level item, and a
    // node without children ends its branch.
    const std::function<void(QTreeWidgetItem *, const QList<keywords::TreeNode> &)> add
        = [&](QTreeWidgetItem *parent, const QList<keywords::TreeNode> &nodes) {
              for (const keywords::TreeNode &node : nodes) {
                  auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(objet);
                  item->setText(0, node.text);
                  add(item, node.children);
              }
          };
    add(nullptr, keywords::javascriptTree());
    objet->installEventFilter(this);
    connect(objet, &QTreeWidget::itemDoubleClicked, this, [this] { Inserer1Click(); });

    pop_objet = new QMenu(objet);
    pop_objet->setObjectName(QStringLiteral("pop_objet"));
    QAction *insert = pop_objet->addAction(QStringLiteral("Insérer"));
    insert->setObjectName(QStringLiteral("Inserer1"));
    connect(insert, &QAction::triggered, this, &ObjectsPanel::Inserer1Click);
    QAction *expand = pop_objet->addAction(QStringLiteral("Développer"));
    expand->setObjectName(QStringLiteral("Developper1"));
    connect(expand, &QAction::triggered, objet, &QTreeWidget::expandAll);
    QAction *collapse = pop_objet->addAction(QStringLiteral("Réduire"));
    collapse->setObjectName(QStringLiteral("Reduire1"));
    connect(collapse, &QAction::triggered, objet, &QTreeWidget::collapseAll);
    objet->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(objet, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &at) { pop_objet->popup(objet->viewport()->mapToGlobal(at)); });
    lists->addWidget(objet);
}

QWidget *ObjectsPanel::listFor(const QString &entry)
{
    const keywords::BuiltInList *list = keywords::findBuiltIn(entry);
    if (!list) {
        // All user lists share this one control, made empty here; typeClick puts the chosen list's
        // entries in it.
        if (!bpers)
            bpers = addList("bpers", {});
        return bpers;
    }
    const QLatin1String control(list->control);
    // A control made earlier, the tree included, is found by name, so it is built once and keeps
    // its state. Widgets nested inside the controls are not searched.
    if (auto *made = lists->findChild<QWidget *>(control, Qt::FindDirectChildrenOnly))
        return made;
    // The menus of a list made after start-up take the window's menu style.
    if (control == QLatin1String("objet")) {
        buildTree();
        return m_services.menus.adopt(objet);
    }
    QListWidget *made = addList(list->control, keywords::entries(*list));
    // The PHP menu is made before adopt is called, so it already belongs to the list when the
    // menus are styled.
    if (control == QLatin1String("lphp"))
        preparePhpList(made);
    return m_services.menus.adopt(made);
}

void ObjectsPanel::exp_objetShow()
{
    // There is no current widget until the first control is made. On later showings the list
    // chosen before stays up, although fillType leaves `type` with nothing selected.
    if (!lists->currentWidget())
        lists->setCurrentWidget(listFor(QStringLiteral("Asp")));
    fillType();
}

void ObjectsPanel::fillType()
{
    // Clearing and refilling could otherwise emit currentTextChanged and run typeClick halfway
    // through.
    QSignalBlocker quiet(type);
    type->clear();
    // Built-in entries go first; SpeedButton135Click relies on their rows to tell them from user
    // lists.
    for (const keywords::BuiltInList &list : keywords::builtInLists())
        type->addItem(QLatin1String(list.entry));
    type->addItems(m_userLists.names());
}

void ObjectsPanel::typeClick(const QString &entry)
{
    const bool userList = keywords::findBuiltIn(entry) == nullptr;
    if (userList) {
        // A list file that has gone keeps the entries shown before; one that cannot be read is told.
        QString error;
        auto *shown = static_cast<QListWidget *>(listFor(entry));
        if (const std::optional<QStringList> entries = m_userLists.read(entry, &error)) {
            QStringList sorted = *entries;
            keywords::sortLikeListBox(sorted);
            shown->clear();
            addListEntries(shown, sorted);
        } else if (m_userLists.exists(entry)) {
            shown->clear();
            m_context.prompts.message(
                &m_services.window, QStringLiteral("Liste"), error, MessageIcon::Warning, Button::Ok);
        }
        // Set even when reading failed, so that the edit and delete buttons act on the name
        // chosen.
        m_shownUserList = entry;
    } else {
        m_shownUserList.clear();
    }
    lists->setCurrentWidget(listFor(entry));
    setUserListButtons(userList);
}

void ObjectsPanel::setUserListButtons(bool enabled)
{
    SpeedButton136->setEnabled(enabled);
    SpeedButton135->setEnabled(enabled);
}

void ObjectsPanel::insertFrom(QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem *item = selected.first();
    const int row = list->row(item);
    // Only the SSI list passes its name, since it alone changes what is written: rows 0 to 29
    // become an echo directive, row 30 onward goes in as listed.
    const QString entry = list->objectName() == QLatin1String("lssi") ? QStringLiteral("SSI") : QString();
    snippets::append(m_services.documents.activeEditor(), keywords::insertionText(entry, row, listEntry(item)));
    afterInsertion();
}

void ObjectsPanel::Inserer1Click()
{
    const QList<QTreeWidgetItem *> selected = objet->selectedItems();
    // Groups are told by their text, not by having children, so a leaf bearing a group's name
    // would be ignored too.
    if (selected.isEmpty() || keywords::isJavascriptGroup(selected.first()->text(0)))
        return;
    snippets::append(m_services.documents.activeEditor(), selected.first()->text(0));
    afterInsertion();
}

void ObjectsPanel::afterInsertion()
{
    if (Editor *editor = m_services.documents.activeEditor())
        editor->setFocus();
}

void ObjectsPanel::SpeedButton134Click()
{
    TForm30 *dialog = userListDialog();
    dialog->startCreate();
    m_context.prompts.runDialog(dialog);
}

void ObjectsPanel::SpeedButton136Click()
{
    if (m_shownUserList.isEmpty())
        return;
    // A list that cannot be read is not edited: saving would replace it with what little was shown.
    QString error;
    const std::optional<QStringList> entries = m_userLists.read(m_shownUserList, &error);
    if (!entries && m_userLists.exists(m_shownUserList)) {
        m_context.prompts.message(&m_services.window, QStringLiteral("Liste"), error, MessageIcon::Warning, Button::Ok);
        return;
    }
    TForm30 *dialog = userListDialog();
    // The entries come from the file and not from `bpers`, which holds them sorted. They are null
    // here only when the file is gone, and editing then starts from an empty list.
    dialog->startEdit(m_shownUserList, entries.value_or(QStringList()));
    m_context.prompts.runDialog(dialog);
}

void ObjectsPanel::SpeedButton135Click()
{
    if (m_shownUserList.isEmpty())
        return;
    if (m_context.prompts.message(&m_services.window, QStringLiteral("Liste"),
            QStringLiteral("Etes vous sûr de vouloir supprimer cette liste ?"), MessageIcon::Question,
            Button::Yes | Button::No)
        != Button::Yes)
        return;
    m_userLists.remove(m_shownUserList);
    const QList<QListWidgetItem *> shown = type->findItems(m_shownUserList, Qt::MatchExactly);
    {
        // Deleting the current item would make a neighbour current and could run typeClick for it;
        // the call after this block does the switch once, for the first entry.
        QSignalBlocker quiet(type);
        for (QListWidgetItem *item : shown) {
            // With twelve built-in lists, rows 0 to 11 are kept whatever their text.
            if (type->row(item) >= int(keywords::builtInLists().size()))
                delete item;
        }
        type->setCurrentRow(0);
    }
    // Called directly because the signal was blocked. A built-in entry also empties
    // m_shownUserList and disables the edit and delete buttons.
    typeClick(type->item(0)->text());
}

void ObjectsPanel::Rechercher1Click()
{
    // No member holds this list; the look-up gives null until listFor has made it.
    auto *lphp = lists->findChild<QListWidget *>(QStringLiteral("lphp"));
    const QList<QListWidgetItem *> selected = lphp ? lphp->selectedItems() : QList<QListWidgetItem *>();
    if (selected.isEmpty())
        return;
    m_openUrl(keywords::phpManualAddress(selected.first()->text()));
}

void ObjectsPanel::splMoved()
{
    if (type->height() <= kTypeFloor) {
        // For example, `type` dragged to 8 above a lower part of 412 gives a total of 420, shared
        // out again as 25 and 395. The max keeps the second size from going negative when the
        // total is under 25.
        const int total = spl->sizes().value(0) + spl->sizes().value(1);
        spl->setSizes({ kTypeHeight, std::max(0, total - kTypeHeight) });
    }
}

bool ObjectsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == exp_objet && event->type() == QEvent::Show) {
        exp_objetShow();
    } else if (watched == type) {
        // The button is enabled only while a user list is chosen, so Delete does nothing for a
        // built-in one.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete
            && SpeedButton135->isEnabled())
            SpeedButton135Click();
    } else if (watched == objet) {
        if (isInsertKey(event)) {
            // Returning true keeps the key from the tree, which would otherwise act on it as well.
            Inserer1Click();
            return true;
        }
    } else if (auto *list = qobject_cast<QListWidget *>(watched); list && list->parent() == lists) {
        if (isInsertKey(event)) {
            insertFrom(list);
            return true;
        }
        // The signature goes when focus leaves the PHP list; the event itself still reaches the
        // list.
        if (event->type() == QEvent::FocusOut && list->objectName() == QLatin1String("lphp"))
            Phpinfo->clear();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrava
