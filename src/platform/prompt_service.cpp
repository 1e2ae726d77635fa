/*
 * Turns requests for a message, a text, files, a folder or a colour into modal Qt dialogs with
 * French buttons, and turns their outcome into plain values. A message box is built with the
 * answer stored on each button and read back from the clicked one after it closes. Both file
 * requests share one path: fileDialog() configures the dialog, the caller sets its mode, and
 * runFileDialog() runs and deletes it. Dismissing an input, folder or colour dialog gives an empty
 * optional.
 */
#include "platform/prompt_service.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kestrava {
namespace {

// Ties an answer to its role and caption; Qt places the buttons by role, not by their order in the
// table.
struct ButtonText
{
    Button button;
    QMessageBox::ButtonRole role;
    const char *text;
};

// Each question's buttons have distinct letters.
constexpr ButtonText kButtons[] = {
    { Button::Yes, QMessageBox::YesRole, "&Oui" },
    { Button::No, QMessageBox::NoRole, "&Non" },
    { Button::Ok, QMessageBox::AcceptRole, "OK" },
    { Button::Cancel, QMessageBox::RejectRole, "&Annuler" },
};

// The property that names a message box button's answer.
constexpr char kAnswerProperty[] = "kestravaAnswer";

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        // Leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        break;
    }
    return QMessageBox::NoIcon;
}

// The position in `filters` of the type a file dialog names: the dialog shows each type by its caption
// alone (its patterns, the last parentheses, hidden), and names the chosen one that way too.
int filterPosition(const QStringList &filters, const QString &named)
{
    // Covers a dialog that reports the full filter text, patterns included.
    if (const int exact = int(filters.indexOf(named)); exact >= 0)
        return exact;
    for (int k = 0; k < filters.size(); ++k) {
        const QString &filter = filters.at(k);
        const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
        // Only the last parentheses are cut: "Pages (web) (*.html)" matches the name "Pages
        // (web)". Requiring a position above 0 skips filters that have no caption.
        if (filter.endsWith(QLatin1Char(')')) && open > 0 && filter.left(open).trimmed() == named)
            return k;
    }
    return -1;
}

// Builds the part common to opening and saving. The caller still sets the accept and file modes,
// and runFileDialog() later deletes the result.
QFileDialog *fileDialog(QWidget *parent, const FileRequest &request)
{
    auto *dialog = new QFileDialog(parent, request.title, request.directory);
    // The captions are shown as they stand; the patterns after them only filter.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilters(request.filters);
    // An index outside the list leaves the dialog's own initial choice.
    if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
        dialog->selectNameFilter(request.filters.at(request.filterIndex));
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.filterSuffixes.isEmpty()) {
        // Connected after the initial filter is selected, so the request's default suffix holds
        // until the user picks another type. The request is captured by copy, so the handler does
        // not depend on the caller's object.
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, request](const QString &filter) {
            // An unknown filter gives position -1, and value() returns an empty string for it, as
            // it does for a list of suffixes shorter than the filters. The suffix then stays as it
            // was.
            const QString suffix = request.filterSuffixes.value(filterPosition(request.filters, filter));
            if (!suffix.isEmpty())
                dialog->setDefaultSuffix(suffix);
        });
    }
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("OK"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
    return dialog;
}

// Takes ownership of the dialog, so its files and filter are read before the delete and the caller
// must not use it afterwards.
FileAnswer runFileDialog(QFileDialog *dialog, const FileRequest &request)
{
    FileAnswer answer;
    answer.accepted = dialog->exec() == QDialog::Accepted;
    if (answer.accepted)
        answer.files = dialog->selectedFiles();
    // Filled in even when the dialog was cancelled; a filter that cannot be matched gives back the
    // requested index.
    answer.filterIndex = filterPosition(request.filters, dialog->selectedNameFilter());
    if (answer.filterIndex < 0)
        answer.filterIndex = request.filterIndex;
    delete dialog;
    return answer;
}

} // namespace

// Uses the requested default only if that button is shown. Otherwise the first one present in the
// order below wins: Yes, No and Cancel with a default of Ok gives Yes. No buttons at all gives
// None.
Button PromptService::defaultAnswer(Buttons buttons, Button defaultButton)
{
    if (defaultButton != Button::None && buttons.testFlag(defaultButton))
        return defaultButton;
    for (const Button button : { Button::Yes, Button::Ok, Button::No, Button::Cancel })
        if (buttons.testFlag(button))
            return button;
    return Button::None;
}

std::unique_ptr<QMessageBox> DialogPrompts::messageBox(
    QWidget *parent, const QString &title, const QString &text, MessageIcon icon, Buttons buttons, Button defaultButton)
{
    // Starts without standard buttons, so the box shows just the ones added from the table.
    auto box = std::make_unique<QMessageBox>(boxIcon(icon), title, text, QMessageBox::NoButton, parent);
    const Button enter = defaultAnswer(buttons, defaultButton);
    for (const ButtonText &entry : kButtons) {
        if (!buttons.testFlag(entry.button))
            continue;
        QPushButton *button = box->addButton(QString::fromUtf8(entry.text), entry.role);
        // Lets answer() recover the choice without comparing captions.
        button->setProperty(kAnswerProperty, int(entry.button));
        if (entry.button == enter)
            box->setDefaultButton(button);
    }
    return box;
}

Button DialogPrompts::answer(const QMessageBox &box, Buttons buttons)
{
    if (const QAbstractButton *clicked = box.clickedButton()) {
        const QVariant answer = clicked->property(kAnswerProperty);
        if (answer.isValid())
            return Button(answer.toInt());
    }
    // Reached when no button with an answer was clicked. The most negative choice offered is used:
    // closing a box with Yes and No counts as No.
    return buttons.testFlag(Button::Cancel) ? Button::Cancel : buttons.testFlag(Button::No) ? Button::No : Button::Ok;
}

Button DialogPrompts::message(
    QWidget *parent, const QString &title, const QString &text, MessageIcon icon, Buttons buttons, Button defaultButton)
{
    const std::unique_ptr<QMessageBox> box = messageBox(parent, title, text, icon, buttons, defaultButton);
    box->exec();
    return answer(*box, buttons);
}

std::optional<QString> DialogPrompts::input(
    QWidget *parent, const QString &title, const QString &label, const QString &value)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    // Keeps a cancelled dialog distinct from an empty text that was confirmed.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

FileAnswer DialogPrompts::openFiles(QWidget *parent, const FileRequest &request)
{
    QFileDialog *dialog = fileDialog(parent, request);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    return runFileDialog(dialog, request);
}

FileAnswer DialogPrompts::saveFile(QWidget *parent, const FileRequest &request)
{
    QFileDialog *dialog = fileDialog(parent, request);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user name a file that does not exist yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog, request);
}

std::optional<QString> DialogPrompts::folder(QWidget *parent, const QString &title, const QString &start)
{
    const QString chosen = QFileDialog::getExistingDirectory(parent, title, start);
    // Qt reports a cancelled folder dialog as an empty string.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QColor> DialogPrompts::colour(QWidget *parent, const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent, QStringLiteral("Couleurs"));
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

// Blocks until the dialog closes and leaves it to the caller to delete.
int DialogPrompts::runDialog(QDialog *dialog)
{
    return dialog->exec();
}

} // namespace kestrava
