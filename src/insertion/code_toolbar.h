#pragma once
// The code toolbar and the snippet commands around it: the page control `pc` in the band `gene` with
// its fourteen pages of snippet buttons, the "Font" tag builder and the "Caractères" picker, the
// "Balises", "Commentaires" and "Instruction" submenus of the editor's menu, "C&ouleurs..." of the
// "Html" menu, and the order of the pages kept under the "Onglet" settings.

#include "frame/app_context.h"
#include "frame/on_first_use.h"
#include "workspace/window_services.h"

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

namespace kestrava {

// A flat text button of the code toolbar's pages, named `name`, showing `face`, with `hint` as its tip.
QToolButton *flatButton(const QString &name, const QString &face, const QString &hint, QWidget *parent);

class Editor;
struct ToolbarPage;
class EntityPicker;
class FontTagBuilder;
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

    // The page words in the order the pages are shown.
    QStringList pageWords() const;
    QWidget *page(const QString &word) const;
    // Where a page's controls sit (inside its scrolling strip when it has one); the custom buttons go
    // into the strip of "Personnalisation".
    QWidget *strip(const QString &word) const;

    QTabWidget *pc = nullptr;
    // The "Font" page's tag builder and the "Caractère" page's entity picker, made with their page
    // (null until then).
    FontTagBuilder *fontBuilder() const { return m_fontBuilder; }
    EntityPicker *entities() const { return m_entities; }

    void Couleur1Click();

private:
    void buildPages();
    void buildPage(QWidget *page);
    void buildMenus();
    // Takes the snippet keys from the editor's own bindings (Ctrl+L cuts a line, Ctrl+T swaps two).
    void freeSnippetKeys(Editor *editor);

    AppContext &m_context;
    WindowServices m_services;
    ToolBand &m_band;
    QWidget &m_documentTabs;
    FontTagBuilder *m_fontBuilder = nullptr;
    EntityPicker *m_entities = nullptr;
    QList<QAction *> m_shortcuts; // the editor menu's snippet items that have a shortcut
    QHash<QWidget *, const ToolbarPage *> m_unbuilt; // pages whose controls are not made yet
};

} // namespace kestrava
