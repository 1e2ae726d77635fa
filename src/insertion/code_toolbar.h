#pragma once
// The code toolbar and the snippet commands around it: the page control `pc` in the band `gene` with
// its fourteen pages of snippet buttons, the "Font" tag builder and the "Caractères" picker, the
// "Balises", "Commentaires" and "Instruction" submenus of the editor's menu, "C&ouleurs..." of the
// "Html" menu, and the order of the pages kept under the "Onglet" settings.

#include "frame/app_context.h"
#include "frame/on_first_use.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <optional>

class QAction;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QWidget;

#include "workspace/window_services.h"

namespace kestrava {

class Editor;
struct ToolbarPage;
class ToolBand;

class CodeToolbar : public QObject
{
    Q_OBJECT
public:
    // The band's code toolbar `gene` takes the pages; the snippet keys act while `documentTabs` (the
    // document tab set) has the focus.
    CodeToolbar(const WindowServices &services, ToolBand &band, QWidget &documentTabs);

    // Puts `widget` first on the strip of page `word` (the custom buttons on "Personnalisation").
    void placeFirst(const QString &word, QWidget *widget);

    // Start-up: the stored page order and the first page. A page's controls are made the first time
    // it is shown (the "Font" page's list of installed fonts with them); until then the members below
    // that belong to it are null.
    void startUp();
    void buildAllPages();
    void applyPageOrder();
    void showFirstPage();
    void fillFontList();

    // The page words in the order the pages are shown.
    QStringList pageWords() const;
    QWidget *page(const QString &word) const;
    // Where a page's controls sit (inside its scrolling strip when it has one); the custom buttons go
    // into the strip of "Personnalisation".
    QWidget *strip(const QString &word) const;

    QTabWidget *pc = nullptr;
    QComboBox *font = nullptr;
    QComboBox *style = nullptr;
    QComboBox *taillep = nullptr;
    QLineEdit *fcouleur = nullptr;
    QToolButton *SpeedButton147 = nullptr; // colour of the "Font" page
    QToolButton *SpeedButton115 = nullptr; // "Ok": inserts the font tag
    QComboBox *specar = nullptr;
    QComboBox *speccar = nullptr; // hidden: the entity of each `specar` entry
    QToolButton *SpeedButton37 = nullptr; // "Ok": inserts the chosen entity

    void Couleur1Click();
    void SpeedButton147Click();
    void SpeedButton115Click();
    void SpeedButton37Click();

private:
    void buildPages();
    void buildPage(QWidget *page);
    void buildFontBuilder(QWidget *strip);
    void buildEntityPicker(QWidget *strip);
    void buildMenus();
    // Takes the snippet keys from the editor's own bindings (Ctrl+L cuts a line, Ctrl+T swaps two).
    void freeSnippetKeys(Editor *editor);
    std::optional<QString> chooseColour();

    AppContext &m_context;
    WindowServices m_services;
    ToolBand &m_band;
    QWidget &m_documentTabs;
    QList<QAction *> m_shortcuts; // the editor menu's snippet items that have a shortcut
    QHash<QWidget *, const ToolbarPage *> m_unbuilt; // pages whose controls are not made yet
};

} // namespace kestrava
