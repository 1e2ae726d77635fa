#pragma once
// The general editing commands of the main window: cut, copy, paste, delete and select all with the
// enabling rule of "&Edition" and of the editor pop-up menu, the clipboard history and its list `prp`,
// "&Date/Heure..." and the export of the active document as HTML or RTF.

#include "editing/clipboard_history.h"
#include "frame/on_first_use.h"

#include <QObject>

class QListWidget;
class QToolButton;

#include "workspace/window_services.h"

namespace kestrava {

class Editor;
class TForm34;

class EditCommands : public QObject
{
    Q_OBJECT
public:
    // The date and time dialog is made by `makeDateDialog` the first time "&Date/Heure..." runs.
    EditCommands(const WindowServices &services, std::function<TForm34 *()> makeDateDialog);

    const ClipboardHistory &history() const { return m_history; }
    // The date and time dialog, made now if it does not exist yet.
    TForm34 *dateDialog() { return m_dateDialog.get(); }

    QListWidget *prp; // the history list, hidden but while it is open

    void Couper1Click();
    void Copier1Click();
    void Coller1Click();
    void Supprimer1Click();
    void Toutslectionner1Click();
    void Edition1Click();
    void PopupMenu1Popup();
    void SpeedButton133Click();
    void Date1Click();
    void Html2Click();
    void RTF1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Editor *editor() const;
    // Applies the editor menus' enabling rule to the menu with this objectName.
    void refreshEnabling(const QString &menu);
    void addToHistory(const QString &text);
    void rebuildList();
    void insertRow(int row);
    void closeList();
    QToolButton *historyButton() const;
    void exportAs(const QString &filter, const QString &suffix, bool html);

    WindowServices m_services;
    OnFirstUse<TForm34> m_dateDialog;
    ClipboardHistory m_history;
};

} // namespace kestrava
