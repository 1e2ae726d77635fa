// The recently-used list is shared with every other program of the desktop: Kestrava's entry must
// be readable by them, and nothing of theirs may be lost or overwritten.

#include "platform/recent_documents.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUrl>

#include "file_fixtures.h"

using namespace kestrava;
using kestrava::test::bytesOf;
using kestrava::test::putBytes;

namespace {

// Runs addRecentDocument against a list file in a temporary folder, which XDG_DATA_HOME points to.
// The data folder is removed before each test, and tests that need an existing list write one
// first. Results are read back in two ways: entryFor parses the list by namespace to check its
// meaning, while bookmarkText and inserted compare text to show that the rest stayed as it was.
// Lists that must be refused are compared byte for byte, together with the contents of their
// folder. nestedList supplies depths on both sides of the accepted limit.
const QString bookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString mimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

// The attributes of one application element. Looking up a name that is not registered gives a
// default value with count 0, so the tests that expect 1 or 2 fail on it.
struct Application
{
    QString exec;
    QString modified;
    int count = 0;
};

// One bookmark as a desktop reads it: by namespace, whatever the prefixes.
struct Entry
{
    // Zero means that the bookmark is absent or that the list did not parse; more than one means
    // that the same href was written twice.
    int occurrences = 0;
    QString added;
    QString modified;
    QString visited;
    // Filled only when the metadata holds exactly one mime-type element. A second type added
    // beside the old one therefore leaves this empty and fails the comparison.
    QString mimeType;
    QMap<QString, Application> applications;
};

// Parses with namespace processing on, so "bm:application" and "bookmark:application" are found
// alike. The href must be given in its encoded form, such as "photo%20plage.png", because it is
// compared as text.
Entry entryFor(const QString &listFile, const QString &href)
{
    Entry entry;
    QDomDocument document;
    if (!document.setContent(bytesOf(listFile), true))
        return entry;
    for (QDomElement b = document.documentElement().firstChildElement(QStringLiteral("bookmark")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("bookmark"))) {
        if (b.attribute(QStringLiteral("href")) != href)
            continue;
        ++entry.occurrences;
        entry.added = b.attribute(QStringLiteral("added"));
        entry.modified = b.attribute(QStringLiteral("modified"));
        entry.visited = b.attribute(QStringLiteral("visited"));
        QDomElement metadata
            = b.firstChildElement(QStringLiteral("info")).firstChildElement(QStringLiteral("metadata"));
        // A bookmark may carry metadata blocks of several owners. The search passes over the
        // others and ends on a null element if the desktop's own block is missing.
        while (!metadata.isNull()
            && metadata.attribute(QStringLiteral("owner")) != QLatin1String("http://freedesktop.org"))
            metadata = metadata.nextSiblingElement(QStringLiteral("metadata"));
        const QDomNodeList types = metadata.elementsByTagNameNS(mimeNs, QStringLiteral("mime-type"));
        if (types.size() == 1)
            entry.mimeType = types.at(0).toElement().attribute(QStringLiteral("type"));
        const QDomNodeList apps = metadata.elementsByTagNameNS(bookmarkNs, QStringLiteral("application"));
        for (int i = 0; i < apps.size(); ++i) {
            const QDomElement app = apps.at(i).toElement();
            // The namespace search returns descendants at any depth, so an application element
            // counts only if its direct parent is the applications element of the same namespace.
            if (app.parentNode().localName() != QLatin1String("applications")
                || app.parentNode().namespaceURI() != bookmarkNs)
                continue;
            entry.applications.insert(app.attribute(QStringLiteral("name")),
                { app.attribute(QStringLiteral("exec")), app.attribute(QStringLiteral("modified")),
                    app.attribute(QStringLiteral("count")).toInt() });
        }
    }
    return entry;
}

// A bookmark element as text, to prove it came through untouched.
QString bookmarkText(const QByteArray &xml, const QString &href)
{
    // Namespace processing is off here so that tags keep their prefixes as written and a changed
    // prefix shows up. Both sides of a comparison go through the same parse and save, so layout
    // differences made by the serializer cancel out.
    QDomDocument document;
    if (!document.setContent(xml, false))
        return QStringLiteral("<malformed>");
    for (QDomElement b = document.documentElement().firstChildElement(QStringLiteral("bookmark")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("bookmark"))) {
        if (b.attribute(QStringLiteral("href")) == href) {
            QString text;
            QTextStream stream(&text);
            b.save(stream, 1);
            return text;
        }
    }
    // A marker rather than an empty string, so that a failed comparison says what went wrong.
    return QStringLiteral("<missing>");
}

// A time without a zone, such as "2024-01-02T10:00:00", parses as local time and is refused. The
// final Z is checked separately because the way the time is written matters as well as its value.
// Empty text is invalid and fails too.
bool isUtcTime(const QString &text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() && time.timeSpec() == Qt::UTC && text.endsWith(QLatin1Char('Z'));
}

// What another desktop program left in the list, with prefixes of its own choosing.
// Plain literals on purpose: moc, which reads this file, gives up on a raw string here.
const QByteArray othersList = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<xbel version=\"1.0\"\n"
                              "      xmlns:bm=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
                              "      xmlns:mi=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
                              ">\n"
                              "  <bookmark href=\"file:///home/lea/photo%20plage.png\" "
                              "added=\"2024-01-02T10:00:00.000000Z\" modified=\"2024-01-02T10:00:00.000000Z\" "
                              "visited=\"2024-01-02T10:00:00.000000Z\">\n"
                              "    <title>Vacances</title>\n"
                              "    <info>\n"
                              "      <metadata owner=\"http://freedesktop.org\">\n"
                              "        <mi:mime-type type=\"image/png\"/>\n"
                              "        <bm:groups>\n"
                              "          <bm:group>Graphics</bm:group>\n"
                              "        </bm:groups>\n"
                              "        <bm:applications>\n"
                              "          <bm:application name=\"Image Viewer\" exec=\"&apos;viewer %u&apos;\" "
                              "modified=\"2024-01-02T10:00:00.000000Z\" count=\"3\"/>\n"
                              "        </bm:applications>\n"
                              "        <bm:private/>\n"
                              "      </metadata>\n"
                              "    </info>\n"
                              "  </bookmark>\n"
                              "  <bookmark href=\"file:///srv/www/index.html\" added=\"2023-05-06T07:08:09.000000Z\" "
                              "modified=\"2023-05-06T07:08:09.000000Z\" visited=\"2023-05-06T07:08:09.000000Z\">\n"
                              "    <info>\n"
                              "      <metadata owner=\"http://freedesktop.org\">\n"
                              "        <mi:mime-type type=\"text/plain\"/>\n"
                              "        <bm:applications>\n"
                              "          <bm:application name=\"Text Editor\" exec=\"&apos;textedit %u&apos;\" "
                              "modified=\"2023-05-06T07:08:09.000000Z\" count=\"2\"/>\n"
                              "        </bm:applications>\n"
                              "      </metadata>\n"
                              "      <metadata owner=\"http://example.org/other\">\n"
                              "        <!-- written by hand -->\n"
                              "        <note>kept</note>\n"
                              "        <code><![CDATA[a < b && c]]></code>\n"
                              "      </metadata>\n"
                              "    </info>\n"
                              "  </bookmark>\n"
                              "</xbel>\n";

// A well-formed list with an element of another program nested `depth` levels deep.
QByteArray nestedList(int depth)
{
    // The xbel and bookmark elements are two levels of their own, so the deepest element sits at
    // depth + 2: nestedList(62) reaches level 64 and nestedList(63) level 65. No space or line
    // break separates the nested tags, which makes any reformatting visible.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
           "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "<bookmark href=\"file:///srv/www/a.html\" added=\"2024-01-02T10:00:00Z\">"
        + QByteArray("<deep>").repeated(depth) + QByteArray("</deep>").repeated(depth) + "</bookmark>\n</xbel>\n";
}

// What the add changed in `before`: the text between the longest common start and end.
QByteArray inserted(const QByteArray &before, const QByteArray &after)
{
    // Counts the bytes that both texts share from the start. For "ab" and "axb" head is 1, tail
    // becomes 1 as well, and the result is "x".
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    // The tail may not reach back into the head, otherwise repeated bytes would be counted twice:
    // for "aa" and "aaa" head is 2, tail stays 0 and the result is "a".
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head
        && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    // The two runs must cover the old text completely. Anything less means that a byte of it was
    // removed or altered, not merely that text was added.
    if (head + tail != before.size())
        return "<something of the list was changed>";
    return after.mid(head, after.size() - head - tail);
}

} // namespace

class TestRecentDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest calls this before every test function and again before every data row, so no row sees
    // the list of the previous one.
    void init();

    void newList();
    void secondAddUpdates();
    void othersEntriesKept();
    void malformedListLeftAlone_data();
    void malformedListLeftAlone();
    void newEntryIsAllThatChanges_data();
    void newEntryIsAllThatChanges();
    void deepElementKeptInKestravasEntry();

private:
    // Built without asking the code under test; initTestCase checks that both agree on the path.
    QString listFile() const { return m_home.filePath(QStringLiteral("data/recently-used.xbel")); }

    // Lives as long as the test object, so the path put in the environment stays valid for the
    // whole run. The folder is deleted with it.
    QTemporaryDir m_home;
};

void TestRecentDocuments::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Below a folder that does not exist yet: the first add must create it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    // The variable must be set before this question is asked. If the paths differ, QTest runs none
    // of the test functions, so nothing is written to a list outside the temporary folder.
    QCOMPARE(recentDocumentsFile(), listFile());
}

void TestRecentDocuments::init()
{
    // Removes the folder as well as the list. Tests that start from an existing list must
    // therefore create the folder again with mkpath.
    QDir(m_home.filePath(QStringLiteral("data"))).removeRecursively();
}

void TestRecentDocuments::newList()
{
    // The name needs two kinds of escaping: the space and the accented letter are percent-encoded
    // in the URL, and the ampersand must be escaped in the XML.
    const QString document = m_home.filePath(QString::fromUtf8("site web/été & co.html"));
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(document).toEncoded());
    // Makes sure that the expected href is in encoded form, so that entryFor finds nothing if the
    // path was written raw.
    QVERIFY(href.contains(QLatin1String("%20")));

    // The window is widened by a millisecond at each end, as the stamp is read back with
    // millisecond precision.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    QString error;
    QVERIFY2(addRecentDocument(document, QStringLiteral("text/html"), &error), qPrintable(error));
    const QDateTime after = QDateTime::currentDateTimeUtc().addMSecs(1);

    QDomDocument list;
    QVERIFY(list.setContent(bytesOf(listFile()), true));
    QCOMPARE(list.documentElement().tagName(), QStringLiteral("xbel"));
    QCOMPARE(list.documentElement().attribute(QStringLiteral("version")), QStringLiteral("1.0"));

    const Entry entry = entryFor(listFile(), href);
    QCOMPARE(entry.occurrences, 1);
    QCOMPARE(entry.mimeType, QStringLiteral("text/html"));
    QVERIFY2(isUtcTime(entry.added), qPrintable(entry.added));
    const QDateTime added = QDateTime::fromString(entry.added, Qt::ISODateWithMs);
    QVERIFY(added >= before && added <= after);
    // One moment serves the whole entry: modified, visited and the application's own stamp must
    // repeat the added text exactly.
    QCOMPARE(entry.modified, entry.added);
    QCOMPARE(entry.visited, entry.added);
    QCOMPARE(entry.applications.keys(), QStringList { QStringLiteral("Kestrava") });
    const Application kestrava = entry.applications.value(QStringLiteral("Kestrava"));
    // The quotes are part of the value. In the file they may stand as &apos;, which the parser has
    // already resolved here.
    QCOMPARE(kestrava.exec, QStringLiteral("'kestrava %u'"));
    QCOMPARE(kestrava.count, 1);
    QCOMPARE(kestrava.modified, entry.added);
}

