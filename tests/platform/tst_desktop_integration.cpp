// Registration runs at every start from wherever the program lies: the desktop must always launch
// the current copy, and nothing else in the user's desktop settings may change.

#include "platform/desktop_integration.h"

#include "platform/ini_file.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "file_fixtures.h"

using namespace kestrava;
using kestrava::test::bytesOf;
using kestrava::test::putBytes;

namespace {

// Registers made-up program paths with the desktop inside temporary XDG folders and reads back
// what was written. initTestCase() must come first: it installs fake cache tools and makes them
// the only ones on PATH; init() then gives each run folders of its own. registerWithDesktop()
// writes the desktop entry, the MIME package and the default application, starts the tools whose
// caches need it and returns what it did. The tools log their calls, which toolRuns() counts, and
// inodeOf() shows whether a file was replaced.
ino_t inodeOf(const QString &path)
{
    struct stat st;
    // A path that stat cannot reach gives 0, so two missing files would compare equal.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Stands in for a desktop cache tool: notes how it was called, next to itself.
bool installFakeTool(const QString &path)
{
    // $0 is the script's own path, so the log lies beside it and gains a line per call. The script
    // works with the narrowed PATH: the shell is named in full and echo is built into it.
    return putBytes(path, "#!/bin/sh\necho \"$@\" >> \"$0.log\"\n")
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestDesktopIntegration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function, and for table-driven ones before each row.
    void init();

    void execArgument_data();
    void execArgument();
    void registration();
    void programWithSpacesIsQuoted();
    void movedProgramRewritesExec();
    void secondStartChangesNothing();
    void missingCacheIsRebuilt();
    void existingMimeappsKept();
    void failuresAreReportedNotFatal();
    void installedCopiesMatch();

private:
    // Each test has its own XDG folders: a tool started by an earlier test may still be running.
    QString caseFolder() const { return m_root.filePath(QStringLiteral("case%1").arg(m_case)); }
    // These paths derive from m_case and change at each init(), so they hold only within the
    // current test.
    QString dataHome() const { return caseFolder() + QStringLiteral("/data"); }
    QString configHome() const { return caseFolder() + QStringLiteral("/config"); }
    QString desktopFile() const { return dataHome() + QStringLiteral("/applications/kestrava.desktop"); }
    QString mimePackage() const { return dataHome() + QStringLiteral("/mime/packages/kestrava-project.xml"); }
    QString mimeApps() const { return configHome() + QStringLiteral("/mimeapps.list"); }
    // How many times the fake tool was started on that folder.
    int toolRuns(const QString &tool, const QString &folder) const
    {
        // One log per tool serves the whole run, since bin lies outside the case folders; the
        // folder passed to the tool tells the cases apart.
        const QByteArray log = bytesOf(m_root.filePath(QStringLiteral("bin/") + tool + QStringLiteral(".log")));
        // Whole lines are compared: "case1/data/mime" does not count for "case11/data/mime", and
        // the tool must have been given the folder as its only argument.
        return log.split('\n').count(QFile::encodeName(folder));
    }

    QTemporaryDir m_root;
    // init() counts up before use, so the first folder is case1.
    int m_case = 0;
};

void TestDesktopIntegration::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Only the fake tools can be found, so that no real cache of this machine is touched.
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(installFakeTool(m_root.filePath(QStringLiteral("bin/update-mime-database"))));
    QVERIFY(installFakeTool(m_root.filePath(QStringLiteral("bin/update-desktop-database"))));
    // PATH is replaced, not extended: a real tool further along it would otherwise be found.
    qputenv("PATH", QFile::encodeName(m_root.filePath(QStringLiteral("bin"))));
}

void TestDesktopIntegration::init()
{
    // Must come before the two variables, whose values are built from the counter. The folders
    // themselves are not created; registration has to do that.
    ++m_case;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
}

void TestDesktopIntegration::execArgument_data()
{
    // clang-format off
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected"); // as it stands in the file

    QTest::newRow("plain path") << "/usr/bin/kestrava" << "/usr/bin/kestrava";
    // Quotes are needed for reserved characters only, and letters outside ASCII are not among
    // them.
    QTest::newRow("accents need no quotes") << QString::fromUtf8("/opt/Éditeur/kestrava")
                                            << QString::fromUtf8("/opt/Éditeur/kestrava");
    // A single percent sign would start a field code such as %F.
    QTest::newRow("percent doubled") << "/opt/100%/kestrava" << "/opt/100%%/kestrava";
    QTest::newRow("space") << "/opt/My Apps/kestrava" << "\"/opt/My Apps/kestrava\"";
    QTest::newRow("single quote") << "/opt/l'atelier/kestrava" << "\"/opt/l'atelier/kestrava\"";
    // These characters need the quotes but no backslash within them.
    QTest::newRow("reserved characters") << "/opt/a(1);b|c&d<e>f~g*h?i#j/k"
                                         << "\"/opt/a(1);b|c&d<e>f~g*h?i#j/k\"";
    // Two rules apply in turn. Quoting turns $ into \$, then the escaping of string values doubles
    // the backslash, so the file holds two backslashes before the dollar sign.
    QTest::newRow("dollar") << "/opt/$HOME/k" << "\"/opt/\\\\$HOME/k\"";
    QTest::newRow("double quote") << "/opt/\"x\"/k" << "\"/opt/\\\\\"x\\\\\"/k\"";
    QTest::newRow("backtick") << "/opt/`x`/k" << "\"/opt/\\\\`x\\\\`/k\"";
    // Quoting makes two backslashes of one, and the escaping of string values makes four of those
    // two. The C++ literal doubles them once more.
    QTest::newRow("backslash takes four") << "/opt/a\\b/k" << "\"/opt/a\\\\\\\\b/k\"";
    // A tab and a line feed are escaped as characters of the value only, so one backslash each is
    // enough.
    QTest::newRow("tab and line feed escaped") << "/opt/a\tb\nc/k" << "\"/opt/a\\tb\\nc/k\"";
    // Quoting does not replace the doubling of the percent sign.
    QTest::newRow("percent inside quotes") << "/opt/50% off/k" << "\"/opt/50%% off/k\"";
    // clang-format on
}

void TestDesktopIntegration::execArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QCOMPARE(desktopExecArgument(argument), expected);
}

