#include "app/window_creation.h"

#include "app/about_dialog.h"
#include "editing/date_time_dialog.h"
#include "editing/edit_commands.h"
#include "editing/print_settings_dialog.h"
#include "editing/selection_commands.h"
#include "editing/search_commands.h"
#include "generators/colour_dialog.h"
#include "insertion/code_toolbar.h"
#include "insertion/custom_button_commands.h"
#include "insertion/objects_panel.h"
#include "platform/paths.h"
#include "platform/prompt_service.h"
#include "workspace/document_list_dialog.h"
#include "workspace/main_window.h"
#include "workspace/new_document_commands.h"
#include "workspace/new_file_dialog.h"
#include "workspace/window_state.h"

namespace kestrava {
namespace {

struct WindowStep
{
    const char *name;
    void (*create)(TForm1 &main);
    // Whether preparing it measures text, which needs the fonts (the objects panel's page joins the
    // side panel, which lays it out; the code toolbar sizes its tabs and buttons). The others are
    // prepared first, while the fonts may still be loading.
    bool measuresText = false;
};

// In creation order; the main window (TForm1) comes first and is created by the caller. Each entry
// prepares its window: the commands, menus and shortcuts around it exist from here on, but the dialog
// itself is made the first time it is needed (see OnFirstUse), and kept from then on.
constexpr WindowStep kWindows[] = {
    {"TForm2",
     [](TForm1 &main) {
         main.setAboutBox(
             [&main] { return main.state().adopt(new TForm2(paths::settingsFile(), main.context().dataDir, &main)); });
     }},
    {"TForm18", [](TForm1 &main) { new PrintCommands(main); }},
    // The go-to-line, search and replace dialogs TForm19, TForm21 and TForm23, with their commands and
    // the selection commands beside them.
    {"TForm19",
     [](TForm1 &main) {
         new SearchCommands(main);
         new SelectionCommands(main);
     }},
    // The custom buttons' dialogs TForm25 and TForm26, with the bar of the "Personnalisation" page.
    {"TForm25", [](TForm1 &main) { new CustomButtonCommands(main); }},
    // The user list editor, with the "Objets" page that opens it.
    {"TForm30", [](TForm1 &main) { new ObjectsPanel(main.context(), main); }, true},
    {"TForm32",
     [](TForm1 &main) {
         new NewDocumentCommands(main.context(), main.files(), main.commands(), main,
                                 [&main] { return main.state().adopt(new TForm32(main.context(), &main)); });
     }},
    {"TForm33",
     [](TForm1 &main) {
         main.setDocumentList(
             [&main] { return main.state().adopt(new TForm33(main.documents(), main.closing(), &main)); });
     }},
    // The date and time dialog, with the editing commands that show it and the clipboard history.
    {"TForm34", [](TForm1 &main) { new EditCommands(main, [&main] { return main.state().adopt(new TForm34(&main)); }); }},
    // The colour picker, with the code toolbar that uses it; the toolbar's start-up step runs here.
    {"TForm39",
     [](TForm1 &main) {
         auto *toolbar = new CodeToolbar(main.context(), main);
         toolbar->setColourDialog([&main] {
             auto *colours = new TForm39(&main);
             colours->setSystemChooser([&main](QWidget *parent, const QColor &initial) {
                 return main.context().prompts.colour(parent, initial);
             });
             return main.state().adopt(colours);
         });
         toolbar->startUp();
     },
     true},
};

} // namespace

void createWindows(TForm1 &main, const std::function<void()> &step, const std::function<void()> &beforeText)
{
    // The windows that measure no text first, then the others, each group in creation order.
    for (const bool measuresText : {false, true}) {
        if (measuresText && beforeText)
            beforeText();
        for (const WindowStep &window : kWindows) {
            if (window.measuresText != measuresText)
                continue;
            window.create(main);
            if (step)
                step();
        }
    }
}

int windowCount()
{
    return 1 + int(std::size(kWindows));
}

} // namespace kestrava
