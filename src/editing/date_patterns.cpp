/*
 * Turns one moment into a list of texts, one for each pattern of the chosen kind. rows() takes the
 * patterns in the order patterns() lists them, so row k always belongs to pattern k. The marker
 * kLocaleFormat is answered from the system's own formats; every other pattern is read by
 * format(), letter by letter. Nothing is kept between calls.
 */
#include "editing/date_patterns.h"

namespace kestrava::datepatterns {

QStringList patterns(Kind kind)
{
    switch (kind) {
    case Kind::Date:
        return { kLocaleFormat, QStringLiteral("dd/mm/yy"), QStringLiteral("mm/dd/yyyy"), QStringLiteral("mm/dd/yy"),
            QStringLiteral("ddd dd mmm"), QStringLiteral("ddd dd mmm yyyy"), QStringLiteral("dddd dd mmmm"),
            QStringLiteral("dddd dd mmmm yyyy"), QStringLiteral("dd mmmm yyyy"), QStringLiteral("dd mmmm yy"),
            QStringLiteral("mmmm yyyy"), QStringLiteral("mmmm yy") };
    case Kind::Time:
        return { kLocaleFormat, QStringLiteral("hh:nn"), QStringLiteral("hh:nn:ss am/pm"),
            QStringLiteral("hh:nn am/pm") };
    // The minutes are written "mm" here, like the month: format() tells them apart by the hour
    // that precedes them.
    case Kind::DateTime:
        return { QStringLiteral("mm/dd/yy hh:mm:ss"), QStringLiteral("mm/dd/yy hh:mm:ss am/pm"),
            QStringLiteral("mm/dd/yyyy hh:mm:ss"), QStringLiteral("mm/dd/yyyy hh:mm:ss am/pm"),
            QStringLiteral("ddd dd mmm hh:mm:ss"), QStringLiteral("ddd dd mmm hh:mm:ss am/pm"),
            QStringLiteral("ddd dd mmm yyyy hh:mm:ss"), QStringLiteral("ddd dd mmm yyyy hh:mm:ss am/pm"),
            QStringLiteral("dddd dd mmmm hh:mm:ss"), QStringLiteral("dddd dd mmmm hh:mm:ss am/pm"),
            QStringLiteral("dddd dd mmmm yyyy hh:mm:ss"), QStringLiteral("dddd dd mmmm yyyy hh:mm:ss am/pm") };
    }
    // A kind without a case above has no patterns, and rows() is then empty too.
    return {};
}

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// How many times `letter` repeats at `at`, case-insensitively.
int run(const QString &pattern, qsizetype at, QChar letter)
{
    int n = 0;
    // Only the pattern's side is lowered, so `letter` must be passed in lower case.
    while (at + n < pattern.size() && pattern.at(at + n).toLower() == letter)
        ++n;
    return n;
}

} // namespace

QString format(const QString &pattern, const QDateTime &moment, const QLocale &locale, const QString &dateSeparator,
    const QString &timeSeparator)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Looked up before the scan, because the hour is written before the marker is reached: at
    // 15:05, "hh:nn am/pm" gives "03:05 pm".
    const bool twelveHours = pattern.contains(QLatin1String("am/pm"), Qt::CaseInsensitive);
    QString out;
    // Set by an hour and cleared by the next field; separators leave it alone. In "mm/dd/yy
    // hh:mm:ss" the first "mm" is therefore the month and the second, with only ":" since the
    // hour, the minutes.
    bool afterHour = false;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const QChar c = pattern.at(at).toLower();
        // Tested before the single letters, otherwise the "m" of the marker would be read as a
        // month or as minutes.
        if (pattern.mid(at, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            at += 5;
            continue;
        }
        const int n = (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's') ? run(pattern, at, c) : 0;
        if (c == 'd') {
            if (n >= 4)
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (n == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += twoDigits(date.day());
            afterHour = false;
        } else if (c == 'm') {
            if (n >= 4)
                out += locale.monthName(date.month(), QLocale::LongFormat);
            else if (n == 3)
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            else
                out += twoDigits(afterHour ? time.minute() : date.month());
            afterHour = false;
        } else if (c == 'y') {
            out += n >= 4 ? QString::number(date.year()) : twoDigits(date.year() % 100);
            afterHour = false;
        } else if (c == 'h') {
            int hour = time.hour();
            // Midnight and noon both show 12, and 13 becomes 1.
            if (twelveHours)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += twoDigits(hour);
            afterHour = true;
        } else if (c == 'n') {
            out += twoDigits(time.minute());
            afterHour = false;
        } else if (c == 's') {
            out += twoDigits(time.second());
            afterHour = false;
        } else if (c == '/') {
            out += dateSeparator;
        } else if (c == ':') {
            out += timeSeparator;
        } else {
            out += pattern.at(at);
        }
        // A long run is consumed one field at a time, and the rest is read as a new field: "ddddd"
        // gives the day's name, then the day's number. The step must match what was written above,
        // and is at least 1, so the loop ends.
        at += n > 0 ? (n >= 4 && (c == 'd' || c == 'm' || c == 'y') ? 4 : std::min(n, c == 'd' || c == 'm' ? 3 : 2))
                    : 1;
    }
    return out;
}

namespace {

// The locale's long time format without its time zone, as a desktop clock writes the time.
QString longTime(const QTime &time, const QLocale &system, const QLocale &names)
{
    QString format = system.timeFormat(QLocale::LongFormat);
    // Taking out the zone letters can leave a space at the end, which trimmed() removes.
    format.remove(QLatin1Char('t'));
    return names.toString(time, format.trimmed());
}

} // namespace

QStringList rows(Kind kind, const QDateTime &moment, const QLocale &system)
{
    // The interface is French: so are the names, whatever the system's language; the system's own
    // formats keep their order of fields and their separators.
    const QLocale names(QLocale::French, QLocale::France);
    const QDateTime when = kind == Kind::Date ? QDateTime(moment.date(), QTime(0, 0)) : moment;
    QStringList out;
    for (const QString &pattern : patterns(kind)) {
        // The system's formats use Qt's letters, where "MM" is the month and "mm" the minutes, so
        // they go to QLocale and not through format(), which ignores case.
        if (pattern == kLocaleFormat)
            out.append(kind == Kind::Date ? names.toString(when.date(), system.dateFormat(QLocale::ShortFormat))
                                          : longTime(when.time(), system, names));
        else
            out.append(format(pattern, when, names));
    }
    return out;
}

} // namespace kestrava::datepatterns
