#pragma once
// TForm26, "Liste des boutons personnalisés": the list of custom buttons, from which they are added,
// modified and deleted. Adding and modifying go through the button dialog TForm25.

#include "insertion/custom_buttons.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace kestrava {

class PromptService;
class TForm25;

class TForm26 : public QDialog
{
    Q_OBJECT
public:
    TForm26(CustomButtonStore store, PromptService &prompts, TForm25 *editor, QWidget *parent = nullptr);

    // Fills the list afresh and opens the dialog modally. Returns the dialog's result.
    int showList();
    // The slot of the selected entry, 0 when none is selected.
    int selectedSlot() const;

    QListWidget *ListeScript;
    QPushButton *Button1; // "&Fermer"
    QPushButton *Button2; // "&Ajouter"
    QPushButton *Button3; // "&Supprimer"
    QPushButton *Button4; // "&Modifier"

    void FormShow();
    void Button2Click();
    void Button3Click();
    void Button4Click();

signals:
    // The dialog closed; the definitions may have changed.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openEditor(int slot, const std::optional<CustomButton> &button);

    CustomButtonStore m_store;
    PromptService &m_prompts;
    TForm25 *m_editor;
};

} // namespace kestrava
