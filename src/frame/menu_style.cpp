/*
 * Paints menu and menu bar items in fixed colours and leaves other elements to the desktop's
 * style. For an item, drawControl lays the ground and any highlight first, then has the base style
 * draw the content over them from an altered copy of the option. drawPrimitive paints the panels
 * behind the items, so both use the same ground colours.
 */
#include "frame/menu_style.h"

#include "frame/application_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>

namespace kestrava {
namespace {
const QColor kGround(0xff, 0xff, 0xff);
const QColor kBar(0xf4, 0xf6, 0xfb);
const QColor kHighlight(0xc1, 0xd2, 0xee);
const QColor kFrame(0x31, 0x6a, 0xc5);
const QColor kBorder(0x8a, 0x9b, 0xb8);
} // namespace

XpMenuStyle::XpMenuStyle() : QProxyStyle(ApplicationStyle::desktopStyleName()) { }

XpMenuStyle *XpMenuStyle::instance()
{
    static QPointer<XpMenuStyle> style;
    // QPointer turns null once the application has deleted its child, so no dangling pointer is
    // returned.
    if (!style) {
        style = new XpMenuStyle;
        style->setParent(qApp);
    }
    return style;
}

void XpMenuStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item || (element != CE_MenuItem && element != CE_MenuBarItem && element != CE_MenuBarEmptyArea)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const bool bar = element != CE_MenuItem;
    painter->fillRect(option->rect, bar ? kBar : kGround);
    if (element == CE_MenuBarEmptyArea)
        return;
    QStyleOptionMenuItem plain(*item);
    const bool chosen = (item->state & State_Selected) && (item->state & State_Enabled);
    if (chosen) {
        // drawRect paints one pixel past the rectangle's width and height: a 100 by 20 item at the
        // origin gives a 97 by 19 frame whose outline covers columns 1 to 98 and rows 0 to 19.
        const QRect frame = option->rect.adjusted(1, 0, -2, -1);
        painter->fillRect(frame, kHighlight);
        painter->setPen(kFrame);
        painter->drawRect(frame);
        // With these flags cleared, the base style does not paint its own highlight over the
        // frame.
        plain.state &= ~State_Selected;
        plain.state &= ~State_Sunken;
    }
    plain.palette.setColor(QPalette::Window, bar ? kBar : kGround);
    plain.palette.setColor(QPalette::Button, bar ? kBar : kGround);
    plain.palette.setBrush(QPalette::Base, Qt::transparent);
    QProxyStyle::drawControl(element, &plain, painter, widget);
}

void XpMenuStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        painter->fillRect(option->rect, kGround);
        painter->setPen(kBorder);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    }
    if (element == PE_PanelMenuBar) {
        painter->fillRect(option->rect, kBar);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace kestrava
