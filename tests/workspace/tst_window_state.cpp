// The main window's stored state: size, maximised state, side panel and toolbars across a restart, and
// the switches of the "Affichage" menu.

#include "frame/menu_style.h"
#include "platform/editor.h"
#include "workbench.h"
#include "workspace/document_slots.h"
#include "workspace/tool_band.h"
#include "workspace/window_state.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace kestrava;

namespace {

// A chosen menu item as the menu's style draws it.
QImage drawnItem(QMenu *menu)
{
    QImage image(120, 24, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Filling it gives whatever the style leaves unpainted a
    // fixed colour, so two images can be compared pixel by pixel.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    QStyleOptionMenuItem item;
    // initFrom() takes state, palette, font and rectangle from the menu, so it must come before
    // the fields set below or it would overwrite them.
    item.initFrom(menu);
    item.rect = image.rect();
    item.text = QStringLiteral("Fermer");
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.state |= QStyle::State_Selected | QStyle::State_Enabled;
    // The style is asked to draw directly, so the menu need not be open. Size, text and selection
    // are fixed, which leaves the menu's current style as what sets two drawings apart.
    menu->style()->drawControl(QStyle::CE_MenuItem, &item, &painter, menu);
    return image;
}

} // namespace

class WindowStateTest : public QObject
{
    Q_OBJECT

private slots:
    // A bench is built before each test function and each data row, and cleanup() drops it
    // afterwards, even when a check failed.
    void init() { m_bench = std::make_unique<test::Workbench>(); }
    void cleanup() { m_bench.reset(); }

    void firstRunKeepsTheDesignSize()
    {
        QCOMPARE(m_bench->window->size(), QSize(792, 546));
        QVERIFY(!m_bench->window->isMaximized());
        // Here "menu" is the side panel and "control" the band that holds the toolbars; neither is
        // the menu bar.
        QVERIFY(m_bench->window->menu->isVisible());
        QVERIFY(m_bench->window->control->isVisible());
    }

    void sizesPanelAndToolbarsRoundTrip()
    {
        TForm1 *window = m_bench->window.get();
        window->resize(900, 640);
        window->setSidePanelWidth(260);
        window->action("barreEdition")->trigger();
        window->action("Explorateurdefichiers1")->trigger();
        // Closing the window is what stores its size and layout, so the keys are read only after
        // this call.
        QVERIFY(window->close());
        const SettingsKey &key = m_bench->context.settings;
        QCOMPARE(key.readInteger("largeur"), std::optional<int>(900));
        QCOMPARE(key.readInteger("hauteur"), std::optional<int>(640));
        // The panel was hidden before closing, yet its width is stored as 260 and not 0. Whether
        // it is shown is kept apart, under "menu".
        QCOMPARE(key.readInteger("FExplorateur"), std::optional<int>(260));
        QCOMPARE(key.read("max"), QString("0"));
        QCOMPARE(key.read("BarreOutilsE"), QString("0"));
        QCOMPARE(key.read("BarreOutilsS"), QString("1"));
        QCOMPARE(key.read("menu"), QString("0"));

        m_bench->restart();
        // The window is fetched again after each restart instead of reusing the pointer taken
        // before it.
        window = m_bench->window.get();
        QCOMPARE(window->size(), QSize(900, 640));
        QVERIFY(window->menu->isHidden());
        // isHidden() reports whether the toolbar itself was hidden, whatever the state of its
        // parents. "bas" goes with the edit toolbar, stored as "0", and "haut" with the standard
        // one, stored as "1".
        QVERIFY(window->control->bas->isHidden());
        QVERIFY(!window->control->haut->isHidden());
        window->action("Explorateurdefichiers1")->trigger();
        // The width returns only once the layout has run, so the check retries while events are
        // processed.
        QTRY_COMPARE(window->sidePanelWidth(), 260);
    }

    // A hidden side panel keeps the width the user left it at, through the window's own layout, a
    // quit and a restart, however it was hidden.
    void hiddenPanelKeepsItsWidth_data()
    {
        QTest::addColumn<QString>("hide");
        // Both actions switch the same panel, and each row uses its action to hide it and, after
        // two restarts, to show it again.
        QTest::newRow("from the menu") << QString("Explorateurdefichiers1");
        QTest::newRow("from the toolbar button") << QString("Explorateur");
    }

