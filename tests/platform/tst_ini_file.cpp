// Ini files are shared with the Windows version and with other programs (mimeapps.list): values
// must read as Windows reads them, and a write must change only what it is about.

#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_fixtures.h"

using namespace kestrava;
using kestrava::test::bytesOf;
using kestrava::test::putBytes;
using kestrava::test::Unwritable;

namespace {

// A file saved by replacement gets a new inode, which gives it away even when the bytes are
// identical. A failed stat gives 0.
ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A project file as people write them by hand: odd spacing, duplicates, comments, stray lines,
// a value full of characters other formats would interpret, and no final line break.
const QByteArray project = "; Kestrava project\n"
                           "[Projet]\n"
                           "Nom=Mon site\n"
                           "Racine = /home/l\xC3\xA9"
                           "a/site  \n"
                           "  Encodage=UTF-8\n"
                           "\n"
                           "[FTP]\n"
                           "Hote=ftp.example.org\n"
                           "Port=21\n"
                           "port=2121\n"
                           "Commande=a=b \"c\" \\d %PATH% ;x\n"
                           "# note\n"
                           "not a key line\n"
                           "=no key\n"
                           "\n"
                           "\n"
                           "[projet]\n"
                           "Nom=hidden duplicate section\n"
                           "Extra=only in the duplicate";

// Chooses which IniFile method an edits() row calls: writeString, eraseSection or deleteKey.
enum class Operation { Write, EraseSection, DeleteKey };
// The ways failedWriteLosesNothing() makes the target path impossible to write. The first two
// block an existing file, the last points at a path whose parent does not exist.
enum class Blocker { ReadOnlyFolder, ReadOnlyFile, MissingFolder };

} // namespace

// QTest stores column values as metatypes, so both enums must be declared before addColumn and
// QFETCH can carry them. The macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Blocker)

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every test function and again before each data row, so no row sees
    // the edits of another. Each _data slot feeds the slot of the same name without the suffix.
    void init();

    void lookup_data();
    void lookup();
    void readInteger_data();
    void readInteger();
    void sectionsAndKeys();
    void rawValuesRoundTrip_data();
    void rawValuesRoundTrip();
    void edits_data();
    void edits();
    void unchangedValueWritesNothing();
    void formatKept_data();
    void formatKept();
    void externalChangesKept();
    void invalidNamesRefused_data();
    void invalidNamesRefused();
    void failedWriteLosesNothing_data();
    void failedWriteLosesNothing();
    void unreadableFileIsNeverOverwritten();

private:
    // Valid only once init() has filled m_dir, because it dereferences the optional.
    QString iniPath() const { return m_dir->filePath(QStringLiteral("site.kvp")); }

    // Optional so that emplace() can destroy the previous folder, with its files, and make a new
    // one for the next row.
    std::optional<QTemporaryDir> m_dir;
};

// Leaves one known file, site.kvp, holding the sample project. Tests that need other content
// overwrite it first.
void TestIniFile::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(putBytes(iniPath(), project));
}

// The text "<default>" in the expected column means that the key must not be found. lookup()
// passes it as the fallback and also derives the valueExists() result from it.
void TestIniFile::lookup_data()
{
    // clang-format off
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("exact") << "Projet" << "Nom" << "Mon site";
    QTest::newRow("key case") << "Projet" << "NOM" << "Mon site";
    QTest::newRow("section case") << "PROJET" << "nom" << "Mon site";
    QTest::newRow("non-ascii case") << "projet" << "racine" << QString::fromUtf8("/home/léa/site");
    QTest::newRow("spaces around key and value") << "Projet" << "Racine"
                                                 << QString::fromUtf8("/home/léa/site");
    QTest::newRow("indented key") << "Projet" << "Encodage" << "UTF-8";
    // FTP holds Port=21 and then port=2121. Case is ignored, so both match PORT, and the earlier
    // line answers.
    QTest::newRow("duplicate key: first wins") << "FTP" << "PORT" << "21";
    // Only the first equals sign separates key from value. Quotes, backslashes, percent signs and
    // the semicolon after it are ordinary characters.
    QTest::newRow("value taken raw") << "FTP" << "Commande" << "a=b \"c\" \\d %PATH% ;x";
    // Extra stands only under the second header, [projet]. Sections of the same name are not
    // merged, so it cannot be reached.
    QTest::newRow("duplicate section hidden") << "Projet" << "Extra" << "<default>";
    QTest::newRow("comment is no key") << "FTP" << "# note" << "<default>";
    QTest::newRow("line without = is no key") << "FTP" << "not a key line" << "<default>";
    // The comment line comes before the first header. An empty section name must not give access
    // to such lines.
    QTest::newRow("key outside any section") << "" << "; Kestrava project" << "<default>";
    QTest::newRow("missing key") << "FTP" << "Utilisateur" << "<default>";
    QTest::newRow("missing section") << "Serveur" << "Nom" << "<default>";
    // clang-format on
}

