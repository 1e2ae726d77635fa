// open_20mb_ratio: opening a 20 MB HTML page in Kestrava until its first screen is painted with the HTML
// highlighter's colours, over the time a bare QsciScintilla with a QsciLexerHTML takes to read, load,
// paint and style the same page, in the same run.
// save_20mb_ratio: saving that page after a one-character edit, over a plain write of the same bytes to
// a file in the same folder with fsync, in the same run.
// Both alternate Kestrava and the yardstick, swap which goes first from one pair to the next, and report
// the median of the per-pair ratios.

#include "platform/editor.h"
#include "support/bench_window.h"
#include "support/figures.h"
#include "support/process.h"
#include "workspace/close_commands.h"
#include "workspace/document_slots.h"
#include "workspace/file_commands.h"
#include "workspace/main_window.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include <array>
#include <iostream>
#include <random>
#include <set>
#include <unistd.h>

using namespace kestrava;
using namespace kestrava::bench;

namespace {

// A target in bytes, 20,971,520, not the exact result: PageWriter stops near it, and main()
// measures the written file to get the size that the checks use.
constexpr qsizetype kPageSize = 20 * 1024 * 1024;
// An odd count gives the median one middle pair. With 7 pairs, Kestrava goes first in pairs 0, 2,
// 4 and 6 and the bare editor in the other three.
constexpr int kOpenPairs = 7;
constexpr int kSavePairs = 9;
// In seconds, like the differences between now() values it is compared with.
constexpr double kTimeout = 180;

// ---------------------------------------------------------------------------------------------------
// A page like the ones people write: head with styles and scripts, then sections of headings,
// paragraphs with links and entities, lists, tables, forms, images, comments and the odd inline
// script or style, indented with tabs, lines of ordinary length. Seeded, so every run reads the same.

class PageWriter
{
public:
    // The extra 64 KiB leaves room for a last section that runs past the target, so the buffer
    // need not be reallocated for it.
    explicit PageWriter(qsizetype size) : m_size(size) { m_out.reserve(size + 64 * 1024); }

    // Builds the page by appending to m_out in document order. Nothing clears m_out, so a writer
    // is good for one call.
    QByteArray page()
    {
        head();
        m_out += "<body class=\"accueil\" onload=\"initialiser();\">\n";
        header();
        // The size is tested only between sections, so the last one is written whole and may pass
        // the limit; the 4096 bytes held back are for it and the footer. The loop variable hides
        // the method of the same name, hence this->.
        for (int section = 1; m_out.size() < m_size - 4096; ++section)
            this->section(section);
        m_out += "\t<footer id=\"pied\">\n\t\t<p>&copy; 2024 Atelier Kestrava &middot; <a href=\"mentions.html\">"
                 "Mentions l&eacute;gales</a></p>\n\t</footer>\n</body>\n</html>\n";
        return m_out;
    }

private:
    // Gives 0 to n - 1, so n must be above zero. The standard fixes the output of mt19937 but not
    // that of the library's distributions, which is why the remainder is taken directly.
    int pick(int n) { return int(m_random() % unsigned(n)); }
    // chance(30) is true for draws 0 to 29 out of 0 to 99.
    bool chance(int percent) { return pick(100) < percent; }
    const char *word()
    {
        // Accented words take more bytes than letters, so the page holds multi-byte UTF-8 and the
        // lengths counted below are bytes, not characters.
        static const std::array words = {
            "le",
            "la",
            "les",
            "un",
            "une",
            "des",
            "maison",
            "jardin",
            "fenêtre",
            "été",
            "hiver",
            "réseau",
            "page",
            "site",
            "lien",
            "image",
            "texte",
            "élève",
            "école",
            "café",
            "rue",
            "ville",
            "année",
            "projet",
            "équipe",
            "développement",
            "résultat",
            "données",
            "accès",
            "très",
            "aussi",
            "mais",
            "donc",
            "avec",
            "pour",
            "dans",
            "sur",
            "sous",
            "entre",
            "après",
            "avant",
            "toujours",
            "souvent",
            "parfois",
            "nouveau",
            "ancien",
            "grand",
            "petit",
            "première",
            "dernière",
            "client",
            "produit",
            "commande",
            "livraison",
            "prix",
            "qualité",
            "service",
            "contact",
            "formulaire",
            "message",
            "navigateur",
            "serveur",
            "fichier",
            "dossier",
            "écran",
            "clavier",
            "souris",
            "mémoire",
            "et",
            "ou",
            "de",
            "du",
            "à",
            "au",
            "en",
            "est",
            "sont",
            "a",
            "ont",
            "fait",
            "peut",
            "doit",
        };
        return words[size_t(pick(int(words.size())))];
    }
    // Joins count words with single spaces and puts none at either end; a count of zero gives an
    // empty array.
    QByteArray words(int count)
    {
        QByteArray text;
        for (int i = 0; i < count; ++i) {
            if (i)
                text += ' ';
            text += word();
        }
        return text;
    }
    void line(int indent, const QByteArray &text)
    {
        m_out.append(indent, '\t');
        m_out += text;
        m_out += '\n';
    }
    QByteArray number(int n) { return QByteArray::number(n); }

