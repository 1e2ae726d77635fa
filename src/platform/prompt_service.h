#pragma once
// The prompt service: every question, message and standard dialog Kestrava shows goes through it, so
// that tests can answer in order (ScriptedPrompts) and no window builds a message box of its own.

#include <QColor>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QMessageBox;
class QWidget;

namespace kestrava {

enum class MessageIcon { None, Question, Information, Warning, Error };

enum class Button { None = 0, Ok = 1, Yes = 2, No = 4, Cancel = 8 };
Q_DECLARE_FLAGS(Buttons, Button)
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

struct FileRequest
{
    QString title;
    QString directory; // start folder, or a file to propose
    QStringList filters; // "Fichiers HTML (*.htm *.html)", ...
    int filterIndex = 0; // chosen filter, in and out
    QString defaultSuffix; // added to a name typed without extension (save)
    // Per filter: the default extension that choosing it sets (save); an empty entry keeps the current one.
    QStringList filterSuffixes;
    bool multiple = false; // several files (open)
};

struct FileAnswer
{
    bool accepted = false;
    QStringList files;
    int filterIndex = 0;
};

class PromptService
{
public:
    virtual ~PromptService() = default;

    // A modal message box; the answer is one of `buttons` (Cancel or the only button when closed otherwise).
    // Enter answers defaultAnswer(buttons, defaultButton): a question whose "Oui" loses something
    // names the answer that loses nothing.
    virtual Button message(QWidget *parent, const QString &title, const QString &text, MessageIcon icon,
        Buttons buttons, Button defaultButton)
        = 0;
    Button message(QWidget *parent, const QString &title, const QString &text, MessageIcon icon, Buttons buttons)
    {
        return message(parent, title, text, icon, buttons, Button::None);
    }
    // The answer Enter gives: `defaultButton` when it is offered, else the first of Yes, OK, No and
    // Cancel that is.
    static Button defaultAnswer(Buttons buttons, Button defaultButton);
    // An input box; nothing when cancelled.
    virtual std::optional<QString> input(
        QWidget *parent, const QString &title, const QString &label, const QString &value)
        = 0;
    virtual FileAnswer openFiles(QWidget *parent, const FileRequest &request) = 0;
    virtual FileAnswer saveFile(QWidget *parent, const FileRequest &request) = 0;
    virtual std::optional<QString> folder(QWidget *parent, const QString &title, const QString &start) = 0;
    // The desktop's colour chooser; nothing when cancelled.
    virtual std::optional<QColor> colour(QWidget *parent, const QColor &initial) = 0;
    // Runs one of Kestrava's own dialogs modally and returns its result (QDialog::Accepted or Rejected).
    virtual int runDialog(QDialog *dialog) = 0;
};

// The real dialogs, with the French button captions Oui, Non, Annuler and OK.
class DialogPrompts final : public PromptService
{
public:
    // The message box message() shows, built and not yet shown: `buttons` captioned "&Oui", "&Non",
    // "OK" and "&Annuler", so that a question is answered from the keyboard by its letter (with Alt,
    // or alone while no field of the box takes letters), and Enter by defaultAnswer().
    static std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const QString &title, const QString &text,
        MessageIcon icon, Buttons buttons, Button defaultButton = Button::None);
    // The answer a box of messageBox() was closed with: the button clicked, else Cancel, No or OK
    // (the first of those it offers).
    static Button answer(const QMessageBox &box, Buttons buttons);

    using PromptService::message;
    Button message(QWidget *parent, const QString &title, const QString &text, MessageIcon icon, Buttons buttons,
        Button defaultButton) override;
    std::optional<QString> input(
        QWidget *parent, const QString &title, const QString &label, const QString &value) override;
    FileAnswer openFiles(QWidget *parent, const FileRequest &request) override;
    FileAnswer saveFile(QWidget *parent, const FileRequest &request) override;
    std::optional<QString> folder(QWidget *parent, const QString &title, const QString &start) override;
    std::optional<QColor> colour(QWidget *parent, const QColor &initial) override;
    int runDialog(QDialog *dialog) override;
};

} // namespace kestrava
