#pragma once
// The side panel `menu` beside the document tabs: shown or hidden, and the width the user left it at,
// kept while it is hidden (the splitter squeezes a hidden panel to its minimum).

class QSplitter;
class QTabWidget;

namespace kestrava {

class SidePanel
{
public:
    SidePanel(QSplitter &split, QTabWidget &panel) : m_split(split), m_panel(panel) { }

    QTabWidget &panel() const { return m_panel; }
    bool isHidden() const;
    int width() const;
    void setWidth(int width);
    void setVisible(bool visible);

private:
    QSplitter &m_split;
    QTabWidget &m_panel;
    int m_width = 225;
};

} // namespace kestrava