    // Running text, broken into lines of 60 to 100 characters, with inline markup and entities.
    void prose(int indent, int length)
    {
        // current is the line being filled and written is the total so far, counting one byte per
        // piece for its separator. The total is tested before a piece is added, so the text can
        // exceed length by part of a piece.
        QByteArray current;
        int written = 0;
        while (written < length) {
            QByteArray piece;
            // Six of the 14 draws give markup, entities or a price; the other eight give a plain
            // word.
            switch (pick(14)) {
            case 0:
                piece = "<a href=\"" + QByteArray(word()) + "-" + number(pick(500)) + ".html\" title=\"" + words(2)
                    + "\">" + words(1 + pick(3)) + "</a>";
                break;
            case 1:
                piece = "<strong>" + words(1 + pick(2)) + "</strong>";
                break;
            case 2:
                piece = "<em>" + words(1 + pick(3)) + "</em>";
                break;
            case 3:
                piece = QByteArray(pick(2) ? "&eacute;t&eacute;" : "&laquo;&nbsp;") + word()
                    + (pick(2) ? "&nbsp;&raquo;" : " &amp;");
                break;
            case 4:
                piece = "<span class=\"note\">" + words(2) + "</span>";
                break;
            case 5:
                piece = number(pick(10000)) + " €";
                break;
            default:
                piece = words(1);
                break;
            }
            // The limit is drawn afresh for each piece, from 60 to 99 bytes. With 58 bytes in
            // current and a piece of 7, the sum 65 breaks the line if the draw gives 63 but not if
            // it gives 80. A piece is not split, so a long link can exceed the limit on a line of
            // its own.
            if (!current.isEmpty() && current.size() + piece.size() > 60 + pick(40)) {
                line(indent, current);
                current.clear();
            }
            if (!current.isEmpty())
                current += ' ';
            current += piece;
            written += int(piece.size()) + 1;
        }
        // The loop leaves its last line unwritten, so it goes out here with the closing full stop.
        // A length of zero or less writes nothing.
        if (!current.isEmpty())
            line(indent, current + '.');
    }

    void styleRules(int indent, int count)
    {
        static const std::array properties = {
            "margin: 0 auto;",
            "padding: 4px 8px;",
            "color: #333;",
            "background-color: #f4f1ea;",
            "font-family: Georgia, \"Times New Roman\", serif;",
            "font-size: 1.1em;",
            "border: 1px solid #ccc;",
            "text-align: center;",
            "display: flex;",
            "line-height: 1.5;",
            "width: 100%;",
            "float: left;",
        };
        for (int r = 0; r < count; ++r) {
            line(indent, "." + QByteArray(word()) + "-" + number(pick(100)) + ", #bloc" + number(pick(100)) + " p {");
            // The bound is drawn once, in the initialiser, giving 2 to 5 declarations; drawn in
            // the condition, it would change on every pass.
            for (int p = 0, n = 2 + pick(4); p < n; ++p)
                line(indent + 1, properties[size_t(pick(int(properties.size())))]);
            line(indent, "}");
        }
    }

