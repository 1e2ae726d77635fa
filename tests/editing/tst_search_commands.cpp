// "Recherche", "Remplacer", "Chercher suivant" and "Aller à la ligne" in the main window, driven through
// their menu commands and their dialogs' controls with scripted answers.

#include "editing/go_to_line_dialog.h"
#include "editing/replace_dialog.h"
#include "editing/search_commands.h"
#include "editing/search_dialog.h"
#include "frame/command_set.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace kestrava;

namespace {

// Runs the search, replace and go-to-line commands of a whole main window and checks what they
// leave behind: the selection, the caret, the text and the messages. A test fills the active
// editor, queues its scripted answers, then triggers a menu command. The dialogs and messages take
// those answers while the command runs, so the script has to be complete, and in the order the
// prompts will appear, before `trigger` is called. Everything a test inspects afterwards is read
// back from the editor, the dialogs' histories or the log of prompts.
struct Bench
{
    test::Workbench bench;
    Editor *editor() const { return bench.window->documents().activeEditor(); }
    // The looked-up action is dereferenced at once, so `name` has to be the exact name of an
    // existing command.
    void trigger(const char *name) { bench.window->commands().action(QLatin1String(name))->trigger(); }

    // `caret` is a Scintilla position, which counts UTF-8 bytes and not characters; the two agree
    // only up to the first accented letter. SCI_GOTOPOS also drops the selection, so a test that
    // needs one calls `select` after this.
    void setText(const QString &text, long caret)
    {
        editor()->setText(text);
        editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, caret);
    }
    void select(long anchor, long caret) { editor()->SendScintilla(QsciScintilla::SCI_SETSEL, anchor, caret); }
    // The start is the lower position whichever way the selection was made, so this pair cannot
    // tell a forward hit from a backward one; `caret` does.
    QPair<long, long> selection() const
    {
        return { editor()->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART),
            editor()->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND) };
    }
    long caret() const { return editor()->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS); }

    // Scripts the next search (or replace) dialog: `setUp` sets its controls, then `button` is clicked.
    template <typename Dialog>
    void answer(const QString &text, const std::function<void(Dialog *)> &setUp, const char *button = "SpeedButton1")
    {
        // Captures by value because the lambda runs later, when the command opens its dialog, and
        // by then the arguments of `answer` may be gone. `button` is copied as a bare pointer, so
        // it should point to a string literal.
        bench.prompts.answerDialog([=](QDialog *shown) {
            auto *dialog = qobject_cast<Dialog *>(shown);
            // A dialog of another type is dismissed without touching its controls, and the test
            // then fails on the result it checks.
            if (!dialog)
                return int(QDialog::Rejected);
            // The text goes in before `setUp` runs, so a test's own settings have the last word.
            dialog->recherche->setEditText(text);
            if (setUp)
                setUp(dialog);
            // `template` is required because the type of `dialog` depends on the template
            // parameter; without it the `<` would be read as less-than. A real click runs the
            // dialog's own slot, and whatever result that slot leaves is handed back as the
            // answer.
            dialog->template findChild<QPushButton *>(QLatin1String(button))->click();
            return dialog->result();
        });
    }
    // `reported`: the search ends with a message, answered OK.
    void search(const QString &text, const std::function<void(TForm21 *)> &setUp = {}, bool reported = false)
    {
        answer<TForm21>(text, setUp);
        // Queued behind the dialog's answer, since the message comes up only once the search has
        // run.
        if (reported)
            bench.prompts.answer(Button::Ok);
        trigger("Chercher1");
    }
    void replace(
        const QString &text, const QString &by, const std::function<void(TForm23 *)> &setUp = {}, bool all = false)
    {
        answer<TForm23>(
            text,
            [=](TForm23 *dialog) {
                // Fills the replacement before the caller's `setUp`, in the same way as `answer`
                // does with the searched text. SpeedButton3 replaces every occurrence,
                // SpeedButton1 a single one.
                dialog->remplacer->setEditText(by);
                if (setUp)
                    setUp(dialog);
            },
            all ? "SpeedButton3" : "SpeedButton1");
        trigger("Remplacer1");
    }
    // Leaves out the dialogs, which the same log records, and joins title and text so that one
    // comparison covers both.
    QStringList messages() const
    {
        QStringList texts;
        for (const auto &asked : bench.prompts.asked())
            if (asked.kind == ScriptedPrompts::Kind::Message)
                texts.append(asked.title + QStringLiteral(": ") + asked.text);
        return texts;
    }
    SearchCommands *commands() const
    {
        return bench.window->findChild<SearchCommands *>(QStringLiteral("searchCommands"));
    }
};

