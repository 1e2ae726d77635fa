#pragma once
// The prompt service for tests: answers the questions in the order they were scripted and records every
// one that was asked, so a test can check both what Kestrava asked and what it did with the answer.

#include "platform/prompt_service.h"

#include <QList>
#include <QVariant>
#include <functional>

namespace kestrava {

class ScriptedPrompts final : public PromptService
{
public:
    enum class Kind { Message, Input, OpenFiles, SaveFile, Folder, Dialog, Colour };

    struct Asked
    {
        Kind kind;
        QString title;
        QString text; // message text, input label, dialog objectName
        MessageIcon icon = MessageIcon::None;
        Buttons buttons;
        FileRequest file; // for file dialogs
        Button defaultButton = Button::None; // the one a question names for Enter
    };

    // Scripting the next answers, consumed in order.
    void answer(Button button);
    // Enter: the question's default answer (PromptService::defaultAnswer).
    void answerEnter();
    void answerInput(std::optional<QString> text);
    void answerFiles(QStringList files, int filterIndex = -1); // empty list: cancelled
    void answerFolder(std::optional<QString> folder);
    void answerColour(std::optional<QColor> colour);
    // A dialog is handed to `act`, which may fill its controls and returns the dialog's result.
    void answerDialog(std::function<int(QDialog *)> act);

    const QList<Asked> &asked() const { return m_asked; }
    // Questions that came with no scripted answer, or with an answer of another kind. A test that
    // expects none checks that this is empty.
    const QStringList &unexpected() const { return m_unexpected; }
    int pending() const { return int(m_answers.size()); }
    void clear();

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

private:
    struct Answer
    {
        Kind kind;
        Button button = Button::None;
        std::optional<QString> text;
        QStringList files;
        int filterIndex = -1;
        std::function<int(QDialog *)> act;
        std::optional<QColor> colour;
        bool enter = false;
    };

    std::optional<Answer> take(Kind kind, const QString &what);
    FileAnswer fileAnswer(Kind kind, const FileRequest &request);

    QList<Answer> m_answers;
    QList<Asked> m_asked;
    QStringList m_unexpected;
};

} // namespace kestrava
