// Opening and saving documents: the dialogs, the recent-files list, dropped files, conversion and
// insertion, the encoding kept on save, and files changed by another program.

#include "frame/command_set.h"
#include "platform/editor.h"
#include "platform/text_file.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/file_types.h"
#include "workspace/recent_files.h"
#include "workspace/status_panels.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kestrava;

namespace {

// Drags `data` over `target` and drops it there, as the desktop does; whether the drop was taken.
bool dragAndDrop(QWidget *target, QMimeData *data, Qt::DropAction action = Qt::CopyAction)
{
    // The three events share one point, so the drop lands where the drag was offered.
    const QPointF at(20, 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    // The event allows both copy and move; this sets which of them is proposed to the target, copy
    // unless the caller passes another.
    enter.setDropAction(action);
    QApplication::sendEvent(target, &enter);
    // A target that refuses the enter event gets neither the move nor the drop, and the caller
    // sees false. After that point only the drop event's own acceptance decides the result; the
    // move's is not looked at.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(action);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(action);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// A file that cannot be opened gives a marker rather than an empty array, so a comparison fails
// visibly and a missing file is not mistaken for an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The C library's text for an error, in the locale the test runs with.
QString reason(int errorCode)
{
    return QString::fromLocal8Bit(std::strerror(errorCode));
}

// Reads the time through stat() because QFileInfo stops at the millisecond, while the
// replaced-file test needs nanoseconds. The structure starts zeroed, so a path that stat() cannot
// reach gives time zero.
struct timespec modifiedAt(const QString &path)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

// Sets the access time and the modification time to the same value, to the nanosecond. The result
// must be checked: false means the file kept its old times.
bool setModified(const QString &path, struct timespec modified)
{
    const struct timespec times[2] = { modified, modified };
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// How another program changes a file without changing its size or its time as shown to the second.
enum class Change { CopyKeepingTimes, RewriteInTheSameMillisecond };

} // namespace

// Lets Change be used as a test data column and fetched with QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Change)

namespace { } // namespace

// Each test scripts the answers to the dialogs first, then triggers the command, and afterwards
// inspects what was asked, the document slots and the bytes on disk. Answers are queued in the
// order the questions will come. A slot with a _data twin runs once for each row of that table.
class FileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row, so settings, prompts and documents do
    // not carry over. The new window already has one untitled document in slot 1, which is why the
    // first file opened by a test gets slot 2.
    void init()
    {
        m_bench = std::make_unique<test::Workbench>();
        m_files = &m_bench->window->files();
        m_documents = &m_bench->window->documents();
    }

    // A question that no test had scripted an answer for is reported here, which is how tests
    // without any check of their own on the prompts still fail. The list belongs to the workbench,
    // so it must be read before the reset.
    void cleanup()
    {
        QVERIFY2(m_bench->prompts.unexpected().isEmpty(), qPrintable(m_bench->prompts.unexpected().join('\n')));
        m_bench.reset();
    }

    // b is already open in slot 2 while slot 1 is active. Choosing a, b and c must give a slot 3
    // and c slot 4, with no second slot for b; c comes last, so it ends up active.
    void openDialogActivatesOpenFilesAndOpensTheOthers()
    {
        const QString a = file("a.htm", "a"), b = file("b.php", "b"), c = file("c.css", "c");
        QCOMPARE(m_files->openFile(b), 2);
        m_documents->activate(1);
        m_bench->prompts.answerFiles({ a, b, c });
        m_bench->window->action("Ouvrir1")->trigger();
        QCOMPARE(m_documents->openSlots(), (QList<int> { 1, 2, 3, 4 }));
        QCOMPARE(m_documents->path(3), a);
        QCOMPARE(m_documents->path(4), c);
        QCOMPARE(m_documents->activeSlot(), 4);
        // The open dialog offers its 23 types, on "Tous les fichiers supportés" at first.
        const FileRequest asked = m_bench->prompts.asked().last().file;
        QCOMPARE(asked.filters.size(), 23);
        // Type indexes count from 0: of the 23 types, 21 is the one for supported files and 22,
        // the last, is "Tous".
        QCOMPARE(asked.filterIndex, 21);
        QVERIFY(asked.multiple);
        QVERIFY(asked.filters.at(0).startsWith("Fichiers html (.htm, *.html) (*.htm *.html *.vtml *.vtm)"));
        QCOMPARE(asked.filters.at(2), QString("Fichiers cgi (*.cgi) (*.cgi)"));
        // The type chosen is kept for the rest of the run.
        m_bench->prompts.answerFiles({}, 4);
        // Type 4 is answered together with an empty file list, so the choice is kept even though
        // nothing was opened. The next dialog must start on 4 instead of 21.
        m_files->openWithDialog();
        m_bench->prompts.answerFiles({});
        m_files->openWithDialog();
        QCOMPARE(m_bench->prompts.asked().last().file.filterIndex, 4);
    }

    void recentList_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("expected");
        const QStringList ten = { "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10" };
        QTest::newRow("empty") << QStringList() << "/a" << QStringList { "/a" };
        // A path already in the list keeps its place; adding it does not move it to the front.
        QTest::newRow("already fourth stays fourth") << ten << "/4" << ten;
        // The list has ten places: "/new" takes the first, the others move down by one, and "/10"
        // has nowhere to go.
        QTest::newRow("new pushes the tenth out")
            << ten << "/new" << QStringList { "/new", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9" };
        QTest::newRow("case matters") << QStringList { "/A.htm" } << "/a.htm" << QStringList { "/a.htm", "/A.htm" };
        // A free place moves down with the others, so no path is ever listed twice.
        QTest::newRow("gap moves down") << QStringList { "/1", "", "/3" } << "/n"
                                        << QStringList { "/n", "/1", "", "/3" };
    }

    void recentList()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, added);
        QFETCH(QStringList, expected);
        // The settings keys are numbered from 1, f1 to f10, while the list index starts at 0. They
        // are written before the RecentFiles object is made.
        for (int k = 0; k < stored.size(); ++k)
            m_bench->context.settings.write(QStringLiteral("f%1").arg(k + 1), stored.at(k));
        const RecentFiles recent(m_bench->context.settings);
        recent.add(added);
        // Adding the same path a second time must change nothing, since it is listed by then.
        recent.add(added);
        // The list can come back padded with empty places up to ten. Only the empty ones at the
        // end, beyond the expected length, are trimmed, so the gap in the middle of the last row
        // is still compared.
        QStringList entries = recent.entries();
        while (entries.size() > expected.size() && entries.last().isEmpty())
            entries.removeLast();
        QCOMPARE(entries, expected);
    }

