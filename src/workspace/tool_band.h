#pragma once
// The toolbar band `control`: the standard toolbar `haut` above the edit toolbar `bas` on the left, the
// code toolbar `gene` to their right. The bands keep fixed places; the band hides when all three do.

#include <QWidget>

class QToolBar;

namespace kestrava {

class ToolBand : public QWidget
{
    Q_OBJECT
public:
    explicit ToolBand(QWidget *parent = nullptr);

    QToolBar *haut;
    QToolBar *bas;
    QToolBar *gene;

    // Shows or hides one toolbar, then the band and the places follow.
    void setToolbarVisible(QToolBar *toolbar, bool visible);
    void relayout();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int rowHeight() const;
    int leftWidth() const;
};

} // namespace kestrava
