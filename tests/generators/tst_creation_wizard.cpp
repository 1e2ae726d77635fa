// The creation wizard through the main window: the kind "Assistant" of new documents opens it, its
// page opens as so many identical untitled HTML documents, its colour buttons fill the boxes and paint
// the previews, and it starts empty at every showing.

#include "generators/colour_dialog.h"
#include "generators/creation_wizard_dialog.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/new_document_commands.h"
#include "workspace/new_file_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <Qsci/qscilexer.h>

using namespace kestrava;

namespace {

// Plays a user working through the creation wizard in a complete main window, with scripted
// answers in place of modal dialogs. A test queues an answer, then triggers the menu action; the
// answer runs while the dialog would be open, fills it in and closes it, and control returns to
// the test, which inspects the documents. Answers for dialogs opened from the wizard are queued
// inside the wizard's own answer, just before the click that needs them. Closing names the ways
// out that the data rows go through.
enum class Closing { Ok, Cancel, Escape };

// Counts the paintings of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false lets the paint event go on to the widget, so counting does not change what
    // is drawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Reads the colour from the palette and not from drawn pixels, so the result does not depend on a
// repaint having happened.
QColor background(const QLabel *label)
{
    return label->palette().color(QPalette::Window);
}

QColor textColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

// Needed to use the enum as a test data column, since QTest stores column values as meta types.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Closing)

class CreationWizardTest : public QObject
{
    Q_OBJECT

private slots:
    // A new window for each test and each data row, so slot counts, queued answers and the
    // wizard's count do not carry over.
    void init() { m_bench = std::make_unique<test::Workbench>(); }
    void cleanup()
    {
        if (m_bench) {
            QVERIFY2(m_bench->prompts.unexpected().isEmpty(), qPrintable(m_bench->prompts.unexpected().join('\n')));
            // An answer still queued means that a dialog did not open. The checks written inside
            // that answer would then have been skipped silently, so this has to fail the test.
            QCOMPARE(m_bench->prompts.pending(), 0);
        }
        m_bench.reset();
    }

    // A title and a count of two: two identical untitled HTML documents, coloured as HTML.
    void countOfTwoOpensTwoIdenticalPages_data()
    {
        QTest::addColumn<bool>("fromNewFileWindow");
        QTest::newRow("menu of kinds") << false;
        QTest::newRow("new-file window") << true;
    }

    void countOfTwoOpensTwoIdenticalPages()
    {
        QFETCH(bool, fromNewFileWindow);
        const int before = documents().slotCount();
        // Shared by both routes to the wizard. A failing check in here leaves only this lambda:
        // the failure is recorded, but the test goes on after the trigger.
        const auto fill = [&](TForm28 &wizard) {
            QCOMPARE(wizard.windowTitle(), QString("Assistant de creation"));
            QCOMPARE(wizard.combien->minimum(), 1);
            QCOMPARE(wizard.combien->maximum(), 100);
            QCOMPARE(wizard.combien->value(), 1);
            QTest::keyClicks(wizard.titre, "Accueil");
            wizard.combien->setValue(2);
            wizard.Button1->click();
            QVERIFY(!wizard.isVisible());
            QCOMPARE(wizard.result(), int(QDialog::Accepted));
        };
        if (fromNewFileWindow) {
            answerDialog<TForm32>([&](TForm32 &dialog) {
                const QList<QListWidgetItem *> found = dialog.type->findItems("Assistant", Qt::MatchExactly);
                QCOMPARE(found.size(), 1);
                found.first()->setSelected(true);
                dialog.combien->setValue(5); // the wizard opens once whatever the count
                // Queued from within the first dialog's answer, before the click that leads to the
                // wizard; otherwise the wizard would find no answer.
                answerDialog<TForm28>(fill);
                dialog.Button2->click();
            });
            trigger("Nouveau1");
        } else {
            answerDialog<TForm28>(fill);
            trigger("Assistant11");
        }

        QCOMPARE(documents().slotCount(), before + 2);
        const QString page = "<html>\n<head>\n\t<title>Accueil</title>\n</head>\n\n<body>\n\n\n</body>\n\n</html>";
        // Slots count from 1, so the new documents take the numbers just after the old count. Both
        // carry the same untitled name, and only the slot number tells them apart.
        for (const int slot : { before + 1, before + 2 }) {
            QCOMPARE(documents().path(slot), QString("Sans Titre.htm"));
            QCOMPARE(documents().editor(slot)->text(), page);
            // Generated text must not count as an edit, so a fresh page is unmodified although it
            // is not empty.
            QVERIFY(!documents().isModified(slot));
        }
        QCOMPARE(documents().activeSlot(), before + 2);
        QCOMPARE(m_bench->window->language().mode(), QString("Html"));
        const QsciLexer *lexer = documents().activeEditor()->lexer();
        // Checked before use: a document without colouring has a null lexer, and the next line
        // would dereference it.
        QVERIFY(lexer);
        QCOMPARE(lexer->objectName(), QString("Hhtml"));
        QCOMPARE(m_bench->window->windowTitle(), QString("Kestrava - Sans Titre.htm"));
    }

