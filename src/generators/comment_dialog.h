#pragma once
// TForm17, "Commentaire": an HTML comment around the typed text, which stays for the next showing.

#include "generators/generator_dialog.h"

class QPlainTextEdit;

namespace kestrava {

class TForm17 : public GeneratorDialog
{
    Q_OBJECT
public:
    TForm17(PromptService &prompts, Insert insert, QWidget *parent = nullptr);

    QPlainTextEdit *com;
    QPushButton *Inserer;
    QPushButton *Annuler;

private:
    void InsererClick();
};

} // namespace kestrava
