// The shared highlighters, their built-in colours, and colour scheme files recolouring exactly the
// styles their sections name.

#include "platform/editor.h"
#include "platform/highlighters.h"
#include "platform/text_file.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <Qsci/qscilexer.h>

#include <memory>

using namespace kestrava;

// Test columns hold their values by metatype, so the kind has to be known to the metatype system
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(kestrava::HighlighterKind)

namespace {

// What a scheme can change in one style. The bits are those of styleBits(): 1 bold, 2 italic, 4
// underline, 8 strike-out.
struct StyleState
{
    QColor colour;
    QColor paper;
    int bits = 0;

    friend bool operator==(const StyleState &, const StyleState &) = default;
};

// An expected change to one style; an invalid colour or bits -1 leaves that property as it was.
struct Change
{
    int style;
    QColor colour;
    QColor paper;
    int bits = -1;
};

using Snapshot = QMap<int, StyleState>;

// Records the look of each style the lexer describes. Styles without a description are left out of
// the map, so comparing two snapshots also compares which styles exist.
Snapshot snapshot(const QsciLexer &lexer)
{
    Snapshot styles;
    for (int style = 0; style < 256; ++style) {
        if (!lexer.description(style).isEmpty())
            styles.insert(style, { lexer.color(style), lexer.paper(style), styleBits(lexer.font(style)) });
    }
    return styles;
}

// Colours are written as #rrggbb, without alpha, although the comparison of two states does take
// alpha into account. The text is copied because qPrintable() points into a temporary.
char *describe(const StyleState &state)
{
    return qstrdup(qPrintable(
        QStringLiteral("colour %1 paper %2 bits %3").arg(state.colour.name(), state.paper.name()).arg(state.bits)));
}

} // namespace

Q_DECLARE_METATYPE(QList<Change>)

class HighlightersTest : public QObject
{
    Q_OBJECT

private slots:
    // The language is QScintilla's own name for the lexer and need not match the kind: HTML and
    // PHP both answer "HTML", and INI answers "Properties". The object name is what tells them
    // apart.
    void eachKindHasItsNamedLexer_data()
    {
        QTest::addColumn<HighlighterKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        using K = HighlighterKind;
        QTest::newRow("HTML") << K::Html << "Hhtml"
                              << "HTML";
        QTest::newRow("PHP") << K::Php << "Hphp"
                             << "HTML";
        QTest::newRow("VBScript") << K::VbScript << "Hvbs"
                                  << "VBScript";
        QTest::newRow("Perl") << K::Perl << "Hperl"
                              << "Perl";
        QTest::newRow("Java") << K::Java << "Hjava"
                              << "Java";
        QTest::newRow("C++") << K::Cpp << "Hcpp"
                             << "C++";
        QTest::newRow("SQL") << K::Sql << "Hsql"
                             << "SQL";
        QTest::newRow("JavaScript") << K::JavaScript << "Hjs"
                                    << "JavaScript";
        QTest::newRow("XML") << K::Xml << "Hxml"
                             << "XML";
        QTest::newRow("CSS") << K::Css << "Hcss"
                             << "CSS";
        QTest::newRow("Python") << K::Python << "Hpython"
                                << "Python";
        QTest::newRow("INI") << K::Ini << "Hini"
                             << "Properties";
        QTest::newRow("Tcl") << K::Tcl << "Htcl"
                             << "TCL";
    }

    void eachKindHasItsNamedLexer()
    {
        QFETCH(HighlighterKind, kind);
        QFETCH(QString, name);
        QFETCH(QString, language);
        Highlighters highlighters;
        QsciLexer *lexer = highlighters.lexer(kind);
        QVERIFY(lexer);
        QCOMPARE(lexer->objectName(), name);
        QCOMPARE(QString::fromLatin1(lexer->language()), language);
        // Searching by name shows that the lexer sits below the Highlighters object in the Qt
        // object tree, and that no other lexer found first carries the same name.
        QCOMPARE(highlighters.findChild<QsciLexer *>(name), lexer);
    }

    void thereAreThirteenSharedLexersAndNoneForPlainText()
    {
        Highlighters highlighters;
        // One for each row of the table above; a new kind needs a row there and a new count here.
        QCOMPARE(highlighters.all().size(), 13);
        QCOMPARE(highlighters.lexer(HighlighterKind::None), nullptr);
    }

