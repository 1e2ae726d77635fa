/*
 * Builds a new open-dialog request on each call, with a title and the picture filters; the first
 * filter covers all the extensions that the later ones offer separately.
 */
#include "generators/picture_request.h"

namespace kestrava::picture {

FileRequest request()
{
    FileRequest asked;
    asked.title = QStringLiteral("Ouvrir une image");
    asked.filters = {
        QStringLiteral("Tout (*.jpg *.jpeg *.bmp *.gif *.png *.svg *.webp)"),
        QStringLiteral("Fichier image JPEG (*.jpg *.jpeg)"),
        QStringLiteral("Bitmaps (*.bmp)"),
        QStringLiteral("Fichier Gif (*.gif)"),
        QStringLiteral("Fichier image PNG (*.png)"),
        QStringLiteral("Image SVG (*.svg)"),
        QStringLiteral("Image WebP (*.webp)"),
    };
    return asked;
}

} // namespace kestrava::picture
