// The source folders' layers: a file includes headers of its own folder or of a lower layer, and a
// feature folder reaches another feature only through the shared services below them. The main window's
// header is included by the main window itself and by the composition in app/ only.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Lower number, lower layer. Folders of the same number above the workspace are features: each is its
// own island.
const QMap<QString, int> &layers()
{
    static const QMap<QString, int> table {
        { QStringLiteral("platform"), 0 },
        { QStringLiteral("frame"), 1 },
        { QStringLiteral("workspace"), 2 },
        { QStringLiteral("editing"), 3 },
        { QStringLiteral("insertion"), 3 },
        { QStringLiteral("generators"), 3 },
        { QStringLiteral("projects"), 3 },
        { QStringLiteral("options"), 3 },
        { QStringLiteral("ftp"), 3 },
        { QStringLiteral("web"), 3 },
        { QStringLiteral("tools"), 3 },
        { QStringLiteral("app"), 4 },
    };
    return table;
}
constexpr int kFeatures = 3;

// Where the main window is assembled: the only files besides the window itself that may include it.
bool mayIncludeMainWindow(const QString &file)
{
    return file.startsWith(QLatin1String("app/")) || file.startsWith(QLatin1String("workspace/main_window."));
}

// One line per include that breaks the rules, for a map of file (relative to src/) to its text.
QStringList violations(const QMap<QString, QString> &files)
{
    static const QRegularExpression include(
        QStringLiteral(R"re(^\s*#\s*include\s*"([^"/]+)/([^"]+)")re"), QRegularExpression::MultilineOption);
    QStringList found;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString folder = file.key().section(QLatin1Char('/'), 0, 0);
        if (!layers().contains(folder)) {
            found.append(file.key() + QStringLiteral(": folder without a layer"));
            continue;
        }
        const int own = layers().value(folder);
        for (auto match = include.globalMatch(file.value()); match.hasNext();) {
            const auto m = match.next();
            const QString target = m.captured(1);
            const QString header = target + QLatin1Char('/') + m.captured(2);
            if (!layers().contains(target))
                continue; // a library's header
            const int theirs = layers().value(target);
            if (theirs > own)
                found.append(file.key() + QStringLiteral(" includes the higher layer's ") + header);
            else if (own == kFeatures && theirs == kFeatures && target != folder)
                found.append(file.key() + QStringLiteral(" includes another feature's ") + header);
            if (header == QLatin1String("workspace/main_window.h") && !mayIncludeMainWindow(file.key()))
                found.append(file.key() + QStringLiteral(" includes the main window"));
        }
    }
    return found;
}

} // namespace

class LayersTest : public QObject
{
    Q_OBJECT

private slots:
    void rulesCatchPlantedIncludes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("breaks");

        QTest::newRow("own folder") << "editing/a.cpp"
                                    << "#include \"editing/b.h\"\n"
                                    << false;
        QTest::newRow("lower layer") << "editing/a.cpp"
                                     << "#include \"workspace/document_slots.h\"\n"
                                     << false;
        QTest::newRow("library") << "platform/a.cpp"
                                 << "#include <QWidget>\n#include \"Qsci/qsciscintilla.h\"\n"
                                 << false;
        QTest::newRow("platform reaches up") << "platform/a.cpp"
                                             << "#include \"frame/command_set.h\"\n"
                                             << true;
        QTest::newRow("workspace reaches a feature")
            << "workspace/a.cpp"
            << "#include <QString>\n  #  include \"insertion/code_toolbar.h\"\n"
            << true;
        QTest::newRow("workspace reaches app") << "workspace/a.cpp"
                                               << "#include \"app/about_dialog.h\"\n"
                                               << true;
        QTest::newRow("feature to feature") << "editing/a.cpp"
                                            << "#include \"generators/colour_dialog.h\"\n"
                                            << true;
        QTest::newRow("app assembles features") << "app/a.cpp"
                                                << "#include \"generators/colour_dialog.h\"\n"
                                                << false;
        QTest::newRow("main window outside the composition") << "insertion/a.h"
                                                             << "#include \"workspace/main_window.h\"\n"
                                                             << true;
        QTest::newRow("main window in the composition") << "app/a.cpp"
                                                        << "#include \"workspace/main_window.h\"\n"
                                                        << false;
        QTest::newRow("unknown folder") << "gadgets/a.cpp"
                                        << "\n"
                                        << true;
    }

    void rulesCatchPlantedIncludes()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, breaks);
        const QStringList found = violations({ { file, text } });
        QCOMPARE(found.size(), breaks ? 1 : 0);
    }

    void sourcesKeepTheirLayers()
    {
        const QDir src(QStringLiteral(KESTRAVA_SOURCE_DIR "/src"));
        QMap<QString, QString> files;
        QDirIterator it(
            src.path(), { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            files.insert(src.relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
        }
        // The whole tree is read: a few dozen files at least in every layer below the features.
        QVERIFY(files.size() > 50);
        const QStringList found = violations(files);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(LayersTest)
#include "tst_layers.moc"
