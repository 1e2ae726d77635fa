// Documents must come back byte for byte when they were not edited, and a save must never leave a
// half-written or missing file behind.

#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <clocale>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "file_fixtures.h"

using namespace kestrava;
using kestrava::test::bytesOf;
using kestrava::test::putBytes;
using kestrava::test::Unwritable;

namespace {

// Reads the text stored in the link itself, without following it, so a test can tell an untouched
// link from one rewritten to lead to the same place. Anything that is not a readable link gives an
// empty array.
QByteArray linkText(const QString &link)
{
    char buffer[4096];
    // readlink() puts no NUL at the end of the buffer, so the text is taken by the size returned.
    const ssize_t size = ::readlink(QFile::encodeName(link).constData(), buffer, sizeof buffer);
    return size < 0 ? QByteArray() : QByteArray(buffer, size);
}

// Every entry of a folder, hidden ones included: a leftover temporary file shows up here.
QStringList entriesOf(const QString &folder)
{
    // QDir::System makes the list include links that lead nowhere; staleTemporariesRemoved()
    // counts on seeing one.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// stat() follows links, so for a link this is the mode of the file it leads to. A failed call
// gives 0, which cannot be told from a file without permissions.
mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // The mask drops the file type bits and keeps the nine permission bits with set-user-id,
    // set-group-id and sticky.
    return st.st_mode & 07777;
}

// A process id that no process has any more: a child that ended and was waited for.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    // _exit() ends the child without the exit handlers and buffered output it inherited from the
    // test program.
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Once waitpid() has collected the child its number belongs to no process. A failed fork gives
    // -1 here, which the caller has to check for.
    return child;
}

// A child process that runs until it is dropped.
class RunningProcess
{
public:
    // The constructor returns in the parent only: the child stays inside it, asleep in pause(), so
    // it never runs test code.
    RunningProcess() : m_pid(::fork())
    {
        if (m_pid == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    // The wait after the kill collects the child, so no zombie still holds the process id once the
    // object is gone.
    ~RunningProcess()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    // A copy would kill and wait for the same process id a second time, when it may already belong
    // to another process.
    RunningProcess(const RunningProcess &) = delete;
    RunningProcess &operator=(const RunningProcess &) = delete;
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid;
};

// The name a save of `target` by process `pid` gives its temporary file.
QString temporaryName(const QString &target, qint64 pid, const QString &tag = QStringLiteral("0badf00d"))
{
    // For example, target index.html and process 42 give .index.html.kestrava-save-42-0badf00d.
    // The caller cuts a long target name beforehand; nothing is shortened here.
    return QStringLiteral(".%1.kestrava-save-%2-%3").arg(target).arg(pid).arg(tag);
}

// The editor text of the Windows-1252 bytes 0x80-0x9F, written out as characters.
const QString windows1252Controls = QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");

// The ways failedSaveKeepsOriginal() makes a save fail. The first five are set up on the file
// system before the call; the last two are error codes returned by the hook that runs just before
// the rename.
enum class Fault {
    MissingFolder,
    ParentIsFile,
    TargetIsFolder,
    ReadOnlyFolder,
    ReadOnlyFile,
    InterruptedBeforeRename,
    DiskFull,
};

// The C library's own text for an error, in the locale the test runs with.
QString reasonFor(int errorCode)
{
    // strerror() follows the current locale, so this must be called under the same locale as the
    // save whose message it is compared with.
    return QString::fromLocal8Bit(std::strerror(errorCode));
}

} // namespace

// The metatype declarations let these types be columns of a QTest table and be read back with
// QFETCH.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineEnding)
Q_DECLARE_METATYPE(Fault)

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each row of its table, after the
    // table itself has been built. A _data function therefore cannot use path().
    void init();

    // QTest pairs a test with its table by name: the function with the _data suffix fills the
    // rows, and the other runs once per row.
    void roundTrip_data();
    void roundTrip();
    void allByteValuesDecodeAsWindows1252();
    void lineEnding_data();
    void lineEnding();
    void lossless_data();
    void lossless();
    void readErrors();
    void listBounds_data();
    void listBounds();

    void newFileGetsUmaskPermissions();
    void permissionsKept_data();
    void permissionsKept();
    void symlinkTargetReplaced_data();
    void symlinkTargetReplaced();
    void failedSaveKeepsOriginal_data();
    void failedSaveKeepsOriginal();
    void failedRenameRemovesTemporary();
    void reasonInTheUserLanguage();
    void temporaryNameTellsTargetAndProcess_data();
    void temporaryNameTellsTargetAndProcess();
    void staleTemporariesRemoved_data();
    void staleTemporariesRemoved();
    void stampTellsFilesApart();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Held in an optional so that init() can replace the folder; dropping a QTemporaryDir deletes
    // it with its contents.
    std::optional<QTemporaryDir> m_dir;
};

