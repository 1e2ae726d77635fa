#pragma once
// A completion pop-up ("Balises HTML", "Fonctions PHP"): a list of entries shown in the editor it is
// attached to, either when one of its trigger characters is typed or on demand. The list narrows to the
// entries that start with what was typed since it opened, and choosing an entry replaces that typed
// text with the entry's own text in one undo step.

#include "platform/editor.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace kestrava {

struct CompletionEntry
{
    QString shown; // what the list shows: "substr (string, start, length)"
    QString inserted; // what goes into the document: "substr()"

    friend bool operator==(const CompletionEntry &, const CompletionEntry &) = default;
};

class CompletionList : public QObject
{
    Q_OBJECT
public:
    explicit CompletionList(const QString &title, QObject *parent = nullptr);

    QString title() const { return m_title; }

    void setEntries(QList<CompletionEntry> entries);
    // The entries are worked out by `source` the first time the list needs them.
    void setEntrySource(std::function<QList<CompletionEntry>()> source);
    const QList<CompletionEntry> &entries() const;

    // Typing any of these characters opens the list; empty: it only opens on demand.
    void setTriggerCharacters(const QString &characters) { m_triggers = characters; }
    QString triggerCharacters() const { return m_triggers; }

    // One editor at a time: attaching to another leaves the previous one.
    void attach(Editor *editor);
    void detach();
    Editor *editor() const { return m_editor; }

    // Opens the list at the caret, narrowed to the entries that the text just before the caret begins.
    void show();
    bool isShowing() const;
    // What the list shows now, in order.
    QList<CompletionEntry> shownEntries() const { return m_shown; }

    // The entries whose shown text starts with `prefix` (case ignored), in list order.
    static QList<CompletionEntry> matching(const QList<CompletionEntry> &entries, const QString &prefix);

signals:
    // An entry went into the document.
    void inserted(const QString &text);

private:
    void onCharacterAdded(int character);
    void onSelection(const char *selection);
    void open(long start);
    void close();
    QString typedSince(long start) const;

    QString m_title;
    mutable QList<CompletionEntry> m_entries;
    mutable std::function<QList<CompletionEntry>()> m_source; // empty once the entries are known
    QString m_triggers;
    QPointer<Editor> m_editor;
    QList<QMetaObject::Connection> m_connections;
    QList<CompletionEntry> m_shown;
    long m_start = -1; // where the text the list completes begins; -1 while closed
};

} // namespace kestrava
