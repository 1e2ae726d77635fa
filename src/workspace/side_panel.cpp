#include "workspace/side_panel.h"

#include <QSplitter>
#include <QTabWidget>

#include <algorithm>

namespace kestrava {

bool SidePanel::isHidden() const
{
    return m_panel.isHidden();
}

int SidePanel::width() const
{
    return m_panel.isHidden() ? m_width : m_panel.width();
}

void SidePanel::setWidth(int width)
{
    m_width = std::max(100, width);
    const int total = std::max(m_split.width(), m_width + 200);
    m_split.setSizes({ m_width, std::max(100, total - m_width) });
}

void SidePanel::setVisible(bool visible)
{
    if (visible == !m_panel.isHidden())
        return;
    if (visible) {
        m_panel.show();
        setWidth(m_width);
    } else {
        // Only a panel on screen has been laid out at the width the user gave it.
        if (m_panel.isVisible())
            m_width = m_panel.width();
        m_panel.hide();
    }
}

} // namespace kestrava
