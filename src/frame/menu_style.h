#pragma once
// The "xp" menu style: flat white menus whose item under the pointer is framed in blue on a light
// blue ground, drawn by a proxy of the desktop's style (cheaper than a style sheet on every menu).

#include <QProxyStyle>

namespace kestrava {

class XpMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // One instance for the whole run, owned by the application: menus only borrow it.
    static XpMenuStyle *instance();

    void drawControl(
        ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override;
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override;

private:
    XpMenuStyle();
};

} // namespace kestrava
