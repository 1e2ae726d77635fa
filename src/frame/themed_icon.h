#pragma once
// Pictures of the desktop's icon theme, looked up once per name. The toolkit keeps the pictures it
// finds, but looks a missing one up again on every request, through every folder of the theme: on a
// desktop without an icon theme, the commands that share a picture would each search for it again.

#include <QIcon>
#include <QString>

namespace kestrava {

// The theme's picture called `name`, else its symbolic variant ("edit-redo-symbolic": themes such as
// Adwaita now ship most command pictures in that form only), null if the theme has neither.
QIcon themedIcon(const QString &name);

} // namespace kestrava
