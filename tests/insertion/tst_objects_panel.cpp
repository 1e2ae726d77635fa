// The "Objets" page in a running main window: which list `type` shows, inserting entries into the
// active document, the user lists and their editor TForm30, the PHP signature and manual look-up.

#include "insertion/objects_panel.h"
#include "insertion/user_list_dialog.h"
#include "insertion/user_lists.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace kestrava;

// Every test drives the page by mouse, keys and button clicks, then checks the editor text, the
// widgets or the list files. Answers to dialogs and messages are queued in bench->prompts before
// the action that opens them, since that action does not return until they are answered.
class ObjectsPanelTest : public QObject
{
    Q_OBJECT

private:
    // Owns the window and everything in it. `panel` is a plain pointer found inside that window,
    // so it dangles once the bench is reset, until init() sets it again.
    std::unique_ptr<test::Workbench> bench;
    ObjectsPanel *panel = nullptr;

    // Reads the rows from top to bottom, built-in and user lists alike, so comparing the result
    // checks the order as well.
    QStringList typeEntries() const
    {
        QStringList entries;
        for (int row = 0; row < panel->type->count(); ++row)
            entries.append(panel->type->item(row)->text());
        return entries;
    }

    // Clicks with real mouse events so that the panel reacts as it does for a user. When two rows
    // carry the same text the upper one is clicked. A failed check leaves only this helper, and
    // the calling test goes on.
    void clickType(const QString &entry)
    {
        const QList<QListWidgetItem *> items = panel->type->findItems(entry, Qt::MatchExactly);
        QVERIFY2(!items.isEmpty(), qPrintable(entry));
        QTest::mouseClick(
            panel->type->viewport(), Qt::LeftButton, {}, panel->type->visualItemRect(items.first()).center());
    }

    // Finds a list by its object name, and gives null for a list that has not been made yet
    // because its entry was never chosen.
    QListWidget *list(const char *name) const { return panel->exp_objet->findChild<QListWidget *>(name); }

    // Qt's item views need the first click of a double-click to have pressed the item.
    static void doubleClick(QAbstractItemView *view, const QRect &rect)
    {
        // The rectangle comes from visualItemRect(), which is in viewport coordinates, so the
        // events go to the viewport and not to the view itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    Editor *editor() const { return bench->window->documents().activeEditor(); }

    // The active document holds "abc" with "b" selected.
    void prepareDocument()
    {
        editor()->setText(QStringLiteral("abc"));
        editor()->setSelection(0, 1, 0, 2);
    }

    // A separate object on the same data folder, so a check looks at what was written there and
    // not at what the panel holds.
    UserLists userLists() const { return UserLists(bench->context.dataDir); }

    // Runs "Ajouter une liste" typing `name` and `items` into TForm30, then "Enregistrer".
    void createList(const QString &name, const QStringList &items)
    {
        // Must be queued before the button is clicked, as the click runs the dialog. The value
        // returned by the function serves as the dialog's result.
        bench->prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm30 *>(dialog);
            // Typed key by key because a line edit applies its validator to keys but not to
            // setText(); the refused characters simply never arrive.
            QTest::keyClicks(form->nom, name);
            for (const QString &item : items) {
                QTest::keyClicks(form->bal, item);
                // Return adds the typed item and leaves the field ready for the next one, without
                // closing the dialog.
                QTest::keyClick(form->bal, Qt::Key_Return);
            }
            form->SpeedButton3->click();
            return form->result();
        });
        panel->SpeedButton134->click();
    }

