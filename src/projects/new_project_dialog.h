#pragma once
// TForm40, "Nouveau projet": a project name (letters only) and the folder it goes in. On "Ok" the
// fields are checked and `projet` holds the new project's path.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kestrava {

class PromptService;

class TForm40 : public QDialog
{
    Q_OBJECT
public:
    TForm40(PromptService &prompts, QWidget *parent);

    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *nom = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *chemin = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *projet = nullptr; // hidden: the result
    QPushButton *Button1 = nullptr; // "Ok"
    QPushButton *Button2 = nullptr; // "Annuler"

    void SpeedButton1Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    PromptService &m_prompts;
};

} // namespace kestrava
