#pragma once
// What the main window needs to give the active document its language: the shared highlighters, the
// two completion lists ("Balises HTML" and "Fonctions PHP") and automatic correction, set up for the
// active editor from its path's mode and the switches "BHTML", "BPHP" and "CorrectionA".

#include "frame/app_context.h"
#include "platform/auto_correct.h"
#include "platform/completion_list.h"
#include "platform/highlighters.h"
#include "workspace/language_modes.h"

#include <QAction>
#include <QFont>
#include <QObject>

#include <optional>

namespace kestrava {

class DocumentSlots;
class Editor;

class LanguageSupport : public QObject
{
    Q_OBJECT
public:
    // Above these, a document is shown without colouring (see the large-file benchmarks).
    static constexpr qsizetype kColourSizeLimit = qsizetype(32) * 1024 * 1024;
    static constexpr int kColourLineLimit = 100000;

    explicit LanguageSupport(AppContext &context, QObject *parent = nullptr);

    // The main window's documents, whose active one detectActive() looks at, and its "Code couleur"
    // check (colouring needs it checked as well as the "cc" switch on).
    void follow(const DocumentSlots &documents, const QAction *colourCheck);
    // Gives the active document its language mode (the mode word), highlighter, completion and
    // correction; a huge document, or one with enormous lines, stays uncoloured.
    void detectActive();
    // The mode word of the active document and the path it was worked out for, as of the last
    // detectActive().
    QString mode() const { return m_mode; }
    QString detectedPath() const { return m_detectedPath; }
    static bool tooLargeToColour(const Editor *editor);

    // Gives `editor` (the active one) the mode of `path`: its highlighter (none when `colourCoding`
    // is off or the mode has none), the completion triggers and the correction list, and returns the
    // mode word for the status bar. The switches are read from the settings at each call. A null
    // editor only gives the word.
    QString detect(Editor *editor, const QString &path, bool colourCoding);

    // The "Fonctions PHP" entries ("name (parameters)" shown, "name()" inserted), worked out by `source`
    // the first time the PHP completion needs them.
    void setPhpFunctionSource(std::function<QList<CompletionEntry>()> source);
    // Writes "html.kvl" when missing; "Balises HTML" reads its lines when the completion first needs them.
    void loadHtmlList();
    // Loads the colour scheme files of "couleurs" into the highlighters.
    void loadColourSchemes();
    // The editor font chosen by the user (family and size), for every style of every highlighter.
    // Call it whenever the editors' font changes: an editor showing a highlighter reports the font
    // it had before, so detect() uses the font given here once there is one. The highlighters already
    // given to an editor take it at once, the others when detect() first gives them to one.
    void applyFont(const QFont &font);

    // "<dataDir>/Corrections".
    QString correctionFolder() const;

    Highlighters &highlighters() { return m_highlighters; }
    CompletionList &completeH() { return m_completeH; }
    CompletionList &completeP() { return m_completeP; }
    AutoCorrect &correction() { return m_correct; }

signals:
    void modeChanged(const QString &word);

private:
    void setHighlighter(Editor *editor, HighlighterKind kind);

    AppContext &m_context;
    Highlighters m_highlighters;
    CompletionList m_completeH;
    CompletionList m_completeP;
    AutoCorrect m_correct;
    std::optional<QFont> m_font;
    QList<HighlighterKind> m_used; // the highlighters given to an editor so far
    const DocumentSlots *m_documents = nullptr;
    const QAction *m_colourCheck = nullptr;
    QString m_mode;
    QString m_detectedPath;
};

} // namespace kestrava
