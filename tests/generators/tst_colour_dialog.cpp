// TForm39, the colour picker: the palettes' cell colours, pointing and clicking a cell, switching
// palettes, the system chooser; and the key filter of the colour boxes.

#include "frame/colour_code.h"
#include "generators/colour_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

using namespace kestrava;

namespace {

// Drives the colour picker with synthetic mouse and key events and reads the outcome from its code
// label, its preview and its dialog result. Moving over a cell updates the label and the preview,
// while clicking a cell also closes the dialog as accepted, so the chosen code is read from the
// label after closing. The remaining tests take the key filter alone, then the same filter
// attached to a line edit, by typing and by pasting. The move event is sent straight to the cell,
// so the real pointer plays no part.
void pointAt(QWidget *cell)
{
    QMouseEvent move(
        QEvent::MouseMove, QPointF(3, 3), cell->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &move);
}

// Presses and releases at the same inner point as pointAt, well inside a cell of 10 by 14 pixels.
void click(QWidget *cell)
{
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

} // namespace

class ColourDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cellColours_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("code");
        // In this palette blue changes fastest, then red, then green, in steps of 0x33. Cell 100
        // is 2 * 36 + 4 * 6 + 4, so green is 0x66 while red and blue are 0xCC, giving #CC66CC.
        const int safe = int(Palette::Safe);
        QTest::newRow("safe 0") << safe << 0 << "#000000";
        QTest::newRow("safe 1") << safe << 1 << "#000033";
        QTest::newRow("safe 6") << safe << 6 << "#330000";
        QTest::newRow("safe 35") << safe << 35 << "#FF00FF";
        QTest::newRow("safe 36") << safe << 36 << "#003300";
        QTest::newRow("safe 100") << safe << 100 << "#CC66CC";
        QTest::newRow("safe 215") << safe << 215 << "#FFFFFF";
        // The shade palettes use the cell number itself as the intensity of the channels they
        // light: 171 is 0xAB, so blue gives #0000AB, and 200 is 0xC8, so turquoise gives #00C8C8.
        QTest::newRow("rouge 0") << int(Palette::Red) << 0 << "#000000";
        QTest::newRow("rouge 255") << int(Palette::Red) << 255 << "#FF0000";
        QTest::newRow("vert 16") << int(Palette::Green) << 16 << "#001000";
        QTest::newRow("bleu 171") << int(Palette::Blue) << 171 << "#0000AB";
        QTest::newRow("jaune 255") << int(Palette::Yellow) << 255 << "#FFFF00";
        QTest::newRow("violet 10") << int(Palette::Violet) << 10 << "#0A000A";
        QTest::newRow("turquoise 200") << int(Palette::Turquoise) << 200 << "#00C8C8";
        QTest::newRow("gris 128") << int(Palette::Grey) << 128 << "#808080";
    }

    void cellColours()
    {
        QFETCH(int, palette);
        QFETCH(int, cell);
        QFETCH(QString, code);
        QCOMPARE(colourcode::of(palette::cellColour(Palette(palette), cell)), code);
    }

    void pointingShowsTheCode()
    {
        TForm39 dialog;
        QCOMPARE(dialog.objectName(), QString("Form39"));
        QCOMPARE(dialog.windowTitle(), QString("Couleurs"));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog.cellCount(), 216);
        QCOMPARE(dialog.size(), QSize(221, 260));
        QCOMPARE(dialog.affiche->text(), QString("#FFFFFF"));
        // Cells stand 18 to a row, 12 pixels apart across and 16 down. Cell 19 is therefore row 1,
        // column 1, and cell 215, being 11 * 18 + 17, is row 11, column 17.
        QCOMPARE(dialog.cell(19)->geometry(), QRect(12, 16, 10, 14));
        QCOMPARE(dialog.cell(215)->geometry(), QRect(12 * 17, 16 * 11, 10, 14));
        // The entry of the palette on show is disabled, and this one is on show at the start.
        QVERIFY(!dialog.findChild<QAction *>("Palettedesecuritnavigateurs1")->isEnabled());

        // The object name carries the cell's number, so this reaches the cell by name and expects
        // the colour of number 35.
        pointAt(dialog.findChild<QWidget *>("cellule35"));
        QCOMPARE(dialog.affiche->text(), QString("#FF00FF"));
        QCOMPARE(dialog.Acouleur->palette().color(QPalette::Window), QColor(255, 0, 255));
        pointAt(dialog.cell(6));
        QCOMPARE(dialog.affiche->text(), QString("#330000"));
    }

    void clickingACellChooses()
    {
        TForm39 dialog;
        dialog.show();
        pointAt(dialog.cell(1));
        click(dialog.cell(1));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.affiche->text(), QString("#000033"));
    }

    void escapeChoosesNothing()
    {
        TForm39 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        pointAt(dialog.cell(1));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Waits through the event loop, so the test does not depend on the dialog closing within
        // the key event.
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void shades()
    {
        TForm39 dialog;
        // Leaves #FF00FF in the label first, so that the white found after the switch proves a
        // reset and not merely an untouched start value.
        pointAt(dialog.cell(35));
        dialog.findChild<QAction *>("Rouge1")->trigger();
        QCOMPARE(dialog.currentPalette(), Palette::Red);
        QCOMPARE(dialog.cellCount(), 256);
        QCOMPARE(dialog.size(), QSize(197, 316));
        QCOMPARE(dialog.affiche->text(), QString("#FFFFFF"));
        QCOMPARE(dialog.Acouleur->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!dialog.findChild<QAction *>("Rouge1")->isEnabled());
        QVERIFY(dialog.findChild<QAction *>("Palettedesecuritnavigateurs1")->isEnabled());
        QVERIFY(dialog.findChild<QAction *>("Gris1")->isEnabled());
        // Counts the children themselves, not what cellCount reports. Old cells that were only
        // hidden, or still waiting for deletion, would make this 216 + 256 = 472.
        QCOMPARE(dialog.findChildren<QWidget *>(QRegularExpression("^cellule")).size(), 256);
        pointAt(dialog.cell(255));
        QCOMPARE(dialog.affiche->text(), QString("#FF0000"));

        // The chosen palette stays for the next showing.
        dialog.show();
        dialog.hide();
        QCOMPARE(dialog.currentPalette(), Palette::Red);
        // Going back must rebuild the smaller grid as well, leaving none of the 256 shade cells
        // among the children.
        dialog.findChild<QAction *>("Palettedesecuritnavigateurs1")->trigger();
        QCOMPARE(dialog.cellCount(), 216);
        QCOMPARE(dialog.findChildren<QWidget *>(QRegularExpression("^cellule")).size(), 216);
        QVERIFY(dialog.findChild<QAction *>("Rouge1")->isEnabled());
    }

    void systemChooser()
    {
        TForm39 dialog;
        // Without a chooser the button has nothing to open, so it stays disabled until
        // setSystemChooser is called.
        QVERIFY(!dialog.SpeedButton1->isEnabled());
        QCOMPARE(dialog.SpeedButton1->toolTip(), QString("Palette système Windows"));

        // The chooser captures this by reference, so the test changes the answer between two
        // clicks without installing another. Empty stands for a cancelled choice.
        std::optional<QColor> answer;
        int asked = 0;
        dialog.setSystemChooser([&](QWidget *, const QColor &) {
            ++asked;
            return answer;
        });
        QVERIFY(dialog.SpeedButton1->isEnabled());
        dialog.show();
        pointAt(dialog.cell(36));
        dialog.SpeedButton1->click(); // cancelled: the dialog stays as it was
        // A cancelled choice leaves no other trace, so the counter is what proves that the click
        // reached the chooser.
        QCOMPARE(asked, 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.affiche->text(), QString("#003300"));

        answer = QColor(0x12, 0xab, 0xef);
        // An accepted system colour behaves like a clicked cell: its code, in upper case, goes to
        // the label and the dialog closes.
        dialog.SpeedButton1->click();
        QCOMPARE(dialog.affiche->text(), QString("#12ABEF"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // empty: refused
        QTest::newRow("digit 0") << "0"
                                 << "0";
        QTest::newRow("digit 9") << "9"
                                 << "9";
        QTest::newRow("hash") << "#"
                              << "#";
        QTest::newRow("a turns upper") << "a"
                                       << "A";
        QTest::newRow("f turns upper") << "f"
                                       << "F";
        QTest::newRow("A") << "A"
                           << "A";
        QTest::newRow("F") << "F"
                           << "F";
        QTest::newRow("g") << "g"
                           << "";
        QTest::newRow("G") << "G"
                           << "";
        QTest::newRow("space") << " "
                               << "";
        QTest::newRow("minus") << "-"
                               << "";
        // This row and the next hold characters outside ASCII, which Unicode also classes as
        // letters. The second even looks like a hexadecimal digit, so the filter has to go by
        // exact characters.
        QTest::newRow("accented e") << "é"
                                    << "";
        QTest::newRow("fullwidth A") << "Ａ"
                                     << "";
    }

    void keyFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        const std::optional<QChar> result = colourcode::keep(typed.at(0));
        // A refusal is an empty optional, turned into an empty string to match the column.
        QCOMPARE(result ? QString(*result) : QString(), kept);
    }

    void typingIntoAColourBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower case code") << "#a0f9c3"
                                         << "#A0F9C3";
        // Refused keys vanish without ending the entry: g, space and z are dropped, leaving "#1".
        QTest::newRow("refused keys") << "#g 1z"
                                      << "#1";
        QTest::newRow("eighth character refused") << "#123456a"
                                                  << "#123456";
        QTest::newRow("backspace") << "#12\b3"
                                   << "#13";
    }

    void typingIntoAColourBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit box;
        makeColourBox(&box);
        QCOMPARE(box.maxLength(), 7);
        for (const QChar c : typed) {
            // The rows write the Backspace key as \b, which has to be sent as a key and not as
            // text. In "#12\b3" it removes the 2, so the box ends with "#13".
            if (c == QLatin1Char('\b'))
                QTest::keyClick(&box, Qt::Key_Backspace);
            else
                QTest::keyClicks(&box, QString(c));
        }
        QCOMPARE(box.text(), shown);
    }

    void pastingIntoAColourBox()
    {
        QLineEdit box;
        makeColourBox(&box);
        QGuiApplication::clipboard()->setText("#ab12cd");
        box.paste();
        QCOMPARE(box.text(), QString("#AB12CD"));
        box.clear();
        // A paste is taken or refused whole. Filtered letter by letter, this word would leave its
        // final e, a valid hexadecimal digit, in the box.
        QGuiApplication::clipboard()->setText("rouge");
        box.paste();
        QCOMPARE(box.text(), QString());
    }
};

QTEST_MAIN(ColourDialogTest)
#include "tst_colour_dialog.moc"
