// A document's extension gives its mode word, its highlighter, its completions and its correction list.

#include "workspace/language_modes.h"

#include <QTest>

using namespace kestrava;

// Checks the functions that turn a path or a mode word into language settings, without any window
// or editor. Each test is a pair of slots: the one ending in _data fills a table, and Qt Test runs
// the other once per row, fetching the columns by name. One table goes from path to complete mode,
// one from path to extension, and one from mode word to highlighter. The highlighter enum has to
// be declared as a metatype here, at global scope, before it can be a column type.
Q_DECLARE_METATYPE(kestrava::HighlighterKind)

class LanguageModesTest : public QObject
{
    Q_OBJECT

private slots:
    void modeOfPath_data()
    {
        // The values streamed into a row must follow this column order, and their types must match
        // those named in addColumn and QFETCH.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("word");
        QTest::addColumn<HighlighterKind>("highlighter");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<bool>("php");
        QTest::addColumn<QString>("correction");
        using K = HighlighterKind;
        QTest::newRow("upper-case extension") << "/site/INDEX.HTM"
                                              << "Html" << K::Html << true << false << "html.kvr";
        QTest::newRow("mixed case php") << "/site/Page.PhP"
                                        << "Php" << K::Php << true << true << "php.kvr";
        QTest::newRow(".phtml") << "/a/b.phtml"
                                << "Php" << K::Php << true << true << "php.kvr";
        QTest::newRow(".php3") << "/a/b.php3"
                               << "Php3" << K::Php << true << true << "php.kvr";
        QTest::newRow(".php4") << "/a/b.php4"
                               << "Php4" << K::Php << true << true << "php.kvr";
        // An extension that is not known gives an empty word, HTML colouring, no completion and no
        // correction list. The rows without an extension expect the same fallback.
        QTest::newRow(".php5 is in no row") << "/a/b.php5"
                                            << "" << K::Html << false << false << "";
        // An .inc file is treated as PHP for colouring and both completions, but it has its own
        // word and no correction list.
        QTest::newRow(".inc") << "/a/header.inc"
                              << "Inc" << K::Php << true << true << "";
        // Cfml shares the HTML highlighter without sharing its tag completion, so the highlighter
        // alone does not tell which completions apply.
        QTest::newRow(".cfm") << "/a/b.cfm"
                              << "Cfml" << K::Html << false << false << "cfml.kvr";
        QTest::newRow(".xhtml") << "/a/b.xhtml"
                                << "Xhtml" << K::Html << true << false << "";
        // The word does not name the exact extension: .aspx gives "Asp", just as .cgi gives "Cgi"
        // but the list perl.kvr.
        QTest::newRow(".aspx") << "/a/b.aspx"
                               << "Asp" << K::VbScript << true << false << "asp.kvr";
        QTest::newRow(".vbs") << "/a/b.vbs"
                              << "Vbs" << K::VbScript << false << false << "vbs.kvr";
        QTest::newRow(".cgi") << "/a/b.cgi"
                              << "Cgi" << K::Perl << false << false << "perl.kvr";
        QTest::newRow(".jsp") << "/a/b.jsp"
                              << "Jsp" << K::Java << false << false << "";
        QTest::newRow(".hpp") << "/a/b.hpp"
                              << "C/C++" << K::Cpp << false << false << "";
        QTest::newRow(".sql") << "/a/b.sql"
                              << "Sql" << K::Sql << false << false << "sql.kvr";
        QTest::newRow(".js") << "/a/b.js"
                             << "Script" << K::JavaScript << false << false << "";
        QTest::newRow(".wml") << "/a/b.wml"
                              << "Wap" << K::Xml << false << false << "";
        QTest::newRow(".xsl") << "/a/b.xsl"
                              << "Xml" << K::Xml << false << false << "";
        QTest::newRow(".shtm") << "/a/b.shtm"
                               << "SSI" << K::Html << false << false << "";
        QTest::newRow(".wrl") << "/a/b.wrl"
                              << "Vrml" << K::Html << false << false << "";
        QTest::newRow(".css") << "/a/b.css"
                              << "Css" << K::Css << false << false << "css.kvr";
        // None means plain text without colouring. It differs from the fallback for unknown files,
        // which is Html.
        QTest::newRow(".txt") << "/a/b.txt"
                              << "Txt" << K::None << false << false << "";
        QTest::newRow(".log") << "/a/b.LOG"
                              << "Log" << K::None << false << false << "";
        QTest::newRow(".py") << "/a/b.py"
                             << "Python" << K::Python << false << false << "python.kvr";
        QTest::newRow(".ini") << "/a/b.ini"
                              << "Ini" << K::Ini << false << false << "";
        QTest::newRow(".tcl") << "/a/b.tcl"
                              << "Tcl/Tk" << K::Tcl << false << false << "";
        // Only the part after the last dot decides: "b.txt.sql" is Sql, not Txt.
        QTest::newRow("last dot counts") << "/a/b.txt.sql"
                                         << "Sql" << K::Sql << false << false << "sql.kvr";
        // The exact name "Sans Titre" counts as an HTML document although it has no extension.
        QTest::newRow("untitled") << "Sans Titre"
                                  << "Html" << K::Html << true << false << "html.kvr";
        QTest::newRow("untitled with extension") << "Sans Titre.htm"
                                                 << "Html" << K::Html << true << false << "html.kvr";
        // A real extension wins over the untitled name, so this one is Php and not Html.
        QTest::newRow("untitled php") << "Sans Titre.php"
                                      << "Php" << K::Php << true << true << "php.kvr";
        // Extensions ignore case, but the untitled name does not: in lower case it is just a file
        // without an extension.
        QTest::newRow("untitled, other case") << "sans titre"
                                              << "" << K::Html << false << false << "";
        QTest::newRow("no extension") << "/a/Makefile"
                                      << "" << K::Html << false << false << "";
        // The dot belongs to a folder, so ".css/README" must not be taken for an extension.
        QTest::newRow("dot in a folder name") << "/a/site.css/README"
                                              << "" << K::Html << false << false << "";
        QTest::newRow("trailing dot") << "/a/b."
                                      << "" << K::Html << false << false << "";
        // A name that is nothing but a dot and letters counts as an extension, so this file is
        // JavaScript.
        QTest::newRow("hidden file") << "/a/.js"
                                     << "Script" << K::JavaScript << false << false << "";
    }