using Range = QPair<long, long>;
// What a search from the dialog says when it finds nothing; `kNext` is what F3 says. The two are
// spelled differently and are compared letter for letter, so they cannot be swapped or merged.
const QString kWholeText = QStringLiteral("Resultat de la Recherche: La zone de texte a été entièrement parcourue");
const QString kNext = QStringLiteral("Resultat de la Recherche: La zone de texte a été entierement parcouru");

} // namespace

// Qt Test calls each private slot as a test, and a slot ending in `_data` supplies the rows for
// the one it is named after. Each test body builds its own Bench, so no text, selection or queued
// answer passes from one to the next.
class SearchCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void commandsAndDialogs()
    {
        Bench fixture;
        // QVERIFY leaves the test on failure, so the lines below never dereference a null pointer.
        QVERIFY(fixture.commands());
        QCOMPARE(fixture.commands()->searchDialog()->objectName(), QStringLiteral("Form21"));
        QCOMPARE(fixture.commands()->searchDialog()->windowTitle(), QStringLiteral("Recherche"));
        QCOMPARE(fixture.commands()->replaceDialog()->windowTitle(), QStringLiteral("Remplacer"));
        QCOMPARE(fixture.commands()->lineDialog()->windowTitle(), QStringLiteral("Aller à la ligne"));
        QMenu *menu = fixture.bench.window->commands().menu(QStringLiteral("Recherche1"));
        QStringList captions;
        // One string per item keeps order, caption and shortcut in a single comparison. `toString`
        // gives the portable form by default, so "Ctrl+F" reads the same on every platform.
        for (QAction *item : menu->actions())
            captions.append(item->text() + QLatin1Char('|') + item->shortcut().toString());
        QCOMPARE(captions,
            QStringList({ "&Chercher...|Ctrl+F", "&Remplacer...|Ctrl+R", "Chercher &suivant|F3",
                QStringLiteral("&Aller à la ligne...|Ctrl+G") }));
        // Right after "&Edition" in the menu bar.
        const QList<QAction *> bar = fixture.bench.window->menuBar()->actions();
        const int edition
            = int(bar.indexOf(fixture.bench.window->commands().menu(QStringLiteral("Edition1"))->menuAction()));
        // `value` gives a null pointer past the end of the list, so a missing menu fails the
        // comparison and does not crash.
        QCOMPARE(bar.value(edition + 1), menu->menuAction());
        QVERIFY(fixture.bench.find<QWidget>(QStringLiteral("SpeedButton84")));
        QVERIFY(fixture.bench.find<QWidget>(QStringLiteral("SpeedButton85")));
    }

    void defaultsFindTheFirstThenF3TheNextOnesIgnoringCase()
    {
        Bench fixture;
        // The caret is put at the very end, position 20. A hit at 3 to 7 therefore shows that the
        // search starts from the top of the document by default and not from the caret.
        fixture.setText(QStringLiteral("un chat, Chat, CHAT."), 20);
        fixture.search(QStringLiteral("chat"), [](TForm21 *dialog) { dialog->casse->setChecked(true); });
        QCOMPARE(fixture.selection(), Range(3, 7));
        QCOMPARE(fixture.caret(), 7);
        // The first hit is spelled exactly like the searched text, so case only matters from here
        // on: F3 takes "Chat" at 9 and "CHAT" at 15 although `casse` is checked.
        fixture.trigger("Suivant1");
        QCOMPARE(fixture.selection(), Range(9, 13));
        fixture.trigger("Suivant1");
        QCOMPARE(fixture.selection(), Range(15, 19));
        QVERIFY(fixture.messages().isEmpty());
        // Queued only now, because the earlier steps must not prompt. After the last occurrence F3
        // does not wrap round: it reports, and the selection stays at 15 to 19.
        fixture.bench.prompts.answer(Button::Ok);
        fixture.trigger("Suivant1");
        QCOMPARE(fixture.messages(), QStringList({ kNext }));
        QCOMPARE(fixture.selection(), Range(15, 19));
        QVERIFY(fixture.bench.prompts.unexpected().isEmpty());
    }

    void notFoundIsReported()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("abc"), 0);
        fixture.search(QStringLiteral("xyz"), {}, true);
        QCOMPARE(fixture.messages(), QStringList({ kWholeText }));
    }

    void anEmptyTextKeepsTheDialogOpen()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("abc"), 0);
        // Neither Accepted nor Rejected, so a callback that never ran cannot pass for a dialog
        // left open. Capturing by reference is fine here because `trigger` runs the callback
        // before it returns.
        int result = -1;
        fixture.bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *search = static_cast<TForm21 *>(dialog);
            search->recherche->setEditText(QString());
            search->SpeedButton1->click();
            result = dialog->result();
            return int(QDialog::Rejected);
        });
        // Taken while the dialog's callback is still running: the click on an empty text raises
        // the message from inside the dialog.
        fixture.bench.prompts.answer(Button::Ok);
        fixture.trigger("Chercher1");
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(
            fixture.messages(), QStringList({ QStringLiteral("Rechercher: Veuillez entrer le texte a chercher") }));
        QVERIFY(fixture.bench.prompts.unexpected().isEmpty());
    }

    void theSearchFieldStartsWithTheSelection()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("<table><tr>"), 0);
        // Positions 1 to 6 cover "table" without its angle brackets. The field is read before
        // anything is typed in it, so it shows what the command itself put there.
        fixture.select(1, 6);
        QString shown;
        fixture.bench.prompts.answerDialog([&](QDialog *dialog) {
            shown = static_cast<TForm21 *>(dialog)->recherche->currentText();
            return int(QDialog::Rejected);
        });
        fixture.trigger("SpeedButton84");
        QCOMPARE(shown, QStringLiteral("table"));
    }

    void historiesKeepEachTextOnceMostRecentFirst()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("a b c"), 0);
        fixture.search(QStringLiteral("a"));
        fixture.search(QStringLiteral("b"));
        fixture.search(QStringLiteral("a"));
        // A text that is already listed keeps its place. Searching "a", then "b", then "a" again
        // gives "b", "a": the repeat adds no entry and does not move "a" to the front.
        QCOMPARE(fixture.commands()->searchDialog()->history(), QStringList({ "b", "a" }));
        QCOMPARE(fixture.commands()->searchDialog()->recherche->count(), 2);
        fixture.replace(QStringLiteral("c"), QString());
        fixture.replace(QStringLiteral("b"), QStringLiteral("x"));
        // Separate from the search dialog's; an empty replacement enters the history too.
        QCOMPARE(fixture.commands()->replaceDialog()->history(), QStringList({ "b", "c" }));
        QCOMPARE(fixture.commands()->replaceDialog()->replacementHistory(), QStringList({ "x", "" }));
    }

    void backwardsFromTheCaret()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("ab ab ab"), 0);
        fixture.select(5, 7);
        fixture.search(QStringLiteral("ab"), [](TForm21 *dialog) {
            dialog->arriere->setChecked(true);
            dialog->curseur->setChecked(true);
        });
        // The selection collapsed to its start (5): the occurrence that ends there.
        QCOMPARE(fixture.selection(), Range(3, 5));
        // A backward hit leaves the caret at its start, here 3, where a forward one leaves it at
        // its end. The next backward search can then go on from there.
        QCOMPARE(fixture.caret(), 3);
    }

    void wholeWordsAndSelectedText()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("achat chat chat"), 0);
        fixture.search(QStringLiteral("chat"), [](TForm21 *dialog) { dialog->mote->setChecked(true); });
        QCOMPARE(fixture.selection(), Range(6, 10));
        // "chat" stands at 1 to 5 inside "achat" and at 6 to 10 as a word. A selection of 0 to 9
        // holds the first, which is not a whole word, and cuts the second short, so nothing
        // qualifies and the search reports it.
        fixture.select(0, 9);
        fixture.search(
            QStringLiteral("chat"),
            [](TForm21 *dialog) {
                dialog->mote->setChecked(true);
                dialog->txtsel->setChecked(true);
            },
            true);
        QCOMPARE(fixture.messages(), QStringList({ kWholeText }));
    }

    void regularExpressions()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("x <h1> <H2>"), 0);
        fixture.search(QStringLiteral("<h[2-6]>"), [](TForm21 *dialog) { dialog->expre->setChecked(true); });
        // The class refuses the 1 of "<h1>", and ignoring case lets "<H2>" match at 7 to 11.
        QCOMPARE(fixture.selection(), Range(7, 11));
        fixture.search(
            QStringLiteral("<h[2-"), [](TForm21 *dialog) { dialog->expre->setChecked(true); }, true);
        QCOMPARE(fixture.messages().size(), 1);
        QVERIFY(fixture.messages().first().startsWith(
            QStringLiteral("Rechercher: L'expression régulière \"<h[2-\" n'est pas valide")));
        fixture.setText(QStringLiteral("<b>x</B>"), 0);
        // The group is empty for the opening tag and "/" for the closing one, so a single pattern
        // gives "<strong>" and "</strong>".
        fixture.replace(
            QStringLiteral("<(/?)b>"), QStringLiteral("<\\1strong>"),
            [](TForm23 *dialog) { dialog->expre->setChecked(true); }, true);
        QCOMPARE(fixture.editor()->text(), QStringLiteral("<strong>x</strong>"));
    }

    void replaceOneTakesTheFirstOfTheDocument()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("old old old"), 11);
        fixture.replace(QStringLiteral("old"), QStringLiteral("new"));
        QCOMPARE(fixture.editor()->text(), QStringLiteral("new old old"));
        // The caret ends up after the inserted text, which is where the next replacement from the
        // caret begins: it changes the "old" at 4.
        QCOMPARE(fixture.caret(), 3);
        // From the caret, the next one.
        fixture.replace(
            QStringLiteral("OLD"), QStringLiteral("new"), [](TForm23 *dialog) { dialog->curseur->setChecked(true); });
        QCOMPARE(fixture.editor()->text(), QStringLiteral("new new old"));
        // Match case: nothing, and nothing reported.
        fixture.replace(
            QStringLiteral("OLD"), QStringLiteral("new"), [](TForm23 *dialog) { dialog->casse->setChecked(true); });
        QCOMPARE(fixture.editor()->text(), QStringLiteral("new new old"));
        QVERIFY(fixture.messages().isEmpty());
        QVERIFY(fixture.bench.prompts.unexpected().isEmpty());
    }

    void replaceAllIsOneUndoStep()
    {
        Bench fixture;
        const QString text = QStringLiteral("<td>1</td><TD>2</TD><td>3</td>");
        fixture.setText(text, 0);
        // Six occurrences, two of them in capitals, all become the lower-case "th" as typed. One
        // undo must bring back all six, capitals included.
        fixture.replace(QStringLiteral("td"), QStringLiteral("th"), {}, true);
        QCOMPARE(fixture.editor()->text(), QStringLiteral("<th>1</th><th>2</th><th>3</th>"));
        fixture.editor()->undo();
        QCOMPARE(fixture.editor()->text(), text);
        QVERIFY(fixture.messages().isEmpty());
    }

    void replaceAllInsideTheSelection()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("a a a a"), 0);
        // The letters stand at 0, 2, 4 and 6, and a selection of 2 to 5 holds the two in the
        // middle.
        fixture.select(2, 5);
        fixture.replace(
            QStringLiteral("a"), QStringLiteral("b"), [](TForm23 *dialog) { dialog->txtsel->setChecked(true); }, true);
        QCOMPARE(fixture.editor()->text(), QStringLiteral("a b b a"));
        // Without a selection, the whole text.
        fixture.setText(QStringLiteral("a a"), 0);
        fixture.replace(
            QStringLiteral("a"), QStringLiteral("b"), [](TForm23 *dialog) { dialog->txtsel->setChecked(true); }, true);
        QCOMPARE(fixture.editor()->text(), QStringLiteral("b b"));
    }

    void replaceAllFromTheCaret()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("x x x x"), 0);
        // The second "x" is selected. Forwards from its end, position 3, the ones at 4 and 6
        // change; below, backwards from the start of the third, position 4, the ones at 0 and 2
        // do. The selected "x" itself is left alone both times.
        fixture.select(2, 3);
        fixture.replace(
            QStringLiteral("x"), QStringLiteral("y"), [](TForm23 *dialog) { dialog->curseur->setChecked(true); }, true);
        // Collapsed to the selection's end: the occurrences after it.
        QCOMPARE(fixture.editor()->text(), QStringLiteral("x x y y"));
        fixture.setText(QStringLiteral("x x x x"), 0);
        fixture.select(4, 5);
        fixture.replace(
            QStringLiteral("x"), QStringLiteral("y"),
            [](TForm23 *dialog) {
                dialog->curseur->setChecked(true);
                dialog->arriere->setChecked(true);
            },
            true);
        QCOMPARE(fixture.editor()->text(), QStringLiteral("y y x x"));
    }

    // A byte that is not UTF-8 (a Latin-1 "é" in a UTF-8 page) stays as it is, and the replacements
    // land where the occurrences are, before and after it.
    void replaceAllKeepsBytesThatAreNotUtf8()
    {
        Bench fixture;
        const QByteArray page("chat \xE9t\xE9 chat chat\n");
        fixture.editor()->setRawBytes(page);
        fixture.replace(QStringLiteral("chat"), QStringLiteral("chien"), {}, true);
        // Compared as raw bytes, since decoded text could hide a changed byte. Were each stray
        // byte turned into U+FFFD, three bytes in UTF-8, every later offset would be four too
        // high.
        QCOMPARE(fixture.editor()->rawBytes(), QByteArray("chien \xE9t\xE9 chien chien\n"));
        fixture.editor()->setRawBytes(page);
        // Byte positions: the last two "chat" start at 9 and 14, and 18 is the line feed.
        fixture.select(9, 18);
        fixture.replace(
            QStringLiteral("chat"), QStringLiteral("chien"), [](TForm23 *dialog) { dialog->txtsel->setChecked(true); },
            true);
        QCOMPARE(fixture.editor()->rawBytes(), QByteArray("chat \xE9t\xE9 chien chien\n"));
    }

    void replaceAllOnALargeDocument()
    {
        Bench fixture;
        QString text;
        // 100 characters but 101 bytes, because "é" takes two. Character and byte offsets drift
        // apart by one more on each line, so mixing them up would show up far down the document.
        const QString line = QStringLiteral("<td>é") + QString(94, QLatin1Char('-')) + QLatin1Char('\n');
        for (int i = 0; i < 100000; ++i)
            text += line;
        fixture.setText(text, 0);
        // How its time grows with the document is a benchmark figure (replace_all_4x_ratio in
        // bench/editing.cpp).
        fixture.replace(QStringLiteral("<td>"), QStringLiteral("<th>"), {}, true);
        const QString done = fixture.editor()->text();
        QCOMPARE(done.count(QStringLiteral("<th>")), 100000);
        QVERIFY(!done.contains(QStringLiteral("<td>")));
        fixture.editor()->undo();
        QCOMPARE(fixture.editor()->text().count(QStringLiteral("<td>")), 100000);
    }

    void findNextWithoutATextOpensTheDialog()
    {
        Bench fixture;
        fixture.setText(QStringLiteral("abc"), 0);
        fixture.bench.prompts.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
        fixture.trigger("Suivant1");
        QCOMPARE(fixture.bench.prompts.asked().size(), 1);
        // For a dialog the log's text is its object name. With nothing searched yet, F3 opens the
        // search dialog and gives no message.
        QCOMPARE(fixture.bench.prompts.asked().first().text, QStringLiteral("Form21"));
    }

    void goToLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("clickOk"); // else Enter
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("0") << "0" << false << 1 << 4;
        QTest::newRow("05") << "05" << false << 5 << 2;
        QTest::newRow("beyond the last") << "40" << false << 6 << 4;
        QTest::newRow("beyond the last, one digit") << "9" << false << 6 << 4;
        QTest::newRow("far beyond, Ok clicked") << "999" << true << 6 << 4;
        QTest::newRow("beyond every number") << "99999999999999999999" << false << 6 << 4;
        QTest::newRow("letters") << "abc" << false << 1 << 4;
        QTest::newRow("Ok clicked") << "2" << true << 2 << 4;
    }

    void goToLine()
    {
        QFETCH(QString, typed);
        QFETCH(bool, clickOk);
        QFETCH(int, line);
        QFETCH(int, column);
        Bench fixture;
        // The caret on line 3, column 4; line 5 is shorter.
        fixture.setText(QStringLiteral("line1\nline2\nline3\nline4\nx\nline6"), 15);
        int maximum = 0;
        fixture.bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *lines = static_cast<TForm19 *>(dialog);
            maximum = lines->ln->maximum();
            // Shown so that the simulated keys and clicks reach its controls as they would in use.
            dialog->show();
            // Typed as a user types, over the "1" the box shows selected.
            QTest::keyClicks(lines->ln, typed);
            if (clickOk)
                QTest::mouseClick(lines->SpeedButton1, Qt::LeftButton);
            else
                QTest::keyClick(lines->ln, Qt::Key_Return);
            dialog->hide();
            return dialog->result();
        });
        fixture.trigger("Ligne1");
        // The box's upper limit follows the document, which has six lines.
        QCOMPARE(maximum, 6);
        QCOMPARE(fixture.editor()->caretLine(), line);
        QCOMPARE(fixture.editor()->caretColumn(), column);
    }
};

// Supplies a `main` that creates the QApplication the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(SearchCommandsTest)
#include "tst_search_commands.moc"
