/*
 * Writes the HTML of a link whose image is swapped by mouse handlers. missing() is the check to
 * run first, because code() joins whatever it receives without testing it.
 */
#include "generators/rollover.h"

namespace kestrava::rollover {

QStringList targets()
{
    return { QStringLiteral("Aucun"), QStringLiteral("_blank"), QStringLiteral("_top"), QStringLiteral("_self"),
        QStringLiteral("_parent") };
}

std::optional<QString> missing(const QString &picture, const QString &link, const QString &overPicture)
{
    // One picture of the two is enough to pass. When the link is missing as well, the pictures are
    // reported first.
    if (picture.isEmpty() && overPicture.isEmpty())
        return QStringLiteral("Veuillez choisir des images pour le Roll Over");
    if (link.isEmpty())
        return QStringLiteral("Veuillez mettre un lien");
    return std::nullopt;
}

QString code(const QString &picture, const QString &link, const QString &overPicture, const QString &target)
{
    // This part also ends the onMouseOut handler, so it is never empty: "_blank" gives '"
    // TARGET="_blank", while "Aucun" gives just the two closing quotes.
    const QString targetPart = target.isEmpty() || target == QLatin1String("Aucun")
        ? QStringLiteral("'\"")
        : QStringLiteral("'\" TARGET=\"") + target + QLatin1Char('"');
    // Both handlers reach the image through the name img1, so they must change together with the
    // NAME attribute.
    return QStringLiteral("<a HREF=\"") + link + QStringLiteral("\" onMouseOver=\"img1.src='") + overPicture
        + QStringLiteral("'\" onMouseOut=\"img1.src='") + picture + targetPart
        + QStringLiteral(">\n<img NAME=\"img1\" BORDER=\"0\" SRC=\"") + picture + QStringLiteral("\">\n</a>");
}

QStringList pictureFilters()
{
    // The long-standing picture types first, then those of today's pages.
    return {
        QStringLiteral("Fichier Gif (*.gif)"),
        QStringLiteral("Fichier jpeg (*.jpg *.jpeg)"),
        QStringLiteral("Bitmaps (*.bmp)"),
        QStringLiteral("Icônes (*.ico)"),
        QStringLiteral("MétaFichiers améliorés (*.emf)"),
        QStringLiteral("MetaFichiers (*.wmf)"),
        QStringLiteral("Tout les fichiers images (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.gif *.png *.svg *.webp)"),
        QStringLiteral("Fichier PNG (*.png)"),
        QStringLiteral("Fichier SVG (*.svg)"),
        QStringLiteral("Fichier WebP (*.webp)"),
    };
}

} // namespace kestrava::rollover
