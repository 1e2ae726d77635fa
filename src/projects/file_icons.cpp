/*
 * Finds the icon of a path by its kind alone, asking the icon provider once per kind and answering
 * from a cache afterwards.
 */
#include "projects/file_icons.h"

#include <QFileIconProvider>
#include <QFileInfo>

namespace kestrava {

FileIcons::FileIcons() : m_provider(std::make_unique<QFileIconProvider>()) { }

// Defined here because the unique_ptr needs the complete QFileIconProvider, which the header only
// declares.
FileIcons::~FileIcons() = default;

QIcon FileIcons::iconFor(const QString &path, bool isFolder)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "/a/INDEX.HTM" gives ".htm"; "/" cannot clash, as no file name contains it.
    const QString key = isFolder ? QStringLiteral("/") : dot < 0 ? QString() : name.mid(dot).toLower();
    auto found = m_icons.constFind(key);
    if (found != m_icons.constEnd())
        return *found;
    const QIcon icon = isFolder ? m_provider->icon(QFileIconProvider::Folder)
        : key.isEmpty()         ? m_provider->icon(QFileIconProvider::File)
                                : m_provider->icon(QFileInfo(QStringLiteral("/nonexistent/file") + key));
    m_icons.insert(key, icon);
    return icon;
}

} // namespace kestrava
