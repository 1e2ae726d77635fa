// The active editor gets its mode's highlighter, completion triggers and correction list, following
// the switches "BHTML", "BPHP" and "CorrectionA" and keeping the user's font.

#include "platform/editor.h"
#include "platform/paths.h"
#include "platform/scripted_prompts.h"
#include "platform/text_file.h"
#include "test_home.h"
#include "workspace/language_support.h"

#include <QDir>
#include <QTest>
#include <Qsci/qscilexer.h>

using namespace kestrava;

namespace {

// Checks what detect() does to a real editor: it picks the highlighter, attaches both completion
// lists and the automatic correction, and returns the mode word. The tests set switches and write
// list files first, call detect() with a path, then type into the editor or read its styles back
// from Scintilla. One LanguageSupport serves several editors in turn: completion and correction go
// to the editor detected last, while font changes also reach editors detected earlier. The
// constant below holds the characters expected to open the PHP function list.
const QString kLetters = QStringLiteral("azertyuiopqsdfghjklmwxcvbn");

// Gives a test its own settings, data folder, prompts, language support and one editor. No path
// has been detected yet when the constructor ends, so a test calls detect() itself.
struct Fixture
{
    Fixture() : context { SettingsKey(paths::settingsFile()), prompts, paths::dataDir() }, support(context)
    {
        // The editor is shown and focused up front because many tests send it key presses.
        editor.show();
        editor.setFocus();
        // In a new data folder this also writes html.kvl, which a later test relies on.
        support.loadHtmlList();
        // A short list takes the place of the full one, so that typing "st" can match only strlen.
        support.setPhpFunctionSource([] {
            return QList<CompletionEntry> { { QStringLiteral("strlen (string s)"), QStringLiteral("strlen()") },
                { QStringLiteral("abs (number n)"), QStringLiteral("abs()") } };
        });
    }

    // Call it before detect(): the tests expect a changed switch to show after the next detection.
    void set(const char *name, const char *value) { context.settings.write(QLatin1String(name), QLatin1String(value)); }

    // The folder has to be made first, since it does not exist until the first detect(). Write the
    // file before the detect() that should load it. A failing QVERIFY here records the failure but
    // returns only from this helper, not from the test.
    void writeCorrections(const QString &file, const QByteArray &bytes)
    {
        QDir().mkpath(support.correctionFolder());
        QVERIFY(writeFileAtomically(support.correctionFolder() + QLatin1Char('/') + file, bytes));
    }

    // Asks Scintilla for the font a style really has in the editor, so the result shows what
    // reached the screen side and not just what the highlighter holds. Scintilla writes the name,
    // ending in a null, into the buffer.
    QString styleFont(int style) const
    {
        char name[128] = {};
        editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, style, name);
        return QString::fromUtf8(name);
    }
    int styleSize(int style) const { return int(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, style)); }

    // Members are built in the order declared here: the test home exists before the settings and
    // data paths are asked for, the prompts before the context that takes them, and the context
    // before the language support. The editor comes last and is therefore destroyed first. Keep
    // this order when adding members.
    test::TestHome home;
    ScriptedPrompts prompts;
    AppContext context;
    LanguageSupport support;
    Editor editor;
};

// An editor without a highlighter gives an empty string, which the tables use for "not coloured".
QString lexerName(const Editor &editor)
{
    return editor.lexer() ? editor.lexer()->objectName() : QString();
}

} // namespace

