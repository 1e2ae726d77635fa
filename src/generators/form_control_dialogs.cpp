// TForm9 to TForm14, the form control dialogs.
#include "generators/form_control_dialogs.h"

#include "generators/form_markup.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrava {
namespace {

// TForm12 shows this when an option is added without a name; the other dialogs that use it show it
// when Inserer is clicked.
const QString kMissingName = QStringLiteral("Veuillez entrer le nom du champ");

// Returns the control under its own type, so that a control can be made, named and assigned in one
// expression.
template <typename T> T *named(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

QLineEdit *field(QWidget *parent, const char *name, const QString &text = {})
{
    auto *box = named(new QLineEdit(text, parent), name);
    return box;
}

// A group of radio buttons, the first one chosen.
QGroupBox *choices(QWidget *parent, const QString &title, std::initializer_list<QRadioButton *> buttons)
{
    // The list must hold at least one button, since its first entry is dereferenced below. The
    // order given by the caller therefore sets the default: POST, for example, is listed before
    // GET and starts out chosen.
    auto *group = new QGroupBox(title, parent);
    auto *row = new QHBoxLayout(group);
    for (QRadioButton *button : buttons) {
        // The buttons arrive from choice() without a parent, so the group becomes their owner
        // here. Radio buttons with the same parent exclude one another, which keeps the choice in
        // one group independent of that in another group of the same dialog.
        button->setParent(group);
        row->addWidget(button);
    }
    (*buttons.begin())->setChecked(true);
    return group;
}

// The button has no parent yet; pass it to choices(), which gives it one, or nothing will delete
// it.
QRadioButton *choice(const QString &caption, const char *name)
{
    return named(new QRadioButton(caption), name);
}

QHBoxLayout *buttonRow(QPushButton *insert, QPushButton *cancel)
{
    auto *row = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes both buttons to the right.
    // The row itself gets its owner when the caller adds it to the dialog's column.
    row->addStretch(1);
    row->addWidget(insert);
    row->addWidget(cancel);
    return row;
}

} // namespace

// TForm9

TForm9::TForm9(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Générateur de formulaire"));
    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    action = field(this, "action");
    form->addRow(QStringLiteral("Action :"), action);
    column->addLayout(form);
    post = choice(QStringLiteral("POST"), "post");
    get = choice(QStringLiteral("GET"), "get");
    column->addWidget(choices(this, QStringLiteral("Méthode"), { post, get }));
    aucun = choice(QStringLiteral("Aucun"), "aucun");
    mime = choice(QStringLiteral("Mime"), "mime");
    text = choice(QStringLiteral("Texte"), "text");
    column->addWidget(choices(this, QStringLiteral("Type de codage"), { aucun, mime, text }));
    Inserer = commandButton(QStringLiteral("&Insérer"), QStringLiteral("Inserer"));
    Annuler = commandButton(QStringLiteral("&Annuler"), QStringLiteral("Annuler"));
    column->addLayout(buttonRow(Inserer, Annuler));

    connect(Inserer, &QPushButton::clicked, this, &TForm9::InsererClick);
    // The dialog object survives closing, so the action has to be cleared by hand or it would show
    // again next time. Escape calls reject() alone and leaves the text in place.
    connect(Annuler, &QPushButton::clicked, this, [this] {
        reject();
        action->clear();
    });
    closeOnEscape({ action });
}

void TForm9::InsererClick()
{
    const auto method = get->isChecked() ? formmarkup::Method::Get : formmarkup::Method::Post;
    // None is what remains when neither Mime nor Texte is chosen, just as POST above is what
    // remains when GET is not. A further encoding needs a test of its own here, or it would be
    // written as None.
    const auto encoding = mime->isChecked() ? formmarkup::Encoding::Mime
        : text->isChecked()                 ? formmarkup::Encoding::Text
                                            : formmarkup::Encoding::None;
    // The action is read before it is cleared below. An empty one is accepted and written as an
    // empty ACTION attribute.
    insert(formmarkup::formTag(action->text(), method, encoding));
    accept();
    action->clear();
}

// TForm10

TForm10::TForm10(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Bouton"));
    auto *column = new QVBoxLayout(this);
    nom = field(this, "nom", QStringLiteral("Bouton1"));
    valeur = field(this, "valeur");
    column->addWidget(new QLabel(QStringLiteral("Nom du bouton"), this));
    column->addWidget(nom);
    column->addWidget(new QLabel(QStringLiteral("Texte affiché sur le bouton"), this));
    column->addWidget(valeur);
    normal = choice(QStringLiteral("Normal"), "normal");
    envoyer = choice(QStringLiteral("Envoyer"), "envoyer");
    annuler = choice(QStringLiteral("Annuler"), "annuler");
    column->addWidget(choices(this, QStringLiteral("Type du bouton"), { normal, envoyer, annuler }));
    Inserer = commandButton(QStringLiteral("&Insérer"), QStringLiteral("Inserer"));
    Annuler = commandButton(QStringLiteral("&Annuler"), QStringLiteral("Annuler"));
    column->addLayout(buttonRow(Inserer, Annuler));

    connect(Inserer, &QPushButton::clicked, this, &TForm10::InsererClick);
    connect(Annuler, &QPushButton::clicked, this, [this] {
        reject();
        reset();
    });
    closeOnEscape({ nom, valeur });
}

// Puts back the texts the constructor starts with. "Bouton1" is written in both places, so a
// change to one has to be made in the other for later showings to match the first.
void TForm10::reset()
{
    nom->setText(QStringLiteral("Bouton1"));
    valeur->clear();
}

void TForm10::InsererClick()
{
    // Only a text of no characters is refused; a single space passes. Returning before accept()
    // keeps the dialog open with everything typed so far. The caption is not tested and may be
    // empty.
    if (nom->text().isEmpty()) {
        tell(kMissingName);
        return;
    }
    const auto kind = envoyer->isChecked() ? formmarkup::ButtonKind::Submit
        : annuler->isChecked()             ? formmarkup::ButtonKind::Reset
                                           : formmarkup::ButtonKind::Normal;
    insert(formmarkup::button(nom->text(), valeur->text(), kind));
    accept();
    reset();
}

// TForm11

TForm11::TForm11(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Case d'option"));
    auto *column = new QVBoxLayout(this);
    nom = field(this, "nom", QStringLiteral("Case1"));
    valeur = field(this, "valeur");
    column->addWidget(new QLabel(QStringLiteral("Nom"), this));
    column->addWidget(nom);
    column->addWidget(new QLabel(QStringLiteral("Valeur"), this));
    column->addWidget(valeur);
    sel = named(new QCheckBox(QStringLiteral("Séléctionner"), this), "sel");
    column->addWidget(sel);
    radio = choice(QStringLiteral("Radio"), "radio");
    cocher = choice(QStringLiteral("Case à cocher"), "cocher");
    column->addWidget(choices(this, QStringLiteral("Type de la case"), { radio, cocher }));
    Inserer = commandButton(QStringLiteral("&Insérer"), QStringLiteral("Inserer"));
    Annuler = commandButton(QStringLiteral("&Annuler"), QStringLiteral("Annuler"));
    column->addLayout(buttonRow(Inserer, Annuler));

    connect(Inserer, &QPushButton::clicked, this, &TForm11::InsererClick);
    // Bound straight to reject(), with no clearing step, because this dialog carries its fields
    // over to the next showing.
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    closeOnEscape({ nom, valeur });
}

void TForm11::InsererClick()
{
    if (nom->text().isEmpty()) {
        tell(kMissingName);
        return;
    }
    // Nothing is reset afterwards, so several radio buttons of one set can be inserted in turn
    // under the same name by changing only the value. The state of `sel` is carried over too, and
    // is written for either kind of box.
    insert(formmarkup::optionBox(nom->text(), valeur->text(), sel->isChecked(),
        cocher->isChecked() ? formmarkup::BoxKind::CheckBox : formmarkup::BoxKind::Radio));
    accept();
}

// TForm12

TForm12::TForm12(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Menu déroulant"));
    auto *column = new QVBoxLayout(this);
    nomform = field(this, "nomform", QStringLiteral("Formulaire1"));
    column->addWidget(new QLabel(QStringLiteral("Nom du formulaire"), this));
    column->addWidget(nomform);
    // Each row holds the finished markup of one option, not just its caption, so insertion can
    // copy the rows without rebuilding them.
    li = named(new QListWidget(this), "li");
    column->addWidget(li, 1);
    nom = field(this, "nom");
    column->addWidget(new QLabel(QStringLiteral("Nom du champ"), this));
    column->addWidget(nom);
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("+"));
    SpeedButton1->setToolTip(QStringLiteral("Ajouter"));
    SpeedButton1->setAutoRaise(true);
    valeur = field(this, "valeur");
    column->addWidget(SpeedButton1, 0, Qt::AlignLeft);
    column->addWidget(new QLabel(QStringLiteral("Valeur du champ : (facultatif)"), this));
    column->addWidget(valeur);
    // The last argument makes 1 the lowest value the box accepts. Its text can still be empty
    // while the user is typing, which is the case the focus rule below deals with.
    nb = named(new SpinEdit(1, this, 1), "nb");
    column->addWidget(new QLabel(QStringLiteral("Nombre de lignes visibles"), this));
    column->addWidget(nb);
    Inserer = commandButton(QStringLiteral("&Insérer"), QStringLiteral("Inserer"));
    Annuler = commandButton(QStringLiteral("&Annuler"), QStringLiteral("Annuler"));
    column->addLayout(buttonRow(Inserer, Annuler));

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm12::SpeedButton1Click);
    connect(Inserer, &QPushButton::clicked, this, &TForm12::InsererClick);
    connect(Annuler, &QPushButton::clicked, this, [this] {
        reject();
        reset();
    });
    onFocusChange(nb, [this] { keepAtLeastOne(nb); });
    // This list does more than handle Escape: it installs the event filter through which
    // eventFilter() sees Enter in `nom` and `valeur` and Delete in `li`. Taking one of them out
    // would silence its key as well. It stays at the end of the constructor because the filter
    // compares against these pointers, which must be set by then.
    closeOnEscape({ nomform, nom, valeur, li });
}