void TestIniFile::lookup()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const IniFile ini(iniPath());
    // The fallback is returned only when the key is absent, so this call and valueExists() below
    // must agree on every row.
    QCOMPARE(ini.readString(section, key, QStringLiteral("<default>")), expected);
    QCOMPARE(ini.valueExists(section, key), expected != QLatin1String("<default>"));
}

void TestIniFile::readInteger_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("value"); // empty: the key is missing
    // The value column holds the whole key line, not just the text after the equals sign, so rows
    // can also vary the spacing around it.
    QTest::addColumn<int>("expected");

    QTest::newRow("number") << QByteArray("Port=42") << 42;
    QTest::newRow("negative") << QByteArray("Port=-7") << -7;
    QTest::newRow("plus sign") << QByteArray("Port=+5") << 5;
    QTest::newRow("spaces trimmed") << QByteArray("Port =  8  ") << 8;
    QTest::newRow("leading number only") << QByteArray("Port=12px") << 12;
    // Parsing stops at the first character that is not a digit: 0x10 gives 0, not 16, just as 12px
    // gives 12.
    QTest::newRow("hexadecimal is not read") << QByteArray("Port=0x10") << 0;
    QTest::newRow("text is zero") << QByteArray("Port=abc") << 0;
    // An empty value counts as no number at all and gives the caller's default, 99, while text
    // such as abc gives 0.
    QTest::newRow("empty value is the default") << QByteArray("Port=") << 99;
    QTest::newRow("missing key is the default") << QByteArray() << 99;
    // Twenty digits overflow even a 64-bit integer, whereas the negative value in the next row
    // fits 64 bits but not an int. Both must clamp rather than wrap.
    QTest::newRow("too large saturates") << QByteArray("Port=99999999999999999999") << INT_MAX;
    QTest::newRow("too small saturates") << QByteArray("Port=-99999999999") << INT_MIN;
    // clang-format on
}

void TestIniFile::readInteger()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    // For the missing key row this writes the section header followed by a blank line, so the
    // section exists but has no key.
    QVERIFY(putBytes(iniPath(), "[FTP]\n" + value + "\n"));
    QCOMPARE(IniFile(iniPath()).readInteger(QStringLiteral("ftp"), QStringLiteral("port"), 99), expected);
}

void TestIniFile::sectionsAndKeys()
{
    const IniFile ini(iniPath());
    // Each name appears once, in the spelling and order of its first header, so the later [projet]
    // is not listed.
    QCOMPARE(ini.sections(), (QStringList { QStringLiteral("Projet"), QStringLiteral("FTP") }));
    // Extra is absent because only the first section of that name is consulted.
    QCOMPARE(ini.keys(QStringLiteral("PROJET")),
        (QStringList { QStringLiteral("Nom"), QStringLiteral("Racine"), QStringLiteral("Encodage") }));
    // The second port is dropped as a duplicate. The comment, the line without an equals sign and
    // the line with an empty key do not count as keys.
    QCOMPARE(ini.keys(QStringLiteral("ftp")),
        (QStringList { QStringLiteral("Hote"), QStringLiteral("Port"), QStringLiteral("Commande") }));
    QVERIFY(ini.keys(QStringLiteral("Serveur")).isEmpty());
    QVERIFY(ini.sectionExists(QStringLiteral("fTp")));
    QVERIFY(!ini.sectionExists(QStringLiteral("Serveur")));
    QVERIFY(ini.errorString().isEmpty());

    // A file that does not exist reads as empty and is no error, unlike a path that exists but
    // cannot be read, as in unreadableFileIsNeverOverwritten().
    const IniFile missing(m_dir->filePath(QStringLiteral("none.ini")));
    QVERIFY(missing.sections().isEmpty());
    QVERIFY(missing.errorString().isEmpty());
}

