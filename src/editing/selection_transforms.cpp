#include "editing/selection_transforms.h"

#include "editing/text_search.h"

#include <algorithm>

namespace kestrava::transforms {
namespace {

QString joinLines(const QStringList &lines, const QString &eol)
{
    QString out;
    for (const QString &line : lines) {
        out += line;
        out += eol;
    }
    return out;
}

bool withinLimit(const QString &selection)
{
    return !selection.isEmpty() && selection.size() < kLengthLimit;
}

} // namespace

QString toUpper(const QString &text)
{
    return text.toUpper();
}

QString toLower(const QString &text)
{
    return text.toLower();
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

void sortLines(QStringList &lines)
{
    // The order of a French dictionary whatever the desktop's locale: letters compared without their
    // accents and case, ties kept in their order.
    const auto key = [](const QString &line) {
        QString plain;
        for (const QChar c : line.normalized(QString::NormalizationForm_KD))
            if (c.category() != QChar::Mark_NonSpacing)
                plain += c;
        return plain.toCaseFolded();
    };
    QList<QPair<QString, QString>> keyed;
    keyed.reserve(lines.size());
    for (const QString &line : lines)
        keyed.append({ key(line), line });
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = keyed[i].second;
}

std::optional<QString> toList(const QString &selection, ListKind kind, bool sorted, const QString &eol)
{
    if (!withinLimit(selection))
        return std::nullopt;
    QStringList lines = splitLines(selection);
    if (sorted)
        sortLines(lines);
    QString opening = QStringLiteral("<ul>");
    QString prefix = QStringLiteral("\t<li>");
    QString suffix = QStringLiteral("</li>");
    QString closing = QStringLiteral("</ul>");
    if (kind == ListKind::Numbered) {
        opening = QStringLiteral("<ol>");
        closing = QStringLiteral("</ol>");
    } else if (kind == ListKind::Table) {
        opening = QStringLiteral("<table border=\"1\">");
        prefix = QStringLiteral("\t<tr><td>");
        suffix = QStringLiteral("</td></tr>");
        closing = QStringLiteral("</table>");
    }
    for (QString &line : lines)
        line = prefix + line + suffix;
    lines.prepend(opening);
    lines.append(closing);
    return joinLines(lines, eol);
}

std::optional<QString> addLineBreaks(const QString &selection, const QString &eol)
{
    if (!withinLimit(selection))
        return std::nullopt;
    QStringList lines = splitLines(selection);
    for (QString &line : lines)
        line += QStringLiteral("<br>");
    return joinLines(lines, eol);
}

std::optional<QString> addBackslash(const QString &selection, QChar character)
{
    if (selection.size() >= kLengthLimit)
        return std::nullopt;
    QString out;
    out.reserve(selection.size() + selection.count(character));
    for (const QChar c : selection) {
        if (c == character)
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString removeBackslash(const QString &selection, QChar character)
{
    if (selection.size() >= kLengthLimit)
        return selection;
    QString out;
    out.reserve(selection.size());
    for (qsizetype i = 0; i < selection.size(); ++i) {
        if (selection.at(i) == QLatin1Char('\\') && i + 1 < selection.size() && selection.at(i + 1) == character) {
            out += character;
            ++i;
        } else {
            out += selection.at(i);
        }
    }
    return out;
}

QString indent(const QString &selection, const QString &eol)
{
    QStringList lines = splitLines(selection);
    for (QString &line : lines)
        line.prepend(QLatin1Char('\t'));
    return joinLines(lines, eol);
}

QString correctAll(const QString &text, const QList<Correction> &corrections, CorrectionMatch match)
{
    search::Options options;
    options.wholeWord = match == CorrectionMatch::WholeWords;
    options.matchCase = match == CorrectionMatch::Characters;
    QString out = text;
    for (const Correction &pair : corrections) {
        auto replaced = search::replaceAll(out, pair.wrong, pair.right, options, 0, out.size());
        if (replaced.count)
            out = std::move(replaced.text);
    }
    return out;
}

} // namespace kestrava::transforms
