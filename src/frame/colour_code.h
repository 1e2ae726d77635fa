#pragma once
// Colour codes ("#" and six upper-case hexadecimal digits) and the key filter of every box that holds
// one: digits, "#" and A to F are kept, a to f become upper case, anything else is refused, and a box
// holds at most seven characters. Pasted text goes through the same filter as typed text.

#include <QColor>
#include <QString>
#include <QValidator>
#include <optional>

class QLineEdit;

namespace kestrava {

namespace colourcode {

constexpr int kMaxLength = 7;

// "#RRGGBB" for a colour.
QString of(const QColor &colour);
// The character a colour box keeps for a typed one; nothing when the key is refused.
std::optional<QChar> keep(QChar typed);
// The text with each character filtered; nothing when one of them is refused.
std::optional<QString> filter(const QString &text);

} // namespace colourcode

class ColourCodeValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override;
};

// Makes `box` a colour box: the filter above and the seven-character limit.
void makeColourBox(QLineEdit *box);

} // namespace kestrava
