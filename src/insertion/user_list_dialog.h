#pragma once
// TForm30, the user list editor: creates a user keyword list or edits the entries of an existing one.

#include "insertion/user_lists.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace kestrava {

class PromptService;

class TForm30 : public QDialog
{
    Q_OBJECT
public:
    TForm30(PromptService &prompts, UserLists lists, QWidget *parent = nullptr);

    // "Ajout d'une liste": an empty, editable name and no entries.
    void startCreate();
    // "Modification de liste": the list's name, read-only, and its entries.
    void startEdit(const QString &name, const QStringList &entries);
    bool creating() const { return m_creating; }

    QLabel *Label1;
    QLineEdit *nom;
    QLabel *Label2;
    QLineEdit *bal;
    QToolButton *SpeedButton1; // add the item
    QToolButton *SpeedButton2; // remove the selected item
    QListWidget *templat;
    QPushButton *SpeedButton3; // "Enregistrer"
    QPushButton *Annuler;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    void done(int result) override;

signals:
    // After each try to save, written or not: the panel lists the user lists again.
    void saveTried();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool save();

    PromptService &m_prompts;
    UserLists m_lists;
    bool m_creating = true;
};

} // namespace kestrava
