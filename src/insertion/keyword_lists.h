#pragma once
// The built-in keyword lists of the "Objets" panel: which lists there are, in the order the panel names
// them, their entries (compiled-in resource files) and the texts their entries insert. The PHP function
// entries are shared with the "Fonctions PHP" completion.

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace kestrava {
struct CompletionEntry;
}

namespace kestrava::keywords {

struct BuiltInList
{
    const char *entry; // the name in `type`: "Asp", "Cfml", ...
    const char *control; // the objectName of its list ("lasp") or of the tree ("objet")
    const char *file; // its resource file under ":/keywords/", without ".txt"
    bool sorted; // kept in a sorted list box's order rather than the stored one
};

// The twelve built-in lists, in the order `type` shows them.
std::span<const BuiltInList> builtInLists();
// The built-in list named exactly `entry`, or null (a user list).
const BuiltInList *findBuiltIn(const QString &entry);

// A list's entries as its control shows them: sorted lists in a sorted list box's order.
QStringList entries(const BuiltInList &list);
// The order of a sorted list box: alphabetical with case, hyphens and apostrophes ignored (ties in
// code-point order).
void sortLikeListBox(QStringList &entries);
bool listBoxLess(const QString &a, const QString &b);

// What inserting the entry at `index` of the list `entry` writes: the entry itself, except for the
// SSI server variables (the first 30 entries), which become an echo directive.
QString insertionText(const QString &entry, int index, const QString &text);
constexpr int kSsiVariables = 30;

// The JavaScript tree: groups and the texts their leaves insert.
struct TreeNode
{
    QString text;
    QList<TreeNode> children;
};
QList<TreeNode> javascriptTree();
// The sixteen group names of the tree: inserting one of them does nothing.
bool isJavascriptGroup(const QString &text);

// The PHP functions in the order of `lphp`: "abs (int|float num)" shown, "abs()" inserted.
QList<CompletionEntry> phpFunctions();
// "abs (int|float num)" -> "abs".
QString phpFunctionName(const QString &signature);
// The PHP manual's look-up page for a function, in French.
QString phpManualAddress(const QString &function);

} // namespace kestrava::keywords
