// The "&Edition" commands in the main window: cut, copy, paste, delete, select all and the enabling rule
// of "&Edition" and the editor pop-up menu, the clipboard history list `prp`, and the date and time
// dialog TForm34.

#include "editing/date_time_dialog.h"
#include "editing/edit_commands.h"
#include "editing/editor_menu_rules.h"
#include "frame/command_set.h"
#include "menu_clicks.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace kestrava;

// Drives the editing commands of a real main window and checks what they leave in the document,
// the clipboard, the history list and the enabled state of menu items. Every test gets its own
// workbench: init() empties the clipboard, builds the window and waits until it is on screen, and
// cleanup() destroys it. Commands are run by triggering named actions, by key presses or by
// clicks. Dialogs and file prompts open inside such a call, so a test queues its scripted answer
// on m_bench->prompts first and reads the record of what was asked afterwards.
class EditCommandsTest : public QObject
{
    Q_OBJECT

private:
    // Owns the window and the prompts; null outside a running test, so the helpers below may only
    // be called between init() and cleanup().
    std::unique_ptr<test::Workbench> m_bench;

    // Looked up at each call because creating or opening a document can change the active editor;
    // a pointer kept across such a step could still mean the earlier document.
    Editor *editor() const { return m_bench->window->documents().activeEditor(); }
    // The lookup goes by type and object name and gives null when no child matches, so the name
    // here must stay in step with the window's.
    EditCommands *commands() const { return m_bench->window->findChild<EditCommands *>("editCommands"); }
    QAction *action(const char *name) const { return m_bench->window->action(name); }
    QListWidget *prp() const { return m_bench->find<QListWidget>("prp"); }

    void setDocument(const QString &text, const QString &selected = {}) { m_bench->setDocument(text, selected); }
    void focusEditor()
    {
        // A widget in an inactive window only becomes the one to focus later, so the window is
        // activated and waited for before setFocus(). A failed check returns from this helper
        // alone; the calling test still goes on.
        m_bench->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_bench->window.get()));
        editor()->setFocus();
        // Focus may arrive through the event loop, hence a check that retries instead of a single
        // look.
        QTRY_VERIFY(editor()->hasFocus());
    }
    void copy(const QString &selected)
    {
        // The brackets keep the selection smaller than the document: copy("un") leaves "<un>" with
        // "un" selected, the text that escapeHidesList() expects to find untouched.
        setDocument(QStringLiteral("<") + selected + QStringLiteral(">"), selected);
        action("Copier1")->trigger();
    }

