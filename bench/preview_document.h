#pragma once
// The document the preview benchmarks show: about 2 MB of HTML (a long table), written once into the
// private home.

#include <QFile>
#include <QString>

#include <stdexcept>

namespace kestrava::bench {

inline QString writePreviewDocument(const QString &path)
{
    QByteArray html
        = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Aperçu</title></head><body>\n<table>\n";
    for (int row = 0; html.size() < 2 * 1024 * 1024; ++row)
        html += "<tr><td>" + QByteArray::number(row) + "</td><td>Ligne de démonstration numéro "
            + QByteArray::number(row) + "</td><td><a href=\"#l" + QByteArray::number(row) + "\">lien</a></td></tr>\n";
    html += "</table>\n</body></html>\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
        throw std::runtime_error("cannot write the preview document");
    return path;
}

} // namespace kestrava::bench
