// The meta-tag, roll-over and table dialogs through the main window's menus: what goes to the
// clipboard or into the document, the messages, what each dialog keeps or empties when it closes, the
// table's leave rules and colour boxes, and the roll-over's demonstration.

#include "frame/command_set.h"
#include "generators/colour_dialog.h"
#include "generators/meta_tag_dialog.h"
#include "generators/rollover_dialog.h"
#include "generators/table_dialog.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace kestrava;

namespace {

// How a test leaves a dialog: Generate clicks Button1, Button clicks Button2, and Escape sends the
// Escape key to one of the dialog's fields. The data tables use it as a column, so one test body
// covers all three exits.
enum class Closing { Generate, Button, Escape };

// Sends a mouse move straight to the widget, without moving the real pointer. The event is handled
// before sendEvent returns, so a test can check the result on the next line. No button is held, so
// it counts as plain hovering.
void pointAt(QWidget *widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Types `text` over the box's number, then leaves the box.
void typeAndLeave(QSpinBox *box, const QString &text)
{
    // Selecting first makes the typed text replace the old number; otherwise typing 3 into a box
    // showing 2 would give a two-digit number.
    box->selectAll();
    QTest::keyClicks(box, text);
    // A spin box settles its typed text when it loses focus. Sending the event directly gives that
    // moment without depending on whether the test window is active or where the focus would go
    // next.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
}

// The text inserted when no setting is touched: two rows of two columns, 100 % wide, with 100 / 2
// = 50 in each cell. Its lines end in \n, and tableInsertion converts them for the CRLF case. It
// has ten lines, which is also the number of undo steps counted there.
const QString kDefaultTable = "  <table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">\n"
                              "    <tr>\n"
                              "      <td width=\"50\">&nbsp;</td>\n"
                              "      <td width=\"50\">&nbsp;</td>\n"
                              "    </tr>\n"
                              "    <tr>\n"
                              "      <td width=\"50\">&nbsp;</td>\n"
                              "      <td width=\"50\">&nbsp;</td>\n"
                              "    </tr>\n"
                              "  </table>\n";

} // namespace

// Lets a Closing travel in a QVariant, as QTest::addColumn and QFETCH need. The macro specialises
// a Qt template, so it has to stand at global scope, after the enum and outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Closing)

class PageGeneratorDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so whatever a dialog keeps
    // between showings can't pass from one row to the next.
    void init()
    {
        m_bench = std::make_unique<test::Workbench>();
        // A known text, so that a test can show the clipboard was left alone by finding it still
        // there.
        QGuiApplication::clipboard()->setText("avant");
    }
    // Runs after each test function or row and checks the script of prompts from both sides:
    // nothing was asked that the test hadn't foreseen, and no prepared answer was left over. A
    // message that fails to appear is therefore caught here even if the test body doesn't look for
    // it.
    void cleanup()
    {
        if (m_bench) {
            QVERIFY2(m_bench->prompts.unexpected().isEmpty(), qPrintable(m_bench->prompts.unexpected().join('\n')));
            QCOMPARE(m_bench->prompts.pending(), 0);
        }
        m_bench.reset();
    }

    // Checks each entry as "object name=text", joined so that a failure prints the whole menu as
    // it was found.
    void menus()
    {
        CommandSet &commands = m_bench->window->commands();
        QStringList tools;
        for (QAction *item : commands.menu("Outils1")->actions())
            tools << item->objectName() + "=" + item->text();
        QVERIFY2(tools.contains("META1=Méta-&Tags..."), qPrintable(tools.join(' ')));
        QVERIFY2(tools.contains("RollOver1=&Roll Over..."), qPrintable(tools.join(' ')));
        QAction *table = commands.action("Tableau1");
        // Compares pointers: the menu has to hold the very action the command set returns for this
        // name, not merely one with the same text.
        QVERIFY(commands.menu("Html1")->actions().contains(table));
        QCOMPARE(table->text(), QString("&Tableau..."));
    }

