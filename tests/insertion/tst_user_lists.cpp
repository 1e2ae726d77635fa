// The user list store: names, the folder listing, reading and writing, and names that must not reach
// outside the folder.

#include "insertion/user_lists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrava;

// Drives UserLists on real files in a temporary data folder, made anew in each test that touches
// the disk, so no test sees another's lists. Names and entries are table driven: a _data slot
// supplies the rows and Qt Test runs the slot of the same name once per row. The disk tests put
// files in place through write() or, for bytes that write() would not produce, through touch(),
// then compare what names(), read(), exists() and remove() report.
class UserListsTest : public QObject
{
    Q_OBJECT

private:
    // QFile creates the file but not its folder, so the folder must exist before the call. A
    // failed QVERIFY returns from this helper only; the calling test runs on, already marked as
    // failed.
    static void touch(const QString &path, const QByteArray &bytes = {})
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void validNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters") << "MesBalises" << true;
        QTest::newRow("one letter") << "z" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("space") << "Mes Balises" << false;
        QTest::newRow("digit") << "liste1" << false;
        QTest::newRow("accent") << "liste\u00e9" << false;
        QTest::newRow("parent folder") << "../x" << false;
        QTest::newRow("dot") << "a.b" << false;
    }

    void validNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(UserLists::isValidName(name), valid);
        QTemporaryDir data;
        UserLists lists(data.path());
        QCOMPARE(lists.write(name, { "x" }), valid);
        // "../x" would land in the data folder itself, one level above the lists, so files are
        // counted in both places. A refused name must leave nothing in either.
        QCOMPARE(QDir(data.path()).entryList(QDir::Files).size() + QDir(lists.folder()).entryList(QDir::Files).size(),
            valid ? 1 : 0);
    }

    void shownNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "MesBalises.kvq"
                               << "MesBalises";
        // The shown name ends at the first dot, not at the suffix.
        QTest::newRow("inner dot") << "a.b.kvq"
                                   << "a";
        // The literal is split because \x takes every hex digit that follows: "c" and "d" would
        // otherwise join the escape.
        QTest::newRow("control character") << "ab\x01"
                                              "cd.kvq"
                                           << "ab";
        QTest::newRow("space kept") << "mes listes.kvq"
                                    << "mes listes";
    }

    void shownNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        QCOMPARE(UserLists::shownName(file), shown);
    }

    void shownEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        const QString limit(kShownEntryLength, QLatin1Char('x'));
        QTest::newRow("short") << "<b></b>"
                               << "<b></b>";
        QTest::newRow("at the limit") << limit << limit;
        // The dots are added after the cut, so the shown text is three characters longer than the
        // limit.
        QTest::newRow("one over") << limit + "y" << limit + "...";
        // A character outside the Basic Multilingual Plane across the cut is left out whole.
        const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
        // The clef takes two QChar units and starts one before the limit. Cutting at the limit
        // would keep half of it, so the kept text is one unit shorter here.
        QTest::newRow("pair across the cut") << limit.chopped(1) + clef + "z" << limit.chopped(1) + "...";
    }

    void shownEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        QCOMPARE(shownEntry(entry), shown);
    }

    void listingCreatesTheFolderAndSorts()
    {
        QTemporaryDir data;
        UserLists lists(data.path());
        QCOMPARE(lists.folder(), data.path() + "/template");
        // names() comes before touch(), which needs the folder to be there.
        QVERIFY(lists.names().isEmpty());
        QVERIFY(QDir(lists.folder()).exists());
        for (const char *file : { "zeta.kvq", "Beta.kvq", "alpha.kvq", "a.b.kvq", "notes.txt", ".kvq" })
            touch(lists.folder() + "/" + file);
        // The suffix alone is not enough: a folder that carries it is not a list.
        QVERIFY(QDir(lists.folder()).mkdir("dossier.kvq"));
        // The order ignores case; by character code "Beta" would come first. "notes.txt" has the
        // wrong suffix and ".kvq" has no name to show, so neither appears.
        QCOMPARE(lists.names(), QStringList({ "a", "alpha", "Beta", "zeta" }));
    }

    void roundTrip()
    {
        QTemporaryDir data;
        UserLists lists(data.path());
        // The empty entry in the middle must survive, as must the accent.
        const QStringList entries { "<b>", "", "caf\u00e9", "z" };
        QVERIFY(lists.write("Essai", entries));
        QVERIFY(lists.exists("Essai"));
        QCOMPARE(lists.read("Essai"), std::optional<QStringList>(entries));
        QVERIFY(lists.write("Essai", { "seul" })); // replaced whole
        QCOMPARE(lists.read("Essai"), std::optional<QStringList>(QStringList { "seul" }));
        QVERIFY(lists.write("Vide", {}));
        // An empty list reads back as a present but empty value, which differs from the nullopt of
        // a list that cannot be read.
        QCOMPARE(lists.read("Vide"), std::optional<QStringList>(QStringList {}));
    }

    void readsWindowsFiles()
    {
        QTemporaryDir data;
        UserLists lists(data.path());
        lists.ensureFolder();
        // 0xE9 before a carriage return is not valid UTF-8, so the bytes have to be taken as a
        // single-byte encoding. The last line break ends "deux" and adds no fourth entry.
        touch(lists.path("Ancienne"), "un\r\ncaf\xe9\r\ndeux\r\n");
        QCOMPARE(lists.read("Ancienne"), std::optional<QStringList>(QStringList { "un", "caf\u00e9", "deux" }));
        QVERIFY(!lists.read("Absente"));
    }

    void listsPastTheBoundAreRefused()
    {
        QTemporaryDir data;
        UserLists lists(data.path());
        lists.ensureFolder();
        // One line of 20 MB: showing it froze the window.
        touch(lists.path("Enorme"), "court\n" + QByteArray(20 * 1024 * 1024, 'a') + "\n");
        QString error;
        // The short first line is not returned either: a file past the bound is refused whole.
        QVERIFY(!lists.read("Enorme", &error));
        QCOMPARE(error,
            QString::fromUtf8(
                "Le fichier « %1 » n'a pas été lu : il dépasse 5 Mo, bien plus que ne contient une liste.")
                .arg(lists.path("Enorme")));
        // A line of a megabyte, as a list made from a minified script holds, is read.
        const QByteArray minified = QByteArray(1 << 20, 'm');
        touch(lists.path("Script"), "court\n" + minified + "\n");
        QCOMPARE(lists.read("Script", &error),
            std::optional<QStringList>(QStringList { "court", QString::fromLatin1(minified) }));
    }

    void namesThatLeaveTheFolderAreRefused()
    {
        QTemporaryDir data;
        UserLists lists(data.path());
        lists.ensureFolder();
        // The target really exists, and so does the folder that ".." climbs out of. The refusals
        // below therefore come from the name and not from a path that leads nowhere.
        touch(data.path() + "/secret.kvq", "x\n");
        QVERIFY(!lists.read("../secret"));
        QVERIFY(!lists.exists("../secret"));
        QVERIFY(!lists.remove("../secret"));
        // A false result alone would not show that the file was spared.
        QVERIFY(QFile::exists(data.path() + "/secret.kvq"));
    }

    void remove()
    {
        QTemporaryDir data;
        UserLists lists(data.path());
        QVERIFY(lists.write("Essai", { "a" }));
        QVERIFY(lists.remove("Essai"));
        QVERIFY(!lists.exists("Essai"));
        // Removing a list that is no longer there reports failure.
        QVERIFY(!lists.remove("Essai"));
    }
};

QTEST_MAIN(UserListsTest)
#include "tst_user_lists.moc"