    // Styles are given by their number in the lexer. An invalid colour means that the row checks
    // the font bits alone, and bits of -1 that it checks the colour alone.
    void builtInColours_data()
    {
        QTest::addColumn<HighlighterKind>("kind");
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("bits");
        using K = HighlighterKind;
        const QColor grey(0x80, 0x80, 0x80);
        const QColor teal(0x00, 0x80, 0x80);
        // -1: the style's weight is the lexer's own.
        QTest::newRow("HTML comment grey italic") << K::Html << 9 << grey << 2;
        QTest::newRow("HTML entity") << K::Html << 10 << QColor(0xFF, 0x80, 0xC0) << -1;
        QTest::newRow("PHP variable") << K::Php << 123 << QColor(0x00, 0x80, 0xC0) << -1;
        QTest::newRow("PHP string") << K::Php << 120 << teal << -1;
        QTest::newRow("PHP comment") << K::Php << 125 << grey << -1;
        QTest::newRow("VBScript comment") << K::VbScript << 1 << grey << -1;
        QTest::newRow("VBScript string") << K::VbScript << 4 << teal << -1;
        QTest::newRow("Perl variable") << K::Perl << 12 << QColor(0x00, 0x80, 0xC0) << -1;
        QTest::newRow("Perl operator bold") << K::Perl << 10 << QColor() << 1;
        QTest::newRow("C++ preprocessor") << K::Cpp << 9 << QColor(0x00, 0x80, 0x00) << -1;
        QTest::newRow("Java string") << K::Java << 6 << teal << -1;
        QTest::newRow("JavaScript event names bold") << K::JavaScript << 16 << QColor() << 1;
        QTest::newRow("SQL string") << K::Sql << 7 << teal << -1;
        QTest::newRow("CSS string") << K::Css << 13 << teal << -1;
        QTest::newRow("INI key") << K::Ini << 5 << QColor(0x80, 0x00, 0x40) << -1;
        QTest::newRow("XML comment italic") << K::Xml << 9 << QColor() << 2;
    }

    void builtInColours()
    {
        QFETCH(HighlighterKind, kind);
        QFETCH(int, style);
        QFETCH(QColor, colour);
        QFETCH(int, bits);
        Highlighters highlighters;
        const QsciLexer *lexer = highlighters.lexer(kind);
        if (colour.isValid())
            QCOMPARE(lexer->color(style), colour);
        // The mask keeps bold and italic and ignores underline and strike-out. A row with 2
        // therefore demands italic without bold, not merely italic.
        if (bits >= 0)
            QCOMPARE(styleBits(lexer->font(style)) & 3, bits);
    }

    // Each token must occur in its text, and its first occurrence is the one checked. The texts
    // stay ASCII because the test uses character indexes as byte positions in the editor.
    void ownLexersColourTheirLanguage_data()
    {
        QTest::addColumn<HighlighterKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("style");
        QTest::newRow("VBScript keyword") << HighlighterKind::VbScript << "Dim x ' note"
                                          << "Dim" << 3;
        QTest::newRow("VBScript comment") << HighlighterKind::VbScript << "Dim x ' note"
                                          << "' note" << 1;
        QTest::newRow("VBScript string") << HighlighterKind::VbScript << "x = \"abc\""
                                         << "\"abc\"" << 4;
        QTest::newRow("JavaScript event name") << HighlighterKind::JavaScript << "el.onclick = f;"
                                               << "onclick" << 16;
        QTest::newRow("SQL data type") << HighlighterKind::Sql << "create table t (a smallmoney)"
                                       << "smallmoney" << 19;
        QTest::newRow("SQL function") << HighlighterKind::Sql << "select count(*) from t"
                                      << "count" << 20;
        QTest::newRow("PHP variable in a page") << HighlighterKind::Php << "<p><?php $nom = 1; ?>"
                                                << "$nom" << 123;
    }

