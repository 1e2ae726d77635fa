// The main window keeps the active document's language mode: status panel 3, its highlighter (or none
// with "Code couleur" off or for a huge document), and the mode after a save under a new extension.

#include "platform/editor.h"
#include "platform/text_file.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/language_support.h"
#include "workspace/status_panels.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <Qsci/qscilexer.h>

using namespace kestrava;

// Drives a whole main window and checks the language state it keeps for the active document. The
// tests change that state by opening files, activating documents by number, triggering menu
// actions or saving under a new name, then read the mode word from the status bar and the
// highlighter from the active editor. The workbench is rebuilt around each test, so documents and
// queued prompt answers start afresh. Answers to dialogs have to be queued before the action that
// opens them.
class LanguageInWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_bench = std::make_unique<test::Workbench>(); }
    void cleanup() { m_bench.reset(); }

    void modeFollowsTheActiveDocument()
    {
        TForm1 &window = *m_bench->window;
        // A window in which no file has been opened yet already has an active document, in Html
        // mode.
        QCOMPARE(window.sb->text(StatusPanels::Mode), QString("Html"));
        QCOMPARE(lexerName(), QString("Hhtml"));
        // The upper-case extension still gives PHP, and the word keeps the version: "Php3", though
        // the highlighter is the common Hphp.
        const QString php = file("INDEX.PHP3", "<?php echo 1; ?>");
        QVERIFY(window.files().openFile(php));
        QCOMPARE(window.sb->text(StatusPanels::Mode), QString("Php3"));
        QCOMPARE(lexerName(), QString("Hphp"));
        QCOMPARE(window.sb->toolTip(), QString("Php3"));
        // Documents are numbered from 1 in opening order, so 1 is the document the window started
        // with and the PHP file is 2.
        window.documents().activate(1);
        QCOMPARE(window.sb->text(StatusPanels::Mode), QString("Html"));
        const QString text = file("notes.txt", "plain");
        QVERIFY(window.files().openFile(text));
        QCOMPARE(window.sb->text(StatusPanels::Mode), QString("Txt"));
        // A text file has a mode word but no highlighter, which lexerName() reports as an empty
        // string.
        QCOMPARE(lexerName(), QString());
    }

    void codeColourSwitch()
    {
        TForm1 &window = *m_bench->window;
        // The first trigger stores "0" and takes the highlighter away, while the mode word stays.
        // The second brings the highlighter back on the same document without reopening it.
        window.action("Codecouleur1")->trigger();
        QCOMPARE(m_bench->context.settings.read("cc"), QString("0"));
        QCOMPARE(lexerName(), QString());
        QCOMPARE(window.sb->text(StatusPanels::Mode), QString("Html"));
        window.action("Codecouleur1")->trigger();
        QCOMPARE(lexerName(), QString("Hhtml"));
    }

    void savingUnderANewExtensionChangesTheMode()
    {
        TForm1 &window = *m_bench->window;
        m_bench->type("x");
        // The file name must be queued before the action runs, because saving under a new name
        // asks for it at once.
        m_bench->prompts.answerFiles({ m_bench->home.path() + "/style.css" });
        window.action("Enregistrersous1")->trigger();
        QCOMPARE(window.sb->text(StatusPanels::Mode), QString("Css"));
        QCOMPARE(lexerName(), QString("Hcss"));
    }

    void hugeLinesAreShownUncoloured()
    {
        TForm1 &window = *m_bench->window;
        // The bytes hold no line break, so this is a single line one character over the limit.
        const QString minified = file("app.js", QByteArray(TForm1::kColourLineLimit + 1, 'a'));
        QVERIFY(window.files().openFile(minified));
        QCOMPARE(window.sb->text(StatusPanels::Mode), QString("Script"));
        QCOMPARE(lexerName(), QString());
        QVERIFY(window.sb->text(StatusPanels::Format).endsWith(QString::fromUtf8("sans coloration")));
        // An ordinary script next to it is coloured.
        QVERIFY(window.files().openFile(file("small.js", "var a = 1;\n")));
        QCOMPARE(lexerName(), QString("Hjs"));
        QVERIFY(!window.sb->text(StatusPanels::Format).contains("sans coloration"));
    }

    void anOversizedCorrectionListIsToldOnce()
    {
        // A correction list of more than 5 MB, read at every change of document, froze the window.
        m_bench->context.settings.write("CorrectionA", "1");
        const QString list = m_bench->context.dataDir + "/Corrections/php.kvr";
        QVERIFY(QDir().mkpath(m_bench->context.dataDir + "/Corrections"));
        // One entry is 8 bytes, so 800 * 1024 repeats make 6,553,600 bytes, clearly above the 5 MB
        // limit.
        QVERIFY(writeFileAtomically(list, QByteArray("teh=the\n").repeated(800 * 1024)));
        TForm1 &window = *m_bench->window;
        // One answer is queued for the one message expected; the unexpected prompts are checked at
        // the end.
        m_bench->prompts.answer(Button::Ok);
        QVERIFY(window.files().openFile(file("index.php", "<?php ?>")));
        QCOMPARE(window.sb->text(StatusPanels::Mode), QString("Php"));
        QCOMPARE(m_bench->prompts.asked().size(), 1);
        QCOMPARE(m_bench->prompts.asked().last().title, QString("Correction automatique"));
        QCOMPARE(m_bench->prompts.asked().last().text,
            QString::fromUtf8(
                "Le fichier « %1 » n'a pas été lu : il dépasse 5 Mo, bien plus que ne contient une liste.")
                .arg(list));
        // Back and forth between the documents: told once.
        window.documents().activate(1);
        // Document 2 is the PHP file: returning to it is the step that could read the list and
        // tell the user again.
        window.documents().activate(2);
        QCOMPARE(window.sb->text(StatusPanels::Mode), QString("Php"));
        QCOMPARE(m_bench->prompts.asked().size(), 1);
        QVERIFY2(m_bench->prompts.unexpected().isEmpty(), qPrintable(m_bench->prompts.unexpected().join('\n')));
    }

    void phpCompletionHasTheFunctionList()
    {
        const QList<CompletionEntry> &functions = m_bench->window->language().completeP().entries();
        QCOMPARE(functions.size(), 1388);
        // The entries differ in what is shown, a name with its parameters, and what is inserted,
        // the name with empty parentheses.
        const QList<CompletionEntry> matches = CompletionList::matching(functions, "str_repl");
        QVERIFY(!matches.isEmpty());
        QVERIFY(matches.first().shown.startsWith("str_replace ("));
        QCOMPARE(matches.first().inserted, QString("str_replace()"));
    }

private:
    // Highlighters are told apart by object name. An editor without one gives an empty string, so
    // tests compare with QString() to mean "not coloured".
    QString lexerName() const
    {
        const QsciLexer *lexer = m_bench->window->documents().activeEditor()->lexer();
        return lexer ? lexer->objectName() : QString();
    }

    QString file(const QString &name, const QByteArray &bytes) const { return m_bench->file(name, bytes); }

    std::unique_ptr<test::Workbench> m_bench;
};

QTEST_MAIN(LanguageInWindowTest)
#include "tst_language_in_window.moc"