void TestTextFile::init()
{
    // Destroys the previous row's folder before making the new one. Each row starts with an empty
    // folder, which the exact entriesOf() comparisons need.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

// The rows fix one rule: bytes that are valid UTF-8 are read as UTF-8, with a single leading byte
// order mark turned into the bom flag; a single invalid sequence makes the whole file
// Windows-1252. The editorBytes column is what the editor gets, in UTF-8 either way.
void TestTextFile::roundTrip_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QByteArray>("editorBytes");

    const auto utf8 = TextEncoding::Utf8;
    const auto cp1252 = TextEncoding::Windows1252;
    QTest::newRow("empty file") << QByteArray() << utf8 << false << QByteArray();
    QTest::newRow("no final line break")
            << QByteArray("a\nb") << utf8 << false << QByteArray("a\nb");
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\n") << utf8
                           << false << QByteArray("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\n");
    // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
    // and c, a and f are all hex digits.
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9\r\n") << utf8 << true
                               << QByteArray("caf\xC3\xA9\r\n");
    QTest::newRow("bom only") << QByteArray("\xEF\xBB\xBF") << utf8 << true << QByteArray();
    // Only the first mark is taken off. The second stays in the text as three bytes, so writing
    // the file puts both back.
    QTest::newRow("second bom is text")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << utf8 << true
            << QByteArray("\xEF\xBB\xBFx");
    // The length is given because QByteArray would otherwise stop at the first zero byte and the
    // row would test "a" alone.
    QTest::newRow("nul in utf-8") << QByteArray("a\0b\n\0", 5) << utf8 << false
                                  << QByteArray("a\0b\n\0", 5);
    QTest::newRow("mixed line endings kept")
            << QByteArray("a\r\nb\nc\rd\r\n\r\r\n\n") << utf8 << false
            << QByteArray("a\r\nb\nc\rd\r\n\r\r\n\n");
    // In UTF-8, E9 opens a three-byte sequence, but a space follows it, so the file falls back to
    // Windows-1252, where E9 is é and 80 is the euro sign.
    QTest::newRow("1252 e-acute and euro") << QByteArray("caf\xE9 5\x80\r\n") << cp1252 << false
                                           << QByteArray("caf\xC3\xA9 5\xE2\x82\xAC\r\n");
    // Windows-1252 gives these five bytes no character. Each becomes the control character of the
    // same number, 81 becoming U+0081, so that it can be turned back into its byte on saving.
    QTest::newRow("1252 undefined bytes")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << cp1252 << false
            << QByteArray("\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
    QTest::newRow("nul in 1252") << QByteArray("a\0\xE9", 3) << cp1252 << false
                                 << QByteArray("a\0\xC3\xA9", 4);
    // E2 82 lacks its third byte. The whole file is then read as Windows-1252, where E2 is â and
    // 82 is the low quote U+201A.
    QTest::newRow("truncated sequence")
            << QByteArray("abc\xE2\x82") << cp1252 << false
            << QByteArray("abc\xC3\xA2\xE2\x80\x9A");
    // C0 80 spells U+0000 in two bytes where one is enough. UTF-8 forbids that, and accepting it
    // would write back a single zero byte instead of these two.
    QTest::newRow("overlong nul") << QByteArray("\xC0\x80") << cp1252 << false
                                  << QByteArray("\xC3\x80\xE2\x82\xAC");
    // ED A0 80 would be U+D800, half of a UTF-16 pair, which UTF-8 does not allow.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << cp1252 << false
                                       << QByteArray("\xC3\xAD\xC2\xA0\xE2\x82\xAC");
    // F4 90 80 80 would be U+110000, one past the last Unicode character.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << cp1252 << false
                                     << QByteArray("\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC");
    // The lone E9 rules out UTF-8, so the three bytes before it are no longer a mark: they become
    // the text ï»¿ and bom stays false.
    QTest::newRow("bom before invalid utf-8")
            << QByteArray("\xEF\xBB\xBF\xE9") << cp1252 << false
            << QByteArray("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9");

    QByteArray allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes.append(char(i));
    QString allText;
    // Outside 80-9F a Windows-1252 byte has the number of its character. Inside, the string above
    // is indexed from 80: byte 80 takes its entry 0, the euro sign, and byte 9F its entry 31, Ÿ.
    for (int i = 0; i < 256; ++i)
        allText += i >= 0x80 && i < 0xA0 ? windows1252Controls.at(i - 0x80) : QChar(i);
    QTest::newRow("all 256 byte values") << allBytes << cp1252 << false << allText.toUtf8();

    const QByteArray utf8Line("<p>\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xA6</p>\r\n\n\r");
    // The division gives a whole number of lines: 20971520 / 25 is 838860 repeats. Cutting at an
    // exact size could split a character and turn the file into Windows-1252.
    const QByteArray largeUtf8 = utf8Line.repeated(20 * 1024 * 1024 / utf8Line.size());
    QTest::newRow("20 MB utf-8") << largeUtf8 << utf8 << false << largeUtf8;
    const QByteArray fileLine("<p>\xE9t\xE9 \x80 \x9C</p>\r\n");
    const QByteArray editorLine("<p>\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xC5\x93</p>\r\n");
    // Both sides repeat the same number of times, since the editor's line is longer: 16 bytes in
    // the file become 21 in UTF-8, so 1310720 repeats give about 27.5 million bytes.
    const int repeats = 20 * 1024 * 1024 / fileLine.size();
    QTest::newRow("20 MB windows-1252") << fileLine.repeated(repeats) << cp1252 << false
                                        << editorLine.repeated(repeats);
    // clang-format on
}

// Takes a row through the whole cycle: file to editor bytes, back to file bytes in memory, then a
// real save over the same file, compared with the original each time.
void TestTextFile::roundTrip()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, bom);
    QFETCH(QByteArray, editorBytes);

    const QString file = path(QStringLiteral("document.html"));
    QVERIFY(putBytes(file, fileBytes));

    const TextReadResult read = readTextFile(file);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.format.encoding, encoding);
    QCOMPARE(read.format.bom, bom);
    // Compare sizes first: a 20 MB QCOMPARE failure would print both buffers.
    QCOMPARE(read.editorBytes.size(), editorBytes.size());
    QVERIFY(read.editorBytes == editorBytes);
    // Holds for the Windows-1252 rows too: what the editor gets is UTF-8 whatever the file held.
    QVERIFY(read.editorBytes.isValidUtf8());

    // Starts as false so that the check fails if toFileBytes() leaves the flag alone.
    bool lossless = false;
    const QByteArray back = toFileBytes(read.editorBytes, read.format, &lossless);
    QVERIFY(lossless);
    QCOMPARE(back.size(), fileBytes.size());
    QVERIFY(back == fileBytes);

    QString error;
    QVERIFY2(writeTextFile(file, read.editorBytes, read.format, &error), qPrintable(error));
    QVERIFY(bytesOf(file) == fileBytes);
    // The exact list shows that the save left no temporary file beside the document.
    QCOMPARE(entriesOf(m_dir->path()), QStringList { QStringLiteral("document.html") });
}

