#pragma once
// The date and time patterns of the "Date/Heure" dialog: which patterns each kind lists, and how a
// pattern writes a moment with the day and month names of a locale and the given separators.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace kestrava::datepatterns {

enum class Kind { Date, Time, DateTime };

// The locale's own short date (Date) or long time (Time) format stands first in those lists; it is
// written as this marker.
inline const QString kLocaleFormat = QStringLiteral("<locale>");

QStringList patterns(Kind kind);
// Writes `moment` in `pattern`: dd, ddd, dddd, mm (minutes right after an hour field), mmm, mmmm,
// yy, yyyy, hh (12-hour clock when the pattern holds am/pm), nn, ss, am/pm; "/" and ":" write the
// given separators; anything else is copied.
QString format(const QString &pattern, const QDateTime &moment, const QLocale &locale,
    const QString &dateSeparator = QStringLiteral("/"), const QString &timeSeparator = QStringLiteral(":"));
// The rows of the list: `moment` in every pattern of `kind` (a date kind takes the day at midnight),
// the first one in the `system` locale's own format; day and month names are French.
QStringList rows(Kind kind, const QDateTime &moment, const QLocale &system);

} // namespace kestrava::datepatterns