void TestIniFile::rawValuesRoundTrip_data()
{
    // clang-format off
    QTest::addColumn<QString>("value");
    // The value must be stored without quoting or escaping, since a reader that takes values raw
    // would show any added character as part of the value.
    QTest::addColumn<QByteArray>("line"); // as it must appear in the file
    QTest::addColumn<QString>("readBack");

    QTest::newRow("equals signs") << "a=b=c" << QByteArray("Valeur=a=b=c") << "a=b=c";
    QTest::newRow("quotes") << "\"quoted\" 'too'" << QByteArray("Valeur=\"quoted\" 'too'")
                            << "\"quoted\" 'too'";
    QTest::newRow("backslashes") << "C:\\site\\n\\" << QByteArray("Valeur=C:\\site\\n\\")
                                 << "C:\\site\\n\\";
    QTest::newRow("percent") << "%HOME% 100%" << QByteArray("Valeur=%HOME% 100%") << "%HOME% 100%";
    // A semicolon starts a comment only at the start of a line, so after the equals sign it needs
    // no protection.
    QTest::newRow("leading semicolon") << ";not a comment" << QByteArray("Valeur=;not a comment")
                                       << ";not a comment";
    QTest::newRow("hash") << "#fff" << QByteArray("Valeur=#fff") << "#fff";
    QTest::newRow("list separators") << "a;b,c" << QByteArray("Valeur=a;b,c") << "a;b,c";
    QTest::newRow("brackets") << "[x]" << QByteArray("Valeur=[x]") << "[x]";
    QTest::newRow("accents") << QString::fromUtf8("été €")
                             << QByteArray("Valeur=\xC3\xA9t\xC3\xA9 \xE2\x82\xAC")
                             << QString::fromUtf8("été €");
    QTest::newRow("empty") << "" << QByteArray("Valeur=") << "";
    // The spaces do reach the file. Only reading trims them, so "  x  " is stored whole and comes
    // back as "x".
    QTest::newRow("surrounding spaces dropped on reading, as Windows does")
            << "  x  " << QByteArray("Valeur=  x  ") << "x";
    // clang-format on
}

void TestIniFile::rawValuesRoundTrip()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QFETCH(QString, readBack);

    IniFile ini(iniPath());
    QVERIFY2(ini.writeString(QStringLiteral("FTP"), QStringLiteral("Valeur"), value), qPrintable(ini.errorString()));
    // Splitting on line feeds compares whole lines, so extra characters before or after the value
    // would make this fail.
    QVERIFY2(bytesOf(iniPath()).split('\n').contains(line), bytesOf(iniPath()).constData());
    // The object that wrote must already give the trimmed value, the same one a fresh object gets
    // from the file in the next check.
    QCOMPARE(ini.readString(QStringLiteral("FTP"), QStringLiteral("Valeur")), readBack);
    QCOMPARE(IniFile(iniPath()).readString(QStringLiteral("FTP"), QStringLiteral("Valeur")), readBack);
}

