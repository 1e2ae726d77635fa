// The order of the code toolbar's pages: the list logic, then the real pages of the main window as the
// stored "Onglet" values order them at start-up.

#include "insertion/code_toolbar.h"
#include "insertion/page_order.h"
#include "workbench.h"

#include <QTabWidget>
#include <QTest>

using namespace kestrava;

namespace {

// The pages' words in design order, as the settings store them. A word can differ from its tab's
// caption: "Javascript" is shown as "JavaScript".
const QStringList kDesign = { "Html", "Javascript", "Formulaire", "Tableau", "Cadre", "Titre", "Font", "Liste", "Lien",
    "I-Explorer", "Netscape", "Caractère", "Autres", "Personnalisation" };

} // namespace

// Checks the order in three steps: pageorder::apply() on plain lists, then a window restarted with
// stored values, then a new order applied to a window that is already open. Qt Test runs the first
// two once for each row of the matching _data slot.
class PageOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void apply_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("design order") << QStringList { "a", "b", "c", "d" } << QStringList { "a", "b", "c", "d" }
                                      << QStringList { "a", "b", "c", "d" };
        // The values act in turn, value n moving its word to place n: "d" gives d a b c, "c" gives
        // d c a b, and "b" gives d c b a.
        QTest::newRow("reversed") << QStringList { "a", "b", "c", "d" } << QStringList { "d", "c", "b", "a" }
                                  << QStringList { "d", "c", "b", "a" };
        QTest::newRow("first two swapped") << QStringList { "a", "b", "c", "d" } << QStringList { "b", "a", "c", "d" }
                                           << QStringList { "b", "a", "c", "d" };
        // An unknown word or an empty value moves nothing; the later values still act.
        QTest::newRow("unknown word") << QStringList { "a", "b", "c", "d" } << QStringList { "d", "Foo", "a", "" }
                                      << QStringList { "d", "b", "a", "c" };
        // "a" goes to the fourth place and the pages behind it close up to the left.
        QTest::newRow("missing values") << QStringList { "a", "b", "c", "d" } << QStringList { "", "", "", "a" }
                                        << QStringList { "b", "c", "d", "a" };
        QTest::newRow("nothing stored") << QStringList { "a", "b", "c" } << QStringList {}
                                        << QStringList { "a", "b", "c" };
        // If case were ignored, the result would be Lien, Html.
        QTest::newRow("case matters") << QStringList { "Html", "Lien" } << QStringList { "lien", "html" }
                                      << QStringList { "Html", "Lien" };
        // A word stored twice: its last place wins and the page it pushed aside stays pushed.
        QTest::newRow("word twice") << QStringList { "a", "b", "c" } << QStringList { "c", "c", "" }
                                    << QStringList { "a", "c", "b" };
    }

    void apply()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, expected);
        QCOMPARE(pageorder::apply(words, stored), expected);
    }

    // The expected active tab is given by its caption. It is the page named by value 1, or "Html"
    // if value 1 names no page.
    void startUpOrder_data()
    {
        QTest::addColumn<QStringList>("stored"); // "-" leaves the value missing
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("active");

        QStringList swapped = kDesign;
        swapped.swapItemsAt(0, 1);
        QTest::newRow("design order") << kDesign << kDesign << "Html";
        QTest::newRow("Javascript first") << swapped << swapped << "JavaScript";

        QStringList reversed = kDesign;
        std::reverse(reversed.begin(), reversed.end());
        QTest::newRow("reversed") << reversed << reversed << "Personnalisation";

        QStringList unknownFifth = kDesign;
        // The other values name pages already at their design places, so nothing moves, and
        // "Cadre" keeps the fifth place although no value names it.
        unknownFifth[4] = "Foo";
        QTest::newRow("value 5 unknown") << unknownFifth << kDesign << "Html";

        QStringList unknownFirst = swapped;
        unknownFirst[0] = "Foo";
        // Value 2 still moves "Html" to the second place; the active page stays "Html".
        QTest::newRow("value 1 unknown") << unknownFirst << swapped << "Html";

        // Thirteen "-" fill the list up to 14, so values 2 to 14 are absent rather than empty.
        QStringList lienFirst = QStringList { "Lien" } + QStringList(14 - 1, "-");
        QStringList lienOrder = kDesign;
        lienOrder.move(8, 0);
        QTest::newRow("only value 1") << lienFirst << lienOrder << "Lien";
    }

    void startUpOrder()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, order);
        QFETCH(QString, active);
        test::Workbench bench;
        const SettingsKey pages = bench.context.settings.subKey("Onglet");
        for (int n = 1; n <= 14; ++n) {
            // Keys count from 1 and the list from 0. The key is removed to test an absent value,
            // since writing would leave an empty one.
            if (stored.value(n - 1) == "-")
                pages.remove(QString::number(n));
            else
                pages.write(QString::number(n), stored.value(n - 1));
        }
        // The order is read at start-up, so the values have to be in place before the restart, and
        // the toolbar is looked up after it.
        bench.restart();
        auto *toolbar = bench.window->findChild<CodeToolbar *>("codeToolbar");
        QVERIFY(toolbar);
        QCOMPARE(toolbar->pageWords(), order);
        auto *pc = bench.find<QTabWidget>("pc");
        QCOMPARE(pc->count(), 14);
        QCOMPARE(pc->tabText(pc->currentIndex()), active);
        // The pages themselves moved with their tabs.
        for (int i = 0; i < pc->count(); ++i)
            QCOMPARE(pc->widget(i), toolbar->page(order.at(i)));
    }

    // Unlike at start-up, value 1 doesn't choose the active page here: "Autres" comes first, yet
    // "Lien" stays current while its index becomes 1.
    void reapplyKeepsActivePage()
    {
        test::Workbench bench;
        auto *toolbar = bench.window->findChild<CodeToolbar *>("codeToolbar");
        auto *pc = bench.find<QTabWidget>("pc");
        pc->setCurrentWidget(toolbar->page("Lien"));
        // As the options dialog stores a new order: all fourteen words.
        QStringList order = kDesign;
        order.removeOne("Autres");
        order.removeOne("Lien");
        order = QStringList { "Autres", "Lien" } + order;
        const SettingsKey pages = bench.context.settings.subKey("Onglet");
        for (int n = 1; n <= 14; ++n)
            pages.write(QString::number(n), order.at(n - 1));
        toolbar->applyPageOrder();
        QCOMPARE(toolbar->pageWords(), order);
        QCOMPARE(pc->currentWidget(), toolbar->page("Lien"));
    }
};

QTEST_MAIN(PageOrderTest)
#include "tst_page_order.moc"
