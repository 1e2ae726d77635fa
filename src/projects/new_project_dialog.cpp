/*
 * Asks for a project name and a folder and turns them into one project path. A validator limits
 * the name during typing; everything else is checked when "Ok" is pressed, and the dialog is
 * accepted only if no problem is found. The path is left in the hidden label `projet`, to be read
 * after acceptance and before the dialog is shown again, because each showing empties the fields.
 */
#include "projects/new_project_dialog.h"

#include "platform/prompt_service.h"
#include "projects/project_file.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QValidator>

namespace kestrava {
namespace {

// Typing or pasting anything but the letters A to Z and a to z into the name has no effect.
class ProjectNameValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Invalid makes the line edit refuse the whole change: after "Site", typing "2" leaves "Site".
    // Empty text has no wrong character and passes, so the missing name is caught later by
    // checkNewProject().
    State validate(QString &input, int &) const override
    {
        for (const QChar c : std::as_const(input))
            if (!isProjectNameCharacter(c))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

TForm40::TForm40(PromptService &prompts, QWidget *parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("TForm40"));
    setWindowTitle(QStringLiteral("Nouveau projet"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(368, 160);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *grid = new QGridLayout(GroupBox1);
    Label1 = new QLabel(QStringLiteral("Nom du projet : "), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    nom = new QLineEdit(GroupBox1);
    nom->setObjectName(QStringLiteral("nom"));
    // The line edit does not own a validator by itself; giving it as the parent has it deleted
    // with the field.
    nom->setValidator(new ProjectNameValidator(nom));
    Label2 = new QLabel(QStringLiteral("Emplacement du projet : "), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    chemin = new QLineEdit(GroupBox1);
    chemin->setObjectName(QStringLiteral("chemin"));
    SpeedButton1 = new QToolButton(GroupBox1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setAutoRaise(true);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(nom, 0, 1, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(chemin, 1, 1);
    grid->addWidget(SpeedButton1, 1, 2);

    projet = new QLabel(this);
    projet->setObjectName(QStringLiteral("projet"));
    // The label is in no layout and serves only to carry the result.
    projet->hide();

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *column = new QVBoxLayout(this);
    column->addWidget(GroupBox1);
    column->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm40::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm40::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm40::showEvent(QShowEvent *event)
{
    // Clearing at each showing means that text set before the dialog is shown is lost, and that a
    // rejected dialog leaves no earlier path in `projet`.
    nom->clear();
    chemin->clear();
    projet->clear();
    nom->setFocus();
    QDialog::showEvent(event);
}

void TForm40::SpeedButton1Click()
{
    // The folder typed so far is passed to the prompt, and without an answer it stays in the
    // field.
    if (const std::optional<QString> folder
        = m_prompts.folder(this, QStringLiteral("Emplacement du projet"), chemin->text()))
        chemin->setText(*folder);
}

void TForm40::Button1Click()
{
    const NewProjectProblem problem = checkNewProject(nom->text(), chemin->text());
    // The dialog stays open with both texts kept, and the focus goes to the field the check named,
    // ready for correction.
    if (problem.field != NewProjectField::None) {
        m_prompts.message(this, QStringLiteral("Projet"), problem.message, MessageIcon::Information, Button::Ok);
        (problem.field == NewProjectField::Name ? nom : chemin)->setFocus();
        return;
    }
    // The result must be in place before accept(), since the caller reads it as soon as the dialog
    // ends.
    projet->setText(newProjectPath(chemin->text(), nom->text()));
    accept();
}

} // namespace kestrava