    void recentMenusFollowTheList()
    {
        TForm1 &window = *m_bench->window;
        QMenu *submenu = window.commands().menu("Fichiersrecents1");
        QVERIFY(!submenu->menuAction()->isVisible());
        QVERIFY(!window.action("Fichiersrecents")->isEnabled());
        const QString a = file("a.htm", "a"), b = file("b.htm", "b");
        // The files open in this order, so b is the latest and stands first in the menus, with a
        // second.
        m_bench->prompts.answerFiles({ a, b });
        window.action("Ouvrir1")->trigger();
        QVERIFY(submenu->menuAction()->isVisible());
        QVERIFY(window.action("Fichiersrecents")->isEnabled());
        // The same list feeds two sets of actions, f1 onwards and recf1 onwards, so one name from
        // each set is checked.
        QCOMPARE(window.findChild<QAction *>("f1")->text(), "  &1   " + b);
        QCOMPARE(window.findChild<QAction *>("recf2")->text(), "  &2   " + a);
        QVERIFY(window.findChild<QAction *>("f2")->isVisible());
        QVERIFY(!window.findChild<QAction *>("f3")->isVisible());
        // In the tenth caption the ampersand stands before the 0, which makes 0 the shortcut key;
        // 1 already belongs to the first entry.
        QCOMPARE(RecentFiles::caption(10, "/x"), QString("1&0   /x"));

        // A file that no longer exists: a message, and the entry stays.
        QVERIFY(QFile::remove(a));
        m_bench->prompts.answer(Button::Ok);
        // a.htm is still open in a tab, yet the message comes: the file's existence on disk counts
        // before the open document does.
        window.findChild<QAction *>("f2")->trigger();
        QCOMPARE(m_bench->prompts.asked().last().title, QString("Fichier inexistant"));
        QCOMPARE(m_bench->prompts.asked().last().text, QString("Le fichier spécifié n'existe plus"));
        QCOMPARE(m_files->recentFiles().entries().at(1), a);

        // Opening an entry that is open activates its tab.
        m_documents->activate(1);
        window.findChild<QAction *>("f1")->trigger();
        QCOMPARE(m_documents->path(m_documents->activeSlot()), b);
        // Still the untitled document, a and b: the entry activated a tab without adding one.
        QCOMPARE(m_documents->openCount(), 3);

        window.action("Viderlaliste1")->trigger();
        // An emptied list still has its ten places, each an empty string.
        QCOMPARE(m_files->recentFiles().entries(), QStringList(10, QString()));
        QVERIFY(!submenu->menuAction()->isVisible());
    }