void TestRecentDocuments::secondAddUpdates()
{
    const QString document = m_home.filePath(QStringLiteral("index.php"));
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(document).toEncoded());
    QVERIFY(addRecentDocument(document, QStringLiteral("application/x-php")));
    // Kept from before the second add, because the file will be rewritten and the added time has
    // to be compared with the original.
    const Entry first = entryFor(listFile(), href);

    // The same file reached through a path that is not clean.
    QString error;
    // Neither "sub" nor "index.php" exists on disk, so the two paths can only be matched by
    // cleaning their text, not by resolving them in the file system.
    QVERIFY2(addRecentDocument(
                 m_home.filePath(QStringLiteral("sub/../index.php")), QStringLiteral("application/x-php"), &error),
        qPrintable(error));
    const Entry second = entryFor(listFile(), href);
    QCOMPARE(second.occurrences, 1);
    QCOMPARE(second.added, first.added);
    // Equality is allowed because both adds may fall within the same tick of the clock.
    QVERIFY(QDateTime::fromString(second.modified, Qt::ISODateWithMs)
        >= QDateTime::fromString(first.modified, Qt::ISODateWithMs));
    QVERIFY(isUtcTime(second.visited));
    QCOMPARE(second.applications.size(), 1);
    // The count goes from 1 to 2 under the same name; a second registration would not do, nor
    // would starting again at 1.
    QCOMPARE(second.applications.value(QStringLiteral("Kestrava")).count, 2);
    QCOMPARE(second.applications.value(QStringLiteral("Kestrava")).modified, second.modified);
}

