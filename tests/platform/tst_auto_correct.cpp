// Automatic correction replaces a listed word when the user ends it, case ignored, in one undo step.

#include "platform/auto_correct.h"
#include "platform/editor.h"
#include "platform/text_file.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrava;

namespace {

// Types into a real Editor with an AutoCorrect attached and checks the text, the caret and the
// signals that follow. Fixture joins the two with a short list of corrections; key events sent to
// the editor reach the corrector, which looks up the word when a character ends it and replaces it
// in the editor. Other tests work on the list itself: parseCorrections() turns text into entries,
// and loadFile() swaps the list in force for that of a file, or keeps it when the file is missing
// or refused.
struct Fixture
{
    Fixture()
    {
        editor.show();
        editor.setFocus();
        // The last entry is not a word, so typing it shows that a listed text with other
        // characters in it is left alone.
        correct.setCorrections(
            { { QStringLiteral("teh"), QStringLiteral("the") }, { QStringLiteral("lenght"), QStringLiteral("length") },
                { QStringLiteral("<br>"), QStringLiteral("<br />") } });
        correct.attach(&editor);
    }

    Editor editor;
    // Declared after the editor, so it is destroyed first, while the editor it is attached to
    // still exists.
    AutoCorrect correct;
};

} // namespace

class AutoCorrectTest : public QObject
{
    Q_OBJECT

private slots:
    void endingAWordCorrectsIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("corrections");
        QTest::newRow("space") << "teh "
                               << "the " << 1;
        QTest::newRow("punctuation") << "teh."
                                     << "the." << 1;
        // The correction goes in as it is listed; the capitals that were typed are not carried
        // over to it.
        QTest::newRow("upper case typed") << "TEH "
                                          << "the " << 1;
        QTest::newRow("two words") << "teh lenght,"
                                   << "the length," << 2;
        // The opening bracket bounds the word at its start and the closing one ends it.
        QTest::newRow("after other text") << "(teh)"
                                          << "(the)" << 1;
        // Without a character to end it the word may still grow, so nothing happens yet.
        QTest::newRow("not ended yet") << "teh"
                                       << "teh" << 0;
        QTest::newRow("part of a longer word") << "xteh "
                                               << "xteh " << 0;
        QTest::newRow("word not listed") << "the "
                                         << "the " << 0;
        // The word compared is "teh2", which the list does not hold.
        QTest::newRow("digits belong to the word") << "teh2 "
                                                   << "teh2 " << 0;
        QTest::newRow("only words are compared") << "<br> "
                                                 << "<br> " << 0;
    }

    void endingAWordCorrectsIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(int, corrections);
        Fixture fixture;
        QSignalSpy corrected(&fixture.correct, &AutoCorrect::corrected);
        QTest::keyClicks(&fixture.editor, typed);
        QCOMPARE(fixture.editor.text(), expected);
        QCOMPARE(corrected.count(), corrections);
        // Columns count from 1: after "the " the caret is in column 5, behind the character that
        // ended the word.
        QCOMPARE(fixture.editor.caretColumn(), expected.size() + 1);
    }

    void lineBreaksEndWords_data()
    {
        // The line ending travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LF") << int(LineEnding::Lf) << "the\n";
        QTest::newRow("CR LF") << int(LineEnding::CrLf) << "the\r\n";
        QTest::newRow("CR") << int(LineEnding::Cr) << "the\r";
    }

    void lineBreaksEndWords()
    {
        QFETCH(int, ending);
        QFETCH(QString, expected);
        Fixture fixture;
        fixture.editor.setLineEnding(LineEnding(ending));
        QSignalSpy corrected(&fixture.correct, &AutoCorrect::corrected);
        QTest::keyClicks(&fixture.editor, "teh");
        QTest::keyClick(&fixture.editor, Qt::Key_Return);
        QCOMPARE(fixture.editor.text(), expected);
        // CR LF puts two characters in the text but ends the word once, so one correction is
        // reported.
        QCOMPARE(corrected.count(), 1);
    }

    void theCorrectionIsOneUndoStep()
    {
        Fixture fixture;
        QTest::keyClicks(&fixture.editor, "teh ");
        QCOMPARE(fixture.editor.text(), QString("the "));
        fixture.editor.undo();
        // The space stays: undo takes back the replacement alone, not the key that caused it.
        QCOMPARE(fixture.editor.text(), QString("teh "));
    }

    void detachedItCorrectsNothing()
    {
        Fixture fixture;
        fixture.correct.detach();
        QCOMPARE(fixture.correct.editor(), nullptr);
        QTest::keyClicks(&fixture.editor, "teh ");
        QCOMPARE(fixture.editor.text(), QString("teh "));
    }

    void parsingAList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Correction>>("expected");
        // Lines that are blank, lack an equals sign or have no word before it are skipped, and
        // reading goes on after them. Five lines leave two entries, in file order.
        QTest::newRow("CR LF, blank and bad lines") << "teh=the\r\n\r\nno equals sign\r\n=nothing\r\nadn=and\r\n"
                                                    << QList<Correction> { { "teh", "the" }, { "adn", "and" } };
        QTest::newRow("first equals sign splits") << "a=b=c\n" << QList<Correction> { { "a", "b=c" } };
        // The last line needs no line break to be read.
        QTest::newRow("spaces are kept") << "ca va=ça va" << QList<Correction> { { "ca va", "ça va" } };
        // The correction may be empty, unlike the word: the entry is kept.
        QTest::newRow("empty correction") << "x=\n" << QList<Correction> { { "x", "" } };
    }

    void parsingAList()
    {
        QFETCH(QString, text);
        QFETCH(QList<Correction>, expected);
        QCOMPARE(parseCorrections(text), expected);
    }

    void loadingAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Both rows hold the same text, "deja=déjà". Here é takes the two bytes C3 A9.
        QTest::newRow("UTF-8") << QByteArray("deja=d\xc3\xa9j\xc3\xa0\r\n");
        // A lone E9 followed by "j" is not valid UTF-8, which is what tells this encoding from the
        // other.
        QTest::newRow("Windows-1252") << QByteArray("deja=d\xe9j\xe0\r\n");
    }

    void loadingAFile()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("html.kvr"));
        QVERIFY(writeFileAtomically(path, bytes));
        Fixture fixture;
        QVERIFY(fixture.correct.loadFile(path));
        QCOMPARE(fixture.correct.loadedFile(), path);
        QCOMPARE(fixture.correct.correctionFor(QStringLiteral("DEJA")), QString("déjà"));
        // The file's list replaces the fixture's instead of adding to it. A word without an entry
        // gives an empty string.
        QCOMPARE(fixture.correct.correctionFor(QStringLiteral("teh")), QString());
        // The new list serves the editor that was already attached, with no second attach().
        QTest::keyClicks(&fixture.editor, "deja ");
        QCOMPARE(fixture.editor.text(), QString("déjà "));
    }

    void aMissingFileKeepsTheList()
    {
        Fixture fixture;
        QVERIFY(!fixture.correct.loadFile(QStringLiteral("/nonexistent/php.kvr")));
        QCOMPARE(fixture.correct.correctionFor(QStringLiteral("teh")), QString("the"));
    }

    void aListPastTheBoundsIsRefusedOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Each line is 8 bytes, so this count of lines passes the bound by 8 bytes at most. The
        // lines themselves are short and well formed: only the size can cause the refusal.
        QTest::newRow("larger than 5 MB") << QByteArray("teh=teh\n").repeated(kListMaxBytes / 8 + 1)
                                          << QString::fromUtf8("il dépasse 5 Mo, bien plus que ne contient une liste.");
        // The long line is the second, after a valid one and before another, so a loader that
        // stopped there or skipped it would have taken something from the file.
        QTest::newRow("an entry of 20,000 characters")
            << "lenght=lenght\r\n" + QByteArray("a=") + QByteArray(20000, 'b') + "\r\nteh=teh\r\n"
            << QString::fromUtf8("sa ligne 2 dépasse 10000 caractères.");
    }

    void aListPastTheBoundsIsRefusedOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("php.kvr"));
        QVERIFY(writeFileAtomically(path, bytes));
        Fixture fixture;
        QSignalSpy refused(&fixture.correct, &AutoCorrect::refused);
        QVERIFY(!fixture.correct.loadFile(path));
        // The list in force stays.
        QCOMPARE(fixture.correct.correctionFor(QStringLiteral("teh")), QString("the"));
        // The refused file maps its words to themselves, so entries taken from it before the
        // refusal would change these answers.
        QCOMPARE(fixture.correct.correctionFor(QStringLiteral("lenght")), QString("length"));
        QCOMPARE(refused.size(), 1);
        // The first argument of the first signal is the whole message, with the path and the
        // reason in it.
        QCOMPARE(refused.first().first().toString(),
            QString::fromUtf8("Le fichier « %1 » n'a pas été lu : %2").arg(path, reason));
        // Every change of document asks for the list again: it is told once.
        QVERIFY(!fixture.correct.loadFile(path));
        // loadFile() still returns false the second time; only the signal is held back.
        QCOMPARE(refused.size(), 1);
        // Mended, it is read.
        QVERIFY(writeFileAtomically(path, "deja=d\xc3\xa9j\xc3\xa0\n"));
        QVERIFY(fixture.correct.loadFile(path));
        QCOMPARE(fixture.correct.correctionFor(QStringLiteral("deja")), QString::fromUtf8("déjà"));
        // A successful load reports nothing.
        QCOMPARE(refused.size(), 1);
    }

    void theFirstEntryOfAWordWins()
    {
        AutoCorrect correct;
        // Case is ignored, so both entries are for one word. The second is dropped and does not
        // overwrite the first.
        correct.setCorrections({ { "Teh", "the" }, { "teh", "tea" } });
        QCOMPARE(correct.correctionFor(QStringLiteral("teh")), QString("the"));
    }
};

QTEST_MAIN(AutoCorrectTest)
#include "tst_auto_correct.moc"
