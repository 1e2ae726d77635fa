// Document slots through the main window: creating, switching and closing documents, the modified
// display, the questions asked on closing and the open-documents list.

#include "app/about_dialog.h"
#include "platform/editor.h"
#include "platform/text_file.h"
#include "workbench.h"
#include "workspace/document_list_dialog.h"
#include "workspace/document_page.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/status_panels.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace kestrava;

namespace {

// Tests documents through the main window, the way a user reaches them: by menu actions, buttons,
// clicks and keys. A new workbench per test starts with one untitled page in slot 1, and later
// documents take the next higher number, even after a close. Questions and file dialogs are
// answered from a queue filled before the action that asks, and cleanup() fails the test when
// something was asked without an answer waiting. The results are read back from the tabs, status
// panels, window title and document list. This helper triggers a menu action by its name.
void trigger(test::Workbench &bench, const char *name)
{
    QAction *item = bench.window->action(name);
    // An unknown name is reported as a failure with that name, and the helper returns before the
    // null pointer is used.
    QVERIFY2(item, name);
    item->trigger();
}

// What a tab or menu item reads as, once the toolkit has taken its keyboard letter out.
QString readAs(QObject *object, int child = -1)
{
    // Asks the accessibility layer, which gives the name as a screen reader gets it. A child index
    // of 0 or more picks a part of the object, such as one tab of a tab bar; -1 takes the object
    // itself.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    if (face && child >= 0)
        face = face->child(child);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no accessible object>");
}

} // namespace