    void scriptBody(int indent, int functions)
    {
        for (int f = 0; f < functions; ++f) {
            // The counter runs through the whole page, so function names do not repeat: the head
            // takes afficher0 to afficher7 and the first script in a section takes afficher8.
            const QByteArray name = "afficher" + number(m_functions++);
            line(indent, "// " + words(4 + pick(5)));
            line(indent, "function " + name + "(element, valeur) {");
            line(indent + 1, "var liste = document.querySelectorAll(\"." + QByteArray(word()) + "\");");
            line(indent + 1, "for (var i = 0; i < liste.length; i++) {");
            line(indent + 2,
                "if (liste[i].value == '" + QByteArray(word()) + "' && valeur > " + number(pick(100)) + ") {");
            line(indent + 3, "liste[i].style.display = \"none\";");
            line(indent + 2, "} else {");
            line(indent + 3, "element.innerHTML += \"<b>\" + valeur * " + number(pick(50)) + " + \"</b>\";");
            line(indent + 2, "}");
            line(indent + 1, "}");
            line(indent + 1, "return liste.length > 0 ? true : false;");
            line(indent, "}");
        }
    }

    void head()
    {
        m_out += "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n";
        line(1, "<meta charset=\"utf-8\">");
        line(1, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
        line(1, "<meta name=\"description\" content=\"" + words(10) + "\">");
        line(1, "<title>" + words(5) + "</title>");
        line(1, "<link rel=\"stylesheet\" href=\"css/principal.css\" type=\"text/css\">");
        line(1, "<style type=\"text/css\">");
        // The head gets 40 rules and 8 functions, so the top of the page already mixes HTML, CSS
        // and JavaScript for the highlighter.
        styleRules(2, 40);
        line(1, "</style>");
        line(1, "<script type=\"text/javascript\">");
        scriptBody(2, 8);
        line(1, "</script>");
        m_out += "</head>\n";
    }

    void header()
    {
        line(1, "<header id=\"entete\">");
        line(2,
            "<h1><a href=\"index.html\"><img src=\"images/logo.png\" alt=\"Accueil\" width=\"120\" "
            "height=\"40\"></a></h1>");
        line(2, "<nav class=\"menu\">");
        line(3, "<ul>");
        for (int i = 0; i < 8; ++i)
            line(4, "<li><a href=\"rubrique" + number(i) + ".html\">" + words(2) + "</a></li>");
        line(3, "</ul>");
        line(2, "</nav>");
        line(1, "</header>");
    }

    void section(int n)
    {
        line(1, "<!-- Section " + number(n) + " : " + words(4) + " -->");
        line(1, "<section id=\"s" + number(n) + "\" class=\"bloc " + QByteArray(word()) + "\">");
        line(2, "<h2>" + words(3 + pick(4)) + "</h2>");
        // 3 to 7 blocks, the count being drawn once before the first.
        for (int block = 0, blocks = 3 + pick(5); block < blocks; ++block) {
            // Draws 0 to 4 each pick one kind of block; 5 to 9 fall to the default, so about half
            // the blocks are paragraphs.
            switch (pick(10)) {
            case 0:
                list(2);
                break;
            case 1:
                table(2);
                break;
            case 2:
                form(2, n);
                break;
            case 3:
                line(2, "<div class=\"illustration\">");
                line(3,
                    "<img src=\"images/photo" + number(pick(900)) + ".jpg\" alt=\"" + words(3) + "\" width=\""
                        + number(200 + pick(400)) + "\" height=\"" + number(150 + pick(300)) + "\">");
                line(3, "<p class=\"legende\">" + words(6) + "</p>");
                line(2, "</div>");
                break;
            case 4:
                // The second chance is drawn only when the first fails: about 40% of these blocks
                // are scripts, 18% (30% of the remaining 60%) are styles and 42% are headings.
                if (chance(40)) {
                    line(2, "<script type=\"text/javascript\">");
                    scriptBody(3, 1);
                    line(2, "</script>");
                } else if (chance(30)) {
                    line(2, "<style>");
                    styleRules(3, 2);
                    line(2, "</style>");
                } else {
                    // Section and block numbers together keep heading ids distinct, for example
                    // t12-3 for block 3 of section 12.
                    line(2, "<h3 id=\"t" + number(n) + "-" + number(block) + "\">" + words(4) + "</h3>");
                }
                break;
            default:
                line(2, "<p" + QByteArray(chance(30) ? " class=\"intro\"" : "") + ">");
                // Asks for 150 to 649 bytes of text, so paragraphs run from a few lines to about
                // ten.
                prose(3, 150 + pick(500));
                line(2, "</p>");
                break;
            }
        }
        line(1, "</section>");
    }

    void list(int indent)
    {
        // Drawn once and kept, so that the opening and closing tags match.
        const bool bullets = chance(70);
        line(indent, bullets ? "<ul class=\"liste\">" : "<ol>");
        for (int i = 0, n = 3 + pick(6); i < n; ++i)
            line(indent + 1, "<li>" + words(3 + pick(8)) + "</li>");
        line(indent, bullets ? "</ul>" : "</ol>");
    }

    void table(int indent)
    {
        line(indent, "<table class=\"donnees\" border=\"0\" cellpadding=\"4\" summary=\"" + words(3) + "\">");
        line(indent + 1, "<tr><th>Article</th><th>Quantit&eacute;</th><th>Prix</th></tr>");
        // 3 to 10 rows below the heading row.
        for (int r = 0, n = 3 + pick(8); r < n; ++r)
            line(indent + 1,
                "<tr><td>" + words(2) + "</td><td align=\"right\">" + number(pick(99)) + "</td><td>" + number(pick(999))
                    + ",00&nbsp;&euro;</td></tr>");
        line(indent, "</table>");
    }

    void form(int indent, int n)
    {
        line(indent,
            "<form action=\"/envoi.php\" method=\"post\" id=\"f" + number(n)
                + "\" onsubmit=\"return verifier(this);\">");
        line(indent + 1, "<label for=\"nom" + number(n) + "\">Nom :</label>");
        line(indent + 1,
            "<input type=\"text\" name=\"nom\" id=\"nom" + number(n) + "\" value=\"" + QByteArray(word())
                + "\" size=\"30\" maxlength=\"60\">");
        line(indent + 1, "<select name=\"choix\">");
        for (int i = 0; i < 4; ++i)
            line(indent + 2,
                "<option value=\"" + number(i) + "\"" + (i == 0 ? " selected" : "") + ">" + words(2) + "</option>");
        line(indent + 1, "</select>");
        line(indent + 1, "<textarea name=\"message\" rows=\"4\" cols=\"50\">" + words(5) + "</textarea>");
        line(indent + 1, "<input type=\"submit\" value=\"Envoyer\">");
        line(indent, "</form>");
    }

    qsizetype m_size;
    QByteArray m_out;
    // The fixed seed decides the page's content; changing it, or adding or moving a draw, changes
    // the page that the figures are measured on.
    std::mt19937 m_random { 20240611 };
    // Number of the next script function, shared by the head and the sections.
    int m_functions = 0;
};

// ---------------------------------------------------------------------------------------------------
// The finish line of an open: the editor has painted since the text went in, and the styling reaches
// the end of the last line it shows.

class PaintCounter : public QObject
{
public:
    // The widget is watched, not owned. Qt drops the filter when this object is destroyed, so a
    // counter can live for just one wait.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    // The count rises just before the widget handles the paint, and returning false lets the event
    // go on to it. Callers read paints after processEvents() or repaint() has returned, when the
    // painting is done.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

long lastShownPosition(QsciScintilla *editor)
{
    const long first = editor->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = editor->SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
    const long lines = editor->SendScintilla(QsciScintilla::SCI_GETLINECOUNT);
    // The partly shown line at the bottom counts too.
    const long line
        = std::min(editor->SendScintilla(QsciScintilla::SCI_DOCLINEFROMVISIBLE, first + onScreen), lines - 1);
    return editor->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, line);
}

// All four conditions are needed: a paint alone may show uncoloured text, and styling alone may
// not have reached the screen. The cast also fails when the editor has no lexer. Only the shown
// part must be styled, not all 20 MB.
bool shownStyled(QsciScintilla *editor, const PaintCounter &counter)
{
    return counter.paints > 0 && qobject_cast<QsciLexerHTML *>(editor->lexer()) && editor->isVisible()
        && editor->SendScintilla(QsciScintilla::SCI_GETENDSTYLED) >= lastShownPosition(editor);
}

// Runs the event loop, as the application would, until the editor shows its first screen coloured; a
// repaint is forced when the loop alone has not got there, so the wait is not for a timer.
void waitUntilShown(QsciScintilla *editor, double begin)
{
    // The counter is made after the text has gone in, so earlier paints do not count. It watches
    // the viewport because that is where a scroll area draws its content.
    PaintCounter counter(editor->viewport());
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (shownStyled(editor, counter))
            return;
        // Paints before returning, so the state can be tested again at once.
        editor->viewport()->repaint();
        if (shownStyled(editor, counter))
            return;
        // Measured from the caller's begin, so loading the text uses up part of the time allowed.
        if (now() - begin > kTimeout)
            throw std::runtime_error("the editor did not show its first screen coloured in time");
    }
}

// Outside the timing: the first screen really is coloured (tags, attributes, values, text all differ)
// and reaches the same place in both editors.
void checkColoured(QsciScintilla *editor, const char *who)
{
    const long end = lastShownPosition(editor);
    // Collects the distinct style numbers from the start of the document to the last shown
    // position, which matches the screen as long as the view is at the top.
    std::set<long> styles;
    for (long position = 0; position < end; ++position)
        styles.insert(editor->SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position));
    if (styles.size() < 5)
        throw std::runtime_error(std::string(who) + ": only " + std::to_string(styles.size())
            + " styles on the first screen; it is not coloured as HTML");
}

