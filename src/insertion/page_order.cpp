/*
 * Reorders page words by replaying the stored positions from left to right, so a later entry can
 * displace an earlier one.
 */
#include "insertion/page_order.h"

namespace kestrava::pageorder {

QStringList apply(QStringList words, const QStringList &stored)
{
    for (qsizetype n = 0; n < stored.size() && n < words.size(); ++n) {
        const qsizetype from = stored.at(n).isEmpty() ? -1 : words.indexOf(stored.at(n));
        if (from >= 0)
            words.move(from, n);
    }
    return words;
}

} // namespace kestrava::pageorder
