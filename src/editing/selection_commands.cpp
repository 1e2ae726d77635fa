/*
 * Turns menu commands into edits of the active document. The constructor binds the rows of one
 * table to the command set, and a triggered command goes through run() to a method that takes the
 * editor's selection, passes it to a function in transforms and writes the result back. The two
 * correct-all commands work on the whole document instead, borrowing the shared correction list
 * for the time of the run. The active editor is looked up anew on each call and may be null, so
 * nothing here holds on to one between commands.
 */
#include "editing/selection_commands.h"

#include "editing/correction_files.h"
#include "editing/document_text.h"
#include "frame/command_set.h"
#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "workspace/document_slots.h"
#include "workspace/language_support.h"
#include "workspace/window_services.h"

#include <QAction>
#include <QMenu>

namespace kestrava {

using transforms::ListKind;

namespace {

// What a selection command does; `list` and `character` say with what, for the operations that take one.
enum class Operation {
    UpperCase,
    LowerCase,
    SortedList,
    UnsortedList,
    LineBreaks,
    AddBackslash,
    RemoveBackslash,
    Indent,
    CorrectSpelling,
    ReplaceSpecialCharacters,
};

// One bound command. run() reads `list` only for the two list operations and `character` only for
// the two backslash ones, so other rows leave the defaults and the backslash rows pass {} to step
// over `list`.
struct CommandRow
{
    const char *name; // the command's objectName
    Operation operation;
    ListKind list = ListKind::Bullets;
    char character = 0;
};

// The names are looked up as strings by bind(), so a renamed action needs its row changed too. The
// table has static storage, which the constructor's handlers depend on.
constexpr CommandRow kCommands[] = {
    { "Majuscule1", Operation::UpperCase },
    { "Minuscule1", Operation::LowerCase },
    { "Trie1", Operation::SortedList, ListKind::Bullets },
    { "Nontrie1", Operation::UnsortedList, ListKind::Bullets },
    { "Trie2", Operation::SortedList, ListKind::Numbered },
    { "Nontrie2", Operation::UnsortedList, ListKind::Numbered },
    { "Trie5", Operation::SortedList, ListKind::Table },
    { "Nontrie5", Operation::UnsortedList, ListKind::Table },
    { "devant1", Operation::AddBackslash, {}, '"' },
    { "devant3", Operation::AddBackslash, {}, '\'' },
    { "devant5", Operation::AddBackslash, {}, '\\' },
    { "devant7", Operation::AddBackslash, {}, '$' },
    { "devant9", Operation::RemoveBackslash, {}, '"' },
    { "devant13", Operation::RemoveBackslash, {}, '\'' },
    { "devant14", Operation::RemoveBackslash, {}, '\\' },
    { "devant15", Operation::RemoveBackslash, {}, '$' },
    { "Ajouterdessautsdeligne1", Operation::LineBreaks },
    { "Indenterlebloc1", Operation::Indent },
    { "Correctionorthographique1", Operation::CorrectSpelling },
    { "Remplacerlescaracteresspeciaux1", Operation::ReplaceSpecialCharacters },
};

// Runs the row's operation on `commands`.
void run(SelectionCommands &commands, const CommandRow &row)
{
    switch (row.operation) {
    case Operation::UpperCase:
        return commands.Majuscule1Click();
    case Operation::LowerCase:
        return commands.Minuscule1Click();
    case Operation::SortedList:
        return commands.convertToList(row.list, true);
    case Operation::UnsortedList:
        return commands.convertToList(row.list, false);
    case Operation::LineBreaks:
        return commands.Ajouterdessautsdeligne1Click();
    case Operation::AddBackslash:
        return commands.addBackslash(row.character);
    case Operation::RemoveBackslash:
        return commands.removeBackslash(row.character);
    case Operation::Indent:
        return commands.Indenterlebloc1Click();
    case Operation::CorrectSpelling:
        return commands.Correctionorthographique1Click();
    case Operation::ReplaceSpecialCharacters:
        return commands.Remplacerlescaracteresspeciaux1Click();
    }
}

} // namespace

// The window becomes the QObject parent and so deletes this object with itself. Each handler keeps
// a reference to its row, not a copy: the loop must go on iterating by reference, or the handlers
// would point at a variable that is gone once the loop ends.
SelectionCommands::SelectionCommands(const WindowServices &services) : QObject(&services.window), m_services(services)
{
    setObjectName(QStringLiteral("selectionCommands"));
    installCorrectionLists(services.language.correctionFolder());
    CommandSet &commands = services.commands;
    for (const CommandRow &row : kCommands)
        commands.bind(QLatin1String(row.name), [this, &row] { run(*this, row); });
    // Enabling is worked out just as a menu opens, so selection changes need not be tracked. A
    // menu that is not found is skipped.
    for (const char *name : { "Edition1", "PopupMenu1" })
        if (QMenu *menu = commands.menu(QLatin1String(name)))
            connect(menu, &QMenu::aboutToShow, this, &SelectionCommands::refreshEnabling);
}

// Disabling a submenu's own action greys out the whole submenu, so its entries need no handling
// one by one. No open document counts as no selection.
void SelectionCommands::refreshEnabling()
{
    Editor *editor = m_services.documents.activeEditor();
    const bool selected = editor && editor->hasSelectedText();
    for (const char *name : { "Slection1", "Slection2" })
        if (QMenu *menu = m_services.commands.menu(QLatin1String(name)))
            menu->menuAction()->setEnabled(selected);
}

void SelectionCommands::rewrite(QByteArrayView text)
{
    Editor *editor = m_services.documents.activeEditor();
    // An empty selection written back is no change at all.
    if (editor && editor->hasSelectedText())
        editor->replaceSelectionUtf8(text);
}

// Callers must already have checked that there is an editor and a non-empty selection: nothing is
// tested here. Undoing once takes the inserted text away, undoing again brings the original back.
void SelectionCommands::deleteThenInsert(QByteArrayView text)
{
    Editor *editor = m_services.documents.activeEditor();
    editor->beginUndoAction();
    editor->replaceRange(editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART),
        editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND), {});
    editor->endUndoAction();
    // The range is gone by now, so this inserts instead of replacing. It stays outside the undo
    // action above to remain a step of its own.
    editor->replaceSelectionUtf8(text);
}

