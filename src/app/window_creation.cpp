#include "app/window_creation.h"

#include "app/about_dialog.h"
#include "editing/date_time_dialog.h"
#include "editing/edit_commands.h"
#include "editing/print_settings_dialog.h"
#include "editing/search_commands.h"
#include "editing/selection_commands.h"
#include "generators/colour_dialog.h"
#include "generators/colour_picker_service.h"
#include "generators/creation_wizard_dialog.h"
#include "generators/form_commands.h"
#include "generators/html_element_commands.h"
#include "generators/meta_tag_dialog.h"
#include "generators/rollover_dialog.h"
#include "generators/table_dialog.h"
#include "insertion/code_toolbar.h"
#include "insertion/custom_button_commands.h"
#include "insertion/custom_buttons_bar.h"
#include "insertion/keyword_lists.h"
#include "insertion/objects_panel.h"
#include "platform/paths.h"
#include "platform/prompt_service.h"
#include "projects/explorer_panel.h"
#include "projects/project_panel.h"
#include "tools/extension_commands.h"
#include "tools/local_server.h"
#include "web/code_import_commands.h"
#include "web/code_import_dialog.h"
#include "web/update_commands.h"
#include "web/update_dialog.h"
#include "workspace/browser_window.h"
#include "workspace/document_list_dialog.h"
#include "workspace/file_commands.h"
#include "workspace/main_window.h"
#include "workspace/new_document_commands.h"
#include "workspace/new_file_dialog.h"
#include "workspace/preview_commands.h"
#include "workspace/tool_band.h"
#include "workspace/window_services.h"
#include "workspace/window_state.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <vector>

