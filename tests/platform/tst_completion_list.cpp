// Completion lists pop up on their trigger characters, narrow as the user types and put the chosen
// entry's own text in place of what was typed, in one undo step.

#include "platform/completion_list.h"
#include "platform/editor.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrava;

namespace {

// Opens completion lists by typing into a real Editor, then accepts, narrows or dismisses them
// with further keys. A CompletionEntry pairs the text shown with the text inserted: here in tags()
// they are equal, in functions() they differ. Fixture gives one list its entries and trigger
// characters and attaches it to an editor. Keys go to the editor even while a list is open, and
// the tests compare the list's state, the editor's text and, where it matters, Scintilla's own
// autocompletion flag.
QList<CompletionEntry> tags()
{
    QList<CompletionEntry> entries;
    // Lists keep this order and are not sorted: "<t" leaves "<table>", "<tt>" and "<td>", which
    // the tests that press Down rely on.
    for (const char *tag : { "<a>", "</a>", "<table>", "</table>", "<tt>", "</tt>", "<td>", "</td>" })
        entries.append({ QLatin1String(tag), QLatin1String(tag) });
    return entries;
}

// The first text is shown and matched against the typing, the second goes into the editor. Three
// names begin with "s" and one with a letter outside ASCII.
QList<CompletionEntry> functions()
{
    return { { QStringLiteral("strlen (string s)"), QStringLiteral("strlen()") },
        { QStringLiteral("substr (string s, int start, int length = ?)"), QStringLiteral("substr()") },
        { QStringLiteral("sort (array &a)"), QStringLiteral("sort()") },
        { QStringLiteral("échapper (string s)"), QStringLiteral("échapper()") } };
}

// Types text as keys; keyClicks only knows ASCII.
void type(QWidget *widget, const QString &text)
{
    for (QChar character : text) {
        // Qt numbers its letter keys by the capital, so é is sent with the code of É, 0xC9, while
        // the event's text keeps the small letter.
        if (character.unicode() < 128)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(
                QTest::Click, widget, Qt::Key(character.toUpper().unicode()), QString(character), Qt::NoModifier);
    }
}

// An editor on screen with the keyboard focus, as the user has it.
struct Fixture
{
    Fixture(const QList<CompletionEntry> &entries, const QString &triggers) : list(QStringLiteral("Liste"))
    {
        editor.show();
        editor.setFocus();
        list.setEntries(entries);
        list.setTriggerCharacters(triggers);
        list.attach(&editor);
    }

    Editor editor;
    // Destroyed before the editor it is attached to, as it is declared after it.
    CompletionList list;
};

} // namespace

