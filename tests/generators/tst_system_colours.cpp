// The colour dialog's "Palette système" button asks the desktop's colour chooser through the prompt
// service: a chosen colour is shown as its code and closes the dialog with OK; a cancelled one changes
// nothing.

#include "generators/colour_dialog.h"
#include "generators/colour_picker_service.h"
#include "workbench.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace kestrava;

class SystemColoursTest : public QObject
{
    Q_OBJECT

private slots:
    void chooserAnswers()
    {
        test::Workbench bench;
        TForm39 *dialog = bench.window->findChild<ColourPickerService *>(QStringLiteral("colourPicker"))->dialog();
        QVERIFY(dialog);
        QVERIFY(dialog->SpeedButton1->isEnabled());

        const QString before = dialog->affiche->text();
        bench.prompts.answerColour(std::nullopt);
        dialog->SpeedButton1->click();
        QCOMPARE(dialog->affiche->text(), before);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));

        bench.prompts.answerColour(QColor(0x12, 0xab, 0x34));
        dialog->SpeedButton1->click();
        QCOMPARE(dialog->affiche->text(), QString("#12AB34"));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(bench.prompts.unexpected().isEmpty());
    }
};

QTEST_MAIN(SystemColoursTest)
#include "tst_system_colours.moc"