void TestDesktopIntegration::registration()
{
    const DesktopRegistration result = registerWithDesktop(QStringLiteral("/usr/local/bin/kestrava"));
    // On failure the collected errors are printed, which tells which step went wrong.
    QVERIFY2(result.ok(), qPrintable(result.errors.join(QLatin1Char('\n'))));
    QVERIFY(result.desktopEntryWritten);
    QVERIFY(result.mimePackageWritten);
    QVERIFY(result.defaultApplicationSet);

    const IniFile entry(desktopFile());
    const QString group = QStringLiteral("Desktop Entry");
    QCOMPARE(entry.sections(), QStringList { group });
    QCOMPARE(entry.readString(group, QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.readString(group, QStringLiteral("Name")), QStringLiteral("Kestrava"));
    QCOMPARE(entry.readString(group, QStringLiteral("GenericName")), QString::fromUtf8("Éditeur web"));
    QVERIFY(!entry.readString(group, QStringLiteral("Comment")).isEmpty());
    // The field code follows the program unchanged; only percent signs inside the path are
    // doubled.
    QCOMPARE(entry.readString(group, QStringLiteral("Exec")), QStringLiteral("/usr/local/bin/kestrava %F"));
    QCOMPARE(entry.readString(group, QStringLiteral("Icon")), QStringLiteral("kestrava"));
    QCOMPARE(entry.readString(group, QStringLiteral("Terminal")), QStringLiteral("false"));
    QCOMPARE(entry.readString(group, QStringLiteral("StartupNotify")), QStringLiteral("true"));
    QCOMPARE(entry.readString(group, QStringLiteral("Categories")),
        QStringLiteral("Development;TextEditor;WebDevelopment;"));
    const QString types = entry.readString(group, QStringLiteral("MimeType"));
    QVERIFY(types.endsWith(QLatin1Char(';')));
    // The closing semicolon leaves an empty last piece, which is dropped here.
    const QStringList typeList = types.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const char *type : { "text/kvp", "text/html", "text/css", "application/x-php", "text/javascript" })
        QVERIFY2(typeList.contains(QLatin1String(type)), type);

    QDomDocument package;
    // The second argument turns on namespace processing, without which localName() and
    // namespaceURI() would be empty.
    QVERIFY(package.setContent(bytesOf(mimePackage()), true));
    const QString mimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
    QCOMPARE(package.documentElement().localName(), QStringLiteral("mime-info"));
    QCOMPARE(package.documentElement().namespaceURI(), mimeNs);
    const QDomElement type = package.documentElement().firstChildElement(QStringLiteral("mime-type"));
    // The type declared here has to be the one that the entry lists and that mimeapps.list
    // assigns, or project files would not lead to the program.
    QCOMPARE(type.attribute(QStringLiteral("type")), QStringLiteral("text/kvp"));
    QCOMPARE(type.firstChildElement(QStringLiteral("comment")).text(), QStringLiteral("Projet Kestrava"));
    QCOMPARE(
        type.firstChildElement(QStringLiteral("glob")).attribute(QStringLiteral("pattern")), QStringLiteral("*.kvp"));

    // There was no such file before, so its exact content is known: one group and one line.
    QCOMPARE(bytesOf(mimeApps()), QByteArray("[Default Applications]\ntext/kvp=kestrava.desktop\n"));

    // Both caches are refreshed, each on its own folder.
    QCOMPARE(result.toolsStarted.size(), 2);
    // The tools run on their own after registerWithDesktop() has returned, so the log is polled
    // until the line appears.
    QTRY_COMPARE(toolRuns(QStringLiteral("update-mime-database"), dataHome() + QStringLiteral("/mime")), 1);
    QTRY_COMPARE(toolRuns(QStringLiteral("update-desktop-database"), dataHome() + QStringLiteral("/applications")), 1);
}

