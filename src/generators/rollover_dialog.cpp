// The "Générateur de Roll Over" window.

#include "generators/rollover_dialog.h"

#include "generators/generator_dialog.h"

#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "frame/themed_icon.h"
#include "frame/tool_window.h"
#include "generators/rollover.h"
#include "platform/prompt_service.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrava {
namespace {

// The demonstration's two pictures: one button at rest, and lit while the mouse is over it.
QPixmap demonstrationPicture(bool lit)
{
    // Both states have the same size, so swapping them does not move anything around them.
    QPixmap picture(112, 36);
    // A new QPixmap holds undefined pixels; the fill also leaves the corners outside the rounded
    // shape see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs straight down over the full 36 pixels of height, from the lighter colour
    // to the darker one.
    QLinearGradient face(0, 0, 0, 36);
    face.setColorAt(0, lit ? QColor(255, 196, 92) : QColor(120, 150, 200));
    face.setColorAt(1, lit ? QColor(230, 120, 20) : QColor(50, 80, 140));
    painter.setPen(QPen(lit ? QColor(150, 70, 0) : QColor(30, 50, 100), 1.5));
    painter.setBrush(face);
    // The one-pixel inset leaves room for the outline: half of the 1.5 pen, 0.75, falls outside
    // the rectangle and still fits in the picture.
    painter.drawRoundedRect(QRectF(1, 1, 110, 34), 8, 8);
    // An arrow that points forward once lit.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The arrow is 10 wide, so it spans 12 to 22 at rest and 16 to 26 when lit, both clear of the
    // caption that starts at 30.
    const qreal x = lit ? 16 : 12;
    painter.drawPolygon(QPolygonF({ { x, 11 }, { x + 10, 18 }, { x, 25 } }));
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(lit);
    painter.setFont(font);
    // The arrow was drawn with no pen, and text is drawn with the pen, so one has to be set again
    // here.
    painter.setPen(Qt::white);
    painter.drawText(QRectF(30, 0, 78, 36), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Accueil"));
    return picture;
}

QToolButton *browseButton(QWidget *parent, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIcon(themedIcon(QStringLiteral("document-open")));
    // An icon theme may lack this icon; the dots keep the button from being blank.
    if (button->icon().isNull())
        button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Parcourir"));
    return button;
}

} // namespace

TForm4::TForm4(PromptService &prompts, QWidget *parent) : QDialog(parent, kToolWindow), m_prompts(prompts)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Générateur de Roll Over"));
    // Without tracking, Qt sends move events only while a mouse button is held, and the
    // demonstration reacts to plain hovering.
    setMouseTracking(true);

    img1 = new QLineEdit(this);
    img1->setObjectName(QStringLiteral("img1"));
    SpeedButton2 = browseButton(this, "SpeedButton2");
    urldes = new QLineEdit(this);
    urldes->setObjectName(QStringLiteral("urldes"));
    img2 = new QLineEdit(this);
    img2->setObjectName(QStringLiteral("img2"));
    SpeedButton3 = browseButton(this, "SpeedButton3");
    target = new QComboBox(this);
    target->setObjectName(QStringLiteral("target"));
    target->setEditable(true);
    target->addItems(rollover::targets());
    // Filling an empty combo box selects its first item, so the selection and the text are cleared
    // afterwards. The box then starts blank, which code() treats like "Aucun".
    target->setCurrentIndex(-1);
    target->setEditText(QString());

    const auto withButton = [](QLineEdit *box, QToolButton *button) {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(box, 1);
        row->addWidget(button);
        return row;
    };
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Image par defaut : "), withButton(img1, SpeedButton2));
    form->addRow(QStringLiteral("Lien de destination : "), urldes);
    form->addRow(QStringLiteral("Image affichée au passage de la souris : "), withButton(img2, SpeedButton3));
    form->addRow(QStringLiteral("Cible : "), target);

