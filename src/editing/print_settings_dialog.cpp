// TForm18, the print settings dialog.
#include "editing/print_settings_dialog.h"

#include "frame/colour_picker.h"
#include "frame/command_set.h"
#include "frame/menu_styler.h"
#include "frame/tool_window.h"
#include "platform/editor.h"
#include "platform/printing.h"
#include "platform/prompt_service.h"
#include "workspace/document_slots.h"
#include "workspace/window_services.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace kestrava {

namespace {

QLineEdit *readOnly(const char *name, const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    // It shows the choice made in the list below it: Tab goes to the lists, the mouse may still copy.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QListWidget *list(const char *name, const QStringList &items, QWidget *parent)
{
    auto *box = new QListWidget(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

QToolButton *flat(const char *name, const QString &face, const QString &hint, bool toggle, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(face);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setCheckable(toggle);
    return button;
}

// Draws a colour as a framed square. With a one-pixel pen drawRect() covers one pixel more than
// the rectangle's size each way, so 14 by 14 is cut to 13 by 13: the lines fall on pixels 0 and
// 13, and the right and bottom edges stay visible.
QIcon colourSwatch(const QColor &colour)
{
    QPixmap swatch(14, 14);
    swatch.fill(colour);
    QPainter frame(&swatch);
    frame.setPen(Qt::gray);
    frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return QIcon(swatch);
}

// Wide enough for the longest font name, up to this width; a longer one scrolls.
constexpr int kFontListWidest = 320;

} // namespace

// Creates the widgets, then the layout and tab order, then the connections. DialogPrinting serves
// as the printer until setPrintService() puts another in its place.
TForm18::TForm18(const WindowServices &services)
    : QDialog(&services.window, kToolWindow), m_services(services), m_printing(std::make_unique<DialogPrinting>())
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Paramètres d'impression"));
    resize(455, 432);

    QStringList fonts = QFontDatabase::families();
    // A plain comparison puts capitals before small letters, so "arial" would come after
    // "Calibri"; ignoring case puts it first.
    std::sort(fonts.begin(), fonts.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    nfon2 = readOnly("nfon2", QStringLiteral("MS Sans Serif"), this);
    nfon = list("nfon", fonts, this);
    const QFontMetrics names(nfon->font());
    int widest = 0;
    for (const QString &name : std::as_const(fonts))
        widest = std::max(widest, names.horizontalAdvance(name));
    // Leaves room for the frame on both sides, a vertical scroll bar and 8 spare pixels. With a
    // widest name of 200, a frame of 1 and a scroll bar of 16 this gives 200 + 2 + 16 + 8 = 226; a
    // widest name of 350 would give 376 and is held at 320.
    nfon->setMinimumWidth(std::min(
        kFontListWidest, widest + 2 * nfon->frameWidth() + nfon->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8));
    style2 = readOnly("style2", QStringLiteral("Normal"), this);
    style = list("style",
        { QStringLiteral("Normal"), QStringLiteral("Italique"), QStringLiteral("Gras"),
            QStringLiteral("Italique Gras") },
        this);
    tail2 = readOnly("tail2", QStringLiteral("10"), this);
    tail = list("tail", { "8", "10", "12", "14", "18", "24", "36", "48", "72" }, this);
    apercu = new QTextEdit(this);
    apercu->setObjectName(QStringLiteral("apercu"));
    apercu->setReadOnly(true);
    apercu->setLineWrapMode(QTextEdit::NoWrap);
    apercu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    apercu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // This default font must agree with the first texts of nfon2, style2 and tail2, which describe
    // the preview before any list entry is clicked. Formats merged later override it property by
    // property.
    QFont start(QStringLiteral("MS Sans Serif"));
    start.setPointSize(10);
    apercu->document()->setDefaultFont(start);
    apercu->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QPushButton(QStringLiteral("Imprimer..."), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton6 = new QPushButton(QStringLiteral("Configuration"), this);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton2 = new QPushButton(QStringLiteral("Fermer"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    // Each button shows what it does: its word in the style it gives, the colour beside its swatch.
    SpeedButton3 = flat("SpeedButton3", QStringLiteral("Couleurs"), QStringLiteral("Couleurs"), false, this);
    SpeedButton3->setIcon(colourSwatch(Qt::black));
    SpeedButton3->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton4 = flat("SpeedButton4", QStringLiteral("Barré"), QStringLiteral("Barré"), true, this);
    QFont struck = SpeedButton4->font();
    struck.setStrikeOut(true);
    SpeedButton4->setFont(struck);
    SpeedButton5 = flat("SpeedButton5", QStringLiteral("Souligné"), QStringLiteral("Souligné"), true, this);
    QFont underlined = SpeedButton5->font();
    underlined.setUnderline(true);
    SpeedButton5->setFont(underlined);

    pop = new QMenu(this);
    pop->setObjectName(QStringLiteral("pop"));
    QAction *copy = pop->addAction(QStringLiteral("Copier"), apercu, &QTextEdit::copy);
    copy->setObjectName(QStringLiteral("Copier1"));
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    pop->addSeparator();
    QAction *all = pop->addAction(QStringLiteral("Sélectionner tout"), apercu, &QTextEdit::selectAll);
    all->setObjectName(QStringLiteral("Slectionnertout1"));
    all->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    connect(pop, &QMenu::aboutToShow, this, [this, copy] { copy->setEnabled(apercu->textCursor().hasSelection()); });
    connect(apercu, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &at) { pop->popup(apercu->mapToGlobal(at)); });

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Police : "), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Style : "), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Taille : "), this), 0, 2);
    grid->addWidget(nfon2, 1, 0);
    grid->addWidget(style2, 1, 1);
    grid->addWidget(tail2, 1, 2);
    grid->addWidget(nfon, 2, 0);
    grid->addWidget(style, 2, 1);
    grid->addWidget(tail, 2, 2);
    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("Apercu de l'impression :"), this));
    tools->addStretch(1);
    tools->addWidget(SpeedButton3);
    tools->addWidget(SpeedButton4);
    tools->addWidget(SpeedButton5);
    grid->addLayout(tools, 3, 0, 1, 3);
    grid->addWidget(apercu, 4, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton6);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton2);
    grid->addLayout(buttons, 5, 0, 1, 3);
    // Row 4 holds the preview and is the one row with a stretch, so height gained by enlarging the
    // dialog goes to it.
    grid->setRowStretch(4, 1);
    // Tab follows the dialog down: the lists, the preview's tools, the preview, the buttons.
    QWidget *previous = tail;
    // The three lists already follow one another in order of creation, so the chain starts at
    // tail. setTabOrder() places its second widget right after its first, which is why previous
    // moves on at each turn.
    for (QWidget *next : std::initializer_list<QWidget *> {
             SpeedButton3, SpeedButton4, SpeedButton5, apercu, SpeedButton1, SpeedButton6, SpeedButton2 }) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(nfon, &QListWidget::itemClicked, this, &TForm18::nfonClick);
    connect(style, &QListWidget::itemClicked, this, &TForm18::styleClick);
    connect(tail, &QListWidget::itemClicked, this, &TForm18::tailClick);
    // toggled() also fires when code calls setChecked(), hence the signal blockers in
    // showSelectionStyle(). The format holds just the strike-out property, so merging it leaves
    // the selection's font, size and colour alone.
    connect(SpeedButton4, &QToolButton::toggled, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontStrikeOut(on);
        apercu->mergeCurrentCharFormat(format);
    });
    connect(SpeedButton5, &QToolButton::toggled, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        apercu->mergeCurrentCharFormat(format);
    });
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm18::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm18::SpeedButton1Click);
    connect(SpeedButton6, &QPushButton::clicked, this, [this] { m_printing->setUp(this); });
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    connect(apercu, &QTextEdit::selectionChanged, this, &TForm18::showSelectionStyle);
    connect(apercu, &QTextEdit::cursorPositionChanged, this, &TForm18::showSelectionStyle);

    // Comes last because setting the text can emit the signals connected above, and
    // showSelectionStyle() uses apercu and both toggle buttons.
    loadDocument();
}