void TestDesktopIntegration::programWithSpacesIsQuoted()
{
    // The path has spaces at two levels and an accent.
    const QString program = m_root.filePath(QString::fromUtf8("Mes programmes/Kestrava 1.0/kestrava"));
    // Only the program goes inside the quotes; %F stands after them, since a field code must not
    // be used within a quoted argument.
    QVERIFY(registerWithDesktop(program).ok());
    // The file holds the Exec value raw; its own escapes are not undone by IniFile.
    QCOMPARE(IniFile(desktopFile()).readString(QStringLiteral("Desktop Entry"), QStringLiteral("Exec")),
        QLatin1Char('"') + program + QStringLiteral("\" %F"));
}

void TestDesktopIntegration::movedProgramRewritesExec()
{
    QVERIFY(registerWithDesktop(QStringLiteral("/opt/kestrava/kestrava")).ok());
    const QString applications = dataHome() + QStringLiteral("/applications");
    // Waiting for the first run here makes the later count of 2 stand for a second run.
    QTRY_COMPARE(toolRuns(QStringLiteral("update-desktop-database"), applications), 1);

    // A relative path is the current folder's.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_root.path()));
    // "bin/.." must be folded away as well: the entry is expected to hold the temporary folder
    // followed by kestrava-new.
    const DesktopRegistration moved = registerWithDesktop(QStringLiteral("bin/../kestrava-new"));
    // The folder is restored before the result is checked, so a failed check cannot leave later
    // tests in the wrong one.
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(moved.ok());

    const QByteArray entry = bytesOf(desktopFile());
    // The old line is replaced, not joined by a second one.
    QCOMPARE(entry.count("Exec="), 1);
    QCOMPARE(IniFile(desktopFile()).readString(QStringLiteral("Desktop Entry"), QStringLiteral("Exec")),
        m_root.filePath(QStringLiteral("kestrava-new")) + QStringLiteral(" %F"));
    // The changed entry is reason enough to refresh its cache.
    QVERIFY(moved.toolsStarted.contains(QStringLiteral("update-desktop-database ") + applications));
    QTRY_COMPARE(toolRuns(QStringLiteral("update-desktop-database"), applications), 2);
}

void TestDesktopIntegration::secondStartChangesNothing()
{
    // The first registration does start the fake tools, but they write only their logs and leave
    // no cache.
    QVERIFY(registerWithDesktop(QStringLiteral("/usr/bin/kestrava")).ok());
    // What the tools would have left, so that the caches count as current.
    QVERIFY(QDir(dataHome()).mkpath(QStringLiteral("mime/text")));
    // This is the file that update-mime-database makes for the type text/kvp.
    QVERIFY(putBytes(dataHome() + QStringLiteral("/mime/text/kvp.xml"), "cache"));
    // And this is the one that update-desktop-database makes for the applications folder.
    QVERIFY(putBytes(dataHome() + QStringLiteral("/applications/mimeinfo.cache"), "cache"));
    // Writing a new file and renaming it over the old one changes the inode number even when the
    // bytes are the same. Equal numbers before and after therefore show that no file was replaced.
    const QList<ino_t> before = { inodeOf(desktopFile()), inodeOf(mimePackage()), inodeOf(mimeApps()) };

    const DesktopRegistration again = registerWithDesktop(QStringLiteral("/usr/bin/kestrava"));
    QVERIFY(again.ok());
    // The flags are true although nothing had to be written: they say that the item is in place,
    // not that this call wrote it.
    QVERIFY(again.desktopEntryWritten && again.mimePackageWritten && again.defaultApplicationSet);
    QVERIFY2(again.toolsStarted.isEmpty(), qPrintable(again.toolsStarted.join(QLatin1Char(','))));
    const QList<ino_t> after = { inodeOf(desktopFile()), inodeOf(mimePackage()), inodeOf(mimeApps()) };
    QCOMPARE(after, before);
}

