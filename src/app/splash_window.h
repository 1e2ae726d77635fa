#pragma once
// TForm5, the splash window shown while Kestrava creates its windows, with a progress bar stepped once
// per window.

#include <QImage>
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

    // The sky and the two titles, for a screen of this pixel ratio; null if it cannot be read.
    static QImage picture(qreal ratio);

    QLabel *la;
    QProgressBar *pr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    qreal m_pictureRatio = 0;
};

} // namespace kestrava