struct OpenTiming
{
    // From the start of the open to the first coloured screen.
    double seconds = 0;
    // Whole lines on screen, logged so that the two editors can be seen to show a similar amount.
    long shownLines = 0;
};

// The time covers everything openFile() does and the wait for the coloured screen. The size and
// colour checks come after the clock is read.
OpenTiming openInKestrava(TForm1 &window, const QString &path, qsizetype expectedSize)
{
    const double begin = now();
    // Slot 0 means that nothing was opened.
    const int slot = window.files().openFile(path);
    if (slot == 0)
        throw std::runtime_error("Kestrava did not open the page");
    Editor *editor = window.documents().editor(slot);
    waitUntilShown(editor, begin);
    // Braced initialisers are evaluated left to right, so the time is taken before the editor is
    // asked for its line count.
    OpenTiming timing { now() - begin, editor->SendScintilla(QsciScintilla::SCI_LINESONSCREEN) };
    // An equal byte count shows that loading did not add or drop bytes, for instance by converting
    // line ends.
    if (editor->byteLength() != expectedSize)
        throw std::runtime_error("Kestrava's editor holds " + std::to_string(editor->byteLength()) + " bytes, not "
            + std::to_string(expectedSize));
    checkColoured(editor, "Kestrava");
    return timing;
}

