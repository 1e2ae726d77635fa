// Kestrava's dialogs as a keyboard user meets them: Tab goes through the fields in reading order, and
// each dialog is a tool window with a title bar and a close box only. Also the print settings' faces.

#include "editing/date_time_dialog.h"
#include "editing/edit_commands.h"
#include "editing/go_to_line_dialog.h"
#include "editing/print_settings_dialog.h"
#include "editing/replace_dialog.h"
#include "editing/search_commands.h"
#include "editing/search_dialog.h"
#include "frame/command_set.h"
#include "generators/colour_dialog.h"
#include "generators/colour_picker_service.h"
#include "generators/comment_dialog.h"
#include "generators/creation_wizard_dialog.h"
#include "generators/form_commands.h"
#include "generators/form_control_dialogs.h"
#include "generators/horizontal_line_dialog.h"
#include "generators/html_element_commands.h"
#include "generators/hyperlink_dialog.h"
#include "generators/image_dialog.h"
#include "generators/list_dialog.h"
#include "generators/meta_tag_dialog.h"
#include "generators/rollover_dialog.h"
#include "generators/table_dialog.h"
#include "insertion/custom_button_commands.h"
#include "insertion/custom_button_dialog.h"
#include "insertion/custom_button_list_dialog.h"
#include "insertion/objects_panel.h"
#include "insertion/user_list_dialog.h"
#include "keyboard_order.h"
#include "platform/editor.h"
#include "web/code_import_commands.h"
#include "web/code_import_dialog.h"
#include "web/update_commands.h"
#include "web/update_dialog.h"
#include "workbench.h"
#include "workspace/document_list_dialog.h"
#include "workspace/document_slots.h"
#include "workspace/new_document_commands.h"
#include "workspace/new_file_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kestrava;

// Opens the dialogs of a complete main window one by one and checks how they behave once really on
// screen. dialogs() supplies the names as test rows, and dialogNamed() turns a name into the
// dialog by asking the command object or panel that gives access to it. The window comes from a
// workbench that init() builds anew for each row, so nothing typed or opened in one row reaches
// the next. The keyboard checks need an active window, the others only an exposed one. Two further
// tests go into single dialogs: a replacement typed from the keyboard, and the faces of the print
// settings.
class DialogKeyboardTest : public QObject
{
    Q_OBJECT

private:
    // Filled by init() and emptied by cleanup(), so part() and dialogNamed() can be used only
    // while a test is running.
    std::unique_ptr<test::Workbench> m_bench;

    // Finds an object below the main window by both its type and its object name; the result is
    // null if none has both.
    template <typename T> T *part(const char *name) const
    {
        return m_bench->window->findChild<T *>(QLatin1String(name));
    }

