// The message boxes of the real prompt service: French captions, and questions answered from the
// keyboard by each button's letter.

#include "platform/prompt_service.h"
#include "platform/scripted_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kestrava;

// Drives the real dialogs with synthetic key presses and checks what they report. The message box
// tests obtain a box from DialogPrompts::messageBox, show it, wait for its window to become
// active, send one key to the focused widget and read the result through DialogPrompts::answer.
// The save dialog blocks its caller, so that test queues its key presses before opening it. The
// Enter rows also go to ScriptedPrompts, which holds both implementations to one default. Button
// and Buttons are declared as metatypes because the data rows carry them as QVariant values.
Q_DECLARE_METATYPE(kestrava::Buttons)
Q_DECLARE_METATYPE(kestrava::Button)

namespace {

// The match is on the exact text, ampersand included: "&Oui" finds the button, "Oui" does not.
// Without a match the result is null, which cannot equal a button that was clicked.
QAbstractButton *buttonFor(const QMessageBox &box, const QString &caption)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

} // namespace

class PromptServiceTest : public QObject
{
    Q_OBJECT

private slots:
    // The save dialog lists each type by its caption alone; choosing one by that caption gives back its
    // position and sets its extension.
    void fileTypesShowTheirCaptionsAndAnswerTheirPosition()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileRequest request;
        request.title = QStringLiteral("Enregistrer sous");
        request.directory = folder.path();
        request.filters
            = QStringList { "Fichiers html (*.htm *.html)", "Fichiers cgi (*.cgi)", "Fichier texte (*.txt)" };
        request.filterSuffixes = QStringList { "htm", "cgi", "txt" };
        request.defaultSuffix = QStringLiteral("htm");
        QStringList shown;
        // saveFile returns only once the dialog is closed, so its answers must be queued
        // beforehand. The zero timer fires inside the dialog's own event loop, while the locals
        // captured by reference are still alive.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            for (int k = 0; k < types->count(); ++k)
                shown.append(types->itemText(k));
            // Chosen from the keyboard, as a user would: the list says which type it took.
            QTest::keyClick(types, Qt::Key_Down);
            QCOMPARE(types->currentIndex(), 1);
            // The name is given without an extension, so the ".cgi" expected below has to come
            // from the second entry of filterSuffixes. Falling back on defaultSuffix would give
            // "page.htm".
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("page"));
            // accept is protected in QFileDialog; calling it by name through the meta-object gets
            // round that.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        DialogPrompts prompts;
        const FileAnswer answer = prompts.saveFile(nullptr, request);
        QCOMPARE(shown, (QStringList { "Fichiers html", "Fichiers cgi", "Fichier texte" }));
        QVERIFY(answer.accepted);
        QCOMPARE(answer.filterIndex, 1);
        QCOMPARE(answer.files, QStringList { folder.filePath(QStringLiteral("page.cgi")) });
    }

    void captionsAndLetters_data()
    {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("yes no") << Buttons(Button::Yes | Button::No) << QStringList { "&Oui", "&Non" };
        QTest::newRow("yes no cancel") << (Button::Yes | Button::No | Button::Cancel)
                                       << QStringList { "&Oui", "&Non", "&Annuler" };
        QTest::newRow("yes cancel") << (Button::Yes | Button::Cancel) << QStringList { "&Oui", "&Annuler" };
        // The cast matters: a bare Button::Ok would be streamed as a Button, and QTest requires
        // the type of a value to match its column.
        QTest::newRow("ok") << Buttons(Button::Ok) << QStringList { "OK" };
    }

    void captionsAndLetters()
    {
        QFETCH(Buttons, buttons);
        QFETCH(QStringList, captions);
        const auto box
            = DialogPrompts::messageBox(nullptr, "Fichier modifié", "Enregistrer ?", MessageIcon::Question, buttons);
        QCOMPARE(box->windowTitle(), QString("Fichier modifié"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QStringList shown;
        QList<QKeySequence> letters;
        for (QAbstractButton *button : box->buttons()) {
            shown.append(button->text());
            letters.append(button->shortcut());
        }
        // Both lists are sorted because a message box may arrange its buttons differently from the
        // order asked for. The set of captions is what counts here.
        shown.sort();
        QStringList expected = captions;
        expected.sort();
        QCOMPARE(shown, expected);
        // Every button with a letter answers to Alt and that letter, and no two share one.
        for (int i = 0; i < letters.size(); ++i) {
            // shown has been sorted by now but letters has not, so position i must be looked up in
            // box->buttons() again. "OK" has no ampersand and is skipped.
            if (!box->buttons().at(i)->text().contains('&'))
                continue;
            // For "&Oui" the mnemonic is Alt+O: one key combination, carrying the Alt modifier and
            // found once in letters.
            QCOMPARE(letters.at(i), QKeySequence::mnemonic(box->buttons().at(i)->text()));
            QCOMPARE(letters.at(i).count(), 1);
            QCOMPARE(letters.at(i)[0].keyboardModifiers(), Qt::AltModifier);
            QCOMPARE(letters.count(letters.at(i)), 1);
        }
    }

    void answeredFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<Button>("answer");
        QTest::newRow("Alt+O") << int(Qt::Key_O) << true << Button::Yes;
        QTest::newRow("Alt+N") << int(Qt::Key_N) << true << Button::No;
        QTest::newRow("Alt+A") << int(Qt::Key_A) << true << Button::Cancel;
        QTest::newRow("O alone") << int(Qt::Key_O) << false << Button::Yes;
        QTest::newRow("N alone") << int(Qt::Key_N) << false << Button::No;
        QTest::newRow("A alone") << int(Qt::Key_A) << false << Button::Cancel;
        // Escape has no button letter; it must come out as Cancel, and clickedButton must still
        // name the "&Annuler" button.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << Button::Cancel;
    }

    void answeredFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(bool, alt);
        QFETCH(Button, answer);
        const Buttons buttons = Button::Yes | Button::No | Button::Cancel;
        const auto box = DialogPrompts::messageBox(
            nullptr, "Fichier modifié", "Enregistrer les modifications ?", MessageIcon::Question, buttons);
        box->show();
        box->activateWindow();
        // The focus widget is known only once the window is active; asking earlier could give null
        // and leave the key with no receiver.
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key(key), alt ? Qt::AltModifier : Qt::NoModifier);
        // The box may close a little after the key event returns, so its visibility is polled.
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(DialogPrompts::answer(*box, buttons), answer);
        QCOMPARE(box->clickedButton(),
            buttonFor(*box,
                answer == Button::Yes      ? "&Oui"
                    : answer == Button::No ? "&Non"
                                           : "&Annuler"));
    }

    void enterAnswersTheDefault_data()
    {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<Button>("defaultButton");
        QTest::addColumn<Button>("answer");
        QTest::newRow("yes no") << (Button::Yes | Button::No) << Button::None << Button::Yes;
        QTest::newRow("yes no, no named") << (Button::Yes | Button::No) << Button::No << Button::No;
        QTest::newRow("yes no cancel, cancel named")
            << (Button::Yes | Button::No | Button::Cancel) << Button::Cancel << Button::Cancel;
        // No is named as default but is not among the buttons, so the expected answer falls back
        // to Yes, as it does when None is named.
        QTest::newRow("yes cancel, no named but not offered")
            << (Button::Yes | Button::Cancel) << Button::No << Button::Yes;
        QTest::newRow("ok") << Buttons(Button::Ok) << Button::None << Button::Ok;
    }

    void enterAnswersTheDefault()
    {
        QFETCH(Buttons, buttons);
        QFETCH(Button, defaultButton);
        QFETCH(Button, answer);
        // The rule is checked on its own first, then the live box and the scripted prompts must
        // both reach the same answer.
        QCOMPARE(PromptService::defaultAnswer(buttons, defaultButton), answer);
        const auto box = DialogPrompts::messageBox(
            nullptr, "Fichier modifié", "Remplacer ?", MessageIcon::Question, buttons, defaultButton);
        box->show();
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_Return);
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(DialogPrompts::answer(*box, buttons), answer);
        // The scripted prompts answer Enter the same way.
        ScriptedPrompts scripted;
        scripted.answerEnter();
        QCOMPARE(
            scripted.message(nullptr, "Fichier modifié", "Remplacer ?", MessageIcon::Question, buttons, defaultButton),
            answer);
        // The script records the default as it was passed, not as resolved: in the row where No is
        // not offered, this holds No although the answer is Yes.
        QCOMPARE(scripted.asked().last().defaultButton, defaultButton);
    }
};

// Widgets need a QApplication, which this main creates before running the tests.
QTEST_MAIN(PromptServiceTest)
#include "tst_prompt_service.moc"