void TestRecentDocuments::othersEntriesKept()
{
    QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("data"))));
    QVERIFY(putBytes(listFile(), othersList));
    const QString photo = QStringLiteral("file:///home/lea/photo%20plage.png");
    const QString index = QStringLiteral("file:///srv/www/index.html");

    QString error;
    // This document is already listed by another program, so its bookmark must be updated in
    // place. The next call names a file that is not listed and must add a bookmark.
    QVERIFY2(addRecentDocument(QStringLiteral("/srv/www/index.html"), QStringLiteral("text/html"), &error),
        qPrintable(error));
    QVERIFY2(addRecentDocument(m_home.filePath(QStringLiteral("new.css")), QStringLiteral("text/css"), &error),
        qPrintable(error));

    const QByteArray result = bytesOf(listFile());
    // Neither add concerns the photo, so its bookmark must serialize to the same text before and
    // after.
    QCOMPARE(bookmarkText(result, photo), bookmarkText(othersList, photo));

    const Entry entry = entryFor(listFile(), index);
    QCOMPARE(entry.occurrences, 1);
    // The date at which the other program first added the file survives, although Kestrava has
    // just registered it.
    QCOMPARE(entry.added, QStringLiteral("2023-05-06T07:08:09.000000Z"));
    // The list said text/plain for this file. The new type must replace it, since entryFor reports
    // a type only when there is exactly one.
    QCOMPARE(entry.mimeType, QStringLiteral("text/html"));
    QCOMPARE(entry.applications.size(), 2);
    const Application editor = entry.applications.value(QStringLiteral("Text Editor"));
    QCOMPARE(editor.count, 2);
    QCOMPARE(editor.exec, QStringLiteral("'textedit %u'"));
    QCOMPARE(editor.modified, QStringLiteral("2023-05-06T07:08:09.000000Z"));
    // Counts belong to an application: Kestrava starts at 1 although the editor's stays at 2.
    QCOMPARE(entry.applications.value(QStringLiteral("Kestrava")).count, 1);
    // These are searched in the raw bytes because a rewrite could keep their meaning and still
    // change their form, for example by turning the CDATA section into escaped text.
    QVERIFY(result.contains("<note>kept</note>"));
    QVERIFY(result.contains("<!-- written by hand -->"));
    QVERIFY(result.contains("<![CDATA[a < b && c]]>"));

    // The file's own prefixes are used, not a second declaration of the same namespaces.
    QCOMPARE(result.count("http://www.freedesktop.org/standards/desktop-bookmarks"), 1);
    // Each namespace address occurs once in othersList, in the root tag. A count of 2 would mean
    // that an entry declared it again.
    QCOMPARE(result.count("http://www.freedesktop.org/standards/shared-mime-info"), 1);
    const QString added
        = QString::fromLatin1(QUrl::fromLocalFile(m_home.filePath(QStringLiteral("new.css"))).toEncoded());
    QCOMPARE(entryFor(listFile(), added).applications.value(QStringLiteral("Kestrava")).count, 1);
    QCOMPARE(entryFor(listFile(), added).mimeType, QStringLiteral("text/css"));
}