    void hiddenPanelKeepsItsWidth()
    {
        QFETCH(QString, hide);
        TForm1 *window = m_bench->window.get();
        window->setSidePanelWidth(300);
        // Waits until the panel really has the width, so that hiding it starts from 300 and not
        // from a layout still pending.
        QTRY_COMPARE(window->menu->width(), 300);
        window->action(hide.toLatin1())->trigger();
        QVERIFY(window->menu->isHidden());
        // The window lays itself out again while the panel is hidden.
        window->resize(860, 600);
        // Delivers the resize and layout events while the panel is hidden. Closing at once would
        // skip the very step that could lose the width.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(window->close());
        QCOMPARE(m_bench->context.settings.readInteger("FExplorateur"), std::optional<int>(300));

        // Started with the panel hidden, it is stored and shown again at its width.
        m_bench->restart();
        window = m_bench->window.get();
        QVERIFY(window->menu->isHidden());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // This second close happens in a run where the panel was never shown, so the 300 must come
        // from the stored value and not from a measured width.
        QVERIFY(window->close());
        QCOMPARE(m_bench->context.settings.readInteger("FExplorateur"), std::optional<int>(300));
        m_bench->restart();
        window = m_bench->window.get();
        window->action(hide.toLatin1())->trigger();
        QVERIFY(!window->menu->isHidden());
        QTRY_COMPARE(window->menu->width(), 300);
    }

    void maximisedWindowIgnoresTheStoredSize()
    {
        m_bench->window->showMaximized();
        QTRY_VERIFY(m_bench->window->isMaximized());
        QVERIFY(m_bench->window->close());
        QCOMPARE(m_bench->context.settings.read("max"), QString("1"));
        // Written after the close, so the window cannot overwrite it. If the stored size were used
        // despite "max" being "1", returning to normal would give a width of 300 instead of 792.
        m_bench->context.settings.writeInteger("largeur", 300);
        m_bench->restart();
        QTRY_VERIFY(m_bench->window->isMaximized());
        m_bench->window->showNormal();
        QTRY_COMPARE(m_bench->window->size(), QSize(792, 546));
    }

    void hidingEveryToolbarHidesTheBand()
    {
        TForm1 *window = m_bench->window.get();
        // The band disappears only as a result of its toolbars being hidden one by one, and
        // showing any one of them must bring it back.
        for (const char *name : { "barreStandard", "barreEdition", "barreCode" })
            window->action(name)->trigger();
        QVERIFY(window->control->isHidden());
        window->action("barreCode")->trigger();
        QVERIFY(window->control->isVisible());
        // With the two other toolbars hidden, the code toolbar moves to the left end at x = 1.
        // Once the standard one is shown again it makes room and stands at x = 245.
        QCOMPARE(window->control->gene->x(), 1);
        window->action("barreStandard")->trigger();
        QCOMPARE(window->control->gene->x(), 245);
        QCOMPARE(window->control->haut->pos(), QPoint(11, 2));
        // Both menus show the toolbars' visibility when they open.
        emit window->maffiche->aboutToShow();
        QVERIFY(window->action("barreStandard")->isChecked());
        QVERIFY(!window->action("barreEdition")->isChecked());
    }

    void viewSwitchesWriteTheirValues_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("value");
        QTest::newRow("code colouring") << "Codecouleur1"
                                        << "cc";
        QTest::newRow("line numbers") << "Lignesnumerotees1"
                                      << "ligne";
        QTest::newRow("vertical line") << "Ligneverticale1"
                                       << "ligneV";
        QTest::newRow("full screen") << "Pleinecran1"
                                     << "pe";
    }

    void viewSwitchesWriteTheirValues()
    {
        QFETCH(QString, action);
        QFETCH(QString, value);
        QAction *item = m_bench->window->action(action.toLatin1().constData());
        // The starting state is read rather than assumed, so the test holds for switches that
        // start on or off. One that starts checked must store "0" at the first trigger and "1" at
        // the second.
        const bool wasChecked = item->isChecked();
        item->trigger();
        QCOMPARE(m_bench->context.settings.read(value), QString(wasChecked ? "0" : "1"));
        item->trigger();
        QCOMPARE(m_bench->context.settings.read(value), QString(wasChecked ? "1" : "0"));
    }

