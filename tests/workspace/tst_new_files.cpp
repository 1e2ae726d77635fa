// New documents through the main window: the menu of kinds, "Autres...", the "Nouveau fichier" window with
// its template editor, and "Enregistrer comme modèle".

#include "frame/command_set.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/new_document_commands.h"
#include "workspace/new_file_dialog.h"
#include "workspace/templates.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "file_fixtures.h"

using namespace kestrava;

namespace {

// Writes a fixture file; a failure stops the test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(test::putBytes(path, bytes));
}

QByteArray readBytes(const QString &path)
{
    return test::bytesOf(path);
}

// MatchExactly keeps "Java" from also finding "Javascript". Returns null when the list holds no
// such caption, which callers have to check before using the item.
QListWidgetItem *kindItem(TForm32 &dialog, const QString &caption)
{
    const QList<QListWidgetItem *> found = dialog.type->findItems(caption, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Clicks the row with the mouse instead of setting the current item, so the list's own selection
// signals run as for a user. visualItemRect() gives viewport coordinates, hence the click goes to
// viewport() and not to the list itself.
void clickKind(TForm32 &dialog, const QString &caption)
{
    QListWidgetItem *item = kindItem(dialog, caption);
    QVERIFY2(item, qPrintable(caption));
    QTest::mouseClick(dialog.type->viewport(), Qt::LeftButton, {}, dialog.type->visualItemRect(item).center());
}

} // namespace

// Drives the real main window through its named actions. Qt Test calls init() and cleanup() around
// each test function and each data row, so every row works on a fresh Workbench. Tests that need
// the template folder make it themselves, because its absence is itself a tested state.
class NewFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the search paths are in place when the first main
    // window loads its icons. kindAndButtonPictures() depends on this.
    void initTestCase()
    {
        // The desktop's icon folders, as on a desktop session (the offscreen platform knows none).
        QStringList folders = QIcon::themeSearchPaths();
        // With XDG_DATA_DIRS unset, the default gives the two folders /usr/local/share/icons and
        // /usr/share/icons.
        for (const QString &data : qEnvironmentVariable("XDG_DATA_DIRS", "/usr/local/share:/usr/share").split(':'))
            folders.append(data + "/icons");
        // The list began as a copy of the current paths, so this call adds folders and drops none
        // of those already known to Qt.
        QIcon::setThemeSearchPaths(folders);
    }

    void init()
    {
        m_bench = std::make_unique<test::Workbench>();
        m_data = m_bench->context.dataDir;
    }
    void cleanup()
    {
        // A question the test did not script fails it here, even when its own checks passed. The
        // check comes before the reset because the prompts belong to the bench.
        if (m_bench)
            QVERIFY2(m_bench->prompts.unexpected().isEmpty(), qPrintable(m_bench->prompts.unexpected().join('\n')));
        m_bench.reset();
    }

    // Pins the captions, order and object names of the menus. The other tests reach the entries by
    // object name through trigger(), so a renamed action breaks them too.
    void kindMenuAndTemplateMenus()
    {
        QMenu *kinds = m_bench->window->commands().menu("nouveaufichier");
        QStringList captions;
        for (QAction *item : kinds->actions())
            captions << item->text();
        // The blanks are part of the expected captions: three in front of each kind and, for Perl
        // and Vbs, a run behind. "Autres..." has none.
        QCOMPARE(captions,
            QStringList({ "   Asp", "   Cfml", "   Css", "   Standard", "   Assistant", "   Java", "   Javascript",
                "   Jsp", "   Perl        ", "   Php", "   Sql", "   Txt", "   Vbs          ", "   Wml", "   Xhtml",
                "   Xml", "Autres..." }));
        // Position 4, counted from zero, is the fifth entry, the one captioned "Assistant". It is
        // the only kind here that opens a wizard instead of a document.
        QCOMPARE(kinds->actions().at(4)->objectName(), QString("Assistant11"));
        QCOMPARE(kinds->actions().last()->objectName(), QString("Autres1"));

        // Both menus must offer the same 14 entries with the same object names. Compared with the
        // menu of kinds, "Assistant", "Txt" and "Autres..." are left out, and "Html" stands where
        // that menu says "Standard".
        for (const char *name : { "Enregistrercommemodle1", "Enregistrercommemodle2" }) {
            QStringList items;
            for (QAction *item : m_bench->window->commands().menu(name)->actions())
                items << item->objectName() + "=" + item->text();
            // Name and caption are joined as "mAsp1=Asp", so one list comparison covers both and a
            // failure shows which pair differs.
            QCOMPARE(items,
                QStringList({ "mAsp1=Asp", "mCfml5=Cfml", "mCss2=Css", "mHtml2=Html", "mJava1=Java",
                    "mJavascript3=Javascript", "mJsp3=Jsp", "mPerl1=Perl", "mPhp1=Php", "mSql1=Sql", "mVbs2=Vbs",
                    "mWml1=Wml", "mXhtml1=Xhtml", "mXml1=Xml" }));
        }
    }

    // Without a stored template the built-in PHP text is used, and the filled document still
    // counts as unmodified, so closing it has nothing to save.
    void newPhpWithoutTemplateFolder()
    {
        trigger("Php31");
        Editor *editor = activeEditor();
        QCOMPARE(path(), QString("Sans Titre.php"));
        QCOMPARE(editor->text(), QString("<?\n\n\n?>"));
        QVERIFY(!editor->isModified());
        // Creating a document only looks for a template; it must not leave an empty folder behind.
        // Opening the template page of the dialog does create it, see
        // templatePageCreatesTheFolderAndShowsAsp().
        QVERIFY(!QDir(templateFolder(m_data)).exists());
    }

    // Each row names the action to trigger, the template file put in place beforehand, its bytes,
    // and the text the new document must then show.
    void savedTemplateWins_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("expected");
        // An existing but empty file still counts as a template: the document is empty and does
        // not fall back to the built-in "<?", blank lines and "?>".
        QTest::newRow("empty PHP template") << "Php31"
                                            << "php.kvm" << QByteArray() << "";
        // The template file is not named after the kind here: Javascript reads script.kvm, so a
        // javascript.kvm would not do for this row.
        QTest::newRow("Javascript uses script") << "JSnouveau"
                                                << "script.kvm" << QByteArray("// mine") << "// mine";
        // The two bytes C3 A9 are é in UTF-8, so this row also checks that a template is decoded
        // as UTF-8 and not byte by byte.
        QTest::newRow("toolbar HTML page") << "SpeedButton1"
                                           << "html.kvm" << QByteArray("<p>\xc3\xa9</p>") << "<p>é</p>";
        // The file is present on purpose: Txt has to ignore it and give an empty document.
        QTest::newRow("Txt never has one") << "Txt11"
                                           << "txt.kvm" << QByteArray("not used") << "";
    }

    void savedTemplateWins()
    {
        QFETCH(QString, item);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, saved);
        QFETCH(QString, expected);
        // The folder has to exist before the fixture is written into it. The template is then on
        // disk before the action reads it.
        QVERIFY(ensureTemplateFolder(m_data));
        writeBytes(templateFolder(m_data) + "/" + fileName, saved);
        const int before = documents().openCount();
        trigger(item);
        // Exactly one more document is open, so the text checked next belongs to the new one and
        // not to the document the window started with.
        QCOMPARE(documents().openCount(), before + 1);
        QCOMPARE(activeEditor()->text(), expected);
        QVERIFY(!activeEditor()->isModified());
    }

    void dropDownMenuUnderTheButton()
    {
        auto *button = m_bench->find<QToolButton>("SpeedButton142");
        QVERIFY(button);
        QMenu *kinds = m_bench->window->commands().menu("nouveaufichier");
        button->click();
        // The menu may appear only after the event loop has turned, so its visibility is polled.
        // The same holds for its closing further down.
        QTRY_VERIFY(kinds->isVisible());
        QVERIFY(button->isDown());
        // Both sides are in screen coordinates. The menu's top may lie one pixel above the
        // button's lower edge, which allows for a shared border line.
        QVERIFY(kinds->geometry().top() >= button->mapToGlobal(QPoint(0, button->height())).y() - 1);
        QAction *sql = m_bench->find<QAction>("Sql11");
        QVERIFY(sql);
        // A mouse click on the entry, unlike QAction::trigger(), also makes the menu close itself,
        // and that closing is what must release the button checked below.
        QTest::mouseClick(kinds, Qt::LeftButton, {}, kinds->actionGeometry(sql).center());
        QTRY_VERIFY(!kinds->isVisible());
        QVERIFY(!button->isDown());
        QCOMPARE(path(), QString("Sans Titre.sql"));
    }

    // The optional separates two answers that look alike: an empty string is the window accepted
    // with nothing typed, no value is the window cancelled. Both must create nothing, which the
    // rows state with an empty `created`.
    void otherExtension_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("created");
        QTest::newRow("html") << std::optional<QString>("html") << "Sans Titre.html";
        QTest::newRow("empty") << std::optional<QString>("") << "";
        QTest::newRow("cancelled") << std::optional<QString>() << "";
    }

    void otherExtension()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, created);
        // A template under the typed word is not used either.
        QVERIFY(ensureTemplateFolder(m_data));
        writeBytes(templateFolder(m_data) + "/html.kvm", "<template>");
        // The open slots themselves are kept, not just their number, so the cases that create
        // nothing also notice a document replaced by another.
        const QList<int> before = documents().openSlots();
        // The answer is queued first because the question is asked while trigger() is still
        // running.
        m_bench->prompts.answerInput(answer);
        trigger("Autres1");
        const ScriptedPrompts::Asked &asked = m_bench->prompts.asked().last();
        QCOMPARE(asked.title, QString("Nouveau fichier"));
        QCOMPARE(asked.text, QString("Entrer l'extension du fichier (exemple : html)"));
        if (created.isEmpty()) {
            QCOMPARE(documents().openSlots(), before);
            return;
        }
        QCOMPARE(documents().openCount(), before.size() + 1);
        QCOMPARE(path(), created);
        // The html.kvm written above holds "<template>", so an empty text shows that this path
        // skips the templates.
        QCOMPARE(activeEditor()->text(), QString());
    }

    // One click on the OK button with a count of 3 must make three separate documents, each with
    // the template's exact bytes and none modified.
    void createsCountIdenticalDocuments()
    {
        QVERIFY(ensureTemplateFolder(m_data));
        writeBytes(templateFolder(m_data) + "/sql.kvm", "CREATE TABLE t (id INT);\r\n");
        const int before = documents().slotCount();
        // The waiting panel is visible only during the creation, so it is sampled from
        // slotCreated. The variable keeps the value seen at the last slot created.
        bool panelShown = false;
        runNewFileDialog([&](TForm32 &dialog) {
            QVERIFY(dialog.isVisible());
            clickKind(dialog, "Sql");
            dialog.combien->setValue(3);
            connect(
                &documents(), &DocumentSlots::slotCreated, &dialog, [&] { panelShown = dialog.attente->isVisible(); });
            dialog.Button2->click();
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        });
        QCOMPARE(documents().slotCount(), before + 3);
        // Slots are numbered from 1 and new ones follow the last: with a slotCount() of 1 before,
        // the three documents are in slots 2, 3 and 4.
        for (int slot = before + 1; slot <= before + 3; ++slot) {
            QCOMPARE(documents().path(slot), QString("Sans Titre.sql"));
            // Compared as raw bytes so that the CR LF of the template has to survive; a comparison
            // of plain text could hide a changed line ending.
            QCOMPARE(documents().editor(slot)->rawBytes(), QByteArray("CREATE TABLE t (id INT);\r\n"));
            QVERIFY(!documents().isModified(slot));
        }
        QVERIFY(panelShown);
        TForm32 *dialog = newFileDialog();
        QVERIFY(!dialog->attente->isVisible());
        // The bar stays at its final value after the panel is hidden, one step for each of the
        // three documents.
        QCOMPARE(dialog->attenteBar->value(), 3);
    }

    void okNeedsAKind()
    {
        const int before = documents().slotCount();
        runNewFileDialog([&](TForm32 &dialog) {
            QVERIFY(!dialog.Button2->isEnabled());
            // The 16 kinds are the entries of the drop-down menu without "Autres...". Their
            // captions carry no padding here.
            QCOMPARE(dialog.type->count(), 16);
            QCOMPARE(dialog.type->item(4)->text(), QString("Assistant"));
            // A double-click beside the kinds creates nothing and leaves the window open.
            const QPoint empty(dialog.type->viewport()->width() - 3, dialog.type->viewport()->height() - 3);
            // Guards the test itself: if a kind reached into this corner, three pixels from the
            // right and bottom edges, the double-click would land on it and prove nothing about
            // empty space.
            QVERIFY(!dialog.type->itemAt(empty));
            QTest::mouseDClick(dialog.type->viewport(), Qt::LeftButton, {}, empty);
            QVERIFY(dialog.isVisible());
            // No kind is chosen yet, so the button is disabled and click() has no effect; the
            // window must still be open.
            dialog.Button2->click();
            QVERIFY(dialog.isVisible());
            clickKind(dialog, "Css");
            QVERIFY(dialog.Button2->isEnabled());
            // Button1 closes the window without creating, even though a kind is now chosen and OK
            // would be possible.
            dialog.Button1->click();
        });
        QCOMPARE(documents().slotCount(), before);
    }

    void enterInTheCountCreates()
    {
        runNewFileDialog([&](TForm32 &dialog) {
            clickKind(dialog, "Xml");
            dialog.combien->setFocus();
            // The box already shows 1. Selecting it first makes the typed 2 replace that digit
            // instead of being added beside it.
            dialog.combien->selectAll();
            QTest::keyClicks(dialog.combien, "2");
            QTest::keyClick(dialog.combien, Qt::Key_Return);
        });
        // The window starts with one open document, and the two created ones make three.
        QCOMPARE(documents().openCount(), 3);
        QCOMPARE(path(), QString("Sans Titre.xml"));
        // No xml.kvm was written, so this is the built-in text for the kind.
        QCOMPARE(activeEditor()->text(), QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    }

    // The count is held between 1 and 1000: 5000 becomes 1000 and 0 becomes 1. The box can be
    // tested without showing the dialog, which exists as soon as the main window does.
    void countStaysInRange()
    {
        QSpinBox *count = newFileDialog()->combien;
        QCOMPARE(count->value(), 1);
        count->setValue(5000);
        QCOMPARE(count->value(), 1000);
        count->setValue(0);
        QCOMPARE(count->value(), 1);
    }

    void wizardOpensOnceAfterTheWindowHides()
    {
        int runs = 0;
        bool hiddenFirst = false;
        auto *commands = m_bench->window->findChild<NewDocumentCommands *>("newDocuments");
        QVERIFY(commands);
        // Puts a counter in place of the real wizard. Whether the dialog is hidden is noted inside
        // the call, since afterwards it would be hidden in any case.
        commands->setWizard([&] {
            ++runs;
            hiddenFirst = !newFileDialog()->isVisible();
        });
        QVERIFY(m_bench->find<QAction>("Assistant11"));
        const int before = documents().slotCount();
        runNewFileDialog([&](TForm32 &dialog) {
            clickKind(dialog, "Assistant");
            dialog.combien->setValue(5);
            dialog.Button2->click();
        });
        // The count of 5 applies to documents only: the wizard still runs once, and no slot is
        // added.
        QCOMPARE(runs, 1);
        QVERIFY(hiddenFirst);
        QCOMPARE(documents().slotCount(), before);
    }

    void templatePageCreatesTheFolderAndShowsAsp()
    {
        runNewFileDialog([&](TForm32 &dialog) {
            // Until the template page is first shown no kind is selected. Showing it creates the
            // folder, selects Asp and fills the box with that kind's built-in text.
            QCOMPARE(dialog.mtype->currentIndex(), -1);
            dialog.page->setCurrentWidget(dialog.Modele);
            QVERIFY(QDir(templateFolder(m_data)).exists());
            QCOMPARE(dialog.mtype->currentText(), QString("Asp"));
            QCOMPARE(dialog.model->toPlainText(), QString("<%\n\n\n%>"));
            dialog.Button1->click();
        });
    }

    void savedWmlTemplateIsUsed()
    {
        runNewFileDialog([&](TForm32 &dialog) {
            dialog.page->setCurrentWidget(dialog.Modele);
            dialog.mtype->setCurrentText("Wml");
            QVERIFY(dialog.model->toPlainText().contains("wml_1.1.xml"));
            dialog.model->setFocus();
            // The box holds the built-in WML text; selecting it all makes the typed text replace
            // it.
            dialog.model->selectAll();
            // Tabs go into the text; a non-breaking space stays one.
            QTest::keyClicks(dialog.model, "<wml>\t");
            dialog.model->insertPlainText(QString(QChar(0xa0)));
            QTest::keyClicks(dialog.model, "</wml>");
            // Only the first five characters are compared, because toPlainText() turns a
            // non-breaking space into an ordinary one. The exact content is checked on the saved
            // file below.
            QCOMPARE(dialog.model->toPlainText().left(5), QString("<wml>"));
            // This button saves the box as the template of the chosen kind. Button1 after it only
            // closes the window.
            dialog.SpeedButton1->click();
            dialog.Button1->click();
        });
        // The tab is one byte and the non-breaking space is C2 A0, its UTF-8 form. A save made
        // from toPlainText() would have written an ordinary space here.
        QCOMPARE(readBytes(templateFolder(m_data) + "/wml.kvm"), QByteArray("<wml>\t\xc2\xa0</wml>"));
        trigger("Wml11");
        QCOMPARE(path(), QString("Sans Titre.wml"));
        QCOMPARE(activeEditor()->rawBytes(), QByteArray("<wml>\t\xc2\xa0</wml>"));
    }

    // Restoring the default changes the box alone. Without a click on the save button, the file
    // and the next showing keep the user's own template.
    void defaultThenCloseKeepsTheFile()
    {
        QVERIFY(ensureTemplateFolder(m_data));
        writeBytes(templateFolder(m_data) + "/php.kvm", "<?php echo 1; ?>");
        runNewFileDialog([&](TForm32 &dialog) {
            dialog.page->setCurrentWidget(dialog.Modele);
            dialog.mtype->setCurrentText("Php");
            QCOMPARE(dialog.model->toPlainText(), QString("<?php echo 1; ?>"));
            dialog.SpeedButton2->click();
            QCOMPARE(dialog.model->toPlainText(), QString("<?\n\n\n?>"));
            dialog.Button1->click();
        });
        QCOMPARE(readBytes(templateFolder(m_data) + "/php.kvm"), QByteArray("<?php echo 1; ?>"));
        // The next showing reloads the saved template.
        runNewFileDialog([&](TForm32 &dialog) {
            // The combo keeps Php from the previous showing, but the text is read from the file
            // again, so the default left in the box is gone.
            QCOMPARE(dialog.mtype->currentText(), QString("Php"));
            QCOMPARE(dialog.model->toPlainText(), QString("<?php echo 1; ?>"));
            dialog.Button1->click();
        });
    }

    void importFillsTheBoxOnly()
    {
        const QString source = m_bench->home.path() + "/modele.css";
        // A lone byte E9 is not valid UTF-8, while in Latin-1 it is é. The import must therefore
        // cope with a file that is not UTF-8, as the text expected below shows.
        writeBytes(source, "body { color: #E0E0E0; } /* \xe9 */");
        runNewFileDialog([&](TForm32 &dialog) {
            dialog.page->setCurrentWidget(dialog.Modele);
            dialog.mtype->setCurrentText("Css");
            m_bench->prompts.answerFiles({ source });
            dialog.SpeedButton3->click();
            QCOMPARE(dialog.model->toPlainText(), QString("body { color: #E0E0E0; } /* é */"));
            dialog.Button1->click();
        });
        // Importing only fills the box; css.kvm would appear only after a save.
        QVERIFY(!QFile::exists(templateFolder(m_data) + "/css.kvm"));
    }

    // Escape has to work wherever the keyboard focus is, so each row gives the object name of the
    // widget that receives the key.
    void escapeClosesWithoutSaving_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("window") << "Form32";
        QTest::newRow("kinds") << "type";
        QTest::newRow("kind combo") << "mtype";
        QTest::newRow("template box") << "model";
    }

    void escapeClosesWithoutSaving()
    {
        QFETCH(QString, focus);
        QVERIFY(ensureTemplateFolder(m_data));
        writeBytes(templateFolder(m_data) + "/jsp.kvm", "<%@ page %>");
        const int before = documents().slotCount();
        runNewFileDialog([&](TForm32 &dialog) {
            dialog.page->setCurrentWidget(dialog.Modele);
            dialog.mtype->setCurrentText("Jsp");
            // Leaves an unsaved change in the box, so that a save on closing would show up in
            // jsp.kvm.
            dialog.model->setPlainText("changed");
            if (focus == "type")
                dialog.page->setCurrentWidget(dialog.TabSheet1);
            // findChild() searches below the dialog and never returns the dialog itself, hence the
            // separate case for "Form32".
            QWidget *target = focus == "Form32" ? &dialog : dialog.findChild<QWidget *>(focus);
            QVERIFY(target);
            QTest::keyClick(target, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        });
        QCOMPARE(readBytes(templateFolder(m_data) + "/jsp.kvm"), QByteArray("<%@ page %>"));
        QCOMPARE(documents().slotCount(), before);
    }

    // The messages are compared letter for letter. Their wording and the case of the kind's name
    // vary from kind to kind, so they are listed in full and not built from the name.
    void saveAsTemplate_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        QTest::newRow("Asp") << "mAsp1"
                             << "asp.kvm"
                             << "Fichier enregistrer en tant que modéle Asp";
        QTest::newRow("Vbs") << "mVbs2"
                             << "vbs.kvm"
                             << "Fichier enregistré en tant que modéle vbs";
        QTest::newRow("Javascript") << "mJavascript3"
                                    << "script.kvm"
                                    << "Fichier enregistré en tant que modéle Javascript";
        QTest::newRow("Xhtml") << "mXhtml1"
                               << "xhtml.kvm"
                               << "Fichier enregistré en tant que modéle Xhtml";
    }

    void saveAsTemplate()
    {
        QFETCH(QString, item);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        QVERIFY(ensureTemplateFolder(m_data));
        // An older template is already there, so the test also covers replacing one.
        writeBytes(templateFolder(m_data) + "/" + fileName, "old");
        // Makes the document modified and puts a non-ASCII character into it. The text is inserted
        // in front of the "<html>" the window starts with, as the bytes checked below show.
        activeEditor()->replaceSelectionOnce("é");
        const QByteArray text = activeEditor()->rawBytes();
        QVERIFY(text.startsWith("\xc3\xa9<html>"));
        m_bench->prompts.answer(Button::Ok);
        trigger(item);
        QCOMPARE(readBytes(templateFolder(m_data) + "/" + fileName), text);
        const ScriptedPrompts::Asked &asked = m_bench->prompts.asked().last();
        QCOMPARE(asked.title, QString("Modèle"));
        QCOMPARE(asked.text, message);
        QCOMPARE(asked.icon, MessageIcon::Information);
        // The document itself is untouched.
        QCOMPARE(path(), QString("Sans Titre.htm"));
        // Saving as a template must not count as saving the document: its name and its modified
        // state stay.
        QVERIFY(activeEditor()->isModified());
    }

    // Here the folder is missing on purpose. The command must show one error naming the file, with
    // no success message after it, and must not create the folder.
    void saveAsTemplateNeedsTheFolder()
    {
        m_bench->prompts.answer(Button::Ok);
        trigger("mPhp1");
        QCOMPARE(m_bench->prompts.asked().size(), 1);
        const ScriptedPrompts::Asked &asked = m_bench->prompts.asked().first();
        QCOMPARE(asked.icon, MessageIcon::Error);
        QVERIFY2(asked.text.contains("php.kvm"), qPrintable(asked.text));
        QVERIFY(!QDir(templateFolder(m_data)).exists());
    }