void TestTextFile::allByteValuesDecodeAsWindows1252()
{
    // Spot checks against the code page itself, independent of the table above.
    QByteArray allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes.append(char(i));
    // Byte 80 comes right after 7F, where UTF-8 allows no continuation byte, so detectFormat()
    // settles on Windows-1252. Decoding the UTF-8 result gives one QChar per byte, which is why
    // the checks below use the byte value as index.
    const QString text = QString::fromUtf8(toEditorBytes(allBytes, detectFormat(allBytes)));
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0), QChar(0));
    QCOMPARE(text.at('A'), QChar('A'));
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x92), QChar(0x2019));
    QCOMPARE(text.at(0x9F), QChar(0x0178));
    QCOMPARE(text.at(0x9D), QChar(0x009D));
    QCOMPARE(text.at(0xA0), QChar(0x00A0));
    QCOMPARE(text.at(0xE9), QChar(0x00E9));
    QCOMPARE(text.at(0xFF), QChar(0x00FF));
}

// Each break counts once, CR LF being a single break, and the most frequent kind wins. LF wins a
// tie with CRLF, CRLF wins a tie with CR, and a file without breaks is LF.
void TestTextFile::lineEnding_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<LineEnding>("expected");

    QTest::newRow("empty") << QByteArray() << LineEnding::Lf;
    QTest::newRow("single line") << QByteArray("<html>") << LineEnding::Lf;
    QTest::newRow("lf") << QByteArray("a\nb\n") << LineEnding::Lf;
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << LineEnding::CrLf;
    QTest::newRow("cr") << QByteArray("a\rb\r") << LineEnding::Cr;
    QTest::newRow("crlf majority") << QByteArray("a\r\nb\r\nc\n") << LineEnding::CrLf;
    QTest::newRow("cr majority") << QByteArray("a\rb\rc\r\nd\n") << LineEnding::Cr;
    QTest::newRow("lf majority") << QByteArray("a\r\nb\nc\nd\r") << LineEnding::Lf;
    QTest::newRow("lf and crlf tie") << QByteArray("a\r\nb\n") << LineEnding::Lf;
    QTest::newRow("crlf and cr tie") << QByteArray("a\rb\r\n") << LineEnding::CrLf;
    // A CR followed by CR LF is two breaks, so this holds two CR and two CRLF, and the tie goes to
    // CRLF.
    QTest::newRow("cr before crlf") << QByteArray("\r\r\n\r\r\n") << LineEnding::CrLf;
    // Only CR then LF makes a pair. Here there are two LF and three CR, so CR wins.
    QTest::newRow("lf then cr is two breaks") << QByteArray("a\n\rb\n\r\r") << LineEnding::Cr;
    QTest::newRow("cr at the very end") << QByteArray("a\r") << LineEnding::Cr;
    QTest::newRow("windows-1252 crlf") << QByteArray("\xE9\r\n\xE9\r\n") << LineEnding::CrLf;
    QTest::newRow("bom and crlf") << QByteArray("\xEF\xBB\xBFx\r\n") << LineEnding::CrLf;
    // clang-format on
}

