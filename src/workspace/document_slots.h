#pragma once
// The open documents of the main window. Each document lives in a numbered slot: its path, its tab on
// the document tab set `p` (a DocumentPage, with the inner "Edition" and "Aperçu" sheets), and its
// editor. Slot numbers run from 1 in creation order and are never reused during a run; a closed slot
// keeps its number but gives back its path and controls.

#include "platform/text_file.h"

#include <QObject>
#include <QString>
#include <vector>

class QTabWidget;
class QWidget;

namespace kestrava {

class DocumentPage;
class Editor;

class DocumentSlots : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSlotLimit = 500000;

    struct Slot
    {
        QString path;
        DocumentPage *tab = nullptr; // on `p`, with the editor and the "Aperçu" sheet; null once closed
        TextFormat format;
    };

    DocumentSlots(QTabWidget *tabs, int slotLimit = kSlotLimit, QObject *parent = nullptr);

    static bool isUntitled(const QString &path);
    static QString fileName(const QString &path);

    // Builds slot n for `path` and makes it the active document; 0 when the slot limit is reached.
    int create(const QString &path);
    int slotCount() const { return int(m_slots.size()) - 1; }
    int activeSlot() const { return m_active; }
    // The active document's path, as the status bar shows it (it stays once the last document closed).
    QString activePath() const { return m_activePath; }
    Editor *activeEditor() const;
    Editor *editor(int slot) const;
    DocumentPage *page(int slot) const;
    bool isOpen(int slot) const;
    QList<int> openSlots() const;
    int openCount() const;
    int slotOfEditor(const Editor *editor) const;

    QString path(int slot) const;
    void setPath(int slot, const QString &path);
    TextFormat format(int slot) const;
    void setFormat(int slot, const TextFormat &format);
    QString tabCaption(int slot) const;

    // Makes the slot's tab the shown page; its show handler then makes it the active document.
    void activate(int slot);
    // Hides the slot's document: its tab goes, the tab set shows the next one (else the last one).
    void release(int slot);
    bool isModified(int slot) const;
    void setModified(int slot, bool modified);

signals:
    void slotCreated(int slot);
    void activated(int slot);
    void released(int slot);
    // The active editor's text, undo state or modified flag changed.
    void documentChanged();
    void caretMoved(int line, int column);
    void formatChanged(int slot);
    void activePathChanged(const QString &path);

private:
    void onCurrentTabChanged(int index);
    void setActivePath(const QString &path);
    void refreshCaption(int slot);
    Slot *slot(int number);
    const Slot *slot(int number) const;

    QTabWidget *m_tabs;
    QString m_activePath;
    int m_limit;
    int m_active = 0;
    bool m_building = false;
    int m_pendingDeletions = 0;
    std::vector<Slot> m_slots; // index = slot number; entry 0 unused
};

} // namespace kestrava
