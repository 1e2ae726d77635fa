/*
 * Runs an import in two halves: N14Click() asks for the address and starts the fetch, and the
 * finished handler in the constructor completes it later. They share the dialog, which still holds
 * the address after closing, and the override cursor, set by the first and restored by the second.
 */
#include "web/code_import_commands.h"

#include "frame/command_set.h"
#include "platform/http_get.h"
#include "platform/prompt_service.h"
#include "web/code_import_dialog.h"
#include "web/page_text.h"
#include "workspace/file_commands.h"

#include <QGuiApplication>
#include <QUrl>

namespace kestrava {

CodeImportCommands::CodeImportCommands(
    const WindowServices &services, FileCommands &files, std::function<TForm16 *()> makeDialog)
    : QObject(&services.window),
      m_services(services),
      m_files(files),
      m_dialog(std::move(makeDialog)),
      m_http(new HttpGet(this))
{
    setObjectName(QStringLiteral("codeImport"));
    m_services.commands.bind(QStringLiteral("N14"), [this] { N14Click(); });
    connect(m_http, &HttpGet::finished, this, [this](const HttpResult &result) {
        // Override cursors are stacked, so each one set needs one restore. N14Click() refuses to
        // start during a fetch, which keeps the pairs matched.
        QGuiApplication::restoreOverrideCursor();
        TForm16 *form = m_dialog.made();
        if (form)
            form->setFetching(false);
        const QString address = form ? form->address() : QString();
        int slot = 0;
        if (result.ok) {
            // pageText() returns UTF-8 whatever the page's charset, so fromUtf8() fits here. On
            // failure slot stays 0.
            slot
                = m_files.newDocument(address, QString(), QString::fromUtf8(pageText(result.body, result.contentType)));
        } else {
            m_services.context.prompts.message(&m_services.window, QStringLiteral("Importation de code"),
                QStringLiteral("Impossible d'importer %1 : %2").arg(address, result.error), MessageIcon::Error,
                Button::Ok);
        }
        emit imported(slot);
    });
}

bool CodeImportCommands::isFetching() const
{
    return m_http->isRunning();
}

void CodeImportCommands::N14Click()
{
    TForm16 *form = m_dialog.get();
    if (!form || m_http->isRunning())
        return;
    form->setFetching(false);
    if (m_services.context.prompts.runDialog(form) != QDialog::Accepted)
        return;
    const QUrl address = QUrl::fromUserInput(form->address());
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")) {
        // The dialog closed in its fetching state and no fetch will follow to clear it, so it is
        // reset here.
        form->setFetching(false);
        m_services.context.prompts.message(&m_services.window, QStringLiteral("Importation de code"),
            QStringLiteral("L'adresse « %1 » n'est pas une adresse web (http:// ou https://).").arg(form->address()),
            MessageIcon::Error, Button::Ok);
        emit imported(0);
        return;
    }
    // Set before start(), so the handler has a cursor to restore however soon it runs.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_http->start(address);
}

} // namespace kestrava
