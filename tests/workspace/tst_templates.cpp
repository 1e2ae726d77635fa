// The document kinds and the template store, without windows: the built-in texts, the file names and
// encodings of templates, and what reading and writing do when files or the folder are missing.

#include "workspace/templates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "file_fixtures.h"

using namespace kestrava;

namespace {

// Writes a fixture file; a failure stops the test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(test::putBytes(path, bytes));
}

QByteArray readBytes(const QString &path)
{
    return test::bytesOf(path);
}

// Looks a kind up by its caption and may give null for one the list lacks. kindsInListOrder()
// dereferences the result only after its caption comparison has passed.
const DocumentKind *kindOf(const char *caption)
{
    return documentKindByCaption(QString::fromUtf8(caption));
}

} // namespace

class TemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls init() before each test function and each data row. Assigning a new
        // directory deletes the previous one with its contents, so no template written by one case
        // is still there for the next.
        m_data = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid());
    }

    void kindsInListOrder()
    {
        QStringList captions;
        for (const DocumentKind &kind : documentKinds())
            captions << QString::fromUtf8(kind.caption);
        // Comparing whole lists checks the order, the spelling and the number of captions at once,
        // so adding or moving a kind means changing this list too.
        QCOMPARE(captions,
            QStringList({ "ASP", "Cfml", "Css", "Standard", "Assistant", "Java", "Javascript", "Jsp", "Perl", "Php",
                "Sql", "Txt", "Vbs", "Wml", "Xhtml", "Xml" }));
        QVERIFY(kindOf("Assistant")->opensWizard());
        QVERIFY(!kindOf("Txt")->opensWizard());
    }

    void builtInKind_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("documentName");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        // Each row holds a caption, the name given to a new document, the template word and the
        // built-in text. Line breaks in the text are bare LF, and the last line has none after it.
        QTest::newRow("Php") << "Php"
                             << "Sans Titre.php"
                             << "php"
                             << "<?\n\n\n?>";
        QTest::newRow("ASP") << "ASP"
                             << "Sans Titre.asp"
                             << "asp"
                             << "<%\n\n\n%>";
        // The HTML page is ".htm", not ".html".
        QTest::newRow("Standard") << "Standard"
                                  << "Sans Titre.htm"
                                  << "html"
                                  << "<html>\n<head>\n\t<title></title>\n</head>\n\n<body>\n\n\n</body>\n\n</html>";
        // The word can differ from the caption: "Javascript" goes with "script" and "Standard"
        // with "html". templateKindsMatchTheirWords() expects the same two words in the list of
        // template kinds.
        QTest::newRow("Javascript") << "Javascript"
                                    << "Sans Titre.js"
                                    << "script"
                                    << "";
        // An empty word marks a kind without a template. Here the built-in text is empty as well,
        // so a new document of this kind starts blank.
        QTest::newRow("Txt") << "Txt"
                             << "Sans Titre.txt"
                             << ""
                             << "";
        QTest::newRow("Sql") << "Sql"
                             << "Sans Titre.sql"
                             << "sql"
                             << "CREATE TABLE Nom (\n\n\n);";
        QTest::newRow("Xml") << "Xml"
                             << "Sans Titre.xml"
                             << "xml"
                             << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        QTest::newRow("Wml") << "Wml"
                             << "Sans Titre.wml"
                             << "wml"
                             << "<?xml version=\"1.0\"?>\n"
                                "\n"
                                "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" "
                                "\"http://www.wapforum.org/DTD/wml_1.1.xml\">\n"
                                "\n"
                                "<wml>\n"
                                "  <card id=\"\" title=\"\">\n"
                                "\n"
                                "  </card>\n"
                                "</wml>";
        QTest::newRow("Xhtml") << "Xhtml"
                               << "Sans Titre.xhtml"
                               << "xhtml"
                               << "<!DOCTYPE html PUBLIC \"-//w3c//DTD XHTML1.0 Transitional//EN\" "
                                  "\"DTD/xhml1-transitional.dtd\">\n"
                                  "\n"
                                  "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
                                  "\n"
                                  "<head>\n"
                                  "\t<title></title>\n"
                                  "</head>\n"
                                  "\n"
                                  "<body>\n"
                                  "\n"
                                  "\n"
                                  "</body>\n"
                                  "\n"
                                  "</html>";
    }

    void builtInKind()
    {
        QFETCH(QString, caption);
        QFETCH(QString, documentName);
        QFETCH(QString, word);
        QFETCH(QString, text);
        const DocumentKind *kind = documentKindByCaption(caption);
        // An unknown caption ends the row here, before the pointer is used.
        QVERIFY(kind);
        QCOMPARE(QString::fromUtf8(kind->documentName), documentName);
        QCOMPARE(QString::fromUtf8(kind->templateWord), word);
        QCOMPARE(QString::fromUtf8(kind->defaultText), text);
    }

    void templateKindsMatchTheirWords()
    {
        // Caption and word are joined, as in "Javascript=script", so that one comparison covers
        // both along with the order. The list is shorter than that of the document kinds:
        // "Assistant" and "Txt" are absent, and "Standard" appears as "Html".
        QStringList pairs;
        for (const TemplateKind &kind : templateKinds())
            pairs << QString::fromUtf8(kind.caption) + "=" + QString::fromUtf8(kind.word);
        QCOMPARE(pairs,
            QStringList({ "Asp=asp", "Cfml=cfml", "Css=css", "Html=html", "Java=java", "Javascript=script", "Jsp=jsp",
                "Perl=perl", "Php=php", "Sql=sql", "Vbs=vbs", "Wml=wml", "Xhtml=xhtml", "Xml=xml" }));
    }

    void noFolderNoTemplate()
    {
        QString error;
        // A folder that does not exist counts as having no template rather than as a failure: the
        // result is empty and so is the error text. Reading must not create the folder either,
        // which the last check confirms.
        QVERIFY(!readTemplate(m_data->path(), "php", &error).has_value());
        QVERIFY(error.isEmpty());
        QVERIFY(!QDir(templateFolder(m_data->path())).exists());
    }

    void readingTemplates_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("fileBytes");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("editorBytes");
        // An empty file still gives a value, an empty byte array. That differs from the missing
        // value expected in the rows whose "found" is false.
        QTest::newRow("empty file is an empty template") << "php.kvm" << QByteArray() << "php" << true << QByteArray();
        QTest::newRow("word in any case") << "html.kvm" << QByteArray("<p>") << "Html" << true << QByteArray("<p>");
        // The name on disk is matched without regard to case, so "PHP.Kvm" serves the word "php"
        // even on a file system that tells the two apart.
        QTest::newRow("file name in any case")
            << "PHP.Kvm" << QByteArray("<?php") << "php" << true << QByteArray("<?php");
        // The byte e9 followed by "t" is not valid UTF-8, so the file is taken as Windows-1252 and
        // each e9 reaches the editor as c3 a9. The CR LF ending passes through unchanged.
        QTest::newRow("Windows-1252 CR LF") << "css.kvm" << QByteArray("/* \xe9t\xe9 */\r\n") << "css" << true
                                            << QByteArray("/* \xc3\xa9t\xc3\xa9 */\r\n");
        // The file exists and its name matches, yet nothing is returned: the word itself is
        // refused.
        QTest::newRow("Txt has none") << "txt.kvm" << QByteArray("x") << "Txt" << false << QByteArray();
        // Joining an empty word to the extension would give exactly ".kvm". The file is there so
        // that the row fails if an empty word is ever looked up like the others.
        QTest::newRow("no word, no template") << ".kvm" << QByteArray("x") << "" << false << QByteArray();
        QTest::newRow("other word") << "asp.kvm" << QByteArray("x") << "jsp" << false << QByteArray();
    }

    void readingTemplates()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, fileBytes);
        QFETCH(QString, word);
        QFETCH(bool, found);
        QFETCH(QByteArray, editorBytes);
        QVERIFY(ensureTemplateFolder(m_data->path()));
        writeBytes(templateFolder(m_data->path()) + "/" + fileName, fileBytes);
        const std::optional<QByteArray> read = readTemplate(m_data->path(), word);
        // A mismatch leaves the function here, so the dereference below runs only when a value is
        // present.
        QCOMPARE(read.has_value(), found);
        if (found)
            QCOMPARE(*read, editorBytes);
    }

    void unreadableTemplateIsReported()
    {
        QVERIFY(ensureTemplateFolder(m_data->path()));
        const QString path = templateFolder(m_data->path()) + "/sql.kvm";
        writeBytes(path, "x");
        // Empty permissions take away every right, so the file is listed but cannot be opened.
        // This is the case that must fill the error text, unlike a missing folder.
        QFile::setPermissions(path, QFileDevice::Permissions());
        // An administrator account can open the file in spite of its permissions, and the failure
        // could then not be produced, so the test is skipped.
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("running with rights that read any file");
        QString error;
        QVERIFY(!readTemplate(m_data->path(), "sql", &error).has_value());
        QVERIFY2(error.contains("sql.kvm"), qPrintable(error));
    }

    void writingNeedsTheFolder()
    {
        QString error;
        // Writing does not create the folder: without it the call returns false, explains itself
        // in the error text and leaves the disk as it was. The other writing tests therefore call
        // ensureTemplateFolder() first.
        QVERIFY(!writeTemplate(m_data->path(), "php", "<?php", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QDir(templateFolder(m_data->path())).exists());
    }

    void writingUsesTheLowerCaseName()
    {
        QVERIFY(ensureTemplateFolder(m_data->path()));
        // An older file in another case loses to the saved one.
        writeBytes(templateFolder(m_data->path()) + "/WML.kvm", "old");
        QString error;
        QVERIFY2(writeTemplate(m_data->path(), "Wml", "<wml>\xc3\xa9</wml>\n", &error), qPrintable(error));
        QCOMPARE(readBytes(templateFolder(m_data->path()) + "/wml.kvm"), QByteArray("<wml>\xc3\xa9</wml>\n"));
        // Where case matters on disk, "WML.kvm" and "wml.kvm" may now both match the word, and the
        // exact lower-case name has to win over the old text.
        QCOMPARE(*readTemplate(m_data->path(), "wml"), QByteArray("<wml>\xc3\xa9</wml>\n"));
        // Saving empty text keeps an empty template instead of removing it, so reading it back
        // gives an empty array and not a missing value.
        QVERIFY(writeTemplate(m_data->path(), "wml", QByteArray(), &error));
        QCOMPARE(readTemplate(m_data->path(), "wml"), std::optional<QByteArray>(QByteArray()));
    }

    void rewritingKeepsAWindows1252Template()
    {
        QVERIFY(ensureTemplateFolder(m_data->path()));
        const QString path = templateFolder(m_data->path()) + "/perl.kvm";
        // A lone e9 before CR is not valid UTF-8, which makes this a Windows-1252 file. Rewriting
        // keeps that encoding: the "à" passed in as c3 a0 is stored as the single byte e0.
        writeBytes(path, "# \xe9\r\n");
        QVERIFY(writeTemplate(m_data->path(), "perl", "# \xc3\xa0\r\n"));
        QCOMPARE(readBytes(path), QByteArray("# \xe0\r\n"));
        // Text that Windows-1252 cannot hold is not lost: the file becomes UTF-8.
        QVERIFY(writeTemplate(m_data->path(), "perl", "# \xe2\x82\xac \xe2\x86\x92\r\n"));
        // The euro sign has a place in Windows-1252 but the arrow, e2 86 92, has none. One such
        // character turns the whole file to UTF-8, so the euro sign is stored as e2 82 ac too.
        QCOMPARE(readBytes(path), QByteArray("# \xe2\x82\xac \xe2\x86\x92\r\n"));
    }

    void txtCannotBeWritten()
    {
        // The folder is made first so that the refusal can only come from the word, not from a
        // missing folder.
        QVERIFY(ensureTemplateFolder(m_data->path()));
        QVERIFY(!writeTemplate(m_data->path(), "Txt", "x"));
        QVERIFY(!QFile::exists(templateFolder(m_data->path()) + "/txt.kvm"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_data;
};

// The moc output is included after this line because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TemplatesTest)
#include "tst_templates.moc"