void TestTextFile::lineEnding()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(LineEnding, expected);
    QCOMPARE(detectFormat(fileBytes).lineEnding, expected);
}

// Converting to Windows-1252 puts one question mark for each character that has no byte and
// reports the loss; the remaining characters must still come out right.
void TestTextFile::lossless_data()
{
    // clang-format off
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("editorBytes");
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<bool>("lossless");

    const auto cp1252 = TextEncoding::Windows1252;
    QTest::newRow("ascii") << cp1252 << QByteArray("<b>x</b>") << QByteArray("<b>x</b>") << true;
    QTest::newRow("latin-1 and euro") << cp1252 << QByteArray("\xC3\xA9\xE2\x82\xAC\xC3\xBF")
                                      << QByteArray("\xE9\x80\xFF") << true;
    QTest::newRow("y diaeresis") << cp1252 << QByteArray("\xC5\xB8") << QByteArray("\x9F") << true;
    // U+0081 goes back to byte 81, the counterpart of the undefined bytes in roundTrip_data().
    QTest::newRow("undefined byte's control") << cp1252 << QByteArray("\xC2\x81")
                                              << QByteArray("\x81") << true;
    // Byte 80 stands for the euro sign, so the control character U+0080 has no byte of its own,
    // unlike U+0081 above.
    QTest::newRow("U+0080 has no byte") << cp1252 << QByteArray("a\xC2\x80") << QByteArray("a?")
                                        << false;
    QTest::newRow("one ? per character") << cp1252 << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC!")
                                         << QByteArray("??" "!") << false;
    // One character gives one question mark, although it takes four bytes in UTF-8 and two units
    // in a QString.
    QTest::newRow("astral character") << cp1252 << QByteArray("\xF0\x9F\x98\x80")
                                      << QByteArray("?") << false;
    QTest::newRow("invalid editor bytes") << cp1252 << QByteArray("a\xFF" "b")
                                          << QByteArray("a?b") << false;
    QTest::newRow("utf-8 holds anything") << TextEncoding::Utf8 << QByteArray("\xF0\x9F\x98\x80")
                                          << QByteArray("\xF0\x9F\x98\x80") << true;
    // clang-format on
}

void TestTextFile::lossless()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, editorBytes);
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, lossless);

    TextFormat format;
    format.encoding = encoding;
    // Starts as the opposite of the expected answer, so a flag that is never written fails the
    // row.
    bool reported = !lossless;
    QCOMPARE(toFileBytes(editorBytes, format, &reported), fileBytes);
    QCOMPARE(reported, lossless);
}

void TestTextFile::readErrors()
{
    const QString missing = path(QStringLiteral("missing.html"));
    TextReadResult read = readTextFile(missing);
    QVERIFY(!read.ok);
    QCOMPARE(read.error, QString::fromUtf8("Impossible d'ouvrir « %1 » : %2").arg(missing, reasonFor(ENOENT)));

    // A folder has to be refused with the system's reason for a folder, in the same sentence as a
    // missing file.
    read = readTextFile(m_dir->path());
    QVERIFY(!read.ok);
    QCOMPARE(read.error, QString::fromUtf8("Impossible d'ouvrir « %1 » : %2").arg(m_dir->path(), reasonFor(EISDIR)));
}

