// The rewrites of the "Sélection" menus without any window: case, lists and tables, line breaks,
// backslashes, indenting, the length limit, and the correct-all pass of the correction lists.

#include "editing/correction_files.h"
#include "editing/selection_transforms.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <random>

using namespace kestrava;
using transforms::ListKind;

// The table of the lists test has a ListKind column, and QTest stores its cells by meta type. The
// macro specialises a Qt template, so it has to stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(ListKind)

namespace {

// The transforms take and give the document's UTF-8 bytes; the cases are written as text.
QByteArray u8(const QString &text)
{
    return text.toUtf8();
}

// The documented order, worked out the slow, plain way: each character decoded (a byte that starts no
// character counts as U+FFFD), stripped of its accents, case folded; keys compared byte by byte as
// UTF-8, equal keys in their order.
QList<QByteArrayView> referenceSort(const QList<QByteArrayView> &lines)
{
    // Each key travels with the index of its line, so that the views themselves can be fetched in
    // the new order at the end.
    QList<std::pair<QByteArray, qsizetype>> keyed;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString key;
        // Going through UCS-4 keeps a character beyond the first plane in one piece, where a loop
        // over QChar would decompose its two halves apart.
        for (const char32_t code : QString::fromUtf8(lines[i]).toUcs4()) {
            QString plain;
            // The compatibility decomposition splits a letter from its accents and also expands
            // joined characters. "É" becomes "E" and a combining acute, the mark is dropped and
            // "E" folds to "e". "ŉ" becomes "ʼn", two characters for one.
            for (const QChar c : QString::fromUcs4(&code, 1).normalized(QString::NormalizationForm_KD))
                if (c.category() != QChar::Mark_NonSpacing)
                    plain += c;
            key += plain.toCaseFolded();
        }
        keyed.append({ key.toUtf8(), i });
    }
    // Only the keys are compared, and the stable sort leaves lines with equal keys in the order
    // they came in.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QByteArrayView> sorted;
    // The result holds the very views of the input, not copies of the text, which lets a test tell
    // two equal lines apart by their address.
    for (const auto &entry : keyed)
        sorted.append(lines[entry.second]);
    return sorted;
}

// Decodes the views so that QCOMPARE can compare them with a QStringList and print the first item
// that differs.
QStringList texts(const QList<QByteArrayView> &lines)
{
    QStringList out;
    for (const QByteArrayView line : lines)
        out.append(QString::fromUtf8(line));
    return out;
}

} // namespace

