// The custom buttons in the main window: loading the bar, a click writing its text into the active
// document, and the list opened from the menu and from the page's own button.

#include "insertion/custom_button_commands.h"
#include "insertion/custom_button_dialog.h"
#include "insertion/custom_button_list_dialog.h"
#include "insertion/custom_buttons_bar.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace kestrava;

namespace {

// Drives the custom buttons through a real main window and compares what ends up in the document.
// A test builds a Bench, saves slots through the store and calls loadButtons, since the bar is
// filled from the store at that point. It then clicks a button and reads the active editor's
// bytes. Dialogs are answered by callbacks queued in the prompts before the click that opens them,
// so a whole chain of windows runs inside one call.
struct Bench
{
    // Must stay the first member: the two pointers below are initialised from its window, and
    // members are built in declaration order.
    test::Workbench bench;
    CustomButtonCommands *buttons = bench.window->findChild<CustomButtonCommands *>(QStringLiteral("customButtons"));
    CustomButtonsBar *bar = bench.window->findChild<CustomButtonsBar *>(QStringLiteral("customButtonsBar"));

    // Writes a 16x16 red PNG into the bench's home and returns its path. A failed save gives an
    // empty path, so the test fails later on the missing icon.
    QString image(const QString &name)
    {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QString path = bench.home.path() + QLatin1Char('/') + name;
        return picture.save(path, "PNG") ? path : QString();
    }
    Editor *editor() const { return bench.window->documents().activeEditor(); }
};

} // namespace

class CustomButtonCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void createdWithTheMainWindow()
    {
        Bench fixture;
        QVERIFY(fixture.buttons);
        QVERIFY(fixture.bar);
        QCOMPARE(fixture.bar, fixture.buttons->bar());
        // The dialogs come the first time they are needed; the list edits through the same editor.
        QVERIFY(!fixture.bench.window->findChild<TForm25 *>(QStringLiteral("Form25")));
        // Both lookups have to come before listDialog(), because that call creates the two
        // dialogs.
        QVERIFY(!fixture.bench.window->findChild<TForm26 *>(QStringLiteral("Form26")));
        TForm26 *list = fixture.buttons->listDialog();
        QVERIFY(list);
        QCOMPARE(fixture.bench.window->findChild<TForm25 *>(QStringLiteral("Form25")), fixture.buttons->editorDialog());
        // A second call hands back the same dialog instead of building another.
        QCOMPARE(fixture.buttons->listDialog(), list);
        QCOMPARE(fixture.buttons->store().iniPath(),
            fixture.bench.home.configHome() + QStringLiteral("/Kestrava/Kestrava.ini"));
    }

    void loadingFollowsTheStore()
    {
        Bench fixture;
        // Saving through this copy still reaches the bar's data, as loadButtons below picks up
        // both slots.
        const CustomButtonStore store = fixture.buttons->store();
        QVERIFY(store.save(
            1, { true, QStringLiteral("Gras"), fixture.image(QStringLiteral("gras.png")), QStringLiteral("<b>") }));
        QVERIFY(
            store.save(2, { true, QStringLiteral("Perdu"), QStringLiteral("/nulle/part.bmp"), QStringLiteral("<i>") }));
        fixture.buttons->loadButtons();

        // isVisibleTo asks whether the button would show if the bar did, so the result does not
        // depend on the window being on screen.
        QVERIFY(fixture.bar->B1->isVisibleTo(fixture.bar));
        QCOMPARE(fixture.bar->B1->toolTip(), QStringLiteral("Gras"));
        QVERIFY(!fixture.bar->B1->icon().isNull());
        // A slot whose image file does not exist stays usable: the button is shown with the letter
        // X in place of an icon.
        QVERIFY(fixture.bar->B2->isVisibleTo(fixture.bar));
        QCOMPARE(fixture.bar->B2->text(), QStringLiteral("X"));
        for (int slot = 3; slot <= CustomButtonStore::kSlots; ++slot)
            QVERIFY(!fixture.bar->button(slot)->isVisibleTo(fixture.bar));
    }

    void clickWritesTheTextAfterTheSelection_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("crlfDocument");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one line") << "<br>" << false << QByteArray("<p>mot<br></p>");
        QTest::newRow("lines typed here")
            << "<ul>\n<li></li>\n</ul>" << false << QByteArray("<p>mot<ul>\n<li></li>\n</ul></p>");
        QTest::newRow("lines from Windows")
            << "<ul>\r\n<li></li>\r\n</ul>" << false << QByteArray("<p>mot<ul>\n<li></li>\n</ul></p>");
        // Mixed endings on purpose: the lone \n and the \r\n both come out as \r\n, so an existing
        // pair must not become \r\r\n.
        QTest::newRow("CRLF document") << "a\nb\r\nc" << true << QByteArray("<p>mota\r\nb\r\nc</p>");
    }

    void clickWritesTheTextAfterTheSelection()
    {
        QFETCH(QString, stored);
        QFETCH(bool, crlfDocument);
        QFETCH(QByteArray, expected);
        Bench fixture;
        QVERIFY(fixture.buttons->store().save(1, { true, QStringLiteral("Un"), QStringLiteral("/x.bmp"), stored }));
        fixture.buttons->loadButtons();
        Editor *editor = fixture.editor();
        QVERIFY(editor);
        editor->setRawBytes("<p>mot</p>");
        // Set before the click, because the inserted text takes the line ending the document has
        // at that moment.
        editor->setLineEnding(crlfDocument ? LineEnding::CrLf : LineEnding::Lf);
        // Columns 3 to 6 cover "mot", after the three characters of "<p>". The expected bytes keep
        // "mot" and put the text behind it, so the selection is not replaced.
        editor->setSelection(0, 3, 0, 6);

        fixture.bar->B1->click();
        QCOMPARE(editor->rawBytes(), expected);
        QVERIFY(!editor->hasSelectedText());
        // One click is one undo step.
        editor->undo();
        QCOMPARE(editor->rawBytes(), QByteArray("<p>mot</p>"));
    }

    void eachButtonWritesItsOwnSlot()
    {
        Bench fixture;
        const CustomButtonStore store = fixture.buttons->store();
        for (int slot = 1; slot <= CustomButtonStore::kSlots; ++slot)
            QVERIFY(store.save(slot,
                { true, QString::number(slot), QStringLiteral("/x.bmp"),
                    QStringLiteral("[") + QString::number(slot) + QStringLiteral("]") }));
        fixture.buttons->loadButtons();
        Editor *editor = fixture.editor();
        editor->setRawBytes({});
        // The clicks are out of slot order and include two-digit slots, so a button wired to the
        // wrong slot changes the result. Each text lands after the previous one, giving
        // [15][2][10].
        fixture.bar->B15->click();
        fixture.bar->B2->click();
        fixture.bar->B10->click();
        QCOMPARE(editor->rawBytes(), QByteArray("[15][2][10]"));
    }

    void emptyTextWritesNothing()
    {
        Bench fixture;
        const CustomButtonStore store = fixture.buttons->store();
        QVERIFY(store.save(1, { true, QStringLiteral("Vide"), QStringLiteral("/x.bmp"), QString() }));
        fixture.buttons->loadButtons();
        Editor *editor = fixture.editor();
        editor->setRawBytes("texte");
        // The caret sits between "te" and "xte", where a stray write would show up.
        editor->setCursorPosition(0, 2);
        fixture.bar->B1->click();
        QCOMPARE(editor->rawBytes(), QByteArray("texte"));
        // Unchanged bytes are not enough: an empty insertion must not mark the document as
        // modified either.
        QVERIFY(!editor->isModified());
    }

    void listOpensFromMenuAndPage_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Boutons personnalisés...") << true;
        QTest::newRow("SpeedButton125") << false;
    }

    void listOpensFromMenuAndPage()
    {
        QFETCH(bool, fromMenu);
        Bench fixture;
        QVERIFY(fixture.buttons->store().save(
            1, { true, QStringLiteral("Gras"), QStringLiteral("/x.bmp"), QStringLiteral("<b>") }));
        QStringList listed;
        // Runs while the list is open, which is why the rows are copied out here. No button is
        // pressed, and the list's current result is returned as it stands.
        fixture.bench.prompts.answerDialog([&](QDialog *dialog) {
            auto *list = static_cast<TForm26 *>(dialog);
            for (int row = 0; row < list->ListeScript->count(); ++row)
                listed.append(list->ListeScript->item(row)->text());
            return list->result();
        });
        if (fromMenu)
            fixture.bench.window->action("Boutons1")->trigger();
        else
            fixture.bar->SpeedButton125->click();
        QCOMPARE(fixture.bench.prompts.asked().size(), 1);
        QCOMPARE(fixture.bench.prompts.asked().first().text, QStringLiteral("Form26"));
        QCOMPARE(listed, QStringList { QStringLiteral("Gras") });
        // Closing the list loaded the bar again.
        QVERIFY(fixture.bar->B1->isVisibleTo(fixture.bar));
    }

    void addingThenDeletingReloadsTheBar()
    {
        Bench fixture;
        const QString image = fixture.image(QStringLiteral("ajout.png"));
        ScriptedPrompts &prompts = fixture.bench.prompts;
        // Answers are used in the order they are queued. This one serves the list; its click on
        // Button2 opens the editor, which takes the next answer before the click returns.
        prompts.answerDialog([](QDialog *dialog) {
            static_cast<TForm26 *>(dialog)->Button2->click();
            return dialog->result();
        });
        prompts.answerDialog([&](QDialog *dialog) {
            auto *editor = static_cast<TForm25 *>(dialog);
            editor->nom->setText(QStringLiteral("Ajouté"));
            editor->icone->setText(image);
            editor->script->setPlainText(QStringLiteral("<ajout>"));
            editor->Button1->click();
            return editor->result();
        });
        fixture.bench.window->action("Boutons1")->trigger();
        QVERIFY(fixture.bar->B1->isVisibleTo(fixture.bar));
        QCOMPARE(fixture.bar->B1->toolTip(), QStringLiteral("Ajouté"));
        QVERIFY(!fixture.bar->B1->icon().isNull());

        // The click on Button3 asks for confirmation, so the Yes queued after this callback must
        // be in place before SpeedButton125 is clicked.
        prompts.answerDialog([&](QDialog *dialog) {
            auto *list = static_cast<TForm26 *>(dialog);
            list->ListeScript->setCurrentRow(0);
            list->Button3->click();
            list->Button1->click();
            return dialog->result();
        });
        prompts.answer(Button::Yes);
        fixture.bar->SpeedButton125->click();
        QVERIFY(!fixture.bar->B1->isVisibleTo(fixture.bar));
        // Together these two checks show that no prompt came without an answer and that no queued
        // answer was left over.
        QVERIFY(prompts.unexpected().isEmpty());
        QCOMPARE(prompts.pending(), 0);
    }
};

QTEST_MAIN(CustomButtonCommandsTest)
#include "tst_custom_button_commands.moc"
