#include "app/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QResource>
#include <QScreen>
#include <QSysInfo>

static void registerSplashResources()
{
    Q_INIT_RESOURCE(splash);
}

namespace kestrava {
namespace {

// The splash's bar is drawn as two plain rectangles in a frame. The style's own bar draws diagonal
// stripes over its chunk, line by line, and the painter hands a drawing of that many lines to
// helper threads: starting them cost more than the rest of the splash put together.
class SplashProgress : public QProgressBar
{
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect frame = rect();
        painter.fillRect(frame, palette().color(QPalette::Dark));
        const QRect inside = frame.adjusted(1, 1, -1, -1);
        painter.fillRect(inside, palette().color(QPalette::Base));
        const int span = maximum() - minimum();
        if (span > 0 && inside.width() > 0) {
            const qint64 done = qint64(inside.width()) * (value() - minimum()) / span;
            painter.fillRect(
                QRect(inside.topLeft(), QSize(int(done), inside.height())), palette().color(QPalette::Highlight));
        }
    }
};

} // namespace

TForm5::TForm5(bool firstRun, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form5"));
    setFixedSize(382, 209);
    pr = new SplashProgress(this);
    pr->setObjectName(QStringLiteral("pr"));
    pr->setGeometry(275, 192, 100, 8);
    pr->setRange(0, 43);
    pr->setValue(0);
    pr->setTextVisible(false);
    la = new QLabel(this);
    la->setObjectName(QStringLiteral("la"));
    la->setText(firstRun ? QStringLiteral("Première exécution") : QStringLiteral("Chargement..."));
    // Yellow on the picture: a label does not fill its background, so the picture shows through.
    QPalette yellow = la->palette();
    yellow.setColor(QPalette::WindowText, QColor(0xff, 0xd7, 0x00));
    la->setPalette(yellow);
    la->adjustSize();
    // The label sits 14 pixels above the progress bar.
    la->move(275, pr->y() - 14 - la->height() / 2);
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    qApp->installEventFilter(this);
}

bool TForm5::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Destroy)
        return false;
    if (type == QEvent::Show) {
        auto *window = qobject_cast<QWidget *>(watched);
        if (window && window != this && window->isWindow() && window->isModal() && !m_modals.contains(window)) {
            m_modals.append(window);
            if (isVisible()) {
                m_aside = true;
                hide();
            }
        }
        return false;
    }
    // A modal window answered (hidden or gone): the splash comes back once none is left.
    bool changed = false;
    for (qsizetype k = m_modals.size() - 1; k >= 0; --k) {
        if (!m_modals.at(k) || m_modals.at(k) == watched) {
            m_modals.removeAt(k);
            changed = true;
        }
    }
    if (changed && m_modals.isEmpty() && m_aside) {
        m_aside = false;
        show();
    }
    return false;
}

void TForm5::step()
{
    pr->setValue(std::min(pr->maximum(), pr->value() + 1));
}

void TForm5::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_pictureRatio != ratio) {
        m_picture = picture(ratio);
        m_pictureRatio = ratio;
    }
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawImage(rect(), m_picture);
    else
        painter.fillRect(rect(), QColor(0x1d, 0x3b, 0x6e));
}

QImage TForm5::picture(qreal ratio)
{
    registerSplashResources();
    // The picture ships ready-made, at the window's size and twice it, as bare pixels in the bytes
    // blue, green, red, 255: on a little-endian machine, the very words of an RGB32 image, drawn
    // from where they lie without any image reader or conversion.
    const int scale = ratio > 1.25 ? 2 : 1;
    const QResource resource(scale == 2 ? QStringLiteral(":/splash@2x.bgrx") : QStringLiteral(":/splash.bgrx"));
    const QByteArray pixels = resource.uncompressedData();
    const int width = 382 * scale;
    const int height = 209 * scale;
    if (pixels.size() != qsizetype(width) * height * 4)
        return {};
    const auto *bits = reinterpret_cast<const uchar *>(pixels.constData());
    QImage picture;
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        // The image keeps the bytes alive: the resource's own (nothing copied) or the unpacked ones.
        picture = QImage(
            bits, width, height, qsizetype(width) * 4, QImage::Format_RGB32,
            [](void *kept) { delete static_cast<QByteArray *>(kept); }, new QByteArray(pixels));
    } else {
        picture = QImage(bits, width, height, qsizetype(width) * 4, QImage::Format_RGBX8888).rgbSwapped();
    }
    picture.setDevicePixelRatio(scale);
    return picture;
}

} // namespace kestrava