void TestTextFile::listBounds_data()
{
    QTest::addColumn<QByteArray>("content");
    // The %1 in a refusal stays open until listBounds() fills in the path, because the folder does
    // not exist yet when the table is built.
    QTest::addColumn<QString>("refusal"); // empty: read
    // This line is 10000 characters but 10001 bytes long, so a limit counted in bytes would
    // wrongly refuse it.
    const QByteArray longest = QByteArray(9999, 'a') + "\xc3\xa9"; // é counts as one
    QTest::newRow("longest line") << "teh=the\r\n" + longest + "\r\n" << QString();
    // Four bytes repeated kListMaxBytes / 4 times land exactly on the limit, which is still
    // accepted. This row and the last one rely on the limit being a multiple of four.
    QTest::newRow("largest file") << QByteArray("x=y\n").repeated(kListMaxBytes / 4) << QString();
    // The empty second line counts, so the line of 10001 characters is number 3.
    QTest::newRow("a line too long") << "teh=the\r\n\r\n" + longest + "a\nb=c\n"
                                     << QString::fromUtf8(
                                            "Le fichier « %1 » n'a pas été lu : sa ligne 3 dépasse 10000 caractères.");
    // A CR alone ends a line here as well, and the long last line is refused although no break
    // follows it.
    QTest::newRow("a line too long, CR alone") << "a\rb\r" + longest
            + "a" << QString::fromUtf8("Le fichier « %1 » n'a pas été lu : sa ligne 3 dépasse 10000 caractères.");
    QTest::newRow("one byte too large")
        << QByteArray("x=y\n").repeated(kListMaxBytes / 4) + "\n"
        << QString::fromUtf8(
               "Le fichier « %1 » n'a pas été lu : il dépasse 5 Mo, bien plus que ne contient une liste.");
}

void TestTextFile::listBounds()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, refusal);
    const QString list = path(QStringLiteral("liste.kvr"));
    QVERIFY(putBytes(list, content));
    const TextReadResult read = readListTextFile(list, 10000);
    if (refusal.isEmpty()) {
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.editorBytes, content);
    } else {
        QVERIFY(!read.ok);
        // A refused list must hand over nothing, not the part that came before the long line.
        QVERIFY(read.editorBytes.isEmpty());
        QCOMPARE(read.error, refusal.arg(list));
    }
}

void TestTextFile::newFileGetsUmaskPermissions()
{
    // umask() can only be read by setting it, so it is set to some value and put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const QString file = path(QStringLiteral("new.css"));
    QString error;
    QVERIFY2(writeFileAtomically(file, "body {}\n", &error), qPrintable(error));
    QCOMPARE(bytesOf(file), QByteArray("body {}\n"));
    // A new file gets the mode a plain creation would give: with a mask of 022, 0666 becomes 0644.
    QCOMPARE(modeOf(file), mode_t(0666 & ~mask));
}

void TestTextFile::permissionsKept_data()
{
    // clang-format off
    QTest::addColumn<uint>("mode");
    QTest::newRow("0600") << 0600u;
    QTest::newRow("0640") << 0640u;
    QTest::newRow("0664") << 0664u;
    QTest::newRow("0755 script") << 0755u;
    // clang-format on
}

// A save puts a new file in the old one's place, so the old mode has to be carried over. With a
// mask of 022, a 0600 file would otherwise come back as 0644, readable by others.
void TestTextFile::permissionsKept()
{
    QFETCH(uint, mode);
    const QString file = path(QStringLiteral("script.php"));
    QVERIFY(putBytes(file, "old"));
    // chmod() ignores the umask, so the file starts with exactly the row's mode.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode), 0);

    QString error;
    QVERIFY2(writeFileAtomically(file, "new", &error), qPrintable(error));
    QCOMPARE(bytesOf(file), QByteArray("new"));
    QCOMPARE(uint(modeOf(file)), mode);
}

void TestTextFile::symlinkTargetReplaced_data()
{
    // clang-format off
    QTest::addColumn<QString>("linkTarget"); // as written in the link, relative to the folder
    QTest::addColumn<QString>("realFile");   // relative to the folder
    QTest::addColumn<bool>("chained");

    QTest::newRow("relative link") << "real.html" << "real.html" << false;
    QTest::newRow("link into another folder") << "site/real.html" << "site/real.html" << false;
    QTest::newRow("absolute link") << "%1/site/real.html" << "site/real.html" << false;
    QTest::newRow("link to a link") << "real.html" << "real.html" << true;
    // clang-format on
}