void TForm12::prepare()
{
    // The box keeps its content after an Escape, which does not go through reset(). A count of 5
    // left that way stays 5, whereas an empty text becomes 1.
    keepAtLeastOne(nb);
}

// Empties the option list along with the fields. Called after an insertion and by Annuler, but not
// on Escape, so a list under construction is still there at the next showing.
void TForm12::reset()
{
    nom->clear();
    valeur->clear();
    nomform->setText(QStringLiteral("Formulaire1"));
    li->clear();
    nb->setValue(1);
}

// Reached from the "+" button and, through eventFilter(), from Enter in either field. The name is
// required and the value is not: "Paris" with "75" adds an option carrying a value attribute, and
// "Paris" alone adds one without it. Focus goes back to the name each time, ready for the next
// option.
void TForm12::SpeedButton1Click()
{
    if (nom->text().isEmpty()) {
        tell(kMissingName);
        nom->setFocus();
        return;
    }
    li->addItem(formmarkup::option(nom->text(), valeur->text()));
    nom->clear();
    valeur->clear();
    nom->setFocus();
}

void TForm12::InsererClick()
{
    // Without options nothing is written and the dialog stays open, with the focus moved to the
    // name as the only sign. Text typed in `nom` but not yet added does not count as an option.
    if (li->count() == 0) {
        nom->setFocus();
        return;
    }
    // Collected in the order of the rows, which becomes the order in the drop-down list. This has
    // to happen before reset(), which deletes the rows.
    QStringList options;
    for (int i = 0; i < li->count(); ++i)
        options.append(li->item(i)->text());
    insert(formmarkup::dropDown(nb->text(), nomform->text(), options));
    accept();
    reset();
}

