// The custom buttons' store: missing keys, the shown flag, saving, the free slot and the fifteen-button
// limit, and deleting with the later slots moving down.

#include "insertion/custom_buttons.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrava;

namespace {

// A store over Kestrava.ini and a settings file in a fresh folder.
struct StoreFixture
{
    // Declaration order matters here: members are initialised from top to bottom, so the folder
    // exists before the paths built from it, and the store gets a sub-key of settings that are
    // already constructed. Destruction runs in reverse, so the folder is removed last.
    QTemporaryDir dir;
    QString ini = dir.path() + QStringLiteral("/Kestrava.ini");
    SettingsKey settings { dir.path() + QStringLiteral("/Kestrava.conf") };
    CustomButtonStore store { ini, settings.subKey(QStringLiteral("Script")) };

    // Builds each text field from n, so a comparison tells which slot's data ended up where:
    // numbered(2) has the name "bouton 2", the icon "/images/b2.png" and a two-line script with 2
    // in its comment.
    static CustomButton numbered(int n)
    {
        const QString tag = QString::number(n);
        return { true, QStringLiteral("bouton ") + tag, QStringLiteral("/images/b") + tag + QStringLiteral(".png"),
            QStringLiteral("<!-- ") + tag + QStringLiteral(" -->\n<br>") };
    }
    void fill(int count)
    {
        // A failing QVERIFY returns from this helper only. The failure is recorded, but the
        // calling test carries on with fewer slots filled.
        for (int slot = 1; slot <= count; ++slot)
            QVERIFY(store.save(slot, numbered(slot)));
    }
    // Gives an empty string when the file cannot be opened. The file is opened without text mode,
    // so line endings are compared as stored.
    QString iniText() const
    {
        QFile file(ini);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

} // namespace

// Each test builds its own StoreFixture, so nothing carries over and the tests do not depend on
// their order. Qt Test finds the private slots by name and runs a test once for each row of the
// function with the same name plus "_data".
class CustomButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void missingKeysReadDefaut()
    {
        StoreFixture fixture;
        const CustomButton fresh = fixture.store.button(1);
        QVERIFY(!fresh.inUse);
        QCOMPARE(fresh.name, QStringLiteral("defaut"));
        QCOMPARE(fresh.icon, QStringLiteral("defaut"));
        QCOMPARE(fresh.script, QString());

        // A section written by hand with only some of its keys.
        QVERIFY(IniFile(fixture.ini).writeString(QStringLiteral("B2"), QStringLiteral("affiche"), QStringLiteral("1")));
        // Only the flag was written, so the fallback has to work key by key: the slot counts as
        // used while its name and icon still read "defaut".
        const CustomButton partial = fixture.store.button(2);
        QVERIFY(partial.inUse);
        QCOMPARE(partial.name, QStringLiteral("defaut"));
        QCOMPARE(partial.icon, QStringLiteral("defaut"));
        QCOMPARE(fixture.store.usedSlots(), QList<int> { 2 });
    }

    // Only the exact text "1" means shown. The row "2" rules out treating any non-zero number as
    // true.
    void shownFlag_data()
    {
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<bool>("inUse");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other number") << "2" << false;
        QTest::newRow("word") << "oui" << false;
    }

    void shownFlag()
    {
        QFETCH(QString, affiche);
        QFETCH(bool, inUse);
        StoreFixture fixture;
        // The flag is written straight to the file because save() stores 1 whatever it is given,
        // so it could not produce the other values.
        QVERIFY(IniFile(fixture.ini).writeString(QStringLiteral("B7"), QStringLiteral("affiche"), affiche));
        QCOMPARE(fixture.store.button(7).inUse, inUse);
        // Slots count from 1 but the list from 0, so slot 7 is at index 6.
        QCOMPARE(fixture.store.buttons().at(6).inUse, inUse);
        QCOMPARE(fixture.store.usedSlots().contains(7), inUse);
    }

    void saveWritesIniAndScript()
    {
        StoreFixture fixture;
        // The button goes in with inUse false and must read back true: saving marks the slot as
        // used regardless of this field. The script mixes a plain line feed, a tab and a carriage
        // return pair, so any newline conversion would show.
        const CustomButton button { false, QStringLiteral("Tableau"), QStringLiteral("/images/tableau.bmp"),
            QStringLiteral("<table>\n\t<tr><td></td></tr>\r\n</table>") };
        QVERIFY(fixture.store.save(3, button));

        const CustomButton read = fixture.store.button(3);
        QVERIFY(read.inUse);
        QCOMPARE(read.name, button.name);
        QCOMPARE(read.icon, button.icon);
        QCOMPARE(read.script, button.script); // line breaks and tabs round-trip
        // The definitions stay readable by the Windows version: a plain section with raw values.
        QVERIFY(
            fixture.iniText().contains(QStringLiteral("[B3]\naffiche=1\nicone=/images/tableau.bmp\nnom=Tableau\n")));
        // The script is kept in the settings, not in the ini file, under "script" followed by the
        // slot number.
        QCOMPARE(fixture.settings.subKey(QStringLiteral("Script")).read(QStringLiteral("script3")), button.script);

        // Editing the slot again replaces its fields.
        QVERIFY(fixture.store.save(3, StoreFixture::numbered(9)));
        QCOMPARE(fixture.store.button(3).name, QStringLiteral("bouton 9"));
        QCOMPARE(fixture.store.button(3).script, StoreFixture::numbered(9).script);
        QCOMPARE(fixture.store.usedSlots(), QList<int> { 3 });
    }

