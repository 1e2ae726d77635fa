/*
 * Launches the bundle's database and web servers, asks them to stop, and keeps the menu in step.
 * Two marks hold the state: the serverStarted setting and m_startedHere, which lasts for this run.
 * start() sets both, stop() clears both, and stopAtExit() acts when both are set. The results of
 * the launches are not looked at, so the marks tell what was asked for, not what is running.
 */
#include "tools/local_server.h"

#include "frame/command_set.h"
#include "frame/settings_values.h"
#include "platform/port_check.h"
#include "platform/prompt_service.h"
#include "platform/shell.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

namespace kestrava {
namespace {
const QString kStarted = QStringLiteral("1");
}

LocalServerCommands::LocalServerCommands(const WindowServices &services)
    : QObject(&services.window), m_services(services)
{
    setObjectName(QStringLiteral("localServer"));
    CommandSet &commands = m_services.commands;
    commands.bind(QStringLiteral("Dmarrerleserveur1"), [this] { start(); });
    commands.bind(QStringLiteral("Arreterleserveur1"), [this] { stop(); });
    // The entry is worked out from the setting at each opening, so it follows the stored value and
    // not just this object's own calls.
    connect(commands.menu(QStringLiteral("Bramlow")), &QMenu::aboutToShow, this, [this] {
        m_services.commands.action(QStringLiteral("Dmarrerleserveur1"))
            ->setEnabled(m_services.context.settings.read(setting::serverStarted) != kStarted);
    });
    // Coming back to the application checks the disk again, so a bundle installed or removed
    // meanwhile shows or hides the menu without a restart.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshMenu();
    });
    refreshMenu();
}

QString LocalServerCommands::bundleFolder() const
{
    const QString folder = m_services.context.settings.read(setting::bundleFolder).trimmed();
    return folder.isEmpty() ? QStringLiteral("/opt/bramlow") : folder;
}

QString LocalServerCommands::program(const char *relative) const
{
    // With the default folder, "apache/apache" gives "/opt/bramlow/apache/apache"; the relative
    // part must not begin with a slash.
    return bundleFolder() + QLatin1Char('/') + QLatin1String(relative);
}

void LocalServerCommands::refreshMenu()
{
    // A menu's place in its parent is shown or hidden through its menuAction(), not through the
    // popup itself.
    m_services.commands.menu(QStringLiteral("Bramlow"))
        ->menuAction()
        ->setVisible(QFileInfo(program("bramlow")).isFile());
}

void LocalServerCommands::start()
{
    const SettingsKey &settings = m_services.context.settings;
    bool numeric = false;
    const uint stored = settings.read(setting::serverPort).trimmed().toUInt(&numeric);
    // Empty text, "abc" and "-1" fail the conversion, and "0" and "70000" fail the range; all give
    // kDefaultPort. The range is tested before the cast, which would otherwise turn 70000 into
    // 4464.
    const quint16 port = numeric && stored > 0 && stored <= 65535 ? quint16(stored) : kDefaultPort;
    // The test precedes the marks and the launches, so a busy port leaves the setting,
    // m_startedHere and the menu as they were.
    if (!canListenOn(port)) {
        m_services.context.prompts.message(&m_services.window, QStringLiteral("Erreur"),
            QStringLiteral("Impossible de démarrer le serveur veuillez libérer le port %1").arg(port),
            MessageIcon::Information, Button::Ok);
        return;
    }
    settings.write(setting::serverStarted, kStarted);
    m_startedHere = true;
    // A missing program is passed over in silence: the servers are the bundle's business.
    shell::startProgram(program("mysql/bin/mysqld"), {});
    shell::startProgram(program("apache/apache"), {});
    m_services.commands.action(QStringLiteral("Dmarrerleserveur1"))->setEnabled(false);
}

void LocalServerCommands::stop()
{
    const QString user = m_services.context.settings.read(setting::databaseUser).trimmed();
    // stop() does not consult the marks: it sends both requests whoever started the servers. A
    // blank user setting means "root".
    shell::startProgram(program("mysql/bin/mysqladmin"),
        { QStringLiteral("-u"), user.isEmpty() ? QStringLiteral("root") : user, QStringLiteral("shutdown") });
    shell::startProgram(program("apache/apache"), { QStringLiteral("-k"), QStringLiteral("stop") });
    m_services.commands.action(QStringLiteral("Dmarrerleserveur1"))->setEnabled(true);
    m_services.context.settings.write(setting::serverStarted, QStringLiteral("0"));
    m_startedHere = false;
}

void LocalServerCommands::stopAtExit()
{
    // A server the user started for other work is left running.
    if (!m_startedHere || m_services.context.settings.read(setting::serverStarted) != kStarted)
        return;
    // Unlike stop(), this sends no shutdown to the database server. Clearing the marks below makes
    // a second call return at once.
    shell::startProgram(program("apache/apache"), { QStringLiteral("-k"), QStringLiteral("stop") });
    m_services.context.settings.write(setting::serverStarted, QStringLiteral("0"));
    m_startedHere = false;
}

} // namespace kestrava
