#pragma once
// The order of the code toolbar's pages as the "Onglet" settings give it: value "n" names the page
// word of the page shown at position n. Pure list logic; CodeToolbar moves the real pages.

#include <QString>
#include <QStringList>

namespace kestrava::pageorder {

constexpr int kPages = 14;

// Applies the stored values in turn (index 0 holds value "1"): each one that names a page moves that
// page to its position, shifting the pages in between. Empty values and unknown words move nothing.
QStringList apply(QStringList words, const QStringList &stored);

} // namespace kestrava::pageorder
