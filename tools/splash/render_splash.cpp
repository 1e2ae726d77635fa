// Draws the splash window's picture into resources/splash/: the sky and the two titles, at the
// window's size and at twice its size for high-density screens. The picture ships ready-made so that
// showing it at start-up needs neither the large fonts nor any text drawing, and as bare pixels (bytes
// blue, green, red, 255 for each pixel, row after row) that the window draws as they are: no image
// reader runs and no pixel is converted.
//
//   cmake --build build --target render_splash && build/tools/splash/render_splash resources/splash

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSysInfo>

#include <cstdio>

namespace {

constexpr int kWidth = 382;
constexpr int kHeight = 209;

QImage picture(int scale)
{
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0x1d, 0x3b, 0x6e));
    sky.setColorAt(1, QColor(0x0b, 0x17, 0x2e));
    painter.fillRect(QRect(0, 0, kWidth, kHeight), sky);
    // A font every build machine has (fonts-dejavu-core), so that the picture does not depend on
    // the desktop it was drawn on.
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(37);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(24, 40, kWidth - 48, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kestrava"));
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(15);
    painter.setFont(subtitle);
    painter.setPen(QColor(0xc8, 0xd6, 0xf0));
    painter.drawText(
        QRect(26, 100, kWidth - 48, 24), Qt::AlignLeft, QStringLiteral("Éditeur de scripts et de pages web"));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_splash FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int scale : { 1, 2 }) {
        const QString name = scale == 1 ? QStringLiteral("splash.bgrx") : QStringLiteral("splash@2x.bgrx");
        // RGB32 is stored as 0xffRRGGBB words; as bytes, in the little-endian order the file keeps.
        QImage pixels = picture(scale);
        if (QSysInfo::ByteOrder == QSysInfo::BigEndian)
            pixels = pixels.convertToFormat(QImage::Format_RGBX8888).rgbSwapped();
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes())
                != pixels.sizeInBytes()) {
            std::fprintf(stderr, "render_splash: cannot write %s\n", qPrintable(folder.filePath(name)));
            return 1;
        }
    }
    return 0;
}