private slots:
    // Builds a new window for each test, so no list, selection or open dialog carries over. The
    // page is made current before the wait because isVisible() is false for widgets on a hidden
    // tab, and mouse events need a window that is on screen.
    void init()
    {
        bench = std::make_unique<test::Workbench>();
        panel = bench->window->findChild<ObjectsPanel *>(QStringLiteral("ObjectsPanel"));
        QVERIFY(panel);
        bench->window->menu->setCurrentWidget(panel->exp_objet);
        QVERIFY(QTest::qWaitForWindowExposed(bench->window.get()));
    }

    void cleanup()
    {
        // A message or dialog that no test had queued an answer for ends up here and fails the
        // test. It has to be read before the bench, which holds the prompts, is destroyed.
        QVERIFY2(bench->prompts.unexpected().isEmpty(), qPrintable(bench->prompts.unexpected().join("; ")));
        bench.reset();
    }

    void pageAndTypeList()
    {
        QTabWidget *menu = bench->window->menu;
        QCOMPARE(menu->tabText(menu->indexOf(panel->exp_objet)), QStringLiteral("Objets"));
        const QStringList builtIn { "Asp", "Cfml", "CSS", "Html", "Java", "Javascript", "Perl", "Php", "Python", "Sql",
            "SSI", "VBScript" };
        QCOMPARE(typeEntries(), builtIn);
        QVERIFY(list("lasp")->isVisible()); // before any entry is clicked
        // Only the list on show is made at start; each of the others comes when first chosen.
        QCOMPARE(panel->lists->count(), 1);
        // `objet` and `bpers` stay null until their entry in `type` is clicked, so the tests call
        // clickType() before using them.
        QVERIFY(!panel->objet && !panel->bpers && !list("comp"));
        // The edit button (136) and the delete button (135) work on user lists only, and a
        // built-in list is showing here.
        QVERIFY(!panel->SpeedButton136->isEnabled());
        QVERIFY(!panel->SpeedButton135->isEnabled());

        // Showing the page again lists the files of "template" after the built-in entries.
        QVERIFY(userLists().write("zeta", { "z" }));
        QVERIFY(userLists().write("Html", { "h" }));
        // The name has a second dot to pin down where a list name ends: "a.b.kvq" is listed as
        // "a", cut at the first dot.
        QFile odd(userLists().folder() + "/a.b.kvq");
        QVERIFY(odd.open(QIODevice::WriteOnly));
        odd.close();
        QCOMPARE(typeEntries(), builtIn); // until the page is shown again
        // Hiding and showing the page is what makes it read the folder again. Other tests that
        // write a list file directly use the same pair of calls before clicking its entry.
        panel->exp_objet->hide();
        panel->exp_objet->show();
        // User lists follow the built-in ones and are ordered among themselves without regard to
        // case, so "Html" falls between "a" and "zeta".
        const QStringList withUserLists = builtIn + QStringList { "a", "Html", "zeta" };
        // Polls for a while, so the refresh need not be finished when show() returns.
        QTRY_COMPARE(typeEntries(), withUserLists);

        // A user list called like a built-in one cannot be shown: the built-in list wins.
        clickType("Html");
        QVERIFY(list("comp")->isVisible());
        QVERIFY(!panel->SpeedButton135->isEnabled());
    }

    // Pairs each entry of `type` with the object name of its control. The two are not derived from
    // each other ("Html" shows "comp"), so a new list needs its own row.
    void showingLists_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("control");
        const char *pairs[][2] = { { "Asp", "lasp" }, { "Cfml", "lcfml" }, { "CSS", "lcss" }, { "Html", "comp" },
            { "Java", "ljava" }, { "Javascript", "objet" }, { "Perl", "lperl" }, { "Php", "lphp" },
            { "Python", "lpython" }, { "Sql", "lsql" }, { "SSI", "lssi" }, { "VBScript", "lvbs" } };
        for (const auto &[entry, control] : pairs)
            QTest::newRow(entry) << entry << control;
    }

    void showingLists()
    {
        QFETCH(QString, entry);
        QFETCH(QString, control);
        clickType(entry);
        // Only direct children are the pages of the stack. A recursive search would also count the
        // viewports and scroll bars inside each list.
        const QList<QWidget *> controls = panel->lists->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        int visible = 0;
        for (QWidget *widget : controls) {
            if (widget->isVisible()) {
                ++visible;
                QCOMPARE(widget->objectName(), control);
            }
        }
        // The loop alone would pass if nothing were visible, so the count has to be exactly one.
        QCOMPARE(visible, 1);
    }

    // Each expected text is "ab", the inserted text, then "c". The two SSI rows show that the
    // panel applies the same wrapping of variables as the keyword lists do.
    void insertion_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("how"); // 0 double-click, 1 Enter, 2 Space
        QTest::addColumn<QString>("expected");
        QTest::newRow("double-click") << "Sql"
                                      << "lsql"
                                      << "SELECT" << 0 << "abSELECTc";
        QTest::newRow("Enter") << "Html"
                               << "comp"
                               << "<TABLE></TABLE>" << 1 << "ab<TABLE></TABLE>c";
        QTest::newRow("Space") << "Php"
                               << "lphp"
                               << "strpos" << 2 << "abstrposc";
        QTest::newRow("SSI variable") << "SSI"
                                      << "lssi"
                                      << "SERVER_NAME" << 1 << "ab<!--#ECHO VAR=\"SERVER_NAME\" -->c";
        QTest::newRow("SSI directive") << "SSI"
                                       << "lssi"
                                       << "<!--#break -->" << 1 << "ab<!--#break -->c";
    }

    void insertion()
    {
        QFETCH(QString, entry);
        QFETCH(QString, control);
        QFETCH(QString, item);
        QFETCH(int, how);
        QFETCH(QString, expected);
        prepareDocument();
        clickType(entry);
        QListWidget *widget = list(qPrintable(control));
        // value(0) gives null when nothing is found, which the check below reports, where first()
        // would need a list that is not empty.
        QListWidgetItem *target = widget->findItems(item, Qt::MatchExactly).value(0);
        QVERIFY(target);
        // An item scrolled out of sight has its rectangle outside the viewport, and a click there
        // would miss it.
        widget->scrollToItem(target);
        if (how == 0) {
            doubleClick(widget, widget->visualItemRect(target));
        } else {
            widget->setCurrentItem(target);
            widget->setFocus();
            QTest::keyClick(widget, how == 1 ? Qt::Key_Return : Qt::Key_Space);
        }
        QCOMPARE(editor()->text(), expected);
        // After inserting, nothing is selected and the focus is back in the editor, so the user
        // can type on. One undo must restore "abc", which means that the insertion is a single
        // undo step.
        QVERIFY(!editor()->hasSelectedText());
        QTRY_VERIFY(editor()->hasFocus());
        editor()->undo();
        QCOMPARE(editor()->text(), QStringLiteral("abc"));
    }

    void nothingSelectedInsertsNothing()
    {
        prepareDocument();
        clickType("Sql");
        // clearSelection() leaves the current item alone; what is inserted depends on the
        // selection, so Enter must do nothing here.
        list("lsql")->clearSelection();
        QTest::keyClick(list("lsql"), Qt::Key_Return);
        QCOMPARE(editor()->text(), QStringLiteral("abc"));
    }

    void tree()
    {
        prepareDocument();
        clickType("Javascript");
        QTreeWidget *objet = panel->objet;
        // Unfolds the whole tree, so that the double-click on Document further down has something
        // to fold.
        panel->pop_objet->findChild<QAction *>("Developper1")->trigger();
        QTreeWidgetItem *submit
            = objet->findItems("document.form.submit()", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QTreeWidgetItem *document = objet->findItems("Document", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(submit && document);
        QVERIFY(document->isExpanded());

        objet->scrollToItem(document);
        doubleClick(objet, objet->visualItemRect(document));
        QCOMPARE(editor()->text(), QStringLiteral("abc")); // a group inserts nothing
        QVERIFY(!document->isExpanded()); // the tree only folds it
        document->setExpanded(true);

        objet->scrollToItem(submit);
        doubleClick(objet, objet->visualItemRect(submit));
        QCOMPARE(editor()->text(), QStringLiteral("abdocument.form.submit()c"));

        objet->setCurrentItem(objet->findItems("while", Qt::MatchExactly | Qt::MatchRecursive).value(0));
        QTest::keyClick(objet, Qt::Key_Space);
        // The second insertion lands right after the first, since the caret was left at the end of
        // the inserted text.
        QCOMPARE(editor()->text(), QStringLiteral("abdocument.form.submit()whilec"));
        // The menu command follows the same rule as the double-click: with a group current, the
        // text stays as it was.
        objet->setCurrentItem(document);
        panel->pop_objet->findChild<QAction *>("Inserer1")->trigger();
        QCOMPARE(editor()->text(), QStringLiteral("abdocument.form.submit()whilec"));

        panel->pop_objet->findChild<QAction *>("Reduire1")->trigger();
        QVERIFY(!objet->topLevelItem(0)->isExpanded());
    }

    void createShowAndInsertUserList()
    {
        createList("Mes Balises1", { "<zz>", "<aa>", "<Mm>" });
        QCOMPARE(bench->prompts.asked().last().text, QStringLiteral("Form30"));
        QCOMPARE(bench->prompts.asked().last().title, QStringLiteral("Ajout d'une liste"));
        // The space and the digit were refused by the name field.
        QCOMPARE(userLists().read("MesBalises"), std::optional<QStringList>(QStringList { "<zz>", "<aa>", "<Mm>" }));
        QCOMPARE(typeEntries().last(), QStringLiteral("MesBalises"));
        // The built-in entries take indexes 0 to 11, so 12 is the first place a user list can
        // have.
        QCOMPARE(typeEntries().indexOf("MesBalises"), 12);
        // The dialog object is kept and used again, so its fields must be empty before it is next
        // opened.
        QVERIFY(panel->userListDialog()->nom->text().isEmpty() && panel->userListDialog()->templat->count() == 0);

        // Goes by way of a built-in list, so that showing the user list also has to hide another
        // one.
        clickType("Java");
        clickType("MesBalises");
        QVERIFY(panel->bpers->isVisible());
        QVERIFY(!list("ljava")->isVisible());
        QCOMPARE(panel->bpers->count(), 3);
        // The file keeps the order of typing (zz, aa, Mm), but the panel sorts without regard to
        // case: aa, Mm, zz. Row 1, inserted below, is therefore "<Mm>".
        QCOMPARE(panel->bpers->item(0)->text(), QStringLiteral("<aa>"));
        QCOMPARE(panel->bpers->item(2)->text(), QStringLiteral("<zz>"));
        QVERIFY(panel->SpeedButton136->isEnabled() && panel->SpeedButton135->isEnabled());

        prepareDocument();
        panel->bpers->setCurrentRow(1);
        QTest::keyClick(panel->bpers, Qt::Key_Return);
        QCOMPARE(editor()->text(), QStringLiteral("ab<Mm>c"));

        // A file gone since keeps the entries shown before.
        QVERIFY(userLists().remove("MesBalises"));
        // Removing the file does not touch the row in `type`, which stays until the page is shown
        // again, so the entry can still be clicked.
        clickType("MesBalises");
        QCOMPARE(panel->bpers->count(), 3);
    }

    void longEntriesAreShownCutAndInsertedWhole()
    {
        // One line of a megabyte, as a list made from a minified script holds. Laying out such an
        // item took seconds at each paint of the list; what a list shows stays short.
        const QString whole = QStringLiteral("<x>") + QString(1 << 20, QLatin1Char('a')) + QStringLiteral("</x>");
        QFile file(userLists().path("Longue"));
        QVERIFY(userLists().ensureFolder() && file.open(QIODevice::WriteOnly));
        // Written by hand with CR LF line ends. Two entries must result: the CR is not part of an
        // entry and the final line break does not add an empty one.
        file.write(QStringLiteral("court\r\n%1\r\n").arg(whole).toUtf8());
        file.close();
        panel->exp_objet->hide();
        panel->exp_objet->show();
        clickType("Longue");
        QCOMPARE(panel->bpers->count(), 2);
        // The file has "court" first, but the panel sorts "<x>..." ahead of it, so row 0 is the
        // long entry and row 1 the short one.
        QCOMPARE(panel->bpers->item(1)->text(), QStringLiteral("court"));
        const QString shown = panel->bpers->item(0)->text();
        // The three extra characters are the dots added after the cut.
        QCOMPARE(shown.size(), kShownEntryLength + 3);
        QCOMPARE(shown, whole.left(kShownEntryLength) + QStringLiteral("..."));

        prepareDocument();
        panel->bpers->setCurrentRow(0);
        QTest::keyClick(panel->bpers, Qt::Key_Return);
        // The row shows only the cut text, so inserting must take the entry from somewhere other
        // than the item's visible text.
        QCOMPARE(editor()->text(), QStringLiteral("ab") + whole + QStringLiteral("c"));
        prepareDocument();
        panel->bpers->setCurrentRow(1);
        QTest::keyClick(panel->bpers, Qt::Key_Space);
        QCOMPARE(editor()->text(), QStringLiteral("abcourtc"));

        // The list editor shows long entries cut too, a long item typed in included, and writes
        // every entry back whole.
        const QString typed = QString(kShownEntryLength + 1, QLatin1Char('t'));
        QStringList shownInEditor;
        bench->prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm30 *>(dialog);
            form->bal->setText(typed);
            form->SpeedButton1->click();
            for (int row = 0; row < form->templat->count(); ++row)
                shownInEditor.append(form->templat->item(row)->text());
            form->SpeedButton3->click();
            return form->result();
        });
        panel->SpeedButton136->click();
        // The editor lists entries in file order and puts a new one last, unlike the sorted panel.
        QCOMPARE(shownInEditor,
            (QStringList { "court", whole.left(kShownEntryLength) + "...", typed.left(kShownEntryLength) + "..." }));
        QCOMPARE(userLists().read("Longue"), std::optional<QStringList>(QStringList { "court", whole, typed }));
    }

    void anOversizedListIsRefusedAndKept()
    {
        // Leaves a normal list to show first, so that there are entries on screen which the
        // refused list must clear. Saving it also means the folder is there when the next file is
        // opened directly.
        createList("Courte", { "<a>", "<b>" });
        // 20 MB on one line: showing it froze the window for half a minute.
        const QByteArray huge = QByteArray(20 * 1024 * 1024, 'a') + "\n";
        QFile file(userLists().path("Enorme"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(huge) == huge.size());
        file.close();
        panel->exp_objet->hide();
        panel->exp_objet->show();
        clickType("Courte");
        QCOMPARE(panel->bpers->count(), 2);

        // Forgets the dialog recorded by createList(), so the counts below start from zero.
        bench->prompts.clear();
        bench->prompts.answer(Button::Ok);
        clickType("Enorme");
        const QString refusal = QString::fromUtf8(
            "Le fichier « %1 » n'a pas été lu : il dépasse 5 Mo, bien plus que ne contient une liste.")
                                    .arg(userLists().path("Enorme"));
        QCOMPARE(bench->prompts.asked().size(), 1);
        QCOMPARE(bench->prompts.asked().last().title, QString("Liste"));
        QCOMPARE(bench->prompts.asked().last().text, refusal);
        // Nothing of the other list is shown under its name.
        QCOMPARE(panel->bpers->count(), 0);
        // Editing it would replace it with nothing: it is told again instead.
        bench->prompts.answer(Button::Ok);
        panel->SpeedButton136->click();
        QCOMPARE(bench->prompts.asked().size(), 2);
        QCOMPARE(bench->prompts.asked().last().text, refusal);
        QCOMPARE(QFileInfo(userLists().path("Enorme")).size(), qint64(huge.size()));
    }

    // The answers travel as int and are turned back into a Button in the test. `kept` is what the
    // file holds afterwards.
    void existingNameAsksBeforeOverwriting_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("No") << int(Button::No) << QStringList { "ancien" };
        QTest::newRow("Yes") << int(Button::Yes) << QStringList { "nouveau" };
    }

    void existingNameAsksBeforeOverwriting()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, kept);
        QVERIFY(userLists().write("Liste", { "ancien" }));
        // Stays -1 if the dialog never opens, which matches neither outcome.
        int result = -1;
        // Two answers are queued before the button is clicked: first the dialog, then the reply to
        // the question, which is asked while SpeedButton3 is being clicked inside this function.
        bench->prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm30 *>(dialog);
            form->nom->setText("Liste");
            form->bal->setText("nouveau");
            form->SpeedButton1->click();
            form->SpeedButton3->click();
            // Gives 0 when saving was declined and the dialog is still open or still holds its
            // name, and 1 when it has closed and emptied its fields.
            result = form->isVisible() || form->nom->text() == "Liste" ? 0 : 1; // still open with its fields
            // Only ends the dialog; any writing has already happened during the click on
            // SpeedButton3.
            return int(QDialog::Rejected);
        });
        bench->prompts.answer(Button(answer));
        panel->SpeedButton134->click();
        const auto &question = bench->prompts.asked().last();
        QCOMPARE(question.title, QStringLiteral("Template"));
        QCOMPARE(question.text, QStringLiteral("Ce nom de liste est déjà utilisé voulez vous l'écraser ?"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(userLists().read("Liste"), std::optional<QStringList>(kept));
        QCOMPARE(result, answer == int(Button::No) ? 0 : 1);
    }

    void editingNeverAsks()
    {
        QVERIFY(userLists().write("Liste", { "un", "deux" }));
        panel->exp_objet->hide();
        panel->exp_objet->show();
        clickType("Liste");
        QString title;
        bool readOnly = false;
        int before = 0, afterPress = 0;
        bench->prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm30 *>(dialog);
            title = form->windowTitle() + "|" + form->nom->text();
            readOnly = form->nom->isReadOnly();
            before = form->templat->count();
            form->templat->setCurrentRow(0);
            // Deleting happens when the key is released. Press and release are sent apart, with
            // the count taken between them, because keyClick() would hide which of the two acts.
            QTest::keyPress(form->templat, Qt::Key_Delete); // the press alone removes nothing
            afterPress = form->templat->count();
            form->templat->setCurrentRow(0);
            QTest::keyRelease(form->templat, Qt::Key_Delete);
            form->bal->setText("trois");
            form->SpeedButton1->click();
            form->SpeedButton3->click();
            return form->result();
        });
        panel->SpeedButton136->click();
        QCOMPARE(title, QStringLiteral("Modification de liste|Liste"));
        QVERIFY(readOnly);
        QCOMPARE(before, 2);
        QCOMPARE(afterPress, 2);
        // Row 0 is "un" because the editor keeps the file order. Deleting it leaves "deux", and
        // "trois" is added at the end.
        QCOMPARE(userLists().read("Liste"), std::optional<QStringList>(QStringList { "deux", "trois" }));
        // Saving under a name that exists asks nothing when the list was opened for editing.
        QCOMPARE(bench->prompts.asked().size(), 1); // the dialog only
    }

    void emptyNameIsRefused()
    {
        // An item is added so that the name is the only thing missing. The refusal leaves the
        // dialog open, so the function ends it itself with Rejected.
        bench->prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm30 *>(dialog);
            form->bal->setText("x");
            form->SpeedButton1->click();
            form->SpeedButton3->click();
            return int(QDialog::Rejected);
        });
        bench->prompts.answer(Button::Ok);
        panel->SpeedButton134->click();
        const auto &message = bench->prompts.asked().last();
        QCOMPARE(message.title, QStringLiteral("Liste"));
        QCOMPARE(message.text, QStringLiteral("Veuillez entrer le nom de la liste"));
        QCOMPARE(message.icon, MessageIcon::Information);
        QVERIFY(userLists().names().isEmpty());
    }

    void escapeClosesWithoutWriting()
    {
        bench->prompts.answerDialog([&](QDialog *dialog) {
            auto *form = static_cast<TForm30 *>(dialog);
            // Shown explicitly so that Escape has a visible dialog to close.
            form->show();
            form->nom->setText("Essai");
            QTest::keyClick(form->nom, Qt::Key_Escape);
            return form->result();
        });
        panel->SpeedButton134->click();
        QVERIFY(!panel->userListDialog()->isVisible());
        // Escape must empty the fields as saving does, or the name would be there at the next
        // opening.
        QVERIFY(panel->userListDialog()->nom->text().isEmpty());
        QVERIFY(!userLists().exists("Essai"));
    }

    void deletion_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("answer");
        QTest::newRow("button, Yes") << false << int(Button::Yes);
        QTest::newRow("Delete key, Yes") << true << int(Button::Yes);
        QTest::newRow("button, No") << false << int(Button::No);
    }

    // After Yes, the file and its row are gone, the panel falls back to "Asp" and the delete
    // button is off. After No, all of this stays as it was, with the user list still showing.
    void deletion()
    {
        QFETCH(bool, byKey);
        QFETCH(int, answer);
        QVERIFY(userLists().write("Liste", { "un" }));
        panel->exp_objet->hide();
        panel->exp_objet->show();
        clickType("Liste");
        bench->prompts.answer(Button(answer));
        if (byKey)
            QTest::keyClick(panel->type, Qt::Key_Delete);
        else
            panel->SpeedButton135->click();
        const auto &question = bench->prompts.asked().last();
        QCOMPARE(question.title, QStringLiteral("Liste"));
        QCOMPARE(question.text, QStringLiteral("Etes vous sûr de vouloir supprimer cette liste ?"));
        QCOMPARE(question.buttons, Buttons(Button::Yes | Button::No));
        const bool yes = answer == int(Button::Yes);
        QCOMPARE(userLists().exists("Liste"), !yes);
        QCOMPARE(typeEntries().contains("Liste"), !yes);
        QCOMPARE(list("lasp")->isVisible(), yes);
        QCOMPARE(panel->SpeedButton135->isEnabled(), !yes);
        if (yes)
            QCOMPARE(panel->type->currentItem()->text(), QStringLiteral("Asp"));
    }

    void deleteKeyOnBuiltInListDoesNothing()
    {
        clickType("Php");
        // The key must follow the same rule as the disabled button: a built-in list cannot be
        // deleted, and no question is asked.
        QTest::keyClick(panel->type, Qt::Key_Delete);
        QVERIFY(bench->prompts.asked().isEmpty());
    }

    void phpSignatureAndManual()
    {
        QString opened;
        // Takes the place of opening a browser; returning true reports success. The function
        // writes to a local variable, so the panel must not call it once this test has returned.
        panel->setUrlOpener([&](const QString &address) {
            opened = address;
            return true;
        });
        clickType("Php");
        QListWidget *lphp = list("lphp");
        // Called directly with no function selected, when it must not open an address.
        panel->Rechercher1Click();
        QVERIFY(opened.isEmpty()); // nothing selected

        QListWidgetItem *abs = lphp->findItems("abs", Qt::MatchExactly).value(0);
        lphp->scrollToItem(abs);
        lphp->setFocus();
        QTest::mouseClick(lphp->viewport(), Qt::LeftButton, {}, lphp->visualItemRect(abs).center());
        // The label is searched for from the window, not the panel. It shows the full signature,
        // while the list itself holds only the name "abs".
        auto *label = bench->window->findChild<QLabel *>("Phpinfo");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("abs (int|float num)"));
        panel->phpsearch->findChild<QAction *>("Rechercher1")->trigger();
        QCOMPARE(opened, QStringLiteral("https://www.php.net/manual-lookup.php?pattern=abs&lang=fr"));

        // Moving the focus out of the list empties the label. The check polls because focus
        // changes can arrive late.
        editor()->setFocus();
        QTRY_VERIFY(label->text().isEmpty());
    }

    void splitterSnapsBack()
    {
        panel->spl->setSizes({ 5, 400 });
        // Called by hand because setSizes() does not emit the splitter's moved signal.
        panel->splMoved();
        // A first pane dragged down to 5 is put back to 25, while one of 60 is left alone. Both
        // pairs add up to 405, so only the division changes.
        QCOMPARE(panel->spl->sizes().value(0), 25);
        panel->spl->setSizes({ 60, 345 });
        panel->splMoved();
        QCOMPARE(panel->spl->sizes().value(0), 60);
    }
};

QTEST_MAIN(ObjectsPanelTest)
#include "tst_objects_panel.moc"
