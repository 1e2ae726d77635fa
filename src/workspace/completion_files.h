#pragma once
// The completion list files of the data folder: "html.kvl" holds the HTML tags that the "Balises HTML"
// list offers, one per line. Kestrava writes its built-in tag list there when the file is missing, so a
// user can edit the list and keep the edits.

#include <QString>
#include <QStringList>

namespace kestrava {

// The built-in tag list, in order (179 lines; "<dd>" and "</dd>" come twice).
QStringList builtInHtmlTags();

// "<dataDir>/html.kvl".
QString htmlListPath(const QString &dataDir);

// Writes the built-in tag list to "<dataDir>/html.kvl" when that file does not exist. False only when
// it was missing and could not be written.
bool ensureHtmlList(const QString &dataDir, QString *error = nullptr);

// The lines of a list file (UTF-8 or Windows-1252, any line ending), blank lines left out; empty when
// the file cannot be read.
QStringList readListFile(const QString &path);

} // namespace kestrava