// Closes the documents and lets the event loop catch up before looking at the prompts. A recorded
// question stops the benchmark, since a scripted answer would hide that the window was not in the
// expected state.
void closeAllIn(TForm1 &window, const ScriptedPrompts &prompts)
{
    window.closing().closeAll();
    settle();
    if (!prompts.asked().isEmpty() || !prompts.unexpected().isEmpty())
        throw std::runtime_error("Kestrava asked a question the benchmark did not expect");
}

// What the least editor does: read the file, put its bytes in a new QScintilla with the HTML lexer,
// and paint. Undo collection is off while loading, so the yardstick does no work an editor could skip.
OpenTiming openBare(QWidget *container, QsciLexerHTML *lexer, const QString &path, QSize size, qsizetype expectedSize)
{
    const double begin = now();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the page");
    const QByteArray bytes = file.readAll();
    file.close();
    // The container owns the editor, so it is still freed if a later step throws.
    auto *editor = new QsciScintilla(container);
    // Set before the text arrives, so that the bytes are taken as UTF-8.
    editor->setUtf8(true);
    editor->setLexer(lexer);
    editor->setGeometry(QRect(QPoint(0, 0), size));
    editor->show();
    editor->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0);
    // Hands over the raw bytes with an explicit length, with no detour through QString.
    editor->SendScintilla(QsciScintilla::SCI_APPENDTEXT, uintptr_t(bytes.size()), bytes.constData());
    editor->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1);
    waitUntilShown(editor, begin);
    OpenTiming timing { now() - begin, editor->SendScintilla(QsciScintilla::SCI_LINESONSCREEN) };
    if (editor->SendScintilla(QsciScintilla::SCI_GETLENGTH) != expectedSize)
        throw std::runtime_error("the bare editor did not take the whole page");
    checkColoured(editor, "bare QScintilla");
    // Deleted after the timing, so the next run starts with an empty container. The lexer belongs
    // to the caller and serves the next editor too.
    delete editor;
    settle();
    return timing;
}