private:
    DocumentSlots &documents() { return m_bench->window->documents(); }
    Editor *activeEditor() { return documents().activeEditor(); }
    QString path() { return documents().path(documents().activeSlot()); }
    // The dialog can be had without being shown and is kept between showings, which is why tests
    // can read its widgets after runNewFileDialog() has returned.
    TForm32 *newFileDialog() { return m_bench->find<NewDocumentCommands>("newDocuments")->dialog(); }

private slots:
    // Each kind's picture tells it apart from the kinds whose names begin alike, and the template
    // buttons show pictures, not letters.
    void kindAndButtonPictures()
    {
        // The kinds take their pictures from the desktop's icon theme, so without one the test is
        // skipped and not failed.
        if (QIcon::fromTheme("text-html").isNull())
            QSKIP("the desktop has no icon theme");
        TForm32 *dialog = newFileDialog();
        QVERIFY(dialog);
        // Icons cannot be compared with each other, so each one is rendered at 32 x 32 and the
        // images are compared.
        QHash<QString, QImage> pictures;
        for (int row = 0; row < dialog->type->count(); ++row) {
            QListWidgetItem *item = dialog->type->item(row);
            QVERIFY2(!item->icon().isNull(), qPrintable(item->text()));
            pictures.insert(item->text(), item->icon().pixmap(32, 32).toImage());
        }
        // Needed before the comparison: value() gives a null image for a missing caption, which
        // would differ from any real picture and let the next check pass.
        QVERIFY(pictures.contains("Java") && pictures.contains("Javascript"));
        QVERIFY(pictures.value("Java") != pictures.value("Javascript"));
        for (QToolButton *button : { dialog->SpeedButton1, dialog->SpeedButton2, dialog->SpeedButton3 }) {
            QVERIFY2(!button->icon().isNull(), qPrintable(button->toolTip()));
            // An icon that is not null may still have nothing to draw, so the pixmap is checked as
            // well.
            QVERIFY2(!button->icon().pixmap(16, 16).isNull(), qPrintable(button->toolTip()));
            QVERIFY2(button->text().isEmpty(), qPrintable(button->toolTip() + " shows " + button->text()));
        }
    }

