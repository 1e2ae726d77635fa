#pragma once
// The main window's selection commands: the "Sélection" submenus of "&Edition" and of the editor's
// pop-up menu (case, lists and tables, line breaks, backslashes, indenting), enabled only while the
// active document has a selection, and the two correct-all commands "Correction orthographique" and
// "Remplacer les caractères spéciaux". Found on the window by the objectName "selectionCommands".

#include "editing/selection_transforms.h"

#include <QObject>

#include "workspace/window_services.h"

namespace kestrava {

class Editor;

class SelectionCommands : public QObject
{
    Q_OBJECT
public:
    explicit SelectionCommands(const WindowServices &services);

    void Majuscule1Click();
    void Minuscule1Click();
    void convertToList(transforms::ListKind kind, bool sorted);
    void Ajouterdessautsdeligne1Click();
    void addBackslash(char character);
    void removeBackslash(char character);
    void Indenterlebloc1Click();
    void Correctionorthographique1Click();
    void Remplacerlescaracteresspeciaux1Click();

    // Enables both "Sélection" submenus when the active editor has selected text.
    void refreshEnabling();

private:
    // Replaces the selection with `text` in one undo step.
    void rewrite(QByteArrayView text);
    // The line commands: the selection is deleted (one undo step), then `text` inserted (another).
    void deleteThenInsert(QByteArrayView text);
    void correctAll(const QString &file, transforms::CorrectionMatch match);
    // A selection of the length limit or more: says so, and the command leaves it alone.
    bool refuseLong(QByteArrayView selection);

    WindowServices m_services;
};

} // namespace kestrava
