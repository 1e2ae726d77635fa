// replace_all_ratio: "Tout remplacer" of 100,000 occurrences in a 10 MB page, through the "Remplacer"
// dialog as a user runs it, over QScintilla's own search-and-replace loop (search in target, replace
// target, inside one undo action) on the same text in a bare QsciScintilla, in the same run. Both must leave
// the same text and undo in one step. replace_all_expression_ratio: the same with "Expressions
// régulières" and an expression that finds the same occurrences, over QScintilla's loop searching with
// its own expressions.
// replace_all_4x_ratio: how "Tout remplacer" grows with the page. Kestrava over QScintilla's loop (as
// above) replacing "<td>" in a page of 100,000 short lines that each hold one and an accented letter,
// divided by the same ratio on a page of 25,000 such lines: about 1 when Kestrava's cost grows with the
// page as QScintilla's does, about 4 when it grows with its square (each occurrence costing in
// proportion to those before it or to the text before it). The ratio of ratios leaves out what the
// machine does differently with larger blocks of memory, which weighs on both sides alike.
// text_replace_all_4x_ratio: the same for the plain text replacement the correct-all commands run
// (search::replaceAll), on 100,000 and 25,000 lines of a table's cells, over the toolkit's own
// replacement on a copy of the text.
// transform_299999_ratio: the slowest of the "Sélection" commands on a selection of 299,999
// characters (the longest the list commands still take), over setting the same text in the same
// editor, in the same run.
// Each figure alternates Kestrava and its yardstick, swapping which goes first from one pair to the
// next, and reports the median of the per-pair ratios.

#include "editing/replace_dialog.h"
#include "editing/text_search.h"
#include "frame/command_set.h"
#include "platform/editor.h"
#include "support/bench_window.h"
#include "support/figures.h"
#include "support/process.h"
#include "workspace/document_slots.h"
#include "workspace/main_window.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <array>
#include <iostream>
#include <random>

using namespace kestrava;
using namespace kestrava::bench;

namespace {

constexpr int kOccurrences = 100000;
constexpr qsizetype kPageSize = 10 * 1000 * 1000;
constexpr int kReplacePairs = 5;
constexpr qsizetype kSelectionLength = 299999;
// Each command is a few milliseconds: enough pairs that the slowest command's median is not a noisy one.
constexpr int kTransformPairs = 15;
// The growth figures: this many occurrences, then four times as many.
constexpr int kGrowthOccurrences = 25000;
constexpr int kGrowthPairs = 7;

QByteArray documentText(QsciScintilla *editor)
{
    const long length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    QByteArray bytes(length, Qt::Uninitialized);
    editor->SendScintilla(QsciScintilla::SCI_GETTEXT, uintptr_t(length + 1), bytes.data());
    return bytes;
}

void loadText(QsciScintilla *editor, const QByteArray &bytes)
{
    editor->SendScintilla(QsciScintilla::SCI_SETTEXT, uintptr_t(0), bytes.constData());
    editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0L);
}

// One undo takes the document back to `original` and there is nothing more to undo.
void checkOneUndoStep(QsciScintilla *editor, const QByteArray &original, const char *who)
{
    // Undoing many small changes one by one is quadratic for QScintilla too, when notified.
    const long mask = editor->SendScintilla(QsciScintilla::SCI_GETMODEVENTMASK);
    editor->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, 0L);
    editor->undo();
    editor->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, mask);
    if (documentText(editor) != original || editor->isUndoAvailable())
        throw std::runtime_error(std::string(who) + ": the replacement is not undone in one step");
}

// ---------------------------------------------------------------------------------------------------
// A 10 MB page of 100,000 lines, each with one "chat" among ordinary words of varying length.

QByteArray replacePage()
{
    static const std::array words = { "le", "jardin", "fenêtre", "été", "réseau", "page", "maison", "très", "souvent",
        "première", "livraison", "qualité", "formulaire", "navigateur", "dossier", "écran" };
    std::mt19937 random(20261214);
    QByteArray page;
    page.reserve(kPageSize + 4096);
    const qsizetype perLine = kPageSize / kOccurrences;
    for (int line = 0; line < kOccurrences; ++line) {
        QByteArray text = "\t<p class=\"texte\">";
        const int at = int(random() % 6);
        for (int word = 0; text.size() < perLine - 14 || word <= at; ++word) {
            if (word)
                text += ' ';
            text += word == at ? "chat" : words[random() % words.size()];
        }
        page += text + ".</p>\n";
    }
    return page;
}

// What is searched for: the word itself, or an expression that finds the same occurrences.
struct Searched
{
    const char *pattern;
    bool expression;
};
constexpr Searched kWord { "chat", false };
constexpr Searched kExpression { "cha[t]", true };

