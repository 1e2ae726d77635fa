#pragma once
// The main window's search commands: "&Chercher...", "&Remplacer...", "Chercher &suivant" and
// "&Aller à la ligne...", with their three dialogs, acting on the active document. Found on the
// window by the objectName "searchCommands". Each dialog is made the first time its command runs.

#include "editing/text_search.h"
#include "frame/on_first_use.h"

#include <QObject>

#include "workspace/window_services.h"

namespace kestrava {

class Editor;
class TForm19;
class TForm21;
class TForm23;

class SearchCommands : public QObject
{
    Q_OBJECT
public:
    explicit SearchCommands(const WindowServices &services);

    // The dialogs, each made now if it does not exist yet.
    TForm19 *lineDialog() { return m_line.get(); }
    TForm21 *searchDialog() { return m_search.get(); }
    TForm23 *replaceDialog() { return m_replace.get(); }

    void Chercher1Click();
    void Remplacer1Click();
    void Suivant1Click();
    void Ligne1Click();

private:
    bool reportBadPattern(const QString &title, const QString &pattern, const search::Options &options);
    std::optional<search::Match> findIn(
        Editor *editor, const QString &pattern, const QString &replacement, const search::Options &options);
    void replaceAll(Editor *editor, const QString &pattern, const QString &replacement, const search::Options &options);

    WindowServices m_services;
    OnFirstUse<TForm19> m_line;
    OnFirstUse<TForm21> m_search;
    OnFirstUse<TForm23> m_replace;
};

} // namespace kestrava
