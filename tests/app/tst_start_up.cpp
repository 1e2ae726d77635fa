// What every start of Kestrava sees to before the window: the toolkit speaking French without adding
// anything to Kestrava's captions, the files of the command line (all of them, names like options
// included where they cannot be options), the data folders of a fresh profile, and a settings file
// that cannot be used set aside instead of stalling the start.

#include "app/application.h"
#include "app/first_run.h"
#include "platform/paths.h"
#include "platform/scripted_prompts.h"
#include "platform/text_file.h"
#include "test_home.h"

#include <Qsci/qscilexerhtml.h>

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

using namespace kestrava;

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    // The toolkit's own buttons and file dialogs, and QScintilla's texts, are French.
    void theToolkitSpeaksFrench()
    {
        setUpApplication();
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Annuler"));
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QString("Enregistrer"));

        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto label = [&](const char *name) {
            const QLabel *found = dialog.findChild<QLabel *>(QLatin1String(name));
            return found ? found->text() : QString();
        };
        QCOMPARE(label("lookInLabel"), QString("Voir dans :"));
        QCOMPARE(label("fileNameLabel"), QString("&Nom de fichier :"));
        QCOMPARE(label("fileTypeLabel"), QString("Fichiers de type :"));

        QsciLexerHTML html;
        QCOMPARE(html.description(QsciLexerHTML::HTMLComment), QString("Commentaire HTML"));
    }

    // The toolkit appends a display name to every window title once one is set: the captions are to
    // be Kestrava's own. Seen on a real X server, when there is one to start.
    void captionsAreKestravasOwn()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
        if (xvfb.isEmpty() || xwininfo.isEmpty())
            QSKIP("needs Xvfb and xwininfo");
        QProcess server;
        server.start(xvfb, { "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24" });
        QVERIFY(server.waitForStarted(10000));
        QByteArray number;
        const QDeadlineTimer serverUp(15000);
        while (!number.contains('\n') && !serverUp.hasExpired() && server.state() == QProcess::Running) {
            server.waitForReadyRead(200);
            number += server.readAllStandardOutput();
        }
        if (number.trimmed().isEmpty())
            QSKIP("Xvfb did not start");
        const QString display = ":" + QString::fromLatin1(number.trimmed());

        QProcess program;
        QStringList environment = m_home->environment();
        environment.removeIf(
            [](const QString &entry) { return entry.startsWith("QT_QPA_PLATFORM=") || entry.startsWith("DISPLAY="); });
        environment << "QT_QPA_PLATFORM=xcb"
                    << "DISPLAY=" + display;
        program.setEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(qEnvironmentVariable("KESTRAVA_PROGRAM"), {});
        QVERIFY(program.waitForStarted(10000));
        const auto windows = [&] {
            QProcess list;
            list.start(xwininfo, { "-display", display, "-root", "-tree" });
            list.waitForFinished(10000);
            return QString::fromUtf8(list.readAllStandardOutput());
        };
        QString tree;
        const QDeadlineTimer shown(60000);
        while (!(tree = windows()).contains("\"Kestrava - Sans Titre.htm") && !shown.hasExpired())
            QTest::qWait(100);
        program.kill();
        program.waitForFinished(10000);
        server.terminate();
        server.waitForFinished(10000);
        QVERIFY2(tree.contains("\"Kestrava - Sans Titre.htm\":"), qPrintable(tree));
    }

    // Every file of the command line opens on the first start, names relative to the working folder,
    // names that look like the toolkit's options too after "--" or after a file.
    void theFirstStartOpensEveryFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("opened"); // below the home folder
        QTest::newRow("three files") << QStringList { "a.html", "sous/b.php", "c.css" }
                                     << QStringList { "a.html", "sous/b.php", "c.css" };
        QTest::newRow("after --") << QStringList { "--", "-reverse" } << QStringList { "-reverse" };
        QTest::newRow("after a file") << QStringList { "a.html", "-reverse" } << QStringList { "a.html", "-reverse" };
        QTest::newRow("an option of the toolkit, then files")
            << QStringList { "-style", "fusion", "c.css", "-reverse" } << QStringList { "c.css", "-reverse" };
    }

    void theFirstStartOpensEveryFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, opened);
        const QString home = m_home->path();
        QVERIFY(QDir().mkpath(home + "/sous"));
        for (const char *name : { "a.html", "sous/b.php", "c.css", "-reverse", "fusion" })
            QVERIFY(writeFileAtomically(home + "/" + name, name));
        QCOMPARE(runKestrava(arguments, home), 0);

        // Each file opened went to the recent files.
        const SettingsKey key(paths::settingsFile());
        QStringList recent;
        for (int k = 1; k <= 10; ++k) {
            if (const QString entry = key.read(QStringLiteral("f%1").arg(k)); !entry.isEmpty())
                recent.prepend(entry);
        }
        QStringList expected;
        for (const QString &name : opened)
            expected.append(home + "/" + name);
        QCOMPARE(recent, expected);
    }

    // A fresh profile has every data folder from the first start: saving a template, a colour scheme,
    // a correction or a user list finds its folder.
    void aFreshProfileHasItsDataFolders()
    {
        QCOMPARE(runKestrava({}, m_home->path()), 0);
        for (const char *folder : { "modele", "couleurs", "Corrections", "template", "extensions" })
            QVERIFY2(QFileInfo(m_home->dataHome() + "/Kestrava/" + folder).isDir(), folder);
    }

    void anUnusableSettingsFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray garbage(200000, '\0');
        QRandomGenerator random(16);
        for (char &c : garbage)
            c = char(random.bounded(256));
        QTest::newRow("garbage") << garbage;
        QTest::newRow("a section never closed") << QByteArray("[General\ncc=1\nligne=1\n");
        QByteArray huge;
        const QByteArray line = "cle=une valeur comme une autre, qui se répète encore et encore\n";
        huge.reserve(17 * 1024 * 1024 + line.size());
        huge += "[General]\n";
        while (huge.size() <= kLargestSettingsFile)
            huge += line;
        QTest::newRow("larger than 16 MB") << huge;
    }

    // Set aside whole under a new name, the user told in French, and the start goes on as a first run,
    // at once.
    void anUnusableSettingsFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        const QString file = paths::settingsFile();
        QVERIFY(writeFileAtomically(file, content));
        ScriptedPrompts prompts;
        prompts.answer(Button::Ok);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(setAsideUnusableSettings(file, prompts), SettingsCheck::SetAside);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));

        QVERIFY(!QFileInfo::exists(file));
        const QStringList aside = QDir(paths::configDir()).entryList({ "Kestrava.conf.illisible-*" }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(paths::configDir() + "/" + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == content);

        QCOMPARE(prompts.asked().size(), 1);
        const ScriptedPrompts::Asked &told = prompts.asked().first();
        QCOMPARE(told.title, QString("Kestrava"));
        QCOMPARE(told.icon, MessageIcon::Warning);
        QVERIFY2(told.text.contains("illisible ou trop volumineux") && told.text.contains(aside.first())
                && told.text.contains("première exécution"),
            qPrintable(told.text));

        const SettingsKey key(file);
        QVERIFY(isFirstRun(key));
        seedDefaults(key);
        QCOMPARE(key.read("cc"), QString("1"));
    }

    void aUsableSettingsFileIsLeftAlone()
    {
        const QString file = paths::settingsFile();
        ScriptedPrompts prompts;
        QCOMPARE(setAsideUnusableSettings(file, prompts), SettingsCheck::Usable); // none yet
        const SettingsKey key(file);
        seedDefaults(key);
        key.write("NPolice", "Mono; = [x]");
        QCOMPARE(setAsideUnusableSettings(file, prompts), SettingsCheck::Usable);
        QCOMPARE(key.read("NPolice"), QString("Mono; = [x]"));
        QVERIFY(prompts.asked().isEmpty());
    }

private:
    // Runs the real program until its window is up and it is idle.
    int runKestrava(const QStringList &arguments, const QString &folder)
    {
        QProcess program;
        QStringList environment = m_home->environment();
        environment.append("KESTRAVA_QUIT_WHEN_IDLE=1");
        program.setEnvironment(environment);
        program.setWorkingDirectory(folder);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(qEnvironmentVariable("KESTRAVA_PROGRAM"), arguments);
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    }

    std::unique_ptr<test::TestHome> m_home;
};

QTEST_MAIN(StartUpTest)
#include "tst_start_up.moc"
