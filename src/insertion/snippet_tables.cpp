/*
 * Holds the texts that the toolbar pages and menus insert, as constant tables, and turns a chosen
 * row into calls on an editor. Four accessors hand out the tables, and findCommand finds one
 * command by name; run then takes a command, decodes its texts with decodeSnippet and passes them
 * to append or wrap according to its form. Most multi-line texts write line breaks and tabs as a
 * backslash and a letter, so a text used without decodeSnippet would show those escapes as they
 * stand. The tables are read-only and live as long as the program.
 */
#include "insertion/snippet_tables.h"

#include "frame/snippet_insertion.h"

namespace kestrava::snippets {
namespace {

// A row marked A needs one text: run appends the first and never looks at the others, so a second
// text added to such a row would have no effect.
constexpr auto A = SnippetForm::Append;
// A row marked W needs two texts, the part that goes before and the part that goes after, in that
// order. Either may be empty, as the closing part is for the line comments in kMenuItems.
constexpr auto W = SnippetForm::Wrap;

// Placeholder addresses are example domains, so a snippet left unedited points nowhere real.

constexpr SnippetCommand kHtml[] = {
    { "SpeedButton9", "Gras", "B", W, { "<b>", "</b>" } },
    { "SpeedButton10", "Italique", "I", W, { "<i>", "</i>" } },
    { "SpeedButton11", "Souligner", "U", W, { "<u>", "</u>" } },
    { "SpeedButton12", "Barrer", "-S-", W, { "<strike>", "</strike>" } },
    { "SpeedButton13", "Aligné à gauche", "←", W, { R"~(<div align="left">)~", "</div>" } },
    { "SpeedButton14", "Centré", "↔", W, { R"~(<div align="center">)~", "</div>" } },
    { "SpeedButton15", "Aligné à droite", "→", W, { R"~(<div align="right">)~", "</div>" } },
    { "SpeedButton16", "Ligne horizontale", "HR", A, { R"~(<hr width="100%">)~" } },
    { "SpeedButton35", "Saut de ligne", "BR", A, { "<br>" } },
    { "SpeedButton97", "Citation", "Cit", W, { "<blockquote>", "</blockquote>" } },
    { "SpeedButton36", "Commentaire", "<!--", W, { "<!-- ", " -->" } },
    { "SpeedButton80", "Variable", "Var", W, { "<var>", "</var>" } },
    { "SpeedButton81", "Adresse", "Adr", W, { "<address>", "</address>" } },
    { "SpeedButton82", "Définition", "Dfn", W, { "<dfn>", "</dfn>" } },
    { "SpeedButton99", "Font", "Font", W, { "<font>", "</font>" } },
    { "SpeedButton18", "Image", "Img", A, { R"~(<img border="0" src="" alt="">)~" } },
    { "SpeedButton110", "Super Script", "Sup", W, { "<sup>", "</sup>" } },
    { "SpeedButton112", "Paragraphe", "P", W, { "<p>", "</p>" } },
    { "SpeedButton111", "Sub Script", "Sub", W, { "<sub>", "</sub>" } },
    { "SpeedButton117", "Strong", "S", W, { "<strong>", "</strong>" } },
    { "SpeedButton118", "Emphasis", "Em", W, { "<em>", "</em>" } },
    { "SpeedButton119", "<pre></pre>", "Pre", W, { "<pre>", "</pre>" } },
    { "SpeedButton122", "<small>", "Small", W, { "<small>", "</small>" } },
    { "SpeedButton123", "<big>", "Big", W, { "<big>", "</big>" } },
    { "SpeedButton124", "Teletype", "tt", W, { "<tt>", "</tt>" } },
};

// The scripts are raw strings, so the compiler leaves their backslashes alone: decodeSnippet later
// turns backslash-n and backslash-t into a line break and a tab, while a backslash before a quote
// stays in the script, where JavaScript needs it. The ~ in the delimiter is required because
// several texts contain a closing parenthesis followed by a quote, which would end a plain raw
// string. Neighbouring literals join into one text unless a comma parts them; in "Pop up" the
// three commas between its texts make the four pieces, and losing one would merge two of them.
constexpr SnippetCommand kJavaScript[] = {
    { "SpeedButton26", "Detection du navigateur", "Nav", A,
        { R"~(<script type="text/javascript">\n<!--\ndocument.write("Votre navigateur est : " + navigator.appName + " " + navigator.appVersion);\n// -->\n</script>)~" } },
    { "SpeedButton27", "Anti-cadre", "Cadre", A,
        { R"~(<script type="text/javascript">\n<!--\nif (top.frames.length!=0) top.location=self.document.location;\n//-->\n</script>)~" } },
    { "SpeedButton28", "Date de dernière modification", "Modif", A,
        { R"~(<script type="text/javascript">\n<!--\n\ndocument.write("Dernière modification effectué le : " + document.lastModified)\n// -->\n</script>)~" } },
    { "SpeedButton29", "Url de la page en cours", "Url", A,
        { R"~(<script type="text/javascript">\n<!--\ndocument.write("Cette page est située à l'adresse : " + document.location);\n// -->\n</script>)~" } },
    { "SpeedButton30", "Anti-intrusion", "Accès", A,
        { R"~(<script type="text/javascript">\n<!--\n)~"
          R"~(// Remplacez "motdepasse" par votre mot de passe\n)~"
          R"~(var motDePasse = "motdepasse";\n)~"
          R"~(// Page ouverte quand le mot de passe est juste\n)~"
          R"~(var pageProtegee = "http://www.example.com/page_protegee.htm";\n)~"
          R"~(// Page ouverte après le dernier essai manqué\n)~"
          R"~(var pageErreur = "http://www.example.com/erreur.htm";\n)~"
          R"~(// Nombre d'essais permis\n)~"
          R"~(var essaisMax = 3;\n\n)~"
          R"~(for (var essai = 1; essai <= essaisMax; essai++) {\n)~"
          R"~(\tvar reponse = prompt("Mot de passe (essai " + essai + " sur " + essaisMax + ") :", "");\n)~"
          R"~(\tif (reponse == motDePasse) {\n)~"
          R"~(\t\twindow.location = pageProtegee;\n)~"
          R"~(\t\tbreak;\n)~"
          R"~(\t}\n)~"
          R"~(\tif (essai < essaisMax)\n)~"
          R"~(\t\talert("Le mot de passe est incorrect.");\n)~"
          R"~(\telse\n)~"
          R"~(\t\twindow.location = pageErreur;\n)~"
          R"~(}\n//-->\n</script>)~" } },
    // "Pop up" goes in as four pieces: the first function, the second one and the end of the script,
    // the opening of the example link, its text.
    { "SpeedButton31", "Pop up", "Pop", SnippetForm::Pieces,
        { R"~(<script type="text/javascript">\n<!--\n)~"
          R"~(var fenetreNote = null;\n\n)~"
          R"~(function afficheNote(message, couleurFond, fond, couleurTexte, typePolice, tailleCaracteres)\n{\n)~"
          R"~(\tfenetreNote = window.open("", "Note", "width=250,height=100,toolbar=no,location=no,directories=no,status=no,scrollbars=no,resizable=yes");\n)~"
          R"~(\tfenetreNote.document.open();\n)~"
          R"~(\tfenetreNote.document.write("<html><head><title>" + message + "</title></head>");\n)~"
          R"~(\tfenetreNote.document.write("<body background=\"" + fond + "\" bgcolor=\"" + couleurFond + "\">");\n)~"
          R"~(\tfenetreNote.document.write("<div align=\"center\"><font face=\"" + typePolice + "\" size=\"" + tailleCaracteres + "\" color=\"" + couleurTexte + "\">" + message + "</font></div>");\n)~"
          R"~(\tfenetreNote.document.write("</body></html>");\n)~"
          R"~(\tfenetreNote.document.close();\n}\n)~",
            R"~(\nfunction fermerNote()\n{\n)~"
            R"~(\tif (fenetreNote != null && !fenetreNote.closed)\n)~"
            R"~(\t\tfenetreNote.close();\n}\n//-->\n</script>\n\n\n)~",
            R"~(<a href="http://www.example.com/" onMouseOver="afficheNote('Taper votre texte ici.','blue','','#FFFFFF','VAG Rundschrift D',4)" onClick="fermerNote()">)~",
            R"~(Titre du lien</a>)~" } },
    { "SpeedButton32", "Description de lien", "Desc", A,
        { R"~(<script type="text/javascript">\n)~"
          R"~(function description(texte)\n{\n\twindow.status = texte;\n\treturn true;\n}\n\n)~"
          R"~(function effaceetat()\n{\n\twindow.status = "";\n}\n</script>\n\n)~"
          R"~(<a href="http://www.example.com/"\n)~"
          R"~(onMouseOver="description('Description du lien'); return true;"\n)~"
          R"~(onMouseOut="effaceetat();">Titre du lien</a>)~" } },
    { "SpeedButton33", "<noscript></noscript>", "NoS", A, { "<noscript></noscript>" } },
    { "SpeedButton34", "Résolution d'écran", "Réso", A,
        { R"~(<script type="text/javascript">\ndocument.write("Votre resolution et de : " + screen.width + " x " + screen.height);\n</script>)~" } },
    { "SpeedButton40", "Retour", "<<", A, { R"~(<a href="javascript:history.back()">Retour</a>)~" } },
    { "SpeedButton42", "Actualiser", "Actu", A, { R"~(<a href="javascript:location.reload()">Actualiser</a>)~" } },
    { "SpeedButton41", "Suivant", ">>", A, { R"~(<a href="javascript:history.forward()">Suivant</a>)~" } },
    { "SpeedButton60", "Affiche la derniere page visitée", "Préc", A,
        { R"~(<script type="text/javascript">\nif(document.referrer!= ""){\ndocument.write("Vous venez de <a href=\"" + document.referrer + "\">" + document.referrer + " </a>,Bienvenue!")\n}\n</script>)~" } },
    { "SpeedButton61", "Protection de page par un mot de passe", "Mdp", A,
        { R"~(<form name="pswdForm">\n)~"
          R"~(<p align="left"><input type="password" name="pswd" size="24" maxlength="40">\n)~"
          R"~(<input type="button" value="Ok" onClick="checkPswd('.html')"></p>\n)~"
          R"~(</form>\n)~"
          R"~(<SCRIPT type="text/javascript">\n<!--\n)~"
          R"~(function checkPswd(ext)\n{\n)~"
          R"~(\tvar mot = document.pswdForm.pswd.value;\n)~"
          R"~(\tif (mot == "")\n\t\talert('Mot de passe invalide.');\n)~"
          R"~(\telse\n\t\tlocation.href = mot + ext;\n}\n)~"
          R"~(//-->\n</SCRIPT>)~" } },
    { "SpeedButton62", "Informations sur le navigateur", "Info", A,
        { R"~(<SCRIPT type="text/javascript">\n)~"
          R"~(document.write("<li><b>Nom de code :</b> " + navigator.appCodeName + "</li>");\n)~"
          R"~(document.write("<li><b>Nom de l'application :</b> " + navigator.appName + "</li>");\n)~"
          R"~(document.write("<li><b>Num&eacute;ro de version :</b> " + navigator.appVersion + "</li>");\n)~"
          R"~(document.write("<li><b>&#171; User Agent &#187; :</b> " + navigator.userAgent + "</li>");\n)~"
          R"~(document.write("<li><b>Langue :</b> " + navigator.language + "</li>");\n)~"
          R"~(document.write("<li><b>Plate-forme :</b> " + navigator.platform + "</li>");\n)~"
          R"~(</SCRIPT>)~" } },
    { "SpeedButton116", "Redirige le visiteur en fonction du navigateur", "Redir", A,
        { R"~(<script type="text/javascript">\n)~"
          R"~(var cible;\n)~"
          R"~(if (navigator.appName == "Microsoft Internet Explorer")\n)~"
          R"~(\tcible = "http://www.example.com/ie.htm"; //url pour  Microsoft Internet Explorer\n)~"
          R"~(else\n)~"
          R"~(\tcible = "http://www.example.com/ns.htm"; //Url pour Netscape\n)~"
          R"~(window.location = cible;\n</script>)~" } },
    { "SpeedButton120", "Optimise la taille de la page en fonction de la resolution d'ecran", "Plein", A,
        { R"~(<script type="text/javascript">\n<!--\n\nself.moveTo(0,0)\nself.resizeTo(screen.availWidth,screen.availHeight)\n\n//-->\n</script>)~" } },
    { "SpeedButton121", "Affiche la date et l'heure sans formatage", "D+H", A,
        { R"~(<SCRIPT type="text/javascript">\n<!--\n\tvar dte=new Date;\n\tdocument.write(dte);\n\n//-->\n</SCRIPT>)~" } },
    { "SpeedButton132", "Menu déroulant de navigation", "Menu", A,
        { R"~(<script type="text/javascript">\n<!--\n)~"
          R"~(function navigation(NomFormulaire)\n{\n)~"
          R"~(\tvar adresse = NomFormulaire.options[NomFormulaire.selectedIndex].value;\n)~"
          R"~(\tif (adresse != "Vide")\n\t\twindow.location = adresse;\n}\n)~"
          R"~(//-->\n</script>\n\n)~"
          R"~(<form name="formulaire" method="POST">\n)~"
          R"~(<select size="1" name="url" onChange="navigation(this)">\n)~"
          R"~(\t<option value="Vide">Navigation</option>\n)~"
          R"~(\t<option value="Vide"></option>\n)~"
          R"~(\t<option value="http://site1.example.com/">Site 1</option>\n)~"
          R"~(\t<option value="http://site2.example.com/">Site 2</option>\n)~"
          R"~(\t<option value="http://site3.example.com/">Site 3</option>\n)~"
          R"~(\t<option value="http://site4.example.com/">Site 4</option>\n)~"
          R"~(</select>)~" } },
    { "SpeedButton149", "Bouton droit desactivé", "Droit", A,
        { R"~(<script type="text/javascript">\n<!--\n)~"
          R"~(function BoutonDroit()\n{\n)~"
          R"~(\tif (event.button == 2 || event.button == 3 || event.button == 4)\n)~"
          R"~(\t\talert("Le bouton droit de la souris à été desactivé");\n}\n)~"
          R"~(document.onmousedown = BoutonDroit;\n)~"
          R"~(//-->\n</script>)~" } },
    { "SpeedButton153", "Affichage de la date", "Date", A,
        { R"~(<SCRIPT type="text/javascript">\n<!--\n)~"
          R"~(var jours = new Array("Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi");\n)~"
          R"~(var mois = new Array("janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre");\n)~"
          R"~(var maintenant = new Date();\n)~"
          R"~(var annee = maintenant.getYear();\n)~"
          R"~(if (annee < 2000)\n\tannee = annee + 1900;\n)~"
          R"~(document.write(jours[maintenant.getDay()] + " " + maintenant.getDate() + " " + mois[maintenant.getMonth()] + " " + annee);\n)~"
          R"~(//-->\n</SCRIPT>)~" } },
};

