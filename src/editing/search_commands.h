#pragma once
// The main window's search commands: "&Chercher...", "&Remplacer...", "Chercher &suivant" and
// "&Aller à la ligne...", with their three dialogs, acting on the active document. Found on the
// window by the objectName "searchCommands".

#include "editing/text_search.h"

#include <QObject>

namespace kestrava {

class Editor;
class TForm1;
class TForm19;
class TForm21;
class TForm23;

class SearchCommands : public QObject
{
    Q_OBJECT
public:
    explicit SearchCommands(TForm1 &window);

    TForm19 *lineDialog() const { return m_line; }
    TForm21 *searchDialog() const { return m_search; }
    TForm23 *replaceDialog() const { return m_replace; }

    void Chercher1Click();
    void Remplacer1Click();
    void Suivant1Click();
    void Ligne1Click();

private:
    bool reportBadPattern(const QString &title, const QString &pattern, const search::Options &options);
    std::optional<search::Match> findIn(
        Editor *editor, const QString &pattern, const QString &replacement, const search::Options &options);
    void replaceAll(Editor *editor, const QString &pattern, const QString &replacement, const search::Options &options);

    TForm1 &m_window;
    TForm19 *m_line = nullptr;
    TForm21 *m_search = nullptr;
    TForm23 *m_replace = nullptr;
};

} // namespace kestrava
