// The "Explorateur" page in a running main window: the saved folder and filter, the filters, opening,
// links, the file commands and their failures, the pop-up menu's states, the favourites and TForm20.

#include "frame/command_set.h"
#include "frame/settings_values.h"
#include "platform/editor.h"
#include "projects/explorer_panel.h"
#include "projects/favourites.h"
#include "projects/favourites_dialog.h"
#include "projects/project_panel.h"
#include "workbench.h"
#include "workspace/document_slots.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "file_fixtures.h"

using namespace kestrava;
using kestrava::test::bytesOf;
using kestrava::test::putBytes;
using kestrava::test::Unwritable;

// Runs the panel inside a complete main window and judges it by what a user would see: the rows
// listed, the documents opened, the files on disk, the settings saved. Each test gets a new
// Workbench and a freshly filled site folder from init; showSite then saves a folder and filter
// and brings the page to the front. Message boxes and dialogs get their answers from
// bench->prompts, so an answer must be queued before the command that asks for it. cleanup fails a
// test that met a prompt it had not foreseen.
class ExplorerPanelTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, because HOME points here for every test in the run.
    QTemporaryDir m_userHome;
    std::unique_ptr<test::Workbench> bench;
    QString m_site;

    // Looked up anew at each call, since init replaces the window and a kept pointer would dangle
    // in the next test.
    ExplorerPanel *panel() const { return bench->window->findChild<ExplorerPanel *>("ExplorerPanel"); }
    QString site(const QString &name) const { return QDir(m_site).filePath(name); }
    QAction *command(const char *name) const { return bench->window->commands().action(name); }
    // The rows in display order. The list must exist already: fichier is null until the page has
    // been shown once.
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < panel()->fichier->count(); ++row)
            names.append(panel()->fichier->item(row)->text());
        return names;
    }
    // Shows the page over the site folder with the filter numbered `filter` saved.
    void showSite(const QString &filter = "20")
    {
        // Both settings go in before the page comes to the front, because the panel builds its
        // list at that moment and starts from the saved values.
        bench->context.settings.write(setting::explorerFolder, m_site);
        bench->context.settings.write(setting::explorerFilter, filter);
        bench->window->menu->setCurrentWidget(panel()->explorateur);
        // A failed QVERIFY returns from this helper only, so the calling test would still run on.
        QVERIFY(panel()->fichier);
    }
    // Needs at least one prompt asked before it, as last() may not be called on an empty list.
    QString lastText() const { return bench->prompts.asked().last().text; }

