// The "Aller à la ligne" window.

#include "editing/go_to_line_dialog.h"

#include "editing/text_search.h"
#include "frame/tool_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kestrava {
namespace {

// A number box that takes any number typed: one beyond the last line goes to the last line rather
// than losing the digit that passed it. Its arrows stay within 1 and the line count.
class LineNumberBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &input, int &) const override
    {
        for (const QChar c : input) {
            if (!c.isDigit() && !c.isSpace())
                return QValidator::Invalid;
        }
        return input.trimmed().isEmpty() ? QValidator::Intermediate : QValidator::Acceptable;
    }

    int valueFromText(const QString &text) const override { return search::lineFromTyped(text, maximum()); }
};

} // namespace

TForm19::TForm19(QWidget *parent) : QDialog(parent, kToolWindow)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("Aller à la ligne"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    ln = new LineNumberBox(this);
    ln->setObjectName(QStringLiteral("ln"));
    ln->setMinimum(1);
    form->addRow(QStringLiteral("Numéro de ligne : "), ln);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    SpeedButton1 = new QPushButton(QStringLiteral("Ok"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("Annuler"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton1->setAutoDefault(false);
    SpeedButton2->setAutoDefault(false);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    layout->addLayout(buttons);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    // Enter is caught before the spin box fixes the typed text up, so a number beyond the last line
    // still goes to the last line.
    ln->installEventFilter(this);
}

void TForm19::prepare(int lineCount)
{
    m_lineCount = std::max(lineCount, 1);
    ln->setMaximum(m_lineCount);
    ln->setValue(1);
    ln->setFocus();
    ln->selectAll();
}

int TForm19::line() const
{
    return search::lineFromTyped(ln->text(), m_lineCount);
}

bool TForm19::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ln && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kestrava
