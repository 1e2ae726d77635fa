#pragma once
// TForm19 "Aller à la ligne": asks for a line number, clamped to the active document's lines.

#include <QDialog>

class QPushButton;
class QSpinBox;

namespace kestrava {

class TForm19 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);

    // Each showing: the maximum becomes the line count and the value 1.
    void prepare(int lineCount);
    // The line asked for, from the field's text as typed, within 1 .. line count.
    int line() const;

    QSpinBox *ln = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_lineCount = 1;
};

} // namespace kestrava
