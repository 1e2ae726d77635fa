#pragma once
// TForm5, the splash window shown while Kestrava creates its windows, with a progress bar stepped once
// per window.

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
};

} // namespace kestrava
