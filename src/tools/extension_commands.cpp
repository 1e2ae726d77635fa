/*
 * Binds three menu commands and a submenu refill to their handlers, and sends each page choice, an
 * extension from the list file or a help page, through showPage(). The list file is read again at
 * each use, so no extension data is kept between calls. The window comes from a callback handed
 * over by setBrowserWindow() after construction; until then the page commands do nothing.
 */
#include "tools/extension_commands.h"

#include "frame/command_set.h"
#include "frame/settings_values.h"
#include "platform/prompt_service.h"
#include "tools/extensions.h"
#include "workspace/browser_window.h"

#include <QAction>
#include <QMenu>
#include <QUrl>

// Resources of a static library must be registered by name, from outside any namespace.
static void initHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace kestrava {

ExtensionCommands::ExtensionCommands(const WindowServices &services)
    : QObject(&services.window),
      m_services(services),
      m_list(services.commands.menu(QStringLiteral("Listedesextensions1")))
{
    setObjectName(QStringLiteral("extensionCommands"));
    connect(m_services.commands.menu(QStringLiteral("Extensions1")), &QMenu::aboutToShow, this,
        &ExtensionCommands::rebuildList);
    m_services.commands.bind(QStringLiteral("Ajouterunextension1"), [this] { addExtension(); });
    m_services.commands.bind(QStringLiteral("Aide2"), [this] { showHelp(); });
    m_services.commands.bind(QStringLiteral("Encouragerlquipe1"), [this] { showSupport(); });
}

void ExtensionCommands::rebuildList()
{
    // clear() deletes the actions this menu owns, and their connections go with them, so refilling
    // on each opening leaves no stale entries.
    m_list->clear();
    const QStringList names = extensions::names(extensions::listFile(m_services.context.dataDir));
    for (int tag = 0; tag < names.size(); ++tag) {
        QAction *item = m_list->addAction(names.at(tag));
        item->setData(tag);
        // The click looks the address up by this copied name, not by the tag, so a list file
        // changed since the menu was filled cannot shift it to another entry.
        const QString name = names.at(tag);
        connect(item, &QAction::triggered, this, [this, name] { openExtension(name); });
    }
}

void ExtensionCommands::addExtension()
{
    FileRequest request;
    request.title = QStringLiteral("Ajouter une extension");
    request.filters = { QStringLiteral("Extensions Kestrava (*.plkv)") };
    request.defaultSuffix = QStringLiteral("plkv");
    const FileAnswer answer = m_services.context.prompts.openFiles(&m_services.window, request);
    // A cancelled choice changes nothing. If several files come back, the first is the one added.
    if (!answer.accepted || answer.files.isEmpty())
        return;
    const extensions::Added added
        = extensions::add(extensions::listFile(m_services.context.dataDir), answer.files.first());
    // Success is silent: the new entry appears when the menu next opens, because rebuildList()
    // reads the file again.
    if (!added.ok)
        m_services.context.prompts.message(
            &m_services.window, QStringLiteral("Extensions"), added.error, MessageIcon::Error, Button::Ok);
}

void ExtensionCommands::openExtension(const QString &name)
{
    const QString address = extensions::address(extensions::listFile(m_services.context.dataDir), name);
    showPage(QUrl::fromUserInput(address), QSize(640, 480), QStringLiteral("Extension de Kestrava"));
}

QUrl ExtensionCommands::shippedHelpPage()
{
    // The resource must be registered before a qrc: address is handed out, or the page would not
    // be found.
    initHelpResources();
    return QUrl(QStringLiteral("qrc:/aide/aide.html"));
}

void ExtensionCommands::showHelp()
{
    const QString page = m_services.context.settings.read(setting::helpPage).trimmed();
    // A setting holding nothing but spaces counts as unset and gives the shipped page.
    showPage(page.isEmpty() ? shippedHelpPage() : QUrl::fromUserInput(page), QSize(800, 600),
        QStringLiteral("Aide de Kestrava"));
}

void ExtensionCommands::showSupport()
{
    const QString page = m_services.context.settings.read(setting::supportPage).trimmed();
    QUrl address = shippedHelpPage();
    // The fragment gives "qrc:/aide/aide.html#soutien". It goes on the shipped page alone; a
    // configured page is used as written.
    address.setFragment(QStringLiteral("soutien"));
    showPage(
        page.isEmpty() ? address : QUrl::fromUserInput(page), QSize(800, 600), QStringLiteral("Encourager l'équipe"));
}

void ExtensionCommands::showPage(const QUrl &address, const QSize &size, const QString &caption)
{
    // Calling an empty std::function throws, hence the test before the call. The callback may also
    // return null, which ends here too.
    TForm35 *window = m_browserWindow ? m_browserWindow() : nullptr;
    if (!window)
        return;
    window->prepare(size, caption, address);
    window->show();
    // For a window already open behind others, show() changes nothing; these two calls bring it
    // forward and give it the focus.
    window->raise();
    window->activateWindow();
}

} // namespace kestrava
