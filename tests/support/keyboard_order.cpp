#include "keyboard_order.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace kestrava::test {
namespace {

QList<const QWidget *> chain(const QWidget *widget)
{
    QList<const QWidget *> up;
    for (const QWidget *at = widget; at; at = at->isWindow() ? nullptr : at->parentWidget())
        up.prepend(at);
    return up;
}

// A control that stands for another (the line edit of an editable drop-down, of a number box).
bool partOfAnother(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up))
            return true;
    }
    return false;
}

} // namespace

bool readsBefore(const QWidget *a, const QWidget *b)
{
    const QList<const QWidget *> left = chain(a);
    const QList<const QWidget *> right = chain(b);
    qsizetype level = 0;
    while (level < left.size() && level < right.size() && left.at(level) == right.at(level))
        ++level;
    if (level == left.size() || level == right.size())
        return left.size() < right.size(); // a container before what it holds
    const QRect first = left.at(level)->geometry();
    const QRect second = right.at(level)->geometry();
    // Wholly above comes first; side by side, the left one.
    if (first.bottom() < second.top())
        return true;
    if (second.bottom() < first.top())
        return false;
    return first.left() < second.left();
}

QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A control whose focus goes to another (a tab set's bar) is that other one.
        if (widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window)
            && widget->isEnabled() && !widget->focusProxy() && !partOfAnother(widget))
            stops.append(widget);
    }
    std::stable_sort(stops.begin(), stops.end(), readsBefore);
    return stops;
}

QList<QWidget *> tabCycle(QWidget *window, int limit)
{
    QList<QWidget *> reached;
    const QList<QWidget *> stops = tabStops(window);
    if (stops.isEmpty())
        return reached;
    QWidget *first = stops.first();
    first->setFocus(Qt::TabFocusReason);
    reached.append(first);
    for (int press = 0; press < limit; ++press) {
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        // A field that takes Tab as text (a script): the window's own Tab goes on from it.
        if (QApplication::focusWidget() == before)
            QTest::keyClick(window, Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        // The line edit of a drop-down stands for the drop-down.
        while (now && partOfAnother(now))
            now = now->parentWidget();
        if (!now || now == first)
            break;
        reached.append(now);
    }
    return reached;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *widget : widgets)
        out.append(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                  : widget->objectName());
    return out;
}

} // namespace kestrava::test
