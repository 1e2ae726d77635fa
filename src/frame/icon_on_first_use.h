#pragma once
// An icon that is read the first time it is drawn or measured, not when it is set: some icons cost
// far more to read than to hold (Kestrava's SVG icon loads the SVG support; a style's own pictures
// make the toolkit look through every image plug-in).

#include <QIcon>
#include <QIconEngine>

#include <functional>

namespace kestrava {

class IconOnFirstUse : public QIconEngine
{
public:
    // `read` gives the real icon when first needed; `null` answers QIcon::isNull() before that,
    // since widgets ask it as soon as the icon is set.
    IconOnFirstUse(std::function<QIcon()> read, bool null);

    static QIcon fromFile(const QString &path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine *clone() const override;

private:
    const QIcon &icon();

    std::function<QIcon()> m_read;
    bool m_null;
    QIcon m_icon;
    bool m_done = false;
};

} // namespace kestrava
