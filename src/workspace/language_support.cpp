/*
 * Gives the active editor what its path's mode calls for: a highlighter, the trigger characters of
 * two completion lists and a correction list. detectActive() decides whether colouring is allowed
 * and passes the font on, then detect() looks the mode up and applies it, through setHighlighter()
 * for the colours. The two lists and the corrector are single objects moved from editor to editor,
 * so detection has to run again when another document becomes active. m_font and m_used carry the
 * font across the shared lexers. Until follow() has been called, detectActive() returns at once.
 */
#include "workspace/language_support.h"

#include "frame/settings_values.h"
#include "platform/editor.h"
#include "platform/prompt_service.h"
#include "workspace/completion_files.h"
#include "workspace/document_slots.h"

#include <QDir>
#include <QFileInfo>
#include <Qsci/qscilexer.h>

namespace kestrava {
namespace {

// The letters that open the PHP functions, in keyboard order.
const char *const kPhpTriggers = "azertyuiopqsdfghjklmwxcvbn";

} // namespace

LanguageSupport::LanguageSupport(AppContext &context, QObject *parent)
    : QObject(parent),
      m_context(context),
      m_completeH(QStringLiteral("Balises HTML")),
      m_completeP(QStringLiteral("Fonctions PHP"))
{
    m_completeH.setObjectName(QStringLiteral("completeH"));
    m_completeP.setObjectName(QStringLiteral("completeP"));
    // The window is looked up when the refusal arrives, since the attached editor changes over
    // time; with none attached the message gets no parent.
    connect(&m_correct, &AutoCorrect::refused, this, [this](const QString &message) {
        const Editor *editor = m_correct.editor();
        m_context.prompts.message(editor ? editor->window() : nullptr, QStringLiteral("Correction automatique"),
            message, MessageIcon::Warning, Button::Ok);
    });
}

void LanguageSupport::follow(const DocumentSlots &documents, const QAction *colourCheck)
{
    // Only the addresses are kept, so both objects must live as long as detectActive() can be
    // called. A null check counts as checked.
    m_documents = &documents;
    m_colourCheck = colourCheck;
}

bool LanguageSupport::tooLargeToColour(const Editor *editor)
{
    // Both limits still allow colour when met exactly: a longest line of 100000 is coloured, one
    // of 100001 is not. The editor must not be null.
    return editor->byteLength() > kColourSizeLimit || editor->longestLine() > kColourLineLimit;
}

void LanguageSupport::detectActive()
{
    if (!m_documents)
        return;
    Editor *editor = m_documents->activeEditor();
    const bool colour = m_context.settings.read(setting::colourCoding) != QLatin1String("0")
        && (!m_colourCheck || m_colourCheck->isChecked()) && !(editor && tooLargeToColour(editor));
    // Has to come before detect(), because setHighlighter() takes m_font when it hands out a
    // lexer.
    if (editor)
        applyFont(editor->editorFont());
    // Path and word are both stored before the signal goes out, so a receiver that asks for them
    // gets the new pair.
    m_detectedPath = m_documents->activePath();
    m_mode = detect(editor, m_detectedPath, colour);
    emit modeChanged(m_mode);
}

QString LanguageSupport::correctionFolder() const
{
    return m_context.dataDir + QStringLiteral("/Corrections");
}

QString LanguageSupport::detect(Editor *editor, const QString &path, bool colourCoding)
{
    const ModeInfo mode = modeForPath(path);
    if (!editor)
        return mode.word;
    setHighlighter(editor, colourCoding ? mode.highlighter : HighlighterKind::None);

    m_completeH.attach(editor);
    m_completeP.attach(editor);
    // Each switch is on unless it reads "0".
    const QStringList switches
        = m_context.settings.read({ setting::htmlCompletion, setting::phpCompletion, setting::autoCorrection });
    // k is the position in the list read just above (0 HTML, 1 PHP, 2 correction); the two must
    // change together.
    const auto on = [&switches](int k) { return switches.at(k) != QLatin1String("0"); };
    // An empty trigger string keeps a list from opening by itself while it stays attached to the
    // editor.
    m_completeH.setTriggerCharacters(on(0) && mode.tagCompletion ? QStringLiteral("<") : QString());
    m_completeP.setTriggerCharacters(on(1) && mode.phpCompletion ? QLatin1String(kPhpTriggers) : QString());

    QDir().mkpath(correctionFolder());
    if (!on(2)) {
        m_correct.detach();
    } else {
        // Attached first, so that a list refused is told over this editor's window.
        m_correct.attach(editor);
        // A mode without a list, or whose list is missing, keeps the list loaded last.
        if (!mode.correctionList.isEmpty()) {
            const QString list = correctionFolder() + QLatin1Char('/') + mode.correctionList;
            if (QFileInfo(list).isFile())
                m_correct.loadFile(list);
        }
    }
    return mode.word;
}

void LanguageSupport::setHighlighter(Editor *editor, HighlighterKind kind)
{
    QsciLexer *lexer = m_highlighters.lexer(kind);
    // Also covers an editor that has no lexer and needs none. A font change for a lexer already in
    // place comes through applyFont() instead.
    if (editor->lexer() == lexer)
        return;
    const QFont font = m_font.value_or(editor->editorFont());
    if (lexer) {
        // The font goes on before the editor gets the lexer, and the kind is noted once in m_used
        // so that later font changes reach it.
        m_highlighters.applyFont(kind, font);
        if (!m_used.contains(kind))
            m_used.append(kind);
        editor->setLexer(lexer);
    } else {
        // Without a lexer the editor shows its own font again: make it the one given last.
        editor->setLexer(nullptr);
        editor->setEditorFont(font.family(), font.pointSize());
    }
}

void LanguageSupport::setPhpFunctionSource(std::function<QList<CompletionEntry>()> source)
{
    m_completeP.setEntrySource(std::move(source));
}

void LanguageSupport::loadHtmlList()
{
    ensureHtmlList(m_context.dataDir);
    // Read when the tag completion first needs it.
    m_completeH.setEntrySource([path = htmlListPath(m_context.dataDir)] {
        QList<CompletionEntry> entries;
        for (const QString &tag : readListFile(path))
            entries.append({ tag, tag });
        return entries;
    });
}

void LanguageSupport::loadColourSchemes()
{
    m_highlighters.loadSchemes(m_context.dataDir);
}

void LanguageSupport::applyFont(const QFont &font)
{
    m_font = font;
    // Kinds no editor has had yet are left out; setHighlighter() gives them m_font when their turn
    // comes.
    for (HighlighterKind kind : std::as_const(m_used))
        m_highlighters.applyFont(kind, font);
}

} // namespace kestrava