    // Meta tags: the lines on the clipboard, the message, and the dialog closed with its fields kept.
    void metaTagsGoToTheClipboard()
    {
        m_bench->setDocument("texte");
        run<TForm3>("META1", [&](TForm3 &dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Générateur de Méta-Tags"));
            QCOMPARE(dialog.url->text(), QString("http://"));
            QCOMPARE(dialog.dte->maxLength(), 10);
            QCOMPARE(dialog.jour->maxLength(), 4);
            QTest::keyClicks(dialog.des, "Site perso");
            // Queued before the click because the message is asked while the click is being
            // handled; by the time click() returns it has to be answered already.
            m_bench->prompts.answer(Button::Ok);
            dialog.Button1->click();
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.res->toPlainText(), QString("<META NAME=\"DESCRIPTION\" CONTENT=\"Site perso\">\n"));
        });
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("<META NAME=\"DESCRIPTION\" CONTENT=\"Site perso\">\n"));
        const ScriptedPrompts::Asked &told = m_bench->prompts.asked().last();
        QCOMPARE(told.kind, ScriptedPrompts::Kind::Message);
        QCOMPARE(told.title, QString("Génerateur de META"));
        QCOMPARE(told.text,
            QString("Les méta-tags ont été copiés dans le presse papier vous pouvez désormais les copier entre les "
                    "balises <head> et </head>"));
        QCOMPARE(told.icon, MessageIcon::Information);
        // The lines go to the clipboard only; the open document keeps its text.
        QCOMPARE(m_bench->window->documents().activeEditor()->text(), QString("texte"));
    }

    void emptyMetaFormDoesNothing()
    {
        run<TForm3>("META1", [&](TForm3 &dialog) {
            dialog.Button1->click();
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.res->toPlainText().isEmpty());
            dialog.Button2->click();
        });
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("avant"));
        QCOMPARE(m_bench->prompts.asked().size(), 1); // the dialog, no message
    }

    // Only Fermer empties the form. Generating and Escape both close the dialog with its fields as
    // they were.
    void metaResets_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("after generating") << Closing::Generate << false;
        QTest::newRow("Fermer") << Closing::Button << true;
        QTest::newRow("Escape") << Closing::Escape << false;
    }

    // Opens the dialog twice in the same workbench: the first showing fills it and closes it in
    // the row's way, the second reads what is left.
    void metaResets()
    {
        QFETCH(Closing, closing);
        QFETCH(bool, emptied);
        run<TForm3>("META1", [&](TForm3 &dialog) {
            dialog.des->setText("d");
            dialog.url->setText("http://ici.fr");
            dialog.cat->setText("c");
            if (closing == Closing::Generate) {
                m_bench->prompts.answer(Button::Ok);
                dialog.Button1->click();
            } else if (closing == Closing::Button)
                dialog.Button2->click();
            else
                QTest::keyClick(dialog.cat, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        });
        run<TForm3>("META1", [&](TForm3 &dialog) {
            QCOMPARE(dialog.des->text(), emptied ? QString() : QString("d"));
            QCOMPARE(dialog.url->text(), emptied ? QString("http://") : QString("http://ici.fr"));
            QCOMPARE(dialog.cat->text(), emptied ? QString() : QString("c"));
            // The result box holds text only if something was generated and not cleared since.
            // After generating, false || false expects text; after Escape, false || true expects
            // an empty box, because nothing had been generated, although the fields themselves are
            // kept.
            QCOMPARE(dialog.res->toPlainText().isEmpty(), emptied || closing != Closing::Generate);
            dialog.reject();
        });
    }

    // Each row leaves out one requirement: the first has a link but neither picture, the second
    // has both pictures but no link.
    void rolloverNeedsPicturesAndALink_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("message");
        QTest::newRow("no picture") << ""
                                    << "page.htm"
                                    << ""
                                    << "Veuillez choisir des images pour le Roll Over";
        QTest::newRow("no link") << "a.gif"
                                 << ""
                                 << "b.gif"
                                 << "Veuillez mettre un lien";
    }

    // A refused form shows its message and stays open, so the test has to close it through
    // Button2. The clipboard keeps its old text.
    void rolloverNeedsPicturesAndALink()
    {
        QFETCH(QString, picture);
        QFETCH(QString, link);
        QFETCH(QString, over);
        QFETCH(QString, message);
        run<TForm4>("RollOver1", [&](TForm4 &dialog) {
            dialog.img1->setText(picture);
            dialog.urldes->setText(link);
            dialog.img2->setText(over);
            m_bench->prompts.answer(Button::Ok);
            dialog.Button1->click();
            QVERIFY(dialog.isVisible());
            dialog.Button2->click();
        });
        // Entry 0 is the dialog itself, recorded when the command showed it, so entry 1 is the
        // first prompt raised from inside it.
        const ScriptedPrompts::Asked &told = m_bench->prompts.asked().at(1);
        QCOMPARE(told.kind, ScriptedPrompts::Kind::Message);
        QCOMPARE(told.text, message);
        QCOMPARE(told.icon, MessageIcon::None);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("avant"));
    }

    void rolloverGoesToTheClipboard()
    {
        // The first picture appears twice, as the image's SRC and as the one restored on
        // onMouseOut; the second appears only in onMouseOver.
        const QString code = "<a HREF=\"index.htm\" onMouseOver=\"img1.src='/site/img/b.gif'\" "
                             "onMouseOut=\"img1.src='/site/img/a.gif'\" TARGET=\"_blank\">\n"
                             "<img NAME=\"img1\" BORDER=\"0\" SRC=\"/site/img/a.gif\">\n</a>";
        run<TForm4>("RollOver1", [&](TForm4 &dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Générateur de Roll Over"));
            QCOMPARE(dialog.target->currentText(), QString());
            // Answers are queued in the order of the clicks below: the first file goes to img1
            // through SpeedButton2, the second to img2 through SpeedButton3, the empty list stands
            // for a cancelled picker, and Ok answers the closing message. Changing the order of
            // the clicks means changing this order too.
            m_bench->prompts.answerFiles({ "/site/img/a.gif" });
            m_bench->prompts.answerFiles({ "/site/img/b.gif" });
            m_bench->prompts.answerFiles({});
            m_bench->prompts.answer(Button::Ok);
            dialog.SpeedButton2->click();
            dialog.SpeedButton3->click();
            dialog.SpeedButton3->click(); // cancelled: the box keeps its path
            QCOMPARE(dialog.img1->text(), QString("/site/img/a.gif"));
            QCOMPARE(dialog.img2->text(), QString("/site/img/b.gif"));
            dialog.urldes->setText("index.htm");
            // findText gives -1 for a missing entry, which would select nothing, so the TARGET in
            // the expected code also shows that "_blank" is offered in the list.
            dialog.target->setCurrentIndex(dialog.target->findText("_blank"));
            dialog.Button1->click();
            QVERIFY(!dialog.isVisible());
            // isHidden() is true only for a widget hidden in its own right. !isVisible() would
            // prove nothing here, since the closed dialog makes all its children invisible.
            QVERIFY(dialog.ro->isHidden());
            QCOMPARE(dialog.ro->toPlainText(), code);
        });
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        const QList<ScriptedPrompts::Asked> &asked = m_bench->prompts.asked();
        QCOMPARE(asked.at(1).kind, ScriptedPrompts::Kind::OpenFiles);
        QCOMPARE(asked.at(1).file.filters.first(), QString("Fichier Gif (*.gif)"));
        QCOMPARE(asked.last().title, QString("Generateur de Roll Over"));
        QCOMPARE(asked.last().text,
            QString("Le code du Roll Over a été copier dans le presse papier vous pouvez le coller dans votre code "
                    "entre les balise <body> et </body>"));
        QCOMPARE(asked.last().icon, MessageIcon::Information);
    }

    // No expected value is needed beside the way of closing: unlike the meta-tag form, this one
    // keeps its fields in all three cases.
    void rolloverKeepsItsFields_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("after generating") << Closing::Generate;
        QTest::newRow("Fermer") << Closing::Button;
        QTest::newRow("Escape") << Closing::Escape;
    }

    void rolloverKeepsItsFields()
    {
        QFETCH(Closing, closing);
        run<TForm4>("RollOver1", [&](TForm4 &dialog) {
            dialog.img1->setText("a.gif");
            dialog.img2->setText("b.gif");
            dialog.urldes->setText("p.htm");
            // Sets the text as if typed instead of picking an entry, so the free text of the box
            // has to survive the closing too.
            dialog.target->setEditText("cadre");
            if (closing == Closing::Generate) {
                m_bench->prompts.answer(Button::Ok);
                dialog.Button1->click();
            } else if (closing == Closing::Button)
                dialog.Button2->click();
            else
                QTest::keyClick(dialog.urldes, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        });
        run<TForm4>("RollOver1", [&](TForm4 &dialog) {
            QCOMPARE(dialog.img1->text(), QString("a.gif"));
            QCOMPARE(dialog.img2->text(), QString("b.gif"));
            QCOMPARE(dialog.urldes->text(), QString("p.htm"));
            QCOMPARE(dialog.target->currentText(), QString("cadre"));
            dialog.reject();
        });
    }

    // The demonstration: the picture lights up under the mouse and goes back at rest when the mouse
    // moves over the group or the dialog; moves over the lit picture itself change nothing.
    void rolloverDemonstration()
    {
        run<TForm4>("RollOver1", [&](TForm4 &dialog) {
            QVERIFY(dialog.im1->isVisible());
            QVERIFY(!dialog.im2->isVisible());
            // The two pictures must differ as images, or the swap would be invisible to the user
            // while the visibility checks still passed.
            QVERIFY(dialog.im1->pixmap().toImage() != dialog.im2->pixmap().toImage());
            // Taken while the picture at rest is still shown; the lit one has to appear in exactly
            // this place.
            const QRect place = dialog.im1->geometry();
            pointAt(dialog.im1);
            QVERIFY(!dialog.im1->isVisible());
            QVERIFY(dialog.im2->isVisible());
            // Layouts are redone through a posted event, so the new geometry may be right only
            // after the event loop has run. QTRY_COMPARE keeps processing events until it matches
            // or times out.
            QTRY_COMPARE(dialog.im2->geometry(), place);
            pointAt(dialog.im2);
            QVERIFY(dialog.im2->isVisible());
            pointAt(dialog.exemple);
            QVERIFY(dialog.im1->isVisible());
            QVERIFY(!dialog.im2->isVisible());
            // Lights the picture again, so that the move over the dialog has something to put
            // back.
            pointAt(dialog.im1);
            pointAt(&dialog);
            QVERIFY(dialog.im1->isVisible());
            QVERIFY(!dialog.im2->isVisible());
            dialog.reject();
        });
    }

    // The table goes after the selection, in the document's line ending, one undo step per piece.
    void tableInsertion_data()
    {
        QTest::addColumn<bool>("crlf");
        QTest::newRow("LF document") << false;
        QTest::newRow("CRLF document") << true;
    }

    // Checks the raw bytes, the caret and the undo history after a default insertion. The selected
    // word stays in the text and the table lands between it and " y".
    void tableInsertion()
    {
        QFETCH(bool, crlf);
        m_bench->setDocument("x sel y", "sel");
        Editor *editor = m_bench->window->documents().activeEditor();
        if (crlf)
            editor->setLineEnding(LineEnding::CrLf);
        run<TForm27>("Tableau1", [&](TForm27 &dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Creation de tableau"));
            dialog.Button1->click();
            QVERIFY(!dialog.isVisible());
        });
        QString table = kDefaultTable;
        if (crlf)
            table.replace("\n", "\r\n");
        QCOMPARE(QString::fromUtf8(editor->rawBytes()), "x sel" + table + " y");
        QVERIFY(!editor->hasSelectedText());
        // Scintilla counts positions in bytes, hence the UTF-8 size. The caret ends just after the
        // table; with CRLF that is ten bytes further on than with LF, one for each line.
        QCOMPARE(int(editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)), int(("x sel" + table).toUtf8().size()));

        editor->undo();
        // A single undo takes away only the last line, "  </table>" with its line ending. Cutting
        // at the tag's start works for both line endings.
        QCOMPARE(QString::fromUtf8(editor->rawBytes()), "x sel" + table.left(table.indexOf("  </table>")) + " y");
        int steps = 1;
        while (editor->isUndoAvailable()) {
            editor->undo();
            ++steps;
        }
        // One step for each line: 1 opening tag, 2 row starts, 4 cells, 2 row ends and 1 closing
        // tag. The count starts at 1 for the undo made above.
        QCOMPARE(steps, 10);
        QCOMPARE(editor->text(), QString("x sel y"));
    }

    // Changes every setting but the width, which stays at 100 and, after the click on px, is
    // written without a percent sign. Three columns give 100 / 3 = 33 for each cell, the remainder
    // being dropped.
    void tableChoices()
    {
        m_bench->setDocument("");
        run<TForm27>("Tableau1", [&](TForm27 &dialog) {
            dialog.px->click();
            typeAndLeave(dialog.colonnes, "3");
            typeAndLeave(dialog.ligne, "1");
            dialog.align->setCurrentText("Centre");
            typeAndLeave(dialog.tbor, "2");
            typeAndLeave(dialog.margint, "4");
            typeAndLeave(dialog.espcell, "5");
            // The letters are shown in upper case and the final z is dropped, leaving "#A0F9C3".
            QTest::keyClicks(dialog.cbor, "#a0f9c3z");
            // These two answers are used while the table dialog's own answer is still running, in
            // click order: the first serves SpeedButton4, which fills carr, and the second
            // SpeedButton3, which belongs to cbor. The accepted colour is read from the picker's
            // affiche box.
            m_bench->prompts.answerDialog([](QDialog *colours) {
                static_cast<TForm39 *>(colours)->affiche->setText("#00FF00");
                return int(QDialog::Accepted);
            });
            m_bench->prompts.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
            dialog.SpeedButton4->click(); // the colour picker answers #00FF00
            dialog.SpeedButton3->click(); // cancelled: the box keeps its text
            QCOMPARE(dialog.cbor->text(), QString("#A0F9C3"));
            QCOMPARE(dialog.carr->text(), QString("#00FF00"));
            dialog.Button1->click();
        });
        // With an alignment the table is wrapped in a div, and no line ending follows the closing
        // tag, whereas the plain table ends with one.
        QCOMPARE(m_bench->window->documents().activeEditor()->text(),
            QString("<div align=\"center\">\n"
                    "  <table border=\"2\" cellpadding=\"4\" cellspacing=\"5\" width=\"100\" bordercolor=\"#A0F9C3\" "
                    "bgcolor=\"#00FF00\">\n"
                    "    <tr>\n"
                    "      <td width=\"33\">&nbsp;</td>\n"
                    "      <td width=\"33\">&nbsp;</td>\n"
                    "      <td width=\"33\">&nbsp;</td>\n"
                    "    </tr>\n"
                    "  </table>\n"
                    "</div>"));
        QCOMPARE(m_bench->prompts.asked().at(1).text, QString("Form39"));
    }

    // The boxes filter as the user types: "#g 1z" loses g, the space and z and leaves "#1", and of
    // the eight characters of "#1234567" the first seven remain.
    void tableColourBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower case") << "#a0f9c3"
                                    << "#A0F9C3";
        QTest::newRow("refused keys") << "#g 1z"
                                      << "#1";
        QTest::newRow("eighth character") << "#1234567"
                                          << "#123456";
    }

    void tableColourBoxes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        run<TForm27>("Tableau1", [&](TForm27 &dialog) {
            // Both colour boxes follow the same rules. Each starts empty, so the text shown comes
            // from the typed keys alone.
            for (QLineEdit *box : { dialog.cbor, dialog.carr }) {
                QTest::keyClicks(box, typed);
                QCOMPARE(box->text(), shown);
            }
            dialog.reject();
        });
    }

    // Rows and columns go no lower than 1, the other numbers no lower than 0. The upper limit on
    // the width depends on the unit: 150 becomes 100 in percent but stays 150 in pixels.
    void tableLeaveRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("pixels");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("rows 0") << "ligne" << false << "0" << 1;
        QTest::newRow("columns -4") << "colonnes" << false << "-4" << 1;
        QTest::newRow("border -1") << "tbor" << false << "-1" << 0;
        QTest::newRow("padding -2") << "margint" << false << "-2" << 0;
        QTest::newRow("spacing -3") << "espcell" << false << "-3" << 0;
        QTest::newRow("width 150 %") << "tail" << false << "150" << 100;
        QTest::newRow("width -10 %") << "tail" << false << "-10" << 0;
        QTest::newRow("width 150 px") << "tail" << true << "150" << 150;
        QTest::newRow("width -10 px") << "tail" << true << "-10" << 0;
    }

    void tableLeaveRules()
    {
        QFETCH(QString, box);
        QFETCH(bool, pixels);
        QFETCH(QString, typed);
        QFETCH(int, kept);
        run<TForm27>("Tableau1", [&](TForm27 &dialog) {
            // The unit has to be chosen before the number is typed, because it decides which limit
            // applies when the box is left.
            if (pixels)
                dialog.px->click();
            // The row names the box by its object name, so one body serves all five spin boxes. A
            // name that matches nothing gives null and fails on the next line.
            auto *number = dialog.findChild<QSpinBox *>(box);
            QVERIFY(number);
            typeAndLeave(number, typed);
            QCOMPARE(number->value(), kept);
            dialog.reject();
        });
    }

    // The switch enables or disables the width, px and pcent together. A click applies at once; a
    // state set from code waits for the next showing.
    void tableWidthSwitch()
    {
        run<TForm27>("Tableau1", [&](TForm27 &dialog) {
            QVERIFY(dialog.spelar->isChecked());
            QVERIFY(dialog.tail->isEnabled());
            dialog.spelar->click();
            // The element type is spelled out because the pointers have different classes, and a
            // bare braced list couldn't settle on one type.
            for (QWidget *control : std::initializer_list<QWidget *> { dialog.tail, dialog.px, dialog.pcent })
                QVERIFY(!control->isEnabled());
            dialog.spelar->click();
            QVERIFY(dialog.tail->isEnabled() && dialog.px->isEnabled() && dialog.pcent->isEnabled());
            // Set without a click, the switch applies at the next showing.
            dialog.spelar->setChecked(false);
            QVERIFY(dialog.tail->isEnabled());
            dialog.reject();
        });
        // The second showing finds the switch still off and brings the controls into line with it.
        run<TForm27>("Tableau1", [&](TForm27 &dialog) {
            QVERIFY(!dialog.tail->isEnabled());
            QVERIFY(!dialog.px->isEnabled());
            dialog.reject();
        });
    }

    void tableKeepsItsSettings_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("after inserting") << Closing::Generate;
        QTest::newRow("Annuler") << Closing::Button;
        QTest::newRow("Escape") << Closing::Escape;
    }

    // Gives the settings values unlike the initial ones, closes in the row's way, then reads them
    // back through settings() at the second showing. Leaving by Annuler or Escape keeps them as
    // well.
    void tableKeepsItsSettings()
    {
        QFETCH(Closing, closing);
        m_bench->setDocument("");
        run<TForm27>("Tableau1", [&](TForm27 &dialog) {
            QCOMPARE(dialog.settings().width, 100);
            // px comes before spelar: switching the width off disables px, and click() does
            // nothing on a disabled button, so the percent check below would fail.
            dialog.px->click();
            dialog.spelar->click();
            // setValue() works on a disabled box too, so the width can still be changed, and kept,
            // while it isn't in use.
            dialog.tail->setValue(60);
            dialog.ligne->setValue(3);
            dialog.colonnes->setValue(4);
            dialog.align->setCurrentText("Droite");
            dialog.tbor->setValue(2);
            dialog.margint->setValue(1);
            dialog.espcell->setValue(3);
            dialog.cbor->setText("#FF0000");
            dialog.carr->setText("#0000FF");
            if (closing == Closing::Generate)
                dialog.Button1->click();
            else if (closing == Closing::Button)
                dialog.Button2->click();
            else
                QTest::keyClick(dialog.ligne, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        });
        // Only Button1 writes to the document; after the other two exits it must still be empty.
        QCOMPARE(m_bench->window->documents().activeEditor()->text().isEmpty(), closing != Closing::Generate);
        run<TForm27>("Tableau1", [&](TForm27 &dialog) {
            const TableSettings kept = dialog.settings();
            QVERIFY(!kept.specifyWidth);
            QVERIFY(!kept.percent);
            QCOMPARE(kept.width, 60);
            QCOMPARE(kept.rows, 3);
            QCOMPARE(kept.columns, 4);
            QCOMPARE(kept.align, QString("Droite"));
            QCOMPARE(kept.border, 2);
            QCOMPARE(kept.padding, 1);
            QCOMPARE(kept.spacing, 3);
            QCOMPARE(kept.borderColour, QString("#FF0000"));
            QCOMPARE(kept.background, QString("#0000FF"));
            dialog.reject();
        });
    }

private:
    // Fires a command by its object name, as choosing it in the menu would. If the action is
    // missing, the check returns from here only, and run() then reports the command again because
    // its dialog never came up.
    void trigger(const QString &name)
    {
        auto *item = m_bench->find<QAction>(name);
        QVERIFY2(item, qPrintable(name));
        item->trigger();
    }

    // Runs the command that shows a dialog of type T, with `act` working in the shown dialog as the
    // user would.
    template <typename T> void run(const QString &command, const std::function<void(T &)> &act)
    {
        // Becomes true only when a dialog of the expected type was shown. Without it, a command
        // that opens nothing would skip every check in `act` and the test would pass.
        bool ran = false;
        // Queued before the command fires, since the dialog is asked for inside trigger(). The
        // references to locals stay valid because the answer is used before run() returns.
        m_bench->prompts.answerDialog([&](QDialog *shown) {
            // Another type of dialog gives null here; it is refused without running `act`, and the
            // check at the end fails with the command's name.
            auto *dialog = qobject_cast<T *>(shown);
            if (!dialog)
                return int(QDialog::Rejected);
            ran = true;
            // show() returns at once, so `act` can work in a visible dialog without a nested event
            // loop waiting for the user.
            dialog->show();
            // A failed check inside `act` leaves only the lambda. Control comes back here, so the
            // dialog is still hidden and the command can finish.
            act(*dialog);
            dialog->hide();
            // Handed back as the dialog's answer, so the command sees whether the form was
            // accepted or rejected by what `act` did in it.
            return dialog->result();
        });
        trigger(command);
        QVERIFY2(ran, qPrintable(command));
    }

    // Holds the main window, its documents and the scripted prompts for one test. It is null
    // before init() and after cleanup() resets it.
    std::unique_ptr<test::Workbench> m_bench;
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(PageGeneratorDialogsTest)
#include "tst_page_generator_dialogs.moc"
