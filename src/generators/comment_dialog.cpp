// TForm17, the comment dialog.
#include "generators/comment_dialog.h"

#include "generators/comment_markup.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrava {

TForm17::TForm17(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Commentaire"));
    resize(320, 220);
    auto *column = new QVBoxLayout(this);
    com = new QPlainTextEdit(this);
    com->setObjectName(QStringLiteral("com"));
    com->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of typing a tab character into the comment.
    com->setTabChangesFocus(true);
    column->addWidget(com, 1);
    Inserer = commandButton(QStringLiteral("&Insérer"), QStringLiteral("Inserer"));
    Annuler = commandButton(QStringLiteral("&Annuler"), QStringLiteral("Annuler"));
    column->addLayout(buttonRow({ Inserer, Annuler }));

    connect(Inserer, &QPushButton::clicked, this, &TForm17::InsererClick);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    closeOnEscape({ com });
}

// Empty text does nothing and leaves the dialog open; text made of blanks still counts as text.
// The field is not cleared after insertion, which is why it is there at the next showing.
void TForm17::InsererClick()
{
    const QString text = com->toPlainText();
    if (text.isEmpty())
        return;
    // The markup goes through the base class's insert() before accept() closes the dialog.
    insert(comment::markup(text));
    accept();
}

} // namespace kestrava
