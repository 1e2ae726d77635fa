// The page generators' texts: meta lines, the roll-over link, the table's pieces and the rules that
// correct its numbers, and the creation wizard's page with its scroll-bar style block.

#include "generators/creation_wizard.h"
#include "generators/meta_tags.h"
#include "generators/rollover.h"
#include "generators/table.h"

#include <QTest>

using namespace kestrava;

// Checks the HTML text that the generators return, character for character, against strings
// written out in full. Most checks come in pairs: a `_data` slot fills a table, and Qt Test runs
// the like-named slot once per row, which fetches the columns by name, calls the generator and
// compares. The metatype declarations let the settings structs and the box enum travel as columns
// of such a table. The checks share no state, so rows and slots can be added or moved freely.
Q_DECLARE_METATYPE(kestrava::TableSettings)
Q_DECLARE_METATYPE(kestrava::PageSettings)
Q_DECLARE_METATYPE(kestrava::table::Box)

namespace {

// The nine meta fields as the dialog starts them, with `changes` ("name" -> text) applied.
QStringList metaTexts(const QList<std::pair<QString, QString>> &changes)
{
    QStringList texts;
    for (const MetaField &field : metatags::fields())
        texts << QString::fromUtf8(field.initial);
    // Changes are found by name, so a row may list them in any order. A name that matches no field
    // is dropped silently and leaves the initial text in place, which makes a misspelt name look
    // like a field that was not filled.
    for (const auto &[name, text] : changes) {
        const auto fields = metatags::fields();
        for (size_t n = 0; n < fields.size(); ++n) {
            if (name == QLatin1String(fields[n].name))
                texts[qsizetype(n)] = text;
        }
    }
    return texts;
}

} // namespace

// A slot that fetches a column must use the name and type its `_data` slot declared with
// addColumn; QFETCH stops the run when the name or the type does not match.
class PageGeneratorsTest : public QObject
{
    Q_OBJECT

private slots:
    void metaFields()
    {
        QStringList names;
        for (const MetaField &field : metatags::fields())
            names << QString::fromUtf8(field.name) + "=" + QString::fromUtf8(field.initial) + "/"
                    + QString::number(field.maxLength);
        QCOMPARE(names,
            QStringList({ "des=/0", "motk=/0", "aut=/0", "lang=/0", "dte=/10", "url=http:///0", "email=/0", "jour=/4",
                "cat=/0" }));
    }

