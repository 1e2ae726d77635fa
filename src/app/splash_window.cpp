#include "app/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace kestrava {

TForm5::TForm5(bool firstRun, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form5"));
    setFixedSize(382, 209);
    pr = new QProgressBar(this);
    pr->setObjectName(QStringLiteral("pr"));
    pr->setGeometry(275, 192, 100, 8);
    pr->setRange(0, 43);
    pr->setValue(0);
    pr->setTextVisible(false);
    la = new QLabel(this);
    la->setObjectName(QStringLiteral("la"));
    la->setText(firstRun ? QStringLiteral("Première exécution") : QStringLiteral("Chargement..."));
    la->setStyleSheet(QStringLiteral("color: #ffd700; background: transparent;"));
    la->adjustSize();
    // The label sits 14 pixels above the progress bar.
    la->move(275, pr->y() - 14 - la->height() / 2);
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm5::step()
{
    pr->setValue(std::min(pr->maximum(), pr->value() + 1));
}

void TForm5::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio) {
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        paintPicture();
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void TForm5::paintPicture()
{
    QPainter painter(&m_picture);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x1d, 0x3b, 0x6e));
    sky.setColorAt(1, QColor(0x0b, 0x17, 0x2e));
    painter.fillRect(rect(), sky);
    painter.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(28);
    painter.setFont(title);
    painter.drawText(QRect(24, 40, width() - 48, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kestrava"));
    QFont subtitle = font();
    subtitle.setPointSize(11);
    painter.setFont(subtitle);
    painter.setPen(QColor(0xc8, 0xd6, 0xf0));
    painter.drawText(QRect(26, 100, width() - 48, 24), Qt::AlignLeft, QStringLiteral("Éditeur de scripts et de pages web"));
}

} // namespace kestrava
