// The "Projet" page in a running main window: projects from the command line, a second start, the
// open commands and dropped files; adding, removing, opening members; the new-project dialog TForm40.

#include "frame/command_set.h"
#include "projects/new_project_dialog.h"
#include "projects/project_panel.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "file_fixtures.h"

using namespace kestrava;
using kestrava::test::bytesOf;
using kestrava::test::putBytes;

// Drives the page through the same entrances a user has: command line, hand-over from a second
// start, menus, buttons, dropped files and double clicks. Tests write project files into the
// bench's private home, load one, then compare three things that must agree: the rows in lprj, the
// project's entries on disk and the open documents. Questions and file dialogs are answered by
// values queued in bench->prompts beforehand, and cleanup rejects any prompt that was not
// expected. The new-project dialog is operated from inside a callback while it is open.
class ProjectPanelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::Workbench> bench;

    ProjectPanel *panel() const { return bench->window->findChild<ProjectPanel *>(QStringLiteral("ProjectPanel")); }
    QString home(const QString &name) const { return QDir(bench->home.path()).filePath(name); }
    // A project file in the private home listing `members` (names in the home).
    QString project(const QString &name, const QStringList &members) const
    {
        QByteArray text = "[Fichiers]\n";
        for (qsizetype i = 0; i < members.size(); ++i)
            text += QByteArray::number(i) + '=' + home(members.at(i)).toUtf8() + '\n';
        return bench->file(name, text);
    }
    // Needs the list to exist. Showing the page makes it, and so does loading a project, which is
    // why most tests never switch to the page themselves.
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < panel()->lprj->count(); ++row)
            names.append(panel()->lprj->item(row)->text());
        return names;
    }
    // Paths in slot order; a document that was never saved appears as "Sans Titre.htm".
    QStringList openPaths() const
    {
        QStringList paths;
        for (const int slot : bench->window->documents().openSlots())
            paths.append(bench->window->documents().path(slot));
        return paths;
    }
    // Folds several controls into one answer, led by Ajouterunfichier1. If another control
    // disagrees, the opposite of that lead is returned: with Ajouterunfichier1 on and Supprimer4
    // off the result is false, so a test expecting enabled commands fails.
    bool commandsEnabled() const
    {
        CommandSet &commands = bench->window->commands();
        const bool menus = commands.action("Ajouterunfichier1")->isEnabled();
        if (commands.action("Supprimer4")->isEnabled() != menus)
            return !menus; // both or neither
        // The two buttons are null until the page is made, so before that only the menu commands
        // count.
        if (panel()->SpeedButton137
            && (panel()->SpeedButton137->isEnabled() != menus || panel()->SpeedButton138->isEnabled() != menus))
            return !menus;
        return menus;
    }
    void select(int row) { panel()->lprj->setCurrentRow(row); }

