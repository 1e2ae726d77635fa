#include "platform/resources.h"

#include <QIcon>
#include <QtGlobal>

static void registerKestravaResources()
{
    Q_INIT_RESOURCE(kestrava);
}

namespace kestrava {

void initResources()
{
    registerKestravaResources();
    // Without a desktop (or on one with no icon theme) the toolbars would lose their pictures:
    // Adwaita, installed with Kestrava, stands in.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

} // namespace kestrava
