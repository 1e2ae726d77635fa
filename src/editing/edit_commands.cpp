/*
 * Connects the main window's editing commands to the active document and runs the clipboard
 * history list. Command names are bound to handlers on construction, and the handlers look the
 * active editor up when they run, so a change of document needs no rewiring. Cut, copy and opening
 * the list feed m_history, from which the rows of prp are rebuilt. Opening the list strips its
 * empty rows; closing it restores them, unchecks the command and gives the focus back to the
 * editor. The date dialog and the two exports go through the prompt service.
 */
#include "editing/edit_commands.h"

#include "editing/date_time_dialog.h"
#include "editing/editor_menu_rules.h"
#include "frame/command_set.h"
#include "frame/snippet_insertion.h"
#include "platform/editor.h"
#include "platform/exporters.h"
#include "platform/prompt_service.h"
#include "platform/text_file.h"
#include "workspace/document_slots.h"
#include "workspace/window_services.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace kestrava {

namespace {

constexpr int kRowHeight = 15;
constexpr int kListWidth = 417;

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

EditCommands::EditCommands(const WindowServices &services, std::function<TForm34 *()> makeDateDialog)
    : QObject(&services.window), m_services(services), m_dateDialog(std::move(makeDateDialog))
{
    setObjectName(QStringLiteral("editCommands"));
    prp = new QListWidget(&services.window);
    prp->setObjectName(QStringLiteral("prp"));
    prp->setUniformItemSizes(true);
    prp->hide();
    prp->installEventFilter(this);
    connect(prp, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { insertRow(prp->row(item)); });
    rebuildList();

    CommandSet &commands = services.commands;
    // Command names and handler names need not match: "Effacer1" runs Supprimer1Click.
    const std::pair<const char *, void (EditCommands::*)()> handlers[] = {
        { "Couper1", &EditCommands::Couper1Click },
        { "Copier1", &EditCommands::Copier1Click },
        { "Coller1", &EditCommands::Coller1Click },
        { "Effacer1", &EditCommands::Supprimer1Click },
        { "Toutslectionner1", &EditCommands::Toutslectionner1Click },
        { "SpeedButton133", &EditCommands::SpeedButton133Click },
        { "Date1", &EditCommands::Date1Click },
        { "Html2", &EditCommands::Html2Click },
        { "RTF1", &EditCommands::RTF1Click },
    };
    // The handler is copied into the closure because the table is local to the constructor, while
    // the binding is called later.
    for (const auto &[name, handler] : handlers)
        commands.bind(QLatin1String(name), [this, handler = handler] { (this->*handler)(); });
    connect(commands.menu(QStringLiteral("Edition1")), &QMenu::aboutToShow, this, &EditCommands::Edition1Click);
    connect(commands.menu(QStringLiteral("PopupMenu1")), &QMenu::aboutToShow, this, &EditCommands::PopupMenu1Popup);
    // The rule holds while a menu is open; closed, its items are the keys' and the toolbar's again, and
    // the commands themselves do nothing without a selection.
    for (const char *name : { "Edition1", "PopupMenu1" }) {
        QMenu *menu = commands.menu(QLatin1String(name));
        connect(menu, &QMenu::aboutToHide, this, [menu] { editormenu::apply(*menu, true, true); });
    }

    // The commands' keys are theirs while a document has the focus: the editor component's own
    // bindings of them (Ctrl+C copying past the history, Ctrl+Del deleting a word) are given up.
    DocumentSlots &documents = services.documents;
    // Holds the command set by reference, so the shortcuts are read each time an editor is
    // handled. It runs for the documents already open and again for each slot created later.
    const auto leaveKeys = [&commands](Editor *made) {
        if (made)
            made->leaveKeys(commands.shortcuts());
    };
    for (int slot : documents.openSlots())
        leaveKeys(documents.editor(slot));
    connect(&documents, &DocumentSlots::slotCreated, this,
        [leaveKeys, &documents](int slot) { leaveKeys(documents.editor(slot)); });
}

Editor *EditCommands::editor() const
{
    return m_services.documents.activeEditor();
}

QToolButton *EditCommands::historyButton() const
{
    // Null when the command has no button or its button is not a QToolButton; the list then opens
    // at the window's top left corner.
    return qobject_cast<QToolButton *>(m_services.commands.button(QStringLiteral("SpeedButton133")));
}

void EditCommands::Couper1Click()
{
    if (Editor *target = editor()) {
        // Read before the cut, which takes the selection away.
        const QString taken = target->selectedText();
        target->cut();
        addToHistory(taken);
    }
}

void EditCommands::Copier1Click()
{
    if (Editor *target = editor()) {
        target->copy();
        addToHistory(target->selectedText());
    }
}

void EditCommands::Coller1Click()
{
    if (Editor *target = editor())
        target->paste();
}

void EditCommands::Supprimer1Click()
{
    Editor *target = editor();
    // Tested first so that no undo action is opened when there is nothing to remove.
    if (target && target->hasSelectedText()) {
        target->beginUndoAction();
        target->removeSelectedText();
        target->endUndoAction();
    }
}

void EditCommands::Toutslectionner1Click()
{
    if (Editor *target = editor()) {
        target->selectAll();
        target->setFocus();
    }
}

void EditCommands::Edition1Click()
{
    refreshEnabling(QStringLiteral("Edition1"));
}

void EditCommands::PopupMenu1Popup()
{
    refreshEnabling(QStringLiteral("PopupMenu1"));
}

void EditCommands::refreshEnabling(const QString &menu)
{
    Editor *target = editor();
    // No active document counts as no selection, which disables the items that need one.
    const bool selection = target && target->hasSelectedText();
    editormenu::apply(*m_services.commands.menu(menu), selection, !clipboardText().isEmpty());
}

void EditCommands::addToHistory(const QString &text)
{
    // The history and the list change together, so the rows always come from the current entries.
    m_history.add(text);
    rebuildList();
}

void EditCommands::rebuildList()
{
    prp->clear();
    prp->addItems(m_history.rows());
}

void EditCommands::SpeedButton133Click()
{
    // Brings in text that reached the clipboard by other means than the two commands above. It
    // also rebuilds the full list, which the loop below then trims.
    addToHistory(clipboardText());
    QAction *command = m_services.commands.action(QStringLiteral("SpeedButton133"));
    command->setChecked(true);
    // Only the filled entries are listed while the list is open.
    for (int row = prp->count() - 1; row >= 0; --row) {
        if (prp->item(row)->text().isEmpty())
            delete prp->takeItem(row);
    }
    // Just under the button: the design's offsets counted the menu bar, which mapping already includes.
    QPoint at(0, 0);
    int below = 0;
    if (QToolButton *button = historyButton()) {
        at = button->mapTo(&m_services.window, QPoint(0, 0));
        below = button->height();
    }
    // The list starts 15 pixels left of the button but never outside the window: a button at x 40
    // gives 25, one at x 10 gives 0. The height follows the rows left after trimming, so three
    // rows make 45 pixels.
    prp->setGeometry(std::max(0, at.x() - 15), at.y() + below, kListWidth, kRowHeight * prp->count());
    prp->show();
    prp->raise();
    // The list needs the focus both to receive the keys that eventFilter handles and to close when
    // the focus leaves it.
    prp->setFocus();
}

void EditCommands::insertRow(int row)
{
    // The row number of the trimmed list serves as the index into m_history, so the two agree only
    // while filled entries stand before empty ones.
    const QString text = m_history.text(row);
    if (!text.isEmpty())
        snippets::append(editor(), text);
    // Closes the list even when nothing was inserted.
    closeList();
}

void EditCommands::closeList()
{
    prp->hide();
    m_services.commands.action(QStringLiteral("SpeedButton133"))->setChecked(false);
    // Puts back the empty rows that opening the list removed.
    rebuildList();
    if (Editor *target = editor())
        target->setFocus();
}

bool EditCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == prp && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
            insertRow(prp->currentRow());
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            closeList();
            return true;
        }
        // A key that types text is swallowed and sends the focus to the editor; losing the focus
        // then closes the list. Keys without text, such as the arrows, go on to the list.
        if (!key->text().isEmpty()) {
            if (Editor *target = editor())
                target->setFocus();
            return true;
        }
    }
    // Queued: the focus also leaves while the main window is being taken down, and a queued call to a
    // deleted receiver is dropped.
    if (watched == prp && event->type() == QEvent::FocusOut && prp->isVisible())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the state may have changed before the queued call runs:
                // the list may already be closed, or may have the focus back.
                if (prp->isVisible() && !prp->hasFocus())
                    closeList();
            },
            Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void EditCommands::Date1Click()
{
    TForm34 *dialog = dateDialog();
    if (!dialog)
        return;
    dialog->prepare();
    // The active editor is asked for after the dialog has ended, so the text goes to the document
    // active at that moment.
    if (m_services.context.prompts.runDialog(dialog) == QDialog::Accepted && !dialog->chosenText().isEmpty()
        && editor())
        snippets::append(editor(), dialog->chosenText());
}