void TestIniFile::edits_data()
{
    // clang-format off
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Each row describes its result as one replacement in the sample project, so every byte
    // outside it is checked to be untouched. An empty "from" means the file must not change.
    QTest::addColumn<QByteArray>("from"); // replaced by "to" in the original file
    QTest::addColumn<QByteArray>("to");

    const auto write = Operation::Write;
    // All that precedes the value survives, including the file's own spelling Racine and the space
    // after the equals sign. The two trailing spaces belong to the old value and go with it.
    QTest::newRow("change keeps spelling and spacing")
            << write << "projet" << "RACINE" << "/srv/www"
            << QByteArray("Racine = /home/l\xC3\xA9" "a/site  \n")
            << QByteArray("Racine = /srv/www\n");
    QTest::newRow("change keeps indentation") << write << "Projet" << "Encodage" << "ISO-8859-1"
                                              << QByteArray("  Encodage=UTF-8\n")
                                              << QByteArray("  Encodage=ISO-8859-1\n");
    // The line that is changed must be the one reading returns. Changing port=2121 instead would
    // leave lookups answering 21.
    QTest::newRow("change of a duplicate key changes the first")
            << write << "FTP" << "port" << "22"
            << QByteArray("Port=21\n") << QByteArray("Port=22\n");
    // A new key goes after the last line that is not blank, which keeps the empty line separating
    // this section from the next.
    QTest::newRow("new key before the blank lines")
            << write << "Projet" << "Auteur" << "L\xC3\xA9" "a"
            << QByteArray("  Encodage=UTF-8\n\n")
            << QByteArray("  Encodage=UTF-8\nAuteur=L\xC3\xA9" "a\n\n");
    // Only blank lines are skipped when looking for the insertion point; a stray line such as "=no
    // key" counts as content.
    QTest::newRow("new key after stray lines")
            << write << "ftp" << "Passif" << "1" << QByteArray("=no key\n\n\n[projet]")
            << QByteArray("=no key\nPassif=1\n\n\n[projet]");
    // Extra already exists under the second [projet], but lookups never reach it. The write has to
    // add the key to the first section, or the value could not be read back.
    QTest::newRow("new key goes to the first of duplicate sections")
            << write << "PROJET" << "Extra" << "x" << QByteArray("  Encodage=UTF-8\n")
            << QByteArray("  Encodage=UTF-8\nExtra=x\n");
    // The last line has no break, so two are added: one to end that line and one for the blank
    // line before the new header.
    QTest::newRow("new section at the end, after a line break")
            << write << "Favoris" << "1" << "/home/index.html"
            << QByteArray("Extra=only in the duplicate")
            << QByteArray("Extra=only in the duplicate\n\n[Favoris]\n1=/home/index.html\n");
    // Removing only the first [Projet] would bring the hidden [projet] into view with its old
    // values. The blank line that closed the first section goes too, while those of FTP stay.
    QTest::newRow("erase removes every section of that name")
            << Operation::EraseSection << "PROJET" << "" << ""
            << project << QByteArray("; Kestrava project\n"
                                     "[FTP]\n"
                                     "Hote=ftp.example.org\n"
                                     "Port=21\n"
                                     "port=2121\n"
                                     "Commande=a=b \"c\" \\d %PATH% ;x\n"
                                     "# note\n"
                                     "not a key line\n"
                                     "=no key\n"
                                     "\n"
                                     "\n");
    // Deleting only Port=21 would uncover port=2121 and the key would still seem to exist.
    QTest::newRow("delete removes the key and its duplicates")
            << Operation::DeleteKey << "ftp" << "PORT" << "" << QByteArray("Port=21\nport=2121\n")
            << QByteArray();
    // The Nom under the later [projet] stays. Unlike erasing, deleting a key works on the first
    // section of that name only.
    QTest::newRow("delete leaves the other sections alone")
            << Operation::DeleteKey << "Projet" << "Nom" << ""
            << QByteArray("[Projet]\nNom=Mon site\n") << QByteArray("[Projet]\n");
    // Having nothing to remove is a success: edits() still requires a true result, with the file
    // byte for byte the same.
    QTest::newRow("deleting a missing key changes nothing")
            << Operation::DeleteKey << "FTP" << "Absent" << "" << QByteArray() << QByteArray();
    QTest::newRow("erasing a missing section changes nothing")
            << Operation::EraseSection << "Absent" << "" << "" << QByteArray() << QByteArray();
    // clang-format on
}

void TestIniFile::edits()
{
    QFETCH(Operation, operation);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);

    QByteArray expected = project;
    if (!from.isEmpty()) {
        // replace() changes every occurrence, so the text must occur exactly once for the expected
        // bytes to describe a single edit.
        QCOMPARE(project.count(from), 1);
        expected.replace(from, to);
    }

    IniFile ini(iniPath());
    bool done = false;
    switch (operation) {
    case Operation::Write:
        done = ini.writeString(section, key, value);
        break;
    case Operation::EraseSection:
        done = ini.eraseSection(section);
        break;
    case Operation::DeleteKey:
        done = ini.deleteKey(section, key);
        break;
    }
    // Checked before the bytes, so that a refused operation reports its own error text rather than
    // a content mismatch.
    QVERIFY2(done, qPrintable(ini.errorString()));
    QCOMPARE(bytesOf(iniPath()), expected);

    // What the object now answers is what the file says.
    const IniFile reread(iniPath());
    // Comparing with a freshly loaded object catches an edit that reached the disk but left the
    // writing object with stale sections, keys or values.
    QCOMPARE(ini.sections(), reread.sections());
    for (const QString &name : reread.sections()) {
        QCOMPARE(ini.keys(name), reread.keys(name));
        for (const QString &k : reread.keys(name))
            QCOMPARE(ini.readString(name, k), reread.readString(name, k));
    }
}

