#pragma once
// The bullets and numbering dialog's code: the list kinds the user chooses from, the entry an item
// becomes, and the whole list.

#include <QString>
#include <QStringList>

namespace kestrava::bulletlist {

struct Kind
{
    const char *caption; // as the "Type de liste" box shows it
    const char *opening; // the opening tag, without its ">"
};

// The eight kinds, in the order the box offers them ("Puce" first).
const QList<Kind> &kinds();
// The entry of the item `text`, as the list box shows it.
QString entry(const QString &text);
// The list of kind `kind` (an index into kinds()) holding `entries`, each on a line of its own.
QString markup(int kind, const QStringList &entries);

} // namespace kestrava::bulletlist
