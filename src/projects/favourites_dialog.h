#pragma once
// TForm20, "Organisation des dossiers favoris": the favourite folders in order, to add, remove and
// move; "Ok" keeps the list, "Annuler" forgets the changes.

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class QToolButton;

namespace kestrava {

class PromptService;

class TForm20 : public QDialog
{
    Q_OBJECT
public:
    TForm20(PromptService &prompts, QWidget *parent);

    QListWidget *favoris = nullptr;
    QToolButton *SpeedButton1 = nullptr; // up
    QToolButton *SpeedButton2 = nullptr; // down
    QPushButton *Button3 = nullptr; // "Ajouter"
    QPushButton *Button2 = nullptr; // "Supprimer"
    QPushButton *Button1 = nullptr; // "Ok"
    QPushButton *Button4 = nullptr; // "Annuler"

    void setFolders(const QStringList &folders);
    QStringList folders() const;

    void Button3Click();
    void Button2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void favorisDblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void move(bool up);

    PromptService &m_prompts;
};

} // namespace kestrava
