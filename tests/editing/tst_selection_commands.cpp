// The "Sélection" menus and the correct-all commands in the main window: their places and enabling,
// and what each command leaves in the active document and in its undo history.

#include "editing/selection_commands.h"
#include "frame/command_set.h"
#include "menu_clicks.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/language_support.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace kestrava;

namespace {

// Applies the selection and correct-all commands to the active document and checks the text, the
// caret, the undo steps and the messages that result. A test sets line endings or settings first,
// then the text with its selection, and queues an answer for each message it expects before it
// starts the command. Most tests trigger the action directly, while the last two groups click
// through the real menus, and their window must be on screen for that. Tables of rows run the same
// check over many commands.
struct Bench
{
    test::Workbench bench;
    Editor *editor() const { return bench.window->documents().activeEditor(); }
    QMenu *menu(const char *name) const { return bench.window->commands().menu(QLatin1String(name)); }
    void trigger(const char *name) { bench.window->commands().action(QLatin1String(name))->trigger(); }
    // The text with the characters from `from` to `to` selected (counted in characters).
    void setText(const QString &text, int from, int to)
    {
        editor()->setText(text);
        // Scintilla counts bytes, so a character index becomes the UTF-8 length of the text before
        // it. In "il a déjà vu ça" index 5 stays 5, but 12 becomes 14 because "é" and "à" take two
        // bytes each.
        const auto bytes = [&text](int index) { return long(text.left(index).toUtf8().size()); };
        editor()->SendScintilla(QsciScintilla::SCI_SETSEL, bytes(from), bytes(to));
    }
    QString text() const { return editor()->text(); }
    QStringList messages() const
    {
        QStringList texts;
        // Keeps only messages with the question icon, the one the correct-all commands use when
        // they finish. The notice about a selection that is too long has the information icon, so
        // its test reads the log directly.
        for (const auto &asked : bench.prompts.asked())
            if (asked.kind == ScriptedPrompts::Kind::Message && asked.icon == MessageIcon::Question)
                texts.append(asked.title + QStringLiteral(": ") + asked.text);
        return texts;
    }
};

// A separator becomes "-", so that the grouping of the items is compared along with their order.
QStringList captions(QMenu *menu)
{
    QStringList texts;
    for (QAction *item : menu->actions())
        texts.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    return texts;
}

} // namespace