// Defined here, where printing.h is included: the header only declares PrintService, and
// unique_ptr needs the complete type to delete it.
TForm18::~TForm18() = default;

// Takes ownership and destroys the former printer, so a reference got earlier from printService()
// is no longer valid. The new one must not be null: printing, configuration and printService()
// dereference it without a test.
void TForm18::setPrintService(std::unique_ptr<PrintService> printing)
{
    m_printing = std::move(printing);
}

void TForm18::loadDocument()
{
    Editor *editor = m_services.documents.activeEditor();
    apercu->setPlainText(editor ? editor->text() : QString());
}

// The dialog is kept between uses, so the text is loaded again each time to follow the active
// document. Printing happens from its own button while the dialog runs, so the result is not
// needed.
void TForm18::Imprimer1Click()
{
    loadDocument();
    m_services.context.prompts.runDialog(this);
}

// Like styleClick() and tailClick(), it selects the whole text before merging, so the choice
// covers the entire preview. The selection stays, and a strike-out, underline or colour chosen
// next applies to everything too.
void TForm18::nfonClick()
{
    QListWidgetItem *item = nfon->currentItem();
    if (!item)
        return;
    nfon2->setText(item->text());
    nfon2->setFont(QFont(item->text()));
    apercu->selectAll();
    QTextCharFormat format;
    format.setFontFamilies({ item->text() });
    apercu->mergeCurrentCharFormat(format);
}