    // Each dialog is reached through the object that serves it in the program, so the tests see
    // the one its commands would show.
    QDialog *dialogNamed(const QString &name) const
    {
        if (name == "Form18")
            return part<PrintCommands>("printCommands")->dialog();
        if (name == "Form19")
            return part<SearchCommands>("searchCommands")->lineDialog();
        if (name == "Form21")
            return part<SearchCommands>("searchCommands")->searchDialog();
        if (name == "Form23")
            return part<SearchCommands>("searchCommands")->replaceDialog();
        if (name == "Form34")
            return part<EditCommands>("editCommands")->dateDialog();
        if (name == "Form30")
            return part<ObjectsPanel>("ObjectsPanel")->userListDialog();
        if (name == "Form25")
            return part<CustomButtonCommands>("customButtons")->editorDialog();
        if (name == "Form26")
            return part<CustomButtonCommands>("customButtons")->listDialog();
        if (name == "Form32")
            return part<NewDocumentCommands>("newDocuments")->dialog();
        if (name == "Form33")
            return m_bench->window->documentList();
        if (name == "Form39")
            return part<ColourPickerService>("colourPicker")->dialog();
        if (name == "Form3")
            return part<MetaTagCommands>("metaTagCommands")->dialog();
        if (name == "Form4")
            return part<RolloverCommands>("rolloverCommands")->dialog();
        auto *elements = part<HtmlElementCommands>("HtmlElementCommands");
        if (name == "Form7")
            return elements->hyperlinkDialog();
        if (name == "Form8")
            return elements->lineDialog();
        if (name == "Form17")
            return elements->commentDialog();
        if (name == "Form41")
            return elements->imageDialog();
        if (name == "Form42")
            return elements->listDialog();
        auto *forms = part<FormCommands>("FormCommands");
        if (name == "Form9")
            return forms->formDialog();
        if (name == "Form10")
            return forms->buttonDialog();
        if (name == "Form11")
            return forms->optionBoxDialog();
        if (name == "Form12")
            return forms->dropDownDialog();
        if (name == "Form13")
            return forms->textFieldDialog();
        if (name == "Form14")
            return forms->textAreaDialog();
        if (name == "Form15")
            return part<UpdateCommands>("updateCommands")->dialog();
        if (name == "Form16")
            return part<CodeImportCommands>("codeImport")->dialog();
        if (name == "Form27")
            return part<TableCommands>("tableCommands")->dialog();
        if (name == "Form28")
            return part<CreationWizard>("creationWizard")->dialog();
        // A name listed in dialogs() but without a branch above ends here, and the test fails at
        // its QVERIFY(dialog).
        return nullptr;
    }

    // Gives names and not pointers, because the window that the dialogs are found through is made
    // again for each row. A new dialog needs its name here and a branch in dialogNamed().
    static void dialogs()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : { "Form18", "Form19", "Form21", "Form23", "Form25", "Form26", "Form30", "Form32",
                 "Form33", "Form34", "Form39", "Form3", "Form4", "Form7", "Form8", "Form9", "Form10", "Form11",
                 "Form12", "Form13", "Form14", "Form15", "Form16", "Form17", "Form27", "Form28", "Form41", "Form42" })
            QTest::newRow(name) << name;
    }

