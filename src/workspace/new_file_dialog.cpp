// The "Nouveau fichier" window: choosing a kind of document and a count, and editing the templates.

#include "workspace/new_file_dialog.h"

#include "frame/themed_icon.h"
#include "frame/tool_window.h"
#include "platform/prompt_service.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrava {
namespace {

// Each list item stores its index in documentKinds(), not its row. The two differ once the wizard
// kind is left out: if it were at index 3, the item in row 3 would hold 4.
constexpr int kKindRole = Qt::UserRole;

// The desktop's icon for the kind, else a page marked with the kind's extension ("JS", "JAVA"): the
// first letters of the captions would mark Java and Javascript alike.
QIcon kindIcon(const DocumentKind &kind)
{
    QIcon themed = themedIcon(QLatin1String(kind.icon));
    if (!themed.isNull())
        return themed;
    // suffix() takes what follows the last dot, so a name ending in ".java" gives "JAVA". A name
    // without a suffix falls back to the first four characters of the caption.
    const QString suffix = QFileInfo(QString::fromUtf8(kind.documentName)).suffix().toUpper();
    const QString mark = suffix.isEmpty() ? QString::fromUtf8(kind.caption).left(4) : suffix;
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The page outline cuts the top right corner between (21,1) and (27,7); the polyline below
    // draws the folded corner inside that cut.
    const QPolygonF sheet({ { 5, 1 }, { 21, 1 }, { 27, 7 }, { 27, 31 }, { 5, 31 } });
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(sheet);
    painter.drawPolyline(QPolygonF({ { 21, 1 }, { 21, 7 }, { 27, 7 } }));
    QFont font = painter.font();
    // "HTML", with four characters, is drawn at 9 pixels; a five-letter mark such as "XHTML" drops
    // to 7 to suit the box, which is 26 pixels wide.
    font.setPixelSize(mark.size() > 4 ? 7 : 9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(30, 70, 150));
    painter.drawText(QRectF(3, 12, 26, 14), Qt::AlignCenter, mark);
    return QIcon(picture);
}

// A flat button with the first of `icons` that the desktop's theme has.
QToolButton *flatButton(
    QWidget *parent, const char *name, const QString &hint, std::initializer_list<const char *> icons)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // The order of `icons` is the order of preference. If none of them gives an icon, the button
    // shows the first letter of its hint, "D" for "Défaut", so that it is never blank.
    for (const char *icon : icons) {
        button->setIcon(themedIcon(QLatin1String(icon)));
        if (!button->icon().isNull())
            break;
    }
    if (button->icon().isNull())
        button->setText(hint.left(1));
    return button;
}

} // namespace

