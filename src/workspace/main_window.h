#pragma once
// TForm1, Kestrava's main window. It owns the shared controls (document tabs `p`, side panel `menu`,
// toolbar band `control`, status bar `sb`, menus) and hands the work to its collaborators: the document
// slots, the file and close commands, and the window state.

#include "frame/app_context.h"
#include "frame/on_first_use.h"
#include "workspace/language_support.h"

#include <QtGlobal>

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace kestrava {

class CloseCommands;
class CommandSet;
class DocumentSlots;
class Editor;
class FileCommands;
class LanguageSupport;
class SidePanel;
class StatusPanels;
class ToolBand;
class WindowState;
class TForm33;

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    // Above these, a document is shown without colouring (see the large-file benchmarks).
    static constexpr qsizetype kColourSizeLimit = LanguageSupport::kColourSizeLimit;
    static constexpr int kColourLineLimit = LanguageSupport::kColourLineLimit;

    explicit TForm1(AppContext &context, int slotLimit = 500000, QWidget *parent = nullptr);
    ~TForm1() override;

    // The creation sequence run once the windows exist: the files named on the command line (or an
    // untitled page when none can be opened), then the stored window state and options. The caller
    // shows the window.
    void startUp(const QStringList &files);
    void startUp(const QString &argument) { startUp(argument.isEmpty() ? QStringList() : QStringList { argument }); }
    // A step of the start-up sequence that belongs to a window made around this one (the custom
    // buttons), run once the window state is restored, in the order added.
    void addStartUpStep(std::function<void()> step) { m_startUpSteps.push_back(std::move(step)); }
    // A step of the window's close at exit that belongs to a window made around this one (the preview
    // files, the local server), run once the close is confirmed, in the order added.
    void addExitStep(std::function<void()> step) { m_exitSteps.push_back(std::move(step)); }
    // Runs each time Kestrava is activated, with the files second starts handed over (absolute names,
    // possibly none): each opens, or its open tab is shown; then the window looks at its documents again.
    void pickUpHandOver(const QStringList &files = {});
    // Gives the active document its language mode (status panel 3), highlighter, completion and
    // correction; colouring follows "cc" and the "Code couleur" check.
    void detectLanguageMode();
    // A second start without a file: bring the window back to the front.
    void restoreAndRaise();

    // The About box and the list of open documents: start-up says how to make them, and each is made
    // the first time it is needed.
    void setAboutBox(std::function<QDialog *()> make) { m_about = OnFirstUse<QDialog>(std::move(make)); }
    void setDocumentList(std::function<TForm33 *()> make) { m_documentList = OnFirstUse<TForm33>(std::move(make)); }
    QDialog *aboutBox() { return m_about.get(); }
    TForm33 *documentList() { return m_documentList.get(); }

    AppContext &context() { return m_context; }
    DocumentSlots &documents() { return *m_slots; }
    FileCommands &files() { return *m_files; }
    CloseCommands &closing() { return *m_closing; }
    WindowState &state() { return *m_state; }
    LanguageSupport &language() { return *m_language; }
    QAction *action(const char *name) const;
    CommandSet &commands() { return *m_commands; }

    // The side panel's width, also while it is hidden (the width it will come back at).
    int sidePanelWidth() const;
    void setSidePanelWidth(int width);
    void setSidePanelVisible(bool visible);

    // Shared controls, named as the rest of Kestrava knows them.
    QTabWidget *p = nullptr; // document tabs
    QTabWidget *menu = nullptr; // side panel
    ToolBand *control = nullptr; // toolbar band
    StatusPanels *sb = nullptr; // made by startUp(): it measures text, which needs the fonts
    QSplitter *split = nullptr;
    QToolButton *fermer = nullptr; // the "X" that closes the current document
    QLabel *Phpinfo = nullptr; // on the same strip: what the objects panel and the explorer say
    QMenu *PopupMenu1 = nullptr; // editor pop-up menu
    QMenu *mdipop = nullptr; // document tab pop-up menu
    QMenu *maffiche = nullptr; // toolbar band pop-up menu

    // Commands.
    void Enregistrer1Click();
    void Enregistrersous1Click();
    void Toutenregistrer1Click();
    void Fermer1Click();
    void Toutfermer1Click();
    void Quitter1Click();
    void Gestiondesfichiers1Click();
    void Annuler1Click();
    void Refaire1Click();
    void Apropos1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void buildCommands();
    void refreshDocumentCommands();
    void refreshCaption();
    void onActivated(int slot);
    void refreshDocumentList();
    void rebuildRecentMenus();
    void afterOpening();
    void showFormat(int slot);
    void toggleToolbar(QWidget *toolbar);
    void setToolbarChecks();

    AppContext &m_context;
    std::unique_ptr<DocumentSlots> m_slots;
    FileCommands *m_files = nullptr;
    CloseCommands *m_closing = nullptr;
    WindowState *m_state = nullptr;
    CommandSet *m_commands = nullptr;
    LanguageSupport *m_language = nullptr;
    std::unique_ptr<SidePanel> m_sidePanel;
    std::vector<std::function<void()>> m_startUpSteps;
    std::vector<std::function<void()>> m_exitSteps;
    OnFirstUse<QDialog> m_about;
    OnFirstUse<TForm33> m_documentList;
};

} // namespace kestrava
