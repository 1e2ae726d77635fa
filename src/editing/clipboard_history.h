#pragma once
// The clipboard history: the last ten distinct texts copied or cut during the run, the newest first,
// and the one-line rows that the history list shows for them.

#include <QString>
#include <QStringList>

#include <array>

namespace kestrava {

class ClipboardHistory
{
public:
    static constexpr int kSize = 10;
    // Rows show texts up to this length whole; longer texts are cut here and end with "...".
    static constexpr int kWhole = 77;
    static constexpr int kCut = 78;

    // Puts `text` first unless it is empty or already kept; the eleventh text drops the oldest.
    void add(const QString &text);
    // Entry `index` (0 the newest); empty for a free entry.
    QString text(int index) const;
    int count() const;
    // One row per entry, free entries as empty rows.
    QStringList rows() const;

    // How the list shows one text: control characters become spaces, a long text is cut.
    static QString row(const QString &text);

private:
    std::array<QString, kSize> m_texts;
};

} // namespace kestrava
