// The "Remplacer" window.

#include "editing/replace_dialog.h"

#include "frame/tool_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrava {

TForm23::TForm23(QWidget *parent) : SearchFields(QStringLiteral("Form23"), QStringLiteral("Remplacer"), parent)
{
    // Only the search dialog stays on top.
    setWindowFlags(kToolWindow);
    remplacer = historyField(QStringLiteral("remplacer"), this);
    fieldGrid()->addWidget(new QLabel(QStringLiteral("Remplacer par : "), this), 1, 0);
    fieldGrid()->addWidget(remplacer, 1, 1);
    SpeedButton3 = new QPushButton(QStringLiteral("&Tout remplacer"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setAutoDefault(false);
    buttonRow()->insertWidget(2, SpeedButton3);
    // Tab goes through the fields in the order they are read: the replacement right after the search,
    // "Tout remplacer" between "Ok" and "Annuler".
    setTabOrder(recherche, remplacer);
    setTabOrder(remplacer, casse);
    setTabOrder(SpeedButton1, SpeedButton3);
    setTabOrder(SpeedButton3, SpeedButton2);

    const auto one = [this] {
        m_all = false;
        accept();
    };
    connect(SpeedButton1, &QPushButton::clicked, this, one);
    connect(recherche->lineEdit(), &QLineEdit::returnPressed, this, one);
    connect(remplacer->lineEdit(), &QLineEdit::returnPressed, this, one);
    connect(SpeedButton3, &QPushButton::clicked, this, [this] {
        m_all = true;
        accept();
    });
}

QString TForm23::replacement() const
{
    return remplacer->currentText();
}

void TForm23::rememberReplacement(const QString &text)
{
    rememberIn(remplacer, m_replacements, text);
}

} // namespace kestrava