// "Tout remplacer" from the top of the page, run as a user does: the dialog filled in and its button
// clicked.
double replaceInKestrava(TForm1 &window, ScriptedPrompts &prompts, const QByteArray &page, const QByteArray &expected,
    Searched searched, const char *replacement = "chien")
{
    Editor *editor = window.documents().activeEditor();
    loadText(editor, page);
    settle();
    prompts.answerDialog([searched, replacement](QDialog *shown) {
        auto *dialog = qobject_cast<TForm23 *>(shown);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->recherche->setEditText(QString::fromLatin1(searched.pattern));
        dialog->remplacer->setEditText(QString::fromLatin1(replacement));
        dialog->expre->setChecked(searched.expression);
        dialog->SpeedButton3->click();
        return dialog->result();
    });
    const qsizetype asked = prompts.asked().size();
    const double begin = now();
    window.commands().action(QStringLiteral("Remplacer1"))->trigger();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double seconds = now() - begin;
    if (!prompts.unexpected().isEmpty() || prompts.asked().size() != asked + 1)
        throw std::runtime_error("Kestrava asked something the benchmark did not expect");
    if (documentText(editor) != expected)
        throw std::runtime_error("Kestrava's replacement differs from the expected text");
    checkOneUndoStep(editor, page, "Kestrava");
    return seconds;
}

// QScintilla on its own, with the same highlighter, shown beside the window: the yardstick of the
// replacement figures.
struct BareEditor
{
    QsciLexerHTML lexer;
    QsciScintilla editor;

    explicit BareEditor(QSize size)
    {
        editor.setUtf8(true);
        editor.setLexer(&lexer);
        editor.resize(size);
        editor.show();
    }
};

// QScintilla's search-and-replace loop at its fastest: search in the target from the last replacement
// to the end, replace the target, go on after it, all in one undo action. Change notifications are
// masked during the loop: QScintilla answers each one by counting the characters up to the change
// for accessibility, which makes a loop that leaves them on (findFirst, replace, findNext included)
// quadratic; 4,000 replacements already take seconds.
double replaceInBare(QsciScintilla *bare, const QByteArray &page, const QByteArray &expected, Searched searched,
    const QByteArray &replacement = "chien", int occurrences = kOccurrences)
{
    const QByteArray pattern(searched.pattern);
    loadText(bare, page);
    settle();
    const double begin = now();
    int count = 0;
    const long mask = bare->SendScintilla(QsciScintilla::SCI_GETMODEVENTMASK);
    bare->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, 0L);
    bare->SendScintilla(
        QsciScintilla::SCI_SETSEARCHFLAGS, searched.expression ? long(QsciScintilla::SCFIND_REGEXP) : 0L);
    bare->beginUndoAction();
    for (long from = 0;;) {
        bare->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, from, bare->SendScintilla(QsciScintilla::SCI_GETLENGTH));
        if (bare->SendScintilla(QsciScintilla::SCI_SEARCHINTARGET, uintptr_t(pattern.size()), pattern.constData()) < 0)
            break;
        bare->SendScintilla(QsciScintilla::SCI_REPLACETARGET, uintptr_t(replacement.size()), replacement.constData());
        from = bare->SendScintilla(QsciScintilla::SCI_GETTARGETEND);
        ++count;
    }
    bare->endUndoAction();
    bare->SendScintilla(QsciScintilla::SCI_SETMODEVENTMASK, mask);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double seconds = now() - begin;
    if (count != occurrences || documentText(bare) != expected)
        throw std::runtime_error("the bare editor's replacement differs from the expected text");
    checkOneUndoStep(bare, page, "bare QScintilla");
    return seconds;
}

// ---------------------------------------------------------------------------------------------------
// The growth figures: the same replacement on a text and on one four times as long.

// A page of `lines` lines "<td>é" and dashes, 101 bytes each.
QByteArray cellPage(int lines)
{
    const QByteArray line = QByteArrayLiteral("<td>\xC3\xA9") + QByteArray(94, '-') + '\n';
    QByteArray page;
    page.reserve(line.size() * lines);
    for (int i = 0; i < lines; ++i)
        page += line;
    return page;
}

// `lines` lines of a table's cells, each with one "<td>", 104 characters each.
QString cellText(int lines)
{
    const QString line = QStringLiteral("<td>une cellule de tableau avec un texte assez long pour remplir")
        + QString(34, QLatin1Char('.')) + QStringLiteral("</td>\n");
    QString text;
    text.reserve(line.size() * lines);
    for (int i = 0; i < lines; ++i)
        text += line;
    return text;
}

