/*
 * Keeps the copied texts in a fixed array filled from the front, where an empty string marks a
 * free entry. add() turns empty texts away, so no gap can form and count() may stop at the first
 * empty entry.
 */
#include "editing/clipboard_history.h"

namespace kestrava {

void ClipboardHistory::add(const QString &text)
{
    if (text.isEmpty())
        return;
    // A text already kept stays at its place: copying it again does not move it to the front.
    for (const QString &kept : m_texts) {
        if (kept == text)
            return;
    }
    // From the last entry backwards, so that each text is copied before its place is overwritten.
    for (int n = kSize - 1; n > 0; --n)
        m_texts[n] = m_texts[n - 1];
    m_texts[0] = text;
}

QString ClipboardHistory::text(int index) const
{
    return index >= 0 && index < kSize ? m_texts[index] : QString();
}

int ClipboardHistory::count() const
{
    int filled = 0;
    while (filled < kSize && !m_texts[filled].isEmpty())
        ++filled;
    return filled;
}

QStringList ClipboardHistory::rows() const
{
    QStringList shown;
    for (const QString &text : m_texts)
        shown.append(row(text));
    return shown;
}

QString ClipboardHistory::row(const QString &text)
{
    // 76 and 77 characters are shown whole: cutting them at 78 would add "..." without hiding anything.
    QString shown = text.size() <= kWhole ? text : text.left(kCut) + QStringLiteral("...");
    for (QChar &c : shown) {
        if (c.unicode() >= 1 && c.unicode() <= 31)
            c = QLatin1Char(' ');
    }
    return shown;
}

} // namespace kestrava
