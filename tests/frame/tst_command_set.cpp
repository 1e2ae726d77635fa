// The main window's commands as the user meets them: every button of the left toolbars on show at the
// window's usual sizes, and menus whose items can each be reached by its own keyboard letter.

#include "workbench.h"
#include "workspace/tool_band.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace kestrava;

namespace {

// The letters two items of one menu share by their fixed captions: "&Image..." and "L&igne
// horizontale..." in "&Html" (the letter then moves between them, and Enter runs the one reached).
bool designedClash(const QMenu *menu, const QString &letter)
{
    return menu->objectName() == QLatin1String("Html1") && letter == QLatin1String("I");
}

// The keyboard letter of a caption ("Enregistrer &sous..." gives S), empty when it has none; "&&"
// is a plain ampersand.
QString acceleratorOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

// Every menu reachable from the menu bar, submenus included, with the path that leads to it.
void collectMenus(QMenu *menu, const QString &path, QList<std::pair<QString, QMenu *>> &found)
{
    found.append({ path, menu });
    for (QAction *item : menu->actions()) {
        if (QMenu *sub = item->menu())
            collectMenus(sub, path + QStringLiteral(" > ") + sub->title(), found);
    }
}

} // namespace

class CommandSetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_bench = std::make_unique<test::Workbench>(); }
    void cleanupTestCase() { m_bench.reset(); }

    // No button of the standard and edit toolbars hides behind the toolbar's "»" extension.
    void everyLeftToolbarButtonIsShown_data()
    {
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QSize>("size");
        for (const char *name : { "haut", "bas" }) {
            QTest::addRow("%s at the design size", name) << QString(name) << QSize(792, 546);
            QTest::addRow("%s at 1024 px", name) << QString(name) << QSize(1024, 700);
            QTest::addRow("%s at 1280 px", name) << QString(name) << QSize(1280, 800);
        }
    }

    void everyLeftToolbarButtonIsShown()
    {
        QFETCH(QString, toolbar);
        QFETCH(QSize, size);
        TForm1 &window = *m_bench->window;
        window.resize(size);
        QTRY_COMPARE(window.size(), size);
        QCoreApplication::processEvents();
        auto *bar = window.findChild<QToolBar *>(toolbar);
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        int buttons = 0;
        for (QAction *item : bar->actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            ++buttons;
            QWidget *button = bar->widgetForAction(item);
            QVERIFY2(button, qPrintable(item->text()));
            QVERIFY2(button->isVisible(), qPrintable(item->text() + " is behind the extension"));
            QVERIFY2(bar->rect().contains(button->geometry()), qPrintable(item->text() + " is cut off"));
        }
        QVERIFY(buttons >= 7);
        // The extension button is only there when something overflows.
        for (auto *extension : bar->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
            QVERIFY2(!extension->isVisible(), "the toolbar shows its extension button");
        // The code toolbar keeps the rest of the band, beside the left ones.
        QToolBar *gene = window.control->gene;
        QVERIFY(gene->geometry().left() >= bar->geometry().right());
        QCOMPARE(gene->geometry().right(), window.control->width() - 1);
    }

    // Within one menu, no two items share a keyboard letter.
    void menuLettersAreDistinct_data()
    {
        QTest::addColumn<QMenu *>("menu");
        QList<std::pair<QString, QMenu *>> menus;
        for (QAction *top : m_bench->window->menuBar()->actions()) {
            if (QMenu *menu = top->menu())
                collectMenus(menu, menu->title(), menus);
        }
        for (const auto &[path, menu] : menus)
            QTest::newRow(qPrintable(path)) << menu;
    }

    void menuLettersAreDistinct()
    {
        QFETCH(QMenu *, menu);
        // The recent-files list and the menus filled as they open are filled now.
        emit menu->aboutToShow();
        QHash<QString, QString> taken;
        QStringList clashes;
        for (QAction *item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            const QString caption = item->menu() ? item->menu()->title() : item->text();
            const QString letter = acceleratorOf(caption);
            if (letter.isEmpty())
                continue;
            if (taken.contains(letter) && !designedClash(menu, letter))
                clashes.append(QStringLiteral("%1: \"%2\" and \"%3\"").arg(letter, taken.value(letter), caption));
            else
                taken.insert(letter, caption);
        }
        emit menu->aboutToHide();
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }

    // The menu bar's own letters are distinct too.
    void menuBarLettersAreDistinct()
    {
        QHash<QString, QString> taken;
        for (QAction *top : m_bench->window->menuBar()->actions()) {
            const QString letter = acceleratorOf(top->text());
            if (letter.isEmpty())
                continue;
            QVERIFY2(!taken.contains(letter), qPrintable(top->text() + " and " + taken.value(letter)));
            taken.insert(letter, top->text());
        }
    }

private:
    std::unique_ptr<test::Workbench> m_bench;
};

QTEST_MAIN(CommandSetTest)
#include "tst_command_set.moc"
