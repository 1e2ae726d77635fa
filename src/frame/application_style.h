#pragma once
// Kestrava's application style: the desktop's own style, except that the pictures of a toolbar's
// extension button (shown when the toolbar is too narrow for its buttons) are read when first drawn.
// The toolkit asks for them when each toolbar is made, and reading them makes it load every
// image-format plug-in, a noticeable part of start-up for a button seldom shown.

#include <QProxyStyle>

namespace kestrava {

class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Makes it the application's style, over the style the application has now; once per run.
    static void install();

    // The desktop's style under any proxies, by name (for styles that wrap it in turn).
    static QString desktopStyleName();

    QIcon standardIcon(
        StandardPixmap picture, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

private:
    explicit ApplicationStyle(QStyle *desktop);
};

} // namespace kestrava
