#pragma once
// TForm5, the splash window shown while Kestrava creates its windows, with a progress bar stepped once
// per window.

#include <QPixmap>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace kestrava {

class TForm5 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm5(bool firstRun, QWidget *parent = nullptr);

    void step();

    QLabel *la;
    QProgressBar *pr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPicture();

    // The sky and the two titles do not change while the progress bar steps: drawn once, then copied
    // at each repaint.
    QPixmap m_picture;
};

} // namespace kestrava
