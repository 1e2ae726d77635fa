/*
 * Reads keyword lists from text resources and shapes them for use: flat lists, the tree of
 * Javascript names, and PHP functions paired with their completions. A table ties each list to its
 * resource and says whether it is sorted. A resource that cannot be opened simply gives an empty
 * result. The sort rule is written out in listBoxLess, sortLikeListBox and sortedPhpFunctions, so
 * a change to one has to be made in all three.
 */
#include "insertion/keyword_lists.h"

#include <numeric>
#include <vector>

#include "platform/completion_list.h"
#include "platform/editor.h" // completion_list.h needs the whole Editor

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <array>

// A static library's resources are registered by hand, outside any namespace.
static void registerKeywordResources()
{
    // The linker may drop the registration code of a static library's resources, and the
    // ":/keywords" paths would then not open.
    Q_INIT_RESOURCE(keywords);
}

namespace kestrava::keywords {
namespace {

// The first text is the entry findBuiltIn matches, case included; the third names the resource
// file. Lists marked false keep the order of their file.
constexpr std::array<BuiltInList, 12> kLists { {
    { "Asp", "lasp", "asp", false },
    { "Cfml", "lcfml", "cfml", true },
    { "CSS", "lcss", "css", true },
    { "Html", "comp", "html", true },
    { "Java", "ljava", "java", true },
    { "Javascript", "objet", "javascript", false },
    { "Perl", "lperl", "perl", true },
    { "Php", "lphp", "php", true },
    { "Python", "lpython", "python", true },
    { "Sql", "lsql", "sql", true },
    { "SSI", "lssi", "ssi", false },
    { "VBScript", "lvbs", "vbscript", true },
} };

constexpr const char *kGroups[] = { "Window", "History", "Location", "Document", "Form", "Image", "Link", "Frame",
    "Screen", "Navigator", "Plugins", "Date.Time", "Math", "String", "Mot clé", "Evenement" };

QStringList resourceLines(const char *file)
{
    registerKeywordResources();
    QFile resource(QStringLiteral(":/keywords/%1.txt").arg(QLatin1String(file)));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(resource.readAll()).split(QLatin1Char('\n'));
    // A newline at the end of the file would give an empty last entry. Only that one is dropped;
    // blank lines further up remain.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// The table has static storage, so this span and the pointers from findBuiltIn stay valid for the
// whole run.
std::span<const BuiltInList> builtInLists()
{
    return kLists;
}

const BuiltInList *findBuiltIn(const QString &entry)
{
    for (const BuiltInList &list : kLists) {
        if (entry == QLatin1String(list.entry))
            return &list;
    }
    return nullptr;
}

QString listBoxKey(const QString &entry)
{
    // A sorted list box compares words: case is ignored, and so are hyphens and apostrophes, which is
    // why "background:" comes before "background-color:".
    QString key = entry.toLower();
    // With the hyphen gone, "background:" and "backgroundcolor:" first differ at ':' against 'c',
    // and ':' is lower. Had it stayed, '-' would sort before ':' and reverse the two.
    key.remove(QLatin1Char('-')).remove(QLatin1Char('\''));
    return key;
}

bool listBoxLess(const QString &a, const QString &b)
{
    const int words = QString::compare(listBoxKey(a), listBoxKey(b));
    // Entries with equal keys, such as "Foo-bar" and "foobar", are told apart by their exact text.
    return words != 0 ? words < 0 : a < b;
}

void sortLikeListBox(QStringList &entries)
{
    // Each key is worked out once, not at every comparison: the lists are sorted at start-up.
    std::vector<std::pair<QString, QString>> keyed;
    // The texts are moved into keyed and moved back in sorted order at the end; in between, the
    // strings in entries must not be read.
    keyed.reserve(size_t(entries.size()));
    for (QString &entry : entries)
        keyed.emplace_back(listBoxKey(entry), std::move(entry));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const int words = QString::compare(a.first, b.first);
        return words != 0 ? words < 0 : a.second < b.second;
    });
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i] = std::move(keyed[size_t(i)].second);
}

