/*
 * Answers prompts from a queue filled beforehand, so that no box opens and nobody has to click.
 * Each prompt is first logged in m_asked, then take() hands it the front answer if the kind fits.
 * A prompt that finds no fitting answer is noted in m_unexpected and gets a fallback reply, so
 * answers must be queued in the order the prompts will come.
 */
#include "platform/scripted_prompts.h"

#include <QDialog>

namespace kestrava {

void ScriptedPrompts::answer(Button button)
{
    m_answers.append({ Kind::Message, button, {}, {}, -1, {}, {}, false });
}

void ScriptedPrompts::answerEnter()
{
    // The button is only a filler: message() checks the enter flag first and works out the answer
    // from the question's own buttons and default.
    m_answers.append({ Kind::Message, Button::None, {}, {}, -1, {}, {}, true });
}

void ScriptedPrompts::answerInput(std::optional<QString> text)
{
    m_answers.append({ Kind::Input, Button::None, std::move(text), {}, -1, {}, {}, false });
}

void ScriptedPrompts::answerFiles(QStringList files, int filterIndex)
{
    // An empty list makes the dialog count as cancelled; a negative index keeps the filter of the
    // request.
    m_answers.append({ Kind::OpenFiles, Button::None, {}, std::move(files), filterIndex, {}, {}, false });
}

void ScriptedPrompts::answerFolder(std::optional<QString> folder)
{
    m_answers.append({ Kind::Folder, Button::None, std::move(folder), {}, -1, {}, {}, false });
}

void ScriptedPrompts::answerColour(std::optional<QColor> colour)
{
    m_answers.append({ Kind::Colour, Button::None, {}, {}, -1, {}, colour, false });
}

void ScriptedPrompts::answerDialog(std::function<int(QDialog *)> act)
{
    m_answers.append({ Kind::Dialog, Button::None, {}, {}, -1, std::move(act), {}, false });
}

void ScriptedPrompts::clear()
{
    m_answers.clear();
    m_asked.clear();
    m_unexpected.clear();
}

std::optional<ScriptedPrompts::Answer> ScriptedPrompts::take(Kind kind, const QString &what)
{
    // Open and save dialogs share one kind of scripted answer: a list of files.
    const auto matches = [kind](Kind scripted) {
        // File answers are queued as OpenFiles, so without the second test a SaveFile prompt would
        // never find one.
        return scripted == kind || (scripted == Kind::OpenFiles && (kind == Kind::OpenFiles || kind == Kind::SaveFile));
    };
    // On a mismatch the front answer stays queued. With an input answer in front, a message is
    // reported as unexpected, and the next input() still gets its answer.
    if (m_answers.isEmpty() || !matches(m_answers.first().kind)) {
        m_unexpected.append(what);
        return std::nullopt;
    }
    return m_answers.takeFirst();
}

Button ScriptedPrompts::message(
    QWidget *, const QString &title, const QString &text, MessageIcon icon, Buttons buttons, Button defaultButton)
{
    m_asked.append({ Kind::Message, title, text, icon, buttons, {}, defaultButton });
    const auto scripted = take(Kind::Message, title + QStringLiteral(": ") + text);
    if (scripted && scripted->enter)
        return defaultAnswer(buttons, defaultButton);
    // The answer is used up by now, even when its button is not among those offered; it is then
    // reported instead of returned.
    if (scripted && buttons.testFlag(scripted->button))
        return scripted->button;
    if (scripted)
        m_unexpected.append(QStringLiteral("button not offered: ") + text);
    return buttons.testFlag(Button::Cancel) ? Button::Cancel : Button::Ok;
}

std::optional<QString> ScriptedPrompts::input(QWidget *, const QString &title, const QString &label, const QString &)
{
    m_asked.append({ Kind::Input, title, label, MessageIcon::None, {}, {}, Button::None });
    const auto scripted = take(Kind::Input, title + QStringLiteral(": ") + label);
    // A scripted cancel and a missing answer both give nothing here; only m_unexpected tells them
    // apart.
    return scripted ? scripted->text : std::nullopt;
}

FileAnswer ScriptedPrompts::fileAnswer(Kind kind, const FileRequest &request)
{
    m_asked.append({ kind, request.title, {}, MessageIcon::None, {}, request, Button::None });
    FileAnswer result;
    result.filterIndex = request.filterIndex;
    const auto scripted = take(kind, QStringLiteral("file dialog: ") + request.title);
    if (!scripted)
        return result;
    result.files = scripted->files;
    result.accepted = !result.files.isEmpty();
    // Zero is a real choice: for a request with filter 2, a scripted 0 gives 0 while -1 leaves 2.
    if (scripted->filterIndex >= 0)
        result.filterIndex = scripted->filterIndex;
    return result;
}

FileAnswer ScriptedPrompts::openFiles(QWidget *, const FileRequest &request)
{
    return fileAnswer(Kind::OpenFiles, request);
}

FileAnswer ScriptedPrompts::saveFile(QWidget *, const FileRequest &request)
{
    return fileAnswer(Kind::SaveFile, request);
}

std::optional<QString> ScriptedPrompts::folder(QWidget *, const QString &title, const QString &)
{
    m_asked.append({ Kind::Folder, title, {}, MessageIcon::None, {}, {}, Button::None });
    const auto scripted = take(Kind::Folder, QStringLiteral("folder: ") + title);
    return scripted ? scripted->text : std::nullopt;
}

std::optional<QColor> ScriptedPrompts::colour(QWidget *, const QColor &initial)
{
    m_asked.append(
        { Kind::Colour, QStringLiteral("Couleurs"), initial.name(), MessageIcon::None, {}, {}, Button::None });
    const auto scripted = take(Kind::Colour, QStringLiteral("colour chooser"));
    return scripted ? scripted->colour : std::nullopt;
}

int ScriptedPrompts::runDialog(QDialog *dialog)
{
    m_asked.append(
        { Kind::Dialog, dialog->windowTitle(), dialog->objectName(), MessageIcon::None, {}, {}, Button::None });
    const auto scripted = take(Kind::Dialog, QStringLiteral("dialog: ") + dialog->objectName());
    // The answer has already left the queue, so prompts raised while act runs take the ones after
    // it. An empty act counts as a rejected dialog.
    return scripted && scripted->act ? scripted->act(dialog) : int(QDialog::Rejected);
}

} // namespace kestrava
