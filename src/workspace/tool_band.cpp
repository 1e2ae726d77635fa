#include "workspace/tool_band.h"

#include <QToolBar>

namespace kestrava {
namespace {

QToolBar *toolbar(const char *name, const QString &title, QWidget *parent)
{
    auto *bar = new QToolBar(title, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

} // namespace

ToolBand::ToolBand(QWidget *parent)
    : QWidget(parent),
      haut(toolbar("haut", QStringLiteral("Standard"), this)),
      bas(toolbar("bas", QStringLiteral("Edition"), this)),
      gene(toolbar("gene", QStringLiteral("Code"), this))
{
    setObjectName(QStringLiteral("control"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    relayout();
}

int ToolBand::rowHeight() const
{
    return std::max({30, haut->sizeHint().height(), bas->sizeHint().height()});
}

void ToolBand::setToolbarVisible(QToolBar *toolbar, bool visible)
{
    toolbar->setVisible(visible);
    relayout();
}

void ToolBand::relayout()
{
    const int row = rowHeight();
    const bool left = !haut->isHidden() || !bas->isHidden();
    const int geneLeft = left ? 232 : 1;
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