private slots:
    void init()
    {
        bench = std::make_unique<test::Workbench>();
        QVERIFY(panel());
        bench->window->show();
        // Key presses and focus need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(bench->window.get()));
    }
    void cleanup()
    {
        // Must come before the reset, which destroys the prompts along with the bench.
        QVERIFY2(bench->prompts.unexpected().isEmpty(), qPrintable(bench->prompts.unexpected().join("; ")));
        bench.reset();
    }

    void pageIsMadeWhenFirstShown()
    {
        QTabWidget *menu = bench->window->menu;
        QStringList pages;
        for (int i = 0; i < menu->count(); ++i)
            pages.append(menu->tabText(i));
        QCOMPARE(pages, (QStringList { "Explorateur", "Objets", "Projet" }));
        // Another page is in front at the start, so this one has had no reason to build its
        // widgets.
        QCOMPARE(menu->currentWidget()->objectName(), QStringLiteral("exp_objet"));
        QVERIFY(!panel()->lprj);
        QVERIFY(!bench->window->commands().action("Ajouterunfichier1")->isEnabled());
        QVERIFY(!commandsEnabled());
        menu->setCurrentWidget(panel()->prj);
        QVERIFY(panel()->lprj);
        // Making the page also makes its buttons, which must start out disabled like the commands,
        // as no project is open.
        QVERIFY(!commandsEnabled());
        QCOMPARE(bench->window->commands().menu("Projet1")->title(), QStringLiteral("&Projet"));
    }

    void commandLineProject_data()
    {
        QTest::addColumn<bool>("firstSet");
        QTest::newRow("key 0 set: the member opens") << true;
        QTest::newRow("key 0 empty: the untitled page") << false;
    }
    void commandLineProject()
    {
        QFETCH(bool, firstSet);
        // Written before the restart, because the member has to be on disk when the new window
        // reads the project.
        const QString page = bench->file("index.htm", "<p>accueil</p>");
        // Both keys name the same page, so the list shows two rows while only one document may
        // open.
        const QString path = bench->file("site.kvp",
            firstSet ? "[Fichiers]\n0=" + page.toUtf8() + "\n1=" + page.toUtf8() + "\n"
                     : QByteArray("[Fichiers]\n0=\n"));
        // Builds the window again with the project as its command-line argument; panel() then
        // finds the panel of the new window.
        bench->restart(path);
        QVERIFY(panel()->isProjectOpen());
        QCOMPARE(panel()->project().path(), path);
        QCOMPARE(bench->window->menu->currentWidget(), panel()->prj);
        // An opened member takes the place of the untitled page. With key 0 empty there is nothing
        // to open, and the untitled page remains.
        QCOMPARE(openPaths(), QStringList { firstSet ? page : QStringLiteral("Sans Titre.htm") });
        // An empty value still counts as an entry and shows as a row without text.
        QCOMPARE(shown(), (firstSet ? QStringList { "index.htm", "index.htm" } : QStringList { "" }));
        QVERIFY(commandsEnabled());
    }

    void handedOverProjectOpensAsProject()
    {
        const QString path = project("site.kvp", { "a.htm" });
        // Stands in for a second start passing its argument to the running window. The project is
        // loaded, and no member is opened as a document.
        bench->window->pickUpHandOver({ path });
        QCOMPARE(panel()->project().path(), path);
        QCOMPARE(openPaths(), QStringList { "Sans Titre.htm" });
    }

    void openCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("accepted");
        // The extension is accepted whatever its case.
        QTest::newRow("Ouvrir un projet, upper-case extension") << "Ouvrirunprojet1"
                                                                << "projet.KVP" << true;
        QTest::newRow("toolbar button") << "SpeedButton86"
                                        << "site.kvp" << true;
        QTest::newRow("Projet > Ouvrir") << "Ouvrir3"
                                         << "site.kvp" << true;
        // The test fills this file with valid project text as well, so the refusal can only come
        // from its name.
        QTest::newRow("not a project") << "Ouvrir3"
                                       << "notes.txt" << false;
        QTest::newRow("Fichier > Ouvrir takes projects too") << "Ouvrir1"
                                                             << "site.kvp" << true;
    }
    void openCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, chosen);
        QFETCH(bool, accepted);
        // Loaded first so that both outcomes are visible: a good choice replaces this project, a
        // refused one leaves it open.
        const QString before = project("before.kvp", { "b.htm" });
        panel()->LoadProject(before);
        const QString path = project(chosen, { "a.htm" });
        bench->prompts.answerFiles({ path });
        // Closes the error message that a refused file brings up; a good file must not raise one.
        if (!accepted)
            bench->prompts.answer(Button::Ok);
        bench->window->commands().action(command)->trigger();
        const auto &asked = bench->prompts.asked();
        // Ouvrir1 opens documents as well as projects, so its dialog is not held to the project
        // title.
        if (command != "Ouvrir1")
            QCOMPARE(asked.first().file.title, QStringLiteral("Ouvrir un projet Kestrava"));
        if (accepted) {
            QCOMPARE(panel()->project().path(), path);
            QCOMPARE(shown(), QStringList { "a.htm" });
        } else {
            QCOMPARE(asked.last().text, QStringLiteral("Le fichier n'est pas un projet"));
            QCOMPARE(asked.last().title, QStringLiteral("Projet"));
            QCOMPARE(asked.last().icon, MessageIcon::Error);
            QCOMPARE(panel()->project().path(), before);
        }
        // A project never opens as text.
        QCOMPARE(openPaths(), QStringList { "Sans Titre.htm" });
    }

    void droppedProjectsAndDocuments()
    {
        const QString first = project("un.kvp", { "a.htm" });
        const QString page = bench->file("page.htm", "<p>");
        const QString last = project("deux.KVP", { "b.htm", "c.htm" });
        // Projects and documents come mixed. The page opens beside the untitled document, and of
        // the two projects the last one dropped stays loaded.
        bench->window->files().openDropped({ first, page, last });
        QCOMPARE(panel()->project().path(), last);
        QCOMPARE(shown(), (QStringList { "b.htm", "c.htm" }));
        QCOMPARE(openPaths(), (QStringList { "Sans Titre.htm", page }));
    }

    void addAndRemove()
    {
        const QString path = home("site.kvp");
        // The file does not exist yet, so the project opens empty and is first written when
        // members are added.
        panel()->LoadProject(path);
        const QString a = bench->file("a.htm", "a");
        const QString b = bench->file("b.htm", "b");
        // The same file chosen twice must give two entries, in the order chosen.
        bench->prompts.answerFiles({ a, b, a });
        bench->window->commands().action("Ajouterunfichier1")->trigger();
        QCOMPARE(bench->prompts.asked().last().file.title, QStringLiteral("Ajouter des fichiers au projet"));
        QCOMPARE(bench->prompts.asked().last().file.filters.size(), 19);
        QCOMPARE(bench->prompts.asked().last().file.filterIndex, 18);
        QCOMPARE(shown(), (QStringList { "a.htm", "b.htm", "a.htm" }));
        QCOMPARE(ProjectFile::readEntries(path), (QStringList { a, b, a }));

        // Nothing selected: nothing asked.
        panel()->lprj->setCurrentRow(-1);
        panel()->SpeedButton138->click();
        // No answer was queued for this click, so a question raised here would also be caught in
        // cleanup.
        QVERIFY(bench->prompts.pending() == 0);

        select(1);
        // A refusal first: all three rows must survive it.
        bench->prompts.answer(Button::No);
        panel()->SpeedButton138->click();
        QCOMPARE(bench->prompts.asked().last().text,
            QStringLiteral("Etes vous sûr de vouloir enlever ce fichier du projet ?"));
        QCOMPARE(shown().size(), 3);

        bench->prompts.answer(Button::Yes);
        panel()->SpeedButton138->click();
        QCOMPARE(shown(), (QStringList { "a.htm", "a.htm" }));
        // Removing the middle entry moves the last one from key 2 to key 1, so the keys stay free
        // of gaps.
        QCOMPARE(bytesOf(path), "[Fichiers]\n0=" + a.toUtf8() + "\n1=" + a.toUtf8() + "\n");

        // The Delete key asks the same question.
        select(0);
        bench->prompts.answer(Button::Yes);
        QTest::keyClick(panel()->lprj, Qt::Key_Delete);
        // The current row is set again because the first deletion has changed the list under it.
        select(0);
        bench->prompts.answer(Button::Yes);
        QTest::keyClick(panel()->lprj, Qt::Key_Delete);
        QVERIFY(shown().isEmpty());
        // The project file goes with its last entry.
        QVERIFY(!QFile::exists(path));
    }

    void aFailedWriteIsReported()
    {
        const QString path = project("site.kvp", { "a.htm", "b.htm" });
        panel()->LoadProject(path);
        const QByteArray before = bytesOf(path);
        // The folder and the file are both locked, so neither replacing the file nor writing into
        // it can succeed. The project had to be written and read before this point.
        test::Unwritable lock(bench->home.path());
        test::Unwritable fileLock(path);
        QVERIFY(lock.isActive() && fileLock.isActive());
        select(0);
        // Two answers in the order of the boxes: Yes to the removal, then Ok to the error it leads
        // to.
        bench->prompts.answer(Button::Yes);
        bench->prompts.answer(Button::Ok);
        panel()->SpeedButton138->click();
        QVERIFY(bench->prompts.asked().last().text.startsWith(QStringLiteral("Le projet ")));
        QCOMPARE(bench->prompts.asked().last().icon, MessageIcon::Error);
        // The row must stay in the list after the failure, otherwise the page would show something
        // the file does not say.
        QCOMPARE(shown(), (QStringList { "a.htm", "b.htm" }));
        QCOMPARE(bytesOf(path), before);
    }

    void doubleClick()
    {
        const QString page = bench->file("a.htm", "a");
        // Only a.htm is written to disk; gone.htm is the missing member used further down.
        panel()->LoadProject(project("site.kvp", { "a.htm", "gone.htm" }));
        // An empty selection does nothing.
        panel()->lprj->setCurrentRow(-1);
        // Called directly, so it acts on the current row and not on a mouse position.
        panel()->lprjDblClick();
        QCOMPARE(openPaths(), QStringList { "Sans Titre.htm" });

        select(0);
        panel()->lprjDblClick();
        // Goes back to the untitled page so that the second double click has something to do: it
        // must bring a.htm to the front again, not open a second copy.
        bench->window->documents().activate(bench->window->documents().openSlots().first());
        panel()->lprjDblClick();
        QCOMPARE(openPaths(), (QStringList { "Sans Titre.htm", page }));
        QCOMPARE(bench->window->documents().activePath(), page);
        // value(0) gives an empty string for an empty list, so a missing entry fails the
        // comparison instead of crashing.
        QCOMPARE(bench->window->files().recentFiles().entries().value(0), page);

        select(1);
        bench->prompts.answer(Button::No);
        panel()->lprjDblClick();
        QCOMPARE(bench->prompts.asked().last().text,
            QStringLiteral("Le fichier spécifié n'existe plus voulez vous l'enlever du projet ?"));
        QCOMPARE(shown().size(), 2);
        // Row 1 is still current after the refusal, so the same double click asks again and this
        // time removes the entry.
        bench->prompts.answer(Button::Yes);
        panel()->lprjDblClick();
        QCOMPARE(shown(), QStringList { "a.htm" });
    }

    void closeProject()
    {
        panel()->LoadProject(project("site.kvp", { "a.htm" }));
        QVERIFY(commandsEnabled());
        // No answer is queued, so closing has to go through without a question.
        bench->window->commands().action("Fermerleprojet1")->trigger();
        QVERIFY(!panel()->isProjectOpen());
        QVERIFY(shown().isEmpty());
        QVERIFY(!commandsEnabled());
    }

    void newProject_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder"); // "@": the home
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        // Only the letters get through: "my site_2" becomes "mysite".
        QTest::newRow("letters only") << "my site_2"
                                      << "@"
                                      << ""
                                      << "";
        // Every character typed is refused, so the name stays empty although keys were pressed.
        QTest::newRow("no name") << "12_"
                                 << "@"
                                 << "Veuillez entrer un nom de projet"
                                 << "nom";
        QTest::newRow("no folder") << "site"
                                   << ""
                                   << "Veuillez entrer le chemin du projet"
                                   << "chemin";
        QTest::newRow("missing folder") << "site"
                                        << "@/absent"
                                        << "L'emplacement specifié n'est pas accessible"
                                        << "chemin";
    }
    void newProject()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        folder.replace('@', bench->home.path());
        // Already open when the dialog appears, to prove that a refused or cancelled creation
        // leaves the current project in place.
        const QString old = project("old.kvp", { "a.htm" });
        panel()->LoadProject(old);
        bool emptied = false;
        QString focus;
        bool stayed = false;
        bench->prompts.answerDialog([&](QDialog *shown) {
            auto *dialog = static_cast<TForm40 *>(shown);
            // Leftover text set before the dialog is shown; showing it must clear both fields.
            dialog->nom->setText("old");
            dialog->show();
            emptied = dialog->nom->text().isEmpty() && dialog->chemin->text().isEmpty();
            QTest::keyClicks(dialog->nom, typed);
            // The paste is refused as a whole: even the plain "t" between the accents must not
            // reach the name, which is checked as "mysite" at the end.
            dialog->nom->insert(QStringLiteral("\u00E9t\u00E9")); // pasted accented letters are refused too
            // Consumed by SpeedButton1, which asks for the folder; the empty string in one row
            // leaves chemin empty.
            bench->prompts.answerFolder(folder);
            if (!message.isEmpty())
                bench->prompts.answer(Button::Ok);
            dialog->SpeedButton1->click();
            dialog->Button1->click();
            if (!message.isEmpty()) {
                // Focus and visibility are read before Button2 closes the dialog, since neither
                // would mean anything afterwards.
                focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
                stayed = dialog->isVisible();
                // After a refusal the dialog is still open and has to be cancelled; with valid
                // fields Button1 has already closed it.
                dialog->Button2->click();
            }
            return dialog->result();
        });
        bench->window->commands().action("Nouveau2")->trigger();
        QVERIFY(emptied);
        if (!message.isEmpty()) {
            QCOMPARE(bench->prompts.asked().last().text, message);
            QCOMPARE(bench->prompts.asked().last().title, QStringLiteral("Projet"));
            QCOMPARE(bench->prompts.asked().last().icon, MessageIcon::Information);
            QCOMPARE(focus, focused);
            QVERIFY(stayed);
        }
        // Entry 0 is the dialog itself, and the folder question follows it.
        QCOMPARE(bench->prompts.asked().at(1).title, QStringLiteral("Emplacement du projet"));
        if (message.isEmpty()) {
            // The dialog object outlives its closing, so its field can still be read here.
            QCOMPARE(panel()->newProjectDialog()->nom->text(), QStringLiteral("mysite"));
            QCOMPARE(panel()->project().path(), home("mysite.kvp"));
            QVERIFY(shown().isEmpty());
            // A new project exists only in memory until its first member is added, yet its
            // commands are already enabled.
            QVERIFY(!QFile::exists(home("mysite.kvp")));
            QVERIFY(commandsEnabled());
        } else {
            QCOMPARE(panel()->project().path(), old);
        }
    }
};

// Supplies a main with a QApplication, needed for the window, the dialog and the simulated keys.
QTEST_MAIN(ProjectPanelTest)
#include "tst_project_panel.moc"