void TestDesktopIntegration::missingCacheIsRebuilt()
{
    // The files are current but the desktop's caches were never built (a tool was missing).
    QVERIFY(registerWithDesktop(QStringLiteral("/usr/bin/kestrava")).ok());
    QVERIFY(QDir(dataHome()).mkpath(QStringLiteral("mime/text")));
    // Only the MIME cache is put in place, so mimeinfo.cache is the one that is missing.
    QVERIFY(putBytes(dataHome() + QStringLiteral("/mime/text/kvp.xml"), "cache"));

    const DesktopRegistration again = registerWithDesktop(QStringLiteral("/usr/bin/kestrava"));
    QVERIFY(again.ok());
    // The comparison is exact: the tool whose cache is present must not be started again.
    QCOMPARE(again.toolsStarted,
        QStringList { QStringLiteral("update-desktop-database ") + dataHome() + QStringLiteral("/applications") });
}

void TestDesktopIntegration::existingMimeappsKept()
{
    // The sample holds what a careless rewrite would lose: a comment, CR LF line ends, other
    // groups that name the program and the type's key in capitals.
    const QByteArray before = "# Chosen by the user\r\n"
                              "[Added Associations]\r\n"
                              "text/html=firefox.desktop;kestrava.desktop;\r\n"
                              "\r\n"
                              "[Default Applications]\r\n"
                              "text/html=firefox.desktop\r\n"
                              "TEXT/KVP=old-editor.desktop\r\n"
                              "image/png=viewer.desktop\r\n"
                              "\r\n"
                              "[Removed Associations]\r\n"
                              "text/plain=kestrava.desktop\r\n";
    QVERIFY(QDir().mkpath(configHome()));
    QVERIFY(putBytes(mimeApps(), before));

    QVERIFY(registerWithDesktop(QStringLiteral("/usr/bin/kestrava")).ok());
    QByteArray expected = before;
    // Only the value changes. The key is matched without regard to case and keeps its spelling, so
    // no second line for text/kvp is added, and the user's choice for text/html stays although the
    // program handles that type too.
    expected.replace("TEXT/KVP=old-editor.desktop", "TEXT/KVP=kestrava.desktop");
    QCOMPARE(bytesOf(mimeApps()), expected);
}

void TestDesktopIntegration::failuresAreReportedNotFatal()
{
    // A file stands where the applications folder should be: that step fails, the others go on.
    QVERIFY(QDir().mkpath(dataHome()));
    // A folder cannot be created where a plain file has the name.
    QVERIFY(putBytes(dataHome() + QStringLiteral("/applications"), "not a folder"));

    const DesktopRegistration result = registerWithDesktop(QStringLiteral("/usr/bin/kestrava"));
    QVERIFY(!result.ok());
    // The failed step gives one message; the tool that is not started because of it adds none.
    QCOMPARE(result.errors.size(), 1);
    QVERIFY2(result.errors.constFirst().contains(dataHome() + QStringLiteral("/applications")),
        qPrintable(result.errors.constFirst()));
    QVERIFY(!result.desktopEntryWritten);
    QVERIFY(result.mimePackageWritten);
    QVERIFY(result.defaultApplicationSet);
    // Without an applications folder there is nothing for the other tool to refresh.
    QCOMPARE(result.toolsStarted,
        QStringList { QStringLiteral("update-mime-database ") + dataHome() + QStringLiteral("/mime") });
    // What stands in the way is left as it was, neither removed nor overwritten.
    QCOMPARE(bytesOf(dataHome() + QStringLiteral("/applications")), QByteArray("not a folder"));
}

void TestDesktopIntegration::installedCopiesMatch()
{
    // What "make install" puts in place is what the program would write for its installed name.
    const QString entry = QFINDTESTDATA("../../resources/desktop/kestrava.desktop");
    const QString package = QFINDTESTDATA("../../resources/desktop/kestrava-project.xml");
    const QString icon = QFINDTESTDATA("../../resources/icons/kestrava.svg");
    // QFINDTESTDATA gives an empty string for a file it cannot find, so this check comes before
    // the contents are compared.
    QVERIFY(!entry.isEmpty() && !package.isEmpty() && !icon.isEmpty());
    // The bare name is used where a registration at start writes a full path, so the installed
    // entry relies on PATH to find the program.
    QCOMPARE(bytesOf(entry), desktopEntry(QStringLiteral("kestrava")));
    // The line feeds on both sides make this match the whole line.
    QVERIFY(bytesOf(entry).contains("\nExec=kestrava %F\n"));
    QCOMPARE(bytesOf(package), projectMimePackage());

    QDomDocument svg;
    // Parsing catches an icon that is not well-formed XML, and the root element is then checked by
    // name and namespace.
    QVERIFY(svg.setContent(bytesOf(icon), true));
    QCOMPARE(svg.documentElement().localName(), QStringLiteral("svg"));
    QCOMPARE(svg.documentElement().namespaceURI(), QStringLiteral("http://www.w3.org/2000/svg"));
}

// The guiless variant runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "tst_desktop_integration.moc"
