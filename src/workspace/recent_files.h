#pragma once
// The recent-files list: the values "f1" (most recent) to "f10" of the settings key. A path already in
// the list keeps its place; a new one goes first and pushes the others down, the tenth falling off.

#include "platform/settings_key.h"

#include <QStringList>

namespace kestrava {

class RecentFiles
{
public:
    static constexpr int kSize = 10;

    explicit RecentFiles(SettingsKey key) : m_key(std::move(key)) { }

    void add(const QString &path) const;
    void clear() const;
    // "f1" to "f10" as stored; an empty entry is a free place.
    QStringList entries() const;
    // The menu caption of entry k (1 to 10): "  &1   " ... "  &9   ", "1&0   ", then the path.
    static QString caption(int k, const QString &path);

private:
    SettingsKey m_key;
};

} // namespace kestrava