void TestIniFile::unchangedValueWritesNothing()
{
    // Taken before the write, to be compared with the inode afterwards.
    const ino_t before = inodeOf(iniPath());
    IniFile ini(iniPath());
    // The names differ in case and the value is the trimmed one. The file has spaces after it, so
    // rewriting the line would drop them; equality has to be judged on the value as read.
    QVERIFY(ini.writeString(QStringLiteral("projet"), QStringLiteral("racine"), QString::fromUtf8("/home/léa/site")));
    QCOMPARE(inodeOf(iniPath()), before); // an atomic save would have made a new file
    QCOMPARE(bytesOf(iniPath()), project);
}

void TestIniFile::formatKept_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("crlf stays crlf") << QByteArray("[a]\r\nx=1\r\n") << "y" << "2"
                                     << QByteArray("[a]\r\nx=1\r\ny=2\r\n");
    // A lone carriage return is a line break in its own right; otherwise the whole file would be a
    // single line and section a would not be found.
    QTest::newRow("cr stays cr") << QByteArray("[a]\rx=1\r") << "y" << "2"
                                 << QByteArray("[a]\rx=1\ry=2\r");
    // The x line ends in LF within a CRLF file. Changing its value must not normalise that break.
    QTest::newRow("mixed: the odd line keeps its break")
            << QByteArray("[a]\r\nx=1\n\r\nz=3\r\n") << "x" << "9"
            << QByteArray("[a]\r\nx=9\n\r\nz=3\r\n");
    // Two breaks are needed, one to finish x=1 and one after the new line, both CRLF like the
    // header's.
    QTest::newRow("no final break gets the file's")
            << QByteArray("[a]\r\nx=1") << "y" << "2" << QByteArray("[a]\r\nx=1\r\ny=2\r\n");
    // The three mark bytes come before the bracket. They must be skipped for the header to be
    // recognised, yet written back.
    QTest::newRow("bom kept") << QByteArray("\xEF\xBB\xBF[a]\nx=1\n") << "y" << "2"
                              << QByteArray("\xEF\xBB\xBF[a]\nx=1\ny=2\n");
    // The byte E9 followed by a plain t is not valid UTF-8, so the file is read as windows-1252.
    // The new text uses the same encoding: ç becomes E7 and € becomes 80.
    QTest::newRow("windows-1252 stays windows-1252")
            << QByteArray("[a]\r\nnom=\xE9t\xE9\r\n") << "ville"
            << QString::fromUtf8("Besançon €")
            << QByteArray("[a]\r\nnom=\xE9t\xE9\r\nville=Besan\xE7on \x80\r\n");
    // One file cannot mix encodings, so the existing text is converted as well: each é goes from
    // E9 to C3 A9.
    QTest::newRow("windows-1252 that cannot hold the value becomes utf-8")
            << QByteArray("[a]\nnom=\xE9t\xE9\n") << "ville" << QString::fromUtf8("東京")
            << QByteArray("[a]\nnom=\xC3\xA9t\xC3\xA9\nville=\xE6\x9D\xB1\xE4\xBA\xAC\n");
    // With no content to imitate, the defaults apply. No blank line precedes the header, since
    // there is nothing to separate it from.
    QTest::newRow("empty file is utf-8 with lf")
            << QByteArray() << "ville" << QString::fromUtf8("Besançon")
            << QByteArray("[a]\nville=Besan\xC3\xA7on\n");
    // clang-format on
}

void TestIniFile::formatKept()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);

    QVERIFY(putBytes(iniPath(), original));
    IniFile ini(iniPath());
    QVERIFY2(ini.writeString(QStringLiteral("a"), key, value), qPrintable(ini.errorString()));
    QCOMPARE(bytesOf(iniPath()), expected);
    // A fresh object has to detect the encoding again from the saved bytes, which shows that the
    // result is readable and not just as expected.
    QCOMPARE(IniFile(iniPath()).readString(QStringLiteral("a"), key), value);
}

