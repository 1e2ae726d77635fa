#pragma once
// What the HTML element and form control dialogs share: each writes its code into the active
// document after the selection (the snippet insertion's append form), tells about a missing field
// with a plain message, keeps Enter from pressing a button behind the user's back, and closes without
// effect on Escape in the dialog or in its fields.

#include <QDialog>
#include <QSpinBox>
#include <functional>
#include <initializer_list>
#include <limits>

class QHBoxLayout;
class QPushButton;

namespace kestrava {

class PromptService;

// A spin edit whose text a test or a rule can reach as the user types it.
class SpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    // Without bounds unless given.
    explicit SpinEdit(int value, QWidget *parent = nullptr, int minimum = std::numeric_limits<int>::min());
    using QSpinBox::lineEdit;
};

class GeneratorDialog : public QDialog
{
    Q_OBJECT
public:
    // Writes generated code after the active document's selection.
    using Insert = std::function<void(const QString &code)>;

    GeneratorDialog(PromptService &prompts, Insert insert, QWidget *parent);

protected:
    void insert(const QString &code) const { m_insert(code); }
    // A plain message box; the dialog stays open.
    void tell(const QString &text);
    // A command button that Enter in a field does not press.
    QPushButton *commandButton(const QString &caption, const QString &name);
    // Escape released in these fields closes the dialog as well.
    void closeOnEscape(std::initializer_list<QWidget *> fields);
    // Runs `rule` whenever `box` gains or loses the focus.
    void onFocusChange(QWidget *box, std::function<void()> rule);

    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    PromptService &m_prompts;

private:
    Insert m_insert;
    QList<std::pair<QWidget *, std::function<void()>>> m_focusRules;
};

// A dialog's row of command buttons, on the right; Enter in a field presses none of them.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons);

// The visible-lines rule on a spin edit's text (see formmarkup::atLeastOne).
void keepAtLeastOne(SpinEdit *box);

} // namespace kestrava