private slots:
    void init()
    {
        // The clipboard outlives the workbench. Text left by an earlier test would enable
        // "Coller1" or enter the history as soon as its list opens.
        QGuiApplication::clipboard()->clear();
        m_bench = std::make_unique<test::Workbench>();
        m_bench->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_bench->window.get()));
    }
    void cleanup() { m_bench.reset(); }

    void placedInMenusAndToolbar()
    {
        // The menu is found by its object name, which does not depend on the caption.
        QMenu *edition = m_bench->window->commands().menu("Edition1");
        QStringList captions;
        for (QAction *item : edition->actions())
            captions << item->text();
        // Only the first ten entries are fixed here, so later ones can be added freely. The empty
        // strings are separators, whose text is empty.
        QCOMPARE(captions.mid(0, 10),
            (QStringList { "&Annuler", "&Refaire", "", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner",
                "", "&Date/Heure..." }));
        // The pop-up menu must hold the very same QAction objects as the window, not copies, so
        // that one enabled state and one trigger serve both places.
        for (const char *name : { "Couper1", "Copier1", "Coller1", "Effacer1", "Toutslectionner1" })
            QVERIFY2(m_bench->window->PopupMenu1->actions().contains(action(name)), name);
        for (const char *name : { "boutonCouper1", "boutonCopier1", "boutonColler1", "SpeedButton133" })
            QVERIFY2(m_bench->find<QToolButton>(name), name);
        QCOMPARE(action("Copier1")->shortcut(), QKeySequence("Ctrl+C"));
        QCOMPARE(action("Effacer1")->shortcut(), QKeySequence("Ctrl+Del"));
    }

    // The four combinations of selection and clipboard text, which shows that neither input
    // influences the items governed by the other.
    void enablingRule_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("selection only") << "bc"
                                        << "";
        QTest::newRow("clipboard only") << ""
                                        << "x";
        QTest::newRow("both") << "bc"
                              << "x";
    }

    void enablingRule()
    {
        QFETCH(QString, selected);
        QFETCH(QString, clipboard);
        setDocument("abcd", selected);
        // Setting an empty string leaves no text to paste, which is the case where "Coller1" must
        // be disabled.
        QGuiApplication::clipboard()->setText(clipboard);
        for (QMenu *menu : { m_bench->window->commands().menu("Edition1"), m_bench->window->PopupMenu1 }) {
            // The rule is applied when a menu is about to show; emitting the signal runs it
            // without opening a pop-up that would grab the input.
            emit menu->aboutToShow();
            for (const char *name : { "Couper1", "Copier1", "Effacer1" })
                QCOMPARE(action(name)->isEnabled(), !selected.isEmpty());
            QCOMPARE(action("Coller1")->isEnabled(), !clipboard.isEmpty());
            // "Tout sélectionner" needs neither a selection nor clipboard text, so it stays
            // enabled in all four rows.
            QVERIFY(action("Toutslectionner1")->isEnabled());
        }
    }

    void popUpMenuLeavesItsOtherItemsAlone()
    {
        QMenu *menu = m_bench->window->PopupMenu1;
        QAction *balises = m_bench->window->commands().menu("Balises1")->menuAction();
        setDocument("mot");
        emit menu->aboutToShow();
        // The document has no selection, so the disabled "Couper1" proves that the rule did run
        // before the next two checks find other items unchanged.
        QVERIFY(!action("Couper1")->isEnabled());
        QVERIFY(balises->isEnabled());
        QVERIFY(action("Fermer1")->isEnabled());
    }

    void ruleKnowsItemsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("clipboard");
        QTest::addColumn<int>("enabled"); // -1: left alone
        // In the rows for governed names the other input has the opposite value: here selection is
        // true and clipboard false, expecting 1. A rule that looked at the wrong input would give
        // 0.
        QTest::newRow("Couper1 with a selection") << "Couper1" << true << false << 1;
        QTest::newRow("Couper1 without") << "Couper1" << false << true << 0;
        QTest::newRow("Copier1 with") << "Copier1" << true << false << 1;
        QTest::newRow("Copier1 without") << "Copier1" << false << true << 0;
        QTest::newRow("Effacer1 with") << "Effacer1" << true << false << 1;
        QTest::newRow("Effacer1 without") << "Effacer1" << false << true << 0;
        QTest::newRow("Slection1 without") << "Slection1" << false << true << 0;
        QTest::newRow("Slection2 with") << "Slection2" << true << false << 1;
        QTest::newRow("Slection2 without") << "Slection2" << false << true << 0;
        QTest::newRow("Coller1 with text") << "Coller1" << false << true << 1;
        QTest::newRow("Coller1 without text") << "Coller1" << true << false << 0;
        // Both inputs are false, so a rule that governed these names by either one would return 0
        // instead of leaving them alone.
        QTest::newRow("Balises1") << "Balises1" << false << false << -1;
        QTest::newRow("Annuler1") << "Annuler1" << false << false << -1;
        QTest::newRow("Toutslectionner1") << "Toutslectionner1" << false << false << -1;
        // Captions are not names: a translated or renamed caption changes nothing.
        QTest::newRow("caption Couper") << "Couper" << false << true << -1;
        QTest::newRow("caption Sélection") << "Sélection" << false << true << -1;
        QTest::newRow("no name") << "" << false << false << -1;
    }

    void ruleKnowsItemsByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, selection);
        QFETCH(bool, clipboard);
        QFETCH(int, enabled);
        const std::optional<bool> rule = editormenu::enabled(name, selection, clipboard);
        // An empty optional means that the rule has no say and becomes -1; otherwise false becomes
        // 0 and true becomes 1, matching the column.
        QCOMPARE(rule ? int(*rule) : -1, enabled);
    }

    void ruleAppliesToActionsAndSubmenus()
    {
        // A menu of its own: a named action, a named submenu, an item known by its caption only and a
        // submenu whose own action carries a governed name (the rule goes by the submenu's name).
        QMenu menu;
        QAction *cut = menu.addAction("Couper");
        cut->setObjectName("Couper1");
        QAction *paste = menu.addAction("Coller");
        paste->setObjectName("Coller1");
        QMenu *selectionMenu = menu.addMenu(QStringLiteral("Sélection"));
        selectionMenu->setObjectName("Slection2");
        // Same caption as the first item but no object name, so it must stay enabled when
        // "Couper1" is disabled.
        QAction *captionOnly = menu.addAction("Couper");
        QMenu *other = menu.addMenu("Balises");
        other->setObjectName("Balises1");
        // A decoy: if the rule read the name of the submenu's action, "Copier1" would disable this
        // entry when nothing is selected.
        other->menuAction()->setObjectName("Copier1");
        // For an action that opens a submenu the name is taken from the menu; for a plain action,
        // from the action itself.
        QCOMPARE(editormenu::nameOf(selectionMenu->menuAction()), QStringLiteral("Slection2"));
        QCOMPARE(editormenu::nameOf(cut), QStringLiteral("Couper1"));

        // No selection but clipboard text: cut and the selection submenu go off, paste stays on,
        // and the two ungoverned entries keep their state.
        editormenu::apply(menu, false, true);
        QVERIFY(!cut->isEnabled());
        QVERIFY(paste->isEnabled());
        QVERIFY(!selectionMenu->menuAction()->isEnabled());
        QVERIFY(captionOnly->isEnabled());
        QVERIFY(other->menuAction()->isEnabled());

        // The inputs swapped. Items disabled by the first call must come back, so apply() has to
        // set the state in both directions and not only disable.
        editormenu::apply(menu, true, false);
        QVERIFY(cut->isEnabled());
        QVERIFY(!paste->isEnabled());
        QVERIFY(selectionMenu->menuAction()->isEnabled());
    }

    void cutCopyPasteDeleteSelectAll()
    {
        setDocument("un deux trois", "deux");
        action("Couper1")->trigger();
        // Only the word goes, so the spaces on both sides of it remain and stand next to each
        // other.
        QCOMPARE(editor()->text(), QStringLiteral("un  trois"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("deux"));
        // Entry 0 is the newest one; cutting feeds the history just as copying does.
        QCOMPARE(commands()->history().text(0), QStringLiteral("deux"));

        // Position 3 lies after "un ", between the two spaces, so pasting "deux" there rebuilds
        // the first text exactly. The ul suffix gives the argument the unsigned long type of the
        // message's first parameter.
        editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 3ul);
        action("Coller1")->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("un deux trois"));

        // The selection includes the space after the word, so deleting it leaves a single space in
        // "un trois".
        setDocument("un deux trois", "deux ");
        action("Effacer1")->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("un trois"));
        // One undo must bring the whole deletion back, so it has to be a single undo step.
        editor()->undo();
        QCOMPARE(editor()->text(), QStringLiteral("un deux trois"));

        // With nothing selected the command must not fall back to deleting a neighbouring
        // character.
        setDocument("abc");
        action("Effacer1")->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("abc"));

        action("Toutslectionner1")->trigger();
        QCOMPARE(editor()->selectedText(), QStringLiteral("abc"));
        // The test never asks for focus itself; the editor must have it after "Tout sélectionner"
        // so that the next key acts on the selection.
        QVERIFY(editor()->hasFocus());
    }

    // The keys of the "&Edition" commands, pressed in the editor, run the commands themselves and not
    // the editor component's own bindings of the same keys.
    void keysRunTheCommands_data()
    {
        // Each row gives the keys, the text expected after pressing them with "bc" selected in
        // "abc def ghi", and the newest history entry, empty when the command records none.
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("history");
        QTest::newRow("Ctrl+C") << QKeySequence("Ctrl+C") << "abc def ghi"
                                << "bc";
        QTest::newRow("Ctrl+X") << QKeySequence("Ctrl+X") << "a def ghi"
                                << "bc";
        // Deleting removes "bc" as cutting does but does not put it in the history, so entry 0 of
        // the still empty history reads as an empty string.
        QTest::newRow("Ctrl+Del") << QKeySequence("Ctrl+Del") << "a def ghi"
                                  << "";
        QTest::newRow("Ctrl+A") << QKeySequence("Ctrl+A") << "abc def ghi"
                                << "";
    }

    void keysRunTheCommands()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, text);
        QFETCH(QString, history);
        focusEditor();
        // A menu opened and closed without a selection leaves the keys working once there is one.
        QMenu *edition = m_bench->window->commands().menu("Edition1");
        // No selection while the menu opens, so its rule disables cut, copy and delete. A disabled
        // action ignores its shortcut, so that state must not outlast the menu.
        setDocument("abc def ghi");
        // popup() returns at once, unlike exec(), so the test can go on to close the menu itself.
        edition->popup(m_bench->window->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(edition));
        edition->hide();
        // The menu took the keyboard while it was open, so the focus is secured again before keys
        // are sent.
        focusEditor();

        // The selection appears only after the menu has closed, and no menu opens again before the
        // keys are pressed.
        setDocument("abc def ghi", "bc");
        QTest::keySequence(editor(), keys);
        QCOMPARE(editor()->text(), text);
        QCOMPARE(commands()->history().text(0), history);
        if (keys == QKeySequence("Ctrl+A"))
            QCOMPARE(editor()->selectedText(), QStringLiteral("abc def ghi"));

        // In a document opened later as well.
        QVERIFY(m_bench->window->documents().create("Sans Titre.txt") > 0);
        // editor() now resolves to the active document again, so the focus, the text and the keys
        // below go to the editor that is current after the creation.
        focusEditor();
        setDocument("abc def ghi", "bc");
        QTest::keySequence(editor(), keys);
        QCOMPARE(editor()->text(), text);
    }

    void copiedByKeysListedInHistory()
    {
        focusEditor();
        setDocument("one two", "one");
        QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
        setDocument("one two", "two");
        QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
        setDocument("three four", "four");
        // Cutting by key has to reach the history like the two copies before it.
        QTest::keyClick(editor(), Qt::Key_X, Qt::ControlModifier);
        QTest::mouseClick(m_bench->find<QToolButton>("SpeedButton133"), Qt::LeftButton);
        QVERIFY(prp()->isVisible());
        // Opening the list also takes in the clipboard, but its text "four" is already the newest
        // entry and is not added twice, so there are three rows and not four.
        QCOMPARE(prp()->count(), 3);
        QCOMPARE(prp()->item(0)->text(), QStringLiteral("four"));
        QCOMPARE(prp()->item(1)->text(), QStringLiteral("two"));
        QCOMPARE(prp()->item(2)->text(), QStringLiteral("one"));
    }

    void copyFeedsHistory()
    {
        copy("abc");
        copy("abc");
        // Copying the same text twice in a row makes one entry.
        QCOMPARE(commands()->history().count(), 1);
        // Without a selection neither copy nor cut may add an entry, not even an empty one, so the
        // count stays at 1.
        setDocument("rien");
        action("Copier1")->trigger();
        action("Couper1")->trigger();
        QCOMPARE(commands()->history().count(), 1);
        // While hidden, the list keeps ten rows whatever the history holds; opening it reduces
        // them to the entries in use.
        QCOMPARE(prp()->count(), 10);
        QCOMPARE(prp()->item(0)->text(), QStringLiteral("abc"));
        QVERIFY(prp()->isHidden());
    }

    void historyListOpensAndInserts()
    {
        copy("un");
        copy("deux");
        // This text reaches the clipboard without any copy command; opening the list must pick it
        // up as the newest entry.
        QGuiApplication::clipboard()->setText(QStringLiteral("trois\nlignes"));
        setDocument("ABC", "B");
        m_bench->find<QToolButton>("SpeedButton133")->click();
        QVERIFY(prp()->isVisible());
        QVERIFY(action("SpeedButton133")->isChecked());
        QCOMPARE(prp()->count(), 3);
        // Three rows in 45 pixels: the height follows the number of entries, at 15 pixels a row.
        QCOMPARE(prp()->height(), 45);
        // A row shows the line break as a space to stay on one line, while the history keeps the
        // original text for inserting.
        QCOMPARE(prp()->item(0)->text(), QStringLiteral("trois lignes"));
        QCOMPARE(prp()->item(2)->text(), QStringLiteral("un"));

        prp()->setCurrentRow(0);
        // Return in the list inserts the current row, then closes the list, releases the button
        // and restores the ten rows.
        QTest::keyClick(prp(), Qt::Key_Return);
        // The selection stays and the full text (line break included) follows it.
        QCOMPARE(editor()->text(), QStringLiteral("ABtrois\nlignesC"));
        QVERIFY(prp()->isHidden());
        QVERIFY(!action("SpeedButton133")->isChecked());
        QCOMPARE(prp()->count(), 10);
    }

    void escapeHidesList()
    {
        copy("un");
        m_bench->find<QToolButton>("SpeedButton133")->click();
        QVERIFY(prp()->isVisible());
        QTest::keyClick(prp(), Qt::Key_Escape);
        QVERIFY(prp()->isHidden());
        QVERIFY(!action("SpeedButton133")->isChecked());
        // Focus returns to the editor, and the text check that follows shows that leaving by
        // Escape inserts nothing.
        QVERIFY(editor()->hasFocus());
        QCOMPARE(editor()->text(), QStringLiteral("<un>"));
    }

    void emptyClipboardAddsNothing()
    {
        copy("un");
        // The clipboard is emptied after the copy, so opening the list finds no text to take in;
        // the entry already recorded must survive.
        QGuiApplication::clipboard()->clear();
        m_bench->find<QToolButton>("SpeedButton133")->click();
        QCOMPARE(prp()->count(), 1);
        QCOMPARE(commands()->history().count(), 1);
    }

    void exportColoursFollowTheHighlighter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("coloured");
        // Both names are given the same content, so the file name alone decides whether the export
        // has colours.
        QTest::newRow("php html") << "page.php"
                                  << "Html2" << true;
        QTest::newRow("text html") << "notes.txt"
                                   << "Html2" << false;
        QTest::newRow("php rtf") << "page.php"
                                 << "RTF1" << true;
        QTest::newRow("text rtf") << "notes.txt"
                                  << "RTF1" << false;
    }

    void exportColoursFollowTheHighlighter()
    {
        QFETCH(QString, name);
        QFETCH(QString, command);
        QFETCH(bool, coloured);
        const QString source = m_bench->home.path() + "/" + name;
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Contains a PHP string and a comment, so a PHP highlighter has something to colour, and
        // quotes that HTML must escape.
        file.write("<?php echo \"x\"; // note ?>\n<b>y</b>\n");
        // Closing writes out the buffered bytes; opening the file in the editor before that could
        // read an empty file.
        file.close();
        QVERIFY(m_bench->window->files().openFile(source));
        const QString target = m_bench->home.path() + "/out";
        // The answer must be queued before the command, because the prompt opens and is answered
        // within trigger().
        m_bench->prompts.answerFiles({ target });
        // action() takes a C string; the temporary byte array lives until the end of this
        // statement, long enough for the lookup.
        action(command.toLatin1())->trigger();
        QVERIFY(m_bench->prompts.unexpected().isEmpty());
        // The record of the prompt just answered, with the title, filter and suffix that the
        // command asked for.
        const ScriptedPrompts::Asked asked = m_bench->prompts.asked().last();
        QCOMPARE(asked.file.title, QStringLiteral("Exporter"));
        QCOMPARE(
            asked.file.filters, QStringList { command == "Html2" ? "Fichier Html (*.html)" : "Fichier RTF (*.rtf)" });
        QCOMPARE(asked.file.defaultSuffix, command == "Html2" ? QStringLiteral("html") : QStringLiteral("rtf"));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray out = written.readAll();
        if (command == "Html2") {
            // Coloured spans must be present for the PHP file and absent for the text file, so
            // both directions are checked.
            QCOMPARE(out.contains("<span style=\"color: #"), coloured);
            QVERIFY(out.contains("&quot;x&quot;"));
        } else {
            // More colours than black in the table, and runs that use them.
            QCOMPARE(out.contains("\\cf2"), coloured);
            QVERIFY(out.contains("\"x\""));
        }
        // Exporting must only read the document, so its text is still the one loaded.
        QCOMPARE(editor()->text(), QStringLiteral("<?php echo \"x\"; // note ?>\n<b>y</b>\n"));
    }

    void exportCancelledWritesNothing()
    {
        // An empty list of files stands for a cancelled prompt.
        m_bench->prompts.answerFiles({});
        action("Html2")->trigger();
        QCOMPARE(QDir(m_bench->home.path()).entryList({ "*.html" }, QDir::Files), QStringList());
        // No second prompt, such as an error message, may follow the cancelling.
        QVERIFY(m_bench->prompts.unexpected().isEmpty());
    }

    void dateDialogInsertsChosenRow()
    {
        // The same dialog object serves each showing, so it can be prepared before the command
        // opens it and keeps its state afterwards.
        TForm34 *dialog = commands()->dateDialog();
        // A fixed moment, Sunday 7 March 2004 at 14:05:09, makes the rows predictable.
        dialog->setClock([] { return QDateTime(QDate(2004, 3, 7), QTime(14, 5, 9)); });
        dialog->setLocale(QLocale(QLocale::French, QLocale::France));
        setDocument("Le ");
        QStringList kinds;
        // The script runs inside trigger() below, while the captured locals are still alive. It
        // gathers values instead of comparing them, since a failing QCOMPARE does a plain return,
        // which does not fit a lambda returning int.
        m_bench->prompts.answerDialog([&](QDialog *) {
            kinds << dialog->dte->currentText() << QString::number(dialog->liste->count());
            dialog->dte->setCurrentIndex(1);
            kinds << QString::number(dialog->liste->count());
            dialog->dte->setCurrentIndex(2);
            kinds << QString::number(dialog->liste->count());
            // Back to the first kind, which refills the list. A row left selected would make the
            // script reject the dialog, and the text check further down would then fail.
            dialog->dte->setCurrentIndex(0);
            if (!dialog->liste->selectedItems().isEmpty())
                return int(QDialog::Rejected);
            dialog->liste->setCurrentRow(7);
            // Clicking Ok closes the dialog and sets its result, which the script passes on as the
            // answer.
            dialog->Button1->click();
            return dialog->result();
        });
        action("Date1")->trigger();
        // The first kind has 12 rows, the second 4 and the third 12.
        QCOMPARE(kinds, (QStringList { "Date", "12", "4", "12" }));
        QCOMPARE(editor()->text(), QStringLiteral("Le dimanche 07 mars 2004"));
        QVERIFY(m_bench->prompts.unexpected().isEmpty());

        // The kind stays chosen; Ok without a row inserts nothing.
        dialog->dte->setCurrentIndex(1);
        // The second showing: the kind set beforehand must still be current, and Ok is clicked
        // with no row chosen.
        m_bench->prompts.answerDialog([&](QDialog *) {
            kinds = QStringList { dialog->dte->currentText(), dialog->liste->item(1)->text() };
            dialog->Button1->click();
            return dialog->result();
        });
        action("Date1")->trigger();
        QCOMPARE(kinds, (QStringList { "Heure", "14:05" }));
        // The document is the same as after the first insertion.
        QCOMPARE(editor()->text(), QStringLiteral("Le dimanche 07 mars 2004"));
    }

    // Whatever the system's language, the rows of "&Date/Heure..." name the day and month in French.
    void dateNamesAreFrench()
    {
        TForm34 *dialog = commands()->dateDialog();
        dialog->setClock([] { return QDateTime(QDate(2004, 3, 7), QTime(14, 5, 9)); });
        // An English locale on purpose: row 7 must still read "dimanche 07 mars 2004".
        dialog->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        setDocument("Le ");
        m_bench->prompts.answerDialog([&](QDialog *) {
            dialog->dte->setCurrentText(QStringLiteral("Date"));
            dialog->liste->setCurrentRow(7);
            // Return in the list accepts the chosen row just as the Ok button does.
            QTest::keyClick(dialog->liste, Qt::Key_Return);
            return dialog->result();
        });
        QVERIFY(test::clickMenus(m_bench->window->menuBar(), { "Edition1", "Date1" }));
        QCOMPARE(editor()->text(), QStringLiteral("Le dimanche 07 mars 2004"));
    }

    // The editor pop-up menu shows no "Fermer"; Ctrl+F4 in the document still closes it.
    void popUpMenuHidesCloseButItsKeyCloses()
    {
        QMenu *menu = m_bench->window->PopupMenu1;
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // An entry passes if it is hidden or if its caption lacks the word, so a hidden "Fermer"
        // may remain in the menu.
        for (QAction *item : menu->actions())
            QVERIFY2(!item->isVisible() || !item->text().contains(QStringLiteral("Fermer")), qPrintable(item->text()));
        menu->hide();

        // Adds a document so that closing one does not depend on how the window treats its last
        // one; the count is taken after this step.
        QVERIFY(m_bench->window->documents().create("Sans Titre.txt") > 0);
        const int open = int(m_bench->window->documents().openSlots().size());
        focusEditor();
        QTest::keyClick(editor(), Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(int(m_bench->window->documents().openSlots().size()), open - 1);
    }

    // "Exporter" proposes the document's folder and name; an untitled document, the home folder.
    void exportStartsBesideTheDocument_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("titled");
        QTest::newRow("Html") << "Html2" << true;
        QTest::newRow("RTF") << "RTF1" << true;
        QTest::newRow("untitled") << "Html2" << false;
    }

    void exportStartsBesideTheDocument()
    {
        QFETCH(QString, command);
        QFETCH(bool, titled);
        // The folder must exist before a file can be written into it.
        QVERIFY(QDir(m_bench->home.path()).mkpath("site/pages"));
        const QString folder = m_bench->home.path() + "/site/pages";
        if (titled)
            QVERIFY(m_bench->window->files().openFile(m_bench->file("site/pages/index.php", "<p>x</p>\n")));
        // The prompt is cancelled, as only the proposed start location matters here.
        m_bench->prompts.answerFiles({});
        QVERIFY(test::clickMenus(m_bench->window->menuBar(), { "Fichier1", "Exporter1", command }));
        // Opening the file must not have asked anything, so the export prompt is the only one
        // recorded.
        QCOMPARE(m_bench->prompts.asked().size(), 1);
        const QString suffix = command == "Html2" ? "html" : "rtf";
        // The directory field carries the proposed file name too: "index.php" in site/pages gives
        // "site/pages/index.html" or "index.rtf". An untitled document gives the home folder
        // alone.
        QCOMPARE(
            m_bench->prompts.asked().first().file.directory, titled ? folder + "/index." + suffix : QDir::homePath());
    }
};

// The tests need widgets, so the generated main() must create a QApplication.
QTEST_MAIN(EditCommandsTest)
#include "tst_edit_commands.moc"