TForm32::TForm32(AppContext &context, QWidget *parent) : QDialog(parent, kToolWindow), m_context(context)
{
    setObjectName(QStringLiteral("Form32"));
    setWindowTitle(QStringLiteral("Nouveau fichier"));
    resize(440, 360);

    page = new QTabWidget(this);
    page->setObjectName(QStringLiteral("page"));

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    type = new QListWidget(TabSheet1);
    type->setObjectName(QStringLiteral("type"));
    type->setViewMode(QListView::IconMode);
    type->setIconSize(QSize(32, 32));
    type->setGridSize(QSize(80, 64));
    type->setResizeMode(QListView::Adjust);
    type->setMovement(QListView::Static);
    type->setSelectionMode(QAbstractItemView::SingleSelection);
    type->setEditTriggers(QAbstractItemView::NoEditTriggers);
    type->setMouseTracking(true);
    type->viewport()->setCursor(Qt::PointingHandCursor);
    auto *newLayout = new QVBoxLayout(TabSheet1);
    newLayout->addWidget(type);
    page->addTab(TabSheet1, QStringLiteral("Nouveau"));

    Modele = new QWidget;
    Modele->setObjectName(QStringLiteral("Modele"));
    Label1 = new QLabel(QStringLiteral("Modifier le modèle :"), Modele);
    Label1->setObjectName(QStringLiteral("Label1"));
    mtype = new QComboBox(Modele);
    mtype->setObjectName(QStringLiteral("mtype"));
    for (const TemplateKind &kind : templateKinds())
        mtype->addItem(QString::fromUtf8(kind.caption));
    // Adding the first item to an empty combo box makes it current. Going back to -1 leaves no
    // template chosen until ModeleShow() picks one, which makes the index change and so triggers
    // the load.
    mtype->setCurrentIndex(-1);
    SpeedButton1
        = flatButton(Modele, "SpeedButton1", QStringLiteral("Enregistrer les modifications"), { "document-save" });
    SpeedButton3 = flatButton(Modele, "SpeedButton3", QStringLiteral("Importer un fichier comme modèle"),
        { "document-import", "document-open" });
    SpeedButton2 = flatButton(Modele, "SpeedButton2", QStringLiteral("Défaut"), { "edit-undo" });
    model = new QPlainTextEdit(Modele);
    model->setObjectName(QStringLiteral("model"));
    // Tab types a tab character into the template instead of moving to the next control.
    model->setTabChangesFocus(false);
    model->setLineWrapMode(QPlainTextEdit::NoWrap);
    model->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    model->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *tools = new QHBoxLayout;
    tools->addWidget(Label1);
    tools->addWidget(mtype, 1);
    tools->addWidget(SpeedButton1);
    tools->addWidget(SpeedButton3);
    tools->addWidget(SpeedButton2);
    auto *templateLayout = new QVBoxLayout(Modele);
    templateLayout->addLayout(tools);
    templateLayout->addWidget(model, 1);
    page->addTab(Modele, QStringLiteral("Modèles"));

    Label2 = new QLabel(QStringLiteral("Nombre de fichiers à créer :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    combien = new QSpinBox(this);
    combien->setObjectName(QStringLiteral("combien"));
    combien->setRange(1, 1000);
    combien->setValue(1);
    // The filter lets eventFilter() see Enter in the count box before the spin box handles it.
    combien->installEventFilter(this);
    Button2 = new QPushButton(QStringLiteral("Ok"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Fermer"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter creates only from the count box; elsewhere it must not press a button by surprise.
    Button2->setAutoDefault(false);
    Button1->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Label2);
    bottom->addWidget(combien);
    bottom->addStretch(1);
    bottom->addWidget(Button2);
    bottom->addWidget(Button1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(page, 1);
    column->addLayout(bottom);

    // The progress panel covers the tabs while the documents are created.
    attente = new QFrame(this);
    // The panel belongs to no layout, so Button2Click() must give it the tabs' current geometry
    // before showing it.
    attente->setObjectName(QStringLiteral("attente"));
    attente->setFrameShape(QFrame::StyledPanel);
    attente->setAutoFillBackground(true);
    infoattente = new QLabel(QStringLiteral("Creation des fichiers en cours :"), attente);
    infoattente->setObjectName(QStringLiteral("infoattente"));
    attenteBar = new QProgressBar(attente);
    attenteBar->setObjectName(QStringLiteral("attenteBar"));
    attenteBar->setTextVisible(false);
    auto *waitLayout = new QVBoxLayout(attente);
    waitLayout->addStretch(1);
    waitLayout->addWidget(infoattente);
    waitLayout->addWidget(attenteBar);
    waitLayout->addStretch(1);
    attente->hide();

    // The list is filled before its signals are connected, so the state of the Ok button is set by
    // the explicit refreshOk() at the end.
    fillKinds();

    connect(type, &QListWidget::itemSelectionChanged, this, &TForm32::refreshOk);
    connect(type, &QListWidget::itemDoubleClicked, this, &TForm32::Button2Click);
    connect(Button2, &QPushButton::clicked, this, &TForm32::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(page, &QTabWidget::currentChanged, this, [this] {
        if (page->currentWidget() == TabSheet1)
            refreshOk();
        else
            ModeleShow();
    });
    // Changing the combo index is enough to load a template; ModeleShow() relies on this
    // connection.
    connect(mtype, &QComboBox::currentIndexChanged, this, &TForm32::loadTemplate);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm32::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm32::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm32::SpeedButton3Click);
    refreshOk();
}

void TForm32::fillKinds()
{
    // The pointer leads into the kinds table, not to a list item, so it stays valid after clear()
    // and can be compared while the list is rebuilt. If the selected kind is no longer offered,
    // nothing is selected.
    const DocumentKind *selected = selectedKind();
    type->clear();
    const auto kinds = documentKinds();
    for (size_t n = 0; n < kinds.size(); ++n) {
        const DocumentKind &kind = kinds[n];
        if (kind.opensWizard() && !m_wizard)
            continue;
        auto *item = new QListWidgetItem(kindIcon(kind), QString::fromUtf8(kind.caption), type);
        item->setData(kKindRole, int(n));
        if (&kind == selected)
            item->setSelected(true);
    }
}

void TForm32::setWizard(std::function<void()> wizard)
{
    m_wizard = std::move(wizard);
    fillKinds();
}

const DocumentKind *TForm32::selectedKind() const
{
    const QList<QListWidgetItem *> items = type->selectedItems();
    if (items.isEmpty())
        return nullptr;
    return &documentKinds()[items.first()->data(kKindRole).toInt()];
}

const TemplateKind *TForm32::editedTemplate() const
{
    // The combo box was filled in the order of templateKinds(), so its index serves directly as
    // the table index; -1 means that no template is chosen and gives null.
    const int index = mtype->currentIndex();
    return index < 0 ? nullptr : &templateKinds()[index];
}

void TForm32::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Subtracting the window's own centre from the screen's gives its top left corner. On a 1920
    // by 1040 area starting at 0,0, a 440 by 360 window goes to (959 - 219, 519 - 179), that is
    // (740, 340).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    page->setCurrentWidget(TabSheet1);
    type->setFocus();
    refreshOk();
    // The dialog is kept between uses, so a template chosen earlier is read again here and unsaved
    // edits to it are replaced. Before a first choice this does nothing.
    loadTemplate();
}

bool TForm32::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == combien && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // interpretText() commits the digits still being typed before Button2Click() reads the
            // value. Returning true afterwards keeps the key from the spin box and from the
            // dialog's own handling of Enter.
            combien->interpretText();
            Button2Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm32::refreshOk()
{
    Button2->setEnabled(selectedKind() != nullptr);
}

void TForm32::Button2Click()
{
    // A double click and Enter in the count box come here without going through the Ok button, so
    // its disabled state does not protect this path and the selection is tested again.
    const DocumentKind *kind = selectedKind();
    if (!kind)
        return;
    const int count = combien->value();
    attente->setGeometry(page->geometry());
    attente->raise();
    attente->show();
    attenteBar->setRange(0, count);
    attenteBar->setValue(0);
    // Override cursors form a stack, so each call needs its restoreOverrideCursor(); a return
    // added between the two would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 1; i <= count; ++i) {
        // The loop does not go back to the event loop, so an ordinary update() would wait until
        // the end; repaint() draws the label at once.
        infoattente->repaint();
        // For a wizard kind the loop only moves the bar; the wizard itself is started once, after
        // the loop.
        if (!kind->opensWizard() && m_create)
            m_create(*kind);
        attenteBar->setValue(i);
    }
    QApplication::restoreOverrideCursor();
    if (kind->opensWizard() && m_wizard) {
        // The wizard is a window of its own: this one goes first, and the wizard opens once whatever the count.
        setResult(QDialog::Accepted);
        hide();
        m_wizard();
    }
    // The same dialog object is shown again later, and a panel left visible would then cover its
    // tabs.
    attente->hide();
    accept();
}

void TForm32::ModeleShow()
{
    // Runs each time the "Modèles" tab is entered. The first visit selects index 0, which loads
    // that template; later visits keep the choice and any text being edited.
    ensureTemplateFolder(m_context.dataDir);
    if (mtype->currentIndex() < 0)
        mtype->setCurrentIndex(0);
}

void TForm32::loadTemplate()
{
    const TemplateKind *kind = editedTemplate();
    if (!kind)
        return;
    const QString word = QString::fromUtf8(kind->word);
    QString error;
    // The test is on the optional, not on its content, so a saved template that comes back empty
    // still wins over the default text.
    if (const std::optional<QByteArray> saved = readTemplate(m_context.dataDir, word, &error)) {
        setModelText(QString::fromUtf8(*saved));
        return;
    }
    // A read error is reported but does not stop here: the box still receives the default text of
    // the first document kind with the same template word. Without a match it keeps what it had.
    if (!error.isEmpty())
        showError(error);
    for (const DocumentKind &document : documentKinds()) {
        if (word == QLatin1String(document.templateWord)) {
            setModelText(QString::fromUtf8(document.defaultText));
            return;
        }
    }
}

void TForm32::SpeedButton1Click()
{
    const TemplateKind *kind = editedTemplate();
    if (!kind)
        return;
    QString error;
    // The text is written as UTF-8, the encoding loadTemplate() reads back. A successful save
    // gives no message.
    if (!writeTemplate(m_context.dataDir, QString::fromUtf8(kind->word), modelText().toUtf8(), &error))
        showError(error);
}

void TForm32::SpeedButton2Click()
{
    const TemplateKind *kind = editedTemplate();
    if (!kind)
        return;
    // Only the box changes. A template already saved stays on disk until SpeedButton1Click()
    // writes over it.
    for (const DocumentKind &document : documentKinds()) {
        if (qstrcmp(kind->word, document.templateWord) == 0)
            setModelText(QString::fromUtf8(document.defaultText));
    }
}

void TForm32::SpeedButton3Click()
{
    FileRequest request;
    request.title = QStringLiteral("Ouvrir");
    request.filters = { QStringLiteral("Tous les fichiers (*)") };
    request.multiple = true;
    const FileAnswer answer = m_context.prompts.openFiles(this, request);
    if (!answer.accepted || answer.files.isEmpty())
        return;
    // Several files can be picked, but just the first is read. Its text goes into the box and
    // becomes the template when the user saves it.
    const TextReadResult read = readTextFile(answer.files.first());
    if (!read.ok) {
        showError(read.error);
        return;
    }
    setModelText(QString::fromUtf8(read.editorBytes));
}

// The box's raw text: toPlainText() would turn non-breaking spaces into plain ones.
QString TForm32::modelText() const
{
    QString text = model->document()->toRawText();
    // toRawText() separates blocks with U+2029, which must become a newline before the text is
    // written to a file.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void TForm32::setModelText(const QString &text)
{
    // setPlainText() also clears the undo history, so Undo cannot bring back the text that was in
    // the box before.
    model->setPlainText(text);
}

void TForm32::showError(const QString &text)
{
    m_context.prompts.message(this, QStringLiteral("Kestrava"), text, MessageIcon::Error, Button::Ok);
}

} // namespace kestrava