class LanguageSupportTest : public QObject
{
    Q_OBJECT

private slots:
    void detectGivesTheWordAndTheHighlighter_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("colourCoding");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lexer");
        QTest::newRow("upper-case extension") << "/site/INDEX.HTM" << true << "Html"
                                              << "Hhtml";
        // The unknown extension gives an empty word, yet the document is still coloured, as HTML.
        QTest::newRow(".php5") << "/site/a.php5" << true << ""
                               << "Hhtml";
        QTest::newRow(".inc") << "/site/a.inc" << true << "Inc"
                              << "Hphp";
        QTest::newRow(".cfm coloured as HTML") << "/site/a.cfm" << true << "Cfml"
                                               << "Hhtml";
        QTest::newRow("ASP in VBScript") << "/site/a.asp" << true << "Asp"
                                         << "Hvbs";
        QTest::newRow("untitled") << "Sans Titre" << true << "Html"
                                  << "Hhtml";
        QTest::newRow("plain text") << "/site/notes.txt" << true << "Txt"
                                    << "";
        // Switching colours off removes the highlighter only; the mode word is still found.
        QTest::newRow("colour coding off") << "/site/a.php" << false << "Php"
                                           << "";
    }

    void detectGivesTheWordAndTheHighlighter()
    {
        QFETCH(QString, path);
        QFETCH(bool, colourCoding);
        QFETCH(QString, word);
        QFETCH(QString, lexer);
        Fixture fixture;
        // Start from another highlighter, as when a document is re-detected.
        fixture.support.detect(&fixture.editor, QStringLiteral("/x.css"), true);
        // Makes sure a highlighter is really in place. Without this, the rows expecting none would
        // also pass if detect() did nothing.
        QCOMPARE(lexerName(fixture.editor), QString("Hcss"));
        QCOMPARE(fixture.support.detect(&fixture.editor, path, colourCoding), word);
        QCOMPARE(lexerName(fixture.editor), lexer);
        // Without an editor, detect() still returns the word, so a caller can ask for the mode
        // alone.
        QCOMPARE(fixture.support.detect(nullptr, path, colourCoding), word);
    }

    void switchesDecideTheTriggers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("bhtml");
        QTest::addColumn<QString>("bphp");
        QTest::addColumn<QString>("tagTriggers");
        QTest::addColumn<QString>("phpTriggers");
        // Tags open on "<" and functions on a letter, so both lists can serve one document without
        // sharing a trigger.
        QTest::newRow(".inc, both on") << "/a.inc"
                                       << "1"
                                       << "1"
                                       << "<" << kLetters;
        QTest::newRow("php, only tags") << "/a.php"
                                        << "1"
                                        << "0"
                                        << "<"
                                        << "";
        // Each switch works alone: with tags off the function letters remain, and an empty trigger
        // string means that typing opens nothing.
        QTest::newRow("php, only functions") << "/a.php4"
                                             << "0"
                                             << "1"
                                             << "" << kLetters;
        // An empty value counts as on; only the rows with "0" turn a completion off.
        QTest::newRow("switches absent are on") << "/a.php3"
                                                << ""
                                                << ""
                                                << "<" << kLetters;
        // The switches only allow a completion. The mode must offer it too, so HTML gets no
        // functions even with BPHP on.
        QTest::newRow("html has no functions") << "/a.html"
                                               << "1"
                                               << "1"
                                               << "<"
                                               << "";
        QTest::newRow("asp") << "/a.asp"
                             << "1"
                             << "1"
                             << "<"
                             << "";
        QTest::newRow("xhtml") << "/a.xhtml"
                               << "1"
                               << "1"
                               << "<"
                               << "";
        QTest::newRow("javascript has neither") << "/a.js"
                                                << "1"
                                                << "1"
                                                << ""
                                                << "";
        QTest::newRow("cfml has neither") << "/a.cfm"
                                          << "1"
                                          << "1"
                                          << ""
                                          << "";
        // With no known mode there is no completion, although the document is coloured as HTML.
        QTest::newRow(".php5 has neither") << "/a.php5"
                                           << "1"
                                           << "1"
                                           << ""
                                           << "";
    }

    void switchesDecideTheTriggers()
    {
        QFETCH(QString, path);
        QFETCH(QString, bhtml);
        QFETCH(QString, bphp);
        QFETCH(QString, tagTriggers);
        QFETCH(QString, phpTriggers);
        Fixture fixture;
        fixture.set("BHTML", qPrintable(bhtml));
        fixture.set("BPHP", qPrintable(bphp));
        fixture.support.detect(&fixture.editor, path, true);
        // Both lists are attached to the editor in every row, even where their triggers are empty.
        QCOMPARE(fixture.support.completeH().editor(), &fixture.editor);
        QCOMPARE(fixture.support.completeP().editor(), &fixture.editor);
        QCOMPARE(fixture.support.completeH().triggerCharacters(), tagTriggers);
        // The strings are compared character by character, so the order of the letters in kLetters
        // matters as well as the set.
        QCOMPARE(fixture.support.completeP().triggerCharacters(), phpTriggers);
        QCOMPARE(fixture.support.completeH().title(), QString("Balises HTML"));
        QCOMPARE(fixture.support.completeP().title(), QString("Fonctions PHP"));
    }

    void tagsOnFunctionsOffInAPhpDocument()
    {
        Fixture fixture;
        fixture.set("BHTML", "1");
        fixture.set("BPHP", "0");
        fixture.support.detect(&fixture.editor, QStringLiteral("/site/page.php"), true);
        QTest::keyClicks(&fixture.editor, "<");
        QVERIFY(fixture.support.completeH().isShowing());
        // A lone "<" filters nothing out, so the whole tag list is shown.
        QCOMPARE(fixture.support.completeH().shownEntries().size(), 179);
        QTest::keyClicks(&fixture.editor, "ta");
        QTest::keyClick(&fixture.editor, Qt::Key_Return);
        // The chosen entry replaces what was typed: "<ta" becomes "<table>" and is not left in
        // front of it.
        QCOMPARE(fixture.editor.text(), QString("<table>"));
        // Both words are in the function list, so with BPHP on their letters would open it. The
        // check asks Scintilla whether any list at all is open.
        QTest::keyClicks(&fixture.editor, " strlen abs");
        QVERIFY(!fixture.editor.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE));
    }

    void functionsPopUpOnLettersInAnIncFile()
    {
        Fixture fixture;
        fixture.set("BHTML", "1");
        fixture.set("BPHP", "1");
        fixture.support.detect(&fixture.editor, QStringLiteral("/site/header.inc"), true);
        // "s" opens the list and "t" narrows it to strlen. Return then replaces just "st" and
        // leaves "$n = " alone.
        QTest::keyClicks(&fixture.editor, "$n = st");
        QVERIFY(fixture.support.completeP().isShowing());
        QTest::keyClick(&fixture.editor, Qt::Key_Return);
        QCOMPARE(fixture.editor.text(), QString("$n = strlen()"));
    }

    void theCorrectionListFollowsTheModeAndOutlivesIt()
    {
        Fixture fixture;
        fixture.set("CorrectionA", "1");
        // This file ends its line with CR LF and the next with LF alone. The carriage return must
        // not become part of the correction, or "the" would be inserted with it.
        fixture.writeCorrections(QStringLiteral("php.kvr"), "teh=the\r\n");
        fixture.writeCorrections(QStringLiteral("sql.kvr"), "slect=select\n");
        fixture.support.detect(&fixture.editor, QStringLiteral("/site/a.php"), true);
        // The space that ends the word triggers the correction, and it is kept: "teh " becomes
        // "the ".
        QTest::keyClicks(&fixture.editor, "teh ");
        QCOMPARE(fixture.editor.text(), QString("the "));

        // JavaScript has no list: the PHP one stays, now on the JavaScript document.
        Editor script;
        script.show();
        script.setFocus();
        fixture.support.detect(&script, QStringLiteral("/site/a.js"), true);
        // There is one correction object, so attaching it to the second editor takes it away from
        // the first.
        QCOMPARE(fixture.support.correction().editor(), &script);
        QTest::keyClicks(&script, "teh ");
        QCOMPARE(script.text(), QString("the "));
        // CSS has a list, but its file is missing: still the PHP one.
        fixture.support.detect(&script, QStringLiteral("/site/a.css"), true);
        QVERIFY(fixture.support.correction().loadedFile().endsWith(QLatin1String("/Corrections/php.kvr")));
        // SQL's file is there and replaces it.
        fixture.support.detect(&script, QStringLiteral("/site/a.sql"), true);
        // The new list replaces the old one and is not merged with it: "teh" has no correction any
        // more.
        QCOMPARE(fixture.support.correction().correctionFor(QStringLiteral("teh")), QString());
        QTest::keyClicks(&script, "slect ");
        // "the " is left from the typing above; only "slect " is new.
        QCOMPARE(script.text(), QString("the select "));
        // The first editor is no longer the active one and is not corrected.
        fixture.editor.setFocus();
        QTest::keyClicks(&fixture.editor, "slect ");
        // The loaded list does know "slect", so the word stays as typed only because this editor
        // is no longer attached.
        QCOMPARE(fixture.editor.text(), QString("the slect "));
    }

    void incHasNoCorrectionList()
    {
        Fixture fixture;
        fixture.set("CorrectionA", "1");
        fixture.writeCorrections(QStringLiteral("php.kvr"), "teh=the\n");
        fixture.support.detect(&fixture.editor, QStringLiteral("/site/a.inc"), true);
        // The PHP list is there but is not taken, although .inc is coloured as PHP. Nothing was
        // loaded before in this fixture, so no older list can remain either. The editor is
        // attached all the same.
        QCOMPARE(fixture.support.correction().loadedFile(), QString());
        QCOMPARE(fixture.support.correction().editor(), &fixture.editor);
    }

    void correctionOffDetaches()
    {
        Fixture fixture;
        fixture.set("CorrectionA", "1");
        fixture.writeCorrections(QStringLiteral("php.kvr"), "teh=the\n");
        fixture.support.detect(&fixture.editor, QStringLiteral("/site/a.php"), true);
        fixture.set("CorrectionA", "0");
        // The path is the same as before; detecting again is what applies the changed switch.
        fixture.support.detect(&fixture.editor, QStringLiteral("/site/a.php"), true);
        // Switched off, the correction has no editor at all, so the word typed next stays wrong.
        QCOMPARE(fixture.support.correction().editor(), nullptr);
        QTest::keyClicks(&fixture.editor, "teh ");
        QCOMPARE(fixture.editor.text(), QString("teh "));
    }

    void theCorrectionsFolderIsCreated()
    {
        Fixture fixture;
        QVERIFY(!QFileInfo::exists(fixture.support.correctionFolder()));
        // The folder is made even though a text document has no correction list and this test has
        // not switched correction on.
        fixture.support.detect(&fixture.editor, QStringLiteral("/site/a.txt"), true);
        QVERIFY(QFileInfo(fixture.support.correctionFolder()).isDir());
        QCOMPARE(fixture.support.correctionFolder(), fixture.context.dataDir + QStringLiteral("/Corrections"));
    }

    void theEditorKeepsItsFont()
    {
        Fixture fixture;
        // The font is set on the editor alone, before any detection, so the first detect() has to
        // take it from there for the highlighter.
        fixture.editor.setEditorFont(QStringLiteral("DejaVu Serif"), 15);
        fixture.support.detect(&fixture.editor, QStringLiteral("/a.php"), true);
        for (int style : { 0, 9, 121, 123 })
            QCOMPARE(fixture.styleSize(style), 15);
        QCOMPARE(fixture.styleFont(121), QString("DejaVu Serif"));
        // Comments keep their slant in the user's font.
        QVERIFY(fixture.support.highlighters().lexer(HighlighterKind::Php)->font(9).italic());

        // The user picks another size: every highlighter follows.
        fixture.editor.setEditorFont(QStringLiteral("DejaVu Serif"), 11);
        // Setting the editor's font does not replace this call: applyFont() is what hands the new
        // font to the highlighters, whose styles the editor shows.
        fixture.support.applyFont(QFont(QStringLiteral("DejaVu Serif"), 11));
        QCOMPARE(fixture.styleSize(121), 11);

        // Plain text drops the highlighter, not the font.
        fixture.support.detect(&fixture.editor, QStringLiteral("/a.txt"), true);
        QCOMPARE(fixture.editor.lexer(), nullptr);
        QCOMPARE(fixture.styleSize(0), 11);
        QCOMPARE(fixture.styleFont(0), QString("DejaVu Serif"));
        // And the next highlighter gets the font given last, not the one the editor reported.
        fixture.support.detect(&fixture.editor, QStringLiteral("/a.sql"), true);
        // The SQL highlighter is first used here, after the font changed from 15 to 11, and must
        // start at 11.
        QCOMPARE(fixture.styleSize(5), 11);
    }

    void aDocumentInTheBackgroundFollowsAFontChange()
    {
        Fixture fixture;
        // Given before any detection, this is the font both documents start with.
        fixture.support.applyFont(QFont(QStringLiteral("DejaVu Serif"), 15));
        Editor background;
        fixture.support.detect(&background, QStringLiteral("/b.php"), true);
        // The SQL document is now the active one, while the PHP document keeps its own highlighter
        // in the background.
        fixture.support.detect(&fixture.editor, QStringLiteral("/a.sql"), true);
        // The font changes while the SQL document is the active one.
        fixture.support.applyFont(QFont(QStringLiteral("DejaVu Serif"), 11));
        QCOMPARE(fixture.styleSize(5), 11);
        // The background editor is not detected again, so its new size can only have come through
        // applyFont(). It is read directly because styleSize() looks at the fixture's editor.
        QCOMPARE(int(background.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, 121)), 11);
        // A highlighter first used after the change has the new font too.
        fixture.support.detect(&fixture.editor, QStringLiteral("/a.css"), true);
        for (int style : { 0, 1, 2 })
            QCOMPARE(fixture.styleSize(style), 11);
    }

    void colourSchemesReachTheEditors()
    {
        Fixture fixture;
        fixture.support.detect(&fixture.editor, QStringLiteral("/a.php"), true);
        const QString folder = fixture.context.dataDir + QStringLiteral("/couleurs");
        QDir().mkpath(folder);
        // The scheme is written after the document was detected, so the colours have to reach an
        // editor that is already open.
        QVERIFY(writeFileAtomically(folder + QStringLiteral("/Php.kvc"), "[Variable]\nForeground=255\n"));
        fixture.support.loadColourSchemes();
        // Scintilla holds colours as Windows does: red + 256 green + 65536 blue.
        QCOMPARE(int(fixture.editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 123)), 255);
        // One section of the scheme colours more than one style: 123 and 126 both turn to 255,
        // which is full red with no green or blue.
        QCOMPARE(int(fixture.editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 126)), 255);
    }

    void aMissingHtmlListIsWrittenAndLoaded()
    {
        Fixture fixture;
        // The fixture's constructor has already loaded the list from an empty data folder, so the
        // file must exist by now.
        QVERIFY(QFileInfo::exists(fixture.context.dataDir + QStringLiteral("/html.kvl")));
        QVERIFY(writeFileAtomically(fixture.context.dataDir + QStringLiteral("/html.kvl"), "<blink>\n"));
        fixture.support.loadHtmlList();
        // Loading again replaces the earlier entries, leaving one. A line holding just a tag is
        // both shown and inserted as it stands.
        QCOMPARE(fixture.support.completeH().entries(), (QList<CompletionEntry> { { "<blink>", "<blink>" } }));
    }
};

// The editors are widgets, so these tests need the full application that QTEST_MAIN creates.
QTEST_MAIN(LanguageSupportTest)
#include "tst_language_support.moc"