void TestRecentDocuments::malformedListLeftAlone_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not xml") << QByteArray("recently used: index.html\n");
    // The cut leaves the root element open, so the text is not well-formed.
    QTest::newRow("cut short") << othersList.left(othersList.size() / 2);
    // This one parses without error; it must be refused for its root element, which is not xbel.
    QTest::newRow("another kind of xml")
            << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>\n");
    // Well-formed, but beyond what any list holds: rewriting them could take the whole disk.
    QTest::newRow("10,000 levels deep") << nestedList(10000);
    // 63 nested elements inside xbel and bookmark make 65 levels, one more than the 64 that
    // newEntryIsAllThatChanges expects to be accepted.
    QTest::newRow("65 levels deep") << nestedList(63);
    // A comment of 8 * 1024 * 1024 characters goes in just before the closing tag. With the list
    // around it the file exceeds 8 MB while staying well-formed, so size is the one reason to
    // refuse it.
    QTest::newRow("larger than 8 MB")
            << othersList.left(othersList.indexOf("</xbel>"))
               + QByteArray("<!--").append(8 * 1024 * 1024, 'x').append("-->\n</xbel>\n");
    // The byte E9 is an accented e in Latin-1. Followed by a plain "t" it is not valid UTF-8,
    // which the XML declaration promises.
    QTest::newRow("not UTF-8") << QByteArray(othersList).replace("Vacances", "Vacances \xe9t\xe9");
    // clang-format on
}

