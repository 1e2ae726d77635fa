#pragma once
// The values of the settings key, each named once: the first-run seeding and every reader and writer
// take their names from here. A value with a first-run text is written by the first run when it reads
// as empty; the others are written by Kestrava as it goes (window state, switches, hand-over).

#include <QLatin1String>
#include <QString>

namespace kestrava::setting {

struct Value
{
    const char *name;
    const char *firstRun = nullptr; // UTF-8; none for the values written as Kestrava goes

    operator QString() const { return QLatin1String(name); }
};

// Seeded by the first run, in this order (the notice first, with the page order under "Onglet").
inline constexpr Value notice { "Avertissement",
    "Ne modifiez et ne supprimez pas les informations contenu ci-dessous SVP Merci" };
inline constexpr Value colourCoding { "cc", "1" };
inline constexpr Value previewFile { "temp", "c:\\tmp.htm" };
inline constexpr Value fontSize { "ptaille", "10" };
inline constexpr Value lineNumbers { "ligne", "1" };
inline constexpr Value tabWidth { "tabulation", "4" };
inline constexpr Value htmlCompletion { "BHTML", "0" };
inline constexpr Value phpCompletion { "BPHP", "0" };
inline constexpr Value autoCorrection { "CorrectionA", "0" };

// Written as Kestrava goes.
inline constexpr Value fontName { "NPolice" };
inline constexpr Value rightEdge { "ligneV" };
inline constexpr Value fullScreen { "pe" };
inline constexpr Value menuStyle { "Tmenu" };
inline constexpr Value tabStyle { "typeonglet" };
inline constexpr Value maximised { "max" };
inline constexpr Value width { "largeur" };
inline constexpr Value height { "hauteur" };
inline constexpr Value sidePanel { "menu" };
inline constexpr Value sidePanelWidth { "FExplorateur" };
inline constexpr Value toolBand { "BarreOutils" };
inline constexpr Value standardToolbar { "BarreOutilsS" };
inline constexpr Value editToolbar { "BarreOutilsE" };
inline constexpr Value codeToolbar { "BarreOutilsC" };
inline constexpr Value handOver { "instance" };
inline constexpr Value dataFolder { "rep" };
inline constexpr Value explorerFilter { "filtre" }; // "1" to "20"
inline constexpr Value explorerFolder { "repertoire" };

// Previews and browsers: the local server ("1" to preview through it, its folder, its address and the
// temporary file's extension word) and the external browsers (program and menu name).
inline constexpr Value serverPreview { "UtilServeur" };
inline constexpr Value serverFolder { "c_serveur" };
inline constexpr Value serverAddress { "a_serveur" };
inline constexpr Value serverWord { "t_serveur" };
inline constexpr Value browsers[] = { { "nav1" }, { "nav2" }, { "nav3" } };
inline constexpr Value browserNames[] = { { "nomnav1" }, { "nomnav2" }, { "nomnav3" } };
// The local server bundle: "1" once this run started its servers; its folder, the port tested before
// starting and the database user that stops the database server (empty reads as the default).
inline constexpr Value serverStarted { "LServeur" };
inline constexpr Value bundleFolder { "dossier_bramlow" };
inline constexpr Value serverPort { "port_serveur" };
inline constexpr Value databaseUser { "utilisateur_bd" };
// Web pages: the update check's version text and download page, the help and support pages (empty
// reads as the help page shipped with Kestrava).
inline constexpr Value updateAddress { "a_maj" };
inline constexpr Value downloadPage { "a_telechargement" };
inline constexpr Value helpPage { "a_aide" };
inline constexpr Value supportPage { "a_soutien" };

// The sub-keys: the code toolbar's page order ("1" to "14") and the custom buttons' scripts.
inline constexpr Value pageOrder { "Onglet" };
inline constexpr Value scripts { "Script" };

// The values the first run writes when they read as empty, in order, after the notice.
inline constexpr Value firstRunValues[]
    = { colourCoding, previewFile, fontSize, lineNumbers, tabWidth, htmlCompletion, phpCompletion, autoCorrection };
// The page words the first run writes under "Onglet", numbered from 1.
inline constexpr const char *firstRunPageOrder[] = { "Html", "Javascript", "Formulaire", "Tableau", "Cadre", "Titre",
    "Font", "Liste", "Lien", "I-Explorer", "Netscape", "Caractère", "Autres", "Personnalisation" };

// Every value of the key itself (the sub-keys and the recent files "f1" to "f10" aside).
inline constexpr Value allValues[] = { notice, colourCoding, previewFile, fontSize, lineNumbers, tabWidth,
    htmlCompletion, phpCompletion, autoCorrection, fontName, rightEdge, fullScreen, menuStyle, tabStyle, maximised,
    width, height, sidePanel, sidePanelWidth, toolBand, standardToolbar, editToolbar, codeToolbar, handOver, dataFolder,
    serverPreview, serverFolder, serverAddress, serverWord, browsers[0], browsers[1], browsers[2], browserNames[0],
    browserNames[1], browserNames[2], serverStarted, bundleFolder, serverPort, databaseUser, updateAddress,
    downloadPage, helpPage, supportPage, explorerFilter, explorerFolder };

} // namespace kestrava::setting
