#include "workspace/tool_band.h"

#include <QToolBar>

namespace kestrava {
namespace {

// The standard and edit toolbars have the small pictures of the design, which keeps their eight
// buttons within the room the design gives them.
QToolBar *toolbar(const char *name, const QString &title, int iconSize, QWidget *parent)
{
    auto *bar = new QToolBar(title, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(iconSize, iconSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

} // namespace

ToolBand::ToolBand(QWidget *parent)
    : QWidget(parent),
      haut(toolbar("haut", QStringLiteral("Standard"), 16, this)),
      bas(toolbar("bas", QStringLiteral("Edition"), 16, this)),
      gene(toolbar("gene", QStringLiteral("Code"), 20, this))
{
    setObjectName(QStringLiteral("control"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    relayout();
}

int ToolBand::rowHeight() const
{
    return std::max({ 30, haut->sizeHint().height(), bas->sizeHint().height() });
}

void ToolBand::setToolbarVisible(QToolBar *toolbar, bool visible)
{
    toolbar->setVisible(visible);
    relayout();
}

int ToolBand::leftWidth() const
{
    // The room the design gives the standard and edit toolbars, or more when a style's buttons need
    // it: none of their buttons may end up behind a toolbar's extension.
    int width = 219;
    for (const QToolBar *bar : { haut, bas }) {
        if (!bar->isHidden())
            width = std::max(width, bar->sizeHint().width());
    }
    return width;
}

void ToolBand::relayout()
{
    const int row = rowHeight();
    const bool left = !haut->isHidden() || !bas->isHidden();
    const int geneLeft = left ? 11 + leftWidth() + 2 : 1;
    // The standard and edit toolbars keep to the room left of the code toolbar.
    haut->setGeometry(11, 2, geneLeft - 13, row);
    bas->setGeometry(11, 2 + row, geneLeft - 13, row);
    const int codeHeight = std::max(2 * row, gene->sizeHint().height());
    gene->setGeometry(geneLeft, 2, std::max(0, width() - geneLeft), codeHeight);
    setFixedHeight(4 + codeHeight);
    setVisible(left || !gene->isHidden());
}

void ToolBand::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

} // namespace kestrava
