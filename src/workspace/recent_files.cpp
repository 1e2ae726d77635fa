#include "workspace/recent_files.h"

namespace kestrava {
namespace {
QString name(int k)
{
    return QStringLiteral("f%1").arg(k);
}
} // namespace

QStringList RecentFiles::entries() const
{
    QStringList names;
    for (int k = 1; k <= kSize; ++k)
        names.append(name(k));
    return m_key.read(names);
}

void RecentFiles::add(const QString &path) const
{
    const QStringList current = entries();
    if (path.isEmpty() || current.contains(path))
        return;
    // Every place moves down, free ones too: a free place left by hand-editing must not leave a
    // second copy of the path below it.
    for (int k = kSize - 1; k >= 1; --k) {
        if (current.at(k - 1) != current.at(k))
            m_key.write(name(k + 1), current.at(k - 1));
    }
    m_key.write(name(1), path);
}

void RecentFiles::clear() const
{
    for (int k = kSize; k >= 1; --k)
        m_key.write(name(k), QString());
}

QString RecentFiles::caption(int k, const QString &path)
{
    const QString prefix = k < 10 ? QStringLiteral("  &%1   ").arg(k) : QStringLiteral("1&0   ");
    // The prefix's "&" gives the item its keyboard letter; the path's own show as they are.
    return prefix + QString(path).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace kestrava