// ---------------------------------------------------------------------------------------------------

// Makes the document modified with one character: typed at the top on even rounds, taken away on odd
// ones, so the page keeps its size.
void editOneCharacter(Editor *editor, int round)
{
    // Rounds must start at 0 and go up by one: an odd round removes the x that the round before it
    // inserted, and without that x it would remove the page's own first character.
    if (round % 2 == 0)
        editor->SendScintilla(QsciScintilla::SCI_INSERTTEXT, uintptr_t(0), "x");
    else
        editor->SendScintilla(QsciScintilla::SCI_DELETERANGE, uintptr_t(0), long(1));
}

// Returns the seconds taken by the save and one pass of the event loop. The modified flag and the
// size on disk are checked after the clock is read.
double saveInKestrava(TForm1 &window, int slot, const QString &path)
{
    const double begin = now();
    if (!window.files().save(slot))
        throw std::runtime_error("Kestrava did not save the page");
    // The save is over for the user once the window has caught up with it.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double seconds = now() - begin;
    Editor *editor = window.documents().editor(slot);
    if (window.documents().isModified(slot) || QFileInfo(path).size() != editor->byteLength())
        throw std::runtime_error("the saved page is not what the editor holds");
    return seconds;
}

// flush() passes QFile's buffer to the system and fsync() then forces it to the disk, so the order
// matters. The conditions stop at the first failure, and fsync() needs the file still open for its
// handle. Closing is timed too.
double plainWrite(const QString &path, const QByteArray &bytes)
{
    const double begin = now();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()
        || ::fsync(file.handle()) != 0)
        throw std::runtime_error("the plain write failed");
    file.close();
    const double seconds = now() - begin;
    if (QFileInfo(path).size() != bytes.size())
        throw std::runtime_error("the plain write is short");
    return seconds;
}

} // namespace

