#pragma once
// The roll-over generator's code: a link whose picture changes while the mouse is over it, written
// with the texts exactly as typed, and what is missing before it can be written.

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrava::rollover {

// The targets offered; "Aucun" (like an empty text) writes no target.
QStringList targets();
// Why the code cannot be written yet, as the user is told: no picture at all, or no link. Nothing
// when it can be.
std::optional<QString> missing(const QString &picture, const QString &link, const QString &overPicture);
// The link and its picture; `picture` is shown by default, `overPicture` while the mouse is over it.
QString code(const QString &picture, const QString &link, const QString &overPicture, const QString &target);
// The types the browse buttons offer, as the open dialog's filters.
QStringList pictureFilters();

} // namespace kestrava::rollover
