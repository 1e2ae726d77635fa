// The "Assistant de creation" window.

#include "generators/creation_wizard_dialog.h"

#include "frame/colour_code.h"
#include "frame/colour_picker.h"
#include "frame/menu_styler.h"
#include "frame/themed_icon.h"
#include "frame/tool_window.h"
#include "platform/prompt_service.h"
#include "workspace/language_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrava {
namespace {

// Texts for one line of the page's colour grid: object names for the three widgets, the label and
// the preview's sample text.
struct PageColourRow
{
    const char *box;
    const char *button;
    const char *label;
    const char *preview;
    const char *previewText; // empty: a plain box
};

// The position is the colour's number everywhere: in m_page, in PageSettings::colours and in the
// attribute names of the generated page. Reordering the rows here alone would write a colour into
// the wrong attribute.
constexpr PageColourRow kPageColours[] = {
    { "bcolor", "SpeedButton4", "Arriere plan : ", "abcolor", "" },
    { "tcolor", "SpeedButton5", "Texte : ", "atcolor", "Couleur du texte" },
    { "lcolor", "SpeedButton6", "Lien : ", "aliens", "Couleur des liens" },
    { "vcolor", "SpeedButton7", "Lien visité : ", "avliens", "Couleur des liens visités" },
    { "acolor", "SpeedButton8", "Lien actif : ", "aaliens", "Couleurs des liens actifs" },
};

struct ScrollBarRow
{
    const char *box;
    const char *button;
    const char *label;
};

// Follows the order of PageSettings::scrollBar: face, arrow, border, track, shadow.
constexpr ScrollBarRow kScrollBarColours[] = {
    { "scouleur", "SpeedButton9", "Barre : " },
    { "sfleche", "SpeedButton10", "Fleche : " },
    { "sbordure", "SpeedButton11", "Bordure : " },
    { "sfond", "SpeedButton12", "Fond : " },
    { "sombre", "SpeedButton13", "Ombre :" },
};

QToolButton *flatButton(QWidget *parent, const char *name, const QString &hint, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setIcon(themedIcon(QLatin1String(icon)));
    // When the icon cannot be found, three dots keep the button recognisable.
    if (button->icon().isNull())
        button->setText(QStringLiteral("..."));
    return button;
}

// The page's colour boxes are made read-only, so they are filled from the picker alone, which
// keeps their previews in step; the scroll bar's boxes have no preview and can be typed in.
QLineEdit *colourBox(QWidget *parent, const char *name, bool editable)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(!editable);
    makeColourBox(box);
    return box;
}

// The returned row has no parent yet; adding it to another layout gives it one.
QHBoxLayout *withButton(QWidget *box, QToolButton *button)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(box, 1);
    row->addWidget(button);
    return row;
}

QGroupBox *group(QWidget *parent, const char *title)
{
    return new QGroupBox(QString::fromUtf8(title), parent);
}

} // namespace