int main(int argc, char **argv)
try {
    requirePrivateHome();
    QApplication app(argc, argv);

    // Declared before the window, so it is destroyed after it and the files outlast the window
    // that has them open.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder");
    const QString path = folder.filePath(QStringLiteral("grande-page.html"));
    const QString copyPath = folder.filePath(QStringLiteral("copie.html"));
    {
        // The block closes the file and frees the 20 MB buffer before any timing starts.
        const QByteArray html = PageWriter(kPageSize).page();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size() || !file.flush())
            throw std::runtime_error("cannot write the test page");
    }
    // The size on disk, which the opens are checked against because the page only comes near
    // kPageSize.
    const qsizetype pageSize = QFileInfo(path).size();
    std::cerr << "open_save: test page of " << pageSize << " bytes\n";

    BenchWindow session;
    TForm1 &window = session.window;
    ScriptedPrompts &prompts = session.prompts;

    // Once through untimed: what a first document loads for good (lexer, fonts) is in place, and the
    // editor's size and font are known for the bare one.
    const int first = window.files().openFile(path);
    if (first == 0)
        throw std::runtime_error("the test page did not open");
    // This begin serves only the timeout; the result is not timed.
    waitUntilShown(window.documents().editor(first), now());
    Editor *firstEditor = window.documents().editor(first);
    // Size and font are read while the page is open, before closeAllIn() closes it.
    const QSize editorSize = firstEditor->size();
    // Declared before the container, so it outlives any editor the container still holds when an
    // exception unwinds main().
    QsciLexerHTML bareLexer;
    // The same base font gives similar line heights, so both editors have about the same amount of
    // text to style and paint.
    bareLexer.setFont(firstEditor->lexer()->font(QsciLexerHTML::Default));
    closeAllIn(window, prompts);

    QWidget container;
    container.resize(editorSize);
    container.show();
    settle();
    // The bare editor gets its untimed run as well, so neither side pays for first use in pair 0.
    openBare(&container, &bareLexer, path, editorSize, pageSize);

    std::vector<double> kestravaOpen, bareOpen, openRatios;
    for (int pair = 0; pair < kOpenPairs; ++pair) {
        OpenTiming ours, bare;
        // In both orders Kestrava's page is closed straight after its own timing, so it is not
        // open while the bare editor is timed.
        if (pair % 2 == 0) {
            ours = openInKestrava(window, path, pageSize);
            closeAllIn(window, prompts);
            bare = openBare(&container, &bareLexer, path, editorSize, pageSize);
        } else {
            bare = openBare(&container, &bareLexer, path, editorSize, pageSize);
            ours = openInKestrava(window, path, pageSize);
            closeAllIn(window, prompts);
        }
        kestravaOpen.push_back(ours.seconds);
        bareOpen.push_back(bare.seconds);
        // Each ratio uses two neighbouring timings; the separate medians printed below are for
        // information and do not enter the figure.
        openRatios.push_back(ours.seconds / bare.seconds);
        std::cerr << "open_save: open pair " << pair + 1 << ": Kestrava " << ours.seconds * 1000 << " ms ("
                  << ours.shownLines << " lines shown), bare " << bare.seconds * 1000 << " ms (" << bare.shownLines
                  << " lines shown)\n";
    }
    std::cerr << "open_save: open medians: Kestrava " << median(kestravaOpen) * 1000 << " ms, bare QScintilla "
              << median(bareOpen) * 1000 << " ms\n";
    printFigure("open_20mb_ratio", median(openRatios), "<=2");

    // The page is opened once and stays open through all the save rounds, each of which builds on
    // the edit before.
    const int slot = window.files().openFile(path);
    if (slot == 0)
        throw std::runtime_error("the test page did not open for saving");
    Editor *editor = window.documents().editor(slot);
    waitUntilShown(editor, now());
    std::vector<double> kestravaSave, plainSave, saveRatios;
    // Round 0 is a warm-up of both writes and is not counted.
    for (int round = 0; round <= kSavePairs; ++round) {
        editOneCharacter(editor, round);
        // Lets the restyling and repainting caused by the edit finish, so that they do not count
        // as part of the save.
        settle();
        if (!window.documents().isModified(slot))
            throw std::runtime_error("the edit did not modify the document");
        // Taken after the edit and before either write, so both sides write the same bytes and the
        // read-back has something to compare with.
        const QByteArray bytes = editor->rawBytes();
        double ours, plain;
        // Of the nine counted rounds, the odd ones (1, 3, 5, 7 and 9) start with the plain write
        // and the four even ones with Kestrava.
        if (round % 2 == 0) {
            ours = saveInKestrava(window, slot, path);
            plain = plainWrite(copyPath, bytes);
        } else {
            plain = plainWrite(copyPath, bytes);
            ours = saveInKestrava(window, slot, path);
        }
        // Compares every byte, where saveInKestrava() compares only the size.
        QFile saved(path);
        if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != bytes)
            throw std::runtime_error("the saved file differs from the document");
        // Placed after the checks, so the warm-up round must also save correctly.
        if (round == 0)
            continue;
        kestravaSave.push_back(ours);
        plainSave.push_back(plain);
        saveRatios.push_back(ours / plain);
        std::cerr << "open_save: save pair " << round << ": Kestrava " << ours * 1000 << " ms, plain write "
                  << plain * 1000 << " ms\n";
    }
    std::cerr << "open_save: save medians: Kestrava " << median(kestravaSave) * 1000 << " ms, plain write "
              << median(plainSave) * 1000 << " ms\n";
    printFigure("save_20mb_ratio", median(saveRatios), "<=1.5");
    // The last round ended with a save, so closing should raise no question; closeAllIn() fails
    // the run if it does.
    closeAllIn(window, prompts);
    return 0;
} catch (const std::exception &error) {
    // This handler belongs to a function try block, so main()'s locals, including the window and
    // the temporary folder, are already destroyed here and cannot be used.
    std::cerr << "bench_open_save: " << error.what() << '\n';
    return 1;
}
