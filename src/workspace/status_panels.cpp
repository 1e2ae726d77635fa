#include "workspace/status_panels.h"

#include <QLabel>

namespace kestrava {
namespace {
constexpr int kWidths[StatusPanels::Count] = { 100, 350, 70, 40, 40, 40, 120 };
}

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("sb"));
    setSizeGripEnabled(true);
    for (int i = 0; i < Count; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("sb%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Panel 1 stretches: its width is the room the others leave, so it may shrink with the window.
        label->setMinimumWidth(i == Path ? 60 : kWidths[i]);
        label->setAlignment(i == Line || i == Column ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // Panel 1 takes what the others leave: the window's width less about 300 pixels.
        addWidget(label, i == Path ? 1 : 0);
        m_panels[size_t(i)] = label;
    }
    setText(Program, QStringLiteral("Kestrava"));
}

QString StatusPanels::text(int panel) const
{
    return m_panels.at(size_t(panel))->text();
}

void StatusPanels::setText(int panel, const QString &text)
{
    QLabel *label = m_panels.at(size_t(panel));
    if (label->text() == text)
        return;
    label->setText(text);
    if (panel == Mode)
        setToolTip(text); // the bar's hint is the mode word
}

} // namespace kestrava
