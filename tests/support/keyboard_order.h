#pragma once
// How a keyboard user goes through a window: the controls Tab reaches in turn, and whether they come
// in reading order (top to bottom, then left to right).

#include <QList>
#include <QString>

class QWidget;

namespace kestrava::test {

// Whether `a` comes before `b` when the window is read top to bottom, left to right. Controls inside a
// group box are read with their group: the two are compared where their parents part.
bool readsBefore(const QWidget *a, const QWidget *b);

// The controls of shown `window` that Tab takes the focus to, in reading order.
QList<QWidget *> tabStops(QWidget *window);

// Presses Tab from the first of `window`'s controls in reading order until the focus comes back to it
// (at most `limit` presses) and returns the controls reached, the first one first.
QList<QWidget *> tabCycle(QWidget *window, int limit = 60);

// The objectNames of `widgets` (a nameless one as its class name), for readable comparisons.
QStringList names(const QList<QWidget *> &widgets);

} // namespace kestrava::test