    void saveRefusesSlotsOutsideTheFifteen_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("0") << 0;
        QTest::newRow("16") << 16;
    }

    void saveRefusesSlotsOutsideTheFifteen()
    {
        QFETCH(int, slot);
        StoreFixture fixture;
        QVERIFY(!fixture.store.save(slot, StoreFixture::numbered(1)));
        QVERIFY(!fixture.store.remove(slot));
        // The slot number must be checked before any write: after both refused calls the ini file
        // has not even been created.
        QVERIFY(!QFile::exists(fixture.ini));
    }

    void freeSlotAndLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("free"); // 0: full
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 2;
        QTest::newRow("fourteen") << 14 << 15;
        QTest::newRow("fifteen") << 15 << 0;
    }

    void freeSlotAndLimit()
    {
        QFETCH(int, count);
        QFETCH(int, free);
        StoreFixture fixture;
        fixture.fill(count);
        // An empty result becomes 0, which cannot be mistaken for a slot because slots start at 1.
        QCOMPARE(fixture.store.freeSlot().value_or(0), free);
        QCOMPARE(fixture.store.isFull(), free == 0);
        QCOMPARE(fixture.store.usedSlots().size(), count);
    }

    void freeSlotFillsAGapLeftByHand()
    {
        StoreFixture fixture;
        fixture.fill(3);
        // Slots 1 and 3 remain in use. Taking the number of used slots plus one would give 3 and
        // overwrite a button, so the search has to look at each flag.
        QVERIFY(IniFile(fixture.ini).writeString(QStringLiteral("B2"), QStringLiteral("affiche"), QStringLiteral("0")));
        // Slot 3 is still in use: a new button must not overwrite it.
        QCOMPARE(fixture.store.freeSlot().value_or(0), 2);
    }

    void removeShiftsLaterSlots_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("removed");
        // With fifteen buttons the shift reaches the last slot, which has no successor to copy
        // from; with fourteen, an unused slot still follows.
        QTest::newRow("the only button") << 1 << 1;
        QTest::newRow("first of fourteen") << 14 << 1;
        QTest::newRow("middle of fifteen") << 15 << 8;
        QTest::newRow("last of fourteen") << 14 << 14;
        QTest::newRow("last of fifteen") << 15 << 15;
        QTest::newRow("first of fifteen") << 15 << 1;
    }

    void removeShiftsLaterSlots()
    {
        QFETCH(int, count);
        QFETCH(int, removed);
        StoreFixture fixture;
        fixture.fill(count);
        QVERIFY(fixture.store.remove(removed));

        QList<int> expectedSlots;
        // The remaining buttons must be numbered without a gap, from 1 to count - 1. With a single
        // button the loop does not run and the expected list is empty.
        for (int slot = 1; slot < count; ++slot)
            expectedSlots.append(slot);
        QCOMPARE(fixture.store.usedSlots(), expectedSlots);
        const QList<CustomButton> all = fixture.store.buttons();
        // With 15 buttons and slot 8 removed, slot 7 still holds button 7, slot 8 holds button 9
        // and slot 14 holds button 15.
        for (int slot = 1; slot < count; ++slot) {
            // Slots before the removed one keep their button; later ones hold the next slot's.
            const int formerSlot = slot < removed ? slot : slot + 1;
            const CustomButton expected = StoreFixture::numbered(formerSlot);
            QCOMPARE(all.at(slot - 1).name, expected.name);
            QCOMPARE(all.at(slot - 1).icon, expected.icon);
            QCOMPARE(all.at(slot - 1).script, expected.script);
        }
        // The slot that fell out of use keeps what it held; only its flag changed.
        const CustomButton dropped = all.at(count - 1);
        // In that same case slot 15 still reads "bouton 15", although slot 14 now has the same
        // content. The flag alone decides whether a slot is in use.
        QVERIFY(!dropped.inUse);
        QCOMPARE(dropped.name, StoreFixture::numbered(count).name);
        QCOMPARE(dropped.script, StoreFixture::numbered(count).script);
    }

    void removeOnAFreshInstallation()
    {
        StoreFixture fixture;
        fixture.fill(1);
        QVERIFY(fixture.store.remove(1));
        QVERIFY(fixture.store.usedSlots().isEmpty());
        QCOMPARE(fixture.store.freeSlot().value_or(0), 1);
        // Sections never written stay unwritten.
        QCOMPARE(IniFile(fixture.ini).sections(), QStringList { QStringLiteral("B1") });
    }

    void failuresWriteNothing()
    {
        StoreFixture fixture;
        // Something that is not a readable file stands where Kestrava.ini should be.
        QVERIFY(QDir().mkpath(fixture.ini));
        // A folder at the ini path makes the save fail, and the reason must be available from
        // errorString().
        QVERIFY(!fixture.store.save(1, StoreFixture::numbered(1)));
        QVERIFY(!fixture.store.errorString().isEmpty());
        // A failed save must not leave a script in the settings with no button definition to go
        // with it.
        QVERIFY(!fixture.settings.subKey(QStringLiteral("Script")).exists(QStringLiteral("script1")));
        QVERIFY(!fixture.store.remove(1));
        QVERIFY(!fixture.store.errorString().isEmpty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(CustomButtonsTest)
#include "tst_custom_buttons.moc"
