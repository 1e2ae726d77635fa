#pragma once
// Reading documents into slots and writing them back: open, save, save as, save all, and the untitled
// page that Kestrava shows when no document is left.

#include "workspace/app_context.h"

#include <QObject>

class QWidget;

namespace kestrava {

class DocumentSlots;

class FileCommands : public QObject
{
    Q_OBJECT
public:
    FileCommands(AppContext &context, DocumentSlots &documents, QWidget *window, QObject *parent = nullptr);

    // Opens `path` into a new slot; 0 (after telling the user why) when it cannot be read.
    int openFile(const QString &path);
    // A new untitled document named `name` ("Sans Titre.htm") holding `text`.
    int newDocument(const QString &name, const QString &templateWord, const QString &text);
    // The untitled HTML page of start-up and of closing the last document.
    int newHtmlPage();

    // Each returns true only when the document is on disk afterwards; a cancelled dialog or a failed
    // write returns false and leaves the document as it was.
    bool save(int slot);
    bool saveAs(int slot);
    bool saveAll();

signals:
    void saved(int slot);

private:
    int createSlot(const QString &path);
    bool writeSlot(int slot, const QString &path);
    void showError(const QString &text);

    AppContext &m_context;
    DocumentSlots &m_slots;
    QWidget *m_window;
};

} // namespace kestrava
