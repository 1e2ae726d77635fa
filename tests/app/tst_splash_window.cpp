// The splash window shows its ready-made picture (the sky and the titles) at the window's size, with
// the yellow label over it; a damaged picture would leave a plain blue window instead. It stays above
// every window, so it steps aside while a message of the start-up waits for an answer.

#include "app/splash_window.h"
#include "platform/prompt_service.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

using namespace kestrava;

namespace {

// Channels of two colours differ by at most `tolerance`.
bool near(QColor a, QColor b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

int brightPixels(const QImage &image, const QRect &area)
{
    int bright = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            bright += qGray(image.pixel(x, y)) > 200;
    }
    return bright;
}

} // namespace

class SplashWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void showsThePictureAndTheLabel_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<QString>("label");
        QTest::newRow("first run") << true << QStringLiteral("Première exécution");
        QTest::newRow("later runs") << false << QStringLiteral("Chargement...");
    }

    void showsThePictureAndTheLabel()
    {
        QFETCH(bool, firstRun);
        QFETCH(QString, label);
        TForm5 splash(firstRun);
        QCOMPARE(splash.size(), QSize(382, 209));
        QCOMPARE(splash.la->text(), label);
        QCOMPARE(splash.la->palette().color(QPalette::WindowText), QColor(0xff, 0xd7, 0x00));
        QVERIFY(!splash.la->autoFillBackground());
        QCOMPARE(splash.pr->geometry(), QRect(275, 192, 100, 8));

        const QImage shot = splash.grab().toImage();
        QCOMPARE(shot.size(), QSize(382, 209));
        // The sky runs from the top colour to the bottom one...
        QVERIFY(near(shot.pixelColor(2, 2), QColor(0x1d, 0x3b, 0x6e)));
        QVERIFY(near(shot.pixelColor(2, 206), QColor(0x0b, 0x17, 0x2e)));
        // ...and the titles stand out on it: white "Kestrava", light subtitle, nothing in between.
        QVERIFY(brightPixels(shot, QRect(24, 45, 200, 50)) > 300);
        QVERIFY(brightPixels(shot, QRect(26, 100, 300, 20)) > 100);
        QCOMPARE(brightPixels(shot, QRect(24, 130, 240, 40)), 0);
    }

    // Each step fills one more part of the bar, from the left, up to the whole bar.
    void theBarFillsAsWindowsAreCreated_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("none") << 0;
        QTest::newRow("a quarter") << 11;
        QTest::newRow("most") << 40;
        QTest::newRow("past the end") << 60;
    }

    void theBarFillsAsWindowsAreCreated()
    {
        QFETCH(int, steps);
        TForm5 splash(false);
        for (int k = 0; k < steps; ++k)
            splash.step();
        const int done = std::min(steps, splash.pr->maximum());
        QCOMPARE(splash.pr->value(), done);

        const QImage bar = splash.pr->grab().toImage();
        const QColor filled = splash.pr->palette().color(QPalette::Highlight);
        const QColor empty = splash.pr->palette().color(QPalette::Base);
        const int inner = bar.width() - 2;
        const int edge = 1 + inner * done / splash.pr->maximum();
        const int middle = bar.height() / 2;
        for (int x = 1; x <= inner; ++x)
            QCOMPARE(bar.pixelColor(x, middle), x < edge ? filled : empty);
    }

    void denseScreensGetTheSharperPicture_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("scale");
        QTest::newRow("1") << 1.0 << 1;
        QTest::newRow("1.25") << 1.25 << 1;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2") << 2.0 << 2;
    }

    void denseScreensGetTheSharperPicture()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, scale);
        const QImage image = TForm5::picture(ratio);
        QCOMPARE(image.size(), QSize(382, 209) * scale);
        QCOMPARE(image.devicePixelRatio(), qreal(scale));
        QVERIFY(near(image.pixelColor(2, 2), QColor(0x1d, 0x3b, 0x6e)));
        QVERIFY(near(image.pixelColor(2, image.height() - 3), QColor(0x0b, 0x17, 0x2e)));
        QVERIFY(brightPixels(image, QRect(QPoint(24, 45) * scale, QSize(200, 50) * scale)) > 300 * scale * scale);
    }

    // A file of the command line that cannot be read, during start-up: its message must be where the
    // user can answer it, so the splash (always on top) is out of the way until then, and back after.
    void stepsAsideWhileAMessageWaits()
    {
        TForm5 splash(false);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        DialogPrompts prompts;

        int answered = 0;
        bool seenMeanwhile = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box && box->isVisible());
            seenMeanwhile = seenMeanwhile || splash.isVisible();
            // A second message asked while the first waits.
            QTimer::singleShot(0, [&] {
                auto *inner = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(inner && inner != box);
                seenMeanwhile = seenMeanwhile || splash.isVisible();
                ++answered;
                inner->done(0);
            });
            prompts.message(box, "Kestrava", "Encore", MessageIcon::Information, Button::Ok);
            // The first one still waits: the splash is still aside.
            seenMeanwhile = seenMeanwhile || splash.isVisible();
            ++answered;
            box->done(0);
        });
        prompts.message(
            nullptr, "Fichier inexistant", "Impossible d'ouvrir le fichier", MessageIcon::Error, Button::Ok);
        QCOMPARE(answered, 2);
        QVERIFY(!seenMeanwhile);
        QVERIFY(splash.isVisible());

        // A window that is not modal (the main window showing up) does not move it.
        QWidget other;
        other.show();
        QVERIFY(splash.isVisible());
    }
};

QTEST_MAIN(SplashWindowTest)
#include "tst_splash_window.moc"
