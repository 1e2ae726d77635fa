// The explorer's file commands and the favourite folders store: nothing is ever overwritten or lost,
// and every failure says why.

#include "projects/explorer_files.h"
#include "projects/favourites.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "file_fixtures.h"

using namespace kestrava;
using kestrava::test::bytesOf;
using kestrava::test::putBytes;
using kestrava::test::Unwritable;

// Runs each file command on a small site folder inside a temporary home, then checks both the
// returned text and the bytes left on disk. For the commands an empty text means success and
// anything else is the message for the user. init() rebuilds the site before each test and each
// data row, so a test may move, lock or delete what it likes there; the home and its trash last
// for the whole run. The favourites tests keep their store in the same site folder.
class ExplorerFilesTest : public QObject
{
    Q_OBJECT

private:
    // Removed with the test object, so the user's own files and trash are not touched.
    QTemporaryDir m_home;
    QString m_site;

    QString site(const QString &name) const { return QDir(m_site).filePath(name); }

private slots:
    void initTestCase()
    {
        // The desktop's trash of a private home on the same volume as the files.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // The trash lies under this data folder. The variable has to be set before the first
        // delete, or the files would go to the trash of the user running the tests.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(".local/share")));
        QVERIFY(QDir(m_home.path()).mkpath(".local/share"));
    }
    void init()
    {
        m_site = m_home.filePath(QStringLiteral("site"));
        // On the first run there is no site yet, so the result is not checked; mkpath() then makes
        // the site and dest in one call.
        QDir(m_site).removeRecursively();
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("site/dest")));
        QVERIFY(putBytes(site("Index.htm"), "page"));
    }

    void deleteGoesToTheTrash()
    {
        QVERIFY(explorer_files::hasTrash(site("Index.htm")));
        QCOMPARE(explorer_files::deleteQuestion(site("Index.htm")),
            QStringLiteral("Etes-vous sûr de vouloir supprimer ce fichier ?"));
        QCOMPARE(explorer_files::remove(site("Index.htm")), QString());
        QVERIFY(!QFile::exists(site("Index.htm")));
        // The plain name is expected because no other test here trashes an Index.htm. init() does
        // not empty the trash, and a second file of that name would be stored under another one.
        QCOMPARE(bytesOf(m_home.filePath(".local/share/Trash/files/Index.htm")), QByteArray("page"));
    }

    void aFailedDeleteSaysWhy()
    {
        // Deleting a file changes its folder, not the file, so it is the folder that is locked.
        Unwritable lock(m_site);
        QVERIFY(lock.isActive());
        const QString error = explorer_files::remove(site("Index.htm"));
        QVERIFY2(
            error.startsWith("Le fichier " + site("Index.htm") + " n'a pas pu être supprimé : "), qPrintable(error));
        // The start of the message alone is not enough: the reason must follow the colon.
        QVERIFY(error.size() > QString("Le fichier " + site("Index.htm") + " n'a pas pu être supprimé : ").size());
        QCOMPARE(bytesOf(site("Index.htm")), QByteArray("page"));
    }

    // In the error column @ stands for the site folder, whose path is known only at run time;
    // rename() puts it in before comparing.
    void rename_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("error"); // start of the message; empty: renamed
        QTest::newRow("new name, case kept") << "Accueil.HTM"
                                             << "";
        // Differs from Index.htm by case alone. On a volume that ignores case the new name already
        // exists, as the file itself, and that must not count as an occupied name.
        QTest::newRow("only the case changes") << "index.htm"
                                               << "";
        // The dest folder exists, so a bare rename would succeed and move the file; the slash has
        // to be refused beforehand.
        QTest::newRow("into another folder") << "dest/x.htm"
                                             << "Le nom \"dest/x.htm\" contient \"/\"";
        QTest::newRow("up a folder") << "../x.htm"
                                     << "Le nom \"../x.htm\" contient \"/\"";
        QTest::newRow("over an existing file") << "other.htm"
                                               << "Le fichier @/other.htm existe déjà";
        // Has no slash, so it needs a check and a message of its own.
        QTest::newRow("dot dot") << ".."
                                 << "Le nom \"..\" n'est pas un nom de fichier.";
    }
    void rename()
    {
        QFETCH(QString, newName);
        QFETCH(QString, error);
        error.replace('@', m_site);
        QVERIFY(putBytes(site("other.htm"), "other"));
        const QString result = explorer_files::rename(site("Index.htm"), newName);
        // The two cases are kept apart because every text starts with an empty one: startsWith()
        // alone would accept a failure where a rename is expected.
        QVERIFY2(error.isEmpty() ? result.isEmpty() : result.startsWith(error), qPrintable(result));
        QCOMPARE(bytesOf(site(error.isEmpty() ? newName : QStringLiteral("Index.htm"))), QByteArray("page"));
        QCOMPARE(bytesOf(site("other.htm")), QByteArray("other"));
        QVERIFY(!QFile::exists(site("dest/x.htm")) && !QFile::exists(m_home.filePath("x.htm")));
    }

    void aFailedRenameSaysWhy()
    {
        Unwritable lock(m_site);
        QVERIFY(lock.isActive());
        const QString result = explorer_files::rename(site("Index.htm"), "new.htm");
        QVERIFY2(
            result.startsWith("Le fichier " + site("Index.htm") + " n'a pas pu être renommé : "), qPrintable(result));
        QVERIFY(QFile::exists(site("Index.htm")));
    }

    void copyAndMoveNeverOverwrite_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("occupied");
        QTest::newRow("copy") << false << false;
        QTest::newRow("copy onto a file") << false << true;
        QTest::newRow("move") << true << false;
        QTest::newRow("move onto a file") << true << true;
    }
    void copyAndMoveNeverOverwrite()
    {
        QFETCH(bool, move);
        QFETCH(bool, occupied);
        // The bytes differ from those of the source, so a replaced file would show as "page"
        // instead of "older".
        if (occupied)
            QVERIFY(putBytes(site("dest/Index.htm"), "older"));
        const QString result = move ? explorer_files::moveTo(site("Index.htm"), site("dest"))
                                    : explorer_files::copyTo(site("Index.htm"), site("dest"));
        if (occupied) {
            QCOMPARE(result, "Le fichier " + site("dest/Index.htm") + " existe déjà : il n'a pas été remplacé.");
            QCOMPARE(bytesOf(site("dest/Index.htm")), QByteArray("older"));
        } else {
            QCOMPARE(result, QString());
            QCOMPARE(bytesOf(site("dest/Index.htm")), QByteArray("page"));
        }
        // The source goes away only when a move succeeds. Moving onto a free name gives false ||
        // false, so it must be gone; a copy or an occupied target gives true.
        QCOMPARE(QFile::exists(site("Index.htm")), occupied || !move);
    }

    void aFailedCopySaysWhy()
    {
        // Only the target folder is locked: the source stays readable, so the failure comes from
        // writing the copy.
        Unwritable lock(site("dest"));
        QVERIFY(lock.isActive());
        const QString result = explorer_files::copyTo(site("Index.htm"), site("dest"));
        QVERIFY2(
            result.startsWith("Le fichier " + site("Index.htm") + " n'a pas pu être copié : "), qPrintable(result));
    }

    void favouritesStore()
    {
        const Favourites store(m_site);
        QVERIFY(store.read().isEmpty());
        QCOMPARE(store.add("/srv/www"), Favourites::Added::Yes);
        QCOMPARE(store.add("/home/léa/site"), Favourites::Added::Yes);
        // A duplicate is reported and not stored again, as the two entries read back show.
        QCOMPARE(store.add("/srv/www"), Favourites::Added::Duplicate);
        QCOMPARE(store.read(), (QStringList { "/srv/www", "/home/léa/site" }));
        QVERIFY(store.save({ "/b", "/a" }));
        // save() replaces the whole list and numbers the entries from 0 in the order given,
        // without sorting.
        QCOMPARE(bytesOf(store.path()), QByteArray("[Repertoire]\n0=/b\n1=/a\n"));
        // A gap in the numbers: two lines give two entries, 0 is "/b", the missing 1 reads as
        // "default", and the folder under 2 is not returned.
        QVERIFY(putBytes(store.path(), "[Repertoire]\n0=/b\n2=/c\n"));
        QCOMPARE(store.read(), (QStringList { "/b", "default" }));
        QVERIFY(store.save({}));
        QVERIFY(!QFile::exists(store.path()));
    }

    void aFailedFavouriteWriteKeepsTheStore()
    {
        const Favourites store(m_site);
        QVERIFY(store.save({ "/a" }));
        Unwritable lock(m_site);
        // Both are locked because a store can be written in two ways: in place, which needs the
        // file, or by putting a new file over it, which needs the folder.
        Unwritable fileLock(store.path());
        QVERIFY(lock.isActive() && fileLock.isActive());
        QString error;
        QCOMPARE(store.add("/b", &error), Favourites::Added::Failed);
        QVERIFY(!error.isEmpty());
        QVERIFY(!store.save({ "/c" }, &error));
        QCOMPARE(store.read(), QStringList { "/a" });
    }

    void favouriteMoves_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<int>("newIndex");
        const QStringList abc { "a", "b", "c" };
        QTest::newRow("up") << abc << true << 1 << QStringList { "b", "a", "c" } << 0;
        // Going past an end rotates the list, it does not swap the two ends: "a" moves from 0 to 2
        // while "b" and "c" each go up one place. A swap would give c, b, a.
        QTest::newRow("first up goes to the end") << abc << true << 0 << QStringList { "b", "c", "a" } << 2;
        QTest::newRow("down") << abc << false << 1 << QStringList { "a", "c", "b" } << 2;
        QTest::newRow("last down goes to the top") << abc << false << 2 << QStringList { "c", "a", "b" } << 0;
        QTest::newRow("only one up") << QStringList { "a" } << true << 0 << QStringList { "a" } << 0;
        QTest::newRow("only one down") << QStringList { "a" } << false << 0 << QStringList { "a" } << 0;
        // An index of -1 means no selection: the list stays as it is and -1 comes back.
        QTest::newRow("nothing selected") << abc << false << -1 << abc << -1;
    }
    void favouriteMoves()
    {
        QFETCH(QStringList, folders);
        QFETCH(bool, up);
        QFETCH(int, index);
        QFETCH(QStringList, result);
        QFETCH(int, newIndex);
        // The move changes folders in place and returns where the moved entry now is, so the list
        // is compared after this call.
        QCOMPARE(up ? Favourites::moveUp(folders, index) : Favourites::moveDown(folders, index), newIndex);
        QCOMPARE(folders, result);
    }
};

QTEST_GUILESS_MAIN(ExplorerFilesTest)
#include "tst_explorer_files.moc"