namespace {

// Line endings are plain ASCII, so Latin-1 gives the same bytes as the UTF-8 text they are joined
// to.
QByteArray lineEndingOf(const Editor *editor)
{
    return lineEndingText(editor->lineEnding()).toLatin1();
}

} // namespace

void SelectionCommands::Majuscule1Click()
{
    if (Editor *editor = m_services.documents.activeEditor())
        rewrite(transforms::toUpper(editor->selectedView()));
}

void SelectionCommands::Minuscule1Click()
{
    if (Editor *editor = m_services.documents.activeEditor())
        rewrite(transforms::toLower(editor->selectedView()));
}

// Returns true when the command must stop. An empty selection is under the limit and passes
// without a message; the callers then end up changing nothing.
bool SelectionCommands::refuseLong(QByteArrayView selection)
{
    if (!transforms::atLimit(selection))
        return false;
    m_services.context.prompts.message(&m_services.window, QStringLiteral("Sélection"),
        QStringLiteral("La sélection compte 300 000 caractères ou plus : cette commande ne traite que les "
                       "sélections plus courtes. Le texte n'a pas été modifié."),
        MessageIcon::Information, Button::Ok);
    return true;
}

// With LF endings, "b\na" as sorted bullets becomes "<ul>\n\t<li>a</li>\n\t<li>b</li>\n</ul>\n".
// An empty selection gives no text, which keeps deleteThenInsert() within its precondition.
void SelectionCommands::convertToList(ListKind kind, bool sorted)
{
    Editor *editor = m_services.documents.activeEditor();
    if (!editor || refuseLong(editor->selectedView()))
        return;
    if (const auto text = transforms::toList(editor->selectedView(), kind, sorted, lineEndingOf(editor)))
        deleteThenInsert(*text);
}