// Saving through a link must change the file at its end and leave the links alone. A rename onto
// the link's own name would replace the link with a plain file and leave the real one old.
void TestTextFile::symlinkTargetReplaced()
{
    QFETCH(QString, linkTarget);
    QFETCH(QString, realFile);
    QFETCH(bool, chained);

    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("site")));
    if (linkTarget.contains(QLatin1String("%1")))
        linkTarget = linkTarget.arg(m_dir->path());
    const QString real = path(realFile);
    QVERIFY(putBytes(real, "old"));
    const QString link = path(QStringLiteral("link.html"));
    QCOMPARE(::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(link).constData()), 0);
    QString opened = link;
    if (chained) {
        // The chained row opens outer.html, which leads to link.html, which leads to real.html, so
        // the save must follow more than one step.
        opened = path(QStringLiteral("outer.html"));
        QCOMPARE(::symlink("link.html", QFile::encodeName(opened).constData()), 0);
    }
    // Both folders are listed before the save, because a leftover temporary file could be next to
    // the link or next to the real file.
    const QStringList before = entriesOf(m_dir->path());
    const QStringList beforeSite = entriesOf(path(QStringLiteral("site")));

    QString error;
    QVERIFY2(writeFileAtomically(opened, "new", &error), qPrintable(error));
    QCOMPARE(bytesOf(real), QByteArray("new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(linkText(link), QFile::encodeName(linkTarget));
    QVERIFY(QFileInfo(opened).isSymLink());
    QCOMPARE(entriesOf(m_dir->path()), before);
    QCOMPARE(entriesOf(path(QStringLiteral("site"))), beforeSite);
}

void TestTextFile::failedSaveKeepsOriginal_data()
{
    // clang-format off
    QTest::addColumn<Fault>("fault");
    QTest::newRow("missing folder") << Fault::MissingFolder;
    QTest::newRow("parent is a file") << Fault::ParentIsFile;
    QTest::newRow("target is a folder") << Fault::TargetIsFolder;
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder;
    QTest::newRow("read-only file") << Fault::ReadOnlyFile;
    QTest::newRow("interrupted before rename") << Fault::InterruptedBeforeRename;
    QTest::newRow("disk full") << Fault::DiskFull;
    // clang-format on
}

void TestTextFile::failedSaveKeepsOriginal()
{
    QFETCH(Fault, fault);

    const QByteArray original("<p>original</p>\n");
    const QByteArray replacement("<p>replacement</p>\n");
    const QString folder = path(QStringLiteral("site"));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("site")));
    const QString document = folder + QStringLiteral("/index.html");
    QVERIFY(putBytes(document, original));

    QString target = document;
    // Empty except in the two read-only rows, where it keeps the path unwritable for as long as it
    // is held.
    std::optional<Unwritable> guard;
    // The hook's result decides what follows: 0 lets the save go on to the rename, an error code
    // makes it fail with that reason. It stays empty for the first five faults, which must be
    // noticed without it.
    std::function<int()> beforeRename;
    bool sawCompleteTemporary = false;
    bool originalUntouchedBeforeRename = false;
    switch (fault) {
    case Fault::MissingFolder:
        target = folder + QStringLiteral("/missing/index.html");
        break;
    case Fault::ParentIsFile:
        target = document + QStringLiteral("/index.html");
        break;
    case Fault::TargetIsFolder:
        target = folder;
        break;
    case Fault::ReadOnlyFolder:
        guard.emplace(folder);
        break;
    case Fault::ReadOnlyFile:
        // Renaming over a file asks for write permission on its folder, not on the file, so
        // permission bits alone would not stop the last step: the save has to look at the file
        // itself.
        guard.emplace(document);
        break;
    case Fault::InterruptedBeforeRename:
        beforeRename = [&] {
            // The new content is complete on disk, the original not yet touched.
            const QStringList entries = entriesOf(folder);
            // Whatever is beside index.html at this moment is the temporary file.
            for (const QString &entry : entries) {
                if (entry != QLatin1String("index.html"))
                    sawCompleteTemporary = bytesOf(folder + QLatin1Char('/') + entry) == replacement;
            }
            originalUntouchedBeforeRename = bytesOf(document) == original;
            return EIO;
        };
        break;
    case Fault::DiskFull:
        beforeRename = [] { return ENOSPC; };
        break;
    }
    // Root, for one, is not held back by permission bits; without this check the save could
    // succeed and the row would fail for no good reason.
    if (guard && !guard->isActive())
        QSKIP("this file system cannot make a path unwritable for this user");

    QString error;
    QVERIFY(!writeFileAtomically(target, replacement, &error, beforeRename));
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    QVERIFY2(error.size() > target.size() + 20, qPrintable(error)); // the reason follows the path
    // One sentence: what could not be done to which file, and the system's reason.
    if (fault == Fault::MissingFolder)
        QCOMPARE(error, QString::fromUtf8("Impossible d'enregistrer « %1 » : %2").arg(target, reasonFor(ENOENT)));
    if (fault == Fault::DiskFull)
        QCOMPARE(error, QString::fromUtf8("Impossible d'enregistrer « %1 » : %2").arg(target, reasonFor(ENOSPC)));
    if (fault == Fault::InterruptedBeforeRename) {
        QVERIFY(sawCompleteTemporary);
        QVERIFY(originalUntouchedBeforeRename);
    }

    guard.reset();
    QCOMPARE(bytesOf(document), original);
    // The hook saw a complete temporary file in the interrupted row, so this shows that a failed
    // save takes it away again.
    QCOMPARE(entriesOf(folder), QStringList { QStringLiteral("index.html") });
}

