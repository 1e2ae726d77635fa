// The windows prepared at start-up: the splash steps once per prepared window, no dialog is made
// before it is needed, a dialog's command works from the start and makes the dialog once, and what a
// dialog remembers lasts from one use to the next.

#include "app/first_run.h"
#include "app/window_creation.h"
#include "editing/date_time_dialog.h"
#include "editing/edit_commands.h"
#include "editing/print_settings_dialog.h"
#include "frame/menu_style.h"
#include "generators/colour_dialog.h"
#include "insertion/custom_buttons.h"
#include "insertion/objects_panel.h"
#include "platform/editor.h"
#include "platform/paths.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/status_panels.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace kestrava;

// Makes the enum usable as a column of a test table, since addColumn and QFETCH go through Qt's
// meta-type system. The macro specialises a Qt template, so it stands outside the class and any
// namespace and names the type in full.
Q_DECLARE_METATYPE(kestrava::CreationOrder)

class WindowCreationTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpStepsOncePerWindowAndMakesNoDialog()
    {
        // The order of these locals matters. The home exists before the paths below are asked for,
        // and as locals are destroyed in reverse, the window goes first, then the context, the
        // prompts and the home it works with.
        test::TestHome home;
        ScriptedPrompts prompts;
        AppContext context { SettingsKey(paths::settingsFile()), prompts, paths::dataDir() };
        seedDefaults(context.settings);
        TForm1 window(context);
        int steps = 0;
        createWindows(window, [&] {
            ++steps;
            // Each step leaves no dialog behind, whatever the entry.
            QStringList made;
            for (const QDialog *dialog : window.findChildren<QDialog *>())
                made.append(dialog->objectName());
            // A failed check here leaves the lambda, not the test: the failure is recorded with
            // the names of the dialogs found, and the creation carries on to its last step.
            QVERIFY2(made.isEmpty(), qPrintable(made.join(QLatin1Char(' '))));
        });
        // The step callback runs once less than windowCount(): for a count of 30 it would be
        // called 29 times.
        QCOMPARE(steps, windowCount() - 1);
        window.startUp(QString());
        window.show();
        // Looked at again because startUp() and show() run after the last step, where the check
        // inside the callback no longer sees what they make.
        QVERIFY(window.findChildren<QDialog *>().isEmpty());
    }

    // The windows that measure no text are prepared first, while the fonts may still be loading;
    // the moment before the first one that does comes once, with the others still to come. The
    // main window has no status bar until its start-up sequence (the status bar measures text).
    void windowsThatNeedNoFontsComeFirst()
    {
        test::TestHome home;
        ScriptedPrompts prompts;
        AppContext context { SettingsKey(paths::settingsFile()), prompts, paths::dataDir() };
        seedDefaults(context.settings);
        TForm1 window(context);
        QVERIFY(!window.sb);
        int steps = 0;
        QList<int> fontsNeededAfter;
        createWindows(
            window, [&] { ++steps; },
            [&] {
                // Keeps the number of steps done at each call, so the one comparison below proves
                // both how often the callback came and when. For a windowCount() of 30 the list
                // must be exactly { 27 }, with two of the 29 steps still to come; a second call
                // would add an entry and fail.
                fontsNeededAfter.append(steps);
                QVERIFY(!window.findChild<ObjectsPanel *>());
                QVERIFY(!window.findChild<QObject *>(QStringLiteral("codeToolbar")));
                // The commands of the windows prepared so far are there already.
                QVERIFY(window.findChild<EditCommands *>());
                QVERIFY(window.action("Chercher1"));
            });
        QCOMPARE(fontsNeededAfter, QList<int> { windowCount() - 3 });
        QCOMPARE(steps, windowCount() - 1);
        // Finding the panel now gives the earlier check its meaning: it was absent at the font
        // moment because it was not made yet, not because the lookup cannot find it.
        QVERIFY(window.findChild<ObjectsPanel *>());
        window.startUp(QString());
        QVERIFY(window.sb);
        QCOMPARE(window.sb->text(StatusPanels::Path), QString("Sans Titre.htm"));
    }

    // No window relies on another being prepared before it: in the reverse order, the custom buttons
    // still join their page and load at start-up, and the code toolbar and the print settings still
    // share the one colour picker.
    void windowsNeedNoOrder_data()
    {
        QTest::addColumn<CreationOrder>("order");
        QTest::newRow("design") << CreationOrder::Design;
        QTest::newRow("reversed") << CreationOrder::Reversed;
    }

    // Runs the same start-up in both orders and then checks two links between windows: the custom
    // buttons bar inside its page, and the colour picker reached from two different places.
    void windowsNeedNoOrder()
    {
        QFETCH(CreationOrder, order);
        test::TestHome home;
        ScriptedPrompts prompts;
        AppContext context { SettingsKey(paths::settingsFile()), prompts, paths::dataDir() };
        seedDefaults(context.settings);
        // The button is saved before the window exists, in the file and settings key the window
        // reads at start-up. Saved later, it would miss that loading.
        const CustomButtonStore store(
            paths::configDir() + QStringLiteral("/Kestrava.ini"), context.settings.subKey(QStringLiteral("Script")));
        QVERIFY(store.save(
            1, { true, QStringLiteral("Mon bouton"), QStringLiteral("/nulle/part.bmp"), QStringLiteral("<hr>") }));

        TForm1 window(context);
        // Both callbacks are left empty, as this test looks at the finished windows and not at the
        // steps.
        createWindows(window, {}, {}, order);
        window.startUp(QString());
        window.show();

        auto *bar = window.findChild<QWidget *>(QStringLiteral("customButtonsBar"));
        QVERIFY(bar);
        // Climbs from the bar through its parents until the page named "perso". A bar left outside
        // that page runs out of parents, page ends up null and the next check fails.
        QWidget *page = bar;
        while (page && page->objectName() != QLatin1String("perso"))
            page = page->parentWidget();
        QVERIFY2(page, "the custom buttons are not on their page");
        auto *first = window.findChild<QToolButton *>(QStringLiteral("B1"));
        QVERIFY(first);
        // Asks whether the button would show if the bar did. A plain isVisible() would also depend
        // on the page being the one in front.
        QVERIFY(first->isVisibleTo(bar));
        QCOMPARE(first->toolTip(), QString("Mon bouton"));

        QList<QDialog *> runs;
        // Plays the user in the colour picker: notes which dialog runs, types a colour and
        // accepts. The cast holds only for TForm39, so this answer must be prepared just for
        // commands that open the picker.
        const auto pick = [&](QDialog *running) {
            runs.append(running);
            static_cast<TForm39 *>(running)->affiche->setText(QStringLiteral("#00FF00"));
            return int(QDialog::Accepted);
        };
        // Each answer is prepared before its command, because trigger() and click() return only
        // once the command has run.
        prompts.answerDialog(pick);
        window.findChild<QAction *>(QStringLiteral("Couleur1"))->trigger();
        prompts.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
        window.action("Imprimer2")->trigger();
        // The refused print settings dialog is still a child of the window, so its colour button
        // can be clicked without running the dialog again.
        auto *print = window.findChild<TForm18 *>();
        QVERIFY(print);
        prompts.answerDialog(pick);
        print->SpeedButton3->click();
        // Only the picker's answer adds to runs, so the two entries are the toolbar's use and the
        // print settings' use; the same pointer in both means one shared picker.
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.first(), runs.last());
        QCOMPARE(runs.first()->objectName(), QString("Form39"));
        QVERIFY(window.documents().activeEditor()->text().contains(QStringLiteral("#00FF00")));
        QVERIFY2(prompts.unexpected().isEmpty(), qPrintable(prompts.unexpected().join("; ")));
    }

    void aDialogIsMadeOnceByItsCommand_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("command"); // an action, or a button of the window
        QTest::addColumn<bool>("modal");
        QTest::newRow("about") << "Form2"
                               << "Apropos1" << true;
        QTest::newRow("meta tags") << "Form3"
                                   << "META1" << true;
        QTest::newRow("roll-over") << "Form4"
                                   << "RollOver1" << true;
        QTest::newRow("print settings") << "Form18"
                                        << "Imprimer2" << true;
        QTest::newRow("go to line") << "Form19"
                                    << "Ligne1" << true;
        QTest::newRow("search") << "Form21"
                                << "Chercher1" << true;
        QTest::newRow("replace") << "Form23"
                                 << "SpeedButton85" << true;
        QTest::newRow("custom buttons") << "Form26"
                                        << "Boutons1" << true;
        QTest::newRow("table") << "Form27"
                               << "Tableau1" << true;
        QTest::newRow("creation wizard") << "Form28"
                                         << "Assistant11" << true;
        QTest::newRow("user list") << "Form30"
                                   << "SpeedButton134" << true;
        QTest::newRow("new file") << "Form32"
                                  << "Nouveau1" << true;
        // The one row that is not modal: this list is shown beside the window instead of being run
        // through the prompts, so the test finds and hides it itself.
        QTest::newRow("open documents") << "Form33"
                                        << "Gestiondesfichiers1" << false;
        QTest::newRow("date and time") << "Form34"
                                       << "Date1" << true;
        QTest::newRow("colours") << "Form39"
                                 << "Couleur1" << true;
        QTest::newRow("hyperlink") << "Form7"
                                   << "Lien3" << true;
        QTest::newRow("horizontal line") << "Form8"
                                         << "Lignehorizontale1" << true;
        QTest::newRow("form tag") << "Form9"
                                  << "Balise2" << true;
        QTest::newRow("button") << "Form10"
                                << "Boutondaction1" << true;
        QTest::newRow("option box") << "Form11"
                                    << "Boutondoption1" << true;
        QTest::newRow("drop-down list") << "Form12"
                                        << "Menuderoulant1" << true;
        QTest::newRow("text field") << "Form13"
                                    << "Zonedesaisie1" << true;
        QTest::newRow("text area") << "Form14"
                                   << "Zonetexte1" << true;
        QTest::newRow("comment") << "Form17"
                                 << "Commentaire1" << true;
        QTest::newRow("image") << "Form41"
                               << "Image3" << true;
        QTest::newRow("bullets") << "Form42"
                                 << "Liste2" << true;
    }

    // Uses the command twice and compares the dialogs by address: the same pointer both times,
    // owned by the window and alone under its name, means it was made at the first use and reused
    // at the second.
    void aDialogIsMadeOnceByItsCommand()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, command);
        QFETCH(bool, modal);
        test::Workbench bench;
        TForm1 &window = *bench.window;
        QVERIFY(!window.findChild<QDialog *>(dialog));

        QList<QDialog *> shown;
        const auto use = [&] {
            if (modal) {
                bench.prompts.answerDialog([&](QDialog *running) {
                    shown.append(running);
                    return int(QDialog::Rejected);
                });
            }
            // Searched as a plain QObject because the name may belong to an action or to a button;
            // the cast below then chooses between trigger() and click().
            QObject *control = window.findChild<QObject *>(command);
            QVERIFY2(control, qPrintable(command));
            if (auto *action = qobject_cast<QAction *>(control))
                action->trigger();
            else
                qobject_cast<QAbstractButton *>(control)->click();
            if (!modal) {
                auto *list = window.findChild<QDialog *>(dialog);
                QVERIFY(list && list->isVisible());
                shown.append(list);
                // Hidden again so that the second use has to show it. Left open, it would pass the
                // visibility check even if the command did nothing.
                list->hide();
            }
        };
        use();
        use();
        QVERIFY2(bench.prompts.unexpected().isEmpty(), qPrintable(bench.prompts.unexpected().join("; ")));
        // A use that reaches no dialog adds nothing to shown, so this fails first and keeps
        // first() and last() below from being called on an empty list.
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.first());
        QCOMPARE(shown.first()->objectName(), dialog);
        QCOMPARE(shown.first()->parent(), &window);
        QCOMPARE(shown.last(), shown.first());
        QCOMPARE(window.findChildren<QDialog *>(dialog).size(), 1);
    }

    void menusOfWhatIsMadeLateTakeTheChosenMenuStyle()
    {
        test::Workbench bench;
        TForm1 &window = *bench.window;
        // False for a null menu as well as for a menu in another style. The checks for standard
        // menus therefore test the pointer too, or look at a menu already found.
        const auto xp = [](const QMenu *menu) { return menu && qobject_cast<XpMenuStyle *>(menu->style()); };
        const auto run = [&](QAction *command) {
            QVERIFY(command);
            bench.prompts.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
            command->trigger();
        };
        auto *panel = window.findChild<ObjectsPanel *>(QStringLiteral("ObjectsPanel"));
        QVERIFY(panel);

        // "xp" is the menu style from the start.
        run(window.action("Imprimer2"));
        auto *print = window.findChild<QDialog *>(QStringLiteral("Form18"));
        QVERIFY(print);
        QVERIFY(xp(print->findChild<QMenu *>(QStringLiteral("pop"))));
        panel->typeClick(QStringLiteral("Javascript"));
        QVERIFY(xp(panel->pop_objet));

        // Made after a switch to the standard menus: standard menus.
        window.action("Standard1")->trigger();
        // This menu was made under the "xp" style, so the switch has to reach menus that exist
        // already, not just the later ones.
        QVERIFY(!xp(print->findChild<QMenu *>(QStringLiteral("pop"))));
        run(window.findChild<QAction *>(QStringLiteral("Couleur1")));
        auto *colours = window.findChild<QDialog *>(QStringLiteral("Form39"));
        QVERIFY(colours);
        for (const char *name : { "PopupMenu1", "Nuancede1" }) {
            const QMenu *menu = colours->findChild<QMenu *>(QLatin1String(name));
            // A widget with no style of its own reports the application's, so equality here means
            // that no menu style was put on it.
            QVERIFY2(menu && menu->style() == QApplication::style(), name);
        }
        panel->typeClick(QStringLiteral("Php"));
        QVERIFY(panel->phpsearch && panel->phpsearch->style() == QApplication::style());

        // And all of them follow the next switch.
        window.action("XP1")->trigger();
        // These menus come to the switch from two sides: the colour and Php ones were made under
        // the standard style, while the print one had the "xp" style, lost it and must get it
        // back.
        QVERIFY(xp(colours->findChild<QMenu *>(QStringLiteral("Nuancede1"))));
        QVERIFY(xp(panel->phpsearch));
        QVERIFY(xp(print->findChild<QMenu *>(QStringLiteral("pop"))));
        QVERIFY(bench.prompts.unexpected().isEmpty());
    }

    void aDialogKeepsItsChoicesFromOneUseToTheNext()
    {
        test::Workbench bench;
        Editor *editor = bench.window->documents().activeEditor();
        // Emptied so that the whole text can be compared with the inserted row.
        editor->setText(QString());
        auto *commands = bench.find<EditCommands>(QStringLiteral("editCommands"));
        QVERIFY(commands);
        QVERIFY(!bench.window->findChild<TForm34 *>());
        // Asking the commands for the dialog makes it; the command then runs that same dialog.
        TForm34 *made = commands->dateDialog();
        QVERIFY(made);
        // Freezes the time at 5 March 2024, 14:07:09. The rows of the two uses are compared as
        // text, and a running clock could change them in between.
        made->setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });

        QList<QDialog *> runs;
        // First use: the user switches the list to its second kind and inserts a row of it.
        QString inserted;
        bench.prompts.answerDialog([&](QDialog *shown) {
            auto *dialog = static_cast<TForm34 *>(shown);
            runs.append(dialog);
            dialog->dte->setCurrentIndex(1);
            dialog->liste->setCurrentRow(0);
            // Read before the click, while the list still shows the row about to be inserted. The
            // answer then returns the result the button itself left in the dialog.
            inserted = dialog->liste->item(0)->text();
            dialog->Button1->click();
            return dialog->result();
        });
        bench.window->action("Date1")->trigger();
        // Without this, a row with no text would match the emptied editor and the test would pass
        // with nothing inserted.
        QVERIFY(!inserted.isEmpty());
        QCOMPARE(editor->text(), inserted);

        // Second use: the same kind is still chosen and the list shows its rows.
        int kind = -1;
        QString firstRow;
        bench.prompts.answerDialog([&](QDialog *shown) {
            auto *dialog = static_cast<TForm34 *>(shown);
            runs.append(dialog);
            kind = dialog->dte->currentIndex();
            // An empty list gives an empty text, which cannot equal the inserted row, known by now
            // not to be empty.
            firstRow = dialog->liste->count() ? dialog->liste->item(0)->text() : QString();
            return int(QDialog::Rejected);
        });
        bench.window->action("Date1")->trigger();
        QCOMPARE(runs, (QList<QDialog *> { made, made }));
        QCOMPARE(kind, 1);
        QCOMPARE(firstRow, inserted);
        // The second use was refused, so the document must still hold the row exactly once.
        QCOMPARE(editor->text(), inserted);
        QVERIFY(bench.prompts.unexpected().isEmpty());
    }
};

// Supplies main() with the application object that widgets need, and runs each test slot once per
// row of the slot of the same name ending in _data.
QTEST_MAIN(WindowCreationTest)

#include "tst_window_creation.moc"
