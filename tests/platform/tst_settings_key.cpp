// The settings key reads what the file holds at the moment of each read, one value or several at
// once, in its own group or in a sub-key's.

#include "platform/settings_key.h"
#include "test_home.h"

#include <QFile>
#include <QTest>

using namespace kestrava;

class SettingsKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    void severalValuesComeInTheOrderAsked()
    {
        const SettingsKey key(file());
        key.write("ligne", "1");
        key.write("cc", "0");
        key.subKey("Onglet").write("2", "Html");

        QCOMPARE(key.read(QStringList { "cc", "absent", "ligne", "cc" }), (QStringList { "0", "", "1", "0" }));
        QCOMPARE(key.read(QStringList {}), QStringList {});
        // A sub-key reads its own group only: the key's "ligne" is not the sub-key's.
        QCOMPARE(key.subKey("Onglet").read(QStringList { "1", "2", "ligne" }), (QStringList { "", "Html", "" }));
    }

    void aHandEditIsSeenByTheNextRead()
    {
        const SettingsKey key(file());
        key.write("ptaille", "10");
        QCOMPARE(key.read(QStringList { "ptaille" }), QStringList { "10" });

        // Another copy of Kestrava, or the user, rewrites the file between two reads.
        QFile edited(file());
        QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write("[General]\nptaille=14\nNPolice=Courier\n");
        edited.close();

        QCOMPARE(key.read(QStringList { "ptaille", "NPolice" }), (QStringList { "14", "Courier" }));
        QCOMPARE(key.read("ptaille"), QString("14"));
    }

private:
    QString file() const { return m_home->path() + "/Kestrava.conf"; }

    std::unique_ptr<test::TestHome> m_home;
};

QTEST_MAIN(SettingsKeyTest)
#include "tst_settings_key.moc"
