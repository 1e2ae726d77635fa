// First-run defaults and the entries every start writes into the settings key.

#include "app/first_run.h"
#include "frame/settings_values.h"
#include "platform/paths.h"
#include "test_home.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace kestrava;

// Qt Test calls init() before and cleanup() after each test function and each data row, so
// settings written by one test do not reach the next. The tests ask for the settings path only
// after init() has made the home.
class FirstRunTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<test::TestHome>(); }
    // Runs after a failed check too, so the home is also released then.
    void cleanup() { m_home.reset(); }

    void emptyHomeIsSeededWithTheDefaults()
    {
        const SettingsKey key(paths::settingsFile());
        QVERIFY(isFirstRun(key));
        seedDefaults(key);
        QVERIFY(!isFirstRun(key));

        // Names and values are spelled out here instead of taken from the settings table, so an
        // accidental change in the table fails this test.
        const QList<QPair<QString, QString>> expected
            = { { "Avertissement", "Ne modifiez et ne supprimez pas les informations contenu ci-dessous SVP Merci" },
                  { "cc", "1" }, { "temp", "c:\\tmp.htm" }, { "ptaille", "10" }, { "ligne", "1" },
                  { "tabulation", "4" }, { "BHTML", "0" }, { "BPHP", "0" }, { "CorrectionA", "0" } };
        for (const auto &[name, value] : expected)
            QCOMPARE(key.read(name), value);
        // The equal count rules out extra names. The page order lives in a sub-key and is not
        // among these nine.
        QCOMPARE(key.names().size(), expected.size());

        const QStringList pages = { "Html", "Javascript", "Formulaire", "Tableau", "Cadre", "Titre", "Font", "Liste",
            "Lien", "I-Explorer", "Netscape", "Caractère", "Autres", "Personnalisation" };
        // Pages are numbered from 1, so "1" is Html, "9" is Lien and "14" is Personnalisation.
        const SettingsKey onglet = key.subKey("Onglet");
        QCOMPARE(onglet.names().size(), pages.size());
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(onglet.read(QString::number(i + 1)), pages.at(i));
    }

    // The program's own first run writes what the settings table says, and nothing the table does not
    // name: every value's name is written once, in the table.
    void aFirstRunWritesTheTable()
    {
        QProcess program;
        // setEnvironment() replaces the whole environment. Taking it from the test home makes the
        // program write the settings file that is read below.
        QStringList environment = m_home->environment();
        environment << QStringLiteral("KESTRAVA_QUIT_WHEN_IDLE=1");
        program.setEnvironment(environment);
        program.start(qEnvironmentVariable("KESTRAVA_PROGRAM"), {});
        // Also false when the program could not be started, for example when KESTRAVA_PROGRAM is
        // not set. The limit is two minutes.
        QVERIFY(program.waitForFinished(120000));
        QCOMPARE(program.exitCode(), 0);

        const SettingsKey key(paths::settingsFile());
        QCOMPARE(key.read(setting::notice), QString::fromUtf8(setting::notice.firstRun));
        for (const setting::Value &value : setting::firstRunValues)
            QCOMPARE(key.read(value), QString::fromUtf8(value.firstRun));
        const SettingsKey pages = key.subKey(setting::pageOrder);
        int number = 1;
        for (const char *word : setting::firstRunPageOrder)
            QCOMPARE(pages.read(QString::number(number++)), QString::fromUtf8(word));

        // The reverse check: each name found in the key must be in the table or be a numbered
        // entry from f1 to f10. "f10" passes, "f0" and "f11" do not.
        QStringList known;
        for (const setting::Value &value : setting::allValues)
            known.append(value);
        static const QRegularExpression recent(QStringLiteral("^f([1-9]|10)$"));
        for (const QString &name : key.names())
            QVERIFY2(known.contains(name) || recent.match(name).hasMatch(), qPrintable(name));
    }

    // Seeding again fills only the gaps. With the notice still present, the changed page order is
    // kept as well.
    void changedValuesAreKept()
    {
        const SettingsKey key(paths::settingsFile());
        seedDefaults(key);
        key.write("cc", "0");
        key.write("ptaille", "14");
        key.subKey("Onglet").write("1", "Lien");
        key.remove("tabulation"); // deleted by hand: seeded again
        seedDefaults(key);
        QCOMPARE(key.read("cc"), QString("0"));
        QCOMPARE(key.read("ptaille"), QString("14"));
        QCOMPARE(key.read("tabulation"), QString("4"));
        QCOMPARE(key.subKey("Onglet").read("1"), QString("Lien"));
    }

    // The missing notice alone makes seedDefaults() write the page order again; the other values
    // keep what they hold.
    void deletingTheNoticeResetsOnlyThePageOrder()
    {
        const SettingsKey key(paths::settingsFile());
        seedDefaults(key);
        key.write("cc", "0");
        // Not one of the seeded defaults, so this covers a value that seeding does not know.
        key.write("max", "1");
        key.subKey("Onglet").write("1", "Lien");
        // Together with the line above this swaps pages 1 and 9, so both places must come back.
        key.subKey("Onglet").write("9", "Html");
        key.remove("Avertissement");
        QVERIFY(!isFirstRun(key)); // "cc" still says otherwise
        seedDefaults(key);
        QCOMPARE(key.subKey("Onglet").read("1"), QString("Html"));
        QCOMPARE(key.subKey("Onglet").read("9"), QString("Lien"));
        QCOMPARE(key.read("cc"), QString("0"));
        QCOMPARE(key.read("max"), QString("1"));
    }

    // One row for each value whose presence alone ends the first run, plus two that must not end
    // it.
    void firstRunTest_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("nothing") << QString() << true;
        QTest::newRow("notice") << "Avertissement" << false;
        QTest::newRow("cc") << "cc" << false;
        QTest::newRow("temp") << "temp" << false;
        QTest::newRow("ligne") << "ligne" << false;
        // The font size is a seeded default too, but a home holding only this value still counts
        // as new.
        QTest::newRow("other values do not count") << "ptaille" << true;
    }

    void firstRunTest()
    {
        QFETCH(QString, present);
        QFETCH(bool, firstRun);
        const SettingsKey key(paths::settingsFile());
        // The text "x" is no sensible setting, which shows that presence counts and not content.
        if (!present.isEmpty())
            key.write(present, "x");
        QCOMPARE(isFirstRun(key), firstRun);
    }

    // The folder is stored with exactly one closing slash, whether the caller gives one or not:
    // the first call has none, the second already has it.
    void installEntriesPointToThisCopy()
    {
        const SettingsKey key(paths::settingsFile());
        writeInstallEntries(key, "/opt/data/Kestrava", "/opt/old/kestrava");
        QCOMPARE(key.read("rep"), QString("/opt/data/Kestrava/"));
        // The second call stands for a start after the program was moved, and must replace what
        // the first one wrote.
        writeInstallEntries(key, "/srv/moved/Kestrava/", "/srv/moved/kestrava");
        QCOMPARE(key.read("rep"), QString("/srv/moved/Kestrava/"));
        QFile entry(m_home->dataHome() + "/applications/kestrava.desktop");
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        // The old path must be gone as well, which an entry merely added to the file would not
        // satisfy.
        QVERIFY2(text.contains("/srv/moved/kestrava") && !text.contains("/opt/old/kestrava"), qPrintable(text));
    }

    void integersAndAbsentValues()
    {
        const SettingsKey key(paths::settingsFile());
        QCOMPARE(key.read("nothing"), QString());
        // An empty optional keeps "not there" apart from a stored 0. Restoring the window size
        // depends on this to leave the design size alone.
        QVERIFY(!key.readInteger("largeur").has_value());
        key.writeInteger("largeur", 1024);
        QCOMPARE(key.readInteger("largeur"), std::optional<int>(1024));
        // Text that is no number reads like a missing value, not as 0.
        key.write("hauteur", "abc");
        QVERIFY(!key.readInteger("hauteur").has_value());
        // A second key object over the same file sees the value at once: nothing is cached.
        const SettingsKey other(paths::settingsFile());
        key.write("instance", "/tmp/a.htm");
        QCOMPARE(other.read("instance"), QString("/tmp/a.htm"));
    }

private:
    std::unique_ptr<test::TestHome> m_home;
};

// This main creates no GUI application, so the test process itself needs no display.
QTEST_GUILESS_MAIN(FirstRunTest)
#include "tst_first_run.moc"
