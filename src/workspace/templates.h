#pragma once
// The kinds of document Kestrava creates (name, built-in starting text, template word, menu item) and the
// template store: one ".kvm" file per template word in the folder "modele" of the data folder, whose text
// replaces a kind's built-in text once the user has saved one.

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>

namespace kestrava {

struct DocumentKind
{
    const char *caption; // in the new-file dialog's list
    const char *menuCaption; // item of the menu "nouveaufichier", indented as shown
    const char *menuName; // the item's objectName
    const char *documentName; // empty for the creation wizard, which makes its own document
    const char *templateWord; // empty: the kind has no template
    const char *defaultText; // UTF-8
    const char *icon; // themed icon name

    bool opensWizard() const { return !*documentName; }
};

struct TemplateKind
{
    const char *caption; // in the combo box `mtype` and the "Enregistrer comme modèle" menus
    const char *word;
    const char *itemName; // the action shown in both "Enregistrer comme modèle" menus
    const char *message; // shown once the active document is saved as this template
};

// The sixteen kinds in the new-file dialog's order; "Assistant" (index 4) opens the creation wizard.
std::span<const DocumentKind> documentKinds();
const DocumentKind *documentKindByCaption(const QString &caption);
// The fourteen kinds that have a template, in the order of `mtype`.
std::span<const TemplateKind> templateKinds();

// "<dataDir>/modele".
QString templateFolder(const QString &dataDir);
// The template file of `word` when one exists (its name matched without regard to case), else empty.
QString findTemplateFile(const QString &dataDir, const QString &word);

// The template of `word` as editor bytes; nothing when there is no template file, when the word is empty
// or "Txt", or when the file cannot be read (then *error says why). An empty file is an empty template.
std::optional<QByteArray> readTemplate(const QString &dataDir, const QString &word, QString *error = nullptr);
// Replaces the template of `word` by `editorBytes`, under the lower-case name. The folder "modele" must
// exist: it is not created here, so a missing folder is reported in *error like any failed write.
bool writeTemplate(
    const QString &dataDir, const QString &word, const QByteArray &editorBytes, QString *error = nullptr);
// Creates "modele" with its missing parents; false when it cannot be made.
bool ensureTemplateFolder(const QString &dataDir);

} // namespace kestrava