    void cancelAndEscapeCreateNothing_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("Annuler") << Closing::Cancel;
        QTest::newRow("Escape") << Closing::Escape;
    }

    void cancelAndEscapeCreateNothing()
    {
        QFETCH(Closing, closing);
        const int before = documents().slotCount();
        answerDialog<TForm28>([&](TForm28 &wizard) {
            wizard.titre->setText("Accueil");
            // Any document created by mistake would show in the slot count, which must stay as it
            // was.
            wizard.combien->setValue(3);
            if (closing == Closing::Cancel)
                wizard.Button2->click();
            else
                QTest::keyClick(wizard.titre, Qt::Key_Escape);
            QVERIFY(!wizard.isVisible());
            QCOMPARE(wizard.result(), int(QDialog::Rejected));
        });
        trigger("Assistant11");
        QCOMPARE(documents().slotCount(), before);
    }

    void enterInTheCountCreates()
    {
        const int before = documents().slotCount();
        answerDialog<TForm28>([&](TForm28 &wizard) {
            wizard.combien->setFocus();
            // The box already holds 1. Without the selection the typed 3 would join it instead of
            // replacing it.
            wizard.combien->selectAll();
            QTest::keyClicks(wizard.combien, "3");
            // Return has to do two things: take the typed number and press the creating button.
            // Three new documents prove both.
            QTest::keyClick(wizard.combien, Qt::Key_Return);
            QVERIFY(!wizard.isVisible());
        });
        trigger("Assistant11");
        QCOMPARE(documents().slotCount(), before + 3);
    }

    // The page's colour buttons fill their read-only boxes and paint the previews; a click on a
    // preview acts as its button; a cancelled choice changes nothing.
    void pageColoursAndPreviews()
    {
        answerDialog<TForm28>([&](TForm28 &wizard) {
            const QList<QLabel *> previews { wizard.abcolor, wizard.atcolor, wizard.aliens, wizard.avliens,
                wizard.aaliens };
            QCOMPARE(wizard.atcolor->text(), QString("Couleur du texte"));
            QCOMPARE(wizard.aaliens->text(), QString("Couleurs des liens actifs"));
            QVERIFY(wizard.aliens->font().underline());
            QVERIFY(!wizard.atcolor->font().underline());
            QCOMPARE(wizard.aliens->cursor().shape(), Qt::PointingHandCursor);
            for (QLineEdit *box : { wizard.bcolor, wizard.tcolor, wizard.lcolor, wizard.vcolor, wizard.acolor })
                QVERIFY(box->isReadOnly());

            pickColour("#000080");
            // The page background belongs to all five previews, whereas a text or link colour
            // below changes only its own preview.
            wizard.pageColourButton(0)->click();
            QCOMPARE(wizard.bcolor->text(), QString("#000080"));
            for (QLabel *preview : previews)
                QCOMPARE(background(preview), QColor("#000080"));

            pickColour("#FF0000");
            QTest::mouseClick(wizard.aliens, Qt::LeftButton);
            QCOMPARE(wizard.lcolor->text(), QString("#FF0000"));
            QCOMPARE(textColour(wizard.aliens), QColor("#FF0000"));
            // The link colour must not spill over to the text preview, nor disturb the shared
            // background checked next.
            QCOMPARE(textColour(wizard.atcolor), QColor(Qt::black));
            QCOMPARE(background(wizard.aliens), QColor("#000080"));

            // Choosing again replaces the first background, so the page written at the end has
            // #FFFF00 and no trace of #000080.
            pickColour("#FFFF00");
            QTest::mouseClick(wizard.abcolor, Qt::LeftButton);
            QCOMPARE(wizard.bcolor->text(), QString("#FFFF00"));
            QCOMPARE(background(wizard.aaliens), QColor("#FFFF00"));
            QCOMPARE(textColour(wizard.aliens), QColor("#FF0000"));

            pickColour("#00FF00");
            wizard.pageColourButton(1)->click();
            QCOMPARE(wizard.tcolor->text(), QString("#00FF00"));
            QCOMPARE(textColour(wizard.atcolor), QColor("#00FF00"));

            // Queued directly because pickColour always accepts. The rejected choice must leave
            // the active-link box empty and its preview black.
            m_bench->prompts.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
            wizard.pageColourButton(4)->click();
            QVERIFY(wizard.acolor->text().isEmpty());
            QCOMPARE(textColour(wizard.aaliens), QColor(Qt::black));

            wizard.Button1->click();
        });
        trigger("Assistant11");
        // The attributes come in a fixed order, not in the order of the choices: the text colour
        // was chosen last but stands before the link. Boxes left empty write no attribute at all.
        QCOMPARE(documents().activeEditor()->text(),
            QString("<html>\n<head>\n\t<title></title>\n</head>\n\n<body bgcolor=\"#FFFF00\" text=\"#00FF00\" "
                    "link=\"#FF0000\">\n\n\n</body>\n\n</html>"));
    }