void TForm18::styleClick()
{
    QListWidgetItem *item = style->currentItem();
    if (!item)
        return;
    apercu->selectAll();
    style2->setText(item->text());
    const int row = style->row(item);
    QTextCharFormat format;
    // Rows follow the order given in the constructor: 0 normal, 1 italic, 2 bold, 3 both. Italic
    // and weight are both written each time, so going from row 3 to row 1 keeps italic and takes
    // bold away. Reordering the list means changing these tests.
    format.setFontItalic(row == 1 || row == 3);
    format.setFontWeight(row == 2 || row == 3 ? QFont::Bold : QFont::Normal);
    apercu->mergeCurrentCharFormat(format);
}

void TForm18::tailClick()
{
    QListWidgetItem *item = tail->currentItem();
    if (!item)
        return;
    tail2->setText(item->text());
    apercu->selectAll();
    QTextCharFormat format;
    format.setFontPointSize(item->text().toInt());
    apercu->mergeCurrentCharFormat(format);
}

// Colours the selected part of the preview. No choice, or a code QColor cannot read, leaves both
// the text and the swatch as they were.
void TForm18::SpeedButton3Click()
{
    const std::optional<QString> code = m_services.colours.choose();
    if (!code)
        return;
    const QColor chosen(*code);
    if (!chosen.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(chosen);
    apercu->mergeCurrentCharFormat(format);
    SpeedButton3->setIcon(colourSwatch(chosen));
}

// Prints the preview's own document, with its formats, and passes the main window's title rather
// than this dialog's.
void TForm18::SpeedButton1Click()
{
    m_printing->print(this, *apercu->document(), m_services.window.windowTitle());
}

// Makes the two toggles reflect the current format. Without the blockers setChecked() would emit
// toggled() and the handlers would merge that value into the selection: selecting text that is
// partly struck out could strike all of it. The blockers release the signals when the method
// returns.
void TForm18::showSelectionStyle()
{
    const QTextCharFormat format = apercu->currentCharFormat();
    const QSignalBlocker strike(SpeedButton4);
    const QSignalBlocker underline(SpeedButton5);
    SpeedButton4->setChecked(format.fontStrikeOut());
    SpeedButton5->setChecked(format.fontUnderline());
}

void TForm18::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        reject();
    QDialog::keyReleaseEvent(event);
}

// The factory copies services because it runs later, at the first call of dialog(), when the
// constructor's argument may be gone.
PrintCommands::PrintCommands(const WindowServices &services)
    : QObject(&services.window), m_dialog([services] { return services.menus.adopt(new TForm18(services)); })
{
    setObjectName(QStringLiteral("printCommands"));
    // Both commands go through dialog(), so they share one dialog.
    services.commands.bind(QStringLiteral("Imprimer1"), [this] { dialog()->Imprimer1Click(); });
    services.commands.bind(QStringLiteral("Imprimer2"), [this] { dialog()->Imprimer1Click(); });
}

} // namespace kestrava