    void lineNumbersAndFullScreenApplyAtOnce()
    {
        TForm1 *window = m_bench->window.get();
        Editor *editor = window->documents().activeEditor();
        // Margin 0 shows the line numbers; a width of 0 hides them. The same open editor is
        // checked again after the switch, with no restart between.
        QVERIFY(editor->marginWidth(0) > 0);
        window->action("Lignesnumerotees1")->trigger();
        QCOMPARE(editor->marginWidth(0), 0);

        window->action("Pleinecran1")->trigger();
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QTRY_VERIFY(window->isMaximized());
        window->action("Pleinecran1")->trigger();
        QVERIFY(!window->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Qt hides a window when its flags change, so it has to be shown again after leaving full
        // screen. Without that the window would vanish.
        QVERIFY(window->isVisible());
    }

    void storedFullScreenAndEditorValuesApplyAtStart()
    {
        const SettingsKey &key = m_bench->context.settings;
        key.write("pe", "1");
        key.write("ligne", "0");
        key.write("tabulation", "8");
        // Text where a number is expected must not stop the start-up or keep the other values from
        // being applied.
        key.write("ptaille", "pas un nombre");
        m_bench->restart();
        QVERIFY(m_bench->window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(m_bench->window->action("Pleinecran1")->isChecked());
        QVERIFY(!m_bench->window->action("Lignesnumerotees1")->isChecked());
        Editor *editor = m_bench->window->documents().activeEditor();
        QCOMPARE(editor->tabWidth(), 8);
        QCOMPARE(editor->marginWidth(0), 0);
    }

    void tabAndMenuStylesLookDifferent()
    {
        TForm1 *window = m_bench->window.get();
        QTabBar *bar = window->p->tabBar();
        QCOMPARE(bar->styleSheet(), QString());
        window->action("Bouton1")->trigger();
        QCOMPARE(m_bench->context.settings.read("typeonglet"), QString("2"));
        // The two button styles are told apart by their style sheets alone, while ordinary tabs
        // have an empty one. All three must differ.
        const QString buttons = bar->styleSheet();
        window->action("BoutonPlat1")->trigger();
        const QString flat = bar->styleSheet();
        QVERIFY(!buttons.isEmpty() && !flat.isEmpty() && buttons != flat);
        // "1" and an absent value both give ordinary tabs.
        m_bench->context.settings.remove("typeonglet");
        // Reads the settings again and applies them to the open window, so the removed value takes
        // effect without a restart.
        m_bench->window->state().applyWindowOptions();
        QCOMPARE(bar->styleSheet(), QString());

        QVERIFY(qobject_cast<XpMenuStyle *>(window->menuBar()->style())); // "xp" by default
        window->action("Standard1")->trigger();
        QCOMPARE(m_bench->context.settings.read("Tmenu"), QString("std"));
        QVERIFY(!qobject_cast<XpMenuStyle *>(window->menuBar()->style()));
        // The choice has to reach the context menu as well as the menu bar, since each is given
        // its style separately.
        QVERIFY(!qobject_cast<XpMenuStyle *>(window->PopupMenu1->style()));
        // The two styles draw a chosen menu item differently.
        const QImage standard = drawnItem(window->PopupMenu1);
        window->action("XP1")->trigger();
        QVERIFY(qobject_cast<XpMenuStyle *>(window->PopupMenu1->style()));
        QVERIFY(drawnItem(window->PopupMenu1) != standard);
    }

    void viewChecksFollowTheKey()
    {
        const SettingsKey &key = m_bench->context.settings;
        key.write("typeonglet", "3");
        key.write("Tmenu", "std");
        key.write("cc", "0");
        key.write("pe", "autre"); // leaves the mark alone
        TForm1 *window = m_bench->window.get();
        // The keys were changed behind the window's back, so the marks are stale until the menu is
        // about to open and reads them again.
        emit window->findChild<QMenu *>("Affichage1")->aboutToShow();
        QVERIFY(window->action("BoutonPlat1")->isChecked());
        QVERIFY(window->action("Standard1")->isChecked());
        QVERIFY(!window->action("Codecouleur1")->isChecked());
        QVERIFY(!window->action("Pleinecran1")->isChecked());
        // No key was written for the panel; it is visible in a first run, and its mark has to
        // agree.
        QVERIFY(window->action("Explorateurdefichiers1")->isChecked());
    }

    void explorerButtonHint()
    {
        TForm1 *window = m_bench->window.get();
        QToolButton *button = window->findChild<QToolButton *>("boutonExplorateur");
        QVERIFY(button);
        // The hint names what the next click will do, not the present state: hide while the panel
        // is shown, show once it is hidden.
        QCOMPARE(button->toolTip(), QString("Cacher l'explorateur"));
        button->click();
        QVERIFY(window->menu->isHidden());
        QCOMPARE(button->toolTip(), QString("Afficher l'explorateur"));
    }

private:
    // Owns the window and the settings under test. It lives for a single test, and restart() is
    // called on it to start the window again with the stored settings.
    std::unique_ptr<test::Workbench> m_bench;
};

QTEST_MAIN(WindowStateTest)
#include "tst_window_state.moc"
