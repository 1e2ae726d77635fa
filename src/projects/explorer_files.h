#pragma once
// The explorer's file commands: delete to the desktop's trash, rename in place, copy and move to a
// folder. None overwrites a file; a failure comes back as a French text with the system's reason.

#include <QString>

namespace kestrava::explorer_files {

// Whether the volume of `path` has a trash: without one a deletion is permanent.
bool hasTrash(const QString &path);
// The question asked before deleting `path`.
QString deleteQuestion(const QString &path);
// Moves the file to the trash (or deletes it where the volume has none). Empty on success, else why.
QString remove(const QString &path);
// Renames the file within its folder; a name holding "/" is refused (renaming never moves a file).
QString rename(const QString &path, const QString &newName);
// Copies or moves the file into `folder` under its own name, never over an existing file.
QString copyTo(const QString &path, const QString &folder);
QString moveTo(const QString &path, const QString &folder);

} // namespace kestrava::explorer_files