double replaceInText(const QString &text, int occurrences)
{
    const double begin = now();
    const search::Replaced replaced
        = search::replaceAll(text, QStringLiteral("<td>"), QStringLiteral("<th>"), {}, 0, text.size());
    const double seconds = now() - begin;
    if (replaced.count != occurrences || replaced.text.size() != text.size()
        || !replaced.text.startsWith(QStringLiteral("<th>une")) || replaced.text.contains(QStringLiteral("<td>")))
        throw std::runtime_error("the text replacement differs from the expected text");
    return seconds;
}

// The yardstick of the text replacement: the toolkit's own replacement, on a copy of the text made
// the same way (one buffer of the text's size, filled in order).
double replaceWithQt(const QString &text, int occurrences)
{
    const double begin = now();
    QString copy;
    copy.reserve(text.size());
    copy += text;
    copy.replace(QStringLiteral("<td>"), QStringLiteral("<th>"));
    const double seconds = now() - begin;
    if (copy.size() != text.size() || copy.count(QStringLiteral("<th>")) != occurrences)
        throw std::runtime_error("the toolkit's replacement differs from the expected text");
    return seconds;
}

// The median ratio of Kestrava over its yardstick at one size.
double reportSize(const char *figure, int occurrences, const PairedTimes &times)
{
    for (size_t pair = 0; pair < times.ours.size(); ++pair)
        std::cerr << "editing: " << figure << ", " << occurrences << " occurrences, pair " << pair + 1 << ": Kestrava "
                  << times.ours[pair] * 1000 << " ms, yardstick " << times.yardstick[pair] * 1000 << " ms\n";
    const double ratio = median(times.ratios);
    std::cerr << "editing: " << figure << ", " << occurrences << " occurrences: ratio " << ratio << '\n';
    return ratio;
}

// ---------------------------------------------------------------------------------------------------
// 299,999 characters of lines to sort, quote and indent: accented words, quotes, backslashes and
// dollars, so that every command has real work.

QString transformText()
{
    static const std::array words = { "pomme", "Banane", "cerise", "déjà", "vu", "élève", "\"citation\"", "l'été",
        "C:\\dossier", "$prix", "Œuvre", "maïs", "ça", "garçon", "<b>", "&amp;", "naïf", "zèbre", "\\\"dit\\\"",
        "l\\'an", "a\\\\b", "\\$x" };
    std::mt19937 random(299999);
    QString text;
    text.reserve(kSelectionLength + 64);
    QString line;
    while (text.size() < kSelectionLength) {
        line.clear();
        for (int count = 3 + int(random() % 9); count > 0; --count) {
            if (!line.isEmpty())
                line += QLatin1Char(' ');
            line += QString::fromUtf8(words[random() % words.size()]);
        }
        text += line + QLatin1Char('\n');
    }
    text.truncate(kSelectionLength);
    return text;
}

void selectAll(Editor *editor)
{
    editor->SendScintilla(QsciScintilla::SCI_SETSEL, 0L, editor->SendScintilla(QsciScintilla::SCI_GETLENGTH));
}

// What a user waits for: the command and the window catching up with it.
double timeCommand(TForm1 &window, const QString &command, const QByteArray &bytes)
{
    Editor *editor = window.documents().activeEditor();
    loadText(editor, bytes);
    selectAll(editor);
    settle();
    if (editor->selectedText().size() != kSelectionLength)
        throw std::runtime_error("the selection is not 299,999 characters long");
    const double begin = now();
    window.commands().action(command)->trigger();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double seconds = now() - begin;
    if (documentText(editor) == bytes)
        throw std::runtime_error(command.toStdString() + " left the selection unchanged");
    return seconds;
}

double timeSetText(TForm1 &window, const QString &text)
{
    Editor *editor = window.documents().activeEditor();
    loadText(editor, QByteArrayLiteral("x"));
    settle();
    const double begin = now();
    editor->setText(text);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double seconds = now() - begin;
    if (editor->text().size() != text.size())
        throw std::runtime_error("setting the text lost some of it");
    return seconds;
}

} // namespace

