#pragma once
// The text of a fetched page: UTF-8 when it is valid UTF-8, else the charset the page declares (its
// Content-Type header, else a <meta> near its top) when the toolkit knows it, else Windows-1252.

#include <QByteArray>

namespace kestrava {

// The page as the UTF-8 bytes an editor holds.
QByteArray pageText(const QByteArray &body, const QByteArray &contentType);

} // namespace kestrava
