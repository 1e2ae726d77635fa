/*
 * Runs the find, replace, find-next and go-to-line commands on the active editor, and does nothing
 * when there is none. Searches work on a DocumentText made from the editor's bytes: Scintilla
 * positions become text indices for the search functions, and matches are turned back into byte
 * positions. The editor's selection links the steps, so a start point must be moved before the
 * range is computed, and a match found is left selected. Finding the next match reuses the text of
 * the search dialog.
 */
#include "editing/search_commands.h"

#include "editing/document_text.h"
#include "editing/go_to_line_dialog.h"
#include "editing/replace_dialog.h"
#include "editing/search_dialog.h"
#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "workspace/document_slots.h"
#include "workspace/window_services.h"

namespace kestrava {
namespace {

const QString kResultTitle = QStringLiteral("Resultat de la Recherche");

long selectionStart(const Editor *editor)
{
    return editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
}

long selectionEnd(const Editor *editor)
{
    return editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
}

// The range a search covers, in the document's text, from the editor's selection and caret.
search::Range rangeIn(const Editor *editor, const DocumentText &document, const search::Options &options)
{
    return search::rangeFor(options, document.text().size(), document.indexOf(selectionStart(editor)),
        document.indexOf(selectionEnd(editor)),
        document.indexOf(editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)));
}

// The start point of a search and of "Tout remplacer": the selection collapses to its start for a
// backward search and to its end otherwise, unless the search stays inside the selected text.
void moveStartPoint(Editor *editor, const search::Options &options)
{
    // The selection is itself the range in that case and must survive. Otherwise a selection from
    // 10 to 20 leaves the caret at 10 backwards and at 20 forwards, so the selected text lies
    // behind the start point.
    if (options.selectedOnly)
        return;
    const long position = options.backwards ? selectionStart(editor) : selectionEnd(editor);
    editor->SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION, position);
}

} // namespace

SearchCommands::SearchCommands(const WindowServices &services) : QObject(&services.window), m_services(services)
{
    setObjectName(QStringLiteral("searchCommands"));
    m_line = OnFirstUse<TForm19>([services] { return services.menus.adopt(new TForm19(&services.window)); });
    m_search = OnFirstUse<TForm21>(
        [services] { return services.menus.adopt(new TForm21(services.context.prompts, &services.window)); });
    m_replace = OnFirstUse<TForm23>([services] { return services.menus.adopt(new TForm23(&services.window)); });
    CommandSet &commands = services.commands;
    commands.bind(QStringLiteral("Chercher1"), [this] { Chercher1Click(); });
    commands.bind(QStringLiteral("SpeedButton84"), [this] { Chercher1Click(); });
    commands.bind(QStringLiteral("Remplacer1"), [this] { Remplacer1Click(); });
    commands.bind(QStringLiteral("SpeedButton85"), [this] { Remplacer1Click(); });
    commands.bind(QStringLiteral("Suivant1"), [this] { Suivant1Click(); });
    commands.bind(QStringLiteral("Ligne1"), [this] { Ligne1Click(); });
}

// True means an error was shown and the caller must stop before searching; an empty error text
// means the pattern can be used.
bool SearchCommands::reportBadPattern(const QString &title, const QString &pattern, const search::Options &options)
{
    const QString error = search::patternError(pattern, options);
    if (error.isEmpty())
        return false;
    m_services.context.prompts.message(&m_services.window, title, error, MessageIcon::Error, Button::Ok);
    return true;
}

// Selects the match found and returns it with its replacement text. With no match it leaves the
// selection alone and returns nothing, and the caller decides whether to tell the user.
std::optional<search::Match> SearchCommands::findIn(
    Editor *editor, const QString &pattern, const QString &replacement, const search::Options &options)
{
    const DocumentText document(editor->rawBytes());
    const search::Range range = rangeIn(editor, document, options);
    auto found = search::find(document.text(), pattern, replacement, options, range);
    if (found) {
        const long start = long(document.byteOf(found->start));
        // The end is converted on its own because length counts text indices, not bytes. In UTF-8
        // "é=1", a match on "=" has start 1 and length 1, which gives bytes 2 to 3.
        const long end = long(document.byteOf(found->start + found->length));
        // The caret ends where the search was heading; SCI_SETSEL also scrolls it into view.
        if (options.backwards)
            editor->SendScintilla(QsciScintilla::SCI_SETSEL, end, start);
        else
            editor->SendScintilla(QsciScintilla::SCI_SETSEL, start, end);
    }
    return found;
}

