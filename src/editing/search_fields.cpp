/*
 * Builds the form shared by the search and replace dialogs and turns its state into a
 * search::Options. A derived dialog can add fields and buttons through the grid and button row
 * kept here, and connects "&Ok" itself. prepare() sets the search text before a showing; text()
 * and options() read the widgets directly, so they give what is there at the time of the call.
 * Histories are string lists from which the combo boxes are refilled.
 */
#include "editing/search_fields.h"

#include "frame/tool_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestrava {
namespace {

QRadioButton *radio(const char *name, const QString &caption, QLayout *layout, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    layout->addWidget(button);
    return button;
}

QCheckBox *check(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *item = new QPushButton(caption, parent);
    item->setObjectName(QLatin1String(name));
    // Enter in a field runs the dialog's own first button, never a default one.
    item->setAutoDefault(false);
    return item;
}

// layout is an output: the caller's pointer is set to the new box's layout, ready for the radios
// added next.
QGroupBox *group(const QString &title, QWidget *parent, QVBoxLayout *&layout)
{
    auto *box = new QGroupBox(title, parent);
    layout = new QVBoxLayout(box);
    return box;
}

} // namespace

SearchFields::SearchFields(const QString &name, const QString &caption, QWidget *parent)
    : QDialog(parent, kToolWindow | Qt::WindowStaysOnTopHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    layout->addLayout(m_grid);
    recherche = historyField(QStringLiteral("recherche"), this);
    m_grid->addWidget(new QLabel(QStringLiteral("Chercher : "), this), 0, 0);
    m_grid->addWidget(recherche, 0, 1);

    casse = check("casse", QStringLiteral("Différence MAJ/min"), this);
    mote = check("mote", QStringLiteral("Mots entiers"), this);
    expre = check("expre", QStringLiteral("Expressions régulières"), this);
    auto *checks = new QHBoxLayout;
    checks->addWidget(casse);
    checks->addWidget(mote);
    checks->addWidget(expre);
    layout->addLayout(checks);

    auto *groups = new QHBoxLayout;
    QVBoxLayout *inner = nullptr;
    QGroupBox *direction = group(QStringLiteral("Direction"), this, inner);
    // The radios are children of their group box, and Qt makes radios with the same parent exclude
    // one another, so each group keeps its own choice.
    avant = radio("avant", QStringLiteral("En avant"), inner, direction);
    arriere = radio("arriere", QStringLiteral("En arrière"), inner, direction);
    QGroupBox *scope = group(QStringLiteral("Portée"), this, inner);
    globale = radio("globale", QStringLiteral("Globale"), inner, scope);
    txtsel = radio("txtsel", QStringLiteral("Texte sélectionné"), inner, scope);
    QGroupBox *origin = group(QStringLiteral("Origine"), this, inner);
    curseur = radio("curseur", QStringLiteral("Depuis le curseur"), inner, origin);
    porte = radio("porte", QStringLiteral("Toute la portée"), inner, origin);
    // Set once here; prepare() leaves them alone, so a later showing of the same dialog keeps the
    // user's last choices.
    avant->setChecked(true);
    globale->setChecked(true);
    porte->setChecked(true);
    groups->addWidget(direction);
    groups->addWidget(scope);
    groups->addWidget(origin);
    layout->addLayout(groups);

    m_buttons = new QHBoxLayout;
    // The stretch is item 0, "&Ok" 1 and "&Annuler" 2; the replace dialog inserts its button at 2
    // to put it between them.
    m_buttons->addStretch();
    SpeedButton1 = button("SpeedButton1", QStringLiteral("&Ok"), this);
    SpeedButton2 = button("SpeedButton2", QStringLiteral("&Annuler"), this);
    m_buttons->addWidget(SpeedButton1);
    m_buttons->addWidget(SpeedButton2);
    layout->addLayout(m_buttons);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
}

QComboBox *SearchFields::historyField(const QString &name, QWidget *parent)
{
    auto *field = new QComboBox(parent);
    field->setObjectName(name);
    field->setEditable(true);
    // The list is the history Kestrava keeps; Enter must not add to it behind its back.
    field->setInsertPolicy(QComboBox::NoInsert);
    field->setMinimumContentsLength(30);
    return field;
}

void SearchFields::prepare(const QString &selected)
{
    recherche->setEditText(selected);
    recherche->setFocus();
    // With the whole text selected, the first key typed replaces it.
    recherche->lineEdit()->selectAll();
}

QString SearchFields::text() const
{
    return recherche->currentText();
}

search::Options SearchFields::options() const
{
    search::Options options;
    options.matchCase = casse->isChecked();
    options.wholeWord = mote->isChecked();
    options.regularExpression = expre->isChecked();
    // One radio of each pair is enough, as the other is its opposite: arriere unchecked means
    // forwards.
    options.backwards = arriere->isChecked();
    options.selectedOnly = txtsel->isChecked();
    options.entireScope = porte->isChecked();
    return options;
}

void SearchFields::remember(const QString &text)
{
    rememberIn(recherche, m_history, text);
}

void SearchFields::rememberIn(QComboBox *field, QStringList &history, const QString &text)
{
    if (!search::remember(history, text))
        return;
    // clear() empties the edit text and addItems() then shows the first entry, so what was typed
    // is saved first and put back last. An unchanged history has already returned above without
    // touching the field.
    const QString typed = field->currentText();
    field->clear();
    field->addItems(history);
    field->setEditText(typed);
}

} // namespace kestrava
