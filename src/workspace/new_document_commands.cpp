/*
 * Creates untitled documents and saves templates for the main window. The kind menu, SpeedButton1
 * and the dialog's creator callback all reach newDocument(), which runs the wizard or passes the
 * kind's name, template word and default text to FileCommands; Autres1Click() goes there directly
 * with an extension typed by the user. The wizard's kind is listed only while a wizard is set, so
 * setWizard() fills the menu again. The dialog is built on first use and picks up the wizard then,
 * or from setWizard() if it already exists.
 */
#include "workspace/new_document_commands.h"

#include "frame/command_set.h"
#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/new_file_dialog.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace kestrava {

NewDocumentCommands::NewDocumentCommands(
    const WindowServices &services, FileCommands &files, std::function<TForm32 *()> makeDialog)
    : QObject(&services.window),
      m_services(services),
      m_context(services.context),
      m_files(files),
      m_commands(services.commands)
{
    setObjectName(QStringLiteral("newDocuments"));
    fillKindMenu();

    // One action per template kind, shown in both "Enregistrer comme modèle" submenus.
    QMenu *fileMenu = m_commands.menu(QStringLiteral("Enregistrercommemodle1"));
    QMenu *tabMenu = m_commands.menu(QStringLiteral("Enregistrercommemodle2"));
    // The lambdas keep a reference to `kind`, so templateKinds() must refer to storage that
    // outlives this object; the same holds for documentKinds() in fillKindMenu().
    for (const TemplateKind &kind : templateKinds()) {
        auto *item = new QAction(QString::fromUtf8(kind.caption), this);
        item->setObjectName(QLatin1String(kind.itemName));
        fileMenu->addAction(item);
        tabMenu->addAction(item);
        connect(item, &QAction::triggered, this, [this, &kind] { saveAsTemplate(kind); });
    }

    m_commands.bind(QStringLiteral("Nouveau1"), [this] { Nouveau1Click(); });
    m_commands.bind(QStringLiteral("SpeedButton1"), [this] { SpeedButton1Click(); });
    m_commands.bind(QStringLiteral("SpeedButton142"), [this] { SpeedButton142Click(); });
    m_commands.bind(QStringLiteral("Autres1"), [this] { Autres1Click(); });

    // The toolbar button stays pressed while its menu is open.
    connect(m_commands.menu(QStringLiteral("nouveaufichier")), &QMenu::aboutToHide, this, [this] {
        if (auto *button = qobject_cast<QToolButton *>(m_commands.button(QStringLiteral("SpeedButton142"))))
            button->setDown(false);
    });

    if (makeDialog) {
        // The body runs when the dialog is first asked for, so it sees the wizard set by then,
        // even one given long after construction.
        m_dialog = OnFirstUse<TForm32>([this, make = std::move(makeDialog)] {
            TForm32 *made = make();
            made->setCreator([this](const DocumentKind &kind) { newDocument(kind); });
            if (m_wizard)
                made->setWizard(m_wizard);
            return made;
        });
    }
}

TForm32 *NewDocumentCommands::dialog()
{
    return m_dialog.get();
}

void NewDocumentCommands::setWizard(std::function<void()> wizard)
{
    m_wizard = std::move(wizard);
    if (TForm32 *made = m_dialog.made())
        made->setWizard(m_wizard);
    fillKindMenu();
}

void NewDocumentCommands::fillKindMenu()
{
    QMenu *menu = m_commands.menu(QStringLiteral("nouveaufichier"));
    // actions() returns its list by value, so removing items does not disturb the loop. Only the
    // kind items, whose parent is this object, are deleted; deleting the shared "Autres1" action
    // would break the addAction() that puts it back at the end.
    for (QAction *item : menu->actions()) {
        menu->removeAction(item);
        if (item->parent() == this)
            delete item;
    }
    for (const DocumentKind &kind : documentKinds()) {
        if (kind.opensWizard() && !m_wizard)
            continue;
        auto *item = new QAction(QString::fromUtf8(kind.menuCaption), this);
        item->setObjectName(QLatin1String(kind.menuName));
        menu->addAction(item);
        connect(item, &QAction::triggered, this, [this, &kind] { newDocument(kind); });
    }
    menu->addAction(m_commands.action(QStringLiteral("Autres1")));
}

int NewDocumentCommands::newDocument(const DocumentKind &kind)
{
    // A wizard kind gives 0 whether or not a wizard is set, because no document slot is opened
    // from here.
    if (kind.opensWizard()) {
        if (m_wizard)
            m_wizard();
        return 0;
    }
    const int slot = m_files.newDocument(QString::fromUtf8(kind.documentName), QString::fromUtf8(kind.templateWord),
        QString::fromUtf8(kind.defaultText));
    return slot;
}

bool NewDocumentCommands::saveAsTemplate(const TemplateKind &kind)
{
    // With no active editor this returns false and shows nothing; a failed write shows its error.
    // The editor's bytes go to the template as they are, without conversion.
    Editor *editor = m_services.documents.activeEditor();
    if (!editor)
        return false;
    QString error;
    if (!writeTemplate(m_context.dataDir, QString::fromUtf8(kind.word), editor->rawBytes(), &error)) {
        m_context.prompts.message(
            &m_services.window, QStringLiteral("Kestrava"), error, MessageIcon::Error, Button::Ok);
        return false;
    }
    m_context.prompts.message(&m_services.window, QStringLiteral("Modèle"), QString::fromUtf8(kind.message),
        MessageIcon::Information, Button::Ok);
    return true;
}

void NewDocumentCommands::Nouveau1Click()
{
    TForm32 *shown = dialog();
    if (!shown)
        return;
    m_context.prompts.runDialog(shown);
}

void NewDocumentCommands::SpeedButton1Click()
{
    // Relies on the table holding a kind captioned "Standard": the lookup result is dereferenced
    // directly.
    newDocument(*documentKindByCaption(QStringLiteral("Standard")));
}

void NewDocumentCommands::SpeedButton142Click()
{
    QMenu *menu = m_commands.menu(QStringLiteral("nouveaufichier"));
    auto *button = qobject_cast<QToolButton *>(m_commands.button(QStringLiteral("SpeedButton142")));
    if (!button) {
        menu->popup(m_services.window.mapToGlobal(QPoint(0, 0)));
        return;
    }
    // popup() returns at once, so the button cannot be released here; the aboutToHide connection
    // made in the constructor does it.
    button->setDown(true);
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void NewDocumentCommands::Autres1Click()
{
    const std::optional<QString> extension = m_context.prompts.input(&m_services.window,
        QStringLiteral("Nouveau fichier"), QStringLiteral("Entrer l'extension du fichier (exemple : html)"), QString());
    // No answer and an empty answer both create nothing. Otherwise the text is appended as typed:
    // "html" gives "Sans Titre.html", with no template word or default text.
    if (!extension || extension->isEmpty())
        return;
    m_files.newDocument(QStringLiteral("Sans Titre.") + *extension, QString(), QString());
}

} // namespace kestrava