bool TForm12::eventFilter(QObject *watched, QEvent *event)
{
    // Enter is handled on the press and consumed, so neither the line edit nor the dialog acts on
    // it as well. Both the main Enter key and the one on the keypad count.
    if (event->type() == QEvent::KeyPress && (watched == nom || watched == valeur)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpeedButton1Click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyRelease && watched == li
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // The list is left in its default single-selection mode, so there is at most one chosen
        // row. With none chosen the key is still consumed and nothing changes.
        const QList<QListWidgetItem *> chosen = li->selectedItems();
        // Deleting a list item also takes it out of its widget, so no separate removal is needed.
        if (!chosen.isEmpty())
            delete chosen.first();
        return true;
    }
    // Whatever is not consumed above must go on to the base class, which handles Escape and runs
    // the focus rule of `nb`.
    return GeneratorDialog::eventFilter(watched, event);
}

// TForm13

TForm13::TForm13(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Zone de texte"));
    auto *column = new QVBoxLayout(this);
    nom = field(this, "nom", QStringLiteral("Zone1"));
    text = field(this, "text");
    column->addWidget(new QLabel(QStringLiteral("Nom du champ"), this));
    column->addWidget(nom);
    column->addWidget(new QLabel(QStringLiteral("Texte affiché par défaut : (falcutatif)"), this));
    column->addWidget(text);
    classique = choice(QStringLiteral("Classique"), "classique");
    mdp = choice(QStringLiteral("Mot de passe"), "mdp");
    column->addWidget(choices(this, QStringLiteral("Type de texte"), { classique, mdp }));
    // No minimum is given, so the box itself accepts zero and negative numbers; the focus rule
    // below is what turns them into 1.
    nb = named(new SpinEdit(20, this), "nb");
    column->addWidget(new QLabel(QStringLiteral("Taille du champ"), this));
    column->addWidget(nb);
    Inserer = commandButton(QStringLiteral("&Insérer"), QStringLiteral("Inserer"));
    Annuler = commandButton(QStringLiteral("&Annuler"), QStringLiteral("Annuler"));
    column->addLayout(buttonRow(Inserer, Annuler));

    connect(Inserer, &QPushButton::clicked, this, &TForm13::InsererClick);
    connect(Annuler, &QPushButton::clicked, this, [this] {
        reject();
        reset();
    });
    onFocusChange(nb, [this] { keepAtLeastOne(nb); });
    // `nb` already has the filter from onFocusChange(). Installing the same filter twice on one
    // object does not make it run twice, so its rule still runs once per focus change.
    closeOnEscape({ nom, text, nb });
}

