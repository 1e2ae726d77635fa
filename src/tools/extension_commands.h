#pragma once
// The "Extensions" menu ("Liste des extensions", rebuilt from the list file each time the menu opens,
// and "Ajouter une extension..."), and the help pages "Aide..." (F1) and "Encourager l'équipe...".
// Each page shows in the browser window TForm35 without blocking the main window.

#include "workspace/window_services.h"

#include <QObject>
#include <functional>

class QMenu;
class QUrl;

namespace kestrava {

class TForm35;

class ExtensionCommands : public QObject
{
    Q_OBJECT
public:
    explicit ExtensionCommands(const WindowServices &services);
    // The browser window the pages show in (the previews' own).
    void setBrowserWindow(std::function<TForm35 *()> browserWindow) { m_browserWindow = std::move(browserWindow); }

    // The list submenu, filled from the file.
    void rebuildList();
    void addExtension();
    void openExtension(const QString &name);
    void showHelp();
    void showSupport();

    // The help page shipped with Kestrava, for "Aide..." while no other page is set.
    static QUrl shippedHelpPage();

private:
    void showPage(const QUrl &address, const QSize &size, const QString &caption);

    WindowServices m_services;
    std::function<TForm35 *()> m_browserWindow;
    QMenu *m_list;
};

} // namespace kestrava
