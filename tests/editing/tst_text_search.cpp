// The search behind the search, replace and go-to-line dialogs, without any window: finding from a
// start point with each option, replacing every occurrence, the histories and the line clamping.

#include "editing/text_search.h"

#include <QTest>

using namespace kestrava;

namespace {

// Options as letters: c match case, w whole word, b backwards, e entire scope, s selected text only,
// r regular expression.
search::Options parse(const QString &letters)
{
    // The order of the letters does not matter, and an empty string leaves all six options off,
    // which is a forward search from the caret that ignores case.
    search::Options options;
    options.matchCase = letters.contains(QLatin1Char('c'));
    options.wholeWord = letters.contains(QLatin1Char('w'));
    options.backwards = letters.contains(QLatin1Char('b'));
    options.entireScope = letters.contains(QLatin1Char('e'));
    options.selectedOnly = letters.contains(QLatin1Char('s'));
    options.regularExpression = letters.contains(QLatin1Char('r'));
    return options;
}

} // namespace

// The search functions are called directly with text and offsets, and the class has no fields.
// Offsets and lengths are UTF-16 code units, as QString counts them.
class TextSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void find_data()
    {
        // In the text most rows share, "chat" occurs at 0, 5, 10 and 16 when case is ignored, the
        // last one inside "achat". The length is 20.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("start"); // -1: nothing found
        QTest::addColumn<int>("length");

        //                                    0123456789012345678901
        const QString text = QStringLiteral("Chat chat CHAT achat");
        // The caret at 15 plays no part here; with the entire scope the search starts at 0.
        QTest::newRow("entire scope finds the first, case ignored") << text << "chat"
                                                                    << "e" << 0 << 0 << 15 << 0 << 4;
        QTest::newRow("match case") << text << "chat"
                                    << "ce" << 0 << 0 << 0 << 5 << 4;
        QTest::newRow("match case, nothing") << text << "cHaT"
                                             << "ce" << 0 << 0 << 0 << -1 << 0;
        QTest::newRow("from the caret") << text << "chat"
                                        << "" << 0 << 0 << 3 << 5 << 4;
        // The search does not wrap round: past 16 there is nothing left, although three
        // occurrences lie before the caret.
        QTest::newRow("from the caret, past the last") << text << "chat"
                                                       << "" << 0 << 0 << 17 << -1 << 0;
        // The caret stands inside "CHAT", which started at 10, so the next occurrence is the one
        // at 16.
        QTest::newRow("a word inside a word") << text << "chat"
                                              << "" << 0 << 0 << 11 << 16 << 4;
        QTest::newRow("whole word skips achat") << text << "chat"
                                                << "w" << 0 << 0 << 11 << -1 << 0;
        QTest::newRow("whole word") << QStringLiteral("achat chat") << "chat"
                                    << "we" << 0 << 0 << 0 << 6 << 4;
        // Going backwards, a match has to end at or before the caret. "CHAT" covers 10 up to 14
        // and just fits.
        QTest::newRow("backwards from the caret") << text << "chat"
                                                  << "b" << 0 << 0 << 14 << 10 << 4;
        QTest::newRow("backwards over the whole text") << text << "chat"
                                                       << "be" << 0 << 0 << 0 << 16 << 4;
        // "Chat" starts before the caret but ends at 4, beyond it, so it does not count.
        QTest::newRow("backwards, nothing before") << text << "chat"
                                                   << "b" << 0 << 0 << 3 << -1 << 0;
        // "aa" fits at 0 and at 1, and the later start wins. Scanning forwards in steps of a whole
        // match would see only the one at 0.
        QTest::newRow("backwards, the nearer of two overlapping") << QStringLiteral("aaa") << "aa"
                                                                  << "be" << 0 << 0 << 0 << 1 << 2;
        QTest::newRow("backwards, overlapping whole words") << QStringLiteral("a a a") << "a a"
                                                            << "bwe" << 0 << 0 << 0 << 2 << 3;
        // The candidates start at 0, 1 and 2. The last would end at 4, past the caret at 3, so 1
        // is the nearest that fits.
        QTest::newRow("backwards, the overlapping one past the caret left") << QStringLiteral("aaaa") << "aa"
                                                                            << "b" << 0 << 0 << 3 << 1 << 2;
        QTest::newRow("inside the selection") << text << "chat"
                                              << "se" << 5 << 14 << 0 << 5 << 4;
        // The match ends at 14, exactly where the selection does: the end of the range is
        // exclusive and a match may touch it.
        QTest::newRow("inside the selection, backwards") << text << "chat"
                                                         << "sbe" << 5 << 14 << 0 << 10 << 4;
        // "achat" starts at 15, inside the selection, but runs to 20 while the selection stops at
        // 18. A match must lie in the range as a whole.
        QTest::newRow("not past the selection") << text << "achat"
                                                << "se" << 5 << 18 << 0 << -1 << 0;
        // A selection from 7 to 7 is empty and does not narrow the search, so the word at 15 is
        // found.
        QTest::newRow("selected only without a selection") << text << "achat"
                                                           << "se" << 7 << 7 << 0 << 15 << 5;
        QTest::newRow("accented letters ignore case")
            << QStringLiteral("Été, été") << QStringLiteral("ÉTÉ") << "" << 0 << 0 << 1 << 5 << 3;
        QTest::newRow("empty text finds nothing") << text << ""
                                                  << "e" << 0 << 0 << 0 << -1 << 0;
        QTest::newRow("expression") << QStringLiteral("a1 b22 c333") << "[0-9]{2,}"
                                    << "re" << 0 << 0 << 0 << 4 << 2;
        QTest::newRow("expression, case ignored") << QStringLiteral("<P> <p>") << "<p>"
                                                  << "r" << 0 << 0 << 0 << 0 << 3;
        // The whole run "333" is the last match, not the single "3" at 10. Expressions do not take
        // the latest possible start, as plain text does in the overlapping cases above.
        QTest::newRow("expression, backwards") << QStringLiteral("a1 b22 c333") << "[0-9]+"
                                               << "rbe" << 0 << 0 << 0 << 8 << 3;
        // The expression matches the empty string at each position, but a match without length
        // gives nothing to select and counts as not found.
        QTest::newRow("expression with only empty matches") << QStringLiteral("abc") << "x*"
                                                            << "re" << 0 << 0 << 0 << -1 << 0;
        QTest::newRow("invalid expression finds nothing") << QStringLiteral("a(b") << "("
                                                          << "re" << 0 << 0 << 0 << -1 << 0;
        QTest::newRow("without the expression option, ( is plain") << QStringLiteral("a(b") << "("
                                                                   << "e" << 0 << 0 << 0 << 1 << 1;
    }

    void find()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, options);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionEnd);
        QFETCH(int, caret);
        QFETCH(int, start);
        QFETCH(int, length);
        const search::Options set = parse(options);
        // The options, the selection and the caret are first reduced to one range, and find then
        // looks only inside it. The rows test both steps together.
        const auto range = search::rangeFor(set, text.size(), selectionStart, selectionEnd, caret);
        const auto found = search::find(text, pattern, {}, set, range);
        // A start of -1 in the table means that no match may come back. The offsets are compared
        // only when there is one, so the optional is not read while empty.
        QCOMPARE(found.has_value(), start >= 0);
        if (found) {
            QCOMPARE(int(found->start), start);
            QCOMPARE(int(found->length), length);
        }
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end"); // -1: the end of the text
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");

        QTest::newRow("every occurrence, case ignored") << "<B>a</b>"
                                                        << "b"
                                                        << "strong"
                                                        << "" << 0 << -1 << "<strong>a</strong>" << 2;
        QTest::newRow("match case") << "<B>a</b>"
                                    << "b"
                                    << "i"
                                    << "c" << 0 << -1 << "<B>a</i>" << 1;
        QTest::newRow("whole words") << "le lapin, le"
                                     << "le"
                                     << "un"
                                     << "w" << 0 << -1 << "un lapin, un" << 2;
        // The returned text is the rewritten range alone, not the whole document: offsets 2 to 5
        // hold "x x" and come back as "y y".
        QTest::newRow("inside a range") << "x x x x"
                                        << "x"
                                        << "y"
                                        << "" << 2 << 5 << "y y" << 2;
        QTest::newRow("no occurrence") << "abc"
                                       << "z"
                                       << "y"
                                       << "" << 0 << -1 << "abc" << 0;
        // Text that was put in is not searched again, otherwise this would never end. Two
        // occurrences give four letters.
        QTest::newRow("replacement holding the pattern") << "aa"
                                                         << "a"
                                                         << "aa"
                                                         << "" << 0 << -1 << "aaaa" << 2;
        // The expression takes "12/05" and the groups change places. The search goes on at
        // "/2024", where no digits stand before the slash, so the count is 1.
        QTest::newRow("expression with groups") << "12/05/2024"
                                                << "([0-9]+)/([0-9]+)"
                                                << "\\2-\\1"
                                                << "r" << 0 << -1 << "05-12/2024" << 1;
        QTest::newRow("empty replacement") << "a-b-c"
                                           << "-"
                                           << ""
                                           << "" << 0 << -1 << "abc" << 2;
        // Characters beyond the first plane take two code units: an expression is never started or
        // ended between them.
        QTest::newRow("empty matches step over a two-unit character") << QStringLiteral("😀x😀x") << "x*"
                                                                      << "y"
                                                                      << "r" << 0 << -1 << QStringLiteral("😀y😀y") << 2;
        // The second emoji takes offsets 4 and 5, so a range ending at 5 cuts it in half. It is
        // not matched, and its first half comes back as it was.
        QTest::newRow("a range ending inside a two-unit character")
            << QStringLiteral("a😀b😀") << QStringLiteral("😀|b") << "y"
            << "r" << 0 << 5 << QStringLiteral("ayy") + QStringLiteral("😀").left(1) << 2;
    }

    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, options);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, expected);
        QFETCH(int, count);
        // An end of -1 stands for the length of the text, which lets a row cover all of it without
        // counting characters.
        const auto replaced
            = search::replaceAll(text, pattern, replacement, parse(options), start, end < 0 ? text.size() : end);
        QCOMPARE(replaced.text, expected);
        QCOMPARE(int(replaced.count), count);
    }

    void replaceAllOnLargeTexts()
    {
        // 100,000 occurrences in about 10 MB; how its time grows with the text is a benchmark figure
        // (text_replace_all_4x_ratio in bench/editing.cpp).
        QString text;
        // One line is 104 characters and holds "<td>" once, since the closing tag has a slash.
        const QString line = QStringLiteral("<td>une cellule de tableau avec un texte assez long pour remplir")
            + QString(34, QLatin1Char('.')) + QStringLiteral("</td>\n");
        for (int i = 0; i < 100000; ++i)
            text += line;
        const auto replaced
            = search::replaceAll(text, QStringLiteral("<td>"), QStringLiteral("<th>"), {}, 0, text.size());
        QCOMPARE(int(replaced.count), 100000);
        QVERIFY(replaced.text.startsWith(QStringLiteral("<th>une")));
        // Both tags have four characters, so the size must not change; a lost or doubled stretch
        // between two matches would show here.
        QCOMPARE(replaced.text.size(), text.size());
    }

    void invalidExpressionsAreExplained()
    {
        search::Options options;
        // Without the expression option the parenthesis is plain text, so there is no error to
        // report.
        QVERIFY(search::patternError(QStringLiteral("(a"), options).isEmpty());
        options.regularExpression = true;
        QVERIFY(search::patternError(QStringLiteral("(a)"), options).isEmpty());
        const QString error = search::patternError(QStringLiteral("(a"), options);
        // Only the start of the message is compared, so the test does not depend on the wording
        // that follows.
        QVERIFY(error.startsWith(QStringLiteral("L'expression régulière \"(a\" n'est pas valide")));
    }

    void history()
    {
        QStringList list;
        QVERIFY(search::remember(list, QStringLiteral("div")));
        QVERIFY(search::remember(list, QStringLiteral("span")));
        // An exact repeat is turned down and does not move to the front: "div" is still last at
        // the end. Entries are compared with case, so "DIV" is a new one, and the empty string may
        // be remembered too.
        QVERIFY(!search::remember(list, QStringLiteral("div")));
        QVERIFY(search::remember(list, QStringLiteral("DIV")));
        QVERIFY(search::remember(list, QString()));
        QCOMPARE(
            list, QStringList({ QString(), QStringLiteral("DIV"), QStringLiteral("span"), QStringLiteral("div") }));
    }

    void lineFromTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("line");
        // Lines count from 1, and results are kept between 1 and the number of lines, so 0 becomes
        // 1.
        QTest::newRow("0") << "0" << 10 << 1;
        QTest::newRow("05") << "05" << 10 << 5;
        QTest::newRow("beyond") << "11" << 10 << 10;
        QTest::newRow("far beyond") << "99999999999999999999" << 10 << 10;
        QTest::newRow("letters") << "abc" << 10 << 1;
        QTest::newRow("empty") << "" << 10 << 1;
        QTest::newRow("negative") << "-3" << 10 << 1;
        QTest::newRow("last") << "10" << 10 << 10;
    }

    void lineFromTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, lines);
        QFETCH(int, line);
        QCOMPARE(search::lineFromTyped(typed, lines), line);
    }
};

// No window system is needed, as QCoreApplication is enough for these tests.
QTEST_GUILESS_MAIN(TextSearchTest)
#include "tst_text_search.moc"
