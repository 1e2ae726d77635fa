/*
 * Builds one QScintilla lexer for each kind of source text, gives it starting colours, then lets
 * scheme files written with Windows colour codes restyle it. The Highlighters constructor calls
 * create() for each kind, which picks the lexer class and runs builtInColours(). loadSchemes()
 * later hands some of those lexers to loadScheme(), which turns section names into style numbers
 * through schemeAttributes() and codes into colours through colourFromWindows(). Style numbers tie
 * it all together: a table or colour rule is only right for the lexer class its kind receives in
 * create(). Fonts follow a separate path, applyFont(), which changes just family and point size,
 * so it may run before or after the schemes.
 */
#include "platform/highlighters.h"

#include "platform/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerproperties.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexertcl.h>
#include <Qsci/qscilexerxml.h>
#include <optional>

namespace kestrava {
namespace {

// Scintilla gives a style number to at most 256 styles; a style a lexer does not describe is unused.
constexpr int kStyleCount = 256;

// Starting colours shared by the cases of builtInColours(): grey for comments, teal for strings,
// green for C++ preprocessor lines, and one each for variables, HTML entities and INI keys. A
// scheme file loaded later can replace them style by style.
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kVariable(0x00, 0x80, 0xC0);
const QColor kEntity(0xFF, 0x80, 0xC0);
const QColor kIniKey(0x80, 0x00, 0x40);

// VBScript (".vbs" files and ASP pages) through Scintilla's own "vbscript" lexer, which QScintilla
// reaches by name but has no class for.
class VbScriptLexer : public QsciLexer
{
public:
    // These values are the style numbers Scintilla's vbscript lexer writes into the text, so they
    // must not be renumbered or reordered. A style added here also needs a description below,
    // otherwise applyFont() passes it over.
    enum {
        Default = 0,
        Comment = 1,
        Number = 2,
        Keyword = 3,
        String = 4,
        Preprocessor = 5,
        Operator = 6,
        Identifier = 7,
        Date = 8,
        UnclosedString = 9,
        KeywordSet2 = 10,
        KeywordSet3 = 11,
        KeywordSet4 = 12,
    };

    using QsciLexer::QsciLexer;

    // language() is the name for people; lexer() is the key by which QScintilla selects the
    // Scintilla lexer, so changing that string would turn the highlighting off.
    const char *language() const override { return "VBScript"; }
    const char *lexer() const override { return "vbscript"; }
    bool caseSensitive() const override { return false; }

    // QScintilla numbers keyword sets from 1, and a null pointer means the set has no words. Only
    // set 1 is filled here, which is the one coloured with the Keyword style; words must be
    // separated by spaces, hence the trailing space at the end of each piece of the literal.
    const char *keywords(int set) const override
    {
        if (set != 1)
            return nullptr;
        // The lexer compares lower-cased words.
        return "and as boolean byref byte byval call case class const currency dim do double each else "
               "elseif empty end erase error exit explicit false for function get goto if imp in integer "
               "is let like long loop me mod new next not nothing null object on option or preserve "
               "private property public randomize redim rem resume select set single static step stop "
               "string sub then to true until variant wend while with xor";
    }

    // An empty description is how QScintilla, and applyFont() below, recognise a style number that
    // is not in use. Style 9 gives "Unclosed string", while style 13 falls to the default branch
    // and is skipped.
    QString description(int style) const override
    {
        switch (style) {
        case Default:
            return QStringLiteral("Default");
        case Comment:
            return QStringLiteral("Comment");
        case Number:
            return QStringLiteral("Number");
        case Keyword:
            return QStringLiteral("Keyword");
        case String:
            return QStringLiteral("String");
        case Preprocessor:
            return QStringLiteral("Preprocessor");
        case Operator:
            return QStringLiteral("Operator");
        case Identifier:
            return QStringLiteral("Identifier");
        case Date:
            return QStringLiteral("Date");
        case UnclosedString:
            return QStringLiteral("Unclosed string");
        case KeywordSet2:
            return QStringLiteral("Keyword set 2");
        case KeywordSet3:
            return QStringLiteral("Keyword set 3");
        case KeywordSet4:
            return QStringLiteral("Keyword set 4");
        default:
            return {};
        }
    }

    // Comments and strings are missing here because builtInColours() sets them on the finished
    // lexer; until then they have the base class's colour, like the other styles not listed.
    QColor defaultColor(int style) const override
    {
        switch (style) {
        case Keyword:
        case KeywordSet2:
        case KeywordSet3:
        case KeywordSet4:
            return QColor(0x00, 0x00, 0x80);
        case Number:
        case Date:
            return QColor(0x80, 0x00, 0x00);
        case Preprocessor:
            return QColor(0x80, 0x80, 0x00);
        default:
            return QsciLexer::defaultColor(style);
        }
    }

