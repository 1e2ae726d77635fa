#include "editing/text_search.h"

#include <QRegularExpression>

namespace kestrava::search {
namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isWholeWord(const QString &text, qsizetype start, qsizetype end)
{
    return (start == 0 || !isWordChar(text.at(start - 1))) && (end >= text.size() || !isWordChar(text.at(end)));
}

// \1 to \9 (and \0, the whole match) take the groups' texts; "\\" is one backslash.
QString expand(const QString &replacement, const QRegularExpressionMatch &match)
{
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        if (c == QLatin1Char('\\') && i + 1 < replacement.size()) {
            const QChar next = replacement.at(i + 1);
            if (next.isDigit()) {
                out += match.captured(next.digitValue());
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\')) {
                out += next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

class Finder
{
public:
    Finder(const QString &text, const QString &pattern, const QString &replacement, const Options &options)
        : m_text(text), m_pattern(pattern), m_replacement(replacement), m_options(options)
    {
        if (options.regularExpression) {
            m_expression.setPattern(pattern);
            m_expression.setPatternOptions(options.matchCase
                    ? QRegularExpression::MultilineOption
                    : QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
            // Unless told that the text is valid UTF-16, the expression library checks all of it
            // before each search, which made every search cost the whole text (and a replacement of
            // all occurrences the square of it). The text is checked once here instead.
            m_validText = text.isValidUtf16();
            m_expandsGroups = replacement.contains(QLatin1Char('\\'));
        }
    }

    bool usable() const { return !m_pattern.isEmpty() && (!m_options.regularExpression || m_expression.isValid()); }

    // The first acceptable occurrence starting at or after `position` and ending by `limit`.
    std::optional<Match> next(qsizetype position, qsizetype limit) const
    {
        const Qt::CaseSensitivity cs = m_options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        // An expression sees whole characters: a bound inside a surrogate pair moves to its start.
        limit = std::min(limit, m_text.size());
        if (m_options.regularExpression && insidePair(limit))
            --limit;
        const QStringView bounded = QStringView(m_text).left(limit);
        while (position <= limit) {
            Match found;
            if (m_options.regularExpression) {
                if (insidePair(position))
                    ++position;
                const QRegularExpressionMatch match
                    = m_expression.match(bounded, position, QRegularExpression::NormalMatch,
                        m_validText ? QRegularExpression::DontCheckSubjectStringMatchOption
                                    : QRegularExpression::NoMatchOption);
                if (!match.hasMatch())
                    return std::nullopt;
                found.start = match.capturedStart();
                found.length = match.capturedLength();
                // An empty match would select nothing and never move on: it does not count.
                if (found.length == 0
                    || (m_options.wholeWord && !isWholeWord(m_text, found.start, found.start + found.length))) {
                    position = found.start + 1;
                    continue;
                }
                // A replacement without backslashes is the same text for every match.
                found.replacement = m_expandsGroups ? expand(m_replacement, match) : m_replacement;
            } else {
                found.start = bounded.indexOf(m_pattern, position, cs);
                if (found.start < 0)
                    return std::nullopt;
                found.length = m_pattern.size();
                if (m_options.wholeWord && !isWholeWord(m_text, found.start, found.start + found.length)) {
                    position = found.start + 1;
                    continue;
                }
                found.replacement = m_replacement;
            }
            return found;
        }
        return std::nullopt;
    }

private:
    bool insidePair(qsizetype position) const
    {
        return position > 0 && position < m_text.size() && m_text.at(position - 1).isHighSurrogate()
            && m_text.at(position).isLowSurrogate();
    }

    const QString &m_text;
    const QString &m_pattern;
    const QString &m_replacement;
    Options m_options;
    QRegularExpression m_expression;
    bool m_validText = false; // searched from whole characters only, without the library's check
    bool m_expandsGroups = false;
};

} // namespace

Range rangeFor(
    const Options &options, qsizetype length, qsizetype selectionStart, qsizetype selectionEnd, qsizetype caret)
{
    Range range { 0, length, 0 };
    if (options.selectedOnly && selectionStart != selectionEnd) {
        range.start = std::min(selectionStart, selectionEnd);
        range.end = std::max(selectionStart, selectionEnd);
    }
    if (options.entireScope)
        range.from = options.backwards ? range.end : range.start;
    else
        range.from = std::clamp(caret, range.start, range.end);
    return range;
}

QString patternError(const QString &pattern, const Options &options)
{
    if (!options.regularExpression)
        return {};
    const QRegularExpression expression(pattern);
    if (expression.isValid())
        return {};
    return QStringLiteral("L'expression régulière \"%1\" n'est pas valide (caractère %2) : %3")
        .arg(pattern)
        .arg(expression.patternErrorOffset() + 1)
        .arg(expression.errorString());
}

std::optional<Match> find(
    const QString &text, const QString &pattern, const QString &replacement, const Options &options, const Range &range)
{
    const Finder finder(text, pattern, replacement, options);
    if (!finder.usable())
        return std::nullopt;
    if (!options.backwards)
        return finder.next(range.from, range.end);
    // Backwards: the last occurrence that ends by the start point. A text is looked for again one
    // character after each occurrence, so that of two overlapping occurrences the nearer one is found
    // ("aa" before the end of "aaa" is the last two letters); an expression's matches do not overlap
    // (each goes on after the last).
    std::optional<Match> last;
    qsizetype position = range.start;
    while (auto found = finder.next(position, range.from)) {
        position = found->start + (options.regularExpression ? found->length : 1);
        last = std::move(found);
    }
    return last;
}

QList<Match> findAll(const QString &text, const QString &pattern, const QString &replacement, const Options &options,
    qsizetype start, qsizetype end)
{
    QList<Match> all;
    const Finder finder(text, pattern, replacement, options);
    if (!finder.usable())
        return all;
    qsizetype position = start;
    while (auto found = finder.next(position, end)) {
        position = found->start + found->length;
        all.append(std::move(*found));
    }
    return all;
}

Replaced replaceAll(const QString &text, const QString &pattern, const QString &replacement, const Options &options,
    qsizetype start, qsizetype end)
{
    Replaced result;
    const QList<Match> found = findAll(text, pattern, replacement, options, start, end);
    if (!found.isEmpty())
        result.text.reserve(end - start);
    qsizetype position = start;
    for (const Match &match : found) {
        result.text += QStringView(text).mid(position, match.start - position);
        result.text += match.replacement;
        position = match.start + match.length;
    }
    result.text += QStringView(text).mid(position, end - position);
    result.count = found.size();
    return result;
}

bool remember(QStringList &history, const QString &text)
{
    if (history.contains(text, Qt::CaseSensitive))
        return false;
    history.prepend(text);
    return true;
}

int lineFromTyped(const QString &typed, int lineCount)
{
    const QString digits = typed.trimmed();
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    if (!number.match(digits).hasMatch())
        return 1;
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    const int last = std::max(lineCount, 1);
    if (!ok) // more digits than any line count
        return last;
    return int(std::clamp<qlonglong>(value, 1, last));
}

} // namespace kestrava::search
