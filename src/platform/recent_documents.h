#pragma once
// Puts the files Kestrava opens or saves in the desktop's shared list of recently used files
// ($XDG_DATA_HOME/recently-used.xbel), where file choosers and launchers of every desktop find
// them. The list belongs to everybody: other programs' entries are kept as they are.

#include <QString>

namespace kestrava {

// $XDG_DATA_HOME/recently-used.xbel.
QString recentDocumentsFile();

// Adds the file (made absolute) to the list, or, when it is listed already, marks it as used now
// and counts one more use by Kestrava. An unreadable or malformed list is left alone and false
// returned, with the reason in *error; the list is replaced atomically.
bool addRecentDocument(const QString &path, const QString &mimeType, QString *error = nullptr);

} // namespace kestrava