private slots:
    // Runs once, before the first init, so no Workbench is ever built with the real home folder.
    void initTestCase() { qputenv("HOME", QFile::encodeName(m_userHome.path())); }
    void init()
    {
        bench = std::make_unique<test::Workbench>();
        m_site = QDir(bench->home.path()).filePath("site");
        QVERIFY(QDir(bench->home.path()).mkpath("site/Images"));
        // Placed beside the site folder rather than inside it, so it never shows up in a listing.
        QVERIFY(QDir(bench->home.path()).mkpath("dest"));
        // The names mix upper and lower case, a missing extension and a leading dot to exercise
        // the filters. Each content repeats the file's name, so a test can tell which file was
        // really opened.
        for (const char *name : { "INDEX.HTM", "b.php", "notes.txt", "README", ".htaccess" })
            QVERIFY(putBytes(site(name), QByteArray("contenu de ") + name));
        QVERIFY(panel());
        bench->window->show();
        // Mouse clicks and item rectangles need a window that is laid out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(bench->window.get()));
    }
    void cleanup()
    {
        // Read before the reset, since the prompts belong to the bench. If this check fails, the
        // function returns here and the next init replaces the old bench.
        QVERIFY2(bench->prompts.unexpected().isEmpty(), qPrintable(bench->prompts.unexpected().join("; ")));
        bench.reset();
    }

    void madeWhenFirstShown()
    {
        QTabWidget *menu = bench->window->menu;
        QCOMPARE(menu->tabText(0), QStringLiteral("Explorateur"));
        QVERIFY(menu->currentWidget() != panel()->explorateur);
        // The page's widgets do not exist yet; helpers that read the list would follow a null
        // pointer here.
        QVERIFY(!panel()->fichier);
        showSite();
        QCOMPARE(panel()->currentFolder(), m_site);
        QCOMPARE(panel()->lecteur->itemText(0), QStringLiteral("/"));
    }

    // A click shows the file's name, size and date on the information line, as the file stands at the
    // click rather than when the folder was listed.
    void clickShowsTheFileAsItStands()
    {
        showSite();
        QListWidget *list = panel()->fichier;
        const int row = shown().indexOf("b.php");
        QVERIFY(row >= 0);
        const auto click = [&] {
            // visualItemRect gives viewport coordinates, so the click goes to the viewport and not
            // to the list widget around it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            return bench->window->Phpinfo->text();
        };
        QString line = click();
        // init wrote "contenu de b.php": 11 characters and 5 more make the 16 bytes shown.
        QVERIFY2(line.startsWith("Fichier : b.php    Taille : 16 Octets    Modifié le : "), qPrintable(line));
        // The file grows without the folder being listed again; 2048 bytes must now read as 2 Ko.
        QVERIFY(putBytes(site("b.php"), QByteArray(2048, 'x')));
        line = click();
        QVERIFY2(line.startsWith("Fichier : b.php    Taille : 2 Ko    Modifié le : "), qPrintable(line));
    }

    void savedFilter_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("html") << "1"
                              << "html" << QStringList { "INDEX.HTM" };
        // README is left out even here, while .htaccess is listed. The order ignores case: b.php
        // comes before INDEX.HTM, which byte order would reverse.
        QTest::newRow("tous") << "20"
                              << "tous" << QStringList { ".htaccess", "b.php", "INDEX.HTM", "notes.txt" };
        QTest::newRow("not a number") << "abc"
                                      << "support" << QStringList { "b.php", "INDEX.HTM" };
        // 20 is still accepted in the row for "tous"; 21 falls back to "support", just as text
        // that is no number does.
        QTest::newRow("out of range") << "21"
                                      << "support" << QStringList { "b.php", "INDEX.HTM" };
    }
    void savedFilter()
    {
        QFETCH(QString, saved);
        QFETCH(QString, word);
        QFETCH(QStringList, listed);
        showSite(saved);
        QCOMPARE(panel()->filterWord(), word);
        QCOMPARE(shown(), listed);
        // The menu items are numbered from 1 and the index from 0, hence the added one: index 1
        // belongs to fi2.
        QVERIFY(
            bench->window->findChild<QAction *>("fi" + QString::number(explorerFilterIndex(word) + 1))->isChecked());
    }

    void filterItemsListAgainAndAreSaved()
    {
        showSite("1");
        bench->window->findChild<QAction *>("fi2")->trigger();
        QCOMPARE(shown(), QStringList { "b.php" });
        QCOMPARE(bench->context.settings.read(setting::explorerFilter), QStringLiteral("2"));
        // Choosing a filter must leave the saved folder alone.
        QCOMPARE(bench->context.settings.read(setting::explorerFolder), m_site);
    }

    void editOpensTheRealFile()
    {
        showSite("1");
        // With the html filter, INDEX.HTM is the only row, so row 0 is known.
        panel()->fichier->item(0)->setSelected(true);
        command("Editer1")->trigger();
        QCOMPARE(bench->window->documents().activePath(), site("INDEX.HTM"));
        QCOMPARE(bench->window->documents().activeEditor()->text(), QStringLiteral("contenu de INDEX.HTM"));
        // INDEX.HTM is the only file listed and is already open, so opening all must not give it a
        // second slot.
        command("Ouvrirtouslesfichiers1")->trigger();
        QCOMPARE(bench->window->documents().openSlots().size(), 2); // the untitled page and INDEX.HTM once
    }

    void linkToTheFocusedFile()
    {
        showSite("1");
        // No row is selected here, unlike in editOpensTheRealFile, yet the command still finds the
        // one listed file. Its full path serves as both the target and the text of the link.
        bench->setDocument("voir ", "");
        command("Faireunlien1")->trigger();
        QCOMPARE(bench->window->documents().activeEditor()->text(),
            "voir <a href=\"" + site("INDEX.HTM") + "\">" + site("INDEX.HTM") + "</a>");
    }

    void deleteAsksThenTrashes()
    {
        showSite("1");
        // The refusal is tried first, while the file is still there to be kept.
        bench->prompts.answer(Button::No);
        command("Supprimer3")->trigger();
        QCOMPARE(bench->prompts.asked().last().title, QStringLiteral("Suppression de fichier"));
        QVERIFY(QFile::exists(site("INDEX.HTM")));
        bench->prompts.answer(Button::Yes);
        command("Supprimer3")->trigger();
        QVERIFY(!QFile::exists(site("INDEX.HTM")));
        // The list must follow the deletion without the test asking for a refresh.
        QVERIFY(shown().isEmpty());
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("command");
        // "@/../" stands for the bench's home and any other "@" for the site folder; both are
        // known only at run time.
        QTest::addColumn<QString>("message"); // start of the message
        QTest::newRow("delete in a read-only folder") << "Supprimer3"
                                                      << "Le fichier @/INDEX.HTM n'a pas pu être supprimé : ";
        QTest::newRow("rename with a slash") << "Renommer1"
                                             << "Le nom \"../x.htm\" contient \"/\"";
        QTest::newRow("copy onto a file") << "Copiervers1"
                                          << "Le fichier " + QString("@/../dest/INDEX.HTM existe déjà");
        QTest::newRow("move onto a file") << "Deplacervers1"
                                          << "Le fichier " + QString("@/../dest/INDEX.HTM existe déjà");
    }
    void failuresAreReported()
    {
        QFETCH(QString, command);
        QFETCH(QString, message);
        // The longer mark goes first. Replacing "@" alone beforehand would leave "site/../dest" in
        // the path, where the message is expected to show "dest" directly under the home.
        message.replace("@/../", bench->home.path() + '/');
        message.replace('@', m_site);
        showSite("1");
        const QString dest = QDir(bench->home.path()).filePath("dest");
        // Present in every row, though only copy and move aim at it; the check on "older" below
        // proves it was not overwritten.
        QVERIFY(putBytes(QDir(dest).filePath("INDEX.HTM"), "older"));
        // Declared outside the branches so that the folder stays locked until the test returns,
        // and is released before the bench goes.
        std::unique_ptr<Unwritable> lock;
        if (command == "Supprimer3") {
            lock = std::make_unique<Unwritable>(m_site);
            QVERIFY(lock->isActive());
            bench->prompts.answer(Button::Yes);
        } else if (command == "Renommer1") {
            bench->prompts.answerInput(QStringLiteral("../x.htm"));
        } else {
            bench->prompts.answerFolder(dest);
        }
        // Closes the error message. It is queued after the Yes of the delete row because the
        // confirmation appears first.
        bench->prompts.answer(Button::Ok);
        // The fetched variable hides the member function of the same name, hence this->. The
        // temporary byte array lives until the whole statement ends, so the pointer stays valid
        // during the lookup.
        this->command(command.toLatin1().constData())->trigger();
        QVERIFY2(lastText().startsWith(message), qPrintable(lastText() + " / " + message));
        QCOMPARE(bytesOf(site("INDEX.HTM")), QByteArray("contenu de INDEX.HTM"));
        QCOMPARE(bytesOf(QDir(dest).filePath("INDEX.HTM")), QByteArray("older"));
        QCOMPARE(shown(), QStringList { "INDEX.HTM" });
    }

    void popupStates()
    {
        // showSite always uses the site folder, so the settings are written by hand to start in
        // the empty Images folder.
        bench->context.settings.write(setting::explorerFolder, site("Images"));
        bench->context.settings.write(setting::explorerFilter, "20");
        bench->window->menu->setCurrentWidget(panel()->explorateur);
        QVERIFY(shown().isEmpty());
        // Called directly: it brings the command states up to date without opening a real menu,
        // which would wait for the user.
        panel()->PopupMenu2Popup();
        QVERIFY(!command("Editer1")->isEnabled() && !command("Ouvrir2")->isEnabled());
        QVERIFY(!bench->window->commands().menu("Fichier2")->isEnabled());
        QVERIFY(!command("Ajouterauprojet1")->isVisible());
        QVERIFY(command("Rafraichir1")->isEnabled());

        panel()->setFolder(m_site);
        // p.kvp does not exist on disk; loading it still opens a project, and that is what makes
        // the add command visible.
        bench->window->findChild<ProjectPanel *>("ProjectPanel")->LoadProject(bench->home.path() + "/p.kvp");
        panel()->PopupMenu2Popup();
        QVERIFY(command("Editer1")->isEnabled());
        QVERIFY(command("Ajouterauprojet1")->isVisible());
        panel()->fichier->selectAll();
        command("Ajouterauprojet1")->trigger();
        // Entries are full paths in list order. The extra parentheses keep the commas between the
        // braces from splitting the macro's arguments.
        QCOMPARE(ProjectFile::readEntries(bench->home.path() + "/p.kvp"),
            (QStringList { site(".htaccess"), site("b.php"), site("INDEX.HTM"), site("notes.txt") }));
    }

    void favourites()
    {
        showSite();
        // No answer is queued, so the first addition must pass without a prompt; only the second
        // one meets the message.
        command("Ajouterledossieractifauxfavoris1")->trigger();
        bench->prompts.answer(Button::Ok);
        command("Ajouterledossieractifauxfavoris1")->trigger();
        QCOMPARE(lastText(), QStringLiteral("Le dossier actif existe déjà dans les favoris"));
        const Favourites store(bench->context.dataDir);
        QCOMPARE(store.read(), QStringList { m_site });

        QVERIFY(store.save({ m_site, site("gone") }));
        // The submenu is filled from the store at this call, so it has to follow the save above.
        panel()->PopupMenu2Popup();
        const QList<QAction *> items = bench->window->commands().menu("Dossiersfavoris1")->actions();
        QCOMPARE(items.size(), 2);
        // The current folder's own item is disabled. The missing folder keeps its item enabled,
        // because its absence is only reported when it is chosen.
        QVERIFY(!items.at(0)->isEnabled() && items.at(1)->isEnabled());
        QVERIFY(!command("Ajouterledossieractifauxfavoris1")->isEnabled());
        bench->prompts.answer(Button::Ok);
        items.at(1)->trigger();
        QCOMPARE(lastText(), QStringLiteral("Le dossier spécifié n'existe plus"));
        QCOMPARE(panel()->currentFolder(), m_site);
    }

    void organiseFavourites_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Ok rewrites the store") << true;
        QTest::newRow("Annuler keeps it") << false;
    }
    void organiseFavourites()
    {
        QFETCH(bool, ok);
        const Favourites store(bench->context.dataDir);
        QVERIFY(store.save({ "/a", "/b" }));
        // Carried out of the callback in a flag: QVERIFY returns without a value, which a lambda
        // returning a result cannot do.
        bool duplicateRefused = false;
        // The callback plays the user while the dialog is open, and its return value becomes the
        // dialog's result.
        bench->prompts.answerDialog([&](QDialog *shown) {
            auto *dialog = static_cast<TForm20 *>(shown);
            bench->prompts.answerFolder(QStringLiteral("/c"));
            dialog->Button3->click();
            // /a is already in the list, so this second addition must be refused and leave /a /b
            // /c.
            bench->prompts.answerFolder(QStringLiteral("/a"));
            bench->prompts.answer(Button::Ok);
            dialog->Button3->click();
            duplicateRefused = lastText() == QStringLiteral("Le dossier sélectionné existe déjà dans les favoris");
            dialog->favoris->setCurrentRow(0);
            dialog->SpeedButton1->click(); // the first goes to the end: /b /c /a
            dialog->favoris->setCurrentRow(1);
            dialog->Button2->click(); // /b /a
            (ok ? dialog->Button1 : dialog->Button4)->click();
            return dialog->result();
        });
        command("Organiserlesfavoris1")->trigger();
        QVERIFY(duplicateRefused);
        // Entry 0 is the dialog itself; the first folder question comes after it.
        QCOMPARE(bench->prompts.asked().at(1).title, QStringLiteral("Dossier à ajouter"));
        QCOMPARE(store.read(), (ok ? QStringList { "/b", "/a" } : QStringList { "/a", "/b" }));
        QVERIFY(panel()->favouritesDialog()->minimumSize() == QSize(533, 266));
    }
};

// Supplies a main with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(ExplorerPanelTest)
#include "tst_explorer_panel.moc"
