// The explorer's listing: one folder, every filter, and what each shows; the order a user can read;
// the size texts of the information line.

#include "projects/explorer_listing.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "file_fixtures.h"

using namespace kestrava;
using kestrava::test::putBytes;

namespace {

// Files of a small site, and two folders whose names look like files.
const QStringList files = { "README", ".htaccess", "INDEX.HTM", "b.html", "page.vtml", "a.php5", "lib.inc", "run.cgi",
    "Mod.pm", "app.aspx", "v.jhtm", "t.stm", "main.c", "X.hpp", "A.jav", "db.sql", "s.js", "style.xsl", "p.xhtm",
    "i.shtm", "c.css", "w.vbs", "m.wrl", "k.wml", "notes.txt", "photo.JPG", "archive.tar.GZ" };
// The first passes the html filter like a file of that name; the second has no dot and no filter
// lists it, not even "tous".
const QStringList folders = { "site.html", "images" };

} // namespace

// Fills one folder with a sample of names, lists it under each filter word and compares the names
// in order, so that a wrong type and a wrong place both fail. The folder is made once and only
// read afterwards. The other tests call the pieces beneath the listing directly, without files:
// the filter table, the extension of a name, the size text and the two information texts.
class ExplorerListingTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        for (const QString &name : files)
            QVERIFY(putBytes(m_dir.filePath(name), "x"));
        for (const QString &name : folders)
            QVERIFY(QDir(m_dir.path()).mkdir(name));
    }

    // The expected lists are in the order of the listing, which ignores case: "b.html" comes
    // before "INDEX.HTM", where plain character codes would put the capital first. Extensions
    // ignore case too, since "INDEX.HTM" is listed as html.
    void everyFilterListsItsTypes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("html") << "html" << QStringList { "b.html", "INDEX.HTM", "page.vtml", "site.html" };
        QTest::newRow("php") << "php" << QStringList { "a.php5", "lib.inc" };
        QTest::newRow("cgi") << "cgi" << QStringList { "run.cgi" };
        QTest::newRow("perl") << "perl" << QStringList { "Mod.pm" };
        QTest::newRow("asp") << "asp" << QStringList { "app.aspx" };
        QTest::newRow("jsp") << "jsp" << QStringList { "v.jhtm" };
        QTest::newRow("cfml") << "cfml" << QStringList { "t.stm" };
        QTest::newRow("cpp") << "cpp" << QStringList { "main.c", "X.hpp" };
        QTest::newRow("java") << "java" << QStringList { "A.jav" };
        QTest::newRow("sql") << "sql" << QStringList { "db.sql" };
        QTest::newRow("js") << "js" << QStringList { "s.js" };
        QTest::newRow("xml") << "xml" << QStringList { "style.xsl" };
        QTest::newRow("xhtml") << "xhtml" << QStringList { "p.xhtm" };
        QTest::newRow("shtml") << "shtml" << QStringList { "i.shtm" };
        QTest::newRow("css") << "css" << QStringList { "c.css" };
        QTest::newRow("vbs") << "vbs" << QStringList { "w.vbs" };
        QTest::newRow("wrl") << "wrl" << QStringList { "m.wrl" };
        QTest::newRow("wml") << "wml" << QStringList { "k.wml" };
        // The 23 names here are those of the eighteen rows above put together. What drops out is
        // "notes.txt", "photo.JPG", "archive.tar.GZ" and ".htaccess", besides the two names
        // without a dot.
        QTest::newRow("support: no .txt, .inc is there")
            << "support"
            << QStringList { "A.jav", "a.php5", "app.aspx", "b.html", "c.css", "db.sql", "i.shtm", "INDEX.HTM", "k.wml",
                   "lib.inc", "m.wrl", "main.c", "Mod.pm", "p.xhtm", "page.vtml", "run.cgi", "s.js", "site.html",
                   "style.xsl", "t.stm", "v.jhtm", "w.vbs", "X.hpp" };
        QTest::newRow("tous: anything with a dot")
            << "tous"
            << QStringList { ".htaccess", "A.jav", "a.php5", "app.aspx", "archive.tar.GZ", "b.html", "c.css", "db.sql",
                   "i.shtm", "INDEX.HTM", "k.wml", "lib.inc", "m.wrl", "main.c", "Mod.pm", "notes.txt", "p.xhtm",
                   "page.vtml", "photo.JPG", "run.cgi", "s.js", "site.html", "style.xsl", "t.stm", "v.jhtm", "w.vbs",
                   "X.hpp" };
        // A word that is not in the table lists nothing; it does not fall back to "tous".
        QTest::newRow("unknown word") << "zip" << QStringList();
    }
    void everyFilterListsItsTypes()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, listed);
        const QList<ExplorerEntry> entries = listExplorerFolder(m_dir.path(), word);
        QStringList names;
        for (const ExplorerEntry &entry : entries) {
            names.append(entry.name);
            // The path keeps the name's case: it names the file that is there.
            QCOMPARE(entry.path, m_dir.filePath(entry.name));
        }
        // Comparing whole lists also catches a name listed twice or one too many.
        QCOMPARE(names, listed);
    }

    // Eighteen types plus "support" and "tous" make the twenty rows. A row added to the table
    // needs its item name, its own word and a new count here.
    void theTableHasTwentyRows()
    {
        const QList<ExplorerFilter> &filters = explorerFilters();
        QCOMPARE(filters.size(), 20);
        for (qsizetype i = 0; i < filters.size(); ++i) {
            // Items are numbered from 1 and rows from 0: row 0 is "fi1" and row 19 is "fi20".
            QCOMPARE(QString::fromLatin1(filters.at(i).item), QStringLiteral("fi%1").arg(i + 1));
            // Looking a word up must lead back to its own row, which also proves that no two rows
            // share a word.
            QCOMPARE(explorerFilterIndex(QString::fromLatin1(filters.at(i).word)), int(i));
            QVERIFY(filters.at(i).extensions.size() <= 9);
        }
        // Words, unlike extensions, are matched with their case, and -1 means not found.
        QCOMPARE(explorerFilterIndex(QStringLiteral("Html")), -1);
    }

    void namesWithoutARealExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("underAll");
        QTest::newRow("no dot") << "README"
                                << "" << false;
        // The only dot is the first character, so the whole name is the extension, and the file is
        // listed under "tous".
        QTest::newRow("dot file") << ".htaccess"
                                  << ".htaccess" << true;
        // This name and the next have the same extension, ".", yet only "name." is listed. The
        // extension alone therefore does not decide what "tous" shows: a name made of dots is left
        // out.
        QTest::newRow("dots only") << "..."
                                   << "." << false;
        QTest::newRow("ends in a dot") << "name."
                                       << "." << true;
        QTest::newRow("upper case") << "INDEX.HTM"
                                    << ".htm" << true;
        // Only ASCII letters are lowered: the T becomes t while both accented capitals stay as
        // they are.
        QTest::newRow("non-ASCII kept") << "x.\u00C9T\u00C9"
                                        << ".\u00C9t\u00C9" << true;
    }
    void namesWithoutARealExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(bool, underAll);
        QCOMPARE(explorerExtension(name), extension);
        QCOMPARE(explorerLists(name, QStringLiteral("tous")), underAll);
    }

    void anUnreadableFolderListsNothing()
    {
        // A folder that does not exist gives an empty list, the same answer as a folder where
        // nothing matches.
        QVERIFY(listExplorerFolder(m_dir.filePath(QStringLiteral("absent")), QStringLiteral("tous")).isEmpty());
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << "0 Octets";
        // The last size still shown in bytes; thousands are grouped here as well.
        QTest::newRow("1023") << qint64(1023) << "1 023 Octets";
        QTest::newRow("1024") << qint64(1024) << "1 Ko";
        // Sizes in Ko are cut, not rounded: 2047 / 1024 is just under 2 and shows as 1.
        QTest::newRow("2047") << qint64(2047) << "1 Ko";
        QTest::newRow("one million Ko") << qint64(1024) * 1000000 << "1 000 000 Ko";
        // The text stands for 1,264,197,519,360 bytes, far beyond 32 bits; the qint64 factor makes
        // the product itself 64 bits wide.
        QTest::newRow("beyond nine digits") << qint64(1024) * 1234567890 << "1 234 567 890 Ko";
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(explorerSizeText(bytes), text);
    }

    void informationTexts()
    {
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        // Built with the default locale, a short date and a long time, so the test holds whatever
        // the language of the machine.
        const QString date = QLocale().toString(when.date(), QLocale::ShortFormat) + ' '
            + QLocale().toString(when.time(), QLocale::LongFormat);
        // Both texts carry the same three fields, parted by four spaces in the line and by line
        // breaks in the tool tip. The size follows the rule above: 1500 bytes are cut to 1 Ko, 10
        // stay in bytes.
        QCOMPARE(explorerInfoLine("a.htm", 1500, when), "Fichier : a.htm    Taille : 1 Ko    Modifié le : " + date);
        QCOMPARE(explorerToolTip("a.htm", 10, when), "Fichier : a.htm\nTaille : 10 Octets\nModifié le : " + date);
    }
};

QTEST_GUILESS_MAIN(ExplorerListingTest)
#include "tst_explorer_listing.moc"