// All rows append a complete element, with its closing tag where it has one, so they need no
// second text. Three line breaks in a row leave two empty lines: the "Form" text decodes to its
// opening tag, two empty lines for the fields and the closing tag.
constexpr SnippetCommand kFormulaire[] = {
    { "SpeedButton20", "Balise de formulaire", "Form", A, { R"~(<form method="POST" action="">\n\n\n</form>)~" } },
    { "SpeedButton21", "Zone de texte", "Txt", A, { R"~(<input type="text" name="nom" size="20">)~" } },
    { "SpeedButton22", "Zone de saisie", "Zone", A, { R"~(<textarea rows="2" name="tnom" cols="20"></textarea>)~" } },
    { "SpeedButton53", "Zone de mot de passe", "***", A, { R"~(<input name="" type="password" value="">)~" } },
    { "SpeedButton52", "Parcourir un fichier", "Fich", A, { R"~(<input type="file" value="">)~" } },
    { "SpeedButton23", "Bouton radio", "(o)", A, { R"~(<input type="radio" value="V1" checked name="rnom">)~" } },
    { "SpeedButton24", "Case à cocher", "[x]", A, { R"~(<input type="checkbox" name="C1" value="ON" checked>)~" } },
    { "SpeedButton39", "Menu déroulant", "Menu", A,
        { R"~(<select size="1" name="combo">\n<option></option>\n</select>)~" } },
    { "SpeedButton25", "Bouton d'action", "Btn", A, { R"~(<input type="button" value="Bouton" name="bnom">)~" } },
    { "SpeedButton55", "Bouton de soumission", "Envoi", A, { R"~(<input type="submit" value="">)~" } },
    { "SpeedButton56", "Bouton reset", "Reset", A, { R"~(<input type="reset" value="">)~" } },
    { "SpeedButton51", "Image", "Img", A, { R"~(<input name="img" type="image" src="" border="0">)~" } },
    { "SpeedButton54", "Champs caché", "Caché", A, { R"~(<input name="" type="hidden" value="">)~" } },
    { "SpeedButton79", "Label", "Label", A, { "<label></label>" } },
};

