// Project files are shared with the Windows version and edited by hand: the entries must read by
// number as Windows reads them, and a change must never leave the file and the list apart.

#include "projects/project_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "file_fixtures.h"

using namespace kestrava;
using kestrava::test::bytesOf;
using kestrava::test::putBytes;
using kestrava::test::Unwritable;

// Checks ProjectFile without any window: a test puts known bytes on disk, loads them, changes the
// project, then compares the entries in memory with the bytes left in the file. Most of these
// tests share the path site.kvp in one temporary folder, which init clears before each data row.
// The last tests cover the path and name rules for projects and the checks on a new project's name
// and folder.
class ProjectFileTest : public QObject
{
    Q_OBJECT

private:
    // Kept for the whole run. Only site.kvp is removed between tests; helper files such as
    // Page.HTM stay behind and are simply written again.
    QTemporaryDir m_dir;
    QString projectPath() const { return m_dir.filePath(QStringLiteral("site.kvp")); }

private slots:
    // The result is ignored, since the file is often not there to remove.
    void init() { QFile::remove(projectPath()); }

    void loadsEntriesByNumber_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");
        // A null array, not merely an empty one, tells the test to create no file at all.
        QTest::newRow("missing file") << QByteArray() << QStringList();
        QTest::newRow("gap-free") << QByteArray("[Fichiers]\n0=/web/a.htm\n1=/web/b.php\n")
                                  << QStringList { "/web/a.htm", "/web/b.php" };
        // Three keys mean that numbers 0, 1 and 2 are read. Number 2 is missing and becomes
        // "default", while /web/z.css under 5 is never reached.
        QTest::newRow("gapped keys 0 1 5") << QByteArray("[Fichiers]\n0=/web/a.htm\n1=/web/b.php\n5=/web/z.css\n")
                                           << QStringList { "/web/a.htm", "/web/b.php", "default" };
        // The section name matches whatever its case, and entries are sorted by number, not by
        // their place in the file. The 0 under [Autre] must not be mixed in.
        QTest::newRow("keys out of order, other sections ignored")
            << QByteArray("[Autre]\n0=/x\n[fichiers]\n1=/web/b.php\n0=/web/a.htm\n")
            << QStringList { "/web/a.htm", "/web/b.php" };
        // The carriage return must not end up in the entry, and the backslashes must stay as they
        // are.
        QTest::newRow("written on Windows")
            << QByteArray("[Fichiers]\r\n0=C:\\web\\index.htm\r\n") << QStringList { "C:\\web\\index.htm" };
    }
    void loadsEntriesByNumber()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        if (!content.isNull())
            QVERIFY(putBytes(projectPath(), content));
        ProjectFile project;
        project.load(projectPath());
        // Holds for the missing file too: loading a path opens the project even when nothing is
        // there yet.
        QVERIFY(project.isOpen());
        QCOMPARE(project.path(), projectPath());
        QCOMPARE(project.entries(), entries);
    }

    void entriesShowTheirNameAndWhetherTheyExist_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("existing file") << QStringLiteral("@/Page.HTM") << QStringLiteral("Page.HTM") << true;
        QTest::newRow("missing file") << QStringLiteral("@/gone.htm") << QStringLiteral("gone.htm") << false;
        // The empty name is a placeholder for the temporary folder's own name, filled in by the
        // test. A folder exists on disk but does not count as an existing entry.
        QTest::newRow("a folder") << QStringLiteral("@") << QString() << false;
        QTest::newRow("gap") << QStringLiteral("default") << QStringLiteral("default") << false;
        // The name is cut at the backslash too, so a project made on Windows still shows short
        // names.
        QTest::newRow("Windows path") << QStringLiteral("C:\\web\\index.htm") << QStringLiteral("index.htm") << false;
        QTest::newRow("relative path") << QStringLiteral("Page.HTM") << QStringLiteral("Page.HTM") << false;
    }
    void entriesShowTheirNameAndWhetherTheyExist()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QVERIFY(putBytes(m_dir.filePath(QStringLiteral("Page.HTM")), "<p>"));
        // A relative path must not be looked up in the current folder.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        entry.replace(QLatin1Char('@'), m_dir.path());
        if (name.isEmpty())
            name = QDir(m_dir.path()).dirName();
        QCOMPARE(ProjectFile::displayName(entry), name);
        QCOMPARE(ProjectFile::entryExists(entry), exists);
    }

    void addingWritesTheNextKeys()
    {
        ProjectFile project;
        project.startNew(projectPath());
        // Starting a project only sets the path; the file appears with the first addition.
        QVERIFY(!QFile::exists(projectPath()));
        // The same path twice is kept as two entries, with a key each.
        QVERIFY(project.add({ "/web/a.htm", "/web/a.htm" }));
        // The second call must carry on at key 2 rather than start again at 0.
        QVERIFY(project.add({ "/web/Été.php" }));
        QCOMPARE(project.entries(), (QStringList { "/web/a.htm", "/web/a.htm", "/web/Été.php" }));
        // readEntries goes back to the disk, so this compares the file with the list in memory.
        QCOMPARE(ProjectFile::readEntries(projectPath()), project.entries());
        QCOMPARE(bytesOf(projectPath()),
            QByteArray("[Fichiers]\n0=/web/a.htm\n1=/web/a.htm\n2=/web/\xC3\x89t\xC3\xA9.php\n"));
    }

    void removingRewritesTheKeys_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("written"); // null: no file left
        QTest::newRow("middle of three") << QByteArray("[Fichiers]\n0=/web/a.htm\n1=/web/b.htm\n2=/web/c.htm\n") << 1
                                         << QByteArray("[Fichiers]\n0=/web/a.htm\n1=/web/c.htm\n");
        // The section is written afresh from the list, so the comment and the other section
        // disappear and /web/b.htm moves from key 1 to key 0.
        QTest::newRow("first of two, stray lines dropped")
            << QByteArray("; notes\n[Fichiers]\n0=/web/a.htm\n1=/web/b.htm\n[Autre]\nx=y\n") << 0
            << QByteArray("[Fichiers]\n0=/web/b.htm\n");
        // Two keys load as /web/a.htm and "default", since number 1 is missing. Removing the first
        // leaves "default", which is then written out as a real entry under key 0.
        QTest::newRow("gap kept as written")
            << QByteArray("[Fichiers]\n0=/web/a.htm\n2=/web/c.htm\n") << 0 << QByteArray("[Fichiers]\n0=default\n");
        // Removing the last entry deletes the file instead of leaving an empty section.
        QTest::newRow("only entry") << QByteArray("[Fichiers]\n0=/web/a.htm\n") << 0 << QByteArray();
    }
    void removingRewritesTheKeys()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, index);
        QFETCH(QByteArray, written);
        QVERIFY(putBytes(projectPath(), content));
        ProjectFile project;
        project.load(projectPath());
        // Taken from the loaded entries and not from the data row, so gaps are already filled in
        // as "default".
        QStringList expected = project.entries();
        expected.removeAt(index);
        QString error;
        QVERIFY2(project.removeAt(index, &error), qPrintable(error));
        QCOMPARE(project.entries(), expected);
        if (written.isNull()) {
            QVERIFY(!QFile::exists(projectPath()));
            // Loading the deleted file again must give an empty list, in agreement with what was
            // in memory.
            project.load(projectPath());
            QVERIFY(project.entries().isEmpty());
        } else {
            QCOMPARE(bytesOf(projectPath()), written);
        }
        // expected now has the length after the removal, so this index lies just past the end; for
        // the only entry it is 0. Both bad indexes are refused, and the error pointer may be left
        // out.
        QVERIFY(!project.removeAt(expected.size()));
        QVERIFY(!project.removeAt(-1));
    }

    void failedWritesChangeNothing_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("add") << false << QByteArray("[Fichiers]\n0=/web/a.htm\n");
        QTest::newRow("remove one of two") << true << QByteArray("[Fichiers]\n0=/web/a.htm\n1=/web/b.htm\n");
        // This case differs from the one above it: success would delete the file, not rewrite it.
        QTest::newRow("remove the last") << true << QByteArray("[Fichiers]\n0=/web/a.htm\n");
    }
    void failedWritesChangeNothing()
    {
        QFETCH(bool, remove);
        QFETCH(QByteArray, content);
        // A folder of its own, so that the lock does not touch the one shared by the other tests.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("p.kvp"));
        QVERIFY(putBytes(path, content));
        ProjectFile project;
        project.load(path);
        const QStringList before = project.entries();
        // Creating, replacing or deleting a file depends on the folder's rights, writing into it
        // on the file's own, so both are locked. The locks are destroyed before the temporary
        // folder, which can then be removed.
        Unwritable lock(folder.path());
        Unwritable fileLock(path);
        QVERIFY(lock.isActive() && fileLock.isActive());
        QString error;
        QVERIFY(!(remove ? project.removeAt(0, &error) : project.add({ "/web/b.htm" }, &error)));
        // The message must name the project's path, so that the user knows which file could not be
        // written.
        QVERIFY2(error.startsWith(QStringLiteral("Le projet ")) && error.contains(path), qPrintable(error));
        // Memory must be rolled back or left untouched as well, otherwise the list would show a
        // change that the file lacks.
        QCOMPARE(project.entries(), before);
        QCOMPARE(bytesOf(path), content);
    }

    void closingForgetsTheProject()
    {
        QVERIFY(putBytes(projectPath(), "[Fichiers]\n0=/web/a.htm\n"));
        ProjectFile project;
        project.load(projectPath());
        project.close();
        QVERIFY(!project.isOpen());
        QVERIFY(project.entries().isEmpty());
        // Without an open project there is no path to write to: the addition is refused and the
        // former file keeps its bytes.
        QVERIFY(!project.add({ "/web/b.htm" }));
        QCOMPARE(bytesOf(projectPath()), QByteArray("[Fichiers]\n0=/web/a.htm\n"));
    }

    void firstEntry()
    {
        QCOMPARE(ProjectFile::firstEntry(projectPath()), QString());
        QVERIFY(putBytes(projectPath(), "[Fichiers]\n1=/web/b.htm\n"));
        // A missing key 0 gives an empty string here, not the "default" that load puts in a gap.
        QCOMPARE(ProjectFile::firstEntry(projectPath()), QString());
        // Key 0 is found by its number although it stands on the second line.
        QVERIFY(putBytes(projectPath(), "[Fichiers]\n1=/web/b.htm\n0=/web/a.htm\n"));
        QCOMPARE(ProjectFile::firstEntry(projectPath()), QStringLiteral("/web/a.htm"));
    }

    void projectPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("project");
        QTest::newRow("lower case") << "/web/site.kvp" << true;
        QTest::newRow("upper case extension") << "/web/projet.KVP" << true;
        QTest::newRow("text file") << "/web/notes.txt" << false;
        QTest::newRow("no dot") << "/web/kvp" << false;
        // Only the end of the file name counts, not a folder further up the path.
        QTest::newRow("in a folder named like a project") << "/web/a.kvp/notes.txt" << false;
    }
    void projectPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, project);
        QCOMPARE(ProjectFile::isProjectPath(path), project);
    }

    void projectNameTakesOnlyLetters_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a") << QChar('a') << true;
        QTest::newRow("z") << QChar('z') << true;
        QTest::newRow("A") << QChar('A') << true;
        QTest::newRow("Z") << QChar('Z') << true;
        QTest::newRow("digit") << QChar('5') << false;
        QTest::newRow("space") << QChar(' ') << false;
        QTest::newRow("underscore") << QChar('_') << false;
        // 0xE9 is é, a letter to Unicode but not between a and z or A and Z, so a general letter
        // test would wrongly let it in.
        QTest::newRow("accented") << QChar(0xE9) << false;
        QTest::newRow("slash") << QChar('/') << false;
        // "[" is the character right after "Z", which catches a range that reaches one too far.
        QTest::newRow("after Z") << QChar('[') << false;
    }
    void projectNameTakesOnlyLetters()
    {
        QFETCH(QChar, character);
        QFETCH(bool, accepted);
        QCOMPARE(isProjectNameCharacter(character), accepted);
    }

    void newProjectFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("path");
        QTest::newRow("no name") << ""
                                 << "@" << int(NewProjectField::Name) << "Veuillez entrer un nom de projet"
                                 << "";
        // With both fields empty, the name is reported first.
        QTest::newRow("no name nor folder") << ""
                                            << "" << int(NewProjectField::Name) << "Veuillez entrer un nom de projet"
                                            << "";
        QTest::newRow("no folder") << "site"
                                   << "" << int(NewProjectField::Folder) << "Veuillez entrer le chemin du projet"
                                   << "";
        QTest::newRow("missing folder") << "site"
                                        << "@/absent" << int(NewProjectField::Folder)
                                        << "L'emplacement specifié n'est pas accessible"
                                        << "";
        // The path exists, so a mere existence test would accept it; it has to be a folder.
        QTest::newRow("a file, not a folder")
            << "site"
            << "@/file" << int(NewProjectField::Folder) << "L'emplacement specifié n'est pas accessible"
            << "";
        QTest::newRow("right") << "site"
                               << "@" << int(NewProjectField::None) << ""
                               << "@/site.kvp";
        QTest::newRow("folder ending in a slash") << "site"
                                                  << "@/" << int(NewProjectField::None) << ""
                                                  << "@/site.kvp";
        // The root already ends in a slash, and the result must not become "//site.kvp".
        QTest::newRow("root") << "site"
                              << "/" << int(NewProjectField::None) << ""
                              << "/site.kvp";
    }
    void newProjectFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(int, field);
        QFETCH(QString, message);
        QFETCH(QString, path);
        // Gives the row that names a file instead of a folder something real to point at.
        QVERIFY(putBytes(m_dir.filePath(QStringLiteral("file")), "x"));
        folder.replace(QLatin1Char('@'), m_dir.path());
        path.replace(QLatin1Char('@'), m_dir.path());
        const NewProjectProblem problem = checkNewProject(name, folder);
        QCOMPARE(int(problem.field), field);
        QCOMPARE(problem.message, message);
        // Rows that expect a problem leave the path empty, and no project path is built for them.
        if (!path.isEmpty())
            QCOMPARE(newProjectPath(folder, name), path);
    }
};

// No widget is used, so the main it supplies needs no QApplication and no display.
QTEST_GUILESS_MAIN(ProjectFileTest)
#include "tst_project_file.moc"
