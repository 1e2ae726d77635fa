#pragma once
// TForm33, "Liste des documents ouverts": a small window that stays on top and lists the open documents,
// to switch to one or close it.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace kestrava {

class CloseCommands;
class DocumentSlots;

class TForm33 : public QDialog
{
    Q_OBJECT
public:
    TForm33(DocumentSlots &documents, CloseCommands &closing, QWidget *parent = nullptr);

    void refresh();

    QListWidget *liste;
    QListWidget *liste2; // hidden: the slot number of each entry of `liste`
    QLabel *nombre;
    QPushButton *Button1; // "Ok"
    QPushButton *Button2; // "Fermer"
    QPushButton *Button3; // "Annuler"

    void okClick();
    void fermerClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int selectedSlot() const;

    DocumentSlots &m_slots;
    CloseCommands &m_closing;
};

} // namespace kestrava