// The "Tbl" text decodes to five lines: the table tag, a row tag indented by three spaces, a cell
// indented by one tab, then the closing row and table tags. The spaces are real ones in the
// literal; only the tab and the line breaks are escapes.
constexpr SnippetCommand kTableau[] = {
    { "SpeedButton75", "Inseré un tableau", "Tbl", A,
        { R"~(<table border="1" bgcolor="" width="">\n   <tr>\n\t<td width=""></td>\n   </tr>\n</table>)~" } },
    { "SpeedButton76", "Colonne", "Tr", A, { R"~(<tr>\n\n</tr>)~" } },
    { "SpeedButton77", "Ligne", "Td", A, { R"~(<td width=""></td>)~" } },
    { "SpeedButton78", "Cellule d'en-tête", "Th", A, { "<th></th>" } },
    { "SpeedButton128", "Caption", "Cp", A, { "<caption></caption>" } },
};

// Texts without quotes or escapes are plain literals, the others raw ones, and both kinds pass
// through decodeSnippet. A line break written in a plain literal would already be a real one when
// it gets there and would be copied unchanged, so either kind gives the same result.
constexpr SnippetCommand kCadres[] = {
    { "SpeedButton92", "<frame>", "Fra", A, { R"~(<frame name="" src="">)~" } },
    { "SpeedButton93", "<frameset>", "Set", A, { "<frameset></frameset>" } },
    { "SpeedButton94", "<iframe>", "If", A, { R"~(<iframe src=""></iframe>)~" } },
    { "SpeedButton95", "<noframe>", "NF", A, { "<noframes></noframes>" } },
    { "SpeedButton96", "Cible", "Base", A, { R"~(<base href="" target="">)~" } },
};

