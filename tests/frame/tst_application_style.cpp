// The application style is the desktop's style, except that a toolbar's extension button gets its
// picture only when it is drawn: the picture must still be the desktop style's own, and nothing else
// may change (the menus' style keeps building on the desktop's style).

#include "frame/application_style.h"
#include "frame/menu_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace kestrava;

// Installs the application style once, then checks it against a desktop style created afresh from
// its name. That name is stored before the installation, since afterwards QApplication::style()
// returns the wrapper; it then serves both as the expected value and as the key for the style
// factory. The picture rows compare icons at several sizes, and the last test looks for the
// extension button on a real toolbar.
class ApplicationStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_desktopName = QApplication::style()->name();
        ApplicationStyle::install();
        ApplicationStyle::install(); // a second call keeps the first style
    }

    void wrapsTheDesktopStyleOnce()
    {
        auto *style = qobject_cast<ApplicationStyle *>(QApplication::style());
        QVERIFY(style);
        // Had the second install wrapped the first, the base would itself be a proxy and this cast
        // would succeed.
        QVERIFY(!qobject_cast<QProxyStyle *>(style->baseStyle()));
        QCOMPARE(ApplicationStyle::desktopStyleName(), m_desktopName);
        QCOMPARE(XpMenuStyle::instance()->baseStyle()->name(), m_desktopName);
    }

    void pictures_data()
    {
        QTest::addColumn<int>("picture");
        QTest::newRow("horizontal extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical extension") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("other picture") << int(QStyle::SP_DialogOkButton);
    }

    void pictures()
    {
        QFETCH(int, picture);
        const auto which = QStyle::StandardPixmap(picture);
        // The factory hands over ownership. This separate instance gives the expected pictures
        // without passing through the installed style.
        std::unique_ptr<QStyle> desktop(QStyleFactory::create(m_desktopName));
        const QIcon expected = desktop->standardIcon(which);
        const QIcon icon = QApplication::style()->standardIcon(which);
        QCOMPARE(icon.isNull(), expected.isNull());
        for (const int size : { 12, 16, 32 }) {
            QCOMPARE(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
            QCOMPARE(icon.pixmap(size).toImage(), expected.pixmap(size).toImage());
        }
    }

    void aNarrowToolbarShowsItsExtensionButton()
    {
        QToolBar bar;
        for (int n = 0; n < 20; ++n)
            bar.addAction(QStringLiteral("Action %1").arg(n));
        // Twenty actions cannot fit into 80 pixels, so the layout has to overflow and show the
        // button.
        bar.resize(80, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QToolButton *extension = nullptr;
        for (QToolButton *button : bar.findChildren<QToolButton *>()) {
            if (button->objectName() == QLatin1String("qt_toolbar_ext_button"))
                extension = button;
        }
        QVERIFY(extension);
        QVERIFY(extension->isVisible());
        QVERIFY(!extension->icon().isNull());
        QVERIFY(!extension->icon().pixmap(16).isNull());
    }

private:
    QString m_desktopName;
};

QTEST_MAIN(ApplicationStyleTest)
#include "tst_application_style.moc"