    // Only set 1 keywords are bold. The other three keyword sets share their colour but keep the
    // normal weight.
    QFont defaultFont(int style) const override
    {
        QFont font = QsciLexer::defaultFont(style);
        if (style == Keyword)
            font.setBold(true);
        return font;
    }
};

// JavaScript whose second keyword set holds the event handler names, shown bold.
class JavaScriptLexer : public QsciLexerJavaScript
{
public:
    using QsciLexerJavaScript::QsciLexerJavaScript;

    // Words of set 2 come out in the style QsciLexerCPP::KeywordSet2, which builtInColours() makes
    // bold for this kind. The other sets, with the language's own keywords, still come from
    // QScintilla.
    const char *keywords(int set) const override
    {
        if (set == 2)
            return "onabort onblur onchange onclick ondblclick ondragdrop onerror onfocus onkeydown "
                   "onkeypress onkeyup onload onmousedown onmousemove onmouseout onmouseover onmouseup "
                   "onmove onreset onresize onselect onsubmit onunload";
        return QsciLexerJavaScript::keywords(set);
    }
};

// SQL whose user keyword sets hold data types, functions, standard packages and exceptions, so that
// the scheme sections of those names have something to colour.
class SqlLexer : public QsciLexerSQL
{
public:
    using QsciLexerSQL::QsciLexerSQL;

