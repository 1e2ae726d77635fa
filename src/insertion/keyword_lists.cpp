#include "insertion/keyword_lists.h"

#include "platform/completion_list.h"
#include "platform/editor.h" // completion_list.h needs the whole Editor

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <array>

// A static library's resources are registered by hand, outside any namespace.
static void registerKeywordResources()
{
    Q_INIT_RESOURCE(keywords);
}

namespace kestrava::keywords {
namespace {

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
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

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
    key.remove(QLatin1Char('-')).remove(QLatin1Char('\''));
    return key;
}

bool listBoxLess(const QString &a, const QString &b)
{
    const int words = QString::compare(listBoxKey(a), listBoxKey(b));
    return words != 0 ? words < 0 : a < b;
}

void sortLikeListBox(QStringList &entries)
{
    std::stable_sort(entries.begin(), entries.end(), listBoxLess);
}

QStringList entries(const BuiltInList &list)
{
    QStringList lines = resourceLines(list.file);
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
        for (int d = 0; d < depth && !level->isEmpty(); ++d)
            level = &level->last().children;
        level->append({ line.mid(depth), {} });
    }
    return roots;
}

bool isJavascriptGroup(const QString &text)
{
    return std::any_of(
        std::begin(kGroups), std::end(kGroups), [&](const char *group) { return text == QString::fromUtf8(group); });
}

QList<CompletionEntry> phpFunctions()
{
    QStringList signatures = resourceLines("php");
    // The same order as `lphp`, entry by entry: the names decide it.
    std::stable_sort(signatures.begin(), signatures.end(),
        [](const QString &a, const QString &b) { return listBoxLess(phpFunctionName(a), phpFunctionName(b)); });
    QList<CompletionEntry> functions;
    functions.reserve(signatures.size());
    for (const QString &signature : signatures)
        functions.append({ signature, phpFunctionName(signature) + QStringLiteral("()") });
    return functions;
}

QString phpFunctionName(const QString &signature)
{
    const qsizetype space = signature.indexOf(QLatin1Char(' '));
    return space < 0 ? signature : signature.left(space);
}

QString phpManualAddress(const QString &function)
{
    return QStringLiteral("https://www.php.net/manual-lookup.php?pattern=%1&lang=fr")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(function)));
}

} // namespace kestrava::keywords
