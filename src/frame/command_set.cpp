/*
 * Builds the window's menus, commands and toolbar buttons from three constant tables. The
 * constructor first makes the menus and the actions, keyed by name, then walks the placement table
 * and resolves each name to one of them, so both must exist before anything is placed. One action
 * serves every place that shows a command, which keeps its text, checked state and handler the
 * same everywhere. Behaviour is attached afterwards by name through bind.
 */
#include "frame/command_set.h"

#include "frame/icon_on_first_use.h"
#include "frame/themed_icon.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace kestrava {
namespace {

// Bits that can be combined. Checked is only the starting state and makes nothing checkable by
// itself, so the rows pair it with Checkable or Radio.
enum Flags { Plain = 0, Checkable = 1, Checked = 2, Radio = 4 };

// The constructor reads the first character of the shortcut, group and icon to see whether they
// are set, so a field without a value must be "" and not a null pointer.
struct CommandRow
{
    // The key for bind and for the placement table. It must be unique, since a second row with the
    // same name would replace the first in the lookup.
    const char *name;
    // UTF-8, with "&" before the access key. Captions may repeat, as in the several "Triée" rows;
    // the name tells such commands apart.
    const char *text;
    const char *shortcut;
    int flags;
    // Rows with the same group name exclude each other: "onglets" ties three rows together and
    // "menus" two, and one row in each starts checked.
    const char *group; // radio group
    const char *icon; // themed icon name
};

// A row holds one shortcut, so closing by Ctrl+F4 and by Ctrl+W takes two commands, Fermer1 and
// FermerW, each bound on its own. Shortcuts must differ from row to row, because Qt treats one
// shared by two enabled actions of a window as ambiguous and triggers neither. A new command needs
// a row here to exist and an entry in kPlaces to be visible.
constexpr CommandRow kCommands[] = {
    { "Nouveau1", "&Nouveau...", "Ctrl+N", Plain, "", "document-new" },
    { "SpeedButton1", "Nouveau fichier html", "", Plain, "", "text-html" },
    { "SpeedButton142", "Nouveau fichier", "", Plain, "", "document-new" },
    { "Autres1", "Autres...", "", Plain, "", "" },
    { "Ouvrir1", "&Ouvrir...", "Ctrl+O", Plain, "", "document-open" },
    { "Fichiersrecents", "Fichiers récents", "", Plain, "", "document-open-recent" },
    { "Viderlaliste1", "Vider la liste", "", Plain, "", "" },
    { "Convertirunfichiertexte1", "&Convertir un fichier texte...", "", Plain, "", "" },
    { "Insererunfichier1", "Insérer un fic&hier...", "", Plain, "", "insert-text" },
    { "Enregistrer1", "&Enregistrer", "Ctrl+S", Plain, "", "document-save" },
    { "Enregistrersous1", "Enregistrer &sous...", "", Plain, "", "document-save-as" },
    { "Toutenregistrer1", "&Tout enregistrer", "Ctrl+Shift+S", Plain, "", "document-save-all" },
    { "Fermer1", "&Fermer", "Ctrl+F4", Plain, "", "document-close" },
    { "FermerW", "Fermer", "Ctrl+W", Plain, "", "" },
    { "Toutfermer1", "To&ut fermer", "Ctrl+Shift+F4", Plain, "", "" },
    { "Gestiondesfichiers1", "&Gestion des fichiers...", "", Plain, "", "" },
    { "Quitter1", "&Quitter", "Ctrl+Alt+Q", Plain, "", "application-exit" },
    { "Annuler1", "&Annuler", "Ctrl+Z", Plain, "", "edit-undo" },
    { "Refaire1", "&Refaire", "Ctrl+Alt+Z", Plain, "", "edit-redo" },
    { "Couper1", "Couper", "Ctrl+X", Plain, "", "edit-cut" },
    { "Copier1", "Copier", "Ctrl+C", Plain, "", "edit-copy" },
    { "Coller1", "Coller", "Ctrl+V", Plain, "", "edit-paste" },
    { "Effacer1", "Supprimer", "Ctrl+Del", Plain, "", "edit-delete" },
    { "Toutslectionner1", "Tout sélectionner", "Ctrl+A", Plain, "", "edit-select-all" },
    { "SpeedButton133", "Historique du presse papier", "", Checkable, "", "go-down" },
    { "Date1", "&Date/Heure...", "", Plain, "", "" },
    { "Html2", "Html...", "", Plain, "", "text-html" },
    { "RTF1", "RTF...", "", Plain, "", "" },
    { "Imprimer1", "&Imprimer...", "Ctrl+Alt+P", Plain, "", "document-print" },
    { "Imprimer2", "Imprimer...", "", Plain, "", "document-print" },
    { "Codecouleur1", "&Code couleur", "", Checkable | Checked, "", "" },
    { "Lignesnumerotees1", "&Lignes numérotées", "", Checkable | Checked, "", "" },
    { "Ligneverticale1", "Ligne &verticale", "", Checkable | Checked, "", "" },
    { "Pleinecran1", "&Plein écran", "", Checkable, "", "" },
    { "Explorateurdefichiers1", "&Explorateur de fichiers", "", Checkable | Checked, "", "" },
    { "barreStandard", "Standard", "", Checkable | Checked, "", "" },
    { "barreEdition", "Edition", "", Checkable | Checked, "", "" },
    { "barreCode", "Code", "", Checkable | Checked, "", "" },
    { "Classique1", "Classique", "", Radio | Checked, "onglets", "" },
    { "Bouton1", "Bouton", "", Radio, "onglets", "" },
    { "BoutonPlat1", "Bouton Plat", "", Radio, "onglets", "" },
    { "Standard1", "Standard", "", Radio, "menus", "" },
    { "XP1", "XP", "", Radio | Checked, "menus", "" },
    { "Explorateur", "Explorateur", "", Plain, "", "system-file-manager" },
    { "Apropos1", "A Propos...", "", Plain, "", "help-about" },
    { "Boutons1", "&Boutons personnalisés...", "", Plain, "", "" },
    { "META1", "Méta-&Tags...", "", Plain, "", "" },
    { "RollOver1", "&Roll Over...", "", Plain, "", "" },
    { "Chercher1", "&Chercher...", "Ctrl+F", Plain, "", "edit-find" },
    { "SpeedButton84", "Chercher", "", Plain, "", "edit-find" },
    { "Remplacer1", "&Remplacer...", "Ctrl+R", Plain, "", "edit-find-replace" },
    { "SpeedButton85", "Remplacer", "", Plain, "", "edit-find-replace" },
    { "Suivant1", "Chercher &suivant", "F3", Plain, "", "" },
    { "Ligne1", "&Aller à la ligne...", "Ctrl+G", Plain, "", "go-jump" },
    { "Majuscule1", "Convertir en majuscule", "Ctrl+M", Plain, "", "" },
    { "Minuscule1", "Convertir en minuscule", "Ctrl+Alt+M", Plain, "", "" },
    { "Trie1", "Triée", "", Plain, "", "" },
    { "Nontrie1", "Non triée", "", Plain, "", "" },
    { "Trie2", "Triée", "", Plain, "", "" },
    { "Nontrie2", "Non triée", "", Plain, "", "" },
    { "Trie5", "Trié", "", Plain, "", "" },
    { "Nontrie5", "Non trié", "", Plain, "", "" },
    { "devant1", "\\ devant \"", "", Plain, "", "" },
    { "devant3", "\\ devant '", "", Plain, "", "" },
    { "devant5", "\\ devant \\", "", Plain, "", "" },
    { "devant7", "\\ devant $", "", Plain, "", "" },
    { "devant9", "\\ devant \"", "", Plain, "", "" },
    { "devant13", "\\ devant '", "", Plain, "", "" },
    { "devant14", "\\ devant \\", "", Plain, "", "" },
    { "devant15", "\\ devant $", "", Plain, "", "" },
    { "Ajouterdessautsdeligne1", "Ajouter des sauts de ligne", "", Plain, "", "" },
    { "Indenterlebloc1", "Indenter le bloc", "Ctrl+I", Plain, "", "format-indent-more" },
    { "Correctionorthographique1", "Correction orthographique", "", Plain, "", "tools-check-spelling" },
    { "Remplacerlescaracteresspeciaux1", "Remplacer les caractères spéciaux", "", Plain, "", "" },
    { "Commentaire1", "&Commentaire...", "", Plain, "", "" },
    { "Couleur1", "C&ouleurs...", "", Plain, "", "" },
    { "Image3", "&Image...", "", Plain, "", "" },
    { "Lignehorizontale1", "L&igne horizontale...", "", Plain, "", "" },
    { "Lien3", "&Lien...", "", Plain, "", "" },
    { "Liste2", "Liste...", "", Plain, "", "" },
    { "Tableau1", "&Tableau...", "", Plain, "", "" },
    { "Balise2", "Balise...", "", Plain, "", "" },
    { "Boutondaction1", "Bouton...", "", Plain, "", "" },
    { "Boutondoption1", "Case d'option...", "", Plain, "", "" },
    { "Menuderoulant1", "Menu déroulant...", "", Plain, "", "" },
    { "Zonedesaisie1", "Zone de saisie...", "", Plain, "", "" },
    { "Zonetexte1", "Zone texte...", "", Plain, "", "" },
    { "apercu", "Aperçu", "F5", Plain, "", "" },
    { "Lancer1", "Lancer ", "F4", Plain, "", "" },
    { "Navdefaut", "Voir le fichier en cours dans le navigateur par défaut (F4)", "", Plain, "",
        "internet-web-browser" },
    { "Navchoix", "Voir le fichier en cours dans le navigateur de votre choix", "", Plain, "",
        "applications-internet" },
    { "nav1", "Navigateur 1", "Ctrl+F1", Plain, "", "" },
    { "nav2", "Navigateur 2", "Ctrl+F2", Plain, "", "" },
    { "nav3", "Navigateur 3", "Ctrl+F3", Plain, "", "" },
    { "N14", "&Importation de code...", "", Plain, "", "" },
    { "Miseajour1", "Mise à jour...", "", Plain, "", "system-software-update" },
    { "Ajouterunextension1", "Ajouter une extension...", "", Plain, "", "list-add" },
    { "Dmarrerleserveur1", "Démarrer le serveur", "", Plain, "", "media-playback-start" },
    { "Arreterleserveur1", "Arreter le serveur", "", Plain, "", "media-playback-stop" },
    { "Aide2", "Aide...", "F1", Plain, "", "help-contents" },
    { "Encouragerlquipe1", "Encourager l'équipe...", "", Plain, "", "" },
    // Projects.
    { "Nouveau2", "Nouveau...", "", Plain, "", "" },
    { "Ouvrir3", "Ouvrir...", "", Plain, "", "" },
    { "Ajouterunfichier1", "Ajouter un fichier", "", Plain, "", "list-add" },
    { "Supprimer4", "Supprimer du projet", "", Plain, "", "list-remove" },
    { "Fermerleprojet1", "Fermer le projet", "", Plain, "", "" },
    { "Ouvrirunprojet1", "Ouvrir un projet...", "", Plain, "", "" },
    { "SpeedButton86", "Ouvrir un projet", "", Plain, "", "folder-open" },
    // The explorer's pop-up menu (its Delete and F2 keys belong to the file list, not the window).
    { "Editer1", "Editer", "", Plain, "", "" },
    { "Ouvrirtouslesfichiers1", "Editer tous les fichiers", "", Plain, "", "" },
    { "Faireunlien1", "Faire un lien", "", Plain, "", "" },
    { "Ouvrir2", "Ouvrir", "", Plain, "", "" },
    { "Ajouterauprojet1", "Ajouter au projet", "", Plain, "", "" },
    { "Supprimer3", "Supprimer", "", Plain, "", "" },
    { "Renommer1", "Renommer", "", Plain, "", "" },
    { "Copiervers1", "Copier vers...", "", Plain, "", "" },
    { "Deplacervers1", "Deplacer vers...", "", Plain, "", "" },
    { "Rafraichir1", "Actualiser", "", Plain, "", "view-refresh" },
    { "Ajouterledossieractifauxfavoris1", "Ajouter le dossier actif aux favoris", "", Plain, "", "" },
    { "Organiserlesfavoris1", "Organiser les favoris...", "", Plain, "", "" },
};

// Menus of the menu bar (in order), submenus and pop-up menus.
struct MenuRow
{
    // Shares one namespace with the commands when places are filled, and menus are looked up
    // first, so a menu must not take a command's name. Names differ by as little as a digit:
    // Fichiersrecents is a command, Fichiersrecents1 a menu.
    const char *name;
    const char *text;
    // When false, the menu is still created and can be found by name, but appears only where
    // kPlaces puts it or where other code pops it up.
    bool inMenuBar;
};

constexpr MenuRow kMenus[] = {
    { "Fichier1", "&Fichier", true },
    { "Edition1", "&Edition", true },
    { "Recherche1", "&Recherche", true },
    { "Outils1", "&Outils", true },
    { "Html1", "&Html", true },
    { "Formulaire1", "For&mulaire", true },
    { "Affichage1", "&Affichage", true },
    { "Extensions1", "Extensions", true },
    { "Bramlow", "Bramlow", true },
    { "Projet1", "&Projet", true },
    { "Aide1", "&?", true },
    { "Balises1", "Balises", false },
    { "Commentaires1", "Commentaires", false },
    { "Instruction1", "Instruction", false },
    { "Fichiersrecents1", "Fichiers &récents", false },
    { "rec", "", false },
    { "nouveaufichier", "", false },
    { "Enregistrercommemodle1", "Enregistrer comme &modèle", false },
    { "Enregistrercommemodle2", "Enregistrer comme modèle", false },
    { "Barredoutils1", "&Barre d'outils", false },
    { "Typedonglet1", "Type d'&onglet", false },
    { "Typedemenu1", "Type de &menu", false },
    { "Ajouterunemarque1", "Ajouter une marque", false },
    { "Allerlamarque1", "Aller à la marque", false },
    { "Exporter1", "Exporter", false },
    { "PopupMenu1", "", false },
    { "mdipop", "", false },
    { "maffiche", "", false },
    { "Slection1", "Sélection", false },
    { "Slection2", "Sélection", false },
    { "Convertirenliste1", "Convertir en liste", false },
    { "Convertirenlistenumerote1", "Convertir en liste numerotée", false },
    { "Convertirentableau1", "Convertir en tableau", false },
    { "Ajouterbackslash1", "Ajouter", false },
    { "Supprimerbackslash1", "Supprimer", false },
    { "nav", "", false },
    { "test_resolution", "", false },
    { "Listedesextensions1", "Liste des extensions", false },
    { "PopupMenu2", "", false },
    { "Fichier2", "Fichier", false },
    { "Filtre1", "Filtre", false },
    { "Dossierfavoris1", "Dossiers favoris", false },
    { "Dossiersfavoris1", "Liste des dossiers", false },
};

// Where each command appears: a menu, submenu, pop-up menu or toolbar and, in order, its commands and
// submenus; "-" is a separator.
struct PlaceRow
{
    // A menu name from kMenus or a key of the toolbar table given to the constructor ("haut",
    // "bas").
    const char *container;
    // Split at spaces, with empty parts dropped. Where a list runs over several string literals,
    // each but the last must end in a space, or the compiler joins two names into one unknown
    // name.
    const char *items;
};

// A container may have several rows, and each adds to the end of what is there. "bas" has three:
// the clipboard and explorer buttons, then the two search buttons, then a separator and the
// browser buttons. A later row therefore opens with "-" when it needs a line before its items, and
// moving rows changes the order on screen. The same command may stand in several containers:
// barreStandard is in both Barredoutils1 and maffiche, and ticking it in one ticks it in the
// other.
constexpr PlaceRow kPlaces[] = {
    { "Fichier1",
        "Nouveau1 Ouvrir1 Ouvrirunprojet1 Fichiersrecents1 - Enregistrer1 Enregistrersous1 Toutenregistrer1 "
        "Enregistrercommemodle1 - Convertirunfichiertexte1 Insererunfichier1 Exporter1 Imprimer1 - Fermer1 Toutfermer1 "
        "Gestiondesfichiers1 - Quitter1" },
    { "Edition1", "Annuler1 Refaire1 - Couper1 Copier1 Coller1 Effacer1 Toutslectionner1 - Date1" },
    { "Affichage1",
        "Codecouleur1 Lignesnumerotees1 Ligneverticale1 Pleinecran1 - Explorateurdefichiers1 Barredoutils1 "
        "- Typedonglet1 Typedemenu1" },
    { "Barredoutils1", "barreStandard barreEdition barreCode" },
    { "maffiche", "barreStandard barreEdition barreCode" },
    { "Typedonglet1", "Classique1 Bouton1 BoutonPlat1" },
    { "Typedemenu1", "Standard1 XP1" },
    { "Aide1", "Apropos1" },
    { "Exporter1", "Html2 RTF1" },
    { "Outils1", "Boutons1" },
    { "PopupMenu1",
        "Balises1 Commentaires1 Instruction1 - Ajouterunemarque1 Allerlamarque1 - Annuler1 Refaire1 - Couper1 Copier1 "
        "Coller1 Effacer1 Toutslectionner1" },
    { "mdipop", "Enregistrer1 Enregistrersous1 Enregistrercommemodle2 - Imprimer2 - Fermer1" },
    { "haut", "SpeedButton1 SpeedButton142 Ouvrir1 Fichiersrecents Enregistrer1 Annuler1 Refaire1 Toutenregistrer1" },
    { "bas", "Couper1 Copier1 Coller1 SpeedButton133 - Explorateur" },
    { "Recherche1", "Chercher1 Remplacer1 Suivant1 Ligne1" },
    { "bas", "SpeedButton84 SpeedButton85" },
    { "Slection1",
        "Majuscule1 Minuscule1 - Convertirenliste1 Convertirenlistenumerote1 Convertirentableau1 "
        "Ajouterdessautsdeligne1 - Ajouterbackslash1 Supprimerbackslash1 - Indenterlebloc1" },
    { "Slection2",
        "Majuscule1 Minuscule1 - Convertirenliste1 Convertirenlistenumerote1 Convertirentableau1 "
        "Ajouterdessautsdeligne1 - Ajouterbackslash1 Supprimerbackslash1 - Indenterlebloc1" },
    { "Convertirenliste1", "Trie1 Nontrie1" },
    { "Convertirenlistenumerote1", "Trie2 Nontrie2" },
    { "Convertirentableau1", "Trie5 Nontrie5" },
    { "Ajouterbackslash1", "devant1 devant3 devant5 devant7" },
    { "Supprimerbackslash1", "devant9 devant13 devant14 devant15" },
    { "Edition1", "- Slection1 Correctionorthographique1 Remplacerlescaracteresspeciaux1" },
    { "PopupMenu1", "- Slection2" },
    { "Outils1", "META1 RollOver1" },
    { "Html1", "Commentaire1 Couleur1 Image3 Lignehorizontale1 Lien3 Liste2 Tableau1" },
    { "Formulaire1", "Balise2 Boutondaction1 Boutondoption1 Menuderoulant1 Zonedesaisie1 Zonetexte1" },
    { "bas", "- Navdefaut Navchoix" },
    { "nav", "nav1 nav2 nav3" },
    { "Outils1", "- N14" },
    { "Aide1", "- Aide2 Encouragerlquipe1 Miseajour1" },
    { "Extensions1", "Listedesextensions1 - Ajouterunextension1" },
    { "Bramlow", "Dmarrerleserveur1 Arreterleserveur1" },
    { "Projet1", "Nouveau2 Ouvrir3 - Ajouterunfichier1 Supprimer4 - Fermerleprojet1" },
    { "haut", "SpeedButton86" },
    { "PopupMenu2",
        "Editer1 Ouvrirtouslesfichiers1 Faireunlien1 Ouvrir2 Ajouterauprojet1 - Fichier2 Rafraichir1 - Filtre1 "
        "Dossierfavoris1" },
    { "Fichier2", "Supprimer3 Renommer1 - Copiervers1 Deplacervers1" },
    { "Dossierfavoris1", "Dossiersfavoris1 - Ajouterledossieractifauxfavoris1 Organiserlesfavoris1" },
};

// A toolbar shows pictures only: a command whose picture the icon theme lacks would otherwise show its
// whole caption and push the buttons after it behind the toolbar's extension. It gets a small button
// face with its initials instead, drawn when first shown (it draws text, which waits for the fonts).
QIcon initialsIcon(const QString &caption)
{
    // Worked out at once and copied into the function below, so the face keeps these letters even
    // if the caption changes before it is drawn.
    QString initials;
    for (const QString &word : QString(caption).remove(QLatin1Char('&')).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Takes the first letters of the first two words that start with a letter: "&Tout
        // enregistrer" gives "TE", "&Annuler" gives "A". A word such as "(F4)" is passed over.
        if (word.at(0).isLetter() && initials.size() < 2)
            initials += word.at(0).toUpper();
    }
    return QIcon(new IconOnFirstUse(
        [initials] {
            QPixmap picture(20, 20);
            // A new pixmap's content is undefined, and the rounded rectangle leaves the corners
            // uncovered, so the picture must be cleared first.
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QColor(90, 90, 90));
            painter.setBrush(QColor(244, 244, 244));
            // The half-pixel offset centres the one-pixel outline on whole pixels: it runs from
            // 0.5 to 19.5 and so fills the outermost rows and columns of the 20-pixel picture
            // without being cut off.
            painter.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 3, 3);
            QFont font = painter.font();
            // Two letters need the smaller size to fit between the borders; a single one can be
            // larger.
            font.setPixelSize(initials.size() > 1 ? 9 : 12);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(QColor(30, 70, 150));
            painter.drawText(picture.rect(), Qt::AlignCenter, initials);
            return QIcon(picture);
        },
        false));
}

} // namespace