    void ownLexersColourTheirLanguage()
    {
        QFETCH(HighlighterKind, kind);
        QFETCH(QString, text);
        QFETCH(QString, token);
        QFETCH(int, style);
        // Declared before the editor so that it is destroyed after it: the editor uses a lexer
        // that belongs to this object.
        Highlighters highlighters;
        Editor editor;
        editor.setLexer(highlighters.lexer(kind));
        editor.setText(text);
        // Scintilla styles text when it needs to show it, and this editor is never shown. Styling
        // from 0 to -1, the end of the document, fills in the styles before they are read.
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
        // For "el.onclick = f;" the token starts at 3 and has seven characters, so positions 3 to
        // 9 must all have style 16.
        const int from = int(text.indexOf(token));
        for (int position = from; position < from + token.size(); ++position)
            QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position)), style);
    }

    // A Windows colour code keeps red in its lowest byte, then green, then blue, the reverse of
    // the usual notation: 16711680 is 0xFF0000, which is pure blue.
    void windowsColourCodes_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red") << qint64(255) << QColor(255, 0, 0);
        QTest::newRow("green") << qint64(65280) << QColor(0, 255, 0);
        QTest::newRow("blue") << qint64(16711680) << QColor(0, 0, 255);
        QTest::newRow("C080FF is FF80C0") << qint64(0xC080FF) << QColor(0xFF, 0x80, 0xC0);
        QTest::newRow("grey") << qint64(8421504) << QColor(128, 128, 128);
        QTest::newRow("black") << qint64(0) << QColor(0, 0, 0);
        // The fallback passed by the test, (1, 2, 3), differs from the other expected colours, so
        // seeing it proves that the code was not read as a colour.
        QTest::newRow("no colour") << qint64(536870911) << QColor(1, 2, 3);
        // The top byte is ignored here and 0xFF0000 remains, which is blue. It is a top byte of
        // 0x80 that marks a system colour.
        QTest::newRow("palette-relative top byte") << qint64(0x02FF0000) << QColor(0, 0, 255);
        // This is 0x80000005 read as a signed 32-bit number. The next row has the same code
        // unsigned; both mean system colour 5, the window, which follows the palette's Base.
        QTest::newRow("window, negative") << qint64(-2147483643) << QColor(10, 10, 10);
        QTest::newRow("window, unsigned") << qint64(0x80000005) << QColor(10, 10, 10);
        // 0x80000001 as a signed number: system colour 1 has no counterpart in the palette, so the
        // fallback is returned.
        QTest::newRow("unknown system colour") << qint64(-2147483647) << QColor(1, 2, 3);
    }

    void windowsColourCodes()
    {
        QFETCH(qint64, code);
        QFETCH(QColor, expected);
        QPalette palette;
        palette.setColor(QPalette::Active, QPalette::Base, QColor(10, 10, 10));
        QCOMPARE(colourFromWindows(code, QColor(1, 2, 3), palette), expected);
    }

    void systemColoursFollowThePalette_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::newRow("COLOR_WINDOW") << 5 << int(QPalette::Active) << int(QPalette::Base);
        QTest::newRow("COLOR_WINDOWTEXT") << 8 << int(QPalette::Active) << int(QPalette::Text);
        QTest::newRow("COLOR_HIGHLIGHT") << 13 << int(QPalette::Active) << int(QPalette::Highlight);
        QTest::newRow("COLOR_HIGHLIGHTTEXT") << 14 << int(QPalette::Active) << int(QPalette::HighlightedText);
        QTest::newRow("COLOR_BTNFACE") << 15 << int(QPalette::Active) << int(QPalette::Button);
        // Grey text has no role of its own in the palette; it is the ordinary text role taken from
        // the disabled group.
        QTest::newRow("COLOR_GRAYTEXT") << 17 << int(QPalette::Disabled) << int(QPalette::Text);
        QTest::newRow("COLOR_BTNTEXT") << 18 << int(QPalette::Active) << int(QPalette::ButtonText);
        QTest::newRow("COLOR_INFOBK") << 24 << int(QPalette::Active) << int(QPalette::ToolTipBase);
    }

    void systemColoursFollowThePalette()
    {
        QFETCH(int, index);
        QFETCH(int, group);
        QFETCH(int, role);
        // Every role of the palette a colour of its own, so a wrong role shows.
        QPalette palette;
        // Used as the red component, so it must not pass 255; three groups of roles stay well
        // below that.
        int shade = 1;
        for (int g : { QPalette::Active, QPalette::Disabled, QPalette::Inactive }) {
            for (int r = 0; r < QPalette::NColorRoles; ++r)
                palette.setColor(QPalette::ColorGroup(g), QPalette::ColorRole(r), QColor::fromRgb(shade++, 7, 9));
        }
        const QColor expected = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role));
        QCOMPARE(systemColour(index, palette), expected);
        // The same index with the top bit set must lead to the same colour through the general
        // conversion: 5 becomes 0x80000005. The palette holds no magenta, so an index that fell
        // back would show.
        QCOMPARE(colourFromWindows(qint64(0x80000000u | unsigned(index)), Qt::magenta, palette), expected);
    }

    void styleBitsReadAndWrite_data()
    {
        QTest::addColumn<int>("bits");
        QTest::newRow("none") << 0;
        QTest::newRow("bold") << 1;
        QTest::newRow("italic") << 2;
        QTest::newRow("underline") << 4;
        QTest::newRow("strike-out") << 8;
        QTest::newRow("all") << 15;
    }

    void styleBitsReadAndWrite()
    {
        QFETCH(int, bits);
        // All four properties start switched on, so that a row shows whether applyStyleBits()
        // clears the ones its bits leave out, and not just whether it sets the others.
        QFont font;
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        font.setStrikeOut(true);
        applyStyleBits(font, bits);
        QCOMPARE(font.bold(), bool(bits & 1));
        QCOMPARE(font.italic(), bool(bits & 2));
        QCOMPARE(font.underline(), bool(bits & 4));
        QCOMPARE(font.strikeOut(), bool(bits & 8));
        QCOMPARE(styleBits(font), bits);
    }

    // Each row holds a scheme file and the full list of changes it may cause. A style or property
    // missing from that list must come out as it went in, so the rows also test what a section
    // must leave alone.
    void schemeRecoloursExactlyItsStyles_data()
    {
        QTest::addColumn<HighlighterKind>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<Change>>("changes");
        const QColor red(255, 0, 0);
        const QColor blue(0, 0, 255);
        const QColor green(0, 128, 0);
        // loadScheme() is given no palette, so the expected system colours are read from the
        // application's own palette rather than written as fixed values.
        const QColor base = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
        const QColor text = QGuiApplication::palette().color(QPalette::Active, QPalette::Text);
        // Section names match in any case. "No colour" as a background gives white, and system
        // colour 5 gives the palette's Base. An unreadable Style counts as 0 and an unreadable
        // Foreground as the text colour, while a key that is absent, like Background under
        // "Reserved word", changes nothing. The unknown section is ignored.
        QTest::newRow("Asp") << HighlighterKind::VbScript
                             << QByteArray("[comment]\r\nBackground=536870911\r\nForeground=255\r\nStyle=3\r\n"
                                           "[String]\r\nForeground=16711680\r\nBackground=-2147483643\r\n"
                                           "[Reserved word]\r\nStyle=abc\r\nForeground=xyz\r\n"
                                           "[Bogus]\r\nForeground=255\r\n")
                             << QList<Change> { { 1, red, Qt::white, 3 }, { 4, blue, base, -1 }, { 9, blue, base, -1 },
                                    { 3, text, {}, 0 }, { 10, text, {}, 0 }, { 11, text, {}, 0 }, { 12, text, {}, 0 } };
        // 32768 is 0x008000, green at 128. Style=8 replaces the whole set of bits, leaving
        // strike-out alone, and "Invalid symbol" recolours nothing.
        QTest::newRow("Php")
            << HighlighterKind::Php
            << QByteArray("[Variable]\nForeground=32768\n[STRING]\nStyle=8\n[Invalid symbol]\nForeground=255\n")
            << QList<Change> { { 123, green, {}, -1 }, { 126, green, {}, -1 }, { 119, {}, {}, 8 }, { 120, {}, {}, 8 } };
        // Text gives 65535, which is 0x00FFFF and so yellow. Space gives red and stands later in
        // the file, yet style 0 stays yellow: the order of sections in the file does not decide.
        QTest::newRow("Html: text wins over space")
            << HighlighterKind::Html
            << QByteArray("[Escape ampersand]\nForeground=65280\n[Text]\nBackground=65535\n"
                          "[Space]\nBackground=255\n")
            << QList<Change> { { 10, QColor(0, 255, 0), {}, -1 }, { 0, {}, QColor(255, 255, 0), -1 } };
        // "Variable" and "Table name" change no style of this lexer. 12632256 is 0xC0C0C0, 192 in
        // all three components, and goes to seven comment styles.
        QTest::newRow("Sql: sections without styles")
            << HighlighterKind::Sql
            << QByteArray("[Variable]\nForeground=255\n[Table name]\nForeground=255\n"
                          "[Comment]\nForeground=12632256\n")
            << QList<Change> { { 1, QColor(192, 192, 192), {}, -1 }, { 2, QColor(192, 192, 192), {}, -1 },
                   { 3, QColor(192, 192, 192), {}, -1 }, { 13, QColor(192, 192, 192), {}, -1 },
                   { 15, QColor(192, 192, 192), {}, -1 }, { 17, QColor(192, 192, 192), {}, -1 },
                   { 18, QColor(192, 192, 192), {}, -1 } };
        // Both sections reach style 10 and their effects add up: Style=0 takes away the built-in
        // bold and 128 sets a dark red. Neither section undoes the other's property.
        QTest::newRow("Perl: operator then symbol")
            << HighlighterKind::Perl << QByteArray("[Operator]\nStyle=0\n[Symbol]\nForeground=128\n")
            << QList<Change> { { 10, QColor(128, 0, 0), {}, 0 } };
        // One section can cover many styles: the colour, 0x800000 or blue at 128, goes to all
        // eight.
        QTest::newRow("Css: key") << HighlighterKind::Css << QByteArray("[Key]\nForeground=8388608\n")
                                  << QList<Change> { { 6, QColor(0, 0, 128), {}, -1 }, { 7, QColor(0, 0, 128), {}, -1 },
                                         { 11, QColor(0, 0, 128), {}, -1 }, { 12, QColor(0, 0, 128), {}, -1 },
                                         { 15, QColor(0, 0, 128), {}, -1 }, { 17, QColor(0, 0, 128), {}, -1 },
                                         { 19, QColor(0, 0, 128), {}, -1 }, { 22, QColor(0, 0, 128), {}, -1 } };
        // Junk lines and the unclosed header do not stop the reading; the final red comes from the
        // well-formed [Comment] section. An empty Style counts as 0 and removes the italic, and a
        // section without keys changes nothing.
        QTest::newRow("malformed file loads what it can")
            << HighlighterKind::VbScript
            << QByteArray("\xff\xfe junk\n=\n[Comment\nForeground=16711680\n[Comment]\nForeground=255\nStyle=\n"
                          "[Number]\n")
            << QList<Change> { { 1, red, {}, 0 } };
        // An empty file still counts as loaded: the test demands success from loadScheme(), unlike
        // for a missing file.
        QTest::newRow("empty file") << HighlighterKind::Html << QByteArray() << QList<Change> {};
    }

    // Takes a snapshot of a fresh lexer, patches it with the row's changes and compares it with
    // the lexer after loading, so an unexpected change fails as surely as a missing one.
    void schemeRecoloursExactlyItsStyles()
    {
        QFETCH(HighlighterKind, kind);
        QFETCH(QByteArray, file);
        QFETCH(QList<Change>, changes);
        const QString path = m_dir.filePath(QStringLiteral("scheme.kvc"));
        QVERIFY(writeFileAtomically(path, file));
        // A lexer of the test's own, not a shared one, so that each row starts from the built-in
        // look and nothing is carried over from the row before.
        std::unique_ptr<QsciLexer> lexer(Highlighters::create(kind));
        // The built-in white paper of comments must really change for "no colour" to show.
        lexer->setPaper(Qt::gray, 1);
        // Has to come after the paper was changed and before the scheme is loaded, or the
        // expectation would start from the wrong state.
        Snapshot expected = snapshot(*lexer);
        for (const Change &change : changes) {
            // Checked first because operator[] would quietly add a blank entry for a style the
            // lexer does not describe, and the row would then fail with a misleading message.
            QVERIFY2(expected.contains(change.style), qPrintable(QString::number(change.style)));
            StyleState &state = expected[change.style];
            if (change.colour.isValid())
                state.colour = change.colour;
            if (change.paper.isValid())
                state.paper = change.paper;
            if (change.bits >= 0)
                state.bits = change.bits;
        }
        QVERIFY(loadScheme(*lexer, kind, path));
        const Snapshot after = snapshot(*lexer);
        // A style that vanished from the later snapshot is read as a default StyleState, so it is
        // compared like the others rather than skipped.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const StyleState actual = after.value(it.key());
            QVERIFY2(actual == it.value(),
                qPrintable(QStringLiteral("style %1: %2 instead of %3")
                               .arg(it.key())
                               .arg(QString::fromLatin1(describe(actual)), QString::fromLatin1(describe(it.value())))));
        }
    }

    void schemeSectionsNameStylesTheLexerHas()
    {
        // QScintilla only sets up the styles a lexer describes: a section naming another one is lost.
        for (const SchemeFile &file : schemeFiles()) {
            std::unique_ptr<QsciLexer> lexer(Highlighters::create(file.kind));
            // Goes through the sections known for this kind of file and the style numbers each one
            // recolours; the message names the file, the section and the style at fault.
            for (const SchemeAttribute &attribute : schemeAttributes(file.kind)) {
                for (int style : attribute.styles)
                    QVERIFY2(!lexer->description(style).isEmpty(),
                        qPrintable(
                            file.word + QLatin1Char(' ') + attribute.name + QLatin1Char(' ') + QString::number(style)));
            }
        }
    }

    // A missing file is reported by a false return, and the lexer must not be half reset on the
    // way.
    void missingSchemeLeavesTheLexer()
    {
        std::unique_ptr<QsciLexer> lexer(Highlighters::create(HighlighterKind::Html));
        const Snapshot before = snapshot(*lexer);
        QVERIFY(!loadScheme(*lexer, HighlighterKind::Html, m_dir.filePath(QStringLiteral("absent.kvc"))));
        QVERIFY(snapshot(*lexer) == before);
    }

    void loadSchemesReadsThePresentFilesIntoTheirLexers()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        Highlighters highlighters;
        QMap<HighlighterKind, Snapshot> before;
        // Counts on the kinds being numbered without gaps from 1 to Tcl, each with a lexer,
        // because the result is dereferenced unchecked.
        for (int kind = 1; kind <= int(HighlighterKind::Tcl); ++kind)
            before.insert(HighlighterKind(kind), snapshot(*highlighters.lexer(HighlighterKind(kind))));

        // The first load finds no scheme files: it must create the folder and leave the lexers as
        // they were. The files written further down rely on that folder.
        highlighters.loadSchemes(data.path());
        QVERIFY(QFileInfo(data.filePath(QStringLiteral("couleurs"))).isDir());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY(snapshot(*highlighters.lexer(it.key())) == it.value());

        // "Asp.kvc" colours the VBScript lexer, "Sql.kvc" the SQL one; the other files are missing.
        QVERIFY(writeFileAtomically(data.filePath(QStringLiteral("couleurs/Asp.kvc")), "[Comment]\nForeground=255\n"));
        QVERIFY(writeFileAtomically(
            data.filePath(QStringLiteral("couleurs/Sql.kvc")), "[Reserved word]\nForeground=65280\n"));
        // Loading again on the same object picks up the new files. 255 is red for VBScript
        // comments, and 65280 is 0x00FF00, green for SQL reserved words.
        highlighters.loadSchemes(data.path());
        QCOMPARE(highlighters.lexer(HighlighterKind::VbScript)->color(1), QColor(255, 0, 0));
        QCOMPARE(highlighters.lexer(HighlighterKind::Sql)->color(5), QColor(0, 255, 0));
        for (HighlighterKind kind : { HighlighterKind::Html, HighlighterKind::Php, HighlighterKind::Css,
                 HighlighterKind::Perl, HighlighterKind::Cpp })
            QVERIFY(snapshot(*highlighters.lexer(kind)) == before.value(kind));
    }

    // The chosen family and size go to the described styles of all the lexers, while bold and
    // italic stay as each style had them.
    void applyFontKeepsEachStylesWeight()
    {
        Highlighters highlighters;
        const QFont chosen(QStringLiteral("DejaVu Sans Mono"), 13);
        highlighters.applyFont(chosen);
        for (QsciLexer *lexer : highlighters.all()) {
            for (int style = 0; style < 256; ++style) {
                if (lexer->description(style).isEmpty())
                    continue;
                // This is the family asked for, not the one the system finds for it, so the test
                // does not need the font to be installed.
                QCOMPARE(lexer->font(style).family(), chosen.family());
                QCOMPARE(lexer->font(style).pointSize(), 13);
            }
        }
        // Styles whose built-in weight is known from the colour table above: HTML comments are
        // italic and Perl operators bold. Perl's style 11 is the counter-check that bold did not
        // spread to its neighbour.
        QVERIFY(highlighters.lexer(HighlighterKind::Html)->font(9).italic());
        QVERIFY(highlighters.lexer(HighlighterKind::Perl)->font(10).bold());
        QVERIFY(!highlighters.lexer(HighlighterKind::Perl)->font(11).bold());
    }

private:
    // Shared by the tests of this class: each scheme row overwrites the same "scheme.kvc", and
    // "absent.kvc" must never be written here.
    QTemporaryDir m_dir;
};

// Creates the application object before the tests run; the palette read by the scheme rows and the
// Editor widget both depend on it.
QTEST_MAIN(HighlightersTest)
#include "tst_highlighters.moc"
