#pragma once
// The comment dialog's code: the text between "<!--" and "-->", each on a line of its own.

#include <QString>

namespace kestrava::comment {

QString markup(const QString &text);

} // namespace kestrava::comment
