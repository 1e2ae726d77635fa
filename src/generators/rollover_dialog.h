#pragma once
// TForm4, "Générateur de Roll Over": a link whose picture changes while the mouse is over it. The code
// goes to the clipboard, to be pasted into the page's body; the group "Exemple" shows the effect.

#include "frame/on_first_use.h"
#include "workspace/window_services.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kestrava {

class PromptService;

class TForm4 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm4(PromptService &prompts, QWidget *parent = nullptr);

    QLineEdit *img1; // the picture shown by default
    QToolButton *SpeedButton2; // browses for it
    QLineEdit *urldes; // the link
    QLineEdit *img2; // the picture shown while the mouse is over the link
    QToolButton *SpeedButton3; // browses for it
    QComboBox *target;
    QGroupBox *exemple; // "Exemple"
    QLabel *im1; // the demonstration's picture at rest
    QLabel *im2; // and while the mouse is over it, at the same place
    QPlainTextEdit *ro; // hidden: the code last generated
    QPushButton *Button1; // "&Générer"
    QPushButton *Button2; // "&Fermer"

    void Button1Click();
    // The browse buttons: the chosen picture's full path goes into `box`.
    void browse(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void showAtRest();

    PromptService &m_prompts;
};

// "&Roll Over..." of the "&Outils" menu (RollOver1): the generator, made the first time it is asked
// for. Found on the window by the objectName "rolloverCommands".
class RolloverCommands : public QObject
{
    Q_OBJECT
public:
    explicit RolloverCommands(const WindowServices &services);

    TForm4 *dialog() { return m_dialog.get(); }

private:
    OnFirstUse<TForm4> m_dialog;
};

} // namespace kestrava