QStringList entries(const BuiltInList &list)
{
    QStringList lines = resourceLines(list.file);
    // The PHP resource holds whole signatures. They are cut to names before the sort, so
    // parameters have no say in the order.
    if (QLatin1String(list.file) == QLatin1String("php")) {
        for (QString &line : lines)
            line = phpFunctionName(line);
    }
    if (list.sorted)
        sortLikeListBox(lines);
    return lines;
}

QString insertionText(const QString &entry, int index, const QString &text)
{
    // The index counts in file order, so this depends on the SSI list staying unsorted. From
    // kSsiVariables onwards the text goes in as it is.
    if (entry == QLatin1String("SSI") && index < kSsiVariables)
        return QStringLiteral("<!--#ECHO VAR=\"%1\" -->").arg(text);
    return text;
}

QList<TreeNode> javascriptTree()
{
    // One node a line, one tab of indentation a level.
    QList<TreeNode> roots;
    for (const QString &line : resourceLines("javascript")) {
        int depth = 0;
        while (depth < line.size() && line.at(depth) == QLatin1Char('\t'))
            ++depth;
        QList<TreeNode> *level = &roots;
        // Each step goes down into the last node added at that level, so a line with two tabs
        // lands under the latest child of the latest root. A line indented deeper than the tree
        // reaches is attached at the deepest level there is.
        for (int d = 0; d < depth && !level->isEmpty(); ++d)
            level = &level->last().children;
        level->append({ line.mid(depth), {} });
    }
    return roots;
}

bool isJavascriptGroup(const QString &text)
{
    // The names are decoded as UTF-8 for the accent in "Mot clé"; the match is exact, case
    // included.
    return std::any_of(
        std::begin(kGroups), std::end(kGroups), [&](const char *group) { return text == QString::fromUtf8(group); });
}

static QList<CompletionEntry> sortedPhpFunctions();

QList<CompletionEntry> phpFunctions()
{
    // Built-in data: worked out once, shared by the completion list and the objects panel.
    static const QList<CompletionEntry> functions = sortedPhpFunctions();
    return functions;
}

static QList<CompletionEntry> sortedPhpFunctions()
{
    const QStringList signatures = resourceLines("php");
    // The same order as `lphp`, entry by entry: the names decide it.
    std::vector<std::pair<QString, qsizetype>> keyed;
    keyed.reserve(size_t(signatures.size()));
    for (qsizetype i = 0; i < signatures.size(); ++i)
        keyed.emplace_back(phpFunctionName(signatures.at(i)), i);
    std::vector<std::pair<QString, QString>> byKey;
    byKey.reserve(keyed.size());
    for (const auto &[name, index] : keyed)
        byKey.emplace_back(listBoxKey(name), name);
    // Positions are sorted rather than texts, so one index still leads to the key, the name and
    // the signature.
    std::vector<size_t> order(keyed.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Signatures sharing a name tie on both comparisons, and the stable sort leaves them in file
    // order.
    std::stable_sort(order.begin(), order.end(), [&byKey](size_t a, size_t b) {
        const int words = QString::compare(byKey[a].first, byKey[b].first);
        return words != 0 ? words < 0 : byKey[a].second < byKey[b].second;
    });
    QList<CompletionEntry> functions;
    functions.reserve(signatures.size());
    for (size_t i : order)
        functions.append({ signatures.at(keyed[i].second), keyed[i].first + QStringLiteral("()") });
    return functions;
}

QString phpFunctionName(const QString &signature)
{
    // "strlen (string s)" gives "strlen"; a signature without a space is taken whole.
    const qsizetype space = signature.indexOf(QLatin1Char(' '));
    return space < 0 ? signature : signature.left(space);
}

QString phpManualAddress(const QString &function)
{
    // Encoding keeps characters such as '&' or '#' in the name from ending the pattern parameter.
    // The result is plain ASCII, so reading it as Latin-1 loses nothing.
    return QStringLiteral("https://www.php.net/manual-lookup.php?pattern=%1&lang=fr")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(function)));
}

} // namespace kestrava::keywords
