#pragma once
// The form controls' code: the form tag, buttons, option and check boxes, drop-down lists with their
// options, text fields and text areas. Numbers are written as the text of their boxes.

#include <QString>
#include <QStringList>

namespace kestrava::formmarkup {

enum class Method { Post, Get };
enum class Encoding { None, Mime, Text };
// A form with three empty lines' room between its tags.
QString formTag(const QString &action, Method method, Encoding encoding);

enum class ButtonKind { Normal, Submit, Reset };
QString button(const QString &name, const QString &caption, ButtonKind kind);

enum class BoxKind { Radio, CheckBox };
QString optionBox(const QString &name, const QString &value, bool checked, BoxKind kind);

// One option of a drop-down list; `value` empty: the option has none.
QString option(const QString &text, const QString &value);
QString dropDown(const QString &visibleLines, const QString &name, const QStringList &options);

enum class TextKind { Plain, Password };
// `shown` empty: the field has no value attribute.
QString textField(const QString &name, const QString &shown, const QString &size, TextKind kind);
QString textArea(const QString &rows, const QString &name, const QString &columns, const QString &text);

// The rule of the boxes that count lines, rows or characters: a text that sorts before "1", compared
// character by character (nothing, "0", a negative number), becomes "1".
QString atLeastOne(const QString &number);

} // namespace kestrava::formmarkup