    exemple = new QGroupBox(QStringLiteral("Exemple"), this);
    exemple->setObjectName(QStringLiteral("exemple"));
    exemple->setMouseTracking(true);
    im1 = new QLabel(exemple);
    im1->setObjectName(QStringLiteral("im1"));
    im1->setPixmap(demonstrationPicture(false));
    im2 = new QLabel(exemple);
    im2->setObjectName(QStringLiteral("im2"));
    im2->setPixmap(demonstrationPicture(true));
    auto *place = new QGridLayout(exemple);
    place->setContentsMargins(24, 16, 24, 16);
    // Both labels share one grid cell, so the lit picture appears exactly where the resting one
    // was. One of them is visible at a time.
    place->addWidget(im1, 0, 0, Qt::AlignCenter);
    place->addWidget(im2, 0, 0, Qt::AlignCenter);
    // Labels and group get their own move events, which the dialog's mouseMoveEvent() would not
    // see first; the filter lets eventFilter() decide before they do.
    for (QWidget *watched :
        { static_cast<QWidget *>(im1), static_cast<QWidget *>(im2), static_cast<QWidget *>(exemple) }) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    // Sets the resting state that showAtRest() later returns to.
    im2->hide();

    ro = new QPlainTextEdit(this);
    ro->setObjectName(QStringLiteral("ro"));
    // The box belongs to no layout and stays hidden; it just holds the generated text.
    ro->hide();

    Button1 = new QPushButton(QStringLiteral("&Générer"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Fermer"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    QHBoxLayout *buttons = buttonRow({ Button1, Button2 });

    auto *top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(exemple);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Each browse button is bound to the box beside it, and browse() writes to the box it is
    // given.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { browse(img1); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { browse(img2); });
}

void TForm4::Button1Click()
{
    // When something is missing the user is told what, and the window stays open with the
    // clipboard and `ro` unchanged.
    if (const std::optional<QString> missing = rollover::missing(img1->text(), urldes->text(), img2->text())) {
        m_prompts.message(this, QStringLiteral("Kestrava"), *missing, MessageIcon::None, Button::Ok);
        return;
    }
    // currentText() is the edited text, so a frame name typed by hand works as well as an offered
    // target.
    const QString code = rollover::code(img1->text(), urldes->text(), img2->text(), target->currentText());
    ro->setPlainText(code);
    QGuiApplication::clipboard()->setText(code);
    m_prompts.message(this, QStringLiteral("Generateur de Roll Over"),
        QStringLiteral("Le code du Roll Over a été copier dans le presse papier vous pouvez le coller dans votre "
                       "code entre les balise <body> et </body>"),
        MessageIcon::Information, Button::Ok);
    // Accepting comes last, so the message still has a visible parent. The boxes are not reset and
    // keep their texts for the next opening.
    accept();
}

void TForm4::browse(QLineEdit *box)
{
    FileRequest request;
    request.title = QStringLiteral("Ouvrir");
    request.filters = rollover::pictureFilters();
    // A cancelled dialog leaves the box as it was. If several files come back, the first is used.
    const FileAnswer answer = m_prompts.openFiles(this, request);
    if (answer.accepted && !answer.files.isEmpty())
        box->setText(answer.files.first());
}

// Returning true ends the event here; returning the base result lets it go on to the watched
// widget.
bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // The move that lights the picture has to be consumed: a label ignores it, so it would
        // pass up to the group, whose branch below would switch straight back to the resting
        // picture.
        if (watched == im1) {
            im1->hide();
            im2->show();
            return true;
        }
        // The lit picture keeps the mouse's moves: they must not reach the group behind it.
        if (watched == im2)
            return true;
        // A move that reaches the group is beside the pictures, so the lit one goes out. The event
        // is not consumed and continues as usual.
        if (watched == exemple)
            showAtRest();
    }
    return QDialog::eventFilter(watched, event);
}

void TForm4::mouseMoveEvent(QMouseEvent *event)
{
    // Handles moves over the dialog's own surface, for a mouse that has left the group. Calling
    // showAtRest() when already at rest changes nothing.
    showAtRest();
    QDialog::mouseMoveEvent(event);
}

void TForm4::showAtRest()
{
    im2->hide();
    im1->show();
}

// The lambda copies `services` because it runs later, when the constructor's argument may be gone.
// The window it makes is a child of the main window.
RolloverCommands::RolloverCommands(const WindowServices &services)
    : QObject(&services.window),
      m_dialog([services] { return services.menus.adopt(new TForm4(services.context.prompts, &services.window)); })
{
    setObjectName(QStringLiteral("rolloverCommands"));
    // The window is created by dialog() when the command runs, not while binding. `prompts` is a
    // reference, so the service must outlive the command.
    services.commands.bind(
        QStringLiteral("RollOver1"), [this, &prompts = services.context.prompts] { prompts.runDialog(dialog()); });
}

} // namespace kestrava
