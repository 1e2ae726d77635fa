#pragma once
// The type lists of the open dialog `op` and the save dialog `sd`, and which save type and default
// extension a document's language mode proposes.

#include <QString>
#include <QStringList>

namespace kestrava::file_types {

// Qt name filters, "Caption (*.a *.b)" (the caption, then always its patterns), in the dialogs' order.
// Shown with the dialog's HideNameFilterDetails option, the type list reads the captions only.
QStringList openFilters();
QStringList saveFilters();
// The open dialog starts on "Tous les fichiers supportés".
constexpr int kOpenDefault = 21;
// The save type (0-based) proposed for a language mode word.
int saveTypeForMode(const QString &modeWord);
// The default extension after choosing save type `type`; some types keep the `previous` one.
QString saveSuffix(int type, const QString &previous);
// The open dialog's filter of "Convertir un fichier texte...".
QString textFilter();

} // namespace kestrava::file_types
