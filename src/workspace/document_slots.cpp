/*
 * Keeps the documents in numbered slots and ties each slot to a page in the tab widget. Pages and
 * editors carry their slot number as a property, which leads from a tab or an editor back to its
 * slot. A closed slot keeps its entry with a null `tab`, so numbers are not reused. The tab
 * widget's change signal decides which document is active: activate() and release() rely on it,
 * while create() silences it and does the same work itself.
 */
#include "workspace/document_slots.h"

#include "platform/editor.h"
#include "platform/memory.h"
#include "workspace/document_page.h"

#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

namespace kestrava {
namespace {
const char *const kSlotProperty = "slot";

// A tab takes "&" as the mark of its keyboard letter: a name's own "&" is doubled to show as it is.
QString tabText(const QString &caption)
{
    return QString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

// The slots start with one unused entry, so the first document gets number 1 and 0 is free to mean
// "none".
DocumentSlots::DocumentSlots(QTabWidget *tabs, int slotLimit, QObject *parent)
    : QObject(parent), m_tabs(tabs), m_limit(slotLimit), m_slots(1)
{
    connect(m_tabs, &QTabWidget::currentChanged, this, &DocumentSlots::onCurrentTabChanged);
}

bool DocumentSlots::isUntitled(const QString &path)
{
    return path.startsWith(QStringLiteral("Sans Titre."));
}

QString DocumentSlots::fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// A non-null result means only that the number was given out; callers must still test `tab` to
// know whether the document is open.
DocumentSlots::Slot *DocumentSlots::slot(int number)
{
    return number > 0 && number < int(m_slots.size()) ? &m_slots[size_t(number)] : nullptr;
}

const DocumentSlots::Slot *DocumentSlots::slot(int number) const
{
    return number > 0 && number < int(m_slots.size()) ? &m_slots[size_t(number)] : nullptr;
}

int DocumentSlots::create(const QString &path)
{
    // The unused entry 0 and closed slots count too: a limit of 10 allows numbers 1 to 9 over the
    // life of this object.
    if (int(m_slots.size()) >= m_limit)
        return 0;
    const int number = int(m_slots.size());
    Slot entry;
    entry.path = path;

    entry.tab = new DocumentPage;
    entry.tab->setObjectName(QStringLiteral("document%1").arg(number));
    Editor *editor = entry.tab->editor();
    editor->setObjectName(QStringLiteral("editeur%1").arg(number));
    for (QObject *tagged : { static_cast<QObject *>(entry.tab), static_cast<QObject *>(editor) })
        tagged->setProperty(kSlotProperty, number);

    // The handlers keep the number rather than a pointer to the entry. A background document still
    // gets its caption refreshed, but only the active one reports documentChanged().
    connect(editor, &Editor::modificationChanged, this, [this, number] {
        refreshCaption(number);
        if (number == m_active)
            emit documentChanged();
    });
    connect(editor, &Editor::textChanged, this, [this, number] {
        if (number == m_active)
            emit documentChanged();
    });
    connect(editor, &Editor::cursorPositionChanged, this, [this, number, editor] {
        if (number == m_active)
            emit caretMoved(editor->caretLine(), editor->caretColumn());
    });

    // The entry must be stored before the editor's signals fire, since refreshCaption() looks it
    // up by number.
    m_slots.push_back(entry);
    // The tab's show handler must not run for this first showing: creation does its work below.
    m_building = true;
    const int index = m_tabs->addTab(entry.tab, tabText(fileName(path)));
    m_tabs->setCurrentIndex(index);
    m_building = false;

    setActivePath(path);
    m_active = number;
    editor->setModified(false);
    editor->setFocus();
    // Listeners hear of the new slot before they hear that it is active.
    emit slotCreated(number);
    emit activated(number);
    emit caretMoved(editor->caretLine(), editor->caretColumn());
    return number;
}

Editor *DocumentSlots::activeEditor() const
{
    return editor(m_active);
}

Editor *DocumentSlots::editor(int number) const
{
    const Slot *entry = slot(number);
    return entry && entry->tab ? entry->tab->editor() : nullptr;
}

DocumentPage *DocumentSlots::page(int number) const
{
    const Slot *entry = slot(number);
    return entry ? entry->tab : nullptr;
}

bool DocumentSlots::isOpen(int number) const
{
    const Slot *entry = slot(number);
    return entry && entry->tab;
}

QList<int> DocumentSlots::openSlots() const
{
    QList<int> open;
    for (int n = 1; n < int(m_slots.size()); ++n) {
        if (m_slots[size_t(n)].tab)
            open.append(n);
    }
    return open;
}

int DocumentSlots::openCount() const
{
    // Tabs are counted because closed slots still have entries; release() removes the tab at once,
    // before the page is deleted.
    return m_tabs->count();
}

int DocumentSlots::slotOfEditor(const Editor *editor) const
{
    // An editor without the property converts to 0, which is no slot.
    return editor ? editor->property(kSlotProperty).toInt() : 0;
}

QString DocumentSlots::path(int number) const
{
    const Slot *entry = slot(number);
    return entry ? entry->path : QString();
}

void DocumentSlots::setPath(int number, const QString &path)
{
    Slot *entry = slot(number);
    if (!entry)
        return;
    entry->path = path;
    refreshCaption(number);
    if (number == m_active)
        setActivePath(path);
}

TextFormat DocumentSlots::format(int number) const
{
    const Slot *entry = slot(number);
    return entry ? entry->format : TextFormat {};
}

void DocumentSlots::setFormat(int number, const TextFormat &format)
{
    if (Slot *entry = slot(number)) {
        entry->format = format;
        // The format is stored even for a closed slot, but only an open one has an editor whose
        // line ending must follow it.
        if (entry->tab)
            entry->tab->editor()->setLineEnding(format.lineEnding);
        emit formatChanged(number);
    }
}

QString DocumentSlots::tabCaption(int number) const
{
    const Slot *entry = slot(number);
    if (!entry || !entry->tab)
        return {};
    // Undoes the doubling of tabText(): "a&b" is held as "a&&b" and comes back as "a&b". The "*"
    // of a modified document remains.
    return m_tabs->tabText(m_tabs->indexOf(entry->tab)).replace(QLatin1String("&&"), QLatin1String("&"));
}

void DocumentSlots::refreshCaption(int number)
{
    const Slot *entry = slot(number);
    if (!entry || !entry->tab)
        return;
    QString caption = fileName(entry->path);
    if (entry->tab->editor()->isModified())
        caption += QLatin1Char('*');
    m_tabs->setTabText(m_tabs->indexOf(entry->tab), tabText(caption));
}

void DocumentSlots::activate(int number)
{
    const Slot *entry = slot(number);
    if (!entry || !entry->tab)
        return;
    const int index = m_tabs->indexOf(entry->tab);
    // Setting the index that is already current emits no signal, so the handler is called directly
    // to announce the document and give its editor the focus.
    if (m_tabs->currentIndex() == index)
        onCurrentTabChanged(index);
    else
        m_tabs->setCurrentIndex(index);
}

void DocumentSlots::setActivePath(const QString &path)
{
    m_activePath = path;
    emit activePathChanged(path);
}

void DocumentSlots::onCurrentTabChanged(int index)
{
    // The index is -1 when the last tab has been removed.
    if (m_building || index < 0)
        return;
    const int number = m_tabs->widget(index)->property(kSlotProperty).toInt();
    // This test also guarantees that activeEditor() below is not null.
    if (!isOpen(number))
        return;
    m_active = number;
    setActivePath(path(number));
    emit activated(number);
    Editor *editor = activeEditor();
    emit caretMoved(editor->caretLine(), editor->caretColumn());
    editor->setFocus();
}

void DocumentSlots::release(int number)
{
    Slot *entry = slot(number);
    if (!entry || !entry->tab)
        return;
    QWidget *tab = entry->tab;
    // A closed slot keeps its number only: nothing looks at a closed document's path again, and a
    // string left behind by each closed document would pin memory that closing should give back.
    entry->path = QString();
    // The slot must be closed and `m_active` reset before removeTab(), whose change signal can
    // make a neighbour active at once. Resetting afterwards could wipe out that new value. If no
    // tab remains, `m_active` stays 0.
    entry->tab = nullptr;
    if (m_active == number)
        m_active = 0;
    // Removing the shown tab makes the tab set show the next one (else the last one), which becomes
    // the active document through its show handler.
    m_tabs->removeTab(m_tabs->indexOf(tab));
    // Once every closed document's controls are really gone, hand their memory back: one request
    // after the last of them, so that a whole "Tout fermer" costs a single trim.
    ++m_pendingDeletions;
    // Three closes in a row raise the count to 3, and only the destruction that brings it back to
    // 0 starts the timer.
    connect(tab, &QObject::destroyed, this, [this] {
        if (--m_pendingDeletions == 0)
            QTimer::singleShot(0, this, [this] {
                // Another document may have been closed before the timer fired; its own
                // destruction then schedules the trim.
                if (m_pendingDeletions == 0)
                    releaseFreedMemory();
            });
    });
    // removeTab() does not delete the page, so that is done here, once control returns to the
    // event loop.
    tab->deleteLater();
    emit released(number);
}

bool DocumentSlots::isModified(int number) const
{
    // A slot that is closed or was never given out counts as unmodified.
    const Editor *editor = this->editor(number);
    return editor && editor->isModified();
}

void DocumentSlots::setModified(int number, bool modified)
{
    if (Editor *editor = this->editor(number))
        editor->setModified(modified);
}

} // namespace kestrava
