#include "frame/themed_icon.h"

#include <QHash>

namespace kestrava {

QIcon themedIcon(const QString &name)
{
    // Asked from the interface thread only. The kept icon still follows a change of theme: the
    // toolkit looks it up again when the theme it was found in is no longer the current one.
    static QHash<QString, QIcon> looked;
    if (const auto known = looked.constFind(name); known != looked.constEnd())
        return *known;
    // Asking whether it was found makes the toolkit search the theme's folders now.
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull() && !name.endsWith(QLatin1String("-symbolic")))
        icon = QIcon::fromTheme(name + QLatin1String("-symbolic"));
    looked.insert(name, icon);
    return icon;
}

} // namespace kestrava
