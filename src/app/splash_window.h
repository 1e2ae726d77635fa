#pragma once
// TForm5, the splash window shown while Kestrava creates its windows, with a progress bar stepped once
// per window. It stays above other windows, so it steps aside while a modal window (a message of the
// start-up) is shown, and comes back once it is answered.

#include <QImage>
#include <QList>
#include <QPointer>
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> m_modals; // shown while the splash is aside
    bool m_aside = false;

    QImage m_picture;
    qreal m_pictureRatio = 0;
};

} // namespace kestrava
