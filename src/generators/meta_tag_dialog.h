#pragma once
// TForm3, "Générateur de Méta-Tags": the user fills what the page's search engines should know and the
// meta lines go to the clipboard, to be pasted into the page's head.

#include "frame/on_first_use.h"
#include "workspace/window_services.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace kestrava {

class PromptService;

class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(PromptService &prompts, QWidget *parent = nullptr);

    // The fields in the order of their lines.
    const std::vector<QLineEdit *> &fields() const { return m_fields; }

    QLineEdit *des;
    QLineEdit *motk;
    QLineEdit *aut;
    QLineEdit *lang;
    QLineEdit *dte;
    QLineEdit *url;
    QLineEdit *email;
    QLineEdit *jour;
    QLineEdit *cat;
    QTextEdit *res; // the lines last generated
    QPushButton *Button1; // "&Genérer"
    QPushButton *Button2; // "&Fermer"

    void Button1Click();
    void Button2Click();

private:
    PromptService &m_prompts;
    std::vector<QLineEdit *> m_fields;
};

// "Méta-&Tags..." of the "&Outils" menu (META1): the generator, made the first time it is asked for.
// Found on the window by the objectName "metaTagCommands".
class MetaTagCommands : public QObject
{
    Q_OBJECT
public:
    explicit MetaTagCommands(const WindowServices &services);

    TForm3 *dialog() { return m_dialog.get(); }

private:
    OnFirstUse<TForm3> m_dialog;
};

} // namespace kestrava