namespace kestrava {
namespace {

// The main window, the services every window is handed, and the windows that are joined to another
// once both exist.
struct Composition
{
    TForm1 &main;
    WindowServices services;
    CustomButtonCommands *customButtons = nullptr;
    CodeToolbar *codeToolbar = nullptr;
    NewDocumentCommands *newDocuments = nullptr;
    CreationWizard *creationWizard = nullptr;
    PreviewCommands *preview = nullptr;
    ExtensionCommands *extensions = nullptr;
    ProjectPanel *projects = nullptr;
    ExplorerPanel *explorer = nullptr;
};

struct WindowStep
{
    const char *name;
    void (*create)(Composition &made);
    // Whether preparing it measures text, which needs the fonts (the objects panel's page joins the
    // side panel, which lays it out; the code toolbar sizes its tabs and buttons). The others are
    // prepared first, while the fonts may still be loading.
    bool measuresText = false;
};

// In creation order; the main window (TForm1) comes first and is created by the caller. Each entry
// prepares its window: the commands, menus and shortcuts around it exist from here on, but the dialog
// itself is made the first time it is needed (see OnFirstUse), and kept from then on.
constexpr WindowStep kWindows[] = {
    { "TForm2",
        [](Composition &made) {
            TForm1 &main = made.main;
            main.setAboutBox([&main] {
                return main.state().adopt(new TForm2(paths::settingsFile(), main.context().dataDir, &main));
            });
        } },
    // The meta-tag and roll-over generators of the "&Outils" menu.
    { "TForm3", [](Composition &made) { new MetaTagCommands(made.services); } },
    { "TForm4", [](Composition &made) { new RolloverCommands(made.services); } },
    // The "&Html" menu's element dialogs: hyperlink TForm7, horizontal line TForm8, comment TForm17, image
    // TForm41, bullets and numbering TForm42.
    { "TForm7", [](Composition &made) { new HtmlElementCommands(made.services); } },
    // The "For&mulaire" menu's dialogs TForm9 to TForm14.
    { "TForm9", [](Composition &made) { new FormCommands(made.services); } },
    { "TForm18", [](Composition &made) { new PrintCommands(made.services); } },
    // The go-to-line, search and replace dialogs TForm19, TForm21 and TForm23, with their commands and
    // the selection commands beside them.
    { "TForm19",
        [](Composition &made) {
            new SearchCommands(made.services);
            new SelectionCommands(made.services);
        } },
    // The custom buttons' dialogs TForm25 and TForm26, with the bar of the "Personnalisation" page;
    // the buttons are read in the main window's start-up sequence.
    { "TForm25",
        [](Composition &made) {
            auto *buttons = new CustomButtonCommands(made.services);
            made.customButtons = buttons;
            made.main.addStartUpStep([buttons] { buttons->loadButtons(); });
        } },
    { "TForm27", [](Composition &made) { new TableCommands(made.services); } },
    // The creation wizard, offered among the kinds of new document once joined to them; its pages open
    // as untitled HTML documents.
    { "TForm28",
        [](Composition &made) {
            TForm1 &main = made.main;
            made.creationWizard = new CreationWizard(made.services, [&main](const QString &page) {
                return main.files().newDocument(QStringLiteral("Sans Titre.htm"), QString(), page);
            });
        } },
    // The user list editor, with the "Objets" page that opens it; the PHP functions behind the
    // completion are sorted when a PHP document first asks for them.
    { "TForm30",
        [](Composition &made) {
            new ObjectsPanel(made.services, *made.main.menu, *made.main.Phpinfo);
            made.main.language().setPhpFunctionSource(&keywords::phpFunctions);
        },
        true },
    { "TForm32",
        [](Composition &made) {
            TForm1 &main = made.main;
            made.newDocuments = new NewDocumentCommands(made.services, main.files(),
                [&main] { return main.state().adopt(new TForm32(main.context(), &main)); });
        } },
    { "TForm33",
        [](Composition &made) {
            TForm1 &main = made.main;
            main.setDocumentList(
                [&main] { return main.state().adopt(new TForm33(main.documents(), main.closing(), &main)); });
        } },
    // The date and time dialog, with the editing commands that show it and the clipboard history.
    { "TForm34",
        [](Composition &made) {
            TForm1 &main = made.main;
            new EditCommands(made.services, [&main] { return main.state().adopt(new TForm34(&main)); });
        } },
    // The update check and the code import.
    { "TForm15",
        [](Composition &made) {
            TForm1 &main = made.main;
            new UpdateCommands(made.services, [&main] {
                return main.state().adopt(
                    new TForm15(main.context().settings, QStringLiteral(KESTRAVA_VERSION), &main));
            });
        } },
    { "TForm16",
        [](Composition &made) {
            TForm1 &main = made.main;
            new CodeImportCommands(
                made.services, main.files(), [&main] { return main.state().adopt(new TForm16(&main)); });
        } },
    // The browser window, with the previews that show it; the preview files go at exit.
    { "TForm35",
        [](Composition &made) {
            TForm1 &main = made.main;
            auto *preview = new PreviewCommands(made.services, { *main.control, *main.menu, *main.fermer },
                [&main] { return main.state().adopt(new TForm35(&main)); });
            made.preview = preview;
            main.addExitStep([preview] { preview->cleanUpAtExit(); });
        } },
    // The extensions and help pages, shown in the browser window; the local server's menu, whose web
    // server is stopped at exit when this run started it.
    { "Extensions",
        [](Composition &made) {
            made.extensions = new ExtensionCommands(made.services);
            auto *server = new LocalServerCommands(made.services);
            made.main.addExitStep([server] { server->stopAtExit(); });
        } },
    // The colour picker is a service made with the composition; here comes the code toolbar that offers
    // it, and the toolbar's start-up step.
    { "TForm39",
        [](Composition &made) {
            auto *toolbar = new CodeToolbar(made.services, *made.main.control, *made.main.p);
            made.codeToolbar = toolbar;
            toolbar->startUp();
        },
        true },
    // The new-project dialog, with the "Projet" page and the project commands; project files named on
    // the command line, handed over, opened or dropped become the open project.
    { "TForm40",
        [](Composition &made) {
            auto *projects = new ProjectPanel(made.services, *made.main.menu, made.main.files());
            made.projects = projects;
            // The "Explorateur" page, with the favourites dialog TForm20.
            made.explorer
                = new ExplorerPanel(made.services, *made.main.menu, *made.main.Phpinfo, made.main.files(), *projects);
            made.main.files().setProjectLoader([projects](const QString &path) {
                projects->LoadProject(path);
                return ProjectFile::firstEntry(path);
            });
        } },
};

ColourPickerService &makeColourPicker(TForm1 &main)
{
    return *new ColourPickerService(
        main.context().prompts,
        [&main] {
            auto *colours = new TForm39(&main);
            colours->setSystemChooser([&main](QWidget *parent, const QColor &initial) {
                return main.context().prompts.colour(parent, initial);
            });
            return main.state().adopt(colours);
        },
        &main);
}

// The windows that work together, once both exist: the custom buttons on their page, the creation
// wizard among the kinds of new document, the extensions in the previews' browser window, the side
// panel's pages in their order ("Explorateur", "Objets", "Projet").
void join(const Composition &made)
{
    QTabWidget *panel = made.main.menu;
    if (made.explorer)
        panel->tabBar()->moveTab(panel->indexOf(made.explorer->explorateur), 0);
    if (made.projects)
        panel->tabBar()->moveTab(panel->indexOf(made.projects->prj), panel->count() - 1);
    // The page on show at start is "Objets": the other two are made when first shown.
    for (int i = 0; i < panel->count(); ++i) {
        QWidget *page = panel->widget(i);
        if ((!made.explorer || page != made.explorer->explorateur) && (!made.projects || page != made.projects->prj)) {
            panel->setCurrentIndex(i);
            break;
        }
    }
    if (made.customButtons && made.codeToolbar)
        made.codeToolbar->placeFirst(QStringLiteral("Personnalisation"), made.customButtons->bar());
    if (made.newDocuments && made.creationWizard)
        made.newDocuments->setWizard([wizard = made.creationWizard] { wizard->run(); });
    if (made.extensions && made.preview) {
        PreviewCommands *preview = made.preview;
        made.extensions->setBrowserWindow([preview] { return preview->browserWindow(); });
    }
}

} // namespace

void createWindows(
    TForm1 &main, const std::function<void()> &step, const std::function<void()> &beforeText, CreationOrder order)
{
    Composition made { main,
        WindowServices { main.context(), main, main.documents(), main.commands(), main.language(), main.state(),
            makeColourPicker(main) } };
    std::vector<const WindowStep *> windows;
    for (const WindowStep &window : kWindows)
        windows.push_back(&window);
    if (order == CreationOrder::Reversed)
        std::reverse(windows.begin(), windows.end());
    // The windows that measure no text first, then the others, each group in creation order.
    for (const bool measuresText : { false, true }) {
        if (measuresText && beforeText)
            beforeText();
        for (const WindowStep *window : windows) {
            if (window->measuresText != measuresText)
                continue;
            window->create(made);
            if (step)
                step();
        }
    }
    join(made);
}

int windowCount()
{
    return 1 + int(std::size(kWindows));
}

} // namespace kestrava
