#pragma once
// The image dialog's code: the path as it will be written (the preview), and the img element with
// its attributes in a fixed order, each only when it says something.

#include <QString>

namespace kestrava::image {

// How the chosen path is written.
enum class PathDisplay {
    AsTyped, // "Aucun changement"
    FileName, // "Nom du fichier seulement": the part after the last "/"
    FromDisk, // "Relatif depuis le disque": an absolute path without its leading "/"
};

// The path as the preview shows it; `previous` stays when the path has no form the display applies to
// (a relative path shown from the disk).
QString preview(const QString &path, PathDisplay display, const QString &previous);

struct Fields
{
    QString source; // the preview's text
    int width = 0;
    int height = 0;
    int hspace = 0;
    int vspace = 0;
    int border = 0;
    QString align; // empty: none
    QString alt; // empty: none
};

QString markup(const Fields &fields);

} // namespace kestrava::image
