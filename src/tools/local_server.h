#pragma once
// The menu `Bramlow` of the local server bundle: "Démarrer le serveur" and "Arreter le serveur". The
// bundle folder (a setting, default /opt/bramlow) holds `bramlow` (whose presence shows the menu),
// `apache/apache`, `mysql/bin/mysqld` and `mysql/bin/mysqladmin`. Programs start with argument
// lists. "LServeur" is "1" while the servers this run started run; at exit the web server is stopped
// only when this run started it.

#include "workspace/window_services.h"

#include <QObject>

namespace kestrava {

class LocalServerCommands : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 80;

    explicit LocalServerCommands(const WindowServices &services);

    QString bundleFolder() const;
    // Shows the menu when the bundle is installed (at start-up and at each activation of Kestrava).
    void refreshMenu();
    void start();
    void stop();
    void stopAtExit();
    bool startedHere() const { return m_startedHere; }

private:
    QString program(const char *relative) const;

    WindowServices m_services;
    bool m_startedHere = false;
};

} // namespace kestrava
