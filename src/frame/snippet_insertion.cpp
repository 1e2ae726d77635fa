/*
 * Turns append and wrap into a single replacement of the selection, with the snippet's line breaks
 * converted to the document's ending first.
 */
#include "frame/snippet_insertion.h"

#include "platform/editor.h"

namespace kestrava::snippets {
namespace {

QString withLineEnding(QString text, const Editor *editor)
{
    const QString ending = lineEndingText(editor->lineEnding());
    if (ending != QLatin1String("\n"))
        text.replace(QLatin1Char('\n'), ending);
    return text;
}

} // namespace

void append(Editor *editor, const QString &text)
{
    wrap(editor, QString(), text);
}

void wrap(Editor *editor, const QString &opening, const QString &closing)
{
    if (!editor)
        return;
    // The selection goes back as it was read; only the snippet texts are converted.
    const QString selection = editor->selectedText();
    editor->replaceSelectionOnce(withLineEnding(opening, editor) + selection + withLineEnding(closing, editor));
}

} // namespace kestrava::snippets
