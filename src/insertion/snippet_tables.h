#pragma once
// The ready-made snippets of the code toolbar and of the editor's context menu, as constant tables:
// each page of `pc` with its buttons, and the "Balises", "Commentaires" and "Instruction" submenus.
// Texts are written as the user reads them in the tables: "\n" is a line break, "\t" a tab, and any
// other backslash stands for itself; decodeSnippet turns them into the inserted text.

#include <QString>
#include <span>

namespace kestrava {

class Editor;

enum class SnippetForm {
    Append, // texts[0] after the selection
    Wrap, // texts[0] before, texts[1] after the selection
    Pieces, // each text appended in turn, one undo step each ("Pop up")
};

struct SnippetCommand
{
    const char *name; // objectName of the button or menu item
    const char *label; // hint of a button, caption of a menu item
    const char *face; // short text shown on a button
    SnippetForm form;
    const char *texts[4];
};

// What a page of the code toolbar holds besides (or instead of) snippet buttons.
enum class PageContent { Buttons, FontBuilder, Entities, CustomButtons };

struct ToolbarPage
{
    const char *name; // objectName of the page
    const char *caption; // tab text
    const char *word; // page word of the "Onglet" settings
    bool scrolling; // a horizontally scrolling strip
    PageContent content;
    std::span<const SnippetCommand> buttons;
};

struct SnippetMenuItem
{
    const char *menu; // objectName of the menu that holds the item
    const char *shortcut;
    SnippetCommand command;
};

struct SnippetSubmenu
{
    const char *name;
    const char *caption;
    const char *parent;
};

// One entry of the "Caractères" picker: what the list shows for the character, and its entity.
struct CharacterEntity
{
    const char *shown;
    const char *entity;
};

namespace snippets {

std::span<const ToolbarPage> toolbarPages();
// The context menu's snippet items in menu order; their submenus are created when first needed.
std::span<const SnippetMenuItem> menuItems();
std::span<const SnippetSubmenu> submenus();
// The 104 entities of the "Caractères" page, in list order.
std::span<const CharacterEntity> characterEntities();

QString decodeSnippet(const char *text);
// Finds a command of the toolbar pages or of the menus by its objectName; null when none.
const SnippetCommand *findCommand(const QString &name);
// Inserts the command's texts into `editor` through the snippet insertion.
void run(const SnippetCommand &command, Editor *editor);

} // namespace snippets
} // namespace kestrava