    void metaLines_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("lines");
        QTest::newRow("description only")
            << metaTexts({ { "des", "Site perso" } }) << "<META NAME=\"DESCRIPTION\" CONTENT=\"Site perso\">\n";
        // The url is not empty here and still writes no line, because it equals its initial text.
        // Testing for emptiness alone would make an untouched dialog produce an Identifier-URL
        // line.
        QTest::newRow("nothing filled, url still http://") << metaTexts({}) << QString();
        QTest::newRow("url emptied counts as filled")
            << metaTexts({ { "url", "" } }) << "<META NAME=\"Identifier-URL\" CONTENT=\"\">\n";
        // The changes are listed from last field to first, while the lines come out in field
        // order, so the order depends on the table and not on the input. The "15" typed for jour
        // becomes "15 days".
        QTest::newRow("every field, in table order") << metaTexts(
            { { "cat", "Loisirs" }, { "jour", "15" }, { "email", "moi@ici.fr" }, { "url", "http://ici.fr" },
                { "dte", "05/17/2003" }, { "lang", "fr" }, { "aut", "Moi" }, { "motk", "a,b" }, { "des", "Un site" } })
                                                     << "<META NAME=\"DESCRIPTION\" CONTENT=\"Un site\">\n"
                                                        "<META NAME=\"KEYWORDS\" CONTENT=\"a,b\">\n"
                                                        "<META NAME=\"AUTHOR\" CONTENT=\"Moi\">\n"
                                                        "<META HTTP-EQUIV=\"CONTENT-LANGAGE\" CONTENT=\"fr\">\n"
                                                        "<META NAME=\"CREATION_DATE\" CONTENT=\"05/17/2003\">\n"
                                                        "<META NAME=\"Identifier-URL\" CONTENT=\"http://ici.fr\">\n"
                                                        "<META NAME=\"Reply-to\" CONTENT=\"moi@ici.fr\">\n"
                                                        "<META NAME=\"revisit-after\" CONTENT=\"15 days\">\n"
                                                        "<META NAME=\"Category\" CONTENT=\"Loisirs\">\n";
        // Nothing is trimmed or escaped: the inner quotes and the entity come through unchanged,
        // and the leading space of " 7" survives in " 7 days".
        QTest::newRow("texts exactly as typed") << metaTexts({ { "aut", " L&eacute;a \"L\" " }, { "jour", " 7" } })
                                                << "<META NAME=\"AUTHOR\" CONTENT=\" L&eacute;a \"L\" \">\n"
                                                   "<META NAME=\"revisit-after\" CONTENT=\" 7 days\">\n";
        QTest::newRow("a space is filled")
            << metaTexts({ { "cat", " " } }) << "<META NAME=\"Category\" CONTENT=\" \">\n";
    }

    void metaLines()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, lines);
        QCOMPARE(metatags::generate(texts), lines);
    }

    // The columns message and code are alternatives. A row with a message expects the input to be
    // refused and leaves code empty; a row with an empty message expects the finished link.
    void rollover_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message"); // empty: the code is written
        QTest::addColumn<QString>("code");
        const QString noPictures = "Veuillez choisir des images pour le Roll Over";
        QTest::newRow("no pictures") << ""
                                     << "a.htm"
                                     << ""
                                     << "" << noPictures << "";
        // Both the pictures and the link are missing here, and the expected message is the one
        // about pictures, which fixes the order of the two tests inside rollover::missing().
        QTest::newRow("no pictures and no link, pictures first") << ""
                                                                 << ""
                                                                 << ""
                                                                 << "_top" << noPictures << "";
        // One picture of the two is enough to pass the picture test: with just the roll-over
        // picture given, the complaint moves on to the link.
        QTest::newRow("no link") << ""
                                 << ""
                                 << "b.gif"
                                 << ""
                                 << "Veuillez mettre un lien"
                                 << "";
        // The other half of that rule, with the default picture alone. The handler is still
        // written, with an empty source in onMouseOver, and an empty target leaves the TARGET
        // attribute out altogether.
        QTest::newRow("default picture only, no target")
            << "a.gif"
            << "page.htm"
            << ""
            << ""
            << ""
            << "<a HREF=\"page.htm\" onMouseOver=\"img1.src=''\" onMouseOut=\"img1.src='a.gif'\">\n"
               "<img NAME=\"img1\" BORDER=\"0\" SRC=\"a.gif\">\n</a>";
        // "Aucun" is treated like an empty target, so it must not appear in the tag as a frame
        // name.
        QTest::newRow("target Aucun")
            << "a.gif"
            << "page.htm"
            << "b.gif"
            << "Aucun"
            << ""
            << "<a HREF=\"page.htm\" onMouseOver=\"img1.src='b.gif'\" onMouseOut=\"img1.src='a.gif'\">\n"
               "<img NAME=\"img1\" BORDER=\"0\" SRC=\"a.gif\">\n</a>";
        QTest::newRow("target _blank")
            << "/img/a.gif"
            << "http://ici.fr/"
            << "/img/b.gif"
            << "_blank"
            << ""
            << "<a HREF=\"http://ici.fr/\" onMouseOver=\"img1.src='/img/b.gif'\" onMouseOut=\"img1.src='/img/a.gif'\" "
               "TARGET=\"_blank\">\n<img NAME=\"img1\" BORDER=\"0\" SRC=\"/img/a.gif\">\n</a>";
        // A target outside the usual names is written as it stands. The link already holds &amp;
        // and keeps it: escaping again would give &amp;amp;. The space in the file name stays too.
        QTest::newRow("typed target, texts as typed")
            << "a b.gif"
            << "p.htm?x=1&amp;y=2"
            << "c.gif"
            << "cadre"
            << ""
            << "<a HREF=\"p.htm?x=1&amp;y=2\" onMouseOver=\"img1.src='c.gif'\" onMouseOut=\"img1.src='a b.gif'\" "
               "TARGET=\"cadre\">\n<img NAME=\"img1\" BORDER=\"0\" SRC=\"a b.gif\">\n</a>";
    }

    void rollover()
    {
        QFETCH(QString, picture);
        QFETCH(QString, link);
        QFETCH(QString, over);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(QString, code);
        // missing() returns an optional, and value_or() turns "nothing missing" into an empty
        // string, so one comparison serves refused and accepted rows alike.
        QCOMPARE(rollover::missing(picture, link, over).value_or(QString()), message);
        // For a refused row the result of code() is left open, so nothing may be concluded from
        // the empty code column of such a row.
        if (message.isEmpty())
            QCOMPARE(rollover::code(picture, link, over, target), code);
    }

    void rolloverPictureTypes()
    {
        const QStringList filters = rollover::pictureFilters();
        QCOMPARE(filters.first(), QString("Fichier Gif (*.gif)"));
        // Positions matter here: entry 0 is the GIF filter, entry 6 the one covering all pictures,
        // and the three after it must end the list, which fixes its length at 7 + 3 = 10.
        QCOMPARE(filters.at(6),
            QString("Tout les fichiers images (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.gif *.png "
                    "*.svg *.webp)"));
        QCOMPARE(
            filters.mid(7), QStringList({ "Fichier PNG (*.png)", "Fichier SVG (*.svg)", "Fichier WebP (*.webp)" }));
        // The wizard has a list of its own. Its first filter is the combined one, and it lacks the
        // ico, emf and wmf endings found in the roll-over's.
        QCOMPARE(wizard::pictureFilters().first(), QString("Tout (*.jpg *.jpeg *.bmp *.gif *.png *.svg *.webp)"));
    }

    void tablePieces_data()
    {
        QTest::addColumn<TableSettings>("settings");
        QTest::addColumn<QStringList>("pieces");
        // Indentation and line break belong to each piece, so joining the pieces needs no
        // separator.
        const QString row = "    <tr>\n";
        const QString rowEnd = "    </tr>\n";
        const QString cell50 = "      <td width=\"50\">&nbsp;</td>\n";

        // Two columns share the width of 100, giving cells of 50. The percent sign appears on the
        // table alone, not on the cells. Two rows of four pieces plus the table's two tags make
        // ten pieces.
        QTest::newRow("defaults")
            << TableSettings {}
            << QStringList({ "  <table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">\n", row, cell50,
                   cell50, rowEnd, row, cell50, cell50, rowEnd, "  </table>\n" });

        // With percent off the table's width loses its sign. The division is whole-numbered: 100 /
        // 3 gives 33 for each cell, and the remaining 1 is not handed to any of them.
        TableSettings pixels;
        pixels.percent = false;
        pixels.columns = 3;
        pixels.rows = 1;
        const QString cell33 = "      <td width=\"33\">&nbsp;</td>\n";
        QTest::newRow("100 pixels over 3 columns")
            << pixels
            << QStringList({ "  <table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"100\">\n", row, cell33,
                   cell33, cell33, rowEnd, "  </table>\n" });

        // "Centre" puts one piece before the table and one after it. The closing div carries no
        // line break, unlike the other pieces.
        TableSettings centred;
        centred.align = "Centre";
        centred.rows = 1;
        centred.columns = 1;
        const QString cell100 = "      <td width=\"100\">&nbsp;</td>\n";
        QTest::newRow("centred wrapper")
            << centred
            << QStringList({ "<div align=\"center\">\n",
                   "  <table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">\n", row, cell100, rowEnd,
                   "  </table>\n", "</div>" });

        TableSettings left = centred;
        left.align = "Gauche";
        QTest::newRow("left wrapper") << left << QStringList({ "<div align=\"left\">\n" });
        TableSettings right = centred;
        right.align = "Droite";
        QTest::newRow("right wrapper") << right << QStringList({ "<div align=\"right\">\n" });
        // The alignment is matched with its exact capitals: "centre" in small letters is not
        // "Centre", so the table tag comes first.
        TableSettings typed = centred;
        typed.align = "centre";
        QTest::newRow("typed alignment, no wrapper")
            << typed << QStringList({ "  <table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">\n" });

        // The width is left out, yet still divides among the cells; the colours follow in their order.
        TableSettings noWidth;
        // 450 / 4 is 112.5, cut to 112. The percent setting keeps its default here, yet 450 is not
        // brought down to 100, which would give cells of 25: pieces() takes the numbers as given,
        // and limiting them is left to corrected().
        noWidth.specifyWidth = false;
        noWidth.width = 450;
        noWidth.rows = 1;
        noWidth.columns = 4;
        noWidth.border = 0;
        noWidth.padding = 3;
        noWidth.spacing = 2;
        noWidth.borderColour = "#FF0000";
        noWidth.background = "#00FF00";
        const QString cell112 = "      <td width=\"112\">&nbsp;</td>\n";
        QTest::newRow("no width, both colours")
            << noWidth
            << QStringList({ "  <table border=\"0\" cellpadding=\"3\" cellspacing=\"2\" bordercolor=\"#FF0000\" "
                             "bgcolor=\"#00FF00\">\n",
                   row, cell112, cell112, cell112, cell112, rowEnd, "  </table>\n" });

        // Zero columns must not reach the division, as dividing an integer by zero is undefined in
        // C++. The row's tags are still written, with nothing between them.
        TableSettings noColumns;
        noColumns.columns = 0;
        noColumns.rows = 1;
        QTest::newRow("no columns: empty rows, the width undivided")
            << noColumns
            << QStringList({ "  <table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">\n", row, rowEnd,
                   "  </table>\n" });
    }

    void tablePieces()
    {
        QFETCH(TableSettings, settings);
        QFETCH(QStringList, pieces);
        const QStringList made = table::pieces(settings);
        // A row with a shorter list checks the first pieces only.
        QCOMPARE(made.mid(0, pieces.size()), pieces);
        // mid() cuts off surplus pieces, so the size has to be compared separately or extra pieces
        // at the end would pass unnoticed. One-piece rows skip this, because they describe just
        // the beginning.
        if (pieces.size() > 1)
            QCOMPARE(made.size(), pieces.size());
    }

    void leavingABox_data()
    {
        QTest::addColumn<table::Box>("box");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<int>("kept");
        // Rows and columns have a floor of 1, so 0 is raised; border, padding, spacing and width
        // may go down to 0.
        QTest::newRow("rows 0") << table::Box::Rows << 0 << true << 1;
        QTest::newRow("rows 5") << table::Box::Rows << 5 << true << 5;
        QTest::newRow("columns -2") << table::Box::Columns << -2 << false << 1;
        QTest::newRow("border -1") << table::Box::Border << -1 << true << 0;
        QTest::newRow("padding -7") << table::Box::Padding << -7 << true << 0;
        QTest::newRow("spacing 4") << table::Box::Spacing << 4 << true << 4;
        QTest::newRow("width -5") << table::Box::Width << -5 << false << 0;
        // The ceiling of 100 holds for a width in percent. The same 150 in pixels is kept, and
        // exactly 100 percent is left alone.
        QTest::newRow("width 150 percent") << table::Box::Width << 150 << true << 100;
        QTest::newRow("width 100 percent") << table::Box::Width << 100 << true << 100;
        QTest::newRow("width 150 pixels") << table::Box::Width << 150 << false << 150;
    }

    void leavingABox()
    {
        QFETCH(table::Box, box);
        QFETCH(int, value);
        QFETCH(bool, percent);
        QFETCH(int, kept);
        QCOMPARE(table::corrected(box, value, percent), kept);
    }

    void wizardPage_data()
    {
        QTest::addColumn<PageSettings>("settings");
        QTest::addColumn<QString>("page");

        // No scroll-bar colour is set, so no style block appears and the line ends right after the
        // title; the body tag has no attributes.
        PageSettings title;
        title.title = "Accueil";
        QTest::newRow("title, nothing else")
            << title << "<html>\n<head>\n\t<title>Accueil</title>\n</head>\n\n<body>\n\n\n</body>\n\n</html>";

        // One colour of five is enough to open the block, which starts on the title's own line.
        // Empty entries write no line.
        PageSettings face;
        face.scrollBar[0] = "#FF0000";
        QTest::newRow("scroll-bar face only")
            << face
            << "<html>\n<head>\n\t<title></title><style>\nbody{\nscrollbar-face-color: "
               "#FF0000;\n}\n</style>\n</head>\n\n"
               "<body>\n\n\n</body>\n\n</html>";

        // Each of the ten colours has a different value, so a swap of two entries would show. The
        // body's attributes follow a fixed order: background, bgproperties, scroll, then the five
        // colours by index. The title's & and quotes are not escaped.
        PageSettings everything;
        everything.title = "T & \"t\"";
        everything.background = "fond.gif";
        everything.fixedBackground = true;
        everything.noScrollBars = true;
        everything.colours = { "#000001", "#000002", "#000003", "#000004", "#000005" };
        everything.scrollBar = { "#0000A1", "#0000A2", "#0000A3", "#0000A4", "#0000A5" };
        QTest::newRow("everything, in order")
            << everything
            << "<html>\n<head>\n\t<title>T & \"t\"</title><style>\nbody{\n"
               "scrollbar-face-color: #0000A1;\nscrollbar-arrow-color: #0000A2;\nscrollbar-3dlight-color: #0000A3;\n"
               "scrollbar-track-color: #0000A4;\nscrollbar-shadow-color: #0000A5;\n}\n</style>\n</head>\n\n"
               "<body background=\"fond.gif\" bgproperties=\"fixed\" scroll=\"no\" bgcolor=\"#000001\" "
               "text=\"#000002\" link=\"#000003\" vlink=\"#000004\" alink=\"#000005\">\n\n\n</body>\n\n</html>";

        // Entry 4 is set before entry 1, yet the arrow line precedes the shadow line: output
        // follows the index, not the order of assignment.
        PageSettings some;
        some.colours[2] = "#ABCDEF";
        some.scrollBar[4] = "#123456";
        some.scrollBar[1] = "#654321";
        QTest::newRow("some colours")
            << some
            << "<html>\n<head>\n\t<title></title><style>\nbody{\nscrollbar-arrow-color: #654321;\n"
               "scrollbar-shadow-color: #123456;\n}\n</style>\n</head>\n\n<body "
               "link=\"#ABCDEF\">\n\n\n</body>\n\n</html>";
    }

    void wizardPage()
    {
        QFETCH(PageSettings, settings);
        QFETCH(QString, page);
        QCOMPARE(wizard::page(settings), page);
        // Ties the two functions together: styleBlock() must be empty exactly when the page holds
        // no style tag, so a caller can use either one as the test.
        QCOMPARE(wizard::styleBlock(settings.scrollBar).isEmpty(), !page.contains("<style>"));
    }
};

// Supplies main(). The .moc include has to follow the class, because a Q_OBJECT class declared in
// a source file needs its meta-object code in that same file.
QTEST_MAIN(PageGeneratorsTest)
#include "tst_page_generators.moc"
