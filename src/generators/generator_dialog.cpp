/*
 * Gives the generator dialogs their shared handling of keys, focus and messages. A derived
 * constructor creates its fields and then registers them with closeOnEscape() or onFocusChange();
 * both make the dialog an event filter on the field, and eventFilter() does the work from then on.
 * A subclass with its own filter has to pass on what it does not consume.
 */
#include "generators/generator_dialog.h"

#include "frame/tool_window.h"
#include "generators/form_markup.h"
#include "platform/prompt_service.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kestrava {

SpinEdit::SpinEdit(int value, QWidget *parent, int minimum) : QSpinBox(parent)
{
    // The range must be set before the value, because setValue() clamps to the range in force and
    // a new spin box stops at 99.
    setRange(minimum, std::numeric_limits<int>::max());
    setValue(value);
}

GeneratorDialog::GeneratorDialog(PromptService &prompts, Insert insert, QWidget *parent)
    : QDialog(parent, kToolWindow), m_prompts(prompts), m_insert(std::move(insert))
{ }

void GeneratorDialog::tell(const QString &text)
{
    m_prompts.message(this, QStringLiteral("Kestrava"), text, MessageIcon::None, Button::Ok);
}

QPushButton *GeneratorDialog::commandButton(const QString &caption, const QString &name)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void GeneratorDialog::closeOnEscape(std::initializer_list<QWidget *> fields)
{
    for (QWidget *field : fields)
        field->installEventFilter(this);
}

void GeneratorDialog::onFocusChange(QWidget *box, std::function<void()> rule)
{
    box->installEventFilter(this);
    m_focusRules.append({ box, std::move(rule) });
}

// Covers Escape released while the focus is on a widget without the filter, such as a command
// button, which lets the key climb to the dialog.
void GeneratorDialog::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

bool GeneratorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The rules run before the box sees the event, and the event is not consumed, since the
        // box still needs it for its own focus handling.
        for (const auto &[box, rule] : std::as_const(m_focusRules)) {
            if (box == watched)
                rule();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void keepAtLeastOne(SpinEdit *box)
{
    // Looks at the text because value() can still hold the last valid number while the box is
    // empty.
    const QString text = box->lineEdit()->text();
    if (formmarkup::atLeastOne(text) != text) {
        box->setValue(1);
        box->lineEdit()->setText(QStringLiteral("1"));
    }
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *button : buttons) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    return row;
}

} // namespace kestrava
