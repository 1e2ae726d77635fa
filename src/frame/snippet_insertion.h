#pragma once
// Snippet insertion: the one operation through which commands put text into a document. The append
// form writes the text after the selection, the wrap form puts an opening and a closing text around
// it; either way it is one undo step, the caret ends after the written text and nothing stays selected.
// A line break in a snippet ("\n") becomes the document's own line ending.

#include <QString>

namespace kestrava {

class Editor;

namespace snippets {

void append(Editor *editor, const QString &text);
void wrap(Editor *editor, const QString &opening, const QString &closing);

} // namespace snippets
} // namespace kestrava