// The tests are independent of each other and may be run singly, because init() gives each one its
// own window, settings and prompts.
class DocumentSlotsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_bench = std::make_unique<test::Workbench>(); }
    // Qt Test calls this after each test function and data row, also after a failed one.
    // Destroying the workbench here closes its window before the next one is built.
    void cleanup()
    {
        if (m_bench)
            QVERIFY2(m_bench->prompts.unexpected().isEmpty(), qPrintable(m_bench->prompts.unexpected().join('\n')));
        m_bench.reset();
    }

    void startsWithOneUntitledPage()
    {
        DocumentSlots &documents = m_bench->window->documents();
        // Slots are numbered from 1 and tabs from 0, so slot 1 is on tab 0 here.
        QCOMPARE(documents.openSlots(), QList<int> { 1 });
        QCOMPARE(documents.path(1), QString("Sans Titre.htm"));
        QCOMPARE(m_bench->window->p->tabText(0), QString("Sans Titre.htm"));
        QCOMPARE(m_bench->window->windowTitle(), QString("Kestrava - Sans Titre.htm"));
        QVERIFY(documents.editor(1)->text().startsWith("<html>\n<head>\n\t<title></title>"));
        QVERIFY(!documents.isModified(1));
        QCOMPARE(m_bench->window->sb->text(StatusPanels::Program), QString("Kestrava"));
        QCOMPARE(m_bench->window->sb->text(StatusPanels::Path), QString("Sans Titre.htm"));
    }

    // Each document's inner tabs along its bottom edge: "Edition" shown first, a click on "Aperçu"
    // shows the preview sheet (made then, once), a click on "Edition" brings the editor back with the
    // focus. Each document keeps its own choice.
    void innerSheetsSwitchOnClick()
    {
        // Visibility and focus are checked below, which needs the window to be really on screen
        // and active.
        QVERIFY(QTest::qWaitForWindowExposed(m_bench->window.get()));
        m_bench->window->activateWindow();
        DocumentSlots &documents = m_bench->window->documents();
        DocumentPage *first = documents.page(1);
        QVERIFY(first);
        QCOMPARE(first->objectName(), QString("document1"));
        QCOMPARE(DocumentPage::sheetCaption(DocumentPage::Edition), QString("Edition"));
        QCOMPARE(DocumentPage::sheetCaption(DocumentPage::Apercu), QString("Aperçu"));
        QCOMPARE(first->currentSheet(), int(DocumentPage::Edition));
        // The preview sheet is made on the first switch to it, not together with the page.
        QVERIFY(!first->hasPreview());
        Editor *editor = documents.editor(1);
        QVERIFY(editor->isVisible());

        // The tabs lie side by side along the bottom, below the editor.
        const QRect edition = first->sheetTabRect(DocumentPage::Edition);
        const QRect preview = first->sheetTabRect(DocumentPage::Apercu);
        QVERIFY(!edition.isEmpty() && !preview.isEmpty());
        QCOMPARE(edition.bottom(), first->rect().bottom());
        // QRect::right() is the last column inside the rectangle, so + 1 means that the two tabs
        // touch without a gap.
        QCOMPARE(preview.left(), edition.right() + 1);
        QVERIFY(editor->geometry().bottom() < edition.top());

        QSignalSpy switched(first, &DocumentPage::currentSheetChanged);
        // The click goes to the page itself at the centre of the tab's rectangle, as the tabs are
        // areas of the page and not looked up as widgets.
        QTest::mouseClick(first, Qt::LeftButton, {}, preview.center());
        QCOMPARE(first->currentSheet(), int(DocumentPage::Apercu));
        QVERIFY(first->hasPreview());
        QWidget *sheet = first->preview();
        QCOMPARE(sheet->objectName(), QString("Apercu"));
        QVERIFY(sheet->isVisible());
        QVERIFY(!editor->isVisible());
        // A click beside the tabs changes nothing.
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() - 2, edition.center().y()));
        QCOMPARE(first->currentSheet(), int(DocumentPage::Apercu));

        // Another document starts on its own "Edition" sheet; the first keeps "Aperçu".
        const int second = documents.create("Sans Titre.txt");
        QVERIFY(second > 0);
        QCOMPARE(documents.page(second)->currentSheet(), int(DocumentPage::Edition));
        documents.activate(1);
        QCOMPARE(first->currentSheet(), int(DocumentPage::Apercu));

        QTest::mouseClick(first, Qt::LeftButton, {}, edition.center());
        QCOMPARE(first->currentSheet(), int(DocumentPage::Edition));
        QVERIFY(editor->isVisible());
        QVERIFY(!sheet->isVisible());
        // Focus may arrive only after events are processed, hence the waiting form of the check.
        QTRY_VERIFY(editor->hasFocus());
        // The same widget as before: switching back hides the preview but does not delete it.
        QCOMPARE(first->preview(), sheet);
        // One signal for the switch to the preview and one for the switch back. The click beside
        // the tabs and the changes of document must send none.
        QCOMPARE(switched.count(), 2);
    }

    void editingShowsTheModifiedState()
    {
        TForm1 &window = *m_bench->window;
        QVERIFY(!window.action("Enregistrer1")->isEnabled());
        QVERIFY(!window.action("Annuler1")->isEnabled());
        m_bench->type("ab");
        QCOMPARE(window.p->tabText(0), QString("Sans Titre.htm*"));
        QCOMPARE(window.sb->text(StatusPanels::Modified), QString("Modifié"));
        QVERIFY(window.action("Enregistrer1")->isEnabled());
        QVERIFY(window.action("Annuler1")->isEnabled());
        QVERIFY(!window.action("Refaire1")->isEnabled());
        QCOMPARE(window.sb->text(StatusPanels::Line), QString("1"));
        QTRY_COMPARE(window.sb->text(StatusPanels::Column), QString("3"));

        // Each typed character is a step of its own for undo, so "ab" takes two clicks. Back at
        // the original text, the star and the modified state disappear and redo becomes available.
        window.findChild<QToolButton *>("boutonAnnuler1")->click();
        window.findChild<QToolButton *>("boutonAnnuler1")->click();
        QCOMPARE(window.p->tabText(0), QString("Sans Titre.htm"));
        QCOMPARE(window.sb->text(StatusPanels::Modified), QString());
        QVERIFY(window.action("Refaire1")->isEnabled());
        QVERIFY(!window.action("Enregistrer1")->isEnabled());
    }

    void savingClearsTheMarkAndNamesTheWindow()
    {
        TForm1 &window = *m_bench->window;
        m_bench->type("x");
        const QString target = m_bench->home.path() + "/page.htm";
        // The page has no file yet, so saving asks for a name; the queued list is what the file
        // dialog returns.
        m_bench->prompts.answerFiles({ target });
        trigger(*m_bench, "Enregistrer1");
        QCOMPARE(window.p->tabText(0), QString("page.htm"));
        QCOMPARE(window.windowTitle(), QString("Kestrava - page.htm"));
        // The status panel shows the full path, while the tab and the window title show the file
        // name alone.
        QCOMPARE(window.sb->text(StatusPanels::Path), target);
        QVERIFY(QFile::exists(target));
        QVERIFY(!window.action("Enregistrer1")->isEnabled());
    }

    void closingTheLastDocumentLeavesAnUntitledPage()
    {
        DocumentSlots &documents = m_bench->window->documents();
        trigger(*m_bench, "Fermer1");
        // The replacement page gets number 2: the number of the closed document is not used again.
        QCOMPARE(documents.openSlots(), QList<int> { 2 });
        QCOMPARE(documents.path(2), QString("Sans Titre.htm"));
        QCOMPARE(m_bench->window->p->count(), 1);
    }

    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        // saveAccepted also tells whether the file exists afterwards, so it is false where no save
        // is attempted.
        QTest::addColumn<bool>("saveAccepted");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("Non closes without saving") << int(Button::No) << false << false;
        QTest::newRow("Annuler keeps it") << int(Button::Cancel) << false << true;
        QTest::newRow("Oui and saved") << int(Button::Yes) << true << false;
        // The document would be lost: it stays open when its save is cancelled.
        QTest::newRow("Oui but save cancelled") << int(Button::Yes) << false << true;
    }

    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, saveAccepted);
        QFETCH(bool, stillOpen);
        DocumentSlots &documents = m_bench->window->documents();
        // The new page takes slot 2 and becomes active; the unmodified page in slot 1 stays open
        // behind it.
        m_bench->window->files().newHtmlPage();
        m_bench->type("changed");
        m_bench->prompts.answer(Button(answer));
        const QString target = m_bench->home.path() + "/saved.htm";
        // Only the answer Yes leads on to a file dialog. An empty list stands for a dialog that
        // was cancelled.
        if (Button(answer) == Button::Yes)
            m_bench->prompts.answerFiles(saveAccepted ? QStringList { target } : QStringList {});
        trigger(*m_bench, "FermerW");
        QCOMPARE(m_bench->prompts.asked().first().title, QString("Fichier modifié"));
        QCOMPARE(m_bench->prompts.asked().first().text,
            QString("Le fichier Sans Titre.htm a été modifié, souhaitez vous l'enregistrer avant de le fermer ?"));
        QCOMPARE(documents.isOpen(2), stillOpen);
        QCOMPARE(QFile::exists(target), saveAccepted);
        // When slot 2 closes, the remaining document in slot 1 becomes the active one.
        QCOMPARE(documents.activeSlot(), stillOpen ? 2 : 1);
    }

    void closeAllStopsAtAnnuler()
    {
        DocumentSlots &documents = m_bench->window->documents();
        trigger(*m_bench, "Fermer1"); // leaves slot 2
        for (int i = 0; i < 4; ++i)
            m_bench->window->files().newHtmlPage();
        // type() takes no slot, so each document is made active before it is changed. All five are
        // then modified and would each raise a question.
        for (int slot : documents.openSlots()) {
            documents.activate(slot);
            m_bench->type("x");
        }
        QCOMPARE(documents.openSlots(), (QList<int> { 2, 3, 4, 5, 6 }));
        // Answered in slot order: No closes 2, No closes 3, and Cancel at 4 ends the run. Slots 5
        // and 6 are not asked about, so there are three questions in total.
        m_bench->prompts.answer(Button::No);
        m_bench->prompts.answer(Button::No);
        m_bench->prompts.answer(Button::Cancel);
        trigger(*m_bench, "Toutfermer1");
        QCOMPARE(documents.openSlots(), (QList<int> { 4, 5, 6 }));
        QCOMPARE(m_bench->prompts.asked().size(), 3);
        // Here the document is named with its star, whereas the question for closing a single
        // document names it without.
        QCOMPARE(m_bench->prompts.asked().at(2).text,
            QString("Le fichier Sans Titre.htm* a été modifié, souhaitez vous l'enregistrer avant de le fermer ?"));
    }

    void closeAllKeepsDocumentsThatCouldNotBeSaved()
    {
        DocumentSlots &documents = m_bench->window->documents();
        m_bench->window->files().newHtmlPage();
        m_bench->type("x");
        // One question is expected: slot 1 is unmodified and closes silently. Slot 2 is to be
        // saved, but with the file dialog cancelled it must remain, because its text exists
        // nowhere else.
        m_bench->prompts.answer(Button::Yes);
        m_bench->prompts.answerFiles({}); // save dialog cancelled
        trigger(*m_bench, "Toutfermer1");
        QCOMPARE(documents.openSlots(), QList<int> { 2 });
    }

    void reopenedDocumentGetsANewNumber()
    {
        const QString file = m_bench->home.path() + "/a.htm";
        QVERIFY(writeFileAtomically(file, "<p>a</p>"));
        DocumentSlots &documents = m_bench->window->documents();
        // The untouched start page keeps slot 1, so the file opens in 2. After closing, the same
        // file opens in 3 and is read from disk again.
        QCOMPARE(m_bench->window->files().openFile(file), 2);
        trigger(*m_bench, "Fermer1");
        QCOMPARE(m_bench->window->files().openFile(file), 3);
        QCOMPARE(documents.openSlots(), (QList<int> { 1, 3 }));
        QCOMPARE(documents.editor(3)->text(), QString("<p>a</p>"));
    }

    void documentListShowsOpenDocumentsInSlotOrder()
    {
        TForm1 &window = *m_bench->window;
        TForm33 *list = window.documentList();
        QVERIFY(list);
        // The list stays open during the changes below, so the checks also show that it follows
        // them without being reopened.
        trigger(*m_bench, "Gestiondesfichiers1");
        QVERIFY(list->isVisible());
        QCOMPARE(list->nombre->text(), QString("1 document ouvert"));
        window.files().newHtmlPage();
        window.files().newHtmlPage();
        // Closing slot 2 of 1, 2 and 3 leaves a gap, so the second row must show the slot number 3
        // and not its position.
        window.documents().activate(2);
        trigger(*m_bench, "Fermer1");
        QCOMPARE(list->liste->count(), 2);
        QCOMPARE(list->liste2->item(0)->text(), QString("1"));
        QCOMPARE(list->liste2->item(1)->text(), QString("3"));
        QCOMPARE(list->nombre->text(), QString("2 documents ouverts"));

        // Nothing happens without a selection.
        list->liste->clearSelection();
        list->Button2->click();
        QCOMPARE(window.documents().openCount(), 2);

        // Row 0 is slot 1. The button activates that document and leaves the list open.
        list->liste->setCurrentRow(0);
        list->Button1->click();
        QCOMPARE(window.documents().activeSlot(), 1);
        QVERIFY(list->isVisible());

        // Row 1 is slot 3, which the Delete key closes; the count then returns to the singular
        // form.
        list->liste->setCurrentRow(1);
        QTest::keyClick(list->liste, Qt::Key_Delete);
        QCOMPARE(window.documents().openSlots(), QList<int> { 1 });
        QCOMPARE(list->liste->count(), 1);
        QCOMPARE(list->nombre->text(), QString("1 document ouvert"));

        list->Button3->click();
        QVERIFY(!list->isVisible());
    }

    // The list comes up ready for the keyboard, above the main window only: a modal dialog opened
    // while it shows (the About box, "Nouveau fichier") is not kept beneath it and takes the focus.
    void documentListTakesTheFocusAndStaysBelowDialogs()
    {
        TForm1 &window = *m_bench->window;
        window.files().newHtmlPage();
        window.files().newHtmlPage();
        window.documents().activate(2);
        // Makes the main window active first, so the list has to take the activation over from it.
        QApplication::setActiveWindow(&window);
        trigger(*m_bench, "Gestiondesfichiers1");
        TForm33 *list = window.documentList();
        QVERIFY(list->isVisible());
        // The window system reports activation and focus later, through events, so both are waited
        // for.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(list));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list->liste));
        // On the active document, so that the arrows move from it.
        QCOMPARE(list->liste->currentRow(), 1);
        QVERIFY(list->liste->currentItem()->isSelected());
        // A tool window with the main window as transient parent stays above that window alone.
        // The stay-on-top flag would also keep it above the dialogs.
        QVERIFY(list->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!list->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(list->windowHandle()->transientParent(), window.windowHandle());
        QCOMPARE(list->windowModality(), Qt::NonModal);

        QDialog *about = window.aboutBox();
        QVERIFY(about);
        // Modality has to be set before the box is shown to take effect.
        about->setWindowModality(Qt::ApplicationModal);
        about->show();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(about));
        QVERIFY(!list->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // A visible application-modal window would go on blocking the main window, so it is hidden
        // before the test ends.
        about->hide();
    }

    // A name with "&" reads as it is on its tab, in the list of open documents and in the recent files.
    void ampersandInANameShowsAsItIs()
    {
        TForm1 &window = *m_bench->window;
        const QString file = m_bench->file("R&D.html", "<p>r</p>");
        m_bench->prompts.answerFiles({ file });
        trigger(*m_bench, "Ouvrir1");
        QCOMPARE(window.documents().activeSlot(), 2);
        QTabBar *tabs = window.p->tabBar();
        // Child 1 is the second tab, that of slot 2. With an unescaped "&" the toolkit would take
        // "D" as the keyboard letter and the name would read "RD.html".
        QCOMPARE(readAs(tabs, 1), QString("R&D.html"));
        m_bench->type("x");
        QTRY_COMPARE(readAs(tabs, 1), QString("R&D.html*"));
        QCOMPARE(window.documents().tabCaption(2), QString("R&D.html*"));

        trigger(*m_bench, "Gestiondesfichiers1");
        TForm33 *list = window.documentList();
        QCOMPARE(list->liste->item(1)->text(), QString("R&D.html*"));

        // The recent files appear in two menus, and both have to escape the name.
        for (const char *menu : { "Fichiersrecents1", "rec" }) {
            QMenu *recent = window.findChild<QMenu *>(menu);
            QVERIFY(recent);
            QAction *first = recent->actions().first();
            // The menu draws its items with their keyboard letters: as wide as the plain text.
            const QFontMetrics metrics(recent->font());
            // The first size is measured with the keyboard marks removed, the way a menu draws
            // them. It matches the plain text only if the "&" of the name is doubled; a single one
            // would be dropped and make the text narrower.
            QCOMPARE(metrics.size(Qt::TextShowMnemonic, first->text()).width(),
                metrics.size(Qt::TextSingleLine, "  1   " + file).width());
            // The "&" before the number still has to work, so that Alt+1 picks the first file.
            QCOMPARE(QKeySequence::mnemonic(first->text()), QKeySequence(Qt::ALT | Qt::Key_1));
        }
    }

    void slotLimitRefusesNewDocuments()
    {
        // Assigning directly would build the new workbench while the old one is still alive, so
        // the old one is destroyed first.
        m_bench.reset();
        // A limit of 4 leaves three usable slots: the start page has 1, two new pages get 2 and 3,
        // and the next request returns 0.
        m_bench = std::make_unique<test::Workbench>(QString(), 4);
        FileCommands &files = m_bench->window->files();
        QCOMPARE(files.newHtmlPage(), 2);
        QCOMPARE(files.newHtmlPage(), 3);
        // Tried twice to show that a refusal uses nothing up: the second attempt gives the same
        // message and the slot count stays 3.
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_bench->prompts.answer(Button::Ok);
            QCOMPARE(files.newHtmlPage(), 0);
            QCOMPARE(m_bench->prompts.asked().last().title, QString("Mémoire insuffisante"));
            QCOMPARE(m_bench->prompts.asked().last().text,
                QString("Memoire insuffisante, pour ouvrir un nouveau fichier\n"
                        "Conseil : Enregistrez votre travail et redemarrer Kestrava"));
        }
        QCOMPARE(m_bench->window->documents().slotCount(), 3);
    }

    void quittingWithAnnulerKeepsRunningAndStoresTheState()
    {
        TForm1 &window = *m_bench->window;
        m_bench->type("x");
        window.resize(700, 500);
        m_bench->prompts.answer(Button::Cancel);
        // close() returns false when the window refuses to close, here because of the answer
        // Cancel.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(m_bench->prompts.asked().last().text,
            QString("Vous avez des fichiers modifiés, souhaitez vous enregistrer les modifications ?"));
        // The width is stored although quitting was cancelled, so the settings are written even
        // when the window stays open.
        QCOMPARE(m_bench->context.settings.readInteger("largeur"), std::optional<int>(700));
        // The status panels still follow the editor.
        m_bench->type("y");
        // Column 3 comes after "x" and "y"; it shows that the cancelled quit did not disconnect
        // the panels.
        QTRY_COMPARE(window.sb->text(StatusPanels::Column), QString("3"));

        m_bench->prompts.answer(Button::No);
        QVERIFY(window.close());
    }

    void quittingWithOuiStaysWhenASaveFails()
    {
        TForm1 &window = *m_bench->window;
        m_bench->type("x");
        m_bench->prompts.answer(Button::Yes);
        // The answer is Yes, but the file dialog is cancelled. Nothing was saved, so the window
        // must stay and the page must remain modified.
        m_bench->prompts.answerFiles({});
        QVERIFY(!window.close());
        QVERIFY(window.documents().isModified(1));
        // Queued answers are used up one by one, so the second attempt needs its own pair.
        m_bench->prompts.answer(Button::Yes);
        m_bench->prompts.answerFiles({ m_bench->home.path() + "/kept.htm" });
        QVERIFY(window.close());
        QVERIFY(QFile::exists(m_bench->home.path() + "/kept.htm"));
    }

    void bookmarksFromThePopupMenu()
    {
        TForm1 &window = *m_bench->window;
        Editor *editor = window.documents().activeEditor();
        editor->setCursorPosition(3, 2);
        window.findChild<QAction *>("Ajouterunemarque4")->trigger();
        editor->setCursorPosition(0, 0);
        editor->insert("new line\n");
        window.findChild<QAction *>("Allerlamarque4")->trigger();
        QCOMPARE(editor->caretLine(), 5);
        QCOMPARE(editor->caretColumn(), 3);
        // An unset bookmark does not move the caret.
        window.findChild<QAction *>("Allerlamarque7")->trigger();
        QCOMPARE(editor->caretLine(), 5);
    }

private:
    // Filled by init() and emptied by cleanup(); slotLimitRefusesNewDocuments() replaces it with
    // one that has a lower limit.
    std::unique_ptr<test::Workbench> m_bench;
};

QTEST_MAIN(DocumentSlotsTest)
#include "tst_document_slots.moc"