// Every line gets the tag and a line ending, the last one included: "a\nb" becomes
// "a<br>\nb<br>\n".
void SelectionCommands::Ajouterdessautsdeligne1Click()
{
    Editor *editor = m_services.documents.activeEditor();
    if (!editor || refuseLong(editor->selectedView()))
        return;
    if (const auto text = transforms::addLineBreaks(editor->selectedView(), lineEndingOf(editor)))
        deleteThenInsert(*text);
}

void SelectionCommands::addBackslash(char character)
{
    Editor *editor = m_services.documents.activeEditor();
    if (!editor || refuseLong(editor->selectedView()))
        return;
    if (const auto text = transforms::addBackslash(editor->selectedView(), character))
        rewrite(*text);
}

void SelectionCommands::removeBackslash(char character)
{
    Editor *editor = m_services.documents.activeEditor();
    if (!editor || refuseLong(editor->selectedView()))
        return;
    // The view is compared with the result before rewrite() edits the document it was taken from.
    // With no pair to remove, nothing is written and no undo step appears.
    const QByteArrayView selection = editor->selectedView();
    const QByteArray text = transforms::removeBackslash(selection, character);
    if (text != selection)
        rewrite(text);
}

// Has no length limit, unlike the list and backslash commands. The last line gains a line ending
// even if it had none: "a\nb" becomes "\ta\n\tb\n".
void SelectionCommands::Indenterlebloc1Click()
{
    if (Editor *editor = m_services.documents.activeEditor())
        rewrite(transforms::indent(editor->selectedView(), lineEndingOf(editor)));
}

// Loads `file` into the correction object shared with automatic correction, so detectActive() has
// to run at the end on every path, even with no document open.
void SelectionCommands::correctAll(const QString &file, transforms::CorrectionMatch match)
{
    LanguageSupport &language = m_services.language;
    installCorrectionLists(language.correctionFolder());
    AutoCorrect &correction = language.correction();
    // A missing file keeps the list already in force.
    correction.loadFile(language.correctionFolder() + QLatin1Char('/') + file);
    // The command corrects the active document whether or not automatic correction (which corrects
    // while typing) is on: asked for, it is done.
    if (Editor *editor = m_services.documents.activeEditor()) {
        const DocumentText document(editor->rawBytes());
        const QString corrected = transforms::correctAll(document.text(), correction.corrections(), match);
        // Compared as text: a byte that is not UTF-8 is written back only when something was corrected.
        if (corrected != document.text()) {
            const QByteArray bytes = corrected.toUtf8();
            // Read before the replacement, which can move the caret. It is a byte offset, hence
            // the clamp to the new size in bytes: a caret at 10 in a text that shrinks to 8 bytes
            // goes to 8.
            const long caret = editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
            editor->beginUndoAction();
            editor->replaceRange(0, long(document.bytes().size()), bytes);
            editor->endUndoAction();
            editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, std::min(caret, long(bytes.size())));
        }
    }
    // The document's own mode sets its list (and the attached editor) up again.
    m_services.language.detectActive();
}

void SelectionCommands::Correctionorthographique1Click()
{
    // Whole words, whatever their case: a wrong spelling inside a longer word is left alone.
    correctAll(kSpellingList, transforms::CorrectionMatch::WholeWords);
    m_services.context.prompts.message(&m_services.window, QStringLiteral("Orthographe"),
        QStringLiteral("Verification orthographique terminé"), MessageIcon::Question, Button::Ok);
}

void SelectionCommands::Remplacerlescaracteresspeciaux1Click()
{
    // Matches anywhere, even inside words, but with exact case, so that a capital and a small
    // letter can have different replacements.
    correctAll(kSpecialCharacterList, transforms::CorrectionMatch::Characters);
    m_services.context.prompts.message(&m_services.window, QStringLiteral("Caractères spéciaux"),
        QStringLiteral("Les caractères spéciaux ont été correctement remplacés"), MessageIcon::Question, Button::Ok);
}

} // namespace kestrava
