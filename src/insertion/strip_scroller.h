#pragma once
// A horizontally scrolling strip for the pages of the code toolbar: the controls sit in one row, and
// arrow buttons at both ends (shown only when the row is wider than the strip) or the mouse wheel
// bring the hidden ones into view. It costs no height, unlike a scroll bar.

#include <QWidget>

class QScrollArea;
class QToolButton;

namespace kestrava {

class StripScroller : public QWidget
{
    Q_OBJECT
public:
    // `panel` is the row of controls; the scroller takes it over.
    explicit StripScroller(QWidget *panel, QWidget *parent = nullptr);

    QWidget *panel() const { return m_panel; }
    QScrollArea *area() const { return m_area; }
    QToolButton *backButton() const { return m_back; }
    QToolButton *forwardButton() const { return m_forward; }
    // Scrolls by about one strip's width: -1 towards the start, +1 towards the end.
    void step(int direction);

    // As tall as the row, as wide as the whole row would like; it can shrink to the two arrows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshArrows();

    QWidget *m_panel;
    QScrollArea *m_area;
    QToolButton *m_back;
    QToolButton *m_forward;
};

} // namespace kestrava
