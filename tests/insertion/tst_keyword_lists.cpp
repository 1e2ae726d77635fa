// The built-in keyword lists as data: their sizes, ends and orders, the SSI and tree insertion rules, and
// the PHP functions shared with the completion.

#include "insertion/keyword_lists.h"
#include "platform/completion_list.h"
#include "platform/editor.h"

#include <QTest>

using namespace kestrava;

namespace {

// An unknown name yields an empty list, not a null pointer, so a misspelt name shows up in the
// tests below as a wrong size or as an index of -1.
QStringList entriesOf(const QString &name)
{
    const keywords::BuiltInList *list = keywords::findBuiltIn(name);
    return list ? keywords::entries(*list) : QStringList();
}

// Groups and leaves both count, at every depth: one group holding two leaves gives 3, the group
// itself plus its children.
int countNodes(const QList<keywords::TreeNode> &nodes)
{
    int count = 0;
    for (const keywords::TreeNode &node : nodes)
        count += 1 + countNodes(node.children);
    return count;
}

// Searches depth first and tests a node before its children, so the first match in display order
// wins when a text occurs twice. The pointer refers into the list passed in and is good only while
// that list lives unchanged.
const keywords::TreeNode *findNode(const QList<keywords::TreeNode> &nodes, const QString &text)
{
    for (const keywords::TreeNode &node : nodes) {
        if (node.text == text)
            return &node;
        if (const keywords::TreeNode *inner = findNode(node.children, text))
            return inner;
    }
    return nullptr;
}

} // namespace

// Each test reads the lists through the functions of the keywords namespace and needs no window or
// user file. The sizes and end entries are fixed numbers, so adding or dropping one keyword in the
// data means changing the matching row here.
class KeywordListsTest : public QObject
{
    Q_OBJECT

private slots:
    void typeOrder()
    {
        QStringList names;
        for (const keywords::BuiltInList &list : keywords::builtInLists())
            names.append(QLatin1String(list.entry));
        // The order ignores case: "Cfml" comes before "CSS" because f precedes s, although a plain
        // character comparison would put the capital S first.
        QCOMPARE(names,
            QStringList({ "Asp", "Cfml", "CSS", "Html", "Java", "Javascript", "Perl", "Php", "Python", "Sql", "SSI",
                "VBScript" }));
        QVERIFY(keywords::findBuiltIn(QStringLiteral("Html")));
        QVERIFY(!keywords::findBuiltIn(QStringLiteral("html"))); // a user list may be called so
        QCOMPARE(QLatin1String(keywords::findBuiltIn(QStringLiteral("Html"))->control), QLatin1String("comp"));
    }

    // `first` must match the start of the list as an unbroken run and `last` its end, while the
    // entries of `inside` may stand anywhere. The size column makes the run at the end exact,
    // since its position is counted from the size.
    void lists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("last");
        QTest::addColumn<QStringList>("inside");

