/*
 * Shows a row of controls wider than its space by keeping it in a scroll area whose scroll bars
 * are hidden. The hidden horizontal bar still holds the state: arrow clicks and wheel turns just
 * set its value, which Qt clamps to its range. Its range and value signals, with resizes and
 * layout changes of the row, lead back to one refresh that derives the arrows' visibility and
 * enabled state from the bar.
 */
#include "insertion/strip_scroller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace kestrava {

StripScroller::StripScroller(QWidget *panel, QWidget *parent) : QWidget(parent), m_panel(panel)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto arrow = [this](Qt::ArrowType type, const char *name) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setArrowType(type);
        button->setAutoRaise(true);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // Hidden explicitly, so showing the strip does not show the arrows; refreshArrows decides
        // that.
        button->hide();
        return button;
    };
    m_back = arrow(Qt::LeftArrow, "defilementGauche");
    m_forward = arrow(Qt::RightArrow, "defilementDroite");
    m_area = new QScrollArea(this);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setWidgetResizable(true);
    // The scroll area becomes the panel's parent and owner; m_panel is then a plain pointer to it.
    m_area->setWidget(panel);
    m_area->viewport()->installEventFilter(this);
    panel->installEventFilter(this);
    row->addWidget(m_back);
    row->addWidget(m_area, 1);
    row->addWidget(m_forward);
    connect(m_back, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_forward, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_area->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &StripScroller::refreshArrows);
    connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &StripScroller::refreshArrows);
}

void StripScroller::step(int direction)
{
    QScrollBar *bar = m_area->horizontalScrollBar();
    // Three quarters of the visible width keeps some controls in view as a landmark: 400 pixels
    // visible scroll by 300. The floor of 20 keeps a very narrow strip moving.
    bar->setValue(bar->value() + direction * std::max(20, m_area->viewport()->width() * 3 / 4));
}

QSize StripScroller::sizeHint() const
{
    return m_panel->sizeHint();
}

QSize StripScroller::minimumSizeHint() const
{
    return QSize(2 * m_back->sizeHint().width() + 20, m_panel->minimumSizeHint().height());
}

bool StripScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
        // A sideways turn wins; otherwise a vertical one is used, as the strip has no vertical
        // scrolling. A usual notch of 120 moves 60 pixels, and turning up goes towards the start.
        const int turn = delta.x() != 0 ? delta.x() : delta.y();
        QScrollBar *bar = m_area->horizontalScrollBar();
        bar->setValue(bar->value() - turn / 2);
        return true;
    }
    if (watched == m_panel && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        refreshArrows();
    return QWidget::eventFilter(watched, event);
}

void StripScroller::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshArrows();
}

void StripScroller::refreshArrows()
{
    const QScrollBar *bar = m_area->horizontalScrollBar();
    const bool overflows = bar->maximum() > 0;
    m_back->setVisible(overflows);
    m_forward->setVisible(overflows);
    m_back->setEnabled(bar->value() > bar->minimum());
    m_forward->setEnabled(bar->value() < bar->maximum());
}

} // namespace kestrava