// Each heading level appears in both texts of its row, and nothing compares the two, so a changed
// level has to be changed on both sides.
constexpr SnippetCommand kTitre[] = {
    { "SpeedButton66", "<H1>", "H1", W, { "<H1>", "</H1>" } },
    { "SpeedButton67", "<H2>", "H2", W, { "<H2>", "</H2>" } },
    { "SpeedButton68", "<H3>", "H3", W, { "<H3>", "</H3>" } },
    { "SpeedButton69", "<H4>", "H4", W, { "<H4>", "</H4>" } },
    { "SpeedButton70", "<H5>", "H5", W, { "<H5>", "</H5>" } },
    { "SpeedButton71", "<H6>", "H6", W, { "<H6>", "</H6>" } },
};

// The first four rows append a whole list of three lines, with one empty item indented by a tab,
// and differ only in the kind of list. The last row is a wrap, for adding single items to a list
// that is already there.
constexpr SnippetCommand kListe[] = {
    { "SpeedButton57", "Liste à puce", "•", A, { R"~(<ul>\n\t<li></li>\n</ul>)~" } },
    { "SpeedButton58", "Liste numerotée", "1.", A, { R"~(<ol type="1">\n\t<li></li>\n</ol>)~" } },
    { "SpeedButton59", "Liste alphabétique", "A.", A, { R"~(<ol type="A">\n\t<li></li>\n</ol>)~" } },
    { "SpeedButton91", "Chiffre romain", "I.", A, { R"~(<ol type="I">\n\t<li></li>\n</ol>)~" } },
    { "SpeedButton63", "Ajouter balise <li>", "Li", W, { "<li>", "</li>" } },
};

// Links that enclose a text are wraps, with the whole opening tag, its empty address included, as
// the first part; rows that bring their own content, or have none, are appends. "css" is the one
// button name in these tables that does not follow the SpeedButton pattern, and findCommand needs
// it in exactly this form.
constexpr SnippetCommand kLien[] = {
    { "SpeedButton43", "Lien image", "Img", A, { R"~(<a href=""><img border="0" src=""></a>)~" } },
    { "SpeedButton38", "Lien E-mail", "@", W, { R"~(<a href="mailto:">)~", "</a>" } },
    { "SpeedButton154", "Lien E-mail avec options", "@+", A,
        { R"~(<a href="mailto:contact@example.com?subject=sujet du message&body=corps du message">Contact</a>)~" } },
    { "SpeedButton17", "Lien texte", "A", W, { R"~(<a href="">)~", "</a>" } },
    { "SpeedButton109", "Lien interne", "#", W, { R"~(<a name="">)~", "</a>" } },
    { "css", "Lien vers des feuilles de style externes", "CSS", A,
        { R"~(<link rel="StyleSheet" type="text/css" href="">)~" } },
};

