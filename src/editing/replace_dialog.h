#pragma once
// TForm23 "Remplacer": the search dialog's fields plus the replacement with its own history. It closes
// accepted on "&Ok" (replace one) and on "&Tout remplacer"; replacingAll() tells which.

#include "editing/search_fields.h"

namespace kestrava {

class TForm23 : public SearchFields
{
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);

    QString replacement() const;
    void rememberReplacement(const QString &text);
    QStringList replacementHistory() const { return m_replacements; }
    bool replacingAll() const { return m_all; }

    QComboBox *remplacer = nullptr;
    QPushButton *SpeedButton3 = nullptr;

private:
    QStringList m_replacements;
    bool m_all = false;
};

} // namespace kestrava