    // Set n is shown in the style KeywordSet n: "varchar" is in set 5, so it gets KeywordSet5,
    // which kSqlAttributes ties to the "Data type" section. Moving a list to another set therefore
    // means changing that table too. The words are in lower case because Scintilla's SQL lexer
    // lower-cases a word before it looks it up.
    const char *keywords(int set) const override
    {
        switch (set) {
        case 5:
            return "binary bit char character date datetime dec decimal double float image int integer money "
                   "nchar ntext numeric nvarchar real smalldatetime smallint smallmoney text timestamp "
                   "tinyint varbinary varchar varchar2 number long raw clob blob boolean";
        case 6:
            return "abs avg ceiling charindex coalesce convert count datalength dateadd datediff datename "
                   "datepart floor getdate isnull len lower ltrim max min nullif patindex replicate reverse "
                   "round rtrim sign soundex space str stuff substring sum upper user_name";
        case 7:
            return "dbms_output dbms_sql dbms_lob dbms_job utl_file standard";
        case 8:
            return "cursor_already_open dup_val_on_index invalid_cursor invalid_number login_denied "
                   "no_data_found not_logged_on others program_error storage_error timeout_on_resource "
                   "too_many_rows value_error zero_divide";
        default:
            return QsciLexerSQL::keywords(set);
        }
    }
};

// The style is passed explicitly each time: without it, QsciLexer::setColor() would recolour all
// the styles of the lexer.
void setStylesColour(QsciLexer &lexer, std::initializer_list<int> styles, const QColor &colour)
{
    for (int style : styles)
        lexer.setColor(colour, style);
}

// Starts from the font the style already has, so family and size survive. The four style
// attributes do not: applyStyleBits() assigns them all, so giving kItalic to a bold style leaves
// it italic and no longer bold.
void setStylesBits(QsciLexer &lexer, std::initializer_list<int> styles, int bits)
{
    for (int style : styles) {
        QFont font = lexer.font(style);
        applyStyleBits(font, bits);
        lexer.setFont(font, style);
    }
}

// Same bit values as in applyStyleBits(), and as in the "Style" value of a scheme file.
constexpr int kBold = 1;
constexpr int kItalic = 2;

// Shared by the HTML and PHP kinds, both of which run on QsciLexerHTML, so the markup around PHP
// code looks the same as in a plain HTML page.
void htmlColours(QsciLexer &lexer)
{
    setStylesColour(lexer, { QsciLexerHTML::HTMLComment, QsciLexerHTML::SGMLComment }, kGrey);
    setStylesBits(lexer, { QsciLexerHTML::HTMLComment, QsciLexerHTML::SGMLComment }, kItalic);
    setStylesColour(lexer, { QsciLexerHTML::Entity }, kEntity);
}

// The QsciLexerCPP numbers also hold for Java and JavaScript, since QScintilla derives those two
// lexer classes from QsciLexerCPP. Do not call it for a lexer outside that family: the same
// numbers would mean other styles there.
void cLikeColours(QsciLexer &lexer)
{
    setStylesColour(lexer,
        { QsciLexerCPP::Comment, QsciLexerCPP::CommentLine, QsciLexerCPP::CommentDoc, QsciLexerCPP::CommentLineDoc },
        kGrey);
    setStylesColour(lexer, { QsciLexerCPP::DoubleQuotedString, QsciLexerCPP::SingleQuotedString }, kTeal);
}

// Changes only the styles it names; the rest keep what the lexer class itself gives them. It has
// to run before any scheme is loaded, as create() ensures, because it would overwrite the colours
// read from the file.
void builtInColours(HighlighterKind kind, QsciLexer &lexer)
{
    switch (kind) {
    case HighlighterKind::Html:
        htmlColours(lexer);
        break;
    case HighlighterKind::Php:
        htmlColours(lexer);
        setStylesColour(lexer, { QsciLexerHTML::PHPComment, QsciLexerHTML::PHPCommentLine }, kGrey);
        setStylesColour(lexer, { QsciLexerHTML::PHPDoubleQuotedString, QsciLexerHTML::PHPSingleQuotedString }, kTeal);
        setStylesColour(lexer, { QsciLexerHTML::PHPVariable, QsciLexerHTML::PHPDoubleQuotedVariable }, kVariable);
        break;
    case HighlighterKind::VbScript:
        setStylesColour(lexer, { VbScriptLexer::Comment }, kGrey);
        setStylesColour(lexer, { VbScriptLexer::String, VbScriptLexer::UnclosedString }, kTeal);
        break;
    case HighlighterKind::Perl:
        setStylesColour(lexer, { QsciLexerPerl::Comment, QsciLexerPerl::POD }, kGrey);
        setStylesColour(lexer, { QsciLexerPerl::DoubleQuotedString, QsciLexerPerl::SingleQuotedString }, kTeal);
        setStylesColour(lexer,
            { QsciLexerPerl::Scalar, QsciLexerPerl::Array, QsciLexerPerl::Hash, QsciLexerPerl::SymbolTable },
            kVariable);
        setStylesBits(lexer, { QsciLexerPerl::Operator }, kBold);
        break;
    case HighlighterKind::Java:
        cLikeColours(lexer);
        break;
    case HighlighterKind::Cpp:
        cLikeColours(lexer);
        setStylesColour(lexer, { QsciLexerCPP::PreProcessor }, kGreen);
        break;
    case HighlighterKind::JavaScript:
        cLikeColours(lexer);
        setStylesBits(lexer, { QsciLexerCPP::KeywordSet2 }, kBold);
        break;
    case HighlighterKind::Sql:
        setStylesColour(lexer,
            { QsciLexerSQL::Comment, QsciLexerSQL::CommentLine, QsciLexerSQL::CommentDoc, QsciLexerSQL::PlusComment,
                QsciLexerSQL::CommentLineHash },
            kGrey);
        setStylesColour(lexer, { QsciLexerSQL::DoubleQuotedString, QsciLexerSQL::SingleQuotedString }, kTeal);
        break;
    case HighlighterKind::Xml:
        // QsciLexerXML derives from QsciLexerHTML, so the HTML comment number is the right one
        // here. Only the slant changes; the colour stays QScintilla's.
        setStylesBits(lexer, { QsciLexerHTML::HTMLComment }, kItalic);
        break;
    case HighlighterKind::Css:
        setStylesColour(lexer, { QsciLexerCSS::Comment }, kGrey);
        setStylesColour(lexer, { QsciLexerCSS::DoubleQuotedString, QsciLexerCSS::SingleQuotedString }, kTeal);
        break;
    case HighlighterKind::Ini:
        setStylesColour(lexer, { QsciLexerProperties::Comment }, kGrey);
        setStylesColour(lexer, { QsciLexerProperties::Key }, kIniKey);
        break;
    // These kinds keep QScintilla's own look. They are listed rather than left to a default branch
    // so that the compiler can warn when a new kind is not handled.
    case HighlighterKind::None:
    case HighlighterKind::Python:
    case HighlighterKind::Tcl:
        break;
    }
}

// Both ends are included: range(3, 5) gives 3, 4, 5. If first is greater than last the list is
// empty. It is called while the tables below are being initialised, before main().
QList<int> range(int first, int last)
{
    QList<int> styles;
    for (int style = first; style <= last; ++style)
        styles.append(style);
    return styles;
}

// The scheme sections of each kind. A section of the file that names no kind here (an attribute the
// Windows highlighter had and Scintilla does not tell apart) is read and ignored.
const QList<SchemeAttribute> kAspAttributes = {
    { QStringLiteral("Comment"), { VbScriptLexer::Comment } },
    { QStringLiteral("Space"), { VbScriptLexer::Default } },
    { QStringLiteral("Identifier"), { VbScriptLexer::Identifier } },
    { QStringLiteral("Reserved word"),
        { VbScriptLexer::Keyword, VbScriptLexer::KeywordSet2, VbScriptLexer::KeywordSet3,
            VbScriptLexer::KeywordSet4 } },
    { QStringLiteral("Number"), { VbScriptLexer::Number, VbScriptLexer::Date } },
    { QStringLiteral("String"), { VbScriptLexer::String, VbScriptLexer::UnclosedString } },
    { QStringLiteral("Symbol"), { VbScriptLexer::Operator } },
};

// No style appears under two sections here, so the order of the rows does not affect the result.
// "Key" gathers properties, "!important" and the at-rules under one look.
const QList<SchemeAttribute> kCssAttributes = {
    { QStringLiteral("Comment"), { QsciLexerCSS::Comment } },
    { QStringLiteral("Space"), { QsciLexerCSS::Default } },
    { QStringLiteral("Identifier"),
        { QsciLexerCSS::Tag, QsciLexerCSS::ClassSelector, QsciLexerCSS::PseudoClass, QsciLexerCSS::UnknownPseudoClass,
            QsciLexerCSS::IDSelector, QsciLexerCSS::Attribute, QsciLexerCSS::PseudoElement,
            QsciLexerCSS::ExtendedPseudoClass, QsciLexerCSS::ExtendedPseudoElement, QsciLexerCSS::Variable } },
    { QStringLiteral("Key"),
        { QsciLexerCSS::CSS1Property, QsciLexerCSS::UnknownProperty, QsciLexerCSS::CSS2Property,
            QsciLexerCSS::CSS3Property, QsciLexerCSS::ExtendedCSSProperty, QsciLexerCSS::Important,
            QsciLexerCSS::AtRule, QsciLexerCSS::MediaRule } },
    { QStringLiteral("Number"), { QsciLexerCSS::Value } },
    { QStringLiteral("String"), { QsciLexerCSS::DoubleQuotedString, QsciLexerCSS::SingleQuotedString } },
    { QStringLiteral("Symbol"), { QsciLexerCSS::Operator } },
};

// "Asp" covers whole blocks of consecutive style numbers: the script markers and the JavaScript,
// VBScript and Python run on the server. ASPXCComment is added by itself because it lies outside
// those blocks. "Space" and "Text" both name the Default style; loadScheme() applies rows in
// order, so where a file sets the same value in both, "Text" wins.
const QList<SchemeAttribute> kHtmlAttributes = {
    { QStringLiteral("Asp"),
        range(QsciLexerHTML::ASPAtStart, QsciLexerHTML::ASPStart) + QList<int> { QsciLexerHTML::ASPXCComment }
            + range(QsciLexerHTML::ASPJavaScriptStart, QsciLexerHTML::ASPJavaScriptRegex)
            + range(QsciLexerHTML::ASPVBScriptStart, QsciLexerHTML::ASPVBScriptUnclosedString)
            + range(QsciLexerHTML::ASPPythonStart, QsciLexerHTML::ASPPythonIdentifier) },
    { QStringLiteral("Comment"), { QsciLexerHTML::HTMLComment, QsciLexerHTML::SGMLComment } },
    { QStringLiteral("Identifier"), { QsciLexerHTML::Attribute } },
    { QStringLiteral("Reserved word"),
        { QsciLexerHTML::Tag, QsciLexerHTML::XMLStart, QsciLexerHTML::XMLEnd, QsciLexerHTML::SGMLDefault,
            QsciLexerHTML::SGMLCommand } },
    { QStringLiteral("Space"), { QsciLexerHTML::Default } },
    { QStringLiteral("Symbol"), { QsciLexerHTML::OtherInTag, QsciLexerHTML::XMLTagEnd } },
    { QStringLiteral("Text"), { QsciLexerHTML::Default } },
    { QStringLiteral("Unknown word"), { QsciLexerHTML::UnknownTag, QsciLexerHTML::UnknownAttribute } },
    { QStringLiteral("Value"),
        { QsciLexerHTML::HTMLNumber, QsciLexerHTML::HTMLDoubleQuotedString, QsciLexerHTML::HTMLSingleQuotedString,
            QsciLexerHTML::HTMLValue, QsciLexerHTML::SGMLDoubleQuotedString, QsciLexerHTML::SGMLSingleQuotedString } },
    { QStringLiteral("Escape ampersand"), { QsciLexerHTML::Entity } },
};

const QList<SchemeAttribute> kPerlAttributes = {
    { QStringLiteral("Comment"), { QsciLexerPerl::Comment, QsciLexerPerl::POD, QsciLexerPerl::PODVerbatim } },
    { QStringLiteral("Space"), { QsciLexerPerl::Default } },
    { QStringLiteral("Identifier"), { QsciLexerPerl::Identifier } },
    { QStringLiteral("Illegal char"), { QsciLexerPerl::Error } },
    { QStringLiteral("Reserved word"), { QsciLexerPerl::Keyword } },
    { QStringLiteral("Number"), { QsciLexerPerl::Number } },
    { QStringLiteral("Operator"), { QsciLexerPerl::Operator } },
    { QStringLiteral("Pragma"), {} },
    { QStringLiteral("String"),
        { QsciLexerPerl::DoubleQuotedString, QsciLexerPerl::SingleQuotedString, QsciLexerPerl::SingleQuotedHereDocument,
            QsciLexerPerl::DoubleQuotedHereDocument, QsciLexerPerl::QuotedStringQ, QsciLexerPerl::QuotedStringQQ,
            QsciLexerPerl::QuotedStringQW, QsciLexerPerl::DoubleQuotedStringVar,
            QsciLexerPerl::DoubleQuotedHereDocumentVar, QsciLexerPerl::QuotedStringQQVar } },
    { QStringLiteral("Symbol"), { QsciLexerPerl::Operator } },
    { QStringLiteral("Variable"),
        { QsciLexerPerl::Scalar, QsciLexerPerl::Array, QsciLexerPerl::Hash, QsciLexerPerl::SymbolTable } },
};

// Only PHP styles are listed, so this scheme leaves the surrounding HTML as builtInColours() made
// it. "Space" and "Identifier" share PHPDefault, and "Identifier", being later, wins where both
// set the same value.
const QList<SchemeAttribute> kPhpAttributes = {
    { QStringLiteral("Comment"), { QsciLexerHTML::PHPComment, QsciLexerHTML::PHPCommentLine } },
    { QStringLiteral("Space"), { QsciLexerHTML::PHPDefault } },
    { QStringLiteral("Identifier"), { QsciLexerHTML::PHPDefault } },
    { QStringLiteral("Invalid symbol"), {} },
    { QStringLiteral("Reserved word"), { QsciLexerHTML::PHPKeyword } },
    { QStringLiteral("Number"), { QsciLexerHTML::PHPNumber } },
    { QStringLiteral("String"), { QsciLexerHTML::PHPDoubleQuotedString, QsciLexerHTML::PHPSingleQuotedString } },
    { QStringLiteral("Symbol"), { QsciLexerHTML::PHPOperator, QsciLexerHTML::PHPStart } },
    { QStringLiteral("Variable"), { QsciLexerHTML::PHPVariable, QsciLexerHTML::PHPDoubleQuotedVariable } },
};

// The KeywordSet5 to KeywordSet8 rows depend on the word lists of SqlLexer; with the plain
// QsciLexerSQL these sections would have no words to colour. Rows with an empty list stand for
// sections that have no matching style.
const QList<SchemeAttribute> kSqlAttributes = {
    { QStringLiteral("Comment"),
        { QsciLexerSQL::Comment, QsciLexerSQL::CommentLine, QsciLexerSQL::CommentDoc, QsciLexerSQL::PlusComment,
            QsciLexerSQL::CommentLineHash, QsciLexerSQL::CommentDocKeyword, QsciLexerSQL::CommentDocKeywordError } },
    { QStringLiteral("Data type"), { QsciLexerSQL::KeywordSet5 } },
    { QStringLiteral("Default packages"), { QsciLexerSQL::KeywordSet7 } },
    { QStringLiteral("Exception"), { QsciLexerSQL::KeywordSet8 } },
    { QStringLiteral("Function"), { QsciLexerSQL::KeywordSet6 } },
    { QStringLiteral("Space"), { QsciLexerSQL::Default } },
    { QStringLiteral("Identifier"), { QsciLexerSQL::Identifier, QsciLexerSQL::QuotedIdentifier } },
    { QStringLiteral("Reserved word"), { QsciLexerSQL::Keyword } },
    { QStringLiteral("Number"), { QsciLexerSQL::Number } },
    { QStringLiteral("Reserved word (PL/SQL)"), {} },
    { QStringLiteral("SQL*Plus command"), { QsciLexerSQL::PlusKeyword, QsciLexerSQL::PlusPrompt } },
    { QStringLiteral("String"), { QsciLexerSQL::DoubleQuotedString, QsciLexerSQL::SingleQuotedString } },
    { QStringLiteral("Symbol"), { QsciLexerSQL::Operator, QsciLexerSQL::QuotedOperator } },
    { QStringLiteral("Table name"), {} },
    { QStringLiteral("Variable"), {} },
};

// One Windows system colour and where to find it in a QPalette. The group is stored as well as the
// role because greyed text is the ordinary text role taken from the Disabled group.
struct SystemColourRow
{
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Windows COLOR_* indices and the palette roles that play their part on the desktop.
constexpr SystemColourRow kSystemColours[] = {
    { 0, QPalette::Active, QPalette::Button }, // COLOR_SCROLLBAR
    { 2, QPalette::Active, QPalette::Highlight }, // COLOR_ACTIVECAPTION
    { 4, QPalette::Active, QPalette::Window }, // COLOR_MENU
    { 5, QPalette::Active, QPalette::Base }, // COLOR_WINDOW
    { 6, QPalette::Active, QPalette::Shadow }, // COLOR_WINDOWFRAME
    { 7, QPalette::Active, QPalette::WindowText }, // COLOR_MENUTEXT
    { 8, QPalette::Active, QPalette::Text }, // COLOR_WINDOWTEXT
    { 9, QPalette::Active, QPalette::HighlightedText }, // COLOR_CAPTIONTEXT
    { 10, QPalette::Active, QPalette::Window }, // COLOR_ACTIVEBORDER
    { 11, QPalette::Active, QPalette::Window }, // COLOR_INACTIVEBORDER
    { 12, QPalette::Active, QPalette::Mid }, // COLOR_APPWORKSPACE
    { 13, QPalette::Active, QPalette::Highlight }, // COLOR_HIGHLIGHT
    { 14, QPalette::Active, QPalette::HighlightedText }, // COLOR_HIGHLIGHTTEXT
    { 15, QPalette::Active, QPalette::Button }, // COLOR_BTNFACE
    { 16, QPalette::Active, QPalette::Dark }, // COLOR_BTNSHADOW
    { 17, QPalette::Disabled, QPalette::Text }, // COLOR_GRAYTEXT
    { 18, QPalette::Active, QPalette::ButtonText }, // COLOR_BTNTEXT
    { 19, QPalette::Disabled, QPalette::WindowText }, // COLOR_INACTIVECAPTIONTEXT
    { 20, QPalette::Active, QPalette::Light }, // COLOR_BTNHIGHLIGHT
    { 21, QPalette::Active, QPalette::Shadow }, // COLOR_3DDKSHADOW
    { 22, QPalette::Active, QPalette::Midlight }, // COLOR_3DLIGHT
    { 23, QPalette::Active, QPalette::ToolTipText }, // COLOR_INFOTEXT
    { 24, QPalette::Active, QPalette::ToolTipBase }, // COLOR_INFOBK
    { 26, QPalette::Active, QPalette::Link }, // COLOR_HOTLIGHT
};

// Gives the Qt object name that create() puts on the lexer, by which it can be found among its
// parent's children. The empty string for None is not used there, since create() returns before
// asking for a name.
const char *objectNameOf(HighlighterKind kind)
{
    switch (kind) {
    case HighlighterKind::Html:
        return "Hhtml";
    case HighlighterKind::Php:
        return "Hphp";
    case HighlighterKind::VbScript:
        return "Hvbs";
    case HighlighterKind::Perl:
        return "Hperl";
    case HighlighterKind::Java:
        return "Hjava";
    case HighlighterKind::Cpp:
        return "Hcpp";
    case HighlighterKind::Sql:
        return "Hsql";
    case HighlighterKind::JavaScript:
        return "Hjs";
    case HighlighterKind::Xml:
        return "Hxml";
    case HighlighterKind::Css:
        return "Hcss";
    case HighlighterKind::Python:
        return "Hpython";
    case HighlighterKind::Ini:
        return "Hini";
    case HighlighterKind::Tcl:
        return "Htcl";
    case HighlighterKind::None:
        break;
    }
    return "";
}

// A scheme value as a number; nothing when it is not one.
std::optional<qint64> schemeNumber(const IniFile &ini, const QString &section, const QString &key)
{
    // toLongLong() reads decimal here, so "255" gives 255 while "0xFF" or an empty text gives
    // nothing. Sixty-four bits are needed because a system colour may be written either as a
    // negative 32-bit number or as a positive one above the 32-bit signed limit.
    bool ok = false;
    const qint64 value = ini.readString(section, key).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

// The kinds that can be recoloured from a file, with the file name loadSchemes() looks for. A kind
// added here must have a lexer, because loadSchemes() dereferences it, and a case in
// schemeAttributes(), without which its file would be read to no effect.
const QList<SchemeFile> &schemeFiles()
{
    static const QList<SchemeFile> files = {
        { QStringLiteral("Asp"), QStringLiteral("Asp.kvc"), HighlighterKind::VbScript },
        { QStringLiteral("Php"), QStringLiteral("Php.kvc"), HighlighterKind::Php },
        { QStringLiteral("Html"), QStringLiteral("Html.kvc"), HighlighterKind::Html },
        { QStringLiteral("Css"), QStringLiteral("Css.kvc"), HighlighterKind::Css },
        { QStringLiteral("Perl"), QStringLiteral("Perl.kvc"), HighlighterKind::Perl },
        { QStringLiteral("Sql"), QStringLiteral("Sql.kvc"), HighlighterKind::Sql },
    };
    return files;
}

// Returns a reference to a list that lives as long as the program, which is why the empty answer
// is a static object and not a temporary. A kind without a scheme gets that empty list, so callers
// can loop over the result without a test.
const QList<SchemeAttribute> &schemeAttributes(HighlighterKind kind)
{
    static const QList<SchemeAttribute> none;
    switch (kind) {
    case HighlighterKind::VbScript:
        return kAspAttributes;
    case HighlighterKind::Css:
        return kCssAttributes;
    case HighlighterKind::Html:
        return kHtmlAttributes;
    case HighlighterKind::Perl:
        return kPerlAttributes;
    case HighlighterKind::Php:
        return kPhpAttributes;
    case HighlighterKind::Sql:
        return kSqlAttributes;
    default:
        return none;
    }
}

// An index without a row, such as 1 or 25, gives an invalid QColor, and callers that cannot be
// sure of the index must test isValid(). Index 17 gives the text colour of the Disabled group.
QColor systemColour(int index, const QPalette &palette)
{
    for (const SystemColourRow &row : kSystemColours) {
        if (row.index == index)
            return palette.color(row.group, row.role);
    }
    return {};
}

// Turns a Windows colour code into a QColor. kNoColour is tested first, so it is never decoded as
// a colour. With the top bit set, the remaining bits are a system colour index: -2147483643
// becomes 0x80000005, index 5, the palette's Base. An index the table does not know falls back to
// noColour, like kNoColour itself.
QColor colourFromWindows(qint64 code, const QColor &noColour, const QPalette &palette)
{
    if (code == kNoColour)
        return noColour;
    // Conversion to an unsigned type wraps modulo 2^32, so the negative and the positive spelling
    // of a code end up as the same bits: -2147483643 and 2147483653 are both 0x80000005.
    const auto bits = quint32(code);
    if (bits & 0x80000000u) {
        const QColor system = systemColour(int(bits & 0x7fffffffu), palette);
        return system.isValid() ? system : noColour;
    }
    // Windows keeps red in the lowest byte, the reverse of the usual RRGGBB order: 0x0080FF gives
    // red 255, green 128, blue 0. Swapping the shifts would exchange red and blue.
    return QColor(int(bits & 0xff), int((bits >> 8) & 0xff), int((bits >> 16) & 0xff));
}

// Assigns all four attributes, switching off those whose bit is clear: 5 means bold and
// underlined, with italic and strike-out removed, and 0 gives a plain font. Higher bits are
// ignored.
void applyStyleBits(QFont &font, int bits)
{
    font.setBold(bits & 1);
    font.setItalic(bits & 2);
    font.setUnderline(bits & 4);
    font.setStrikeOut(bits & 8);
}

// The reverse of applyStyleBits(), and the two must keep the same bit values. QFont::bold() is
// true for any weight above medium, so a semi-bold font also yields 1 and would come back as bold.
int styleBits(const QFont &font)
{
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
}

// Applies the file on top of the lexer's present look: sections and values that are absent leave
// their styles untouched. Returns false, with the lexer unchanged, only when the path is not a
// file; true means that the file was there, not that any section in it matched.
bool loadScheme(QsciLexer &lexer, HighlighterKind kind, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const IniFile ini(path);
    const QPalette palette = QGuiApplication::palette();
    const QColor window = systemColour(kWindowColour, palette);
    const QColor windowText = systemColour(kWindowTextColour, palette);
    for (const SchemeAttribute &attribute : schemeAttributes(kind)) {
        if (!ini.sectionExists(attribute.name))
            continue;
        if (ini.valueExists(attribute.name, QStringLiteral("Background"))) {
            const auto code = schemeNumber(ini, attribute.name, QStringLiteral("Background"));
            // Three outcomes: a number is decoded; kNoColour, or an unknown system index, gives
            // the lexer's default paper; and text that is not a number gives the window colour.
            const QColor colour = code ? colourFromWindows(*code, lexer.defaultPaper(), palette) : window;
            for (int style : attribute.styles)
                lexer.setPaper(colour, style);
        }
        if (ini.valueExists(attribute.name, QStringLiteral("Foreground"))) {
            const auto code = schemeNumber(ini, attribute.name, QStringLiteral("Foreground"));
            const QColor colour = code ? colourFromWindows(*code, lexer.defaultColor(), palette) : windowText;
            for (int style : attribute.styles)
                lexer.setColor(colour, style);
        }
        if (ini.valueExists(attribute.name, QStringLiteral("Style"))) {
            // A value that is not a number counts as 0, which removes bold, italic, underline and
            // strike-out from the section's styles. Only a missing value keeps them.
            const int bits = int(schemeNumber(ini, attribute.name, QStringLiteral("Style")).value_or(0));
            for (int style : attribute.styles) {
                // Modifying the style's own font keeps the family and size that applyFont() may
                // have set already.
                QFont font = lexer.font(style);
                applyStyleBits(font, bits);
                lexer.setFont(font, style);
            }
        }
    }
    return true;
}

// Begins at 1, so slot 0 is given no lexer. The cast relies on the kinds being numbered
// consecutively below kKinds. Each lexer has this object as parent, and Qt deletes it along with
// it.
Highlighters::Highlighters(QObject *parent) : QObject(parent)
{
    for (int kind = 1; kind < kKinds; ++kind)
        m_lexers[size_t(kind)] = create(HighlighterKind(kind), this);
}

// The parent owns the new lexer; None yields a null pointer. A new kind needs a case in this
// switch, because the lines after it use the pointer without a test.
QsciLexer *Highlighters::create(HighlighterKind kind, QObject *parent)
{
    QsciLexer *lexer = nullptr;
    switch (kind) {
    case HighlighterKind::None:
        return nullptr;
    // QsciLexerHTML also styles PHP embedded in a page. The two kinds still need separate lexer
    // objects, since their colours and scheme files differ.
    case HighlighterKind::Html:
    case HighlighterKind::Php:
        lexer = new QsciLexerHTML(parent);
        break;
    case HighlighterKind::VbScript:
        lexer = new VbScriptLexer(parent);
        break;
    case HighlighterKind::Perl:
        lexer = new QsciLexerPerl(parent);
        break;
    case HighlighterKind::Java:
        lexer = new QsciLexerJava(parent);
        break;
    case HighlighterKind::Cpp:
        lexer = new QsciLexerCPP(parent);
        break;
    case HighlighterKind::Sql:
        lexer = new SqlLexer(parent);
        break;
    case HighlighterKind::JavaScript:
        lexer = new JavaScriptLexer(parent);
        break;
    case HighlighterKind::Xml:
        lexer = new QsciLexerXML(parent);
        break;
    case HighlighterKind::Css:
        lexer = new QsciLexerCSS(parent);
        break;
    case HighlighterKind::Python:
        lexer = new QsciLexerPython(parent);
        break;
    case HighlighterKind::Ini:
        lexer = new QsciLexerProperties(parent);
        break;
    case HighlighterKind::Tcl:
        lexer = new QsciLexerTCL(parent);
        break;
    }
    lexer->setObjectName(QLatin1String(objectNameOf(kind)));
    builtInColours(kind, *lexer);
    return lexer;
}

// The lexer remains owned by this object, and is shared: a colour or font changed through the
// pointer affects every editor that uses it.
QsciLexer *Highlighters::lexer(HighlighterKind kind) const
{
    return m_lexers[size_t(kind)];
}

// Leaves out empty slots, so callers can use each pointer without testing it.
QList<QsciLexer *> Highlighters::all() const
{
    QList<QsciLexer *> lexers;
    for (QsciLexer *lexer : m_lexers) {
        if (lexer)
            lexers.append(lexer);
    }
    return lexers;
}

void Highlighters::applyFont(const QFont &font)
{
    for (int kind = 1; kind < kKinds; ++kind)
        applyFont(HighlighterKind(kind), font);
}

// Gives the family and point size to all described styles of one lexer while keeping each style's
// bold, italic and other attributes. The font should be sized in points: for one sized in pixels,
// pointSizeF() is -1, which QFont does not accept as a size.
void Highlighters::applyFont(HighlighterKind kind, const QFont &font)
{
    QsciLexer *lexer = m_lexers[size_t(kind)];
    const auto index = size_t(kind);
    // Skips the work when nothing relevant changed, since each setFont() signals the editors using
    // the lexer. Only family and size are compared, as only they are copied; a font differing just
    // in weight changes nothing. m_fontSet is needed because a slot never set could otherwise
    // happen to match the first font asked for.
    if (!lexer
        || (m_fontSet[index] && m_fonts[index].family() == font.family()
            && m_fonts[index].pointSizeF() == font.pointSizeF()))
        return;
    m_fonts[index] = font;
    m_fontSet[index] = true;
    // The default font is what text outside any particular style falls back on, so it must follow
    // the new font as well as the styles in the loop.
    QFont base = lexer->defaultFont();
    base.setFamily(font.family());
    base.setPointSizeF(font.pointSizeF());
    lexer->setDefaultFont(base);
    for (int style = 0; style < kStyleCount; ++style) {
        if (lexer->description(style).isEmpty())
            continue;
        QFont styleFont = lexer->font(style);
        styleFont.setFamily(font.family());
        styleFont.setPointSizeF(font.pointSizeF());
        lexer->setFont(styleFont, style);
    }
}

// Creates the folder if needed, so there is a place to put scheme files. A missing file is no
// error: loadScheme() returns false and the lexer keeps its look. Nothing is reset beforehand, so
// on a second call a value no longer in a file keeps its earlier effect.
void Highlighters::loadSchemes(const QString &dataDir)
{
    const QString folder = dataDir + QStringLiteral("/couleurs");
    QDir().mkpath(folder);
    for (const SchemeFile &file : schemeFiles())
        loadScheme(*m_lexers[size_t(file.kind)], file.kind, folder + QLatin1Char('/') + file.fileName);
}

} // namespace kestrava
