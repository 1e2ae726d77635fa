#pragma once
// Version texts compared as versions: "2.100" is newer than "2.75", and the spaces and line breaks
// around a fetched text do not count.

#include <QString>
#include <optional>

namespace kestrava {

// Below zero when `a` is older than `b`, zero when they are the same version ("2.8" and "2.8.0"),
// above zero when newer; nothing when either is not a version (numbers separated by dots).
std::optional<int> compareVersions(const QString &a, const QString &b);

} // namespace kestrava