// Everything made here is a child of the window, so the window deletes it and the lookup tables
// only hold pointers. The toolbars must already exist, and a container name found neither among
// them nor among the menus stops a debug build.
CommandSet::CommandSet(QWidget *window, QMenuBar *bar, const QHash<QString, QToolBar *> &toolbars) : QObject(window)
{
    for (const MenuRow &row : kMenus) {
        // Menu captions hold accented letters and need UTF-8, while the names are plain ASCII. An
        // empty caption suits a menu that is only popped up.
        auto *item = new QMenu(QString::fromUtf8(row.text), window);
        item->setObjectName(QLatin1String(row.name));
        m_menus.insert(item->objectName(), item);
        if (row.inMenuBar)
            bar->addMenu(item);
    }

    // Needed only while the actions are made; the groups themselves live on as children of the
    // window.
    QHash<QString, QActionGroup *> groups;
    for (const CommandRow &row : kCommands) {
        auto *item = new QAction(QString::fromUtf8(row.text), window);
        item->setObjectName(QLatin1String(row.name));
        if (*row.shortcut)
            item->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
        if (*row.icon)
            item->setIcon(themedIcon(QLatin1String(row.icon)));
        // Must come before setChecked, because a checked state takes effect only on a checkable
        // action. A radio row counts as checkable without carrying that flag.
        item->setCheckable(row.flags & (Checkable | Radio));
        item->setChecked(row.flags & Checked);
        if (*row.group) {
            // A reference to the table's own entry, which is created null on first use, so
            // assigning the new group below also stores it for the next row of that name.
            QActionGroup *&group = groups[QLatin1String(row.group)];
            if (!group)
                group = new QActionGroup(window);
            // Added after the checked state is set, so the group takes over the row that starts
            // checked and unchecks it when another is chosen.
            group->addAction(item);
        }
        // Shortcuts work with the menus closed, and for commands shown nowhere (Ctrl+W).
        if (*row.shortcut)
            window->addAction(item);
        m_actions.insert(item->objectName(), item);
    }

    for (const PlaceRow &row : kPlaces) {
        const QString container = QLatin1String(row.container);
        // A container is normally found in just one of the two tables. Where both have it the menu
        // wins, since the branches below test menu first.
        QMenu *menu = m_menus.value(container);
        QToolBar *toolbar = toolbars.value(container);
        Q_ASSERT(menu || toolbar);
        for (const QString &name : QString::fromLatin1(row.items).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (name == QLatin1String("-")) {
                menu ? menu->addSeparator() : toolbar->addSeparator();
            } else if (QMenu *sub = m_menus.value(name)) {
                // Uses menu without testing it, so a submenu may be listed only under another
                // menu, never in a toolbar's row.
                menu->addMenu(sub);
            } else if (QAction *item = m_actions.value(name); menu) {
                // The condition declares item but tests menu, which keeps item usable in the
                // toolbar branch as well. The lookup result is not tested, so each name in kPlaces
                // must match a row of kCommands or kMenus exactly, capitals included.
                menu->addAction(item);
            } else {
                // Covers both a row without an icon name and a theme that lacks the picture.
                if (item->icon().isNull()) {
                    item->setIcon(initialsIcon(item->text()));
                    // The action may also stand in a menu, where its caption is shown in full and
                    // the drawn initials would only be clutter.
                    item->setIconVisibleInMenu(false);
                }
                toolbar->addAction(item);
                // A toolbar button is named after its command: "bouton" + the command's name, or the
                // command's own name for the buttons that exist only on a toolbar ("SpeedButton1").
                QWidget *button = toolbar->widgetForAction(item);
                // The button exists only once the toolbar has been given the action, so it is
                // named after addAction. Couper1 gives "boutonCouper1", while SpeedButton84 keeps
                // its name; code or style rules that look buttons up depend on this pattern.
                button->setObjectName(
                    name.startsWith(QLatin1String("SpeedButton")) ? name : QStringLiteral("bouton") + name);
                // Keyed by the command's name, not the button's. It holds one button per command,
                // so placing a command on a second toolbar would leave only the later button here.
                m_buttons.insert(name, button);
            }
        }
    }
}

// Reads the actions and not the table, so a shortcut changed after construction is reported as it
// now is. Commands without one are left out.
QList<QKeySequence> CommandSet::shortcuts() const
{
    QList<QKeySequence> keys;
    for (const QAction *item : m_actions) {
        if (!item->shortcut().isEmpty())
            keys.append(item->shortcut());
    }
    return keys;
}

// Call it after construction, once for each handler: a second call for the same name adds a
// handler and does not replace the first, and both then run in the order they were bound.
void CommandSet::bind(const QString &name, const std::function<void()> &handler)
{
    QAction *item = m_actions.value(name);
    // Stops a debug build on an unknown name and prints it. Where assertions are compiled out, the
    // test below skips the connection instead.
    Q_ASSERT_X(item, "CommandSet::bind", qPrintable(name));
    // triggered fires when the user or a shortcut activates the command, not when code calls
    // setChecked, so restoring a saved state runs no handler. The handler receives no argument and
    // must read a checkable command's state from the action. With this object as context, the
    // connection ends when it is destroyed.
    if (item)
        connect(item, &QAction::triggered, this, handler);
}

} // namespace kestrava