    void saveDialogFollowsTheMode_data()
    {
        // "type" is the index the save dialog must open on, and "saved" the name after the default
        // extension is added. A name typed without an extension gets the one that goes with the
        // mode, so "deck" in Wap becomes "deck.wml"; "page.inc" already has one and stays as
        // typed. A mode the program does not know falls back to type 0 and "htm".
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("php") << "Php" << 1 << "page"
                             << "page.php";
        QTest::newRow("php3 keeps a typed extension") << "Php3" << 1 << "page.inc"
                                                      << "page.inc";
        QTest::newRow("wml documents") << "Wap" << 17 << "deck"
                                       << "deck.wml";
        QTest::newRow("text") << "Txt" << 18 << "notes"
                              << "notes.txt";
        QTest::newRow("javascript") << "Script" << 10 << "app"
                                    << "app.js";
        QTest::newRow("unknown word") << "Cfml5" << 0 << "x"
                                      << "x.htm";
        // Python, Ini and Tcl types keep the default extension of the type chosen before.
        QTest::newRow("python keeps the previous") << "Python" << 0 << "y"
                                                   << "y.htm";
    }

    void saveDialogFollowsTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        // The lambda holds its own copy of the mode, so it does not depend on the local variable
        // of this test.
        m_files->setModeProvider([mode] { return mode; });
        m_bench->type("x");
        m_bench->prompts.answerFiles({ m_bench->home.path() + "/" + typed });
        // The document has no file yet, so a plain save has to ask for a name.
        QVERIFY(m_files->save(1));
        const FileRequest asked = m_bench->prompts.asked().last().file;
        QCOMPARE(asked.filters.size(), 22);
        QCOMPARE(asked.filterIndex, type);
        QCOMPARE(m_documents->path(1), m_bench->home.path() + "/" + saved);
        QVERIFY(QFile::exists(m_documents->path(1)));
        // Saving under a new name puts the file at the top of the recent list, as opening does.
        QCOMPARE(m_files->recentFiles().entries().first(), m_documents->path(1));
    }

    void choosingATypeChangesTheDefaultExtension()
    {
        m_files->setModeProvider([] { return QStringLiteral("Php"); });
        m_bench->type("x");
        // The mode alone would have given "notes.php"; the type picked in the dialog wins over it,
        // so the name becomes "notes.txt".
        m_bench->prompts.answerFiles({ m_bench->home.path() + "/notes" }, 18); // "Fichier texte (*.txt)"
        QVERIFY(m_files->saveAs(1));
        QCOMPARE(m_documents->path(1), m_bench->home.path() + "/notes.txt");
        // A Python document opens the dialog on the HTML type ("htm"); choosing "Fichier Python (*.py)"
        // keeps that extension.
        m_files->setModeProvider([] { return QStringLiteral("Python"); });
        m_bench->prompts.answerFiles({ m_bench->home.path() + "/other" }, 19);
        QVERIFY(m_files->saveAs(1));
        QCOMPARE(m_documents->path(1), m_bench->home.path() + "/other.htm");
    }

    void saveAllGoesOnAfterACancelledSave()
    {
        const QString a = file("a.htm", "a");
        QCOMPARE(m_files->openFile(a), 2);
        // Typing goes in at the cursor, which is at the start of a freshly opened document. That
        // is why the saved file holds "Aa" and not "aA".
        m_bench->type("A");
        m_documents->activate(1);
        m_bench->type("untitled");
        m_bench->prompts.answerFiles({}); // the untitled document's dialog is cancelled
        // Slot 1 needs a name and its dialog is cancelled, so it stays modified; slot 2 has a path
        // and must be saved all the same.
        m_bench->window->action("Toutenregistrer1")->trigger();
        QVERIFY(m_documents->isModified(1));
        QVERIFY(!m_documents->isModified(2));
        QCOMPARE(contents(a), QByteArray("Aa"));
    }

    void convertingATextFile()
    {
        const QString text = file("notes.txt", "a\r\nb\r\n");
        m_bench->prompts.answerFiles({ text });
        m_bench->window->action("Convertirunfichiertexte1")->trigger();
        QCOMPARE(m_bench->prompts.asked().last().file.filters, QStringList { "Fichier texte (*.txt)" });
        const int slot = m_documents->activeSlot();
        // The result is a new document with an untitled name, not notes.txt, so the text file is
        // not the one a save would write to.
        QCOMPARE(m_documents->path(slot), QString("Sans Titre.htm"));
        // Each line of the source gets its own <br>, and the CRLF line ends read as plain newlines
        // in the expected text. The line end after "b" closes that line and does not add an empty
        // one with a further <br>.
        QCOMPARE(m_documents->editor(slot)->text(),
            QString("<html>\n<head>\n      <title></title>\n</head>\n\n<body>\n\na<br>\nb<br>\n\n</body>\n\n</html>"));
        QVERIFY(!m_documents->isModified(slot));
    }

    void insertingAFileAfterTheSelection()
    {
        const QString part = file("part.htm", "<b>\n</b>");
        QCOMPARE(m_files->openFile(file("crlf.htm", "one\r\ntwo\r\n")), 2);
        Editor *editor = m_documents->editor(2);
        // Selects "one", the first three characters of the first line. The inserted file must
        // follow it, not replace it.
        editor->setSelection(0, 0, 0, 3);
        m_bench->prompts.answerFiles({ part });
        m_bench->window->action("Insererunfichier1")->trigger();
        // The part was written with a bare LF, but the document uses CRLF, so the inserted line
        // end is converted. The raw bytes are compared because they show this.
        QCOMPARE(editor->rawBytes(), QByteArray("one<b>\r\n</b>\r\ntwo\r\n"));
        // A single undo has to take back the whole insertion.
        editor->undo();
        QCOMPARE(editor->rawBytes(), QByteArray("one\r\ntwo\r\n"));
    }

    void droppedFilesOpenEvenWhenOpen()
    {
        const QString a = file("a.htm", "a");
        QCOMPARE(m_files->openFile(a), 2);
        m_bench->prompts.answer(Button::Ok);
        // Unlike the open dialog, a drop opens a in a second slot although slot 2 already has it.
        // The missing file gives a message and takes no slot, so three are open at the end.
        m_files->openDropped({ a, m_bench->home.path() + "/missing.htm" });
        QCOMPARE(m_documents->openSlots(), (QList<int> { 1, 2, 3 }));
        QCOMPARE(m_documents->path(3), a);
        QCOMPARE(m_bench->prompts.asked().last().text,
            "Impossible d'afficher le contenu du fichier " + m_bench->home.path() + "/missing.htm");
    }

    // Files dropped on a document's text open like files dropped elsewhere on the window, and the
    // text they were dropped on is left alone; a file manager sends their paths as text too.
    void filesDroppedOnTheText_data()
    {
        // With text in the data as well, the editor could insert the paths as if they were dragged
        // text; the second row checks that the files win.
        QTest::addColumn<bool>("withText");
        QTest::newRow("addresses only") << false;
        QTest::newRow("addresses and their text") << true;
    }

    void filesDroppedOnTheText()
    {
        QFETCH(bool, withText);
        const QString a = file("a.htm", "<p>a</p>"), b = file("b.css", "p {}");
        m_bench->setDocument("text");
        Editor *target = m_documents->activeEditor();
        auto *data = new QMimeData;
        data->setUrls({ QUrl::fromLocalFile(a), QUrl::fromLocalFile(b) });
        if (withText)
            data->setText(a + "\n" + b);
        // The drag goes to the viewport because in a scrolling widget that is the child under the
        // pointer.
        QVERIFY(dragAndDrop(target->viewport(), data));
        delete data;
        // The files may open only after the drop event has returned, hence the wait. The data is
        // already deleted by then, so the paths must have been taken out of it during the drop
        // itself.
        QTRY_COMPARE(m_documents->openSlots(), (QList<int> { 1, 2, 3 }));
        QCOMPARE(m_documents->path(2), a);
        QCOMPARE(m_documents->path(3), b);
        QCOMPARE(m_documents->activeSlot(), 3);
        QCOMPARE(m_documents->editor(3)->text(), QString("p {}"));
        QCOMPARE(m_bench->window->sb->text(StatusPanels::Mode), QString("Css"));
        QCOMPARE(target->text(), QString("text"));
        // A second RecentFiles on the same settings sees what the window stored; b opened last, so
        // it comes first.
        QCOMPARE(RecentFiles(m_bench->context.settings).entries().mid(0, 2), (QStringList { b, a }));
    }

    // Text dragged from another document (or a web address from a browser) still goes into the text.
    void textDroppedOnTheTextIsInserted_data()
    {
        QTest::addColumn<bool>("withAddress");
        QTest::newRow("text") << false;
        QTest::newRow("web address") << true;
    }

    void textDroppedOnTheTextIsInserted()
    {
        QFETCH(bool, withAddress);
        m_bench->setDocument("");
        Editor *target = m_documents->activeEditor();
        auto *data = new QMimeData;
        // The address is a web page and not a local file, so there is nothing to open and the text
        // beside it must be inserted.
        if (withAddress)
            data->setUrls({ QUrl("https://example.org/page.html") });
        data->setText("<b>gras</b>");
        QVERIFY(dragAndDrop(target->viewport(), data));
        delete data;
        QCOMPARE(m_documents->openSlots(), QList<int> { 1 });
        QCOMPARE(target->text(), QString("<b>gras</b>"));
    }

    // Shown without their details, the dialogs' types read as their captions, each once, and each
    // still filters by its patterns.
    void typeListsReadAsTheirCaptions_data()
    {
        // "row" is the index in the filter list and "matches" a file name the type must accept.
        // Some names, such as a.vtml, a.inc and a.hpp, are not covered by the caption, so they
        // only match if the hidden patterns are still in use.
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("matches");
        const QStringList open = file_types::openFilters(), save = file_types::saveFilters();
        QTest::newRow("open html") << open << 0 << "Fichiers html (.htm, *.html)"
                                   << "a.vtml";
        QTest::newRow("open cgi") << open << 2 << "Fichiers cgi (*.cgi)"
                                  << "a.cgi";
        QTest::newRow("open php") << open << 1 << "Fichiers php (*.php, *.php?)"
                                  << "a.inc";
        QTest::newRow("open tcl") << open << 20 << "Fichier Tcl (*.tcl)"
                                  << "a.tcl";
        QTest::newRow("open supported") << open << 21 << "Tous les fichiers supportés"
                                        << "a.py";
        QTest::newRow("open all") << open << 22 << "Tous"
                                  << "Makefile";
        QTest::newRow("save C") << save << 7 << "Fichiers C/C++ (*.c;*.cpp)"
                                << "a.hpp";
        QTest::newRow("save text") << save << 18 << "Fichier texte (*.txt)"
                                   << "a.txt";
    }

    void typeListsReadAsTheirCaptions()
    {
        QFETCH(QStringList, filters);
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(QString, matches);
        QFileDialog dialog;
        // The type list is looked up as a child combo box, which exists only in Qt's own dialog
        // and not in the desktop's.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
        auto *types = dialog.findChild<QComboBox *>("fileTypeCombo");
        QVERIFY(types);
        QCOMPARE(types->count(), filters.size());
        QCOMPARE(types->itemText(row), caption);
        // The filter is passed whole, patterns included, and still has to select the row that
        // shows only its caption.
        dialog.selectNameFilter(filters.at(row));
        QCOMPARE(types->currentIndex(), row);
        // The dialog then names the chosen type by its caption alone.
        QCOMPARE(dialog.selectedNameFilter(), caption);
        // The patterns come from the last parentheses.
        const QString patterns = filters.at(row).section('(', -1).chopped(1);
        bool found = false;
        for (const QString &pattern : patterns.split(' '))
            found = found || QRegularExpression::fromWildcard(pattern).match(matches).hasMatch();
        QVERIFY2(found, qPrintable(patterns));
    }

    void unreadableFileLeavesNoSlot()
    {
        m_bench->prompts.answer(Button::Ok);
        // The home folder itself is passed: it exists but cannot be read as a file, which gives
        // the system error EISDIR. Slots count from 1, so 0 means that none was taken.
        QCOMPARE(m_files->openFile(m_bench->home.path()), 0);
        QCOMPARE(m_documents->openSlots(), QList<int> { 1 });
        QCOMPARE(m_bench->prompts.asked().last().text,
            QString::fromUtf8("Impossible d'ouvrir « %1 » : %2").arg(m_bench->home.path(), reason(EISDIR)));
    }

    void aFailedSaveIsOneSentence()
    {
        // The file functions name the file and give the system's reason, in the user's language; the
        // message is that sentence alone.
        const QString target = m_bench->home.path() + "/gone/page.htm";
        m_bench->type("x");
        // The folder "gone" is never created, so writing there fails with ENOENT. The first answer
        // gives the name, the second closes the error message.
        m_bench->prompts.answerFiles({ target });
        m_bench->prompts.answer(Button::Ok);
        QVERIFY(!m_files->saveAs(1));
        const ScriptedPrompts::Asked &asked = m_bench->prompts.asked().last();
        QCOMPARE(asked.icon, MessageIcon::Error);
        QCOMPARE(asked.text, QString::fromUtf8("Impossible d'enregistrer « %1 » : %2").arg(target, reason(ENOENT)));
        // After a failed save the document must still count as modified, or its text could be lost
        // on closing.
        QVERIFY(m_documents->isModified(1));
    }

    void encodingIsKeptAndShown()
    {
        // The byte 0xE9 is é in Windows-1252 and is not valid UTF-8 where it stands, so the file
        // can be told apart from a UTF-8 one.
        const QString latin = file("latin.htm", "caf\xe9\r\n");
        QCOMPARE(m_files->openFile(latin), 2);
        QCOMPARE(m_bench->window->sb->text(StatusPanels::Format), QString("Windows-1252 · CRLF"));
        m_documents->editor(2)->insert(QString::fromUtf8("été"));
        QVERIFY(m_files->save(2));
        // The literal is split because a hexadecimal escape takes as many digits as follow it: c,
        // a and f would otherwise be read as part of \xe9.
        QCOMPARE(contents(latin),
            QByteArray("\xe9t\xe9"
                       "caf\xe9\r\n"));
        // A character Windows-1252 cannot hold is never dropped: Kestrava offers UTF-8.
        m_documents->editor(2)->insert(QString::fromUtf8("→"));
        m_bench->prompts.answer(Button::Yes);
        QVERIFY(m_files->save(2));
        // Accepting UTF-8 re-encodes the whole file, so the é that was one byte on disk is now C3
        // A9. The arrow comes first because it was inserted at the start, before the earlier text.
        // The CRLF line end is kept.
        QCOMPARE(contents(latin),
            QByteArray("→\xc3\xa9t\xc3\xa9"
                       "caf\xc3\xa9\r\n"));
        QCOMPARE(m_bench->window->sb->text(StatusPanels::Format), QString("UTF-8 · CRLF"));
    }

    void fileChangedByAnotherProgram()
    {
        const QString page = file("page.htm", "old");
        QCOMPARE(m_files->openFile(page), 2);
        // Stands in for the other program; it bypasses the document, which still holds "old".
        QVERIFY(writeFileAtomically(page, "new from elsewhere"));
        // Saving over it asks first.
        m_bench->type("mine ");
        m_bench->prompts.answer(Button::No);
        QVERIFY(!m_files->save(2));
        QCOMPARE(contents(page), QByteArray("new from elsewhere"));
        // Activating the document offers to reload it.
        m_bench->prompts.answer(Button::Yes);
        // The No given to the save does not silence this question. Answering Yes replaces the
        // text, typed words included, with what is on disk.
        m_files->checkDiskChange(2);
        QCOMPARE(m_documents->editor(2)->text(), QString("new from elsewhere"));
        QVERIFY(!m_documents->isModified(2));
        // Asked once per change.
        m_files->checkDiskChange(2);
        // Both scripted answers were used up, and the second check had none waiting for it.
        QCOMPARE(m_bench->prompts.pending(), 0);
    }

    void enterLosesNothing_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("typed");
        QTest::newRow("saving over the other program's change") << true << true;
        QTest::newRow("reloading over unsaved changes") << false << true;
        // Nothing of the user's to lose: Enter takes the other program's version.
        QTest::newRow("reloading an unchanged document") << false << false;
    }

    void enterLosesNothing()
    {
        QFETCH(bool, saving);
        QFETCH(bool, typed);
        const QString page = file("page.htm", "old");
        QCOMPARE(m_files->openFile(page), 2);
        QVERIFY(writeFileAtomically(page, "theirs"));
        if (typed)
            m_bench->type("mine ");
        // Taken after the typing, so it includes any unsaved words; the editor must still show
        // exactly this if they were typed.
        const QString ours = m_documents->editor(2)->text();
        // Enter presses whichever button is the default, so this test pins down the default for
        // each case: keep both versions when there are unsaved changes, reload when there are
        // none.
        m_bench->prompts.answerEnter();
        if (saving)
            QVERIFY(!m_files->save(2));
        else
            m_files->checkDiskChange(2);
        QCOMPARE(m_bench->prompts.asked().size(), 1);
        QCOMPARE(m_bench->prompts.asked().last().title, QString("Fichier modifié"));
        // Both versions are still there: the other program's on disk, the user's in the editor.
        QCOMPARE(contents(page), QByteArray("theirs"));
        QCOMPARE(m_documents->editor(2)->text(), typed ? ours : QString("theirs"));
        QCOMPARE(m_documents->isModified(2), typed);
    }

    void replacedFileIsNoticed_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("afterOwnSave");
        // The button travels as an int, which needs no metatype declaration, and is turned back
        // with Button(answer). The two values of afterOwnSave and three cases each make six rows.
        QTest::addColumn<int>("answer");
        for (const bool afterOwnSave : { false, true }) {
            const char *when = afterOwnSave ? ", after a save" : "";
            QTest::addRow("copy keeping the times%s, kept", when)
                << Change::CopyKeepingTimes << afterOwnSave << int(Button::No);
            QTest::addRow("copy keeping the times%s, replaced", when)
                << Change::CopyKeepingTimes << afterOwnSave << int(Button::Yes);
            QTest::addRow("rewrite in the same millisecond%s, kept", when)
                << Change::RewriteInTheSameMillisecond << afterOwnSave << int(Button::No);
        }
    }

    void replacedFileIsNoticed()
    {
        QFETCH(Change, change);
        QFETCH(bool, afterOwnSave);
        QFETCH(int, answer);
        const QString page = file("page.htm", "old1");
        // A time well inside its millisecond, so that a rewrite can keep the millisecond.
        QVERIFY(setModified(page, { 1700000000, 123000100 }));
        QCOMPARE(m_files->openFile(page), 2);
        if (afterOwnSave) {
            m_bench->type("x");
            QVERIFY(m_files->save(2));
        }
        // Read from disk after the optional save, so the size is right in both cases: "old1" has 4
        // bytes, "xold1" has 5. The other program's content is made just as long.
        const QByteArray ours = contents(page);
        const struct timespec reference = modifiedAt(page);
        const QDateTime shownTime = QFileInfo(page).lastModified();

        const QByteArray theirs(ours.size(), 'n');
        if (change == Change::CopyKeepingTimes) {
            // A copy made elsewhere with the same size and times, moved over the file.
            const QString copy = file("copy.htm", theirs);
            // The time is set before the rename, which leaves a file's modification time alone.
            // Under the name page there is then a different file with the same size and time.
            QVERIFY(setModified(copy, reference));
            QVERIFY(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(page).constData()) == 0);
        } else {
            // The same file rewritten, its time 100 nanoseconds away within the same millisecond.
            QFile same(page);
            QVERIFY(same.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(same.write(theirs), theirs.size());
            // The file must be closed before its time is set, since data still buffered would be
            // written on closing and change the time again.
            same.close();
            // The step goes towards the middle of the millisecond so that it cannot leave it. With
            // 123000100 the remainder is 100, so the time becomes 123000200; a remainder of 999950
            // would go down to 999850, where adding 100 would pass into the next millisecond.
            const long step = reference.tv_nsec % 1000000 < 500000 ? 100 : -100;
            QVERIFY(setModified(page, { reference.tv_sec, reference.tv_nsec + step }));
        }
        // Size and time, to the millisecond, are as they were.
        QCOMPARE(QFileInfo(page).size(), qint64(ours.size()));
        QCOMPARE(QFileInfo(page).lastModified(), shownTime);

        m_bench->type("y");
        const QByteArray mine = m_documents->editor(2)->rawBytes();
        m_bench->prompts.answer(Button(answer));
        QCOMPARE(m_files->save(2), answer == int(Button::Yes));
        QCOMPARE(m_bench->prompts.asked().size(), 1);
        QCOMPARE(m_bench->prompts.asked().last().title, QString("Fichier modifié"));
        // Yes writes the user's bytes over the other version; No leaves that version on disk and
        // the document modified.
        QCOMPARE(contents(page), answer == int(Button::Yes) ? mine : theirs);
        QCOMPARE(m_documents->isModified(2), answer != int(Button::Yes));
    }

    void deeplyNestedRecentListLeftAlone()
    {
        // Well-formed, 10,000 levels deep: no list any desktop writes, and rewriting it would take
        // the disk. It belongs to other programs too, so nobody is told.
        const QByteArray nested = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">"
            + QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000) + "</xbel>\n";
        // The folder may not exist yet in a new home, and the list has to be in place before a
        // document is opened.
        QVERIFY(QDir().mkpath(m_bench->home.dataHome()));
        const QString list = m_bench->home.dataHome() + "/recently-used.xbel";
        QVERIFY(writeFileAtomically(list, nested));
        // The document itself must open as usual; only the desktop's list is passed over, byte for
        // byte unchanged.
        QCOMPARE(m_files->openFile(file("page.htm", "a")), 2);
        QCOMPARE(contents(list), nested);
        QVERIFY(m_bench->prompts.asked().isEmpty());
    }

    void ownSavesAskNothing()
    {
        const QString page = file("page.htm", "a");
        QCOMPARE(m_files->openFile(page), 2);
        // Each save puts a new file in place of the old one; none of them is another program's.
        for (const char *typed : { "b", "c", "d" }) {
            m_bench->type(typed);
            QVERIFY(m_files->save(2));
            // Must find nothing new: the state remembered for the file has to be renewed by each
            // save, or the program's own replacement would look like a foreign change.
            m_files->checkDiskChange(2);
        }
        // Each letter is typed after the previous one and before the original "a", so the cursor
        // keeps its place through the saves.
        QCOMPARE(contents(page), QByteArray("bcda"));
        QVERIFY(m_bench->prompts.asked().isEmpty());
    }

private:
    QString file(const QString &name, const QByteArray &bytes) const { return m_bench->file(name, bytes); }

    std::unique_ptr<test::Workbench> m_bench;
    // Both pointers are borrowed from the workbench's window. init() sets them again for each
    // test, and they must not be used once cleanup() has released the workbench.
    FileCommands *m_files = nullptr;
    DocumentSlots *m_documents = nullptr;
};

// Creates the application object and runs the tests. The class is defined in a .cpp file, so its
// generated moc code has to be included at the end, after the definition.
QTEST_MAIN(FileCommandsTest)
#include "tst_file_commands.moc"
