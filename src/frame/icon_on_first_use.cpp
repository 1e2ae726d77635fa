/*
 * Defers reading an icon until it is drawn or measured. Those calls go through icon(), which runs
 * the reader once and keeps its result, while isNull() answers without reading so that setting the
 * icon stays cheap.
 */
#include "frame/icon_on_first_use.h"

#include <QFileInfo>

namespace kestrava {

IconOnFirstUse::IconOnFirstUse(std::function<QIcon()> read, bool null) : m_read(std::move(read)), m_null(null) { }

QIcon IconOnFirstUse::fromFile(const QString &path)
{
    return QIcon(new IconOnFirstUse([path] { return QIcon(path); }, !QFileInfo::exists(path)));
}

void IconOnFirstUse::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize IconOnFirstUse::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap IconOnFirstUse::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QPixmap IconOnFirstUse::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return icon().pixmap(size, scale, mode, state);
}

QList<QSize> IconOnFirstUse::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

bool IconOnFirstUse::isNull()
{
    return m_done ? m_icon.isNull() : m_null;
}

// A copy made before the first read carries the reader and reads for itself later; one made
// afterwards starts with the icon already read.
QIconEngine *IconOnFirstUse::clone() const
{
    auto *copy = new IconOnFirstUse(m_read, m_null);
    copy->m_icon = m_icon;
    copy->m_done = m_done;
    return copy;
}

const QIcon &IconOnFirstUse::icon()
{
    // The flag, not a null test, marks the read, so a null result is not read again.
    if (!m_done) {
        m_icon = m_read();
        m_done = true;
    }
    return m_icon;
}

} // namespace kestrava