    // The scroll bar's boxes take typed codes through the colour filter, or a colour from their
    // buttons; the style block follows the title.
    void scrollBarStyleBlock()
    {
        answerDialog<TForm28>([&](TForm28 &wizard) {
            // Typed key by key, so that the text goes through the box's filter and comes out in
            // upper case.
            QTest::keyClicks(wizard.scouleur, "#ff0000");
            QCOMPARE(wizard.scouleur->text(), QString("#FF0000"));
            QTest::keyClicks(wizard.sfleche, "#g 1z");
            QCOMPARE(wizard.sfleche->text(), QString("#1"));
            // Empties the box again so that the partial code "#1" does not reach the style block.
            wizard.sfleche->clear();
            pickColour("#ABCDEF");
            wizard.scrollBarButton(4)->click();
            QCOMPARE(wizard.sombre->text(), QString("#ABCDEF"));
            m_bench->prompts.answerFiles({ "/site/fond.gif" });
            wizard.SpeedButton1->click();
            QCOMPARE(wizard.background->text(), QString("/site/fond.gif"));
            wizard.fondfixe->setChecked(true);
            wizard.Button1->click();
        });
        trigger("Assistant11");
        // Only filled boxes give a line: two of the five scroll bar colours are set, so the block
        // has two properties. The background path and the fixed setting go into the body tag
        // instead.
        QCOMPARE(documents().activeEditor()->text(),
            QString("<html>\n<head>\n\t<title></title><style>\nbody{\nscrollbar-face-color: #FF0000;\n"
                    "scrollbar-shadow-color: #ABCDEF;\n}\n</style>\n</head>\n\n<body background=\"/site/fond.gif\" "
                    "bgproperties=\"fixed\">\n\n\n</body>\n\n</html>"));
        // Prompts are recorded in the order they appeared: the wizard is 0, the colour picker 1
        // and the file chooser 2.
        const ScriptedPrompts::Asked &browsed = m_bench->prompts.asked().at(2);
        QCOMPARE(browsed.kind, ScriptedPrompts::Kind::OpenFiles);
        QCOMPARE(browsed.file.filters.first(), QString("Tout (*.jpg *.jpeg *.bmp *.gif *.png *.svg *.webp)"));
    }

