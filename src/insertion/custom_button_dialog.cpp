// The "Bouton personalisé" window: one custom button's name, image and text.

#include "insertion/custom_button_dialog.h"

#include "frame/tool_window.h"
#include "platform/prompt_service.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrava {
namespace {

// The longest side, in pixels, that an icon may have, and also the side of the square preview, so
// an accepted image never has to be shrunk to fit.
constexpr int kLargestImage = 32;

// Every picture format this Qt can read, then bitmaps alone.
QStringList imageFilters()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    // The patterns are joined by spaces inside one pair of brackets, so the first filter shows
    // files of every readable format together instead of one format at a time.
    return { QStringLiteral("Images (%1)").arg(patterns.join(QLatin1Char(' '))), QStringLiteral("Bitmaps (*.bmp)") };
}

} // namespace

// Builds the controls once. The same window serves one edit after another, so the constructor sets
// no slot and no content; editSlot does that for each run.
TForm25::TForm25(CustomButtonStore store, PromptService &prompts, QWidget *parent)
    : QDialog(parent, kToolWindow), m_store(std::move(store)), m_prompts(prompts)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Bouton personalisé"));
    setModal(true);
    resize(420, 380);

    Label1 = new QLabel(QStringLiteral("Nom : "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    nom = new QLineEdit(this);
    nom->setObjectName(QStringLiteral("nom"));
    Label1->setBuddy(nom);

    Label2 = new QLabel(QStringLiteral("Icône : "), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    icone = new QLineEdit(this);
    icone->setObjectName(QStringLiteral("icone"));
    Label2->setBuddy(icone);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    if (SpeedButton1->icon().isNull())
        SpeedButton1->setText(QStringLiteral("..."));

    GroupBox1 = new QGroupBox(QStringLiteral("Aperçu de l'icône"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ico = new QLabel(GroupBox1);
    ico->setObjectName(QStringLiteral("ico"));
    ico->setFixedSize(kLargestImage, kLargestImage);
    // The pixmap is stretched to the label's fixed size: a 16x16 image is shown at twice its size,
    // and one that is not square loses its proportions in the preview.
    ico->setScaledContents(true);
    auto *previewLayout = new QHBoxLayout(GroupBox1);
    previewLayout->addWidget(ico, 0, Qt::AlignCenter);

    Label3 = new QLabel(QStringLiteral("Texte à ajouter lors du clic sur le bouton : "), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    script = new QPlainTextEdit(this);
    script->setObjectName(QStringLiteral("script"));
    script->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label3->setBuddy(script);

    // This label is never seen. It holds the slot number between editSlot, which writes it, and
    // Button1Click, which reads it back through slot() to know where to save.
    num = new QLabel(this);
    num->setObjectName(QStringLiteral("num"));
    num->hide();

    Button1 = new QPushButton(QStringLiteral("A&jouter"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Enter in the text box writes a line break; no button is pressed by surprise.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    auto *fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(nom, 0, 1, 1, 2);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(icone, 1, 1);
    fields->addWidget(SpeedButton1, 1, 2);
    auto *top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(GroupBox1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(Label3);
    column->addWidget(script, 1);
    column->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm25::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm25::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// An absent `button` means a new one. The fields are not emptied here in that case: they are
// already blank because the previous run ended with clearFields, so that call must stay on the way
// out.
int TForm25::editSlot(int slot, const std::optional<CustomButton> &button)
{
    num->setNum(slot);
    if (button) {
        nom->setText(button->name);
        icone->setText(button->icon);
        script->setPlainText(button->script);
    }
    // The window is reused, so the Accepted left by an earlier save is put back to Rejected before
    // the dialog runs again.
    setResult(QDialog::Rejected);
    const int result = m_prompts.runDialog(this);
    hide();
    clearFields();
    // Sent after a cancel as well as after a save, and before the result is returned, so whatever
    // is connected directly has finished its reload when the caller goes on.
    emit closed();
    return result;
}

// Gives 0 before the first editSlot, since the label's text is then empty and toInt turns it into
// 0.
int TForm25::slot() const
{
    return num->text().toInt();
}

void TForm25::SpeedButton1Click()
{
    FileRequest request;
    request.title = QStringLiteral("Choississez une image de 16x16");
    request.filters = imageFilters();
    // The file dialog starts from the icon already entered, but only when that path passes
    // iconFileExists; otherwise the request keeps its default directory.
    if (iconFileExists(icone->text()))
        request.directory = icone->text();
    const FileAnswer answer = m_prompts.openFiles(this, request);
    if (!answer.accepted || answer.files.isEmpty())
        return;
    const QString path = answer.files.first();
    QImageReader reader(path);
    // The image is decoded here, so a file with a picture's extension but unreadable content is
    // turned down at once, with the reader's own error text. The path entered before is cleared as
    // well, and saving then stops until another one is given.
    const QImage image = reader.read();
    if (image.isNull()) {
        ico->hide();
        icone->clear();
        m_prompts.message(this, QStringLiteral("Kestrava"), reader.errorString(), MessageIcon::Error, Button::Ok);
        return;
    }
    ico->setPixmap(QPixmap::fromImage(image));
    // Both sides must keep to the limit: 32x32 is accepted, 33x16 is not. The path goes into
    // `icone` only in this branch; the pixmap was set before the test, which is why the refusal
    // below has to hide the preview.
    if (image.width() <= kLargestImage && image.height() <= kLargestImage) {
        icone->setText(path);
        ico->show();
        return;
    }
    ico->hide();
    icone->clear();
    inform(QStringLiteral("Vous devez choisir une image de 32x32 pixel maximum"));
}

void TForm25::Button1Click()
{
    // The order of the rows decides which message appears. All four conditions are worked out when
    // the array is built, but only the first that holds is reported: with a name, no icon and no
    // text, the user is asked for the icon. The test for an empty path stands before the one for a
    // wrong path, so an empty field gets the more exact message.
    const struct
    {
        QWidget *field;
        bool missing;
        const char *message;
    } checks[] = {
        { nom, nom->text().isEmpty(), "Veuillez entrer le nom" },
        { icone, icone->text().isEmpty(), "Veuillez entrer le chemin de l'icone" },
        { script, script->toPlainText().isEmpty(), "Veuillez entrer le contenu" },
        { icone, !iconFileExists(icone->text()), "Le chemin de l'icone spécifié n'est pas correct" },
    };
    for (const auto &check : checks) {
        if (check.missing) {
            inform(QString::fromUtf8(check.message));
            check.field->setFocus();
            return;
        }
    }
    CustomButton button;
    button.name = nom->text();
    button.icon = icone->text();
    button.script = script->toPlainText();
    if (!m_store.save(slot(), button)) {
        // Kestrava.ini could not be written: say why and keep the dialog, so nothing typed is lost.
        m_prompts.message(this, QStringLiteral("Kestrava"), m_store.errorString(), MessageIcon::Error, Button::Ok);
        return;
    }
    // Reached only once the save has succeeded. It ends the modal run in editSlot with Accepted,
    // and the `closed` signal that follows finds the new definition already stored.
    accept();
}

void TForm25::inform(const QString &text)
{
    m_prompts.message(this, QStringLiteral("Kestrava"), text, MessageIcon::Information, Button::Ok);
}

// Leaves `num` alone, as the next editSlot overwrites it before anything reads it.
void TForm25::clearFields()
{
    nom->clear();
    icone->clear();
    script->clear();
    ico->clear();
}

} // namespace kestrava
