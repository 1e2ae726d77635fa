/*
 * Puts a proxy over the desktop's style that postpones the two toolbar-extension pictures until
 * they are drawn, while every other picture goes straight to the wrapped style. The wrapped style
 * is found by walking down to the first one that is not a proxy, so its name is one the style
 * factory can be asked for.
 */
#include "frame/application_style.h"

#include "frame/icon_on_first_use.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

namespace kestrava {

ApplicationStyle::ApplicationStyle(QStyle *desktop) : QProxyStyle(desktop) { }

void ApplicationStyle::install()
{
    if (qobject_cast<ApplicationStyle *>(QApplication::style()))
        return;
    // The proxy takes ownership of its base and setStyle deletes the style it replaces, so a new
    // instance is wrapped instead of the current one.
    QStyle *desktop = QStyleFactory::create(desktopStyleName());
    if (!desktop)
        return;
    QApplication::setStyle(new ApplicationStyle(desktop));
}

QString ApplicationStyle::desktopStyleName()
{
    const QStyle *style = QApplication::style();
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style->name();
}

QIcon ApplicationStyle::standardIcon(StandardPixmap picture, const QStyleOption *option, const QWidget *widget) const
{
    if (picture != SP_ToolBarHorizontalExtensionButton && picture != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(picture, option, widget);
    // The widget may be gone by the time the icon is first drawn; the option is not kept.
    const QPointer<QStyle> base(baseStyle());
    const QPointer<QWidget> owner(const_cast<QWidget *>(widget));
    return QIcon(new IconOnFirstUse(
        [base, owner, picture] { return base ? base->standardIcon(picture, nullptr, owner.data()) : QIcon(); }, false));
}

} // namespace kestrava