void TestTextFile::failedRenameRemovesTemporary()
{
    // The last step fails: something put a folder where the file was while it was being written.
    const QString document = path(QStringLiteral("index.html"));
    QVERIFY(putBytes(document, "old"));
    QString error;
    // The hook returns 0 when it has swapped the file for a folder, so the save goes on and the
    // rename itself fails. Should the swap fail, EIO also stops the save, but the isDir() check
    // below then fails the test.
    const bool saved = writeFileAtomically(document, "new", &error, [&] {
        return QFile::remove(document) && QDir(m_dir->path()).mkpath(QStringLiteral("index.html/x")) ? 0 : EIO;
    });
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    // The folder that got in the way is not the save's to remove.
    QVERIFY(QFileInfo(document).isDir());
    QCOMPARE(entriesOf(m_dir->path()), QStringList { QStringLiteral("index.html") });
}

void TestTextFile::reasonInTheUserLanguage()
{
    // Kestrava runs with the user's locale (the toolkit sets it from the environment); the C library
    // translates its reasons for it.
    const QByteArray saved = std::setlocale(LC_ALL, nullptr);
    const char *french = nullptr;
    // The same locale has different names from one system to another; the first one accepted stays
    // set and the rest are not tried.
    for (const char *name : { "fr_FR.UTF-8", "fr_FR.utf8", "fr_FR" })
        if (!french && std::setlocale(LC_ALL, name))
            french = name;
    if (!french)
        QSKIP("no French locale is installed");
    const QString reason = reasonFor(ENOSPC);
    // The save runs inside a lambda so that the locale can be put back before any check: a failing
    // QVERIFY or QCOMPARE returns at once and would leave the later tests in French.
    const QString error = [&] {
        QString text;
        writeFileAtomically(path(QStringLiteral("page.html")), "x", &text, [] { return ENOSPC; });
        return text;
    }();
    std::setlocale(LC_ALL, saved.constData());
    // A French locale can be installed without translated messages; the comparison below would
    // then prove nothing about the language.
    QVERIFY2(reason != QLatin1String("No space left on device"), "the C library has no French messages");
    QCOMPARE(error, QString::fromUtf8("Impossible d'enregistrer « %1 » : %2").arg(path("page.html"), reason));
}

void TestTextFile::temporaryNameTellsTargetAndProcess_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("plain") << QStringLiteral("index.html") << QStringLiteral(".index.html.kestrava-save-");
    // The dot put in front is added to the name's own, hence the two dots.
    QTest::newRow("hidden") << QStringLiteral(".htaccess") << QStringLiteral("..htaccess.kestrava-save-");
    // The longest name a folder entry takes: the temporary name keeps as much of it as fits.
    const QString longest(255 - 4, QLatin1Char('n'));
    // The target is 251 + 4 = 255 characters long. Cut to 220, the temporary name is 1 + 220 + 15,
    // then the process id, a dash and 8 digits: 252 with a seven-digit id, within the 255 allowed.
    QTest::newRow("longest name") << longest + QStringLiteral(".htm")
                                  << QLatin1Char('.') + longest.left(220) + QStringLiteral(".kestrava-save-");
}

void TestTextFile::temporaryNameTellsTargetAndProcess()
{
    QFETCH(QString, target);
    QFETCH(QString, prefix);
    const QString document = path(target);
    QVERIFY(putBytes(document, "old"));
    QStringList during;
    QString error;
    QVERIFY2(writeFileAtomically(document, "new", &error,
                 [&] {
                     // The hook runs while the temporary file exists, the only moment its name can
                     // be seen.
                     during = entriesOf(m_dir->path());
                     return 0;
                 }),
        qPrintable(error));
    during.removeOne(target);
    QCOMPARE(during.size(), 1);
    const QString own = prefix + QString::number(::getpid()) + QLatin1Char('-');
    QVERIFY2(during.first().startsWith(own), qPrintable(during.first()));
    // After the process id and its dash come exactly eight lowercase hex digits and nothing else,
    // the form staleTemporariesRemoved() relies on to tell such files from others.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(during.first().mid(own.size())).hasMatch(),
        qPrintable(during.first()));
    // The limit on a folder entry is in bytes, so the encoded name is measured.
    QVERIFY(QFile::encodeName(during.first()).size() <= 255);
    QCOMPARE(bytesOf(document), QByteArray("new"));
    QCOMPARE(entriesOf(m_dir->path()), QStringList { target });
}