void TestRecentDocuments::malformedListLeftAlone()
{
    QFETCH(QByteArray, content);
    QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("data"))));
    QVERIFY(putBytes(listFile(), content));

    QString error;
    QVERIFY(!addRecentDocument(m_home.filePath(QStringLiteral("index.html")), QStringLiteral("text/html"), &error));
    // The message must name the list file, so that the user can tell which file was refused.
    QVERIFY2(error.contains(listFile()), qPrintable(error));
    QCOMPARE(bytesOf(listFile()), content);
    // Hidden files are listed too, so a temporary or lock file left behind after the refusal would
    // fail the test.
    QCOMPARE(
        QDir(m_home.filePath(QStringLiteral("data"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("recently-used.xbel") });
}

void TestRecentDocuments::newEntryIsAllThatChanges_data()
{
    QTest::addColumn<QByteArray>("content");
    // The prefix for the bookmark namespace comes first and the one for the MIME namespace second,
    // separated by a space, as each list declares them.
    QTest::addColumn<QString>("prefixes");
    QTest::newRow("a desktop's list") << othersList << QStringLiteral("bm mi");
    // Nested as deep as a list may be, on one line, the way a program of its own wrote it.
    QTest::newRow("a deep element of another program") << nestedList(62) << QStringLiteral("bookmark mime");
}

void TestRecentDocuments::newEntryIsAllThatChanges()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, prefixes);
    QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("data"))));
    QVERIFY(putBytes(listFile(), content));

    QString error;
    QVERIFY2(
        addRecentDocument(QStringLiteral("/srv/www/new.css"), QStringLiteral("text/css"), &error), qPrintable(error));
    // The time of the add cannot be known in advance, so it is read from the entry itself. If the
    // entry is missing the text is empty and the next check fails.
    const QString now = entryFor(listFile(), QStringLiteral("file:///srv/www/new.css")).added;
    QVERIFY2(isUtcTime(now), qPrintable(now));
    // Everything of the list is as it was, byte for byte: the change is Kestrava's entry.
    const QString bm = prefixes.section(' ', 0, 0);
    // For "bm mi" this gives "mi", and the line above gives "bm".
    const QString mi = prefixes.section(' ', 1, 1);
    // The template is filled in three steps: the two prefixes are replaced by those of the list,
    // then each @ by the time. In the second row "bm:application" becomes "bookmark:application".
    // Indentation and line breaks are part of the expected text.
    const QString entry
        = QStringLiteral("  <bookmark href=\"file:///srv/www/new.css\" added=\"@\" modified=\"@\" visited=\"@\">\n"
                         "    <info>\n"
                         "      <metadata owner=\"http://freedesktop.org\">\n"
                         "        <mi:mime-type type=\"text/css\"/>\n"
                         "        <bm:applications>\n"
                         "          <bm:application name=\"Kestrava\" exec=\"&apos;kestrava %u&apos;\" "
                         "modified=\"@\" count=\"1\"/>\n"
                         "        </bm:applications>\n"
                         "      </metadata>\n"
                         "    </info>\n"
                         "  </bookmark>\n")
              .replace(QStringLiteral("bm:"), bm + ':')
              .replace(QStringLiteral("mi:"), mi + ':')
              .replace('@', now);
    // The split falls exactly at the new entry: it begins with a space, where the old list goes on
    // with the "<" of its closing tag.
    QCOMPARE(QString::fromUtf8(inserted(content, bytesOf(listFile()))), entry);
}

void TestRecentDocuments::deepElementKeptInKestravasEntry()
{
    // The deepest list still accepted, and this time the deep element sits in the very bookmark
    // that Kestrava updates. That bookmark has no info element yet, so the metadata has to be
    // added beside the foreign element.
    const QByteArray content = nestedList(62);
    QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("data"))));
    QVERIFY(putBytes(listFile(), content));
    // The 124 tags in one unbroken run: a single line break or indent put between them makes the
    // search below fail.
    const QByteArray deep = QByteArray("<deep>").repeated(62) + QByteArray("</deep>").repeated(62);

    QString error;
    QVERIFY2(
        addRecentDocument(QStringLiteral("/srv/www/a.html"), QStringLiteral("text/html"), &error), qPrintable(error));
    const QByteArray result = bytesOf(listFile());
    QVERIFY(result.contains(deep));
    const Entry entry = entryFor(listFile(), QStringLiteral("file:///srv/www/a.html"));
    QCOMPARE(entry.occurrences, 1);
    // The stamp keeps its original form, without fractions of a second, so the attribute was left
    // alone and not parsed and written again.
    QCOMPARE(entry.added, QStringLiteral("2024-01-02T10:00:00Z"));
    QCOMPARE(entry.applications.value(QStringLiteral("Kestrava")).count, 1);
    QCOMPARE(entry.mimeType, QStringLiteral("text/html"));
    // The entry's own text is all the list gained.
    QVERIFY2(result.size() - content.size() < 600, qPrintable(QString::number(result.size() - content.size())));
    // Everything ahead of the bookmark, meaning the XML declaration and the root tag with its
    // namespaces, must be unchanged.
    QCOMPARE(result.left(result.indexOf("<bookmark ")), content.left(content.indexOf("<bookmark ")));
}

// Nothing here opens a window, so a core application is enough and the tests need no display.
QTEST_GUILESS_MAIN(TestRecentDocuments)
#include "tst_recent_documents.moc"
