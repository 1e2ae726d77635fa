#pragma once
// TForm18, "Paramètres d'impression": a formatted copy of the active document whose font, style,
// size, strike-out, underline and colours the user sets before printing it. The document itself is
// never changed.

#include "frame/on_first_use.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTextEdit;
class QToolButton;

#include "workspace/window_services.h"

namespace kestrava {

class PrintService;

class TForm18 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm18(const WindowServices &services);
    ~TForm18() override;

    // The printer used by "Imprimer..." and "Configuration" (the desktop's dialogs by default).
    void setPrintService(std::unique_ptr<PrintService> printing);
    PrintService &printService() { return *m_printing; }

    // Loads the active document into the preview and runs the dialog (Imprimer1Click, Imprimer2Click).
    void Imprimer1Click();
    void loadDocument();

    QLineEdit *nfon2;
    QListWidget *nfon;
    QLineEdit *style2;
    QListWidget *style;
    QLineEdit *tail2;
    QListWidget *tail;
    QTextEdit *apercu;
    QPushButton *SpeedButton1; // "Imprimer..."
    QPushButton *SpeedButton6; // "Configuration"
    QPushButton *SpeedButton2; // "Fermer"
    QToolButton *SpeedButton3; // colour
    QToolButton *SpeedButton4; // strike-out
    QToolButton *SpeedButton5; // underline
    QMenu *pop;

    void nfonClick();
    void styleClick();
    void tailClick();
    void SpeedButton3Click();
    void SpeedButton1Click();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void showSelectionStyle();

    WindowServices m_services;
    std::unique_ptr<PrintService> m_printing;
};

// "&Imprimer..." of the "Fichier" menu and of the document tab menu (Imprimer1, Imprimer2): the print
// settings dialog, made the first time one of them runs. Found on the window by the objectName
// "printCommands".
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    explicit PrintCommands(const WindowServices &services);

    // The print settings dialog, made now if it does not exist yet.
    TForm18 *dialog() { return m_dialog.get(); }

private:
    OnFirstUse<TForm18> m_dialog;
};

} // namespace kestrava