private:
    // Fires the command through its QAction, without opening the menu or finding the button that
    // shows it. An unknown name fails with that name as the message.
    void trigger(const QString &name)
    {
        auto *item = m_bench->find<QAction>(name);
        QVERIFY2(item, qPrintable(name));
        item->trigger();
    }

    // "Nouveau..." with `act` working in the shown window, as the user would.
    void runNewFileDialog(const std::function<void(TForm32 &)> &act)
    {
        QVERIFY(newFileDialog());
        // The handler has to be in place before "Nouveau1" is triggered, because it runs inside
        // that call. Whatever it returns is the dialog's result for the command, which then acts
        // on it.
        m_bench->prompts.answerDialog([&](QDialog *shown) {
            auto *dialog = qobject_cast<TForm32 *>(shown);
            if (!dialog)
                return int(QDialog::Rejected);
            // Shown for real, since mouse clicks, focus and the visibility checks need a laid-out
            // window. A failed check inside `act` leaves only `act`, so the hiding and the result
            // below still happen.
            dialog->show();
            act(*dialog);
            dialog->hide();
            return dialog->result();
        });
        const int asked = m_bench->prompts.asked().size();
        trigger("Nouveau1");
        // Guards the at() calls below: entry `asked` is the first prompt recorded after the
        // trigger, and it must be this dialog.
        QVERIFY(m_bench->prompts.asked().size() > asked);
        QCOMPARE(m_bench->prompts.asked().at(asked).kind, ScriptedPrompts::Kind::Dialog);
        QCOMPARE(m_bench->prompts.asked().at(asked).text, QString("Form32"));
    }

    // Owns the window and everything the tests reach through it; set by init() and released by
    // cleanup(), so pointers taken from it must not outlive a test.
    std::unique_ptr<test::Workbench> m_bench;
    QString m_data;
};

QTEST_MAIN(NewFilesTest)
#include "tst_new_files.moc"