// Builds the widgets once; their contents are reset later, at each show event. The services are
// copied into the dialog, while the main window becomes its parent.
TForm28::TForm28(const WindowServices &services, DocumentMaker makeDocument)
    : QDialog(&services.window, kToolWindow), m_services(services), m_makeDocument(std::move(makeDocument))
{
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(QStringLiteral("Assistant de creation"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // "General": the title, the background and the page's colours.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    QGroupBox *titleGroup = group(TabSheet1, "Titre de la page : ");
    titre = new QLineEdit(titleGroup);
    titre->setObjectName(QStringLiteral("titre"));
    (new QVBoxLayout(titleGroup))->addWidget(titre);

    QGroupBox *backgroundGroup = group(TabSheet1, "Arriere plan : ");
    background = new QLineEdit(backgroundGroup);
    background->setObjectName(QStringLiteral("background"));
    SpeedButton1 = flatButton(backgroundGroup, "SpeedButton1", QStringLiteral("Parcourir"), "document-open");
    fondfixe = new QCheckBox(QStringLiteral("Image d'arriere plan fixe (Internet Explorer)"), backgroundGroup);
    fondfixe->setObjectName(QStringLiteral("fondfixe"));
    scroll = new QCheckBox(QStringLiteral("Enlever les barres de defilement"), backgroundGroup);
    scroll->setObjectName(QStringLiteral("scroll"));
    auto *backgroundLayout = new QVBoxLayout(backgroundGroup);
    backgroundLayout->addLayout(withButton(background, SpeedButton1));
    backgroundLayout->addWidget(fondfixe);
    backgroundLayout->addWidget(scroll);

    QGroupBox *colourGroup = group(TabSheet1, "Couleur de la page : ");
    auto *colourGrid = new QGridLayout(colourGroup);
    colourGrid->addWidget(new QLabel(QStringLiteral("Aperçu : "), colourGroup), 0, 3);
    for (size_t n = 0; n < std::size(kPageColours); ++n) {
        const PageColourRow &row = kPageColours[n];
        ColourBox &colour = m_page[n];
        colour.box = colourBox(colourGroup, row.box, false);
        colour.button = flatButton(colourGroup, row.button, QStringLiteral("Couleurs"), "color-picker");
        colour.preview = new QLabel(QString::fromUtf8(row.previewText), colourGroup);
        colour.preview->setObjectName(QLatin1String(row.preview));
        // A label does not paint its background by default; without this the Window colour set in
        // paintPreviews() would not show.
        colour.preview->setAutoFillBackground(true);
        colour.preview->setCursor(Qt::PointingHandCursor);
        colour.preview->setMinimumWidth(150);
        // QLabel has no clicked signal, so eventFilter() watches for the mouse release.
        colour.preview->installEventFilter(this);
        // Numbers 2 to 4 are the three link colours, underlined as links are on a page; 0 is the
        // background and 1 the plain text.
        if (n >= 2) {
            QFont font = colour.preview->font();
            font.setUnderline(true);
            colour.preview->setFont(font);
        }
        const int line = int(n) + 1;
        colourGrid->addWidget(new QLabel(QString::fromUtf8(row.label), colourGroup), line, 0);
        colourGrid->addWidget(colour.box, line, 1);
        colourGrid->addWidget(colour.button, line, 2);
        colourGrid->addWidget(colour.preview, line, 3);
        // n is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        connect(colour.button, &QToolButton::clicked, this, [this, n] { choosePageColour(int(n)); });
    }
    // The background's preview is a plain box beside the four texts.
    m_page[0].preview->setFrameShape(QFrame::Box);
    // The public names point to the same widgets as m_page, which owns nothing: Qt's parents
    // delete them.
    bcolor = m_page[0].box;
    tcolor = m_page[1].box;
    lcolor = m_page[2].box;
    vcolor = m_page[3].box;
    acolor = m_page[4].box;
    abcolor = m_page[0].preview;
    atcolor = m_page[1].preview;
    aliens = m_page[2].preview;
    avliens = m_page[3].preview;
    aaliens = m_page[4].preview;

    auto *generalLayout = new QVBoxLayout(TabSheet1);
    generalLayout->addWidget(titleGroup);
    generalLayout->addWidget(backgroundGroup);
    generalLayout->addWidget(colourGroup);
    PageControl1->addTab(TabSheet1, QStringLiteral("General"));

    // "Barre de défilement": the scroll bar's colours.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    QGroupBox *scrollGroup = group(TabSheet2, "Couleur");
    auto *scrollForm = new QFormLayout(scrollGroup);
    for (size_t n = 0; n < std::size(kScrollBarColours); ++n) {
        const ScrollBarRow &row = kScrollBarColours[n];
        ColourBox &colour = m_scrollBar[n];
        colour.box = colourBox(scrollGroup, row.box, true);
        colour.button = flatButton(scrollGroup, row.button, QStringLiteral("Couleurs"), "color-picker");
        scrollForm->addRow(QString::fromUtf8(row.label), withButton(colour.box, colour.button));
        connect(colour.button, &QToolButton::clicked, this, [this, box = colour.box] {
            // Cancelling the picker gives no code and leaves the box as it was.
            if (const std::optional<QString> code = m_services.colours.choose())
                box->setText(*code);
        });
    }
    scouleur = m_scrollBar[0].box;
    sfleche = m_scrollBar[1].box;
    sbordure = m_scrollBar[2].box;
    sfond = m_scrollBar[3].box;
    sombre = m_scrollBar[4].box;
    auto *note = new QLabel(QStringLiteral("Fonctionne sur Microsoft Internet Explorer 5.5 et superieur"), TabSheet2);
    auto *scrollLayout = new QVBoxLayout(TabSheet2);
    scrollLayout->addWidget(scrollGroup);
    scrollLayout->addWidget(note);
    scrollLayout->addStretch(1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Barre de défilement"));

    auto *countLabel = new QLabel(QStringLiteral("Nombre de fichiers à créer :"), this);
    combien = new QSpinBox(this);
    combien->setObjectName(QStringLiteral("combien"));
    // With a minimum of 1, the loop in Button1Click() makes at least one document and the progress
    // bar has a range that is not empty.
    combien->setRange(1, 100);
    combien->setValue(1);
    // Lets eventFilter() treat Enter in the number box as a press on "Ok".
    combien->installEventFilter(this);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(countLabel);
    bottom->addWidget(combien);
    bottom->addStretch(1);
    for (QPushButton *button : { Button1, Button2 }) {
        // Push buttons in a dialog are auto-default, so Enter in a text field would press one of
        // them and end the wizard early.
        button->setAutoDefault(false);
        bottom->addWidget(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);

    // The progress panel covers the tabs while the documents are opened.
    attente = new QFrame(this);
    attente->setObjectName(QStringLiteral("attente"));
    attente->setFrameShape(QFrame::StyledPanel);
    attente->setAutoFillBackground(true);
    auto *waitLabel = new QLabel(QStringLiteral("Creation des fichiers en cours :"), attente);
    attenteBar = new QProgressBar(attente);
    attenteBar->setObjectName(QStringLiteral("attenteBar"));
    attenteBar->setTextVisible(false);
    auto *waitLayout = new QVBoxLayout(attente);
    waitLayout->addStretch(1);
    waitLayout->addWidget(waitLabel);
    waitLayout->addWidget(attenteBar);
    waitLayout->addStretch(1);
    attente->hide();

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm28::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm28::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Needs m_page and `bcolor`, both filled above.
    paintPreviews();
}

// Copies the texts without checking or trimming them. Colours are copied by position, so m_page
// and m_scrollBar must keep the order of the arrays in PageSettings.
PageSettings TForm28::settings() const
{
    PageSettings settings;
    settings.title = titre->text();
    settings.background = background->text();
    settings.fixedBackground = fondfixe->isChecked();
    settings.noScrollBars = scroll->isChecked();
    for (size_t n = 0; n < m_page.size(); ++n)
        settings.colours[n] = m_page[n].box->text();
    for (size_t n = 0; n < m_scrollBar.size(); ++n)
        settings.scrollBar[n] = m_scrollBar[n].box->text();
    return settings;
}

void TForm28::Button1Click()
{
    // Built once before the loop: each of the documents receives the same text.
    const QString page = wizard::page(settings());
    const int count = combien->value();
    // Taken at this moment because the user may have resized the dialog since it was built.
    attente->setGeometry(PageControl1->geometry());
    attente->raise();
    attente->show();
    attenteBar->setRange(0, count);
    attenteBar->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The main window shows the new documents all at once when the last one is made, rather than
    // drawing its tabs again for each.
    QWidget &window = m_services.window;
    // The previous state is saved and put back, rather than simply switching updates on, in case
    // they were already off. The dialog is a window of its own and goes on drawing its progress
    // bar meanwhile.
    const bool updates = window.updatesEnabled();
    window.setUpdatesEnabled(false);
    for (int i = 1; i <= count; ++i) {
        // The maker's result is not looked at: the loop goes on and the bar advances whatever it
        // returns.
        if (m_makeDocument)
            m_makeDocument(page);
        attenteBar->setValue(i);
    }
    window.setUpdatesEnabled(updates);
    QApplication::restoreOverrideCursor();
    attente->hide();
    accept();
}

void TForm28::SpeedButton1Click()
{
    FileRequest request;
    request.title = QStringLiteral("Ouvrir");
    request.filters = wizard::pictureFilters();
    const FileAnswer answer = m_services.context.prompts.openFiles(this, request);
    // A cancelled or empty answer keeps the path already typed; of several files the first is
    // taken.
    if (answer.accepted && !answer.files.isEmpty())
        background->setText(answer.files.first());
}

void TForm28::choosePageColour(int n)
{
    if (const std::optional<QString> code = m_services.colours.choose()) {
        // at() checks the bounds and throws on a number outside 0 to 4.
        m_page.at(size_t(n)).box->setText(*code);
        paintPreviews();
    }
}

// The page is emptied before the base class handles the event, so the kept dialog opens blank
// rather than with the previous page's settings.
void TForm28::showEvent(QShowEvent *event)
{
    clearPage();
    QDialog::showEvent(event);
}

bool TForm28::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested first because the cast to QMouseEvent is valid for mouse events
    // alone.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (size_t n = 0; n < m_page.size(); ++n) {
            if (watched == m_page[n].preview) {
                choosePageColour(int(n));
                // Returning true ends the event here, so the label does not handle it as well.
                return true;
            }
        }
    }
    if (watched == combien && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A number still being typed may not be the box's value yet. Interpreting the text
            // first makes Button1Click() read what the user sees.
            combien->interpretText();
            Button1Click();
            // Keeps Enter from travelling on to the spin box and the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// `combien` is left out, so the number of documents stays from one showing to the next. Clearing
// works on the read-only boxes too, since that setting restrains just the user.
void TForm28::clearPage()
{
    titre->clear();
    background->clear();
    for (const ColourBox &colour : m_page)
        colour.box->clear();
    for (const ColourBox &colour : m_scrollBar)
        colour.box->clear();
    fondfixe->setChecked(false);
    scroll->setChecked(false);
    // Changing the boxes' text does not redraw the previews by itself, so they are brought back to
    // white and black here.
    paintPreviews();
}

// The previews show the page's colours: the background behind all five, each text in its colour;
// white and black until chosen.
void TForm28::paintPreviews()
{
    const QString back = bcolor->text();
    // An empty string would give an invalid QColor, hence the explicit default.
    const QColor backColour = back.isEmpty() ? QColor(Qt::white) : QColor(back);
    for (size_t n = 0; n < m_page.size(); ++n) {
        QLabel *preview = m_page[n].preview;
        // Starts from the label's own palette so that its other colour roles are kept.
        QPalette colours = preview->palette();
        colours.setColor(QPalette::Window, backColour);
        const QString text = m_page[n].box->text();
        // Preview 0 shows the background alone and has no text to colour. With #000080 as
        // background and nothing else chosen, all five turn navy and the four texts stay black.
        if (n > 0)
            colours.setColor(QPalette::WindowText, text.isEmpty() ? QColor(Qt::black) : QColor(text));
        preview->setPalette(colours);
    }
}

// The lambda holds its own copies of the services and the maker, because it runs at the first
// request for the dialog, after the constructor's parameters are gone.
CreationWizard::CreationWizard(const WindowServices &services, TForm28::DocumentMaker makeDocument)
    : QObject(&services.window),
      m_services(services),
      m_dialog([services, make = std::move(makeDocument)] { return services.menus.adopt(new TForm28(services, make)); })
{
    setObjectName(QStringLiteral("creationWizard"));
}

void CreationWizard::run()
{
    m_services.context.prompts.runDialog(dialog());
    // Runs whatever the dialog's result, so the language is looked up again even after a cancel.
    // It has to follow the dialog, when any new documents are open.
    m_services.language.detectActive();
}

} // namespace kestrava