void SearchCommands::replaceAll(
    Editor *editor, const QString &pattern, const QString &replacement, const search::Options &options)
{
    const DocumentText document(editor->rawBytes());
    const search::Range range = rangeIn(editor, document, options);
    qsizetype start = range.start;
    qsizetype end = range.end;
    // Without the whole scope, the part behind the start point is cut off. For a range of 0 to 100
    // and a start point of 40, a forward search covers 40 to 100 and a backward one 0 to 40.
    if (!options.entireScope)
        (options.backwards ? end : start) = range.from;
    const QList<search::Match> matches = search::findAll(document.text(), pattern, replacement, options, start, end);
    // Leaving here adds no empty undo step and keeps the caret where it is.
    if (matches.isEmpty())
        return;
    // The range goes back in one replacement: one undo step, and fast however many occurrences.
    const DocumentText::Replaced replaced = document.replaced(start, end, matches);
    editor->beginUndoAction();
    editor->replaceRange(long(replaced.byteStart), long(replaced.byteEnd), replaced.bytes);
    editor->endUndoAction();
    // lastEnd is an offset from byteStart in the new bytes, so this must follow the replacement.
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, long(replaced.byteStart + replaced.lastEnd));
}

void SearchCommands::Chercher1Click()
{
    Editor *editor = m_services.documents.activeEditor();
    if (!editor)
        return;
    TForm21 *dialog = searchDialog();
    dialog->prepare(editor->selectedText());
    if (m_services.context.prompts.runDialog(dialog) != QDialog::Accepted)
        return;
    editor->setFocus();
    const search::Options options = dialog->options();
    const QString pattern = dialog->text();
    moveStartPoint(editor, options);
    dialog->remember(pattern);
    if (reportBadPattern(QStringLiteral("Rechercher"), pattern, options))
        return;
    if (!findIn(editor, pattern, {}, options))
        m_services.context.prompts.message(&m_services.window, kResultTitle,
            QStringLiteral("La zone de texte a été entièrement parcourue"), MessageIcon::Information, Button::Ok);
    editor->setFocus();
}

void SearchCommands::Remplacer1Click()
{
    Editor *editor = m_services.documents.activeEditor();
    if (!editor)
        return;
    TForm23 *dialog = replaceDialog();
    dialog->prepare(editor->selectedText());
    if (m_services.context.prompts.runDialog(dialog) != QDialog::Accepted)
        return;
    const search::Options options = dialog->options();
    const QString pattern = dialog->text();
    const QString replacement = dialog->replacement();
    dialog->remember(pattern);
    dialog->rememberReplacement(replacement);
    editor->setFocus();
    if (reportBadPattern(QStringLiteral("Remplacer"), pattern, options))
        return;
    // A single replacement does not move the start point: findIn() sees the selection as it stood
    // when the dialog closed.
    if (dialog->replacingAll()) {
        moveStartPoint(editor, options);
        replaceAll(editor, pattern, replacement, options);
    } else if (const auto found = findIn(editor, pattern, replacement, options)) {
        // findIn() has just selected the match, so replacing the selection replaces it. The text
        // comes from the match, not straight from the field.
        editor->replaceSelectionOnce(found->replacement);
    }
    editor->setFocus();
}

void SearchCommands::Suivant1Click()
{
    Editor *editor = m_services.documents.activeEditor();
    if (!editor)
        return;
    // Nothing was searched for while the search dialog has never been made.
    const TForm21 *searched = m_search.made();
    // Reads the field as it stands now, so text typed before cancelling the dialog counts too.
    const QString pattern = searched ? searched->text() : QString();
    if (pattern.isEmpty()) {
        Chercher1Click();
        return;
    }
    // Always plain, case ignored, forward from the caret: the dialog's options are not used.
    if (!findIn(editor, pattern, {}, search::Options {}))
        m_services.context.prompts.message(&m_services.window, kResultTitle,
            QStringLiteral("La zone de texte a été entierement parcouru"), MessageIcon::Information, Button::Ok);
    editor->setFocus();
}

void SearchCommands::Ligne1Click()
{
    Editor *editor = m_services.documents.activeEditor();
    if (!editor)
        return;
    TForm19 *dialog = lineDialog();
    dialog->prepare(editor->lines());
    if (m_services.context.prompts.runDialog(dialog) != QDialog::Accepted)
        return;
    const long line = dialog->line() - 1;
    const long column = editor->caretColumn() - 1;
    const long start = editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, line);
    const long end = editor->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line);
    // The same column as far as the line allows.
    long position = start;
    // SCI_POSITIONAFTER steps over a whole character, so the caret cannot land inside one that
    // takes several bytes. For column 5 it makes four steps; on a line of two characters it stops
    // after two, at the line end.
    for (long i = 0; i < column && position < end; ++i)
        position = editor->SendScintilla(QsciScintilla::SCI_POSITIONAFTER, position);
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, std::min(position, end));
    editor->setFocus();
}

} // namespace kestrava