int main(int argc, char **argv)
try {
    requirePrivateHome();
    // "replace", "growth" or "transforms" runs only those figures; "transforms NAME" only that command.
    const std::string only = argc > 1 ? argv[1] : "";
    const QString onlyCommand = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QApplication app(argc, argv);

    BenchWindow session;
    TForm1 &window = session.window;
    ScriptedPrompts &prompts = session.prompts;
    Editor *editor = window.documents().activeEditor();
    if (!editor)
        throw std::runtime_error("no document to edit");

    const auto runs = [&only](const char *section) { return only.empty() || only == section; };

    if (runs("replace")) {
        // --- replace_all_ratio
        const QByteArray page = replacePage();
        if (page.count("chat") != kOccurrences)
            throw std::runtime_error("the test page does not hold 100,000 occurrences");
        QByteArray expected = page;
        expected.replace("chat", "chien");
        std::cerr << "editing: replace page of " << page.size() << " bytes\n";
        BareEditor shown(editor->size());
        QsciScintilla &bare = shown.editor;

        for (const auto &[searched, figure] :
            { std::pair { kWord, "replace_all_ratio" }, std::pair { kExpression, "replace_all_expression_ratio" } }) {
            const PairedTimes times = timePairs(
                kReplacePairs, [&] { return replaceInKestrava(window, prompts, page, expected, searched); },
                [&] { return replaceInBare(&bare, page, expected, searched); });
            for (size_t pair = 0; pair < times.ours.size(); ++pair)
                std::cerr << "editing: " << figure << " pair " << pair + 1 << ": Kestrava " << times.ours[pair] * 1000
                          << " ms, QScintilla loop " << times.yardstick[pair] * 1000 << " ms\n";
            printFigure(figure, median(times.ratios), "<=2");
        }
        loadText(&bare, QByteArray());
        loadText(editor, QByteArray());
    }

    if (runs("transforms")) {
        // --- transform_299999_ratio
        const QString text = transformText();
        const QByteArray bytes = text.toUtf8();
        QStringList commands = { "Majuscule1", "Minuscule1", "Trie1", "Nontrie1", "Trie2", "Nontrie2", "Trie5",
            "Nontrie5", "devant1", "devant3", "devant5", "devant7", "devant9", "devant13", "devant14", "devant15",
            "Ajouterdessautsdeligne1", "Indenterlebloc1" };
        if (!onlyCommand.isEmpty())
            commands = { onlyCommand };
        double slowest = 0;
        QString slowestCommand;
        for (const QString &command : commands) {
            if (!window.commands().action(command))
                throw std::runtime_error("no command " + command.toStdString());
            timeCommand(window, command, bytes); // warm-up
            const PairedTimes times = timePairs(
                kTransformPairs, [&] { return timeCommand(window, command, bytes); },
                [&] { return timeSetText(window, text); });
            const double ratio = median(times.ratios);
            std::cerr << "editing: " << command.toStdString() << " " << median(times.ours) * 1000
                      << " ms, setting the text " << median(times.yardstick) * 1000 << " ms, ratio " << ratio << '\n';
            if (ratio > slowest) {
                slowest = ratio;
                slowestCommand = command;
            }
        }
        std::cerr << "editing: slowest transform " << slowestCommand.toStdString() << '\n';
        printFigure("transform_299999_ratio", slowest, "<=1");
    }

    if (runs("growth")) {
        // --- replace_all_4x_ratio
        BareEditor shown(editor->size());
        QsciScintilla &bare = shown.editor;
        const Searched cells { "<td>", false };
        std::vector<double> ratios;
        for (const int occurrences : { kGrowthOccurrences, 4 * kGrowthOccurrences }) {
            const QByteArray page = cellPage(occurrences);
            QByteArray expected = page;
            expected.replace("<td>", "<th>");
            replaceInKestrava(window, prompts, page, expected, cells, "<th>"); // warm-up
            const PairedTimes times = timePairs(
                kGrowthPairs, [&] { return replaceInKestrava(window, prompts, page, expected, cells, "<th>"); },
                [&] { return replaceInBare(&bare, page, expected, cells, "<th>", occurrences); });
            ratios.push_back(reportSize("replace_all_4x_ratio", occurrences, times));
        }
        printFigure("replace_all_4x_ratio", ratios[1] / ratios[0], "<=2");
        loadText(&bare, QByteArray());
        loadText(editor, QByteArray());

        // --- text_replace_all_4x_ratio
        ratios.clear();
        for (const int occurrences : { kGrowthOccurrences, 4 * kGrowthOccurrences }) {
            const QString text = cellText(occurrences);
            replaceInText(text, occurrences); // warm-up
            const PairedTimes times = timePairs(
                kGrowthPairs, [&] { return replaceInText(text, occurrences); },
                [&] { return replaceWithQt(text, occurrences); });
            ratios.push_back(reportSize("text_replace_all_4x_ratio", occurrences, times));
        }
        printFigure("text_replace_all_4x_ratio", ratios[1] / ratios[0], "<=2");
    }
    return 0;
} catch (const std::exception &error) {
    std::cerr << "bench_editing: " << error.what() << '\n';
    return 1;
}