void TestIniFile::externalChangesKept()
{
    // Another program (or another IniFile) writes the file between two of our writes.
    IniFile ours(iniPath());
    // After this write, ours holds its own copy of the content, with the original Hote.
    QVERIFY(ours.writeString(QStringLiteral("FTP"), QStringLiteral("Port"), QStringLiteral("22")));
    IniFile theirs(iniPath());
    QVERIFY(theirs.writeString(QStringLiteral("FTP"), QStringLiteral("Hote"), QStringLiteral("example.net")));
    // Saving from that copy would put ftp.example.org back, so a write must load the current file
    // and apply just its own change.
    QVERIFY(ours.writeString(QStringLiteral("FTP"), QStringLiteral("Passif"), QStringLiteral("1")));

    const IniFile result(iniPath());
    QCOMPARE(result.readString(QStringLiteral("FTP"), QStringLiteral("Hote")), QStringLiteral("example.net"));
    QCOMPARE(result.readString(QStringLiteral("FTP"), QStringLiteral("Port")), QStringLiteral("22"));
    QCOMPARE(result.readString(QStringLiteral("FTP"), QStringLiteral("Passif")), QStringLiteral("1"));
    // The reload also updates the object, which now answers with the other writer's value.
    QCOMPARE(ours.readString(QStringLiteral("FTP"), QStringLiteral("Hote")), QStringLiteral("example.net"));

    // The first write made a missing file; a program then created it before the second write.
    const QString fresh = m_dir->filePath(QStringLiteral("fresh.ini"));
    // Built while fresh.ini does not exist, so it starts out empty. Its write must find the [b]
    // created since and add to it, not replace the file.
    IniFile early(fresh);
    QVERIFY(putBytes(fresh, "[b]\nkept=1\n"));
    QVERIFY(early.writeString(QStringLiteral("b"), QStringLiteral("added"), QStringLiteral("2")));
    QCOMPARE(bytesOf(fresh), QByteArray("[b]\nkept=1\nadded=2\n"));
}

void TestIniFile::invalidNamesRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Each row would produce a line that reads back as something else, or not at all, so it must
    // be refused before anything is saved.
    QTest::newRow("empty section") << "" << "k" << "v";
    // Reading the header [a]b] up to the first bracket would give the name a.
    QTest::newRow("bracket in section") << "a]b" << "k" << "v";
    QTest::newRow("line break in section") << "a\nb" << "k" << "v";
    QTest::newRow("empty key") << "FTP" << "" << "v";
    // The line a=b=v would read back as key a with value b=v, because the first equals sign
    // separates.
    QTest::newRow("equals in key") << "FTP" << "a=b" << "v";
    QTest::newRow("key read as a comment") << "FTP" << ";k" << "v";
    QTest::newRow("key read as a section") << "FTP" << "[k" << "v";
    // Reading trims spaces around keys, so this key could never be found under the name it was
    // given.
    QTest::newRow("key with surrounding spaces") << "FTP" << " k" << "v";
    QTest::newRow("line feed in value") << "FTP" << "k" << "a\nb";
    // Refused for the same reason as a line feed, because files with lone carriage returns are
    // supported and the value would split in two.
    QTest::newRow("carriage return in value") << "FTP" << "k" << "a\rb";
    // clang-format on
}

void TestIniFile::invalidNamesRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    IniFile ini(iniPath());
    QVERIFY(!ini.writeString(section, key, value));
    QVERIFY(!ini.errorString().isEmpty());
    QCOMPARE(bytesOf(iniPath()), project);
}

void TestIniFile::failedWriteLosesNothing_data()
{
    // clang-format off
    QTest::addColumn<Blocker>("blocker");
    QTest::newRow("read-only folder") << Blocker::ReadOnlyFolder;
    QTest::newRow("read-only file") << Blocker::ReadOnlyFile;
    QTest::newRow("missing folder") << Blocker::MissingFolder;
    // clang-format on
}