// Each test body starts from a fresh Bench, so the settings, text and undo steps it makes are set
// up anew. The `_data` slots only fill tables, and the slot of the same name runs once per row.
class SelectionCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void menus()
    {
        Bench fixture;
        QVERIFY(fixture.bench.window->findChild<SelectionCommands *>(QStringLiteral("selectionCommands")));
        QVERIFY(fixture.menu("Edition1")->actions().contains(fixture.menu("Slection1")->menuAction()));
        QVERIFY(fixture.menu("PopupMenu1")->actions().contains(fixture.menu("Slection2")->menuAction()));
        // The edit menu and the pop-up menu each have their own copy of the submenu, so an item
        // added to one must be added to the other.
        QCOMPARE(captions(fixture.menu("Slection1")), captions(fixture.menu("Slection2")));
        QCOMPARE(captions(fixture.menu("Slection1")),
            QStringList({ "Convertir en majuscule", "Convertir en minuscule", "-", "Convertir en liste",
                QStringLiteral("Convertir en liste numerotée"), "Convertir en tableau", "Ajouter des sauts de ligne",
                "-", "Ajouter", "Supprimer", "-", "Indenter le bloc" }));
        QCOMPARE(captions(fixture.menu("Ajouterbackslash1")),
            QStringList({ "\\ devant \"", "\\ devant '", "\\ devant \\", "\\ devant $" }));
        QCOMPARE(captions(fixture.menu("Convertirentableau1")),
            QStringList({ QStringLiteral("Trié"), QStringLiteral("Non trié") }));
        QCOMPARE(
            fixture.bench.window->commands().action(QStringLiteral("Majuscule1"))->shortcut(), QKeySequence("Ctrl+M"));
        QCOMPARE(fixture.bench.window->commands().action(QStringLiteral("Indenterlebloc1"))->shortcut(),
            QKeySequence("Ctrl+I"));
    }

    void enabledOnlyWithASelection()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("abc"), 1, 1);
        // Stands in for opening the menu: whether the submenu is enabled is brought up to date on
        // this signal. An empty selection, 1 to 1, must leave it disabled.
        emit fixture.menu("Edition1")->aboutToShow();
        QVERIFY(!fixture.menu("Slection1")->menuAction()->isEnabled());
        fixture.setText(QStringLiteral("abc"), 1, 2);
        emit fixture.menu("PopupMenu1")->aboutToShow();
        QVERIFY(fixture.menu("Slection2")->menuAction()->isEnabled());
        // Only the pop-up menu was announced, yet the copy under the edit menu is enabled as well:
        // opening either one updates both.
        QVERIFY(fixture.menu("Slection1")->menuAction()->isEnabled());
    }

    // Every command of the submenus on a whole selection: each does its own operation, with its own list
    // kind and its own character.
    void eachCommandDoesItsOwnWork_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // The lines are out of order and the last has no line ending. A sorting command has to
        // swap them, the others must keep "b" first, and the generated text still closes its last
        // line.
        const QString lines = QStringLiteral("b\nA");
        // Holds each of the four characters once, so a command that treats the wrong one, or more
        // than one, gives a different result. `escaped` does the same for removal, with a
        // backslash before each.
        const QString plain = QStringLiteral("a\"b'c$d\\e");
        const QString escaped = QStringLiteral("\\\"\\'\\$\\\\");
        QTest::newRow("Majuscule1") << "Majuscule1" << QStringLiteral("été\nAb") << QStringLiteral("ÉTÉ\nAB");
        QTest::newRow("Minuscule1") << "Minuscule1" << QStringLiteral("ÉTÉ\nAb") << QStringLiteral("été\nab");
        QTest::newRow("Trie1") << "Trie1" << lines << "<ul>\n\t<li>A</li>\n\t<li>b</li>\n</ul>\n";
        QTest::newRow("Nontrie1") << "Nontrie1" << lines << "<ul>\n\t<li>b</li>\n\t<li>A</li>\n</ul>\n";
        QTest::newRow("Trie2") << "Trie2" << lines << "<ol>\n\t<li>A</li>\n\t<li>b</li>\n</ol>\n";
        QTest::newRow("Nontrie2") << "Nontrie2" << lines << "<ol>\n\t<li>b</li>\n\t<li>A</li>\n</ol>\n";
        QTest::newRow("Trie5") << "Trie5" << lines
                               << "<table border=\"1\">\n\t<tr><td>A</td></tr>\n\t<tr><td>b</td></tr>\n</table>\n";
        QTest::newRow("Nontrie5") << "Nontrie5" << lines
                                  << "<table border=\"1\">\n\t<tr><td>b</td></tr>\n\t<tr><td>A</td></tr>\n</table>\n";
        QTest::newRow("devant1") << "devant1" << plain << "a\\\"b'c$d\\e";
        QTest::newRow("devant3") << "devant3" << plain << "a\"b\\'c$d\\e";
        QTest::newRow("devant5") << "devant5" << plain << "a\"b'c$d\\\\e";
        QTest::newRow("devant7") << "devant7" << plain << "a\"b'c\\$d\\e";
        QTest::newRow("devant9") << "devant9" << escaped << "\"\\'\\$\\\\";
        QTest::newRow("devant13") << "devant13" << escaped << "\\\"'\\$\\\\";
        // The doubled backslash loses one of its pair, while the backslashes in front of the other
        // three characters stay.
        QTest::newRow("devant14") << "devant14" << escaped << "\\\"\\'\\$\\";
        QTest::newRow("devant15") << "devant15" << escaped << "\\\"\\'$\\\\";
        QTest::newRow("Ajouterdessautsdeligne1") << "Ajouterdessautsdeligne1" << lines << "b<br>\nA<br>\n";
        QTest::newRow("Indenterlebloc1") << "Indenterlebloc1" << lines << "\tb\n\tA\n";
    }

    void eachCommandDoesItsOwnWork()
    {
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(QString, result);
        Bench fixture;
        // The expected results use "\n", and the commands write the document's own line ending, so
        // it must not be left to a default.
        fixture.editor()->setLineEnding(LineEnding::Lf);
        fixture.setText(text, 0, int(text.size()));
        // The temporary byte array lives until the end of this statement, long enough for
        // `trigger` to read the pointer.
        fixture.trigger(command.toLatin1().constData());
        QCOMPARE(fixture.text(), result);
    }

    void upperCaseWithAccents()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("il a déjà vu ça"), 5, 12);
        fixture.trigger("Majuscule1");
        QCOMPARE(fixture.text(), QStringLiteral("il a DÉJÀ VU ça"));
        QVERIFY(!fixture.editor()->hasSelectedText());
        // Columns count characters from 1: the caret stands after the twelfth, at the end of the
        // converted words. Counted in bytes it would be 15.
        QCOMPARE(fixture.editor()->caretColumn(), 13);
        fixture.editor()->undo();
        QCOMPARE(fixture.text(), QStringLiteral("il a déjà vu ça"));
    }

    void sortedListInTwoUndoSteps()
    {
        Bench fixture;
        fixture.editor()->setLineEnding(LineEnding::CrLf);
        // The selection ends inside the last line: the text after it starts a new line.
        const QString text = QStringLiteral("pomme\r\nBanane\r\ncerise, fin");
        // 21 is the end of "cerise": "pomme" and "Banane" take seven and eight characters with
        // their line endings.
        fixture.setText(text, 0, 21);
        fixture.trigger("Trie1");
        QCOMPARE(fixture.text(),
            QStringLiteral("<ul>\r\n\t<li>Banane</li>\r\n\t<li>cerise</li>\r\n\t<li>pomme</li>\r\n</ul>\r\n, fin"));
        fixture.editor()->undo();
        // The first undo takes back only the inserted list, and the selected lines are still
        // missing; the second brings them back.
        QCOMPARE(fixture.text(), QStringLiteral(", fin"));
        fixture.editor()->undo();
        QCOMPARE(fixture.text(), text);
    }

    void tableAndLineBreaksFollowTheDocument()
    {
        Bench fixture;
        fixture.editor()->setLineEnding(LineEnding::Lf);
        // The selection includes the final line ending, which must not produce an empty third row.
        fixture.setText(QStringLiteral("b\nA\n"), 0, 4);
        fixture.trigger("Trie5");
        QCOMPARE(fixture.text(),
            QStringLiteral("<table border=\"1\">\n\t<tr><td>A</td></tr>\n\t<tr><td>b</td></tr>\n</table>\n"));
        fixture.setText(QStringLiteral("un\ndeux"), 0, 7);
        fixture.trigger("Ajouterdessautsdeligne1");
        QCOMPARE(fixture.text(), QStringLiteral("un<br>\ndeux<br>\n"));
    }

    void backslashes()
    {
        Bench fixture;
        // The selection covers the three apostrophes and stops before the semicolon. The one
        // inside the word is escaped like the outer two.
        fixture.setText(QStringLiteral("echo 'l'arbre';"), 5, 14);
        fixture.trigger("devant3");
        QCOMPARE(fixture.text(), QStringLiteral("echo \\'l\\'arbre\\';"));
        fixture.setText(QStringLiteral("\\\\$x"), 0, 4);
        fixture.trigger("devant15");
        // Removal is a single pass. Of two backslashes before the "$" only the nearer goes, and
        // the one left, now next to the "$", is not taken in turn.
        QCOMPARE(fixture.text(), QStringLiteral("\\$x"));
        fixture.setText(QStringLiteral("a\\b"), 0, 3);
        fixture.trigger("devant5");
        QCOMPARE(fixture.text(), QStringLiteral("a\\\\b"));
    }

    void indentAWord()
    {
        Bench fixture;
        fixture.editor()->setLineEnding(LineEnding::CrLf);
        fixture.setText(QStringLiteral("un mot"), 3, 6);
        fixture.trigger("Indenterlebloc1");
        // The tab goes where the selection begins, not at the start of the line, and a line ending
        // is added after the block even at the end of the document.
        QCOMPARE(fixture.text(), QStringLiteral("un \tmot\r\n"));
    }

    void theLimitLeavesLongSelectionsAlone()
    {
        Bench fixture;
        const QString text = QString(300000, QLatin1Char('"'));
        fixture.setText(text, 0, 300000);
        fixture.trigger("devant1");
        fixture.trigger("Nontrie1");
        // 300000 characters is already too long. Either command would have lengthened the text, so
        // an unchanged size shows that neither touched it.
        QCOMPARE(fixture.editor()->text().size(), 300000);
        fixture.setText(text, 0, 299999);
        fixture.trigger("devant1");
        // One character less is accepted. Each of the 299999 selected quotation marks gains a
        // backslash, and the last one, outside the selection, does not.
        QCOMPARE(fixture.editor()->text().size(), 300000 + 299999);
    }

    void spellingCorrection()
    {
        Bench fixture;
        fixture.bench.context.settings.write(QStringLiteral("CorrectionA"), QStringLiteral("1"));
        // Comes after the write, so that the window takes up the new setting before the command
        // runs.
        fixture.bench.window->detectLanguageMode();
        fixture.setText(QStringLiteral("Tres bon acceuil, tresor."), 0, 0);
        fixture.bench.prompts.answer(Button::Ok);
        fixture.trigger("Correctionorthographique1");
        // "Tres" takes the list's lower-case form, and "tresor" stays because only whole words are
        // corrected.
        QCOMPARE(fixture.text(), QStringLiteral("très bon accueil, tresor."));
        QCOMPARE(
            fixture.messages(), QStringList({ QStringLiteral("Orthographe: Verification orthographique terminé") }));
        // Both corrections go back in a single undo.
        fixture.editor()->undo();
        QCOMPARE(fixture.text(), QStringLiteral("Tres bon acceuil, tresor."));
        QVERIFY(QFile::exists(fixture.bench.window->language().correctionFolder() + QStringLiteral("/francais.kvr")));
    }

    void specialCharacters()
    {
        Bench fixture;
        fixture.bench.context.settings.write(QStringLiteral("CorrectionA"), QStringLiteral("1"));
        fixture.bench.window->detectLanguageMode();
        fixture.setText(QStringLiteral("<p>Café à Noël</p>"), 0, 0);
        fixture.bench.prompts.answer(Button::Ok);
        fixture.trigger("Remplacerlescaracteresspeciaux1");
        // Only the accented letters become entities; the angle brackets of the tags are left as
        // markup.
        QCOMPARE(fixture.text(), QStringLiteral("<p>Caf&eacute; &agrave; No&euml;l</p>"));
        QCOMPARE(fixture.messages(),
            QStringList(
                { QStringLiteral("Caractères spéciaux: Les caractères spéciaux ont été correctement remplacés") }));
    }

    // A byte that is not UTF-8 (a Latin-1 "é") in a text with nothing to correct stays as it is.
    void nothingToCorrectLeavesTheBytes()
    {
        Bench fixture;
        fixture.bench.context.settings.write(QStringLiteral("CorrectionA"), QStringLiteral("1"));
        fixture.bench.window->detectLanguageMode();
        const QByteArray bytes("bon caf\xE9");
        fixture.editor()->setRawBytes(bytes);
        fixture.bench.prompts.answer(Button::Ok);
        fixture.trigger("Correctionorthographique1");
        QCOMPARE(fixture.editor()->rawBytes(), bytes);
        // The bytes alone could match after being rewritten with the same content. An empty undo
        // history shows that the document was not edited at all.
        QVERIFY(!fixture.editor()->isUndoAvailable());
    }

    // Asked for from the menu, a correct-all command corrects the document whether or not automatic
    // correction (while typing) is on.
    void correctAllWhateverTheSwitch_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("switchValue");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QString>("message");
        const QString special
            = QStringLiteral("Caractères spéciaux: Les caractères spéciaux ont été correctement remplacés");
        const QString spelling = QStringLiteral("Orthographe: Verification orthographique terminé");
        QTest::newRow("special characters, off")
            << "Remplacerlescaracteresspeciaux1"
            << "0" << QStringLiteral("Café à Noël") << QStringLiteral("Caf&eacute; &agrave; No&euml;l") << special;
        QTest::newRow("special characters, on")
            << "Remplacerlescaracteresspeciaux1"
            << "1" << QStringLiteral("Café") << QStringLiteral("Caf&eacute;") << special;
        QTest::newRow("spelling, off") << "Correctionorthographique1"
                                       << "0" << QStringLiteral("Tres bon acceuil")
                                       << QStringLiteral("très bon accueil") << spelling;
    }

    void correctAllWhateverTheSwitch()
    {
        QFETCH(QString, command);
        QFETCH(QString, switchValue);
        QFETCH(QString, text);
        QFETCH(QString, corrected);
        QFETCH(QString, message);
        Bench fixture;
        fixture.bench.context.settings.write(QStringLiteral("CorrectionA"), switchValue);
        fixture.bench.window->detectLanguageMode();
        // The command is reached by clicking through the menu bar, which needs a window that is
        // really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(fixture.bench.window.get()));
        fixture.setText(text, 0, 0);
        fixture.bench.prompts.answer(Button::Ok);
        QVERIFY(test::clickMenus(fixture.bench.window->menuBar(), { "Edition1", command }));
        QCOMPARE(fixture.text(), corrected);
        QCOMPARE(fixture.messages(), QStringList { message });
        // The switch still decides about correction while typing.
        QCOMPARE(fixture.bench.window->language().correction().editor() != nullptr, switchValue == "1");
    }

    // A selection too long for a command is left alone, and the user is told why.
    void longSelectionsSaySo_data()
    {
        // The names of the menus to go through, outermost first, ending with the command itself.
        QTest::addColumn<QStringList>("path");
        QTest::newRow("list") << QStringList { "Edition1", "Slection1", "Convertirenliste1", "Nontrie1" };
        QTest::newRow("numbered list") << QStringList { "Edition1", "Slection1", "Convertirenlistenumerote1", "Trie2" };
        QTest::newRow("line breaks") << QStringList { "Edition1", "Slection1", "Ajouterdessautsdeligne1" };
        QTest::newRow("add backslash") << QStringList { "Edition1", "Slection1", "Ajouterbackslash1", "devant1" };
        QTest::newRow("remove backslash") << QStringList { "Edition1", "Slection1", "Supprimerbackslash1", "devant9" };
        QTest::newRow("table, pop-up menu")
            << QStringList { "PopupMenu1", "Slection2", "Convertirentableau1", "Trie5" };
    }

    void longSelectionsSaySo()
    {
        QFETCH(QStringList, path);
        Bench fixture;
        QVERIFY(QTest::qWaitForWindowExposed(fixture.bench.window.get()));
        // 150000 pairs make exactly 300000 characters, the shortest length that is refused. Having
        // both characters gives the adding and the removing commands something to change, so
        // unchanged text means a refusal.
        const QString text = QStringLiteral("\\\"").repeated(150000); // a backslash and a quotation mark
        fixture.setText(text, 0, 300000);
        fixture.bench.prompts.answer(Button::Ok);
        // The pop-up menu is not in the menu bar: it is passed directly, and the path continues
        // from its first submenu.
        if (path.first() == QLatin1String("PopupMenu1"))
            QVERIFY(test::clickPopup(fixture.menu("PopupMenu1"), path.mid(1)));
        else
            QVERIFY(test::clickMenus(fixture.bench.window->menuBar(), path));
        QCOMPARE(fixture.text(), text);
        QCOMPARE(fixture.bench.prompts.asked().size(), 1);
        const auto &told = fixture.bench.prompts.asked().first();
        QCOMPARE(told.title, QStringLiteral("Sélection"));
        QCOMPARE(told.icon, MessageIcon::Information);
        QVERIFY2(told.text.contains(QStringLiteral("300 000 caractères")), qPrintable(told.text));

        // One character less is worked on without a word.
        fixture.setText(text, 1, 300000);
        if (path.first() == QLatin1String("PopupMenu1"))
            QVERIFY(test::clickPopup(fixture.menu("PopupMenu1"), path.mid(1)));
        else
            QVERIFY(test::clickMenus(fixture.bench.window->menuBar(), path));
        QVERIFY(fixture.text() != text);
        QCOMPARE(fixture.bench.prompts.asked().size(), 1);
    }
};

// Creates the application object and runs the slots above. The .moc include has to stay, since the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(SelectionCommandsTest)
#include "tst_selection_commands.moc"