void TestTextFile::staleTemporariesRemoved_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("plain") << QStringLiteral("index.html");
    QTest::newRow("longest name") << QString(255 - 4, QLatin1Char('n')) + QStringLiteral(".htm");
}

// A save also clears what earlier saves of the same target left behind, but only when the name
// matches in full, its process has ended and the entry is a plain file. Each entry that must stay
// breaks one of these conditions.
void TestTextFile::staleTemporariesRemoved()
{
    QFETCH(QString, target);
    const QString document = path(target);
    QVERIFY(putBytes(document, "old"));
    // Temporary names are cut where a long target name needs it.
    const QString stem = target.left(220);
    const pid_t ended = endedProcess();
    // Has to live until the end of the test, since its process id must still be in use when the
    // save looks at the names.
    RunningProcess running;
    QVERIFY(ended > 0 && running.pid() > 0);

    // The one entry that must go: right target, ended process, eight lowercase hex digits.
    const QString stale = temporaryName(stem, ended);
    const QStringList kept = {
        temporaryName(stem, running.pid()), // a save going on in another process
        temporaryName(stem, ::getpid(), "12345678"), // one of this process's own
        temporaryName(QStringLiteral("other.html"), ended), // another file's
        temporaryName(stem, ended) + QStringLiteral(".bak"),
        temporaryName(stem, ended, QStringLiteral("0BADF00D")),
        QStringLiteral(".%1.kestrava-save-%2").arg(stem).arg(ended),
        QStringLiteral(".kestrava-save-0badf00d"),
    };
    for (const QString &name : kept + QStringList { stale })
        QVERIFY(putBytes(path(name), QByteArray(1000, 'x')));
    // A folder and a link named like a forgotten temporary file are not files Kestrava wrote.
    const QString folder = temporaryName(stem, ended, QStringLiteral("aaaaaaaa"));
    const QString link = temporaryName(stem, ended, QStringLiteral("bbbbbbbb"));
    QVERIFY(QDir(m_dir->path()).mkdir(folder));
    // The link leads nowhere, so a check that follows links would take it for a missing file; it
    // must stay as it is.
    QVERIFY(QFile::link(QStringLiteral("elsewhere"), path(link)));

    QString error;
    QVERIFY2(writeFileAtomically(document, "new", &error), qPrintable(error));
    QCOMPARE(bytesOf(document), QByteArray("new"));
    QStringList expected = kept + QStringList { target, folder, link };
    // entriesOf() returns its list sorted by name, so the expected one has to be in the same
    // order. The stale name is the only one left out.
    expected.sort();
    QCOMPARE(entriesOf(m_dir->path()), expected);
}

void TestTextFile::stampTellsFilesApart()
{
    const QString document = path(QStringLiteral("page.htm"));
    QVERIFY(!fileStamp(document).exists);
    FileStamp written;
    // The stamp handed back by the save must equal one taken afresh, so that a caller can later
    // tell its own save from a change made by someone else.
    QVERIFY(writeFileAtomically(document, "one", nullptr, {}, &written));
    QVERIFY(written.exists);
    QCOMPARE(fileStamp(document), written);
    QCOMPARE(written.size, qint64(3));

    // Another file of the same size and times in its place.
    const QString copy = path(QStringLiteral("copy.htm"));
    // The copy is made while the document still exists, so the two cannot share an inode number.
    QVERIFY(putBytes(copy, "two"));
    // utimensat() takes the access time first and the modification time second.
    const struct timespec times[2] = { { written.modifiedSeconds, written.modifiedNanoseconds },
        { written.modifiedSeconds, written.modifiedNanoseconds } };
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0) == 0);
    // A rename keeps the inode, size and modification time of the copy, so of the fields compared
    // below only the inode tells the two files apart.
    QVERIFY(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(document).constData()) == 0);
    const FileStamp replaced = fileStamp(document);
    QCOMPARE(replaced.size, written.size);
    QCOMPARE(replaced.modifiedNanoseconds, written.modifiedNanoseconds);
    QVERIFY(replaced.inode != written.inode);
    QVERIFY(!(replaced == written));

    // The same file, its time one nanosecond on.
    const struct timespec later[2] = { times[0], { written.modifiedSeconds, written.modifiedNanoseconds + 1 } };
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(document).constData(), later, 0) == 0);
    const FileStamp touched = fileStamp(document);
    // Same file and same size this time: a single nanosecond must be enough, so a stamp that
    // rounded its time to seconds would miss the change.
    QCOMPARE(touched.inode, replaced.inode);
    QVERIFY(!(touched == replaced));
}

// These tests need no window, so they run on a plain QCoreApplication and work without a display.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