void TestIniFile::failedWriteLosesNothing()
{
    QFETCH(Blocker, blocker);

    QString path = iniPath();
    // Holds the block until it is reset below. It stays empty for MissingFolder, where the path
    // itself is the obstacle.
    std::optional<Unwritable> guard;
    switch (blocker) {
    case Blocker::ReadOnlyFolder:
        guard.emplace(m_dir->path());
        break;
    case Blocker::ReadOnlyFile:
        guard.emplace(iniPath());
        break;
    case Blocker::MissingFolder:
        // The parent folder is never created here. The original site.kvp stays in the test folder
        // and must remain intact as well.
        path = m_dir->filePath(QStringLiteral("missing/site.kvp"));
        break;
    }
    // Without an effective block the writes would succeed and the checks below would fail for a
    // reason unrelated to IniFile.
    if (guard && !guard->isActive())
        QSKIP("this file system cannot make a path unwritable for this user");

    IniFile ini(path);
    // Taken before the failing calls, to show afterwards that Nouveau was not added and Projet not
    // removed in memory.
    const QStringList sectionsBefore = ini.sections();
    QVERIFY(!ini.writeString(QStringLiteral("FTP"), QStringLiteral("Port"), QStringLiteral("22")));
    // The message must name the file in the form the user's system displays, hence the native
    // separators.
    QVERIFY2(ini.errorString().contains(QDir::toNativeSeparators(path)), qPrintable(ini.errorString()));
    // A second failure of another kind checks that refused edits do not pile up inside the object.
    QVERIFY(!ini.writeString(QStringLiteral("Nouveau"), QStringLiteral("k"), QStringLiteral("v")));
    if (blocker != Blocker::MissingFolder) { // there, the file is empty: nothing to remove
        QVERIFY(!ini.eraseSection(QStringLiteral("Projet")));
        QVERIFY(!ini.deleteKey(QStringLiteral("FTP"), QStringLiteral("Hote")));
    }

    // Neither the file nor the object took the failed changes.
    QCOMPARE(ini.sections(), sectionsBefore);
    // For the missing folder nothing was ever loaded, so the key is absent and the result is
    // empty. Otherwise the old 21 must still answer, not the refused 22.
    QCOMPARE(ini.readString(QStringLiteral("FTP"), QStringLiteral("Port")),
        blocker == Blocker::MissingFolder ? QString() : QStringLiteral("21"));
    // The block must end before the last part of the test, which needs to write.
    guard.reset();
    QCOMPARE(bytesOf(iniPath()), project);
    // Hidden entries are listed too, so a temporary file left by a failed save would show up. So
    // would the folder "missing", had the write created it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("site.kvp") });

    // Once the file can be written, only the new change goes in.
    if (blocker != Blocker::MissingFolder) {
        // Uses the same object that failed before, since pending edits kept in it would be saved
        // along with this one.
        QVERIFY2(ini.writeString(QStringLiteral("FTP"), QStringLiteral("Passif"), QStringLiteral("1")),
            qPrintable(ini.errorString()));
        // A success must clear the message of the earlier failure.
        QVERIFY(ini.errorString().isEmpty());
        const IniFile result(iniPath());
        QCOMPARE(result.readString(QStringLiteral("FTP"), QStringLiteral("Port")), QStringLiteral("21"));
        QVERIFY(result.sectionExists(QStringLiteral("Projet")));
        QVERIFY(!result.sectionExists(QStringLiteral("Nouveau")));
        QCOMPARE(result.readString(QStringLiteral("FTP"), QStringLiteral("Passif")), QStringLiteral("1"));
    }
}

void TestIniFile::unreadableFileIsNeverOverwritten()
{
    // A folder stands where the ini should be: it cannot be read, so it must not be replaced.
    const QString path = m_dir->filePath(QStringLiteral("favoris.ini"));
    // Creates favoris.ini as a folder with a subfolder in it, whose survival shows that nothing
    // was replaced.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("favoris.ini/keep")));
    IniFile ini(path);
    // The error is already set by construction. Treating this path as an empty file would let the
    // next write start from nothing.
    QVERIFY2(ini.errorString().contains(QDir::toNativeSeparators(path)), qPrintable(ini.errorString()));
    QVERIFY(!ini.writeString(QStringLiteral("Favoris"), QStringLiteral("1"), QStringLiteral("x")));
    QVERIFY(!ini.errorString().isEmpty());
    QVERIFY(QDir(path + QStringLiteral("/keep")).exists());

    // Once the real file is back, a write reads it first instead of writing from nothing.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(putBytes(path, "[Favoris]\n1=/a.html\n"));
    // The earlier read failure must not stick to the object. Key 1 surviving beside key 2 shows
    // that the file was loaded before saving.
    QVERIFY2(ini.writeString(QStringLiteral("Favoris"), QStringLiteral("2"), QStringLiteral("/b.html")),
        qPrintable(ini.errorString()));
    QCOMPARE(bytesOf(path), QByteArray("[Favoris]\n1=/a.html\n2=/b.html\n"));
}

// Runs the tests without a GUI application, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
