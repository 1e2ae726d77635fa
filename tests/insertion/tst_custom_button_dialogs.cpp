// The custom buttons' windows on their own: the bar's loading, the button dialog's checks and image
// rule, and the list dialog's adding, modifying and deleting, driven through scripted prompts.

#include "insertion/custom_button_dialog.h"
#include "insertion/custom_button_list_dialog.h"
#include "insertion/custom_buttons_bar.h"
#include "platform/ini_file.h"
#include "platform/scripted_prompts.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kestrava;

namespace {

// Runs the bar and the two dialogs without a main window, on settings kept in a temporary folder.
// Each test builds a fresh Fixture, fills some slots, queues answers in the scripted prompts and
// then opens a dialog or clicks a button. A callback given to answerDialog acts as the user while
// its dialog is open, and the value it returns becomes the dialog's result. The list opens the
// shared editor itself, so a test that adds or modifies queues the list's callback first and the
// editor's second. Checks then look at the store, the widgets and the record of what was asked.
struct Fixture
{
    // The order of the members matters: the paths come from dir, the store from ini and settings,
    // and both dialogs from the store and prompts. Destruction runs backwards, so the dialogs go
    // before what they were given and the folder goes last.
    QTemporaryDir dir;
    QString ini = dir.path() + QStringLiteral("/Kestrava.ini");
    SettingsKey settings { dir.path() + QStringLiteral("/Kestrava.conf") };
    CustomButtonStore store { ini, settings.subKey(QStringLiteral("Script")) };
    ScriptedPrompts prompts;
    TForm25 editor { store, prompts };
    // The list is handed the fixture's own editor, so tests can watch that same object for signals
    // and leftover text.
    TForm26 list { store, prompts, &editor };

    // A generated picture of that size in that format.
    QString image(int width, int height, const char *format = "PNG")
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The name comes from size and format, so 16 by 16 in "PNG" gives 16x16.png. Asking again
        // for the same size and format overwrites the same file.
        const QString path = dir.path()
            + QStringLiteral("/%1x%2.%3").arg(width).arg(height).arg(QString::fromLatin1(format).toLower());
        return picture.save(path, format) ? path : QString();
    }
    // Writes raw bytes under a chosen name, which lets a test make a file with an image extension
    // and no image inside. The path is empty if opening or writing fails.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return {};
        return path;
    }
    // Builds a complete button whose name and text carry the number, such as "bouton 2" and "texte
    // 2", so a mixed-up slot shows in a comparison. The icon is a real file, which lets an editor
    // opened on the slot be saved without choosing another.
    CustomButton button(int n)
    {
        const QString tag = QString::number(n);
        return { true, QStringLiteral("bouton ") + tag, image(16, 16), QStringLiteral("texte ") + tag };
    }
    // Fills slots 1 to count with no gap. A failed QVERIFY leaves this helper only; the calling
    // test is marked as failed but goes on running.
    void fill(int count)
    {
        for (int slot = 1; slot <= count; ++slot)
            QVERIFY(store.save(slot, button(slot)));
    }
    // Reads the rows from the fixture's list, which is the same object a callback receives as its
    // dialog.
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < list.ListeScript->count(); ++row)
            names.append(list.ListeScript->item(row)->text());
        return names;
    }
    // The last thing asked, as "title|text" for a message.
    QString lastMessage() const
    {
        const auto &asked = prompts.asked();
        // A dialog or file choice as the latest entry also gives an empty string, so an older
        // message is never mistaken for the last one.
        if (asked.isEmpty() || asked.last().kind != ScriptedPrompts::Kind::Message)
            return {};
        return asked.last().title + QLatin1Char('|') + asked.last().text;
    }
    int dialogsAsked(const QString &objectName) const
    {
        int count = 0;
        // The comparison counts as 0 or 1, so the sum is the number of dialogs recorded under that
        // object name.
        for (const auto &asked : prompts.asked())
            count += asked.kind == ScriptedPrompts::Kind::Dialog && asked.text == objectName;
        return count;
    }
};

} // namespace

class CustomButtonDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void barLoadsTheStoredButtons()
    {
        Fixture fixture;
        // Index 0 is slot 1, so buttons[4] below belongs to B5. Entries not filled in here are
        // default ones, and their buttons are expected to be hidden.
        QList<CustomButton> buttons(CustomButtonStore::kSlots);
        buttons[0] = { true, QStringLiteral("Image"), fixture.image(20, 20), QStringLiteral("a") };
        // This and two later entries reach the same fallback by different routes: a file that is
        // missing, a file that is not an image, and a bare relative word.
        buttons[1] = { true, QStringLiteral("Sans image"), fixture.dir.path() + QStringLiteral("/parti.bmp"), {} };
        buttons[2] = { true, QStringLiteral("Pas une image"), fixture.file(QStringLiteral("faux.png"), "texte"), {} };
        // Has a valid image but is not in use, so its button must be hidden for that reason alone.
        buttons[3] = { false, QStringLiteral("Caché"), fixture.image(16, 16), QStringLiteral("b") };
        buttons[4] = { true, QStringLiteral("Relatif"), QStringLiteral("defaut"), {} };
        CustomButtonsBar bar;
        QCOMPARE(bar.SpeedButton125->toolTip(), QStringLiteral("Personnaliser les boutons de cet onglet"));
        bar.load(buttons);

        QVERIFY(bar.B1->isVisibleTo(&bar));
        QCOMPARE(bar.B1->toolTip(), QStringLiteral("Image"));
        QVERIFY(!bar.B1->icon().isNull());
        QCOMPARE(bar.B1->text(), QString());
        for (QToolButton *noImage : { bar.B2, bar.B3, bar.B5 }) {
            QVERIFY(noImage->isVisibleTo(&bar));
            QVERIFY(noImage->icon().isNull());
            QCOMPARE(noImage->text(), QStringLiteral("X"));
        }
        QCOMPARE(bar.B3->toolTip(), QStringLiteral("Pas une image"));
        for (int slot = 4; slot <= CustomButtonStore::kSlots; ++slot) {
            // Slot 5 is in use with an unusable icon and was checked above; slot 4 and those from
            // 6 up must be hidden.
            if (slot != 5)
                QVERIFY2(!bar.button(slot)->isVisibleTo(&bar), qPrintable(bar.button(slot)->objectName()));
        }

        // Loading again follows the store: the image went away, and the first slot fell out of use.
        QVERIFY(QFile::remove(buttons[0].icon));
        // The same list is loaded a second time, so the old icon has to be cleared and replaced by
        // X, not merely left alone.
        bar.load(buttons);
        QCOMPARE(bar.B1->text(), QStringLiteral("X"));
        QVERIFY(bar.B1->icon().isNull());
        buttons[0].inUse = false;
        bar.load(buttons);
        QVERIFY(!bar.B1->isVisibleTo(&bar));

        QSignalSpy clicked(&bar, &CustomButtonsBar::buttonClicked);
        bar.B2->click();
        QCOMPARE(clicked.size(), 1);
        // The signal carries the slot number counted from 1, not the index in the list: B2 sends
        // 2.
        QCOMPARE(clicked.first().first().toInt(), 2);
    }

    void saveChecksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon"); // "image": a real picture; otherwise a path as typed
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");

        // With everything empty the message is about the name, which fixes the name as the first
        // check.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "Veuillez entrer le nom"
                                 << "nom";
        QTest::newRow("no name") << ""
                                 << "image"
                                 << "<hr>"
                                 << "Veuillez entrer le nom"
                                 << "nom";
        QTest::newRow("no icon") << "Règle"
                                 << ""
                                 << "<hr>"
                                 << "Veuillez entrer le chemin de l'icone"
                                 << "icone";
        // Two faults at once settle the order: the empty text is reported before the file is
        // looked for, so the missing icon is not mentioned yet.
        QTest::newRow("no text, icon missing") << "Règle"
                                               << "/nulle/part.bmp"
                                               << ""
                                               << "Veuillez entrer le contenu"
                                               << "script";
        QTest::newRow("icon missing") << "Règle"
                                      << "/nulle/part.bmp"
                                      << "<hr>"
                                      << "Le chemin de l'icone spécifié n'est pas correct"
                                      << "icone";
        // A folder exists on disk, so testing for existence alone would let this row through.
        QTest::newRow("icon is a folder") << "Règle"
                                          << "folder"
                                          << "<hr>"
                                          << "Le chemin de l'icone spécifié n'est pas correct"
                                          << "icone";
        QTest::newRow("icon path relative") << "Règle"
                                            << "defaut"
                                            << "<hr>"
                                            << "Le chemin de l'icone spécifié n'est pas correct"
                                            << "icone";
    }

    void saveChecksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        Fixture fixture;
        // The data function has no fixture, so it holds the words "image" and "folder", and they
        // are swapped for real paths in the temporary folder here.
        if (icon == QLatin1String("image"))
            icon = fixture.image(16, 16);
        else if (icon == QLatin1String("folder"))
            icon = fixture.dir.path();
        TForm25 &editor = fixture.editor;
        editor.nom->setText(name);
        editor.icone->setText(icon);
        editor.script->setPlainText(text);
        // The dialog is shown directly and not through editSlot, so the slot number is put in by
        // hand. It matches the slot checked at the end.
        editor.num->setNum(1);
        editor.show();
        // Keyboard focus is given only within an active window, so the focus check further down
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // Queued before the click, because the message is asked and answered while the click is
        // being handled.
        fixture.prompts.answer(Button::Ok);
        QTest::mouseClick(editor.Button1, Qt::LeftButton);

        QCOMPARE(fixture.lastMessage(), QStringLiteral("Kestrava|") + message);
        QCOMPARE(fixture.prompts.asked().last().icon, MessageIcon::Information);
        QVERIFY(fixture.prompts.unexpected().isEmpty());
        // Retries for a while, as focus may settle only after events are processed. With no
        // focused widget the name is empty, which avoids reading through a null pointer.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focused);
        QVERIFY(editor.isVisible());
        QVERIFY(!fixture.store.button(1).inUse);
        // The ini file must not even have been created, which is stronger than slot 1 reading as
        // unused.
        QVERIFY(!QFile::exists(fixture.ini));
    }

    void saveWritesTheSlotAndEmptiesTheDialog()
    {
        Fixture fixture;
        const QString image = fixture.image(32, 32, "BMP");
        QSignalSpy closed(&fixture.editor, &TForm25::closed);
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            auto *editor = static_cast<TForm25 *>(dialog);
            // QVERIFY cannot be used in a callback that returns a value, so a wrong starting state
            // returns -1 and makes the comparison with Accepted fail.
            if (editor->slot() != 4 || !editor->nom->text().isEmpty() || !editor->script->toPlainText().isEmpty())
                return -1;
            editor->nom->setText(QStringLiteral("Liste"));
            editor->icone->setText(image);
            editor->script->setPlainText(QStringLiteral("<ul>\n\t<li></li>\n</ul>"));
            editor->Button1->click();
            return editor->result();
        });
        // Without a stored button to show, the editor opens with empty fields for slot 4.
        QCOMPARE(fixture.editor.editSlot(4, std::nullopt), int(QDialog::Accepted));

        const CustomButton saved = fixture.store.button(4);
        QVERIFY(saved.inUse);
        QCOMPARE(saved.name, QStringLiteral("Liste"));
        QCOMPARE(saved.icon, image);
        // Line breaks and the tab must survive being written to the settings and read back.
        QCOMPARE(saved.script, QStringLiteral("<ul>\n\t<li></li>\n</ul>"));
        QCOMPARE(closed.size(), 1);
        // The dialog object is reused, so text left behind here would appear the next time it
        // opens.
        QCOMPARE(fixture.editor.nom->text(), QString());
        QCOMPARE(fixture.editor.icone->text(), QString());
        QCOMPARE(fixture.editor.script->toPlainText(), QString());
        QVERIFY(fixture.prompts.unexpected().isEmpty());
    }

    void cancellingWritesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Annuler") << false;
        QTest::newRow("Escape in the text") << true;
    }

    void cancellingWritesNothing()
    {
        QFETCH(bool, escape);
        Fixture fixture;
        fixture.fill(2);
        // Taken before the dialog runs, so it can serve both as the content to edit and as the
        // reference afterwards.
        const CustomButton stored = fixture.store.button(2);
        QSignalSpy closed(&fixture.editor, &TForm25::closed);
        QStringList shown;
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            auto *editor = static_cast<TForm25 *>(dialog);
            // Copied while the dialog is open, because closing it empties the fields.
            shown = { editor->nom->text(), editor->icone->text(), editor->script->toPlainText() };
            // An edit is needed for the test to mean anything: without it, a cancel that saved
            // would leave the same name in the slot.
            editor->nom->setText(QStringLiteral("changé"));
            if (escape) {
                editor->show();
                // Escape is sent to the text field and not to the dialog, so the test covers the
                // key being pressed while the user is typing.
                editor->script->setFocus();
                QTest::keyClick(editor->script, Qt::Key_Escape);
            } else {
                editor->Button2->click();
            }
            return editor->result();
        });
        QCOMPARE(fixture.editor.editSlot(2, stored), int(QDialog::Rejected));
        QCOMPARE(shown, (QStringList { stored.name, stored.icon, stored.script }));
        QCOMPARE(fixture.store.button(2).name, stored.name);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!fixture.editor.isVisible());
        QCOMPARE(fixture.editor.nom->text(), QString());
    }

    void imageRule_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("32x32 png") << 32 << 32 << QByteArray("PNG") << true;
        QTest::newRow("16x16 bmp") << 16 << 16 << QByteArray("BMP") << true;
        // Small and narrow pictures pass: there is an upper limit of 32 on each side, but no
        // demand for a square or for exactly 16x16.
        QTest::newRow("1x32 jpeg") << 1 << 32 << QByteArray("JPEG") << true;
        // 16 times 64 is 1024, the same area as 32 times 32, so this row fails only if each side
        // is measured by itself.
        QTest::newRow("16x64 bmp") << 16 << 64 << QByteArray("BMP") << false;
        // This row and the next go one pixel over on one side at a time, so both the width and the
        // height must be checked.
        QTest::newRow("33x32 png") << 33 << 32 << QByteArray("PNG") << false;
        QTest::newRow("32x33 png") << 32 << 33 << QByteArray("PNG") << false;
    }

    void imageRule()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QByteArray, format);
        QFETCH(bool, accepted);
        Fixture fixture;
        const QString path = fixture.image(width, height, format.constData());
        QVERIFY(!path.isEmpty());
        TForm25 &editor = fixture.editor;
        // A path is already in the field, so the refused case can prove that the field is emptied
        // and not just left untouched.
        editor.icone->setText(QStringLiteral("/ancienne/image.bmp"));
        fixture.prompts.answerFiles({ path });
        // A refused picture brings up a message that needs an answer; an accepted one asks nothing
        // more.
        if (!accepted)
            fixture.prompts.answer(Button::Ok);
        editor.SpeedButton1->click();

        const auto &asked = fixture.prompts.asked();
        QCOMPARE(asked.first().kind, ScriptedPrompts::Kind::OpenFiles);
        QCOMPARE(asked.first().title, QStringLiteral("Choississez une image de 16x16"));
        const QString filter = asked.first().file.filters.value(0);
        QVERIFY2(
            filter.contains(QStringLiteral("*.bmp")) && filter.contains(QStringLiteral("*.png")), qPrintable(filter));
        QVERIFY(fixture.prompts.unexpected().isEmpty());
        if (accepted) {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(editor.icone->text(), path);
            QVERIFY(editor.ico->isVisibleTo(&editor));
            // The preview keeps the picture's own size, so a 1x32 picture is not stretched.
            QCOMPARE(editor.ico->pixmap().size(), QSize(width, height));
        } else {
            QCOMPARE(
                fixture.lastMessage(), QStringLiteral("Kestrava|Vous devez choisir une image de 32x32 pixel maximum"));
            QCOMPARE(asked.last().icon, MessageIcon::Information);
            QCOMPARE(editor.icone->text(), QString());
            QVERIFY(!editor.ico->isVisibleTo(&editor));
        }
    }

    void imageChoiceCancelledOrUnreadable()
    {
        Fixture fixture;
        TForm25 &editor = fixture.editor;
        const QString kept = fixture.image(8, 8);
        editor.icone->setText(kept);
        // An empty list of files stands for a cancelled choice, which leaves the current path as
        // it was and shows no message.
        fixture.prompts.answerFiles({});
        editor.SpeedButton1->click();
        QCOMPARE(editor.icone->text(), kept);
        QCOMPARE(fixture.prompts.asked().size(), 1);
        // The picture dialog starts at the image already chosen.
        QCOMPARE(fixture.prompts.asked().first().file.directory, kept);

        // Unlike a cancelled choice, a file that cannot be read as an image empties the field and
        // hides the preview. Its message has the error icon, where a picture that is too large
        // gets the information icon.
        fixture.prompts.answerFiles({ fixture.file(QStringLiteral("abime.png"), "pas une image") });
        fixture.prompts.answer(Button::Ok);
        editor.SpeedButton1->click();
        QCOMPARE(fixture.prompts.asked().last().kind, ScriptedPrompts::Kind::Message);
        QCOMPARE(fixture.prompts.asked().last().icon, MessageIcon::Error);
        QCOMPARE(editor.icone->text(), QString());
        QVERIFY(!editor.ico->isVisibleTo(&editor));
        QVERIFY(fixture.prompts.unexpected().isEmpty());
    }

    void listShowsTheButtonsInUse()
    {
        Fixture fixture;
        fixture.fill(4);
        // Switches slot 2 off directly in the ini file, leaving a gap the dialogs would not make
        // themselves: slots 1, 3 and 4 remain in use.
        QVERIFY(IniFile(fixture.ini).writeString(QStringLiteral("B2"), QStringLiteral("affiche"), QStringLiteral("0")));
        QSignalSpy closed(&fixture.list, &TForm26::closed);
        QStringList shown;
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            shown = fixture.listed();
            return dialog->result();
        });
        // A stale row is planted before opening, so the list must be cleared before it is filled
        // or this text would appear in shown.
        fixture.list.ListeScript->addItem(QStringLiteral("reste d'avant"));
        QCOMPARE(fixture.list.showList(), int(QDialog::Rejected));
        QCOMPARE(shown,
            (QStringList { QStringLiteral("bouton 1"), QStringLiteral("bouton 3"), QStringLiteral("bouton 4") }));
        QCOMPARE(closed.size(), 1);
        // Each entry stands for its own slot, past the one left out by hand.
        fixture.list.ListeScript->setCurrentRow(1);
        QCOMPARE(fixture.list.selectedSlot(), 3);
        QCOMPARE(fixture.dialogsAsked(QStringLiteral("Form26")), 1);
        QCOMPARE(fixture.prompts.asked().first().title, QStringLiteral("Liste des boutons personnalisés"));
    }

    void addOpensTheEditorForTheNextSlot_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("insertKey");
        QTest::newRow("none, Ajouter") << 0 << false;
        // The upper edge: with fourteen buttons the next slot is 15, the last one that can be
        // added.
        QTest::newRow("fourteen, Ajouter") << 14 << false;
        QTest::newRow("three, Insert key") << 3 << true;
    }

    void addOpensTheEditorForTheNextSlot()
    {
        QFETCH(int, count);
        QFETCH(bool, insertKey);
        Fixture fixture;
        fixture.fill(count);
        const QString image = fixture.image(24, 24);
        QSignalSpy editorClosed(&fixture.editor, &TForm25::closed);
        int editedSlot = 0;
        // Starts as true so that the check below fails if the callback never gets past the click.
        bool listOpenAfterEditor = true;
        // The callback for the list comes first. Its key or click opens the editor, so the second
        // callback runs to its end before the next line here is reached.
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            auto *list = static_cast<TForm26 *>(dialog);
            list->show();
            // The key is sent as a release with no press before it, so the list has to react to
            // the release for this row to pass.
            if (insertKey)
                QTest::keyRelease(list->ListeScript, Qt::Key_Insert);
            else
                list->Button2->click();
            // Read after the editor has finished, still inside the list's callback: adding a
            // button also closes the list.
            listOpenAfterEditor = list->isVisible();
            return list->result();
        });
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            auto *editor = static_cast<TForm25 *>(dialog);
            editedSlot = editor->slot();
            editor->nom->setText(QStringLiteral("nouveau"));
            editor->icone->setText(image);
            editor->script->setPlainText(QStringLiteral("<nouveau>"));
            editor->Button1->click();
            return editor->result();
        });
        fixture.list.showList();

        // The new button goes right after those in use: three filled slots give slot 4.
        QCOMPARE(editedSlot, count + 1);
        QVERIFY(!listOpenAfterEditor);
        QCOMPARE(editorClosed.size(), 1);
        QCOMPARE(fixture.store.usedSlots().size(), count + 1);
        QCOMPARE(fixture.store.button(count + 1).name, QStringLiteral("nouveau"));
        QVERIFY(fixture.prompts.unexpected().isEmpty());
    }

    void addRefusedWithFifteenButtons()
    {
        Fixture fixture;
        fixture.fill(15);
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            auto *list = static_cast<TForm26 *>(dialog);
            // Queued inside the callback, just before the click that brings up the refusal.
            fixture.prompts.answer(Button::Ok);
            list->Button2->click();
            return list->result();
        });
        fixture.list.showList();
        QCOMPARE(fixture.lastMessage(), QStringLiteral("Kestrava|Vous ne pouvez plus ajouter de script"));
        QCOMPARE(fixture.prompts.asked().last().icon, MessageIcon::Information);
        // The limit is checked before the editor opens, so the user does not fill in a button that
        // has no slot.
        QCOMPARE(fixture.dialogsAsked(QStringLiteral("Form25")), 0);
        QVERIFY(fixture.prompts.unexpected().isEmpty());
    }

    void modifyOpensTheSelectedSlot_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Modifier") << false;
        QTest::newRow("double-click") << true;
    }

    void modifyOpensTheSelectedSlot()
    {
        QFETCH(bool, doubleClick);
        Fixture fixture;
        fixture.fill(3);
        const CustomButton second = fixture.store.button(2);
        QStringList shown;
        int editedSlot = 0;
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            auto *list = static_cast<TForm26 *>(dialog);
            list->Button4->click(); // nothing selected: nothing happens
            // Returning -1 stops here if the click without a selection opened the editor; the
            // check on the result of showList then fails.
            if (fixture.dialogsAsked(QStringLiteral("Form25")) != 0)
                return -1;
            list->ListeScript->setCurrentRow(1);
            if (doubleClick)
                emit list->ListeScript->itemDoubleClicked(list->ListeScript->item(1));
            else
                list->Button4->click();
            return list->result();
        });
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            auto *editor = static_cast<TForm25 *>(dialog);
            editedSlot = editor->slot();
            shown = { editor->nom->text(), editor->icone->text(), editor->script->toPlainText() };
            // Only the name is changed. The icon filled in by the fixture is a real file, so the
            // editor's checks let the save through.
            editor->nom->setText(QStringLiteral("renommé"));
            editor->Button1->click();
            return editor->result();
        });
        // Saving in the editor makes the list finish as Accepted, while a list that only deleted
        // or was left alone ends as Rejected.
        QCOMPARE(fixture.list.showList(), int(QDialog::Accepted));
        QCOMPARE(editedSlot, 2);
        QCOMPARE(shown, (QStringList { second.name, second.icon, second.script }));
        QCOMPARE(fixture.store.button(2).name, QStringLiteral("renommé"));
        // A modified button is written back to its own slot: no slot is added and none is moved.
        QCOMPARE(fixture.store.usedSlots(), (QList<int> { 1, 2, 3 }));
        QVERIFY(fixture.prompts.unexpected().isEmpty());
    }

    void deleteAsksThenShifts_data()
    {
        QTest::addColumn<bool>("deleteKey");
        QTest::addColumn<Button>("answer");
        QTest::addColumn<QStringList>("remaining");
        const QStringList all { QStringLiteral("bouton 1"), QStringLiteral("bouton 2"), QStringLiteral("bouton 3") };
        const QStringList without1 { QStringLiteral("bouton 2"), QStringLiteral("bouton 3") };
        QTest::newRow("Supprimer, Oui") << false << Button::Yes << without1;
        // The refusal keeps all three names, which shows that nothing is removed before the answer
        // is known.
        QTest::newRow("Supprimer, Non") << false << Button::No << all;
        QTest::newRow("Delete key, Oui") << true << Button::Yes << without1;
    }

    void deleteAsksThenShifts()
    {
        QFETCH(bool, deleteKey);
        QFETCH(Button, answer);
        QFETCH(QStringList, remaining);
        Fixture fixture;
        fixture.fill(3);
        QStringList listedAfter;
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            auto *list = static_cast<TForm26 *>(dialog);
            list->Button3->click(); // nothing selected: no question
            // While nothing else has been asked, the latest entry is the list dialog itself. A
            // different one means that Button3 asked its question without a selection.
            if (!fixture.prompts.asked().last().text.startsWith(QLatin1String("Form26")))
                return -1;
            list->ListeScript->setCurrentRow(0);
            // Queued after the first click on Button3, which must not use up an answer.
            fixture.prompts.answer(answer);
            if (deleteKey)
                QTest::keyRelease(list->ListeScript, Qt::Key_Delete);
            else
                list->Button3->click();
            // Read while the list is still open, so the rows must be refreshed straight after the
            // deletion and not at the next opening.
            listedAfter = fixture.listed();
            return list->result();
        });
        QCOMPARE(fixture.list.showList(), int(QDialog::Rejected));
        QCOMPARE(fixture.lastMessage(), QStringLiteral("Kestrava|Etes-vous sûr de vouloir supprimer ce bouton ?"));
        QCOMPARE(fixture.prompts.asked().last().icon, MessageIcon::Question);
        // Both buttons have to be offered; the scripted answer alone would not show that No was
        // available.
        QCOMPARE(fixture.prompts.asked().last().buttons, Button::Yes | Button::No);
        QCOMPARE(listedAfter, remaining);
        QStringList stored;
        // Follows the slots in use in their order and compares names, so the store must agree with
        // the rows shown. After deleting the first of three, "bouton 2" comes first.
        for (int slot : fixture.store.usedSlots())
            stored.append(fixture.store.button(slot).name);
        QCOMPARE(stored, remaining);
        QVERIFY(fixture.prompts.unexpected().isEmpty());
    }

    void escapeClosesTheList()
    {
        Fixture fixture;
        fixture.fill(1);
        bool closedByEscape = false;
        fixture.prompts.answerDialog([&](QDialog *dialog) {
            auto *list = static_cast<TForm26 *>(dialog);
            // The scripted prompt has not been relied on to show the window, so it is shown here;
            // otherwise the visibility check below would prove nothing.
            list->show();
            list->ListeScript->setFocus();
            QTest::keyClick(list->ListeScript, Qt::Key_Escape);
            // Taken inside the callback, right after the key, so the closing is due to Escape and
            // not to the end of showList.
            closedByEscape = !list->isVisible();
            return list->result();
        });
        fixture.list.showList();
        QVERIFY(closedByEscape);
        // Closing the list this way leaves the stored button in place.
        QCOMPARE(fixture.store.usedSlots(), QList<int> { 1 });
    }
};

QTEST_MAIN(CustomButtonDialogsTest)
#include "tst_custom_button_dialogs.moc"