class CompletionListTest : public QObject
{
    Q_OBJECT

private slots:
    void choosingReplacesWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("expected");
        // The trigger character is part of what is replaced: the result is "x<a>", not "x<<a>".
        QTest::newRow("first entry") << "x<" << 0 << "x<a>";
        QTest::newRow("narrowed") << "<ta" << 0 << "<table>";
        QTest::newRow("closing tag") << "</t" << 0 << "</table>";
        // The capitals typed give way to the entry's own text.
        QTest::newRow("case ignored") << "<TA" << 0 << "<table>";
        // "<t" leaves three entries with the first one selected, so one Down reaches "<tt>".
        QTest::newRow("second of the narrowed list") << "<t" << 1 << "<tt>";
        QTest::newRow("third of the narrowed list") << "<t" << 2 << "<td>";
    }

    void choosingReplacesWhatWasTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QString, expected);
        Fixture fixture(tags(), QStringLiteral("<"));
        QSignalSpy inserted(&fixture.list, &CompletionList::inserted);
        QTest::keyClicks(&fixture.editor, typed);
        QVERIFY(fixture.list.isShowing());
        for (int n = 0; n < downs; ++n)
            QTest::keyClick(&fixture.editor, Qt::Key_Down);
        QTest::keyClick(&fixture.editor, Qt::Key_Return);
        QCOMPARE(fixture.editor.text(), expected);
        QVERIFY(!fixture.list.isShowing());
        // Columns count from 1, so the caret stands right behind the inserted text.
        QCOMPARE(fixture.editor.caretColumn(), expected.size() + 1);
        QCOMPARE(inserted.count(), 1);
        // The choice is one undo step back to what was typed.
        fixture.editor.undo();
        // The text comes back as it was typed, capitals included.
        QCOMPARE(fixture.editor.text(), typed);
    }

    void theListNarrowsAsTheUserTypes()
    {
        Fixture fixture(tags(), QStringLiteral("<"));
        QTest::keyClicks(&fixture.editor, "<");
        // Every tag begins with "<", so the trigger alone leaves the list complete.
        QCOMPARE(fixture.list.shownEntries(), tags());
        QTest::keyClicks(&fixture.editor, "/t");
        // The extra parentheses keep the commas of the braced list from being read as further
        // macro arguments.
        QCOMPARE(fixture.list.shownEntries(),
            (QList<CompletionEntry> { { "</table>", "</table>" }, { "</tt>", "</tt>" }, { "</td>", "</td>" } }));
        // Nothing starts with "</tx": the list closes and the typing stays.
        QTest::keyClicks(&fixture.editor, "x");
        QVERIFY(!fixture.list.isShowing());
        // With the list closed, Return is an ordinary key again and breaks the line.
        QTest::keyClick(&fixture.editor, Qt::Key_Return);
        QCOMPARE(fixture.editor.text(), QString("</tx\n"));
    }

    void entriesFromASourceAreWorkedOutOnceWhenFirstNeeded()
    {
        Fixture fixture({}, QStringLiteral("<"));
        int asked = 0;
        // The counter shows how often the list asks its source.
        fixture.list.setEntrySource([&] {
            ++asked;
            return tags();
        });
        QTest::keyClicks(&fixture.editor, "x");
        QCOMPARE(asked, 0); // no trigger typed: the list was never needed
        QTest::keyClicks(&fixture.editor, "<ta");
        // Three keys were typed, of which the last two only narrowed the entries already fetched.
        QCOMPARE(asked, 1);
        QCOMPARE(fixture.list.shownEntries(), (QList<CompletionEntry> { { "<table>", "<table>" } }));
        QTest::keyClick(&fixture.editor, Qt::Key_Escape);
        // The space separates the new tag from "<ta", so the list opens afresh and complete, from
        // the entries kept since the first time.
        QTest::keyClicks(&fixture.editor, " <");
        QCOMPARE(fixture.list.shownEntries(), tags());
        QCOMPARE(fixture.list.entries(), tags());
        QCOMPARE(asked, 1);
        // Entries given afterwards replace the source for good.
        fixture.list.setEntries(functions());
        QCOMPARE(fixture.list.entries(), functions());
        QCOMPARE(asked, 1);
    }

    void escapeLeavesTheTyping()
    {
        Fixture fixture(tags(), QStringLiteral("<"));
        QTest::keyClicks(&fixture.editor, "<ta");
        QTest::keyClick(&fixture.editor, Qt::Key_Escape);
        QVERIFY(!fixture.list.isShowing());
        QCOMPARE(fixture.editor.text(), QString("<ta"));
        // "b" is not a trigger, so a dismissed list stays closed while the same tag is typed on.
        QTest::keyClicks(&fixture.editor, "b");
        QVERIFY(!fixture.list.isShowing());
    }

    void withoutTriggerCharactersNothingPopsUp()
    {
        Fixture fixture(tags(), QString());
        QTest::keyClicks(&fixture.editor, "<t");
        QVERIFY(!fixture.list.isShowing());
        // isShowing() speaks for this list alone; SCI_AUTOCACTIVE asks Scintilla whether it shows
        // one at all.
        QVERIFY(!fixture.editor.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE));
        QTest::keyClick(&fixture.editor, Qt::Key_Return);
        QCOMPARE(fixture.editor.text(), QString("<t\n"));
    }

    void functionsShowTheirParametersAndInsertTheirName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Only "sub" is replaced: the word begins after the space, and "$n = " stays.
        QTest::newRow("narrowed by letters") << "$n = sub"
                                             << "$n = substr()";
        QTest::newRow("first of the letter") << "s"
                                             << "strlen()";
        QTest::newRow("accented name") << "é"
                                       << "échapper()";
        // Matching ignores case, and "SO" leaves only sort.
        QTest::newRow("upper case typed") << "SO"
                                          << "sort()";
    }

    void functionsShowTheirParametersAndInsertTheirName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // The triggers include é and the two capitals that the rows type, beside the small
        // letters.
        Fixture fixture(functions(), QStringLiteral("azertyuiopqsdfghjklmwxcvbnéSO"));
        type(&fixture.editor, typed);
        QVERIFY(fixture.list.isShowing());
        // Tab accepts the selected entry as Return does.
        QTest::keyClick(&fixture.editor, Qt::Key_Tab);
        QCOMPARE(fixture.editor.text(), expected);
        // The caret ends up behind the brackets: column 9 after "strlen()".
        QCOMPARE(fixture.editor.caretColumn(), expected.size() + 1);
    }

    void aLetterInsideAWordCompletesTheWholeWord()
    {
        Fixture fixture(functions(), QStringLiteral("azertyuiopqsdfghjklmwxcvbn"));
        // "x" pops up nothing; "s" then completes "xs", which no function begins.
        QTest::keyClicks(&fixture.editor, "xs");
        QVERIFY(!fixture.list.isShowing());
        // The space ends the word "xs", so this "s" starts a new one.
        QTest::keyClicks(&fixture.editor, " s");
        QVERIFY(fixture.list.isShowing());
        // These are strlen, substr and sort.
        QCOMPARE(fixture.list.shownEntries().size(), 3);
    }

    void showOnDemandCompletesTheTextBeforeTheCaret_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("expected");
        // The begun text starts at the last "<", so "<p>" before it is left in place.
        QTest::newRow("tag begun") << "<p><ta" << 1 << "<p><table>";
        QTest::newRow("closing tag begun") << "x </t" << 3 << "x </table>";
        // After a space nothing is begun: the eight tags are offered and the first is inserted at
        // the caret.
        QTest::newRow("nothing begun") << "texte " << 8 << "texte <a>";
    }

    void showOnDemandCompletesTheTextBeforeTheCaret()
    {
        QFETCH(QString, typed);
        QFETCH(int, shown);
        QFETCH(QString, expected);
        // No trigger characters are set, so only show() can open the list.
        Fixture fixture(tags(), QString());
        QTest::keyClicks(&fixture.editor, typed);
        fixture.list.show();
        QVERIFY(fixture.list.isShowing());
        QCOMPARE(fixture.list.shownEntries().size(), shown);
        QTest::keyClick(&fixture.editor, Qt::Key_Return);
        QCOMPARE(fixture.editor.text(), expected);
    }

    void twoListsOnOneEditorKeepToTheirOwnTriggers()
    {
        Fixture fixture(tags(), QStringLiteral("<"));
        CompletionList php(QStringLiteral("Fonctions PHP"));
        php.setEntries(functions());
        php.setTriggerCharacters(QStringLiteral("azertyuiopqsdfghjklmwxcvbn"));
        // Both lists now serve one editor. "t" is a trigger of this one and also narrows the
        // other.
        php.attach(&fixture.editor);
        // The tag list is open: the letters narrow it and do not open the functions.
        QTest::keyClicks(&fixture.editor, "<t");
        QVERIFY(fixture.list.isShowing());
        QVERIFY(!php.isShowing());
        QTest::keyClick(&fixture.editor, Qt::Key_Return);
        QCOMPARE(fixture.editor.text(), QString("<table>"));
        // The tag list has closed and the space starts a new word, so "s" is free to open the
        // functions.
        QTest::keyClicks(&fixture.editor, " s");
        QVERIFY(php.isShowing());
        QVERIFY(!fixture.list.isShowing());
    }

    void onlyTheAttachedEditorIsServed()
    {
        Fixture fixture(tags(), QStringLiteral("<"));
        Editor other;
        other.show();
        // The list follows one editor at a time: attaching it here ends its service to the
        // fixture's editor.
        fixture.list.attach(&other);
        QCOMPARE(fixture.list.editor(), &other);
        fixture.editor.setFocus();
        QTest::keyClicks(&fixture.editor, "<");
        QVERIFY(!fixture.editor.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE));
        other.setFocus();
        QTest::keyClicks(&other, "<");
        QVERIFY(fixture.list.isShowing());
        fixture.list.detach();
        // detach() closes the list that is open as well as stopping later ones.
        QVERIFY(!other.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE));
        QTest::keyClicks(&other, "<");
        QVERIFY(!other.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE));
    }
};

QTEST_MAIN(CompletionListTest)
#include "tst_completion_list.moc"