private slots:
    // Qt Test calls these two around every data row, also when a check in the row has failed.
    void init() { m_bench = std::make_unique<test::Workbench>(); }
    void cleanup() { m_bench.reset(); }

    void tabFollowsReadingOrder_data() { dialogs(); }

    // Tab from the first field of the shown page round to it again, in reading order, reaching every control.
    static void checkTabCycle(QDialog *dialog, const QString &page)
    {
        // Qt Test runs only slots without parameters, so this one is not taken for a test of its
        // own.
        const QList<QWidget *> cycle = test::tabCycle(dialog);
        QStringList reached;
        for (QWidget *stop : cycle)
            reached.append(stop->objectName()
                + QStringLiteral(" (%1,%2)")
                      .arg(stop->mapTo(dialog, QPoint()).x())
                      .arg(stop->mapTo(dialog, QPoint()).y()));
        // The whole path with each stop's position in the dialog goes into the failure messages,
        // so a wrong order can be read from the log.
        const QString seen = page + reached.join(", ");
        // Neighbours are compared in pairs. A cycle of one stop or none passes this loop, and it
        // is the next one that notices the controls left out.
        for (qsizetype i = 1; i < cycle.size(); ++i)
            QVERIFY2(test::readsBefore(cycle.at(i - 1), cycle.at(i)), qPrintable(seen));
        // Every control is reached; of a group of choices, Tab may stop on the chosen one only.
        for (QWidget *stop : test::tabStops(dialog)) {
            if (!qobject_cast<QRadioButton *>(stop))
                QVERIFY2(cycle.contains(stop), qPrintable(stop->objectName() + " not in " + seen));
        }
    }

    void tabFollowsReadingOrder()
    {
        QFETCH(QString, name);
        QDialog *dialog = dialogNamed(name);
        QVERIFY(dialog);
        dialog->show();
        // Widgets take the keyboard focus only in an active window, so being visible is not
        // enough.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // For a dialog without sheets this is the only pass; otherwise it covers the sheet shown
        // at opening.
        checkTabCycle(dialog, QString());
        // A dialog in several sheets: each sheet is read in turn, its tab bar first.
        for (QTabWidget *sheets : dialog->findChildren<QTabWidget *>()) {
            // A failed QVERIFY2 in checkTabCycle() leaves that function only, so the loop has to
            // ask for itself whether to go on.
            for (int index = 0; index < sheets->count() && !QTest::currentTestFailed(); ++index) {
                sheets->setCurrentIndex(index);
                checkTabCycle(dialog, sheets->tabText(index) + ": ");
            }
        }
        dialog->hide();
    }

    // In "Remplacer", the user types the search, Tab, the replacement, then "Tout remplacer".
    void replaceTypedWithTab()
    {
        m_bench->setDocument("un deux un");
        TForm23 *dialog = part<SearchCommands>("searchCommands")->replaceDialog();
        // The answer is prepared before the command is triggered, since the text is compared as
        // soon as trigger() returns.
        m_bench->prompts.answerDialog([dialog](QDialog *) {
            dialog->show();
            // QVERIFY contains a bare return, which can't stand in a lambda that returns a value;
            // the inner one returns nothing.
            [&] { QVERIFY(QTest::qWaitForWindowActive(dialog)); }();
            QTest::keyClicks(dialog->recherche, "un");
            // The focus is looked up again for each step, so "trois" goes wherever Tab has really
            // led. A wrong tab order would leave the replacement field without it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), "trois");
            QTest::mouseClick(dialog->SpeedButton3, Qt::LeftButton);
            dialog->hide();
            return dialog->result();
        });
        m_bench->window->commands().action("Remplacer1")->trigger();
        QCOMPARE(m_bench->window->documents().activeEditor()->text(), QStringLiteral("trois deux trois"));
    }

    void toolWindowsWithCloseBoxOnly_data() { dialogs(); }

    void toolWindowsWithCloseBoxOnly()
    {
        QFETCH(QString, name);
        QDialog *dialog = dialogNamed(name);
        QVERIFY(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The native window, and so its handle, exists only once the dialog has been shown.
        const Qt::WindowFlags flags = dialog->windowHandle()->flags();
        // The window types share bits, so the masked value is compared whole: testFlag(Qt::Tool)
        // would also accept Qt::SplashScreen, which contains all of its bits.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        // Named hints: without them the desktop chooses the buttons, minimise and maximise included.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        dialog->hide();
    }

    void printSettingsButtonsSayWhatTheyDo()
    {
        TForm18 *dialog = part<PrintCommands>("printCommands")->dialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->SpeedButton4->text(), QStringLiteral("Barré"));
        QVERIFY(dialog->SpeedButton4->font().strikeOut());
        QCOMPARE(dialog->SpeedButton5->text(), QStringLiteral("Souligné"));
        QVERIFY(dialog->SpeedButton5->font().underline());
        QCOMPARE(dialog->SpeedButton3->text(), QStringLiteral("Couleurs"));
        QVERIFY(!dialog->SpeedButton3->icon().isNull());
        // A button narrower than its size hint would cut its label.
        for (QToolButton *button : { dialog->SpeedButton3, dialog->SpeedButton4, dialog->SpeedButton5 })
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->toolTip()));

        // The font names are read whole (those of a reasonable length).
        const QFontMetrics metrics(dialog->nfon->font());
        int widest = 0;
        for (int row = 0; row < dialog->nfon->count(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(dialog->nfon->item(row)->text()));
        // An empty list would leave widest at 0, and the width check below would then pass
        // whatever the width.
        QVERIFY(widest > 0);
        // Tried repeatedly, because the layout may still be settling after the window is shown. A
        // widest name of 240 pixels asks for 240, one of 520 only for 300.
        QTRY_VERIFY2(dialog->nfon->viewport()->width() >= std::min(widest, 300),
            qPrintable(QString::number(dialog->nfon->viewport()->width()) + " < " + QString::number(widest)));
        dialog->hide();
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(DialogKeyboardTest)
#include "tst_dialog_keyboard.moc"