        QTest::newRow("Asp") << "Asp" << 757
                             << QStringList { "ASPCode", "ASPDescription", "ASPError", "Abandon", "Abs" }
                             << QStringList { "vbYellow", "vbYes", "vbYesNo", "vbYesNoCancel" }
                             << QStringList { "Response", "Redirect", "vbWednesday", "vbWhite" };
        QTest::newRow("Cfml") << "Cfml" << 76 << QStringList { "<cfabort>", "<cfapplet>" }
                              << QStringList { "<cfx_cybercash>" }
                              << QStringList { "<cfcase></cfcase>", "<cfoutput></cfoutput>", "<cfset>" };
        QTest::newRow("CSS") << "CSS" << 121 << QStringList { "azimuth:", "background:" } << QStringList { "z-index:" }
                             << QStringList { "color:", "font-family:", "text-align:" };
        QTest::newRow("Html") << "Html" << 102 << QStringList { "<A></A>", "<ABBR></ABBR>" }
                              << QStringList { "<WBR>", "<XMP>" }
                              << QStringList { "<AREA>", "<TABLE></TABLE>", "<BR>" };
        QTest::newRow("Java") << "Java" << 3764 << QStringList { "AboutEvent" } << QStringList { "ZoneView" }
                              << QStringList { "String", "HashMap", "JFrame", "Map.Entry" };
        QTest::newRow("Perl") << "Perl" << 268 << QStringList { "$ACCUMULATOR", "$ARG" }
                              << QStringList { "warn", "while", "write" }
                              << QStringList { "print", "foreach", "$OS_ERROR" };
        QTest::newRow("Php") << "Php" << 1388 << QStringList { "_", "abs", "acos" }
                             << QStringList { "zlib_get_coding_type" }
                             << QStringList { "zip_read", "strpos", "mysqli_query" };
        QTest::newRow("Python") << "Python" << 94 << QStringList { "__abs__", "__add__" }
                                << QStringList { "yield", "zip" } << QStringList { "pass", "print", "raise", "def" };
        QTest::newRow("Sql") << "Sql" << 153 << QStringList { "ADD", "AFTER", "ALL" } << QStringList { "YEAR" }
                             << QStringList { "SELECT", "WORK" };
        // The 35 entries are 30 variables followed by 5 directives, so `last` holds the whole
        // directive part, indexes 30 to 34.
        QTest::newRow("SSI") << "SSI" << 35 << QStringList { "AUTH_TYPE" }
                             << QStringList { "<!--#break -->", "<!--#exec cgi=\"\" -->", "<!--#goto=\"\" -->",
                                    "<!--#include file=\"\" -->", "<!--#label=\"\" -->" }
                             << QStringList { "SERVER_NAME", "SERVER_SOFTWARE" };
        QTest::newRow("VBScript") << "VBScript" << 109 << QStringList { "Abs", "And", "Array", "Asc" }
                                  << QStringList { "Year" } << QStringList { "MsgBox", "Xor" };
    }

    void lists()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QStringList, first);
        QFETCH(QStringList, last);
        QFETCH(QStringList, inside);
        const QStringList entries = entriesOf(name);
        // Comes before the slices because a failed comparison leaves the function: from here on
        // the list is known to be at least as long as `first` and `last`.
        QCOMPARE(entries.size(), size);
        QCOMPARE(entries.mid(0, first.size()), first);
        // For SSI this is mid(35 - 5), the entries from index 30 to the end.
        QCOMPARE(entries.mid(entries.size() - last.size()), last);
        for (const QString &entry : inside)
            QVERIFY2(entries.contains(entry), qPrintable(entry));
        // A set folds equal strings into one, so a single repeated entry would make it one smaller
        // than the list. The comparison is case-sensitive, so entries that differ only in case
        // count as two.
        QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
    }

    // Comparing neighbours is enough, as an order that holds for each pair in a row holds for the
    // whole list. Lists not marked as sorted are skipped, and their own order is tested in
    // storedOrderIsKept().
    void sortedListsFollowTheListBoxOrder()
    {
        for (const keywords::BuiltInList &list : keywords::builtInLists()) {
            if (!list.sorted)
                continue;
            const QStringList entries = keywords::entries(list);
            // Starts at 1 to have a predecessor, so a list of no or one entry passes. The test is
            // "not less" rather than "greater", which lets entries the order treats as equal stand
            // side by side.
            for (int i = 1; i < entries.size(); ++i)
                QVERIFY2(!keywords::listBoxLess(entries[i], entries[i - 1]),
                    qPrintable(entries[i - 1] + " > " + entries[i]));
        }
    }

    void storedOrderIsKept()
    {
        // Asp keeps capitals before small letters, which the list box order would not.
        const QStringList asp = entriesOf(QStringLiteral("Asp"));
        // By character code S comes before b, so "ASPCode" precedes "Abs"; ignoring case, "abs"
        // would come before "aspcode".
        QVERIFY(asp.indexOf(QStringLiteral("ASPCode")) < asp.indexOf(QStringLiteral("Abs")));
        QVERIFY(asp.indexOf(QStringLiteral("Year")) < asp.indexOf(QStringLiteral("adOpenStatic")));
        // SSI: the variables, then the directives, however they would sort.
        const QStringList ssi = entriesOf(QStringLiteral("SSI"));
        // Index 29 is the last variable and index 30 the first directive. insertionText() treats
        // the two kinds differently, so an entry added to the variables moves this border.
        QCOMPARE(ssi.at(29), QStringLiteral("SERVER_SOFTWARE"));
        QCOMPARE(ssi.at(30), QStringLiteral("<!--#break -->"));
    }

    void listBoxOrder()
    {
        // The expected result shows three rules at once: signs come before letters, a capital
        // comes just before its small letter, and a hyphen does not count. "a-c" is placed as "ac"
        // and so follows "ab", whereas the colon in "a:" does count and puts it before "ab".
        QStringList entries { "b", "_x", "B", "a", "A", "$v", "ab", "a-c", "a:" };
        keywords::sortLikeListBox(entries);
        QCOMPARE(entries, QStringList({ "$v", "_x", "A", "a", "a:", "ab", "a-c", "B", "b" }));
    }

    // The SSI rows cover both sides of the border between variables and directives: a variable is
    // wrapped in an ECHO directive, a directive is inserted as it stands. The Sql row shows that
    // entries of another list are not wrapped.
    void insertionText_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("SSI variable") << "SSI"
                                      << "SERVER_NAME"
                                      << "<!--#ECHO VAR=\"SERVER_NAME\" -->";
        QTest::newRow("SSI first variable") << "SSI"
                                            << "AUTH_TYPE"
                                            << "<!--#ECHO VAR=\"AUTH_TYPE\" -->";
        QTest::newRow("SSI directive") << "SSI"
                                       << "<!--#break -->"
                                       << "<!--#break -->";
        QTest::newRow("SSI last directive") << "SSI"
                                            << "<!--#label=\"\" -->"
                                            << "<!--#label=\"\" -->";
        QTest::newRow("another list") << "Sql"
                                      << "SELECT"
                                      << "SELECT";
    }

    void insertionText()
    {
        QFETCH(QString, list);
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        // insertionText() takes the position as well as the text, so the index has to come from
        // the same list that is named in the call.
        const int index = int(entriesOf(list).indexOf(entry));
        QVERIFY(index >= 0);
        QCOMPARE(keywords::insertionText(list, index, entry), expected);
    }

    void javascriptTree()
    {
        const QList<keywords::TreeNode> tree = keywords::javascriptTree();
        // The total ties in with the table below: the 16 groups have 228 children between them,
        // and the 7 top-level nodes are nobody's children, which makes 235. No other node can
        // therefore have children.
        QCOMPARE(countNodes(tree), 235);
        // The first seven rows are the top-level groups in display order, and the nine after them
        // are nested deeper. Keep that split when adding a row, because the loop over tree[i]
        // reads the table by index.
        const QList<std::pair<QString, int>> groups
            = { { "Window", 24 }, { "Navigator", 8 }, { "Date.Time", 21 }, { "Math", 25 }, { "String", 22 },
                  { "Mot clé", 13 }, { "Evenement", 34 }, { "History", 4 }, { "Location", 10 }, { "Document", 22 },
                  { "Form", 8 }, { "Image", 10 }, { "Link", 9 }, { "Frame", 10 }, { "Screen", 4 }, { "Plugins", 4 } };
        QCOMPARE(tree.size(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(tree[i].text, groups[i].first);
        for (const auto &[name, children] : groups) {
            const keywords::TreeNode *node = findNode(tree, name);
            QVERIFY2(node, qPrintable(name));
            QCOMPARE(node->children.size(), children);
            QVERIFY(keywords::isJavascriptGroup(name));
        }
        QCOMPARE(findNode(tree, "Window")->children.last().text, QStringLiteral("Screen"));
        // The search starts from the children of Document, so finding Form proves that it is
        // nested there and not merely somewhere in the tree.
        QVERIFY(findNode(findNode(tree, "Document")->children, "Form"));
        for (const char *leaf : { "history.back()", "window.location.replace(\"\")", "document.form.submit()",
                 "navigator.appName", "getDate()", "Math.E", "toUpperCase()", "while", "onClick=\"\"" }) {
            const keywords::TreeNode *node = findNode(tree, QString::fromUtf8(leaf));
            QVERIFY2(node && node->children.isEmpty(), leaf);
            // isJavascriptGroup() gets only the text, not the node, so a leaf must not share its
            // text with a group.
            QVERIFY(!keywords::isJavascriptGroup(QString::fromUtf8(leaf)));
        }
    }

    // The completion's functions and the "Php" list must agree index by index, not only as sets:
    // entry i of one has to name the same function as entry i of the other.
    void phpFunctions()
    {
        const QList<CompletionEntry> functions = keywords::phpFunctions();
        const QStringList lphp = entriesOf(QStringLiteral("Php"));
        QCOMPARE(functions.size(), 1388);
        for (int i = 0; i < functions.size(); ++i) {
            // The shown text is a whole signature from which the name is taken: "abs (int|float
            // num)" gives "abs".
            QCOMPARE(keywords::phpFunctionName(functions[i].shown), lphp[i]);
            // The completion inserts the name with brackets, "abs()", while the list entry is the
            // bare name.
            QCOMPARE(functions[i].inserted, lphp[i] + QStringLiteral("()"));
        }
        // Looks for the inserted text because the shown one holds the parameters too. The iterator
        // has to be checked against end() before it is read.
        const auto abs = std::find_if(functions.begin(), functions.end(),
            [](const CompletionEntry &e) { return e.inserted == QLatin1String("abs()"); });
        QVERIFY(abs != functions.end());
        QCOMPARE(abs->shown, QStringLiteral("abs (int|float num)"));
        QVERIFY(
            functions.contains(CompletionEntry { "substr (string string, int offset [, ?int length])", "substr()" }));
        QCOMPARE(keywords::phpManualAddress(QStringLiteral("str_replace")),
            QStringLiteral("https://www.php.net/manual-lookup.php?pattern=str_replace&lang=fr"));
    }
};

QTEST_MAIN(KeywordListsTest)
#include "tst_keyword_lists.moc"