// QTest runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row; a slot without a table
// runs once. The class has no fields, so no test depends on what another left behind.
class SelectionTransformsTest : public QObject
{
    Q_OBJECT

private slots:
    void caseConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("accents") << QStringLiteral("déjà vu") << QStringLiteral("DÉJÀ VU") << QStringLiteral("déjà vu");
        QTest::newRow("mixed") << QStringLiteral("Ça, l'Œuvre") << QStringLiteral("ÇA, L'ŒUVRE")
                               << QStringLiteral("ça, l'œuvre");
        // Markup gets no special treatment: the tag name changes case like any other text, and the
        // line ending comes through intact.
        QTest::newRow("tags") << QStringLiteral("<Br>\r\n") << QStringLiteral("<BR>\r\n") << QStringLiteral("<br>\r\n");
        // These letters need real case tables. The ASCII distance of 32 would turn "ÿ" (U+00FF)
        // into "ß" (U+00DF), while its capital is U+0178. The last letter takes four bytes in
        // UTF-8.
        QTest::newRow("beyond Latin") << QStringLiteral("Ωmega ǆ ÿ 𐐨") << QStringLiteral("ΩMEGA Ǆ Ÿ 𐐀")
                                      << QStringLiteral("ωmega ǆ ÿ 𐐨");
    }

    void caseConversion()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(transforms::toUpper(u8(text)), u8(upper));
        QCOMPARE(transforms::toLower(u8(text)), u8(lower));
    }

    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF, CR and LF") << "a\r\nb\rc\nd" << QStringList({ "a", "b", "c", "d" });
        // A break ends a line rather than standing between two, so nothing follows the last one.
        // The lone break below gives one empty line for the same reason, while empty text gives
        // none.
        QTest::newRow("final break gives no empty line") << "a\r\nb\r\n" << QStringList({ "a", "b" });
        QTest::newRow("empty lines inside are lines") << "a\n\nb" << QStringList({ "a", "", "b" });
        QTest::newRow("a lone break") << "\n" << QStringList({ "" });
        QTest::newRow("line feeds only, final break") << "a\nb\n" << QStringList({ "a", "b" });
        // CR LF is one break, but LF CR is two: after "d" the LF ends that line and the CR ends an
        // empty one, hence the "" before "e".
        QTest::newRow("CR alone, then LF later") << "a\rb\rc\r\nd\n\re" << QStringList({ "a", "b", "c", "d", "", "e" });
        QTest::newRow("empty") << "" << QStringList();
    }

    void splitLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // The lines are views into these bytes, so the array has to outlive them.
        const QByteArray bytes = u8(text);
        QCOMPARE(texts(transforms::splitLines(bytes)), lines);
    }

    void lists_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<ListKind>("kind");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("expected");
        const QString fruit = QStringLiteral("pomme\r\nBanane\r\ncerise");
        QTest::newRow("sorted bullets")
            << fruit << ListKind::Bullets << true
            << "<ul>\r\n\t<li>Banane</li>\r\n\t<li>cerise</li>\r\n\t<li>pomme</li>\r\n</ul>\r\n";
        QTest::newRow("unsorted bullets")
            << fruit << ListKind::Bullets << false
            << "<ul>\r\n\t<li>pomme</li>\r\n\t<li>Banane</li>\r\n\t<li>cerise</li>\r\n</ul>\r\n";
        QTest::newRow("sorted numbers, case ignored")
            << "b\nA\nc" << ListKind::Numbered << true
            << "<ol>\r\n\t<li>A</li>\r\n\t<li>b</li>\r\n\t<li>c</li>\r\n</ol>\r\n";
        // Plain byte order would put "étoile" last, since its first byte, C3, is above every ASCII
        // letter. With the accents stripped the keys are "etoile", "fete" and "zebre".
        QTest::newRow("accents sort with their letter")
            << "zèbre\nétoile\nfête" << ListKind::Bullets << true
            << "<ul>\r\n\t<li>étoile</li>\r\n\t<li>fête</li>\r\n\t<li>zèbre</li>\r\n</ul>\r\n";
        // The shortest line comes first because its key is the start of the others. "abcde" and
        // "Abcde" share one key and stay in the order of the selection.
        QTest::newRow("a long common start; equal lines keep their order")
            << "abcdz\nabcde\nABCDa\nAbcde\nabc" << ListKind::Bullets << true
            << "<ul>\r\n\t<li>abc</li>\r\n\t<li>ABCDa</li>\r\n\t<li>abcde</li>\r\n\t<li>Abcde</li>\r\n"
               "\t<li>abcdz</li>\r\n</ul>\r\n";
        // This single character takes three bytes but decomposes into eighteen characters, 33
        // bytes of UTF-8, so space for a key cannot be reckoned from the length of the line. Its
        // key starts with an Arabic letter and falls after ASCII.
        QTest::newRow("a character folding to many letters")
            << QStringLiteral("\uFDFAz\nb\nA") << ListKind::Bullets << true
            << QStringLiteral("<ul>\r\n\t<li>A</li>\r\n\t<li>b</li>\r\n\t<li>\uFDFAz</li>\r\n</ul>\r\n");
        // Letters fold eight at a time; the signs beside "A"-"Z" and "a"-"z" ("@", "[", "`", "{") stay.
        QTest::newRow("runs of capitals and the signs beside them")
            << "aaaaaaa`1\nAAAAAAA@2\naaaaaaa{1x\nAAAAAAA[2x\nAAAAAAAAb\naaaaaaaaa\nzzzzzzzza\nZZZZZZZZb"
            << ListKind::Bullets << true
            << "<ul>\r\n\t<li>AAAAAAA@2</li>\r\n\t<li>AAAAAAA[2x</li>\r\n\t<li>aaaaaaa`1</li>\r\n"
               "\t<li>aaaaaaaaa</li>\r\n\t<li>AAAAAAAAb</li>\r\n\t<li>aaaaaaa{1x</li>\r\n"
               "\t<li>zzzzzzzza</li>\r\n\t<li>ZZZZZZZZb</li>\r\n</ul>\r\n";
        // "ŉ" sorts as "ʼn": its key takes more bytes than the character, many times over in a line.
        QTest::newRow("letters whose keys outgrow them")
            << QStringLiteral("ŉŉŉŉŉŉŉŉŉŉŉŉb\nŉa\nz") << ListKind::Bullets << true
            << QStringLiteral("<ul>\r\n\t<li>z</li>\r\n\t<li>ŉa</li>\r\n\t<li>ŉŉŉŉŉŉŉŉŉŉŉŉb</li>\r\n</ul>\r\n");
        QTest::newRow("table")
            << "x\ny" << ListKind::Table << false
            << "<table border=\"1\">\r\n\t<tr><td>x</td></tr>\r\n\t<tr><td>y</td></tr>\r\n</table>\r\n";
        QTest::newRow("final break gives no empty item; empty line does")
            << "a\r\n\r\nb\r\n"
            << ListKind::Bullets << false << "<ul>\r\n\t<li>a</li>\r\n\t<li></li>\r\n\t<li>b</li>\r\n</ul>\r\n";
    }

    void lists()
    {
        QFETCH(QString, selection);
        QFETCH(ListKind, kind);
        QFETCH(bool, sorted);
        QFETCH(QString, expected);
        // The result is optional. With "none" as the fallback, a refused selection fails the
        // comparison and shows in the message, instead of an empty optional being dereferenced.
        QCOMPARE(transforms::toList(u8(selection), kind, sorted, "\r\n").value_or("none"), u8(expected));
    }

    // Lines built from pieces that meet every path of the key: ASCII runs longer and shorter than
    // eight bytes, capitals, two-byte accented letters, longer characters, letters whose keys outgrow
    // them, invalid bytes and NULs, and long shared starts (past the first key bytes packed for speed).
    void sortMatchesThePlainOrderOnMixedLines()
    {
        // The piece with a NUL needs its length given, because the constructor would otherwise
        // stop at the NUL and keep only "a". No piece holds CR or LF, so each round of the loop
        // below adds exactly one line.
        const std::array<QByteArray, 16> pieces = { "pomme", "POMME", "pommé", "Pomme ", "é", "E", "Œuvre", "œuvre",
            "zèbre", "\xC5\x89" /* ŉ */, "\xE2\x82\xAC" /* € */, "\xF0\x9F\x98\x80", "\xFF", QByteArray("a\0b", 3),
            "abcdefghijklmnopqrstuvwxyz_", "ABCDEFGHIJKLMNOPQRSTUVWXYZ_" };
        // The seed is fixed and the standard defines the numbers this generator gives, so a
        // failing line comes back on the next run. The remainder is taken by hand because the
        // standard distributions may differ between libraries.
        std::mt19937 random(20261214);
        QByteArray text;
        for (int line = 0; line < 3000; ++line) {
            // One to five pieces a line, over 3000 lines, gives many short lines that occur more
            // than once, which is what puts the order of equal lines to the test.
            for (int count = 1 + int(random() % 5); count > 0; --count)
                text += pieces[random() % pieces.size()];
            text += '\n';
        }
        QList<QByteArrayView> lines = transforms::splitLines(text);
        // The reference is taken first, because sortLines reorders the list in place.
        const QList<QByteArrayView> expected = referenceSort(lines);
        transforms::sortLines(lines);
        // QCOMPARE leaves the function on failure, so the loop below can index both lists with the
        // same i.
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Views into the same text: equal lines must also be the same line (the order is stable).
            if (lines[i].data() != expected[i].data())
                QFAIL(qPrintable(QStringLiteral("line %1: \"%2\" where \"%3\" was expected")
                                     .arg(i)
                                     .arg(QString::fromUtf8(lines[i]), QString::fromUtf8(expected[i]))));
        }
    }

    void listsJoinWithTheDocumentsLineEnding()
    {
        // The selection has CR LF and the result only LF: the breaks of the input are dropped and
        // the given ending is used throughout, after the last tag too.
        QCOMPARE(*transforms::toList("a\r\nb", ListKind::Bullets, false, "\n"),
            QByteArray("<ul>\n\t<li>a</li>\n\t<li>b</li>\n</ul>\n"));
    }

    void lineBreaks()
    {
        QCOMPARE(*transforms::addLineBreaks("un\ndeux\n", "\r\n"), QByteArray("un<br>\r\ndeux<br>\r\n"));
        // Empty text gives no result at all here, unlike addBackslash, which gives an empty one.
        QVERIFY(!transforms::addLineBreaks("", "\n"));
    }

    void backslashes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<char>("character");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("removed");
        QTest::newRow("quotation marks") << R"(dit "bonjour")" << '"' << R"(dit \"bonjour\")"
                                         << R"(dit "bonjour")";
        // Adding does not look for a backslash that is already there, so a second pass puts in a
        // second one. Removing takes one away for each apostrophe.
        QTest::newRow("apostrophe, added twice") << R"(l\'arbre)" << '\'' << R"(l\\'arbre)"
                                                 << "l'arbre";
        // When the character is the backslash itself, adding doubles each one. Removing turns a
        // pair into one and leaves a single one alone, as the first one here shows.
        QTest::newRow("backslashes doubled") << R"(a\b\\c)" << '\\' << R"(a\\b\\\\c)"
                                             << R"(a\b\c)";
        QTest::newRow("four backslashes") << R"(\\\\)" << '\\' << R"(\\\\\\\\)"
                                          << R"(\\)";
        // An odd run: the first two collapse into one and the third has no partner, so two remain.
        QTest::newRow("three backslashes") << R"(\\\)" << '\\' << R"(\\\\\\)"
                                           << R"(\\)";
        // Only the backslash directly before the dollar goes; the one in front of it stays.
        QTest::newRow("dollar after two backslashes") << R"(\\$x)" << '$' << R"(\\\$x)"
                                                      << R"(\$x)";
        QTest::newRow("other characters untouched") << R"(\"'$)" << '$' << R"(\"'\$)"
                                                    << R"(\"'$)";
        QTest::newRow("empty") << "" << '"' << ""
                               << "";
    }

    void backslashes()
    {
        QFETCH(QString, text);
        QFETCH(char, character);
        QFETCH(QString, added);
        QFETCH(QString, removed);
        QCOMPARE(transforms::addBackslash(u8(text), character).value_or("none"), u8(added));
        // Removing returns plain bytes rather than an optional, so it has no separate way to say
        // that it refused.
        QCOMPARE(transforms::removeBackslash(u8(text), character), u8(removed));
    }

    void addingHasNoBoundOnTheResult()
    {
        // The result, 400,000 characters, is beyond the length at which a selection is refused.
        // The limit therefore applies to the text given, not to the text produced.
        const QByteArray quotes(200000, '"');
        const auto added = transforms::addBackslash(quotes, '"');
        QVERIFY(added);
        QCOMPARE(added->size(), 400000);
        QCOMPARE(added->count("\\\""), 200000);
    }

    void lengthLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("processed");
        // The limit is exclusive: 299,999 characters are still processed and 300,000 are not.
        QTest::newRow("299,999") << 299999 << true;
        QTest::newRow("300,000") << 300000 << false;
    }

    void lengthLimit()
    {
        QFETCH(int, length);
        QFETCH(bool, processed);
        // Lines of "éb\n" with a quotation mark at the start: every command has something to do, and
        // the limit counts characters, not the bytes the accents take.
        QString characters = QStringLiteral("\\\"");
        // The last piece is cut so that the length comes out exactly. After the two opening
        // characters, 299,999 takes 99,999 whole pieces of three, and 300,000 takes one more "é".
        while (characters.size() < length)
            characters += QStringLiteral("éb\n").left(length - characters.size());
        QCOMPARE(characters.size(), length);
        const QByteArray text = u8(characters);
        // Even the shorter row takes 399,998 bytes, as each "é" is two. A limit counted in bytes
        // would refuse it, and the test would fail.
        QVERIFY(text.size() > 300000);
        QCOMPARE(transforms::characterCount(text), length);
        QCOMPARE(transforms::toList(text, ListKind::Table, true, "\n").has_value(), processed);
        QCOMPARE(transforms::toList(text, ListKind::Bullets, false, "\n").has_value(), processed);
        QCOMPARE(transforms::addLineBreaks(text, "\n").has_value(), processed);
        QCOMPARE(transforms::addBackslash(text, '"').has_value(), processed);
        // A refusal shows as text that comes back unchanged. The backslash and quotation mark at
        // the start make sure that a real pass does change something.
        QCOMPARE(transforms::removeBackslash(text, '"') != text, processed);
        // Indenting has no limit.
        QVERIFY(transforms::indent(text, "\n").startsWith(u8(QStringLiteral("\t\\\"éb\n\téb\n"))));
    }

    // Counted as the editor counts: UTF-16 code units, a character beyond the first plane taking two.
    void characterCount_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("ASCII") << QByteArray("abc\n") << 4;
        QTest::newRow("two and three bytes") << u8(QStringLiteral("é€")) << 2;
        // The literal is split because a hexadecimal escape takes as many digits as follow, and
        // "a" is one. In one piece it would be read as part of the last byte.
        QTest::newRow("four bytes take two") << QByteArray("\xF0\x9F\x98\x80"
                                                           "a")
                                             << 3;
        QTest::newRow("many blocks of them") << QByteArray("\xF0\x9F\x98\x80\xC3\xA9").repeated(5000) << 15000;
    }

    void characterCount()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        QCOMPARE(transforms::characterCount(text), count);
        // The counts written by hand are checked against Qt's own as well. This holds because the
        // rows are valid UTF-8; invalid bytes would decode to replacement characters, which may
        // count differently.
        QCOMPARE(transforms::characterCount(text), QString::fromUtf8(text).size());
    }

    void bytesThatAreNotUtf8PassThrough()
    {
        // A stray continuation byte, a lead byte without its sequence, an overlong "/" and a truncated
        // sequence at the end stay exactly as they were.
        const QByteArray odd("z\x80\na\xC3\xC0\xAF\xE2\x82");
        QCOMPARE(transforms::toUpper(odd), QByteArray("Z\x80\nA\xC3\xC0\xAF\xE2\x82"));
        QCOMPARE(transforms::toLower(transforms::toUpper(odd)), odd);
        // The first letters settle the order, so the lines change places, and the invalid bytes
        // come out as they went in although the sort key reads them as U+FFFD.
        QCOMPARE(*transforms::toList(odd, ListKind::Bullets, true, "\n"),
            QByteArray("<ul>\n\t<li>a\xC3\xC0\xAF\xE2\x82</li>\n\t<li>z\x80</li>\n</ul>\n"));
        // Bytes that cannot start a character do not count.
        QCOMPARE(transforms::characterCount(odd), 6);
    }

    void indent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The line ending is added even where the text had none. An empty line gets its tab as
        // well, but empty text has no lines and stays empty.
        QTest::newRow("one word") << "mot"
                                  << "\tmot\r\n";
        QTest::newRow("lines") << "a\nb\n"
                               << "\ta\r\n\tb\r\n";
        QTest::newRow("empty line") << "a\r\n\r\nb"
                                    << "\ta\r\n\t\r\n\tb\r\n";
        QTest::newRow("empty") << ""
                               << "";
    }

    void indent()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(transforms::indent(u8(text), "\r\n"), u8(expected));
    }

    void correctAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("characters");
        const QString list = QStringLiteral("tres=très\nacceuil=accueil\nprobleme=problème\né=&eacute;\nÉ=&Eacute;\n");
        // The replacement is written as the list has it, whatever the case of the word found, so
        // "Tres" at the start becomes "très" and not "Très".
        QTest::newRow("whole words, case ignored") << "Tres bon acceuil, TRES"
                                                   << "très bon accueil, très" << false;
        // "probleme" and "tres" both occur here, but a letter follows each of them, so neither is
        // a whole word.
        QTest::newRow("not inside words") << "problemes tresor"
                                          << "problemes tresor" << false;
        // Case has to count in this mode, since "é" and "É" are separate entries with different
        // entities.
        QTest::newRow("characters anywhere, case kept") << "Café Été"
                                                        << "Caf&eacute; &Eacute;t&eacute;" << true;
    }

    void correctAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, characters);
        const auto list = parseCorrections(QStringLiteral("tres=très\nacceuil=accueil\nprobleme=problème\n"
                                                          "é=&eacute;\nÉ=&Eacute;\n"));
        // Unlike the transforms above, this one takes and gives a QString, so nothing is converted
        // to UTF-8.
        QCOMPARE(transforms::correctAll(text, list,
                     characters ? transforms::CorrectionMatch::Characters : transforms::CorrectionMatch::WholeWords),
            expected);
    }

    void shippedListsAreInstalledWhenMissing()
    {
        // The directory is deleted when the test ends. The "Corrections" folder inside it does not
        // exist yet, so installing has to create it before the files can be opened.
        QTemporaryDir home;
        const QString folder = home.path() + QStringLiteral("/Corrections");
        installCorrectionLists(folder);
        QFile spelling(folder + QStringLiteral("/francais.kvr"));
        QVERIFY(spelling.open(QIODevice::ReadOnly));
        const auto mistakes = parseCorrections(QString::fromUtf8(spelling.readAll()));
        QVERIFY(mistakes.size() > 50);
        QVERIFY(mistakes.contains(Correction { QStringLiteral("acceuil"), QStringLiteral("accueil") }));
        QFile special(folder + QStringLiteral("/caractere_speciaux.kvr"));
        QVERIFY(special.open(QIODevice::ReadOnly));
        const auto entities = parseCorrections(QString::fromUtf8(special.readAll()));
        QVERIFY(entities.contains(Correction { QStringLiteral("é"), QStringLiteral("&eacute;") }));
        QVERIFY(entities.contains(Correction { QStringLiteral("€"), QStringLiteral("&euro;") }));
        // Never the characters of markup itself.
        for (const Correction &pair : entities)
            QVERIFY2(!QStringLiteral("&<>\"").contains(pair.wrong), qPrintable(pair.wrong));
        // A QFile that is still open cannot be opened again, and this one is reused for writing.
        special.close();

        // A user's own list stays as it is.
        QVERIFY(special.open(QIODevice::WriteOnly | QIODevice::Truncate));
        special.write("x=y\n");
        // Closing flushes the line to disk, so that the second installation meets the user's
        // content and not an empty file.
        special.close();
        installCorrectionLists(folder);
        QVERIFY(special.open(QIODevice::ReadOnly));
        QCOMPARE(special.readAll(), QByteArray("x=y\n"));
    }
};

// Makes a main function with a QCoreApplication, so the tests run without a display. The moc
// output is included after it because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(SelectionTransformsTest)
#include "tst_selection_transforms.moc"
