/*
 * Checks both texts against a dotted-number pattern, splits them into numbers and compares these
 * from left to right until two differ.
 */
#include "web/versions.h"

#include <QList>
#include <QRegularExpression>

namespace kestrava {
namespace {

std::optional<QList<qulonglong>> parts(const QString &text)
{
    // At most 18 digits per number keeps toULongLong() from overflowing; "2." and "v2" do not
    // match.
    static const QRegularExpression version(QStringLiteral(R"(^\d{1,18}(\.\d{1,18})*$)"));
    const QString trimmed = text.trimmed();
    if (!version.match(trimmed).hasMatch())
        return std::nullopt;
    QList<qulonglong> numbers;
    for (const QString &part : trimmed.split(QLatin1Char('.')))
        numbers.append(part.toULongLong());
    return numbers;
}

} // namespace

std::optional<int> compareVersions(const QString &a, const QString &b)
{
    const auto left = parts(a), right = parts(b);
    if (!left || !right)
        return std::nullopt;
    for (qsizetype i = 0; i < qMax(left->size(), right->size()); ++i) {
        // A missing part counts as 0: "2.8" against "2.8.1" ends with 0 against 1 and gives -1.
        const qulonglong x = left->value(i, 0), y = right->value(i, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace kestrava
