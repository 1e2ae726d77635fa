#pragma once
// The two correction lists shipped with Kestrava, "francais.kvr" (common French spelling mistakes)
// and "caractere_speciaux.kvr" (characters and their HTML entities), written into
// "<dataDir>/Corrections" when missing so that the user can edit them.

#include <QString>

namespace kestrava {

inline const QString kSpellingList = QStringLiteral("francais.kvr");
inline const QString kSpecialCharacterList = QStringLiteral("caractere_speciaux.kvr");

// Writes whichever of the two files is missing from `folder`; an existing file is left as it is.
void installCorrectionLists(const QString &folder);

} // namespace kestrava
