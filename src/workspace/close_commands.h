#pragma once
// Closing documents: "Fermer", "Tout fermer" and the question asked when the main window closes. A
// document whose save was cancelled or failed is never closed: the user's work stays open.

#include <QObject>

class QWidget;

namespace kestrava {

class DocumentSlots;
class FileCommands;
class PromptService;

class CloseCommands : public QObject
{
    Q_OBJECT
public:
    CloseCommands(PromptService &prompts, DocumentSlots &documents, FileCommands &files, QWidget *window,
        QObject *parent = nullptr);

    // "Fermer": the active document.
    void closeActive();
    // "Tout fermer": every open document in slot order; stops at the first Annuler.
    void closeAll();
    // The main window's close request: false when the window must stay open.
    bool confirmQuit();

signals:
    // After closing: the recent-files menus, the caption and the document list refresh.
    void closed();

private:
    void ensureOneDocument();

    PromptService &m_prompts;
    DocumentSlots &m_slots;
    FileCommands &m_files;
    QWidget *m_window;
};

} // namespace kestrava
