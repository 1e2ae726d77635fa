#pragma once
// The syntax highlighters: one shared QScintilla lexer per kind, owned once and set on whichever editor
// shows a document of that kind, so a colour scheme loaded into one recolours every such document.
// Also the colour scheme files (".kvc" in "couleurs"): which Scintilla styles each section names, and
// how their Windows colour codes and style bits read.

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QString>

#include <array>

class QsciLexer;

namespace kestrava {

enum class HighlighterKind {
    None,
    Html,
    Php,
    VbScript,
    Perl,
    Java,
    Cpp,
    Sql,
    JavaScript,
    Xml,
    Css,
    Python,
    Ini,
    Tcl,
};

// A section of a colour scheme file ("Comment", "Reserved word", ...) and the lexer styles it colours.
// Where two sections share a style (Scintilla styles spaces with the text around them), the later one
// in the table wins, so the table lists the more visible one last.
struct SchemeAttribute
{
    QString name;
    QList<int> styles;
};

// A colour scheme file: its word ("Asp"), its file name ("Asp.kvc") and the highlighter it colours.
struct SchemeFile
{
    QString word;
    QString fileName;
    HighlighterKind kind;
};

// The six scheme files in the order they are loaded.
const QList<SchemeFile> &schemeFiles();
// The sections a kind's scheme file may hold; empty for kinds without one.
const QList<SchemeAttribute> &schemeAttributes(HighlighterKind kind);

// Windows colour codes as scheme files hold them: red + 256 green + 65536 blue; a negative code with
// only the top bit besides its index is a system colour; kNoColour leaves the editor's own colour.
inline constexpr qint64 kNoColour = 536870911;
inline constexpr int kWindowColour = 5;
inline constexpr int kWindowTextColour = 8;
// A Windows system colour index (COLOR_WINDOW, COLOR_HIGHLIGHT, ...) as the desktop's palette gives
// it; an invalid colour for an index that has no counterpart.
QColor systemColour(int index, const QPalette &palette);
// `noColour` is what kNoColour stands for; an unknown system colour reads as `noColour` too.
QColor colourFromWindows(qint64 code, const QColor &noColour, const QPalette &palette);

// The style bits of scheme files: 1 bold, 2 italic, 4 underline, 8 strike-out.
void applyStyleBits(QFont &font, int bits);
int styleBits(const QFont &font);

// Reads a scheme file into `lexer`: each present key of each known section is applied to the
// section's styles, everything else is left as it was. Returns false when the file does not exist.
// A malformed value reads as the window colour (Background), the window-text colour (Foreground) or
// no style; nothing here throws.
bool loadScheme(QsciLexer &lexer, HighlighterKind kind, const QString &path);

class Highlighters : public QObject
{
    Q_OBJECT
public:
    explicit Highlighters(QObject *parent = nullptr);

    // A new lexer of that kind with Kestrava's built-in colours (the options dialog keeps its own
    // working copies); nullptr for None.
    static QsciLexer *create(HighlighterKind kind, QObject *parent = nullptr);

    // The shared lexer of a kind, objectName "Hhtml", "Hphp", ...; nullptr for None.
    QsciLexer *lexer(HighlighterKind kind) const;
    QList<QsciLexer *> all() const;

    // Gives every style of every lexer the family and size of `font`, keeping each style's bold,
    // italic, underline and strike-out: lexers carry their own fonts, the editor's choice must win.
    void applyFont(const QFont &font);
    // The same for one lexer; does nothing when it already has that family and size.
    void applyFont(HighlighterKind kind, const QFont &font);

    // Loads the six scheme files present in "<dataDir>/couleurs" (created when missing).
    void loadSchemes(const QString &dataDir);

private:
    static constexpr int kKinds = int(HighlighterKind::Tcl) + 1;
    std::array<QsciLexer *, kKinds> m_lexers {};
    std::array<QFont, kKinds> m_fonts {};
    std::array<bool, kKinds> m_fontSet {};
};

} // namespace kestrava