    void modeOfPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, word);
        QFETCH(HighlighterKind, highlighter);
        QFETCH(bool, tags);
        QFETCH(bool, php);
        QFETCH(QString, correction);
        const ModeInfo mode = modeForPath(path);
        QCOMPARE(mode.word, word);
        QCOMPARE(mode.highlighter, highlighter);
        QCOMPARE(mode.tagCompletion, tags);
        QCOMPARE(mode.phpCompletion, php);
        QCOMPARE(mode.correctionList, correction);
        // The completion flags can also be asked for by word alone and must agree with those found
        // by path. Rows that share a word therefore need the same flags: "Php" is true and true
        // for .phtml as for .php.
        QCOMPARE(modeHasTagCompletion(word), tags);
        QCOMPARE(modeHasPhpCompletion(word), php);
    }

    void extensionComesFromTheFileName_data()
    {
        // The extension is expected in lower case and with its dot, or empty if the file name has
        // none.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "/a/index.HTML"
                               << ".html";
        // Only the last part is returned: "b.tar.GZ" gives ".gz", not ".tar.gz".
        QTest::newRow("two dots") << "/a/b.tar.GZ"
                                  << ".gz";
        QTest::newRow("folder with a dot") << "/home/x.y/file"
                                           << "";
        // The untitled name has no extension here; that it means HTML is known to modeForPath, not
        // to modeExtension.
        QTest::newRow("bare name") << "Sans Titre"
                                   << "";
        QTest::newRow("relative") << "page.Php"
                                  << ".php";
    }

    void extensionComesFromTheFileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QCOMPARE(modeExtension(path), extension);
    }

    void highlighterOfModeWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<HighlighterKind>("highlighter");
        using K = HighlighterKind;
        // Words without a highlighter of their own, the empty word included, give Html rather than
        // None.
        QTest::newRow("Cfml falls to HTML") << "Cfml" << K::Html;
        QTest::newRow("SSI falls to HTML") << "SSI" << K::Html;
        QTest::newRow("Vrml falls to HTML") << "Vrml" << K::Html;
        QTest::newRow("empty word") << "" << K::Html;
        // "php" is not the mode word "Php", so it takes the HTML fallback. Callers have to pass
        // words spelled as modeForPath returns them.
        QTest::newRow("words are case-sensitive") << "php" << K::Html;
        QTest::newRow("Asp") << "Asp" << K::VbScript;
        QTest::newRow("Jsp") << "Jsp" << K::Java;
        QTest::newRow("Wap") << "Wap" << K::Xml;
        // Plain text is a deliberate None and must not slip into the HTML fallback.
        QTest::newRow("Txt") << "Txt" << K::None;
        QTest::newRow("Inc") << "Inc" << K::Php;
        QTest::newRow("Tcl/Tk") << "Tcl/Tk" << K::Tcl;
    }

    void highlighterOfModeWord()
    {
        QFETCH(QString, word);
        QFETCH(HighlighterKind, highlighter);
        QCOMPARE(highlighterForMode(word), highlighter);
    }
};

// A guiless main creates no GUI application, so tests added here cannot use widgets.
QTEST_GUILESS_MAIN(LanguageModesTest)
#include "tst_language_modes.moc"
