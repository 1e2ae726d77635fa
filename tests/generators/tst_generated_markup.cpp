// The code the HTML element and form control dialogs write, as tables of fields and exact texts;
// the image path preview and the rule of the boxes that count lines.

#include "generators/comment_markup.h"
#include "generators/form_markup.h"
#include "generators/horizontal_line_markup.h"
#include "generators/hyperlink_markup.h"
#include "generators/image_markup.h"
#include "generators/list_markup.h"

#include <QTest>

using namespace kestrava;

// Feeds field values to the functions that write HTML and compares the returned text character for
// character, without opening a dialog or a window. Except for comment() and bulletKindsInOrder(),
// a test is a pair: the slot ending in _data fills a table, and Qt Test runs the slot of the same
// name once for each row. QFETCH finds a column by its name and declared type, so a renamed or
// retyped column has to change in both slots. The tests share no state and can run in any order.
class GeneratedMarkupTest : public QObject
{
    Q_OBJECT

private slots:
    // The message and code columns exclude each other: a row that expects a message leaves code
    // empty, because hyperlink() then skips the markup.
    void hyperlink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");
        QTest::newRow("no target") << "a.htm"
                                   << "A"
                                   << "" << false << ""
                                   << "<a href=\"a.htm\">A</a>";
        // "Aucune" counts as no target at all, so this row expects the same text as the empty
        // target above and not a target attribute holding that word.
        QTest::newRow("Aucune") << "a.htm"
                                << "A"
                                << "Aucune" << false << ""
                                << "<a href=\"a.htm\">A</a>";
        QTest::newRow("typed target") << "a.htm"
                                      << "A"
                                      << "main" << false << ""
                                      << "<a href=\"a.htm\" target=\"main\">A</a>";
        // Address and title are copied as given: the entity already in the address is not escaped
        // a second time, and the spaces around B stay inside the link.
        QTest::newRow("listed target") << "b.php?x=1&amp;y=2"
                                       << " B "
                                       << "_blank" << false << ""
                                       << "<a href=\"b.php?x=1&amp;y=2\" target=\"_blank\"> B </a>";
        // In e-mail mode the address gets the mailto: prefix, and the target is dropped even
        // though "_top" is filled in.
        QTest::newRow("e-mail ignores the target") << "moi@exemple.fr"
                                                   << "Moi"
                                                   << "_top" << true << ""
                                                   << "<a href=\"mailto:moi@exemple.fr\">Moi</a>";
        QTest::newRow("no address") << ""
                                    << "A"
                                    << "" << false << "Veuillez entrer un lien"
                                    << "";
        QTest::newRow("no title") << "a.htm"
                                  << ""
                                  << "" << false << "Veuillez entrer un titre pour le lien"
                                  << "";
        // With both fields empty, the address is the one reported. This row fixes the order of the
        // two checks, since one message is returned and not a list.
        QTest::newRow("no address, no title") << ""
                                              << ""
                                              << "" << false << "Veuillez entrer un lien"
                                              << "";
        QTest::newRow("no e-mail") << ""
                                   << "Moi"
                                   << "" << true << "Veuillez entrer un E-mail"
                                   << "";
        QTest::newRow("no contact") << "moi@exemple.fr"
                                    << ""
                                    << "" << true << "Veuillez entrer un titre pour l'E-mail"
                                    << "";
    }

    // missingField() returns the message to show, or an empty string when the fields are complete.
    void hyperlink()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        QFETCH(QString, target);
        QFETCH(bool, email);
        QFETCH(QString, message);
        QFETCH(QString, code);
        const hyperlink::Fields fields { address, title, target, email };
        QCOMPARE(hyperlink::missingField(fields), message);
        // Only complete fields have a defined markup here, so the code is compared just for the
        // rows without a message.
        if (message.isEmpty())
            QCOMPARE(hyperlink::markup(fields), code);
    }

    // The alignment travels through the table as an int and is cast back to the enum in
    // horizontalLine(), so the column needs no type beyond the built-in ones.
    void horizontalLine_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("code");
        const int centre = int(horizontalline::Alignment::Centre);
        // An empty colour leaves out the color attribute altogether. The width "100" is written as
        // a percentage, while the height "2" becomes the size without a unit.
        QTest::newRow("defaults") << "100"
                                  << "2" << centre << ""
                                  << "<hr align=\"center\" width=\"100%\" size=\"2\">";
        // When there is a colour, its attribute stands between align and width; the comparison is
        // exact, so this position is part of what is checked.
        QTest::newRow("left, coloured") << "50"
                                        << "1" << int(horizontalline::Alignment::Left) << "#A0F9C3"
                                        << "<hr align=\"left\" color=\"#A0F9C3\" width=\"50%\" size=\"1\">";
        QTest::newRow("right") << "75"
                               << "10" << int(horizontalline::Alignment::Right) << ""
                               << "<hr align=\"right\" width=\"75%\" size=\"10\">";
    }

    void horizontalLine()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, alignment);
        QFETCH(QString, colour);
        QFETCH(QString, code);
        QCOMPARE(horizontalline::markup({ width, height, horizontalline::Alignment(alignment), colour }), code);
    }

    // The text stands on lines of its own between the two markers. The second case shows that
    // spaces at the ends and tags in the text are kept unchanged.
    void comment()
    {
        QCOMPARE(comment::markup(QStringLiteral("un\ndeux")), QString("<!--\nun\ndeux\n-->"));
        QCOMPARE(comment::markup(QStringLiteral(" <b> ")), QString("<!--\n <b> \n-->"));
    }

    // The previous column is the preview already on display. Rows using "x" expect it to be
    // replaced, so an "x" in the result would mean that the old preview was wrongly kept.
    void imagePreview_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("preview");
        const int typed = int(image::PathDisplay::AsTyped);
        const int name = int(image::PathDisplay::FileName);
        const int disk = int(image::PathDisplay::FromDisk);
        QTest::newRow("as typed") << "/site/img/logo.gif" << typed << "x"
                                  << "/site/img/logo.gif";
        QTest::newRow("file name") << "/site/img/logo.gif" << name << "x"
                                   << "logo.gif";
        // With no directory in front, the file name is the whole path, so the text comes back
        // unchanged.
        QTest::newRow("file name of a bare name") << "logo.gif" << name << "x"
                                                  << "logo.gif";
        // The disk form drops the leading slash: "/site/img/logo.gif" becomes "site/img/logo.gif".
        QTest::newRow("from the disk") << "/site/img/logo.gif" << disk << "x"
                                       << "site/img/logo.gif";
        // Without a leading slash there is no disk form to show, so the result is the previous
        // preview and not the path or an empty text.
        QTest::newRow("relative path keeps the preview") << "img/logo.gif" << disk << "ancien.gif"
                                                         << "ancien.gif";
        // A web address has no leading slash either. The previous preview is empty here, so
        // keeping it gives an empty result.
        QTest::newRow("address keeps the preview") << "http://exemple.fr/a.gif" << disk << ""
                                                   << "";
    }

    void imagePreview()
    {
        QFETCH(QString, path);
        QFETCH(int, display);
        QFETCH(QString, previous);
        QFETCH(QString, preview);
        QCOMPARE(image::preview(path, image::PathDisplay(display), previous), preview);
    }

    void image_data()
    {
        QTest::addColumn<QList<int>>("numbers"); // width, height, hspace, vspace, border
        QTest::addColumn<QString>("align");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("code");
        QTest::newRow("all zero") << QList<int> { 0, 0, 0, 0, 0 } << ""
                                  << ""
                                  << "<img src=\"logo.gif\">";
        // Negative numbers are treated like zero: the attribute is left out instead of being
        // written with a minus sign.
        QTest::newRow("negative numbers are left out") << QList<int> { -1, -20, 0, -3, -4 } << ""
                                                       << ""
                                                       << "<img src=\"logo.gif\">";
        // Fixes the order width, height, hspace, vspace, border, align, alt. The five numbers
        // differ, so two swapped attributes would show. The ampersand in the alternative text is
        // written as it stands.
        QTest::newRow("every attribute, in order")
            << QList<int> { 120, 60, 4, 5, 1 } << "left"
            << "Logo & co"
            << "<img src=\"logo.gif\" width=\"120\" height=\"60\" hspace=\"4\" vspace=\"5\" border=\"1\" "
               "align=\"left\" alt=\"Logo & co\">";
        // Each attribute is decided by itself: a zero width does not suppress the height, and the
        // zero hspace between them leaves no gap in the text.
        QTest::newRow("some") << QList<int> { 0, 60, 0, 5, 0 } << ""
                              << "Logo"
                              << "<img src=\"logo.gif\" height=\"60\" vspace=\"5\" alt=\"Logo\">";
    }

    void image()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QString, align);
        QFETCH(QString, alt);
        QFETCH(QString, code);
        // The fields are filled by position, so the list must hold five numbers in the order given
        // for the column: { 0, 60, 0, 5, 0 } means height 60 and vspace 5.
        const image::Fields fields { QStringLiteral("logo.gif"), numbers.at(0), numbers.at(1), numbers.at(2),
            numbers.at(3), numbers.at(4), align, alt };
        QCOMPARE(image::markup(fields), code);
    }

    void bulletList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        // The items are the same for every kind, so the rows differ only in the opening and
        // closing tags. "Puce" and "1 - 2 - 3" are the plain forms, without a type attribute.
        const QString items = QStringLiteral("<li>a</li>\n<li>b</li>\n");
        QTest::newRow("Puce") << "Puce"
                              << "<ul>\n" + items + "</ul>";
        QTest::newRow("Cercle") << "Cercle"
                                << "<ul type=\"circle\">\n" + items + "</ul>";
        QTest::newRow("Carré") << "Carré"
                               << "<ul type=\"square\">\n" + items + "</ul>";
        QTest::newRow("1 - 2 - 3") << "1 - 2 - 3"
                                   << "<ol>\n" + items + "</ol>";
        QTest::newRow("I - II - III") << "I - II - III"
                                      << "<ol type=\"I\">\n" + items + "</ol>";
        QTest::newRow("A - B - C") << "A - B - C"
                                   << "<ol type=\"A\">\n" + items + "</ol>";
        // This caption differs from "A - B - C" only by case, and so does the type it gives. The
        // caption lookup in bulletList() therefore has to stay case-sensitive.
        QTest::newRow("a - b - c") << "a - b - c"
                                   << "<ol type=\"a\">\n" + items + "</ol>";
        QTest::newRow("i - ii - iii") << "i - ii - iii"
                                      << "<ol type=\"i\">\n" + items + "</ol>";
    }

    void bulletList()
    {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        // markup() takes a position in kinds(), so the caption is first turned into an index. It
        // stays -1 when no caption matches.
        int index = -1;
        for (int i = 0; i < bulletlist::kinds().size(); ++i) {
            // The captions are decoded as UTF-8 because "Carré" holds a character outside ASCII;
            // read as Latin-1 it would match no row.
            if (QString::fromUtf8(bulletlist::kinds().at(i).caption) == kind)
                index = i;
        }
        // Stops the row before an index of -1 reaches markup(), and names the caption that was not
        // found.
        QVERIFY2(index >= 0, qPrintable(kind));
        const QStringList entries { bulletlist::entry(QStringLiteral("a")), bulletlist::entry(QStringLiteral("b")) };
        QCOMPARE(bulletlist::markup(index, entries), code);
    }

    // The order matters beyond display, because a kind is chosen by its index: moving an entry
    // changes which list a given index produces.
    void bulletKindsInOrder()
    {
        QStringList captions;
        for (const bulletlist::Kind &kind : bulletlist::kinds())
            captions.append(QString::fromUtf8(kind.caption));
        QCOMPARE(captions,
            QStringList(
                { "Puce", "Cercle", "Carré", "1 - 2 - 3", "I - II - III", "A - B - C", "a - b - c", "i - ii - iii" }));
    }

    // The form functions are called while the table is built, so the code column already holds
    // their result and formControls() only compares two strings. This lets functions with
    // different parameters share one table.
    void formControls_data()
    {
        using namespace formmarkup;
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // Without an encoding, a space still stands before the closing bracket of the opening tag.
        // Three line breaks separate the two tags.
        QTest::newRow("form, defaults") << formTag("envoi.php", Method::Post, Encoding::None)
                                        << "<FORM ACTION=\"envoi.php\" method=\"POST\" >\n\n\n</FORM>";
        QTest::newRow("form, GET, Mime")
            << formTag("", Method::Get, Encoding::Mime)
            << "<FORM ACTION=\"\" method=\"GET\" ENCTYPE=\"application/x-www-form-urlencoded\">\n\n\n</FORM>";
        QTest::newRow("form, Texte") << formTag("a.php", Method::Post, Encoding::Text)
                                     << "<FORM ACTION=\"a.php\" method=\"POST\" ENCTYPE=\"text/plain\">\n\n\n</FORM>";
        // A button keeps its value attribute even when the value is empty, unlike textField() and
        // option(), which leave it out.
        QTest::newRow("button, Normal") << button("Bouton1", "", ButtonKind::Normal)
                                        << "<input type=\"button\" value=\"\" name=\"Bouton1\">";
        QTest::newRow("button, Envoyer") << button("ok", "Valider", ButtonKind::Submit)
                                         << "<input type=\"submit\" value=\"Valider\" name=\"ok\">";
        QTest::newRow("button, Annuler") << button("non", "Effacer &eacute;", ButtonKind::Reset)
                                         << "<input type=\"reset\" value=\"Effacer &eacute;\" name=\"non\">";
        // Option boxes also write an empty value. CHECKED is added at the end of the tag only when
        // the box is selected, as the next two rows show for both kinds.
        QTest::newRow("radio") << optionBox("Case1", "", false, BoxKind::Radio)
                               << "<INPUT TYPE=\"radio\" NAME=\"Case1\" VALUE=\"\">";
        QTest::newRow("radio, selected") << optionBox("r", "x", true, BoxKind::Radio)
                                         << "<INPUT TYPE=\"radio\" NAME=\"r\" VALUE=\"x\" CHECKED>";
        QTest::newRow("check box, ticked") << optionBox("c", "1", true, BoxKind::CheckBox)
                                           << "<INPUT TYPE=\"checkbox\" NAME=\"c\" VALUE=\"1\" CHECKED>";
        QTest::newRow("option with a value") << option("Un", "1") << "<option value=\"1\">Un</option>";
        QTest::newRow("option without") << option("Deux", "") << "<option>Deux</option>";
        // dropDown() takes options that are already marked up and puts each on its own line, so
        // the rule about empty values stays in option().
        QTest::newRow("drop-down list")
            << dropDown("1", "Formulaire1", { option("Un", "1"), option("Deux", "") })
            << "<select size=\"1\" name=\"Formulaire1\">\n<option value=\"1\">Un</option>\n<option>Deux</option>\n"
               "</select>";
        // An empty default leaves out the value attribute, so size follows name directly.
        QTest::newRow("text field, no default")
            << textField("Zone1", "", "20", TextKind::Plain) << "<input type=\"text\" name=\"Zone1\" size=\"20\">";
        QTest::newRow("password with default") << textField("mdp", "secret", "8", TextKind::Password)
                                               << "<input type=\"password\" name=\"mdp\" value=\"secret\" size=\"8\">";
        QTest::newRow("text area, defaults") << textArea("2", "Multiligne1", "20", "")
                                             << "<textarea rows=\"2\" name=\"Multiligne1\" cols=\"20\"></textarea>";
        // The contents stand directly between the tags, with no line break added around them, and
        // the break inside the text is kept as a real one.
        QTest::newRow("text area, two lines") << textArea("5", "m", "40", "un\ndeux")
                                              << "<textarea rows=\"5\" name=\"m\" cols=\"40\">un\ndeux</textarea>";
    }

    void formControls()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(code, expected);
    }

    // The rule compares texts, not numbers. "0" and "-4" begin with characters that sort before
    // "1", and the empty text sorts before everything, so all three become "1".
    void atLeastOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty") << ""
                               << "1";
        QTest::newRow("zero") << "0"
                              << "1";
        QTest::newRow("negative") << "-4"
                                  << "1";
        QTest::newRow("one") << "1"
                             << "1";
        QTest::newRow("five") << "5"
                              << "5";
        // "10" starts with "1" and is longer, so it sorts after "1" and is kept. The row guards
        // the shortest text that shares its first digit with the limit.
        QTest::newRow("ten sorts after one") << "10"
                                             << "10";
    }

    void atLeastOne()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(formmarkup::atLeastOne(typed), kept);
    }
};

// Supplies the main function that runs the slots. The include after it brings in the meta-object
// code, which is needed here because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(GeneratedMarkupTest)
#include "tst_generated_markup.moc"