void TForm13::prepare()
{
    // Runs before every showing from the menu, so a size left behind by Escape is dropped, while
    // the name and the default text left the same way remain.
    nb->setValue(20);
}

void TForm13::reset()
{
    nom->setText(QStringLiteral("Zone1"));
    text->clear();
    nb->setValue(20);
}

void TForm13::InsererClick()
{
    if (nom->text().isEmpty()) {
        tell(kMissingName);
        return;
    }
    // The default text may be empty, in which case the markup has no value attribute. The size is
    // passed as the box's text, not as a number.
    insert(formmarkup::textField(nom->text(), text->text(), nb->text(),
        mdp->isChecked() ? formmarkup::TextKind::Password : formmarkup::TextKind::Plain));
    accept();
    reset();
}

// TForm14

TForm14::TForm14(PromptService &prompts, Insert insert, QWidget *parent)
    : GeneratorDialog(prompts, std::move(insert), parent)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Zone de texte déroulante"));
    auto *column = new QVBoxLayout(this);
    nom = field(this, "nom", QStringLiteral("Multiligne1"));
    column->addWidget(new QLabel(QStringLiteral("Nom du champ"), this));
    column->addWidget(nom);
    valeur = named(new QPlainTextEdit(this), "valeur");
    valeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next field, as in the single-line boxes, where a text edit would
    // otherwise insert a tab character.
    valeur->setTabChangesFocus(true);
    column->addWidget(new QLabel(QStringLiteral("Texte affiché par défaut"), this));
    column->addWidget(valeur, 1);
    // Starts at 2 rows and 20 columns. Neither box has a minimum of its own, so both depend on the
    // focus rules below to stay at 1 or more.
    largeur = named(new SpinEdit(2, this), "largeur");
    hauteur = named(new SpinEdit(20, this), "hauteur");
    auto *sizes = new QFormLayout;
    sizes->addRow(QStringLiteral("Hauteur"), largeur);
    sizes->addRow(QStringLiteral("Largeur"), hauteur);
    column->addLayout(sizes);
    Inserer = commandButton(QStringLiteral("&Insérer"), QStringLiteral("Inserer"));
    Annuler = commandButton(QStringLiteral("&Annuler"), QStringLiteral("Annuler"));
    column->addLayout(buttonRow(Inserer, Annuler));

    connect(Inserer, &QPushButton::clicked, this, &TForm14::InsererClick);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    onFocusChange(largeur, [this] { keepAtLeastOne(largeur); });
    onFocusChange(hauteur, [this] { keepAtLeastOne(hauteur); });
    closeOnEscape({ nom, valeur, largeur, hauteur });
}

void TForm14::InsererClick()
{
    if (nom->text().isEmpty()) {
        tell(kMissingName);
        return;
    }
    // The order is rows, name, columns, text. All four parameters are strings, so the compiler
    // would not notice two of them being swapped; `largeur` goes first because it is the box that
    // counts rows.
    insert(formmarkup::textArea(largeur->text(), nom->text(), hauteur->text(), valeur->toPlainText()));
    accept();
}

} // namespace kestrava
