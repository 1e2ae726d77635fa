// The print settings dialog TForm18: the preview of the active document, its font, style, size,
// strike-out, underline and colour, and printing it to a PDF file.

#include "editing/print_settings_dialog.h"
#include "generators/colour_dialog.h"
#include "platform/editor.h"
#include "platform/printing.h"
#include "workbench.h"
#include "workspace/document_slots.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

using namespace kestrava;

// Opens the print settings dialog through its menu command and checks the preview's formats, the
// state of the buttons and the PDF that printing produces. init() gives the dialog a print service
// that writes into the bench's home folder and fills the document with "un deux trois".
// openDialog() queues a script and triggers the command, so a test's body runs while the dialog is
// shown. Positions count characters of that text: "un" is 0 to 2, "deux" 3 to 7 and "trois" 8 to
// 13, the end excluded.
class PrintSettingsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::Workbench> m_bench;
    // Not owned: init() hands the object over to the dialog and keeps this pointer to read the
    // counters and the last job.
    PdfPrinting *m_printer = nullptr;

    TForm18 *dialog() const { return m_bench->window->findChild<PrintCommands *>("printCommands")->dialog(); }
    Editor *editor() const { return m_bench->window->documents().activeEditor(); }
    QTextCharFormat formatAt(int position) const
    {
        QTextCursor cursor(dialog()->apercu->document());
        cursor.setPosition(position);
        // charFormat() describes the character before the cursor, so the cursor must end at
        // position + 1 to report the one at `position`. For 3 it stops at 4 and reads the "d" of
        // "deux".
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        return cursor.charFormat();
    }
    void click(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        // Returns before first() is called on an empty list, which would be invalid.
        QVERIFY(!found.isEmpty());
        list->setCurrentItem(found.first());
        // setCurrentItem() does not emit itemClicked, so the signal is sent by hand to imitate the
        // user's click.
        emit list->itemClicked(found.first());
    }
    // Opens the dialog over the active document; `act` works in it while it is shown.
    void openDialog(const std::function<void()> &act)
    {
        // `act` returns nothing, so the tests can use QVERIFY and QCOMPARE in it; this wrapper
        // supplies the int that the script must return. Rejected closes the dialog when the work
        // is done.
        m_bench->prompts.answerDialog([act](QDialog *) {
            act();
            return int(QDialog::Rejected);
        });
        m_bench->window->action("Imprimer1")->trigger();
        QVERIFY(m_bench->prompts.unexpected().isEmpty());
    }
    void selectWord(int from, int to)
    {
        QTextCursor cursor(dialog()->apercu->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        // The cursor is a separate object; the widget's selection changes only when it is handed
        // back.
        dialog()->apercu->setTextCursor(cursor);
    }

private slots:
    void init()
    {
        m_bench = std::make_unique<test::Workbench>();
        auto printer = std::make_unique<PdfPrinting>(m_bench->home.path() + "/copie.pdf");
        // The raw pointer is taken before the move, after which `printer` is null.
        m_printer = printer.get();
        dialog()->setPrintService(std::move(printer));
        editor()->setText(QStringLiteral("un deux trois"));
    }
    void cleanup() { m_bench.reset(); }

    void startValues()
    {
        QCOMPARE(dialog()->windowTitle(), QStringLiteral("Paramètres d'impression"));
        QCOMPARE(dialog()->nfon2->text(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dialog()->style2->text(), QStringLiteral("Normal"));
        QCOMPARE(dialog()->tail2->text(), QStringLiteral("10"));
        QCOMPARE(dialog()->tail->count(), 9);
        QCOMPARE(dialog()->style->item(3)->text(), QStringLiteral("Italique Gras"));
        QVERIFY(dialog()->nfon->count() > 0);
        // Compares each font name with the one before it, starting at 1. Case is ignored and equal
        // neighbours are accepted.
        for (int n = 1; n < dialog()->nfon->count(); ++n)
            QVERIFY(
                dialog()->nfon->item(n - 1)->text().compare(dialog()->nfon->item(n)->text(), Qt::CaseInsensitive) <= 0);
        QCOMPARE(m_bench->window->action("Imprimer1")->shortcut(), QKeySequence("Ctrl+Alt+P"));
        QVERIFY(m_bench->window->mdipop->actions().contains(m_bench->window->action("Imprimer2")));
    }

    void previewReloadedAtEachShowing()
    {
        openDialog([this] { QCOMPARE(dialog()->apercu->toPlainText(), QStringLiteral("un deux trois")); });
        // The document changes while the dialog is closed; the next showing must present the new
        // text and not the earlier preview.
        editor()->setText(QStringLiteral("quatre"));
        openDialog([this] { QCOMPARE(dialog()->apercu->toPlainText(), QStringLiteral("quatre")); });
        QCOMPARE(editor()->text(), QStringLiteral("quatre"));
    }

    void styleSizeAndFont()
    {
        openDialog([this] {
            click(dialog()->style, "Gras");
            click(dialog()->style, "Italique");
            // Nothing is selected, so the style applies to the whole text; positions 0 and 8 lie
            // in different words.
            QVERIFY(formatAt(0).fontItalic());
            QVERIFY(formatAt(8).fontItalic());
            // "Italique" replaces the earlier "Gras" rather than adding to it, so the weight is
            // normal again.
            QCOMPARE(formatAt(8).fontWeight(), int(QFont::Normal));
            QCOMPARE(dialog()->style2->text(), QStringLiteral("Italique"));
            click(dialog()->style, "Italique Gras");
            QCOMPARE(formatAt(3).fontWeight(), int(QFont::Bold));
            QVERIFY(formatAt(3).fontItalic());
            click(dialog()->tail, "24");
            QCOMPARE(formatAt(5).fontPointSize(), 24.0);
            QCOMPARE(dialog()->tail2->text(), QStringLiteral("24"));
            const QString family = dialog()->nfon->item(0)->text();
            click(dialog()->nfon, family);
            QCOMPARE(dialog()->nfon2->text(), family);
            // Position 12 is the last letter of the text, so the font has reached its end.
            QCOMPARE(formatAt(12).fontFamilies().toStringList(), QStringList { family });
        });
    }

    void strikeOutOneWord()
    {
        openDialog([this] {
            // Selects "deux" only; the letters at 0 and 8 in the neighbouring words must stay as
            // they are.
            selectWord(3, 7);
            dialog()->SpeedButton4->click();
            dialog()->SpeedButton5->click();
            QVERIFY(formatAt(3).fontStrikeOut());
            QVERIFY(formatAt(6).fontUnderline());
            QVERIFY(!formatAt(0).fontStrikeOut());
            QVERIFY(!formatAt(8).fontStrikeOut());
            // Moving elsewhere releases the buttons; coming back presses them.
            selectWord(9, 12);
            QVERIFY(!dialog()->SpeedButton4->isChecked());
            QVERIFY(!dialog()->SpeedButton5->isChecked());
            // The range 4 to 6 is inside the formatted word, so a part of it is enough to press
            // both buttons again.
            selectWord(4, 6);
            QVERIFY(dialog()->SpeedButton4->isChecked());
            QVERIFY(dialog()->SpeedButton5->isChecked());
        });
    }

    void colourFromTheColourDialog()
    {
        openDialog([this] {
            selectWord(0, 2);
            // A second script, queued while the first is running, because the colour dialog opens
            // inside the button's click.
            m_bench->prompts.answerDialog([](QDialog *colours) {
                static_cast<TForm39 *>(colours)->affiche->setText(QStringLiteral("#FF0000"));
                return int(QDialog::Accepted);
            });
            dialog()->SpeedButton3->click();
            QCOMPARE(formatAt(0).foreground().color(), QColor(Qt::red));
            // Position 5 is in "deux", outside the selection, and must keep its colour.
            QVERIFY(formatAt(5).foreground().color() != QColor(Qt::red));
            // Cancelled: nothing changes.
            selectWord(3, 7);
            // Rejecting the colour dialog must leave the newly selected word without the red
            // chosen before.
            m_bench->prompts.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
            dialog()->SpeedButton3->click();
            QVERIFY(formatAt(4).foreground().color() != QColor(Qt::red));
        });
    }

    void printsToPdf()
    {
        openDialog([this] {
            click(dialog()->style, "Gras");
            dialog()->SpeedButton1->click();
            dialog()->SpeedButton6->click();
        });
        // The two buttons together must cause exactly one print job and one set-up.
        QCOMPARE(m_printer->jobs(), 1);
        QCOMPARE(m_printer->setUps(), 1);
        QCOMPARE(m_printer->lastTitle(), m_bench->window->windowTitle());
        // Qt writes bold as weight 700 in its HTML, so the style chosen in the preview has reached
        // the printer.
        QVERIFY(m_printer->lastHtml().contains(QLatin1String("font-weight:700")));
        QVERIFY(m_printer->lastHtml().contains(QLatin1String("un deux trois")));
        QFile pdf(m_bench->home.path() + "/copie.pdf");
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        // The printed page holds the document's text (read back with poppler's pdftotext).
        QProcess text;
        // The "-" sends the extracted text to standard output, where it is read below.
        text.start(QStringLiteral("pdftotext"), { pdf.fileName(), QStringLiteral("-") });
        // Also fails when the program cannot be started, so the test needs pdftotext on the
        // machine; the wait ends after 30 seconds.
        QVERIFY2(text.waitForFinished(30000), "pdftotext (poppler-utils) did not run");
        QCOMPARE(text.exitCode(), 0);
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QLatin1String("un deux trois")));
    }

    void copyNeedsSelection()
    {
        openDialog([this] {
            QAction *copy = dialog()->pop->actions().first();
            // Equal ends make an empty selection, for which the copy entry must be disabled.
            selectWord(0, 0);
            // The entry's state is refreshed when the menu is about to show, so the signal is
            // emitted after each change of selection.
            emit dialog()->pop->aboutToShow();
            QVERIFY(!copy->isEnabled());
            selectWord(0, 2);
            emit dialog()->pop->aboutToShow();
            QVERIFY(copy->isEnabled());
        });
    }
};

QTEST_MAIN(PrintSettingsTest)
#include "tst_print_settings.moc"