// Attributes use double quotes and the script inside them single ones, so that neither has to be
// escaped; a changed text must keep to this. The "Style" row appends a bare attribute, which only
// has meaning inside a tag.
constexpr SnippetCommand kExplorer[] = {
    { "SpeedButton44", "Défilement horizontal d'un texte", "Défil", W, { "<marquee>", "</marquee>" } },
    { "SpeedButton45", "Mettre le site dans les favoris", "Fav", A,
        { R"~(<a href="javascript:window.external.addfavorite('http://www.example.com/','Nom de votre site')">Ajouter aux favoris</a>)~" } },
    { "SpeedButton46", "Mettre le site en page d'accueil", "Accueil", A,
        { R"~(<a href="#" onClick="this.style.behavior='url(#default#homepage)';this.setHomePage('http://www.example.com/');">Ajouter en page de démarrage</a>)~" } },
    { "SpeedButton47", "Son", "Son", A, { R"~(<bgsound src="fichiers.mid" loop="infinite">)~" } },
    { "SpeedButton64", "Acronyme", "Acr", W, { R"~(<ACRONYM TITLE="">)~", "</ACRONYM>" } },
    { "SpeedButton65", "<div>", "Div", A, { R"~(<DIV ID="calque1">Calque</DIV>)~" } },
    { "SpeedButton127", "Style", "Style", A, { R"~(style="")~" } },
};

// Labels may repeat from page to page: "B" is also the bold button of kHtml, and "Son" is also in
// kExplorer. Commands are told apart by their first string alone, so that is the one that must
// stay unique. Tags without a closing half are appends here.
constexpr SnippetCommand kNetscape[] = {
    { "SpeedButton48", "Clignotement de texte", "B", W, { "<blink>", "</blink>" } },
    { "SpeedButton49", "Son", "Son", A,
        { R"~(<embed src="fichier.mid" hidden="true" border="0" width="20" height="20" autostart="true" loop="true">)~" } },
    { "SpeedButton100", "<nobr>", "NB", W, { "<nobr>", "</nobr>" } },
    { "SpeedButton114", "<isindex>", "Is", A, { "<isindex>" } },
    { "SpeedButton113", "<wbr>", "Wbr", A, { "<wbr>" } },
    { "SpeedButton130", "Espacement", "Esp", A, { R"~(<spacer type="block" width=5 height=5 align="bottom">)~" } },
};

// In the "Flash" row the file name and the 32 by 32 size stand twice, once in the outer object and
// once in the embed nested in it, so a changed default has to be changed in both. The last two
// rows append bare brackets, to be completed by hand.
constexpr SnippetCommand kAutres[] = {
    { "SpeedButton72", "", "CSS", A, { R"~(<style type="text/css">\n\n</style>)~" } },
    { "SpeedButton98", "Applet java", "J", A, { R"~(<applet code="">\n</applet>)~" } },
    { "SpeedButton104", "Paramétre", "Param", A, { R"~(<param name="" value="">)~" } },
    { "SpeedButton101", "Contrôle ActiveX", "ActiveX", A,
        { R"~(<object id="" classid="" width="" height="" data=""></object>)~" } },
    { "SpeedButton102", "Fichier Macromedia Flash", "Flash", A,
        { R"~(<object classid="clsid:D27CDB6E-AE6D-11cf-96B8-444553540000" codebase="http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#3,0,0,0" width="32" height="32">\n)~"
          R"~(\t<param name="src" value="fichier_flash.swf">\n)~"
          R"~(\t<param name="quality" value="high">\n)~"
          R"~(\t<embed src="fichier_flash.swf" type="application/x-shockwave-flash" width="32" height="32" pluginspage="http://www.macromedia.com/go/getflashplayer">\n)~"
          R"~(\t</embed>\n)~"
          R"~(</object>)~" } },
    { "SpeedButton103", "Fichier Macromedia Shockwave", "Shock", A,
        { R"~(<object classid="clsid:D27CDB6E-AE6D-11cf-96B8-444553540000" codebase="http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#3,0,0,0" width="32" height="32">\n)~"
          R"~(\t<param name="src" value="fichier_flash.swf">\n)~"
          R"~(\t<embed src="fichier_flash.swf" type="application/x-shockwave-flash" width="32" height="32" pluginspage="http://www.macromedia.com/go/getflashplayer">\n)~"
          R"~(\t</embed>\n)~"
          R"~(</object>)~" } },
    { "SpeedButton129", "Image Map", "Map", A,
        { R"~(<MAP NAME="">\n\t<AREA SHAPE="" HREF="" COORDS="" ALT="">\n</MAP>)~" } },
    { "SpeedButton73", "Balise de début", "< >", A, { "<>" } },
    { "SpeedButton74", "Balise de fin", "</ >", A, { "</>" } },
};

// Fourteen rows, as many as pageorder::kPages, a separate constant of the same name that does not
// follow this table by itself. The three strings of a row are not interchangeable: one row has
// "Cadre", "Cadres", "Cadre" and another "JavaScript", "JavaScript", "Javascript", so each must be
// kept as it is written. Eleven pages get their buttons from the arrays above, which therefore
// have to be defined first; the font, entity and custom pages have none, and findCommand finds
// nothing in them.
constexpr ToolbarPage kPages[] = {
    { "Html", "Html", "Html", true, PageContent::Buttons, kHtml },
    { "JavaScript", "JavaScript", "Javascript", true, PageContent::Buttons, kJavaScript },
    { "Formulaire", "Formulaire", "Formulaire", false, PageContent::Buttons, kFormulaire },
    { "Cellule", "Tableau", "Tableau", false, PageContent::Buttons, kTableau },
    { "Cadre", "Cadres", "Cadre", false, PageContent::Buttons, kCadres },
    { "Headers", "Titre", "Titre", false, PageContent::Buttons, kTitre },
    { "ft", "Font", "Font", true, PageContent::FontBuilder, {} },
    { "Liste", "Liste", "Liste", false, PageContent::Buttons, kListe },
    { "Lien", "Lien", "Lien", false, PageContent::Buttons, kLien },
    { "iexplo", "I-Explorer", "I-Explorer", false, PageContent::Buttons, kExplorer },
    { "Netscape", "Netscape", "Netscape", false, PageContent::Buttons, kNetscape },
    { "Caractere", "Caractères", "Caractère", false, PageContent::Entities, {} },
    { "Autres", "Autres", "Autres", false, PageContent::Buttons, kAutres },
    { "perso", "Personnalisation", "Personnalisation", true, PageContent::CustomButtons, {} },
};

// The third string names the menu a submenu hangs from. "IfElse1" stands before "If1" and
// "IfElse2", which hang from it, so a walk from top to bottom meets a parent before its children;
// keep that order when adding rows. "Balises1" and "Instruction1" appear only as parents and have
// no row here. Titles may repeat, as "If...Else" does at two levels, but the names may not, since
// rows refer to each other by them.
constexpr SnippetSubmenu kSubmenus[] = {
    { "Asp1", "Asp", "Balises1" },
    { "Php1", "Php", "Balises1" },
    { "For1", "For", "Instruction1" },
    { "IfElse1", "If...Else", "Instruction1" },
    { "If1", "If", "IfElse1" },
    { "IfElse2", "If...Else", "IfElse1" },
    { "While1", "While", "Instruction1" },
    { "DoWhile1", "Do...While", "Instruction1" },
    { "Switch1", "Switch", "Instruction1" },
    { "Fonction1", "Fonction", "Instruction1" },
};

// The first string is the name of the parent menu, the second the shortcut, empty for none. Rows
// of one parent need not be adjacent: those of "Balises1" stand on both sides of the "Php1" ones.
// Each shortcut is used once; Qt treats a sequence shared by two active actions as ambiguous and
// triggers neither. The comment rows are wraps: "CommentaireBloc1" has a line break inside each
// half, which puts its delimiters on lines of their own, while "//", "#" and the apostrophe have
// an empty closing half.
constexpr SnippetMenuItem kMenuItems[] = {
    { "Asp1", "",
        { "LanguageVbscript1", R"~(<%@ Language="Vbscript" %>)~", "", A, { R"~(<%@ Language="Vbscript" %>)~" } } },
    { "Asp1", "",
        { "LanguageJavascript1", R"~(<%@ Language="Javascript" %>)~", "", A,
            { R"~(<%@ Language="Javascript" %>)~" } } },
    { "Asp1", "",
        { "LanguageJScript1", R"~(<%@ Language="JScript" %>)~", "", A, { R"~(<%@ Language="JScript" %>)~" } } },
    { "Asp1", "Ctrl+Alt+A", { "BlocAsp1", "<%  %>", "", A, { R"~(<%\n\n\n%>)~" } } },
    { "Balises1", "Ctrl+H",
        { "Html2", "Html", "", A,
            { R"~(<html>\n<head>\n\t<title></title>\n</head>\n\n<body>\n\n\n</body>\n\n</html>)~" } } },
    { "Balises1", "Ctrl+J",
        { "JavaScript1", "JavaScript", "", A,
            { R"~(<script type="text/javascript">\n<!--\n\n\n//-->\n</script>)~" } } },
    { "Balises1", "Ctrl+Alt+J",
        { "JScript1", "JScript", "", A, { R"~(<script language="JScript">\n<!--\n\n\n//-->\n</script>)~" } } },
    { "Balises1", "Ctrl+Alt+S", { "Jsp1", "Jsp", "", A, { "<jsp:useBean  />" } } },
    { "Balises1", "Ctrl+L",
        { "LiveScript1", "LiveScript", "", A, { R"~(<script language="LiveScript">\n<!--\n\n\n//-->\n</script>)~" } } },
    { "Php1", "Ctrl+P", { "BlocPhp1", "<?   ?>", "", A, { R"~(<?\n\n\n?>)~" } } },
    { "Php1", "", { "BlocPhp2", "<?php   ?>", "", A, { R"~(<?php\n\n\n?>)~" } } },
    { "Balises1", "Ctrl+T", { "TCL1", "TCL", "", A, { R"~(<script language="tcl">\n<!--\n\n\n//-->\n</script>)~" } } },
    { "Balises1", "Ctrl+B",
        { "VbScript1", "VbScript", "", A, { R"~(<script language="vbscript">\n<!--\n\n\n//-->\n</script>)~" } } },

    { "Commentaires1", "", { "CommentaireBloc1", "/*  */", "", W, { R"~(/*\n)~", R"~(\n*/)~" } } },
    { "Commentaires1", "", { "CommentaireLigne1", "//", "", W, { "//", "" } } },
    { "Commentaires1", "", { "CommentaireHtml1", "<!--  -->", "", W, { "<!-- ", " -->" } } },
    { "Commentaires1", "", { "CommentaireJsp1", "<%--  -->", "", W, { "<%-- ", " -->" } } },
    { "Commentaires1", "", { "CommentaireDiese1", "#", "", W, { "#", "" } } },
    { "Commentaires1", "", { "CommentaireApostrophe1", "'", "", W, { "'", "" } } },

    { "For1", "", { "ForPhp1", "Php/Javascript", "", A, { R"~(for( ; ; ){\n\n})~" } } },
    { "For1", "", { "ForAsp1", "Asp/Vbscript", "", A, { R"~(For  To \n\nNext)~" } } },
    { "If1", "", { "IfPhp1", "Php/Javascript", "", A, { R"~(if(  ){\n\n})~" } } },
    { "If1", "", { "IfAsp1", "Asp/Vbscript", "", A, { R"~(If  then  \n\nEnd If)~" } } },
    { "If1", "", { "IfCfml1", "Cfml", "", A, { R"~(<cfif>\n\n</cfif>)~" } } },
    { "IfElse2", "", { "IfElsePhp1", "Php/Javascript", "", A, { R"~(if(   ){\n\n}\nelse{\n\n})~" } } },
    { "IfElse2", "", { "IfElseAsp1", "Asp/Vbscript", "", A, { R"~(If  Then\n\nElse\n\nEnd If)~" } } },
    { "IfElse2", "", { "IfElseCfml1", "Cfml", "", A, { R"~(<cfif>\n<cfelse>\n</cfif>)~" } } },
    { "While1", "", { "WhilePhp1", "Php/Javascript", "", A, { R"~(while( ){\n\n})~" } } },
    { "While1", "", { "WhileAsp1", "Asp/Vbscript", "", A, { R"~(While  \n\n\nWend)~" } } },
    { "DoWhile1", "", { "DoWhilePhp1", "Php/Javascript", "", A, { R"~(do\n{\n\n}\nwhile(   );)~" } } },
    { "DoWhile1", "", { "DoWhileAsp1", "Asp/Vbscript", "", A, { R"~(Do\n\n\nLoop Until)~" } } },
    { "Switch1", "",
        { "SwitchPhp1", "Php/Javascript", "", A,
            { R"~(switch () \n{\n\n\tcase :\n\n\tbreak;\n\n\tdefault :\n\n\tbreak;\n})~" } } },
    { "Switch1", "",
        { "SwitchAsp1", "Asp/Vbscript", "", A, { R"~(SELECT CASE\n\nCASE\n\nCASE ELSE\n\nEND SELECT)~" } } },
    { "Switch1", "", { "SwitchCfml1", "Cfml", "", A, { R"~(<cfswitch expression=""></cfswitch>)~" } } },
    { "Fonction1", "", { "FonctionPhp1", "Php/Javascript", "", A, { R"~(function () {\n\n\n})~" } } },
    { "Fonction1", "", { "FonctionAsp1", "Asp/Vbscript", "", A, { R"~(FUNCTION ()\n\nEND FUNCTION)~" } } },
};

// The entities of the "Caractères" page; the list shows the character, except "_" for the no-break
// space, "-" for the soft hyphen and "tm" for the trade mark, which would otherwise look blank or odd.
constexpr CharacterEntity kEntities[] = {
    { "\"", "&quot;" },
    { "&", "&amp;" },
    { "<", "&lt;" },
    { ">", "&gt;" },
    { "_", "&nbsp;" },
    { "¡", "&iexcl;" },
    { "¢", "&cent;" },
    { "£", "&pound;" },
    { "¤", "&curren;" },
    { "¥", "&yen;" },
    { "¦", "&brvbar;" },
    { "§", "&sect;" },
    { "¨", "&uml;" },
    { "©", "&copy;" },
    { "ª", "&ordf;" },
    { "¬", "&not;" },
    { "-", "&shy;" },
    { "®", "&reg;" },
    { "¯", "&macr;" },
    { "°", "&deg;" },
    { "±", "&plusmn;" },
    { "²", "&sup2;" },
    { "³", "&sup3;" },
    { "´", "&acute;" },
    { "µ", "&micro;" },
    { "¶", "&para;" },
    { "·", "&middot;" },
    { "¸", "&cedil;" },
    { "¹", "&sup1;" },
    { "º", "&ordm;" },
    { "«", "&laquo;" },
    { "»", "&raquo;" },
    { "¼", "&frac14;" },
    { "½", "&frac12;" },
    { "¾", "&frac34;" },
    { "¿", "&iquest;" },
    { "À", "&Agrave;" },
    { "Á", "&Aacute;" },
    { "Â", "&Acirc;" },
    { "Ã", "&Atilde;" },
    { "Ä", "&Auml;" },
    { "Å", "&Aring;" },
    { "Æ", "&AElig;" },
    { "Ç", "&Ccedil;" },
    { "È", "&Egrave;" },
    { "É", "&Eacute;" },
    { "Ê", "&Ecirc;" },
    { "Ë", "&Euml;" },
    { "Ì", "&Igrave;" },
    { "Í", "&Iacute;" },
    { "Î", "&Icirc;" },
    { "Ï", "&Iuml;" },
    { "Ð", "&ETH;" },
    { "Ñ", "&Ntilde;" },
    { "Ò", "&Ograve;" },
    { "Ó", "&Oacute;" },
    { "Ô", "&Ocirc;" },
    { "Õ", "&Otilde;" },
    { "Ö", "&Ouml;" },
    { "×", "&times;" },
    { "Ø", "&Oslash;" },
    { "Ù", "&Ugrave;" },
    { "Ú", "&Uacute;" },
    { "Û", "&Ucirc;" },
    { "Ü", "&Uuml;" },
    { "Ý", "&Yacute;" },
    { "Þ", "&THORN;" },
    { "ß", "&szlig;" },
    { "à", "&agrave;" },
    { "á", "&aacute;" },
    { "â", "&acirc;" },
    { "ã", "&atilde;" },
    { "ä", "&auml;" },
    { "å", "&aring;" },
    { "æ", "&aelig;" },
    { "ç", "&ccedil;" },
    { "è", "&egrave;" },
    { "é", "&eacute;" },
    { "ê", "&ecirc;" },
    { "ë", "&euml;" },
    { "ì", "&igrave;" },
    { "í", "&iacute;" },
    { "î", "&icirc;" },
    { "ï", "&iuml;" },
    { "ð", "&eth;" },
    { "ñ", "&ntilde;" },
    { "ò", "&ograve;" },
    { "ó", "&oacute;" },
    { "ô", "&ocirc;" },
    { "õ", "&otilde;" },
    { "ö", "&ouml;" },
    { "÷", "&divide;" },
    { "ø", "&oslash;" },
    { "ù", "&ugrave;" },
    { "ú", "&uacute;" },
    { "û", "&ucirc;" },
    { "ü", "&uuml;" },
    { "ý", "&yacute;" },
    { "þ", "&thorn;" },
    { "ÿ", "&yuml;" },
    { "‘", "&lsquo;" },
    { "’", "&rsquo;" },
    { "€", "&euro;" },
    { "tm", "&trade;" },
};

} // namespace

// The span refers straight to the static table, so it stays valid for the whole run and has
// nothing to free. Its length comes from the array, so a new row needs no count changed here.
std::span<const ToolbarPage> toolbarPages()
{
    return kPages;
}

// Each item carries its command inside it, ready for run, and the name of its parent, which may be
// a submenu from submenus() or a menu that neither table defines, such as "Commentaires1".
std::span<const SnippetMenuItem> menuItems()
{
    return kMenuItems;
}

// These rows only describe the nesting and hold no texts to insert.
std::span<const SnippetSubmenu> submenus()
{
    return kSubmenus;
}

// Each pair is the text to show and the entity to write. The shown text is not a key: "-" stands
// for the soft hyphen, and "tm" is two characters long.
std::span<const CharacterEntity> characterEntities()
{
    return kEntities;
}

// Turns the two-character escapes for line break and tab into the real characters and copies
// everything else. For example, the four characters a, backslash, n, b become three: a, a line
// break, b. A doubled backslash is no escape: in backslash, backslash, n the first is copied and
// the other two still become a line break, so a snippet cannot contain a literal backslash-n. A
// null text gives an empty string.
QString decodeSnippet(const char *text)
{
    // The texts hold accented letters and arrows, so they are read as UTF-8 before the scan, which
    // then goes by QChar and not by byte.
    const QString written = QString::fromUtf8(text);
    QString decoded;
    // An escape shrinks two characters to one and nothing grows, so this space is enough for the
    // whole result.
    decoded.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QChar c = written.at(i);
        // After the last character `next` is a null QChar, which matches neither letter, so a
        // backslash at the very end is copied as it is.
        const QChar next = i + 1 < written.size() ? written.at(i + 1) : QChar();
        // Any other pair falls through to the copy: in the scripts a backslash before a quote
        // stays, and the quote follows on the next pass.
        if (c == QLatin1Char('\\') && (next == QLatin1Char('n') || next == QLatin1Char('t'))) {
            decoded += next == QLatin1Char('n') ? QLatin1Char('\n') : QLatin1Char('\t');
            // Steps over the letter of the escape, which would otherwise be copied after the line
            // break or tab.
            ++i;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

// Searches the toolbar pages first, in table order, then the menu items, and returns the first
// match. A name used twice would hide the later command, so names must be unique across both sets
// of tables. The pointer leads into the static tables: it stays valid and must not be deleted.
const SnippetCommand *findCommand(const QString &name)
{
    for (const ToolbarPage &page : kPages) {
        // Both loops go by reference, because the address returned has to be that of the table's
        // own row; a copy would be gone once the function returns.
        for (const SnippetCommand &command : page.buttons) {
            // The comparison is exact and minds case: "css" is found, "CSS" is not, although that
            // is the label of the same button.
            if (name == QLatin1String(command.name))
                return &command;
        }
    }
    for (const SnippetMenuItem &item : kMenuItems) {
        if (name == QLatin1String(item.command.name))
            return &item.command;
    }
    // Null means that no table has the name. run takes a reference, so a caller has to test for
    // null first.
    return nullptr;
}

// Carries out one command on `editor`, which is handed on to append or wrap untested. Decoding
// happens here, on each run, so callers pass commands just as the tables hold them.
void run(const SnippetCommand &command, Editor *editor)
{
    switch (command.form) {
    case SnippetForm::Append:
        append(editor, decodeSnippet(command.texts[0]));
        break;
    case SnippetForm::Wrap:
        // Both halves are decoded separately, so an escape cannot be split between the end of one
        // and the start of the other.
        wrap(editor, decodeSnippet(command.texts[0]), decodeSnippet(command.texts[1]));
        break;
    case SnippetForm::Pieces:
        // The pieces go in one append at a time, in table order, which for "Pop up" puts the
        // script before the link that calls its functions.
        for (const char *piece : command.texts) {
            // A command may have fewer pieces than `texts` has places; the places left over are
            // null and are skipped.
            if (piece)
                append(editor, decodeSnippet(piece));
        }
        break;
    }
}

} // namespace kestrava::snippets
