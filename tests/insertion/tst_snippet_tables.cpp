// The snippet tables: the pages of the code toolbar, a hand-picked sample of each page's buttons and of
// the context menu's items inserted into an editor, the snippets written from a description, and the
// entities of the "Caractères" page.

#include "insertion/snippet_tables.h"
#include "platform/editor.h"

#include <QTest>

using namespace kestrava;

namespace {

// Runs the command named `name` on an empty editor (or one holding `selected`, all selected).
QString inserted(const QString &name, const QString &selected = {})
{
    const SnippetCommand *command = snippets::findCommand(name);
    // A misspelt or missing name comes back as readable text, so the caller's comparison fails and
    // shows the name instead of using a null pointer.
    if (!command)
        return QStringLiteral("<no command %1>").arg(name);
    Editor editor;
    // The expected texts write line breaks as \n, so the editor is set to LF before it gets its
    // text.
    editor.setLineEnding(LineEnding::Lf);
    editor.setText(selected);
    // With an empty text this selects nothing, and the command runs at a bare cursor.
    editor.selectAll();
    snippets::run(*command, &editor);
    return editor.text();
}

} // namespace

// Tests the tables from the inside out: decoding of the stored strings, the pages and their
// buttons, the text that commands produce, and then menu items and entities. Commands are looked
// up by name, such as "SpeedButton9", so a renamed command breaks the rows that use it even if its
// text is unchanged. Snippets with a fixed text are compared whole; those given by a description
// are checked part by part.
class SnippetTablesTest : public QObject
{
    Q_OBJECT

private slots:
    // The tables hold line breaks and tabs as two characters, a backslash and a letter, which is
    // why the written column doubles its backslashes and the decoded column does not.
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("line break and tab") << QByteArray("<ul>\\n\\t<li>") << QStringLiteral("<ul>\n\t<li>");
        // A backslash before a quote is kept with the quote, because the inserted scripts need the
        // pair inside their own strings, as in SpeedButton60.
        QTest::newRow("other backslashes stay") << QByteArray("href=\\\"\" + x") << QStringLiteral("href=\\\"\" + x");
        // The last character has nothing after it to form a pair, so it is kept as it is.
        QTest::newRow("backslash at the end") << QByteArray("a\\") << QStringLiteral("a\\");
        // The accented letter is more than one byte in UTF-8 and has to come out as one character.
        QTest::newRow("accents") << QByteArray("Dernière") << QStringLiteral("Dernière");
    }

    void decoding()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, decoded);
        QCOMPARE(snippets::decodeSnippet(written.constData()), decoded);
    }

    // A page has three texts that may all differ: an internal name, the caption on the tab, and
    // the word used to store the order. The twelfth page has "Caractere", "Caractères" and
    // "Caractère". Since the word is compared with stored values, changing it would make an order
    // already saved miss that page.
    void pages()
    {
        const auto pages = snippets::toolbarPages();
        // Checked before the loop, which uses one index for both lists and would otherwise read
        // past the 14 expected rows if a page were added.
        QCOMPARE(pages.size(), std::size_t(14));
        struct Expected
        {
            const char *name, *caption, *word;
            bool scrolling;
            // Zero means that the page has no snippet commands in the table, as for "Font"; the
            // "Caractère" page has the entities instead.
            int buttons;
        };
        const Expected expected[] = {
            { "Html", "Html", "Html", true, 25 },
            { "JavaScript", "JavaScript", "Javascript", true, 21 },
            { "Formulaire", "Formulaire", "Formulaire", false, 14 },
            { "Cellule", "Tableau", "Tableau", false, 5 },
            { "Cadre", "Cadres", "Cadre", false, 5 },
            { "Headers", "Titre", "Titre", false, 6 },
            { "ft", "Font", "Font", true, 0 },
            { "Liste", "Liste", "Liste", false, 5 },
            { "Lien", "Lien", "Lien", false, 6 },
            { "iexplo", "I-Explorer", "I-Explorer", false, 7 },
            { "Netscape", "Netscape", "Netscape", false, 6 },
            { "Caractere", "Caractères", "Caractère", false, 0 },
            { "Autres", "Autres", "Autres", false, 9 },
            { "perso", "Personnalisation", "Personnalisation", true, 0 },
        };
        for (std::size_t i = 0; i < pages.size(); ++i) {
            QCOMPARE(QLatin1String(pages[i].name), QLatin1String(expected[i].name));
            QCOMPARE(QString::fromUtf8(pages[i].caption), QString::fromUtf8(expected[i].caption));
            QCOMPARE(QString::fromUtf8(pages[i].word), QString::fromUtf8(expected[i].word));
            QCOMPARE(pages[i].scrolling, expected[i].scrolling);
            QCOMPARE(int(pages[i].buttons.size()), expected[i].buttons);
        }
    }

    void buttonOrder()
    {
        // Left to right as on the pages; "Tableau" and "Lien" checked whole.
        QStringList tableau, lien;
        // Index 3 is "Tableau" and index 8 is "Lien", in the page order that pages() checks.
        for (const SnippetCommand &c : snippets::toolbarPages()[3].buttons)
            tableau << QLatin1String(c.name);
        for (const SnippetCommand &c : snippets::toolbarPages()[8].buttons)
            lien << QLatin1String(c.name);
        // The table's own order counts, not the numbers in the names: 128 comes last here, and 43
        // comes before 38 on the "Lien" page.
        QCOMPARE(tableau,
            QStringList({ "SpeedButton75", "SpeedButton76", "SpeedButton77", "SpeedButton78", "SpeedButton128" }));
        QCOMPARE(lien,
            QStringList(
                { "SpeedButton43", "SpeedButton38", "SpeedButton154", "SpeedButton17", "SpeedButton109", "css" }));
        const SnippetCommand *bold = snippets::findCommand("SpeedButton9");
        QVERIFY(bold);
        QCOMPARE(QString::fromUtf8(bold->label), QString("Gras"));
        // The builders' "Ok" buttons are no snippet commands.
        QVERIFY(!snippets::findCommand("SpeedButton115"));
        QVERIFY(!snippets::findCommand("SpeedButton37"));
    }

    // The texts are written out in full. An empty selection shows the snippet alone; a selected
    // word shows where the snippet puts it, between two halves or in front.
    void quotedSnippets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("expected");
        // Html
        QTest::newRow("Gras, nothing selected") << "SpeedButton9"
                                                << ""
                                                << "<b></b>";
        QTest::newRow("Gras around mot") << "SpeedButton9"
                                         << "mot"
                                         << "<b>mot</b>";
        QTest::newRow("Centré") << "SpeedButton14"
                                << "t"
                                << "<div align=\"center\">t</div>";
        QTest::newRow("Ligne horizontale") << "SpeedButton16"
                                           << ""
                                           << "<hr width=\"100%\">";
        // A single tag with no closing half: the selected word must not be replaced, so the tag
        // goes after it.
        QTest::newRow("Saut de ligne keeps mot") << "SpeedButton35"
                                                 << "mot"
                                                 << "mot<br>";
        QTest::newRow("Commentaire") << "SpeedButton36"
                                     << "x"
                                     << "<!-- x -->";
        // The tags go around the whole selection once, not around each line, and the break inside
        // it is kept.
        QTest::newRow("Paragraphe over two lines") << "SpeedButton112"
                                                   << "un\ndeux"
                                                   << "<p>un\ndeux</p>";
        QTest::newRow("Teletype") << "SpeedButton124"
                                  << ""
                                  << "<tt></tt>";
        // JavaScript
        QTest::newRow("Detection du navigateur")
            << "SpeedButton26"
            << ""
            << "<script type=\"text/javascript\">\n<!--\ndocument.write(\"Votre navigateur est : \" + "
               "navigator.appName + \" \" + navigator.appVersion);\n// -->\n</script>";
        QTest::newRow("Retour") << "SpeedButton40"
                                << ""
                                << "<a href=\"javascript:history.back()\">Retour</a>";
        // Both kinds of backslash meet here: the breaks are decoded, while the quotes inside the
        // script's string keep their backslash in the editor.
        QTest::newRow("derniere page visitée")
            << "SpeedButton60"
            << ""
            << "<script type=\"text/javascript\">\nif(document.referrer!= \"\"){\ndocument.write(\"Vous venez de "
               "<a href=\\\"\" + document.referrer + \"\\\">\" + document.referrer + \" "
               "</a>,Bienvenue!\")\n}\n</script>";
        QTest::newRow("date et heure") << "SpeedButton121"
                                       << ""
                                       << "<SCRIPT type=\"text/javascript\">\n<!--\n\tvar dte=new "
                                          "Date;\n\tdocument.write(dte);\n\n//-->\n</SCRIPT>";
        // Formulaire
        QTest::newRow("Balise de formulaire") << "SpeedButton20"
                                              << ""
                                              << "<form method=\"POST\" action=\"\">\n\n\n</form>";
        QTest::newRow("Menu déroulant") << "SpeedButton39"
                                        << ""
                                        << "<select size=\"1\" name=\"combo\">\n<option></option>\n</select>";
        QTest::newRow("Label") << "SpeedButton79"
                               << ""
                               << "<label></label>";
        // Tableau
        QTest::newRow("Inseré un tableau")
            << "SpeedButton75"
            << ""
            << "<table border=\"1\" bgcolor=\"\" width=\"\">\n   <tr>\n\t<td width=\"\"></td>\n   </tr>\n</table>";
        QTest::newRow("Caption") << "SpeedButton128"
                                 << ""
                                 << "<caption></caption>";
        // Cadres
        QTest::newRow("frame") << "SpeedButton92"
                               << ""
                               << "<frame name=\"\" src=\"\">";
        QTest::newRow("Cible") << "SpeedButton96"
                               << ""
                               << "<base href=\"\" target=\"\">";
        // Titre
        QTest::newRow("H1") << "SpeedButton66"
                            << "t"
                            << "<H1>t</H1>";
        QTest::newRow("H6") << "SpeedButton71"
                            << "t"
                            << "<H6>t</H6>";
        // Liste
        QTest::newRow("Chiffre romain") << "SpeedButton91"
                                        << ""
                                        << "<ol type=\"I\">\n\t<li></li>\n</ol>";
        QTest::newRow("balise li") << "SpeedButton63"
                                   << "a"
                                   << "<li>a</li>";
        // Lien
        QTest::newRow("Lien E-mail") << "SpeedButton38"
                                     << "moi"
                                     << "<a href=\"mailto:\">moi</a>";
        QTest::newRow("css") << "css"
                             << ""
                             << "<link rel=\"StyleSheet\" type=\"text/css\" href=\"\">";
        // I-Explorer
        QTest::newRow("Acronyme") << "SpeedButton64"
                                  << "x"
                                  << "<ACRONYM TITLE=\"\">x</ACRONYM>";
        // A bare attribute without angle brackets, so it has to be inserted inside an existing
        // tag.
        QTest::newRow("Style") << "SpeedButton127"
                               << ""
                               << "style=\"\"";
        // Netscape
        QTest::newRow("Son") << "SpeedButton49"
                             << ""
                             << "<embed src=\"fichier.mid\" hidden=\"true\" border=\"0\" width=\"20\" height=\"20\" "
                                "autostart=\"true\" loop=\"true\">";
        QTest::newRow("Espacement") << "SpeedButton130"
                                    << ""
                                    << "<spacer type=\"block\" width=5 height=5 align=\"bottom\">";
        // Autres
        QTest::newRow("style css") << "SpeedButton72"
                                   << ""
                                   << "<style type=\"text/css\">\n\n</style>";
        QTest::newRow("Image Map") << "SpeedButton129"
                                   << ""
                                   << "<MAP NAME=\"\">\n\t<AREA SHAPE=\"\" HREF=\"\" COORDS=\"\" ALT=\"\">\n</MAP>";
        QTest::newRow("Balise de fin") << "SpeedButton74"
                                       << ""
                                       << "</>";
        // Context menu
        QTest::newRow("Asp block") << "BlocAsp1"
                                   << ""
                                   << "<%\n\n\n%>";
        // Only the title line starts with a tab, and two empty lines inside the body leave room
        // for the page.
        QTest::newRow("Html skeleton")
            << "Html2"
            << ""
            << "<html>\n<head>\n\t<title></title>\n</head>\n\n<body>\n\n\n</body>\n\n</html>";
        // Two blanks stand between the name and the slash, where the attributes go.
        QTest::newRow("Jsp") << "Jsp1"
                             << ""
                             << "<jsp:useBean  />";
        QTest::newRow("php long") << "BlocPhp2"
                                  << ""
                                  << "<?php\n\n\n?>";
        // The markers take lines of their own, so the one-line selection becomes three lines.
        QTest::newRow("/* */") << "CommentaireBloc1"
                               << "a"
                               << "/*\na\n*/";
        QTest::newRow("// marks only the first line") << "CommentaireLigne1"
                                                      << "un\ndeux"
                                                      << "//un\ndeux";
        QTest::newRow("<%-- -->") << "CommentaireJsp1"
                                  << "a"
                                  << "<%-- a -->";
        QTest::newRow("apostrophe") << "CommentaireApostrophe1"
                                    << "a"
                                    << "'a";
        QTest::newRow("If...Else cfml") << "IfElseCfml1"
                                        << ""
                                        << "<cfif>\n<cfelse>\n</cfif>";
        // The blank after the parentheses is part of the snippet, and the empty lines leave room
        // for the code of the cases.
        QTest::newRow("Switch php") << "SwitchPhp1"
                                    << ""
                                    << "switch () \n{\n\n\tcase :\n\n\tbreak;\n\n\tdefault :\n\n\tbreak;\n}";
        QTest::newRow("While asp") << "WhileAsp1"
                                   << ""
                                   << "While  \n\n\nWend";
        QTest::newRow("Fonction asp") << "FonctionAsp1"
                                      << ""
                                      << "FUNCTION ()\n\nEND FUNCTION";
    }

    void quotedSnippets()
    {
        QFETCH(QString, name);
        QFETCH(QString, selection);
        QFETCH(QString, expected);
        // Compared whole, so a changed blank, letter case or line break is enough to fail the row.
        // A failed lookup shows up here as the text from inserted().
        QCOMPARE(inserted(name, selection), expected);
    }

    // The snippets described in words: their structure, messages and the names the description gives.
    void describedSnippets_data()
    {
        // Other text may stand between two parts, so the code around them can change without
        // touching the rows.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("parts"); // in this order in the text
        // The limit of 3 is declared before the message uses it, and the protected page comes
        // before the error page; swapping the two targets would fail the row.
        QTest::newRow("Anti-intrusion") << "SpeedButton30"
                                        << QStringList { "<script type=\"text/javascript\">\n<!--\n",
                                               "var essaisMax = 3;", "prompt(", "essai + \" sur \" + essaisMax",
                                               "window.location = pageProtegee;",
                                               "alert(\"Le mot de passe est incorrect.\");",
                                               "window.location = pageErreur;", "\n//-->\n</script>" };
        // The quotes of the written HTML keep their backslash, since they sit in a string of the
        // script. The last part runs from the end of the script to the end of the link without a
        // gap, so it also shows that the pieces are joined with nothing between them.
        QTest::newRow("Pop up")
            << "SpeedButton31"
            << QStringList { "<script type=\"text/javascript\">\n<!--\n",
                   "function afficheNote(message, couleurFond, fond, couleurTexte, typePolice, tailleCaracteres)",
                   "\"Note\"",
                   "width=250,height=100,toolbar=no,location=no,directories=no,status=no,"
                   "scrollbars=no,resizable=yes",
                   "<title>\" + message + \"</title>", "background=\\\"\" + fond", "bgcolor=\\\"\" + couleurFond",
                   "function fermerNote()", ".close();",
                   "//-->\n</script>\n\n\n<a href=\"http://www.example.com/\" onMouseOver=\"afficheNote('Taper "
                   "votre texte ici.','blue','','#FFFFFF','VAG Rundschrift D',4)\" onClick=\"fermerNote()\">"
                   "Titre du lien</a>" };
        QTest::newRow("Description de lien")
            << "SpeedButton32"
            << QStringList { "<script type=\"text/javascript\">\nfunction description(texte)", "window.status = texte;",
                   "return true;", "function effaceetat()",
                   "</script>\n\n<a href=", "\nonMouseOver=\"description('Description du lien'); return true;\"\n",
                   "onMouseOut=\"effaceetat();\">Titre du lien</a>" };
        QTest::newRow("mot de passe") << "SpeedButton61"
                                      << QStringList { "<form name=\"pswdForm\">", "<p align=\"left\">",
                                             "<input type=\"password\" name=\"pswd\" size=\"24\" maxlength=\"40\">",
                                             "value=\"Ok\" onClick=\"checkPswd('.html')\"",
                                             "</form>\n<SCRIPT type=\"text/javascript\">\n<!--\n",
                                             "function checkPswd(ext)", "alert('Mot de passe invalide.');", "mot + ext",
                                             "//-->\n</SCRIPT>" };
        QTest::newRow("Informations sur le navigateur")
            << "SpeedButton62"
            << QStringList { "<SCRIPT type=\"text/javascript\">\n", "<b>Nom de code :</b> \" + navigator.appCodeName",
                   "<b>Nom de l'application :</b> \" + navigator.appName",
                   "<b>Num&eacute;ro de version :</b> \" + navigator.appVersion",
                   "<b>&#171; User Agent &#187; :</b> \" + navigator.userAgent",
                   "<b>Langue :</b> \" + navigator.language", "<b>Plate-forme :</b> \" + navigator.platform",
                   "\n</SCRIPT>" };
        // Two parts begin in the middle of an address, so the row fixes the page names and
        // comments but not the site.
        QTest::newRow("Redirige") << "SpeedButton116"
                                  << QStringList { "<script type=\"text/javascript\">\n",
                                         "navigator.appName == \"Microsoft Internet Explorer\"",
                                         "ie.htm\"; //url pour  Microsoft Internet Explorer",
                                         "ns.htm\"; //Url pour Netscape", "window.location = cible;\n</script>" };
        // "Vide" links the two halves: the script tests for it, so choosing the heading or the
        // empty line goes nowhere. Changing the value on one side would make those options count
        // as addresses.
        QTest::newRow("Menu déroulant de navigation")
            << "SpeedButton132"
            << QStringList { "<!--\n", "function navigation(NomFormulaire)", "!= \"Vide\"", "//-->\n</script>\n\n",
                   "<form name=\"formulaire\" method=\"POST\">",
                   "<select size=\"1\" name=\"url\" onChange=\"navigation(this)\">",
                   "<option value=\"Vide\">Navigation</option>", "<option value=\"Vide\"></option>", "Site 1</option>",
                   "Site 4</option>\n</select>" };
        QTest::newRow("Bouton droit") << "SpeedButton149"
                                      << QStringList { "<!--\n", "function BoutonDroit()",
                                             "event.button == 2 || event.button == 3 || event.button == 4",
                                             "alert(\"Le bouton droit de la souris à été desactivé\");",
                                             "document.onmousedown = BoutonDroit;", "//-->\n</script>" };
        // The year is corrected where it counts from 1900: 99 is below 2000 and becomes 1999, 124
        // becomes 2024, and 2024 stays.
        QTest::newRow("Affichage de la date")
            << "SpeedButton153"
            << QStringList { "<SCRIPT type=\"text/javascript\">\n<!--\n", "\"Dimanche\"", "\"Samedi\"", "\"janvier\"",
                   "\"décembre\"", "if (annee < 2000)", "annee + 1900", "document.write(", "//-->\n</SCRIPT>" };
        QTest::newRow("E-mail avec options")
            << "SpeedButton154"
            << QStringList { "<a href=\"mailto:", "?subject=sujet du message&body=corps du message\">Contact</a>" };
        QTest::newRow("favoris") << "SpeedButton45"
                                 << QStringList { "<a href=\"javascript:window.external.addfavorite('http://",
                                        "','Nom de votre site')\">", "Ajouter aux favoris</a>" };
        QTest::newRow("page d'accueil")
            << "SpeedButton46"
            << QStringList {
                   "<a href=\"#\" onClick=\"this.style.behavior='url(#default#homepage)';this.setHomePage('http://",
                   "');\">Ajouter en page de démarrage</a>"
               };
        QTest::newRow("Flash")
            << "SpeedButton102"
            << QStringList { "<object ", "swflash.cab#3,0,0,0\" width=\"32\" height=\"32\">\n",
                   "\t<param name=\"src\" value=\"fichier_flash.swf\">\n",
                   "\t<param name=\"quality\" value=\"high\">\n",
                   "\t<embed src=\"fichier_flash.swf\" type=\"application/x-shockwave-flash\" width=\"32\" "
                   "height=\"32\" pluginspage=\"",
                   "\">\n\t</embed>\n</object>" };
    }

    void describedSnippets()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, parts);
        const QString text = inserted(name);
        qsizetype from = 0;
        for (const QString &part : parts) {
            // The search starts where the last part ended. Without that, a short part such as
            // ".close();" could match at an earlier place and hide a wrong order.
            const qsizetype at = text.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing, or out of order: ") + part));
            // Parts cannot overlap: one of 10 characters found at 5 makes the next search start at
            // 15.
            from = at + part.size();
        }
        // A backslash and letter left in the text would mean that some piece was inserted without
        // being decoded.
        QVERIFY2(!text.contains(QLatin1String("\\n")) && !text.contains(QLatin1String("\\t")), qPrintable(text));
    }

    // The Shockwave text is derived from the Flash text instead of being written out, so an edit
    // to one snippet needs the matching edit to the other.
    void shockwaveIsFlashWithoutQuality()
    {
        QString flash = inserted("SpeedButton102");
        // The tab and the line break go with the tag; otherwise an empty line would remain and the
        // comparison would fail.
        flash.remove(QStringLiteral("\t<param name=\"quality\" value=\"high\">\n"));
        QCOMPARE(inserted("SpeedButton103"), flash);
    }

    void popUpComesInFourPieces()
    {
        const SnippetCommand *popUp = snippets::findCommand("SpeedButton31");
        QVERIFY(popUp);
        QCOMPARE(popUp->form, SnippetForm::Pieces);
        // All the slots must be filled in this command. The pointer is tested before its first
        // character, because a null one cannot be read.
        for (const char *piece : popUp->texts)
            QVERIFY(piece && *piece);
        // The two empty lines close the script; the link follows in its own two pieces.
        QVERIFY(snippets::decodeSnippet(popUp->texts[1]).endsWith(QLatin1String("</script>\n\n\n")));
        // The last piece starts at the link's text, so the start tag, with its mouse handlers, has
        // to end in the piece before.
        QCOMPARE(snippets::decodeSnippet(popUp->texts[3]), QString("Titre du lien</a>"));
    }

    // The caption is the text shown in the menu, not what is inserted: BlocAsp1 shows its two
    // markers on one line but inserts them on separate lines. An empty shortcut means that the
    // item has none.
    void menuItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("asp language") << "LanguageJScript1"
                                      << "Asp1"
                                      << "<%@ Language=\"JScript\" %>"
                                      << "";
        QTest::newRow("asp block") << "BlocAsp1"
                                   << "Asp1"
                                   << "<%  %>"
                                   << "Ctrl+Alt+A";
        QTest::newRow("html") << "Html2"
                              << "Balises1"
                              << "Html"
                              << "Ctrl+H";
        QTest::newRow("jscript") << "JScript1"
                                 << "Balises1"
                                 << "JScript"
                                 << "Ctrl+Alt+J";
        QTest::newRow("jsp") << "Jsp1"
                             << "Balises1"
                             << "Jsp"
                             << "Ctrl+Alt+S";
        QTest::newRow("php short") << "BlocPhp1"
                                   << "Php1"
                                   << "<?   ?>"
                                   << "Ctrl+P";
        QTest::newRow("vbscript") << "VbScript1"
                                  << "Balises1"
                                  << "VbScript"
                                  << "Ctrl+B";
        QTest::newRow("comment") << "CommentaireHtml1"
                                 << "Commentaires1"
                                 << "<!--  -->"
                                 << "";
        // The caption gives just the language, because the menu, If1, already names the statement.
        QTest::newRow("if cfml") << "IfCfml1"
                                 << "If1"
                                 << "Cfml"
                                 << "";
    }

    void menuItems()
    {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        // Kept in a variable, because begin() and end() must come from the same object and the
        // iterator has to stay valid for the checks below.
        const auto items = snippets::menuItems();
        const auto found = std::find_if(
            items.begin(), items.end(), [&](const SnippetMenuItem &item) { return name == item.command.name; });
        // Without this check a missing item would make the lines below read past the end.
        QVERIFY(found != items.end());
        QCOMPARE(QLatin1String(found->menu), menu);
        QCOMPARE(QString::fromUtf8(found->command.label), caption);
        // QLatin1String gives an empty string for a null pointer, so an item without a shortcut
        // passes whether it stores null or an empty text.
        QCOMPARE(QLatin1String(found->shortcut), shortcut);
    }

    // The expected count is made of three runs: 4 markup characters at 0 to 3, 96 entities from
    // "&nbsp;" at 4 to "&yuml;" at 99, and 4 extra ones at 100 to 103, which makes 104. The checks
    // below rely on these fixed positions.
    void entities()
    {
        const auto entities = snippets::characterEntities();
        QCOMPARE(entities.size(), std::size_t(104));
        QStringList names;
        for (const CharacterEntity &entity : entities)
            names << QLatin1String(entity.entity);
        QCOMPARE(names.mid(0, 6), QStringList({ "&quot;", "&amp;", "&lt;", "&gt;", "&nbsp;", "&iexcl;" }));
        QCOMPARE(names.mid(100), QStringList({ "&lsquo;", "&rsquo;", "&euro;", "&trade;" }));
        QCOMPARE(names.at(99), QString("&yuml;"));
        // "&laquo;" sits between "&ordm;" and "&raquo;", not at its code's place after "&ordf;".
        QCOMPARE(names.indexOf("&ordf;") + 1, names.indexOf("&not;"));
        // A missing name cannot slip through: indexOf() gives -1, and -1 plus 1 is 0, the place of
        // "&quot;".
        QCOMPARE(names.indexOf("&ordm;") + 1, names.indexOf("&laquo;"));
        QCOMPARE(names.indexOf("&laquo;") + 1, names.indexOf("&raquo;"));
        // removeDuplicates() returns how many it removed and changes the list. With 0 the list is
        // as before, so its indexes still fit the entities below.
        QCOMPARE(names.removeDuplicates(), 0);
        QCOMPARE(QString::fromUtf8(entities[4].shown), QString("_"));
        QCOMPARE(QString::fromUtf8(entities[103].shown), QString("tm"));
        // The soft hyphen is usually invisible, so a plain hyphen is shown. The name must be in
        // the list, since the -1 for a missing one would become a huge index.
        QCOMPARE(QString::fromUtf8(entities[std::size_t(names.indexOf("&shy;"))].shown), QString("-"));
        QCOMPARE(QString::fromUtf8(entities[std::size_t(names.indexOf("&eacute;"))].shown), QString("é"));
        QCOMPARE(QString::fromUtf8(entities[std::size_t(names.indexOf("&times;"))].shown), QString("×"));
    }
};

// Builds a main() that runs the private slots in the order they are declared. The .moc file is
// included after it because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(SnippetTablesTest)
#include "tst_snippet_tables.moc"