    // Every showing starts with an empty page, whatever closed the last one; the count stays.
    void startsEmptyAtEveryShowing_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("Ok") << Closing::Ok;
        QTest::newRow("Annuler") << Closing::Cancel;
        QTest::newRow("Escape") << Closing::Escape;
    }

    void startsEmptyAtEveryShowing()
    {
        QFETCH(Closing, closing);
        answerDialog<TForm28>([&](TForm28 &wizard) {
            wizard.titre->setText("Accueil");
            wizard.background->setText("fond.gif");
            wizard.fondfixe->setChecked(true);
            wizard.scroll->setChecked(true);
            for (int n = 0; n < 5; ++n) {
                // One answer serves one dialog, so the loop queues a new one for each click.
                pickColour("#112233");
                wizard.pageColourButton(n)->click();
            }
            for (QLineEdit *box : { wizard.scouleur, wizard.sfleche, wizard.sbordure, wizard.sfond, wizard.sombre })
                box->setText("#445566");
            // Differs from the initial 1, so the second showing can tell a count that was kept
            // from one that was reset.
            wizard.combien->setValue(2);
            if (closing == Closing::Ok)
                wizard.Button1->click();
            else if (closing == Closing::Cancel)
                wizard.Button2->click();
            else
                QTest::keyClick(wizard.sombre, Qt::Key_Escape);
            QVERIFY(!wizard.isVisible());
        });
        trigger("Assistant11");
        // The second showing is in the same window as the first, which is what makes leftovers
        // possible.
        answerDialog<TForm28>([&](TForm28 &wizard) {
            for (QLineEdit *box :
                { wizard.titre, wizard.background, wizard.bcolor, wizard.tcolor, wizard.lcolor, wizard.vcolor,
                    wizard.acolor, wizard.scouleur, wizard.sfleche, wizard.sbordure, wizard.sfond, wizard.sombre })
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
            QVERIFY(!wizard.fondfixe->isChecked());
            QVERIFY(!wizard.scroll->isChecked());
            // Empty boxes mean the default look: white behind all the previews and black for the
            // text ones.
            for (QLabel *preview : { wizard.abcolor, wizard.atcolor, wizard.aliens, wizard.avliens, wizard.aaliens })
                QCOMPARE(background(preview), QColor(Qt::white));
            for (QLabel *preview : { wizard.atcolor, wizard.aliens, wizard.avliens, wizard.aaliens })
                QCOMPARE(textColour(preview), QColor(Qt::black));
            QCOMPARE(wizard.combien->value(), 2);
            wizard.Button2->click();
        });
        trigger("Assistant11");
    }

    // A hundred documents: one progress step each, and the main window draws its tabs once, when the
    // last document is there.
    void hundredDocumentsAppearAtOnce()
    {
        QTabWidget *tabs = m_bench->window->p;
        QTRY_VERIFY(tabs->tabBar()->isVisible());
        // Lets paint events left from opening the window run before the counter is installed;
        // otherwise they would be counted as painting during the creation.
        QCoreApplication::processEvents();
        const int before = documents().slotCount();
        PaintCounter tabPaints(tabs->tabBar());
        QList<int> steps;
        int paintsDuringCreation = 0;
        answerDialog<TForm28>([&](TForm28 &wizard) {
            connect(wizard.attenteBar, &QProgressBar::valueChanged, &wizard, [&](int value) {
                // Ignores the bar being set back to its start, which is not a created document.
                if (value <= 0)
                    return;
                steps.append(value);
                // Adds a running total at each step, so the sum itself has no meaning except when
                // it is zero: then no paint of the tab bar came before the last step.
                paintsDuringCreation += tabPaints.paints;
                QVERIFY(wizard.attente->isVisible());
                // A step is announced once its document exists: at value 1 there is already one
                // slot more than before.
                QCOMPARE(documents().slotCount(), before + value);
            });
            wizard.combien->setValue(100);
            wizard.Button1->click();
            QVERIFY(!wizard.attente->isVisible());
            // The slot writes to local variables of this test, so it must not stay connected if
            // the dialog outlives them.
            disconnect(wizard.attenteBar, nullptr, &wizard, nullptr);
        });
        trigger("Assistant11");
        QCOMPARE(steps.size(), 100);
        QCOMPARE(steps.last(), 100);
        QCOMPARE(paintsDuringCreation, 0);
        QCOMPARE(documents().slotCount(), before + 100);
        QCOMPARE(tabs->currentIndex(), tabs->count() - 1);
        // Painting happens once the event loop runs again. It also shows that the counter works,
        // without which the zero above would prove nothing.
        QTRY_VERIFY(tabPaints.paints > 0);
    }

private:
    DocumentSlots &documents() { return m_bench->window->documents(); }

    // The dialogs run inside trigger(), so on return their answers have finished and the results
    // can be checked at once. This is also why the answers may capture local variables by
    // reference.
    void trigger(const QString &name)
    {
        auto *item = m_bench->find<QAction>(name);
        QVERIFY2(item, qPrintable(name));
        item->trigger();
    }

    // The colour picker's next answer.
    void pickColour(const QString &code)
    {
        // The code is captured by value because the answer runs after this function has returned.
        // The cast is unchecked, so this must be queued for a click that opens the colour picker.
        // The picker is not operated here: its label is filled in and accepted, as a chosen cell
        // would leave it.
        m_bench->prompts.answerDialog([code](QDialog *colours) {
            static_cast<TForm39 *>(colours)->affiche->setText(code);
            return int(QDialog::Accepted);
        });
    }

    // The next dialog run is a T, shown, and `act` works in it as the user would.
    template <typename T> void answerDialog(const std::function<void(T &)> &act)
    {
        // Copies the action, which runs later, when the dialog is asked for.
        m_bench->prompts.answerDialog([act](QDialog *shown) {
            auto *dialog = qobject_cast<T *>(shown);
            // A dialog of another type is rejected with a warning, and the action written for T
            // does not run.
            if (!dialog) {
                qWarning("unexpected dialog %s", qPrintable(shown->objectName()));
                return int(QDialog::Rejected);
            }
            // The dialog must really be visible, since the actions send it keys and check that
            // their click hid it.
            dialog->show();
            act(*dialog);
            dialog->hide();
            // The caller gets the result that the action's own click or key set, as it would from
            // a modal run.
            return dialog->result();
        });
    }

    std::unique_ptr<test::Workbench> m_bench;
};

QTEST_MAIN(CreationWizardTest)
#include "tst_creation_wizard.moc"