void EditCommands::Html2Click()
{
    exportAs(QStringLiteral("Fichier Html (*.html)"), QStringLiteral("html"), true);
}

void EditCommands::RTF1Click()
{
    exportAs(QStringLiteral("Fichier RTF (*.rtf)"), QStringLiteral("rtf"), false);
}

void EditCommands::exportAs(const QString &filter, const QString &suffix, bool html)
{
    Editor *source = editor();
    if (!source)
        return;
    FileRequest request;
    request.title = QStringLiteral("Exporter");
    request.filters = QStringList { filter };
    request.defaultSuffix = suffix;
    // Beside the document, under its own name; an untitled document has no folder of its own.
    const QString path = m_services.documents.activePath();
    if (DocumentSlots::isUntitled(path) || path.isEmpty()) {
        request.directory = QDir::homePath();
    } else {
        const QFileInfo document(path);
        // completeBaseName drops only the last suffix: "/docs/page.old.php" is proposed as
        // "/docs/page.old.html" for the HTML export.
        request.directory = document.absoluteDir().filePath(document.completeBaseName() + QLatin1Char('.') + suffix);
    }
    const FileAnswer answer = m_services.context.prompts.saveFile(&m_services.window, request);
    if (!answer.accepted || answer.files.isEmpty())
        return;
    // The styled text is collected only once a file has been chosen, so a cancelled export costs
    // nothing.
    const QList<exporters::StyledRun> runs = exporters::styledRuns(source);
    const QByteArray bytes = html ? exporters::toHtml(runs, source->lexer()) : exporters::toRtf(runs, source->lexer());
    QString error;
    // The standard error display: the system's own reason, the document untouched.
    if (!writeFileAtomically(answer.files.first(), bytes, &error))
        m_services.context.prompts.message(
            &m_services.window, QStringLiteral("Kestrava"), error, MessageIcon::Error, Button::Ok);
}

} // namespace kestrava
