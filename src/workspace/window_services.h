#pragma once
// What the windows and commands around the main window are handed at construction: the shared
// services, as typed references. The composition in app/ assembles it once; nothing else reaches the
// main window or finds a collaborator by name.

#include "frame/app_context.h"

class QWidget;

namespace kestrava {

class ColourPicker;
class CommandSet;
class DocumentSlots;
class LanguageSupport;
class MenuStyler;

struct WindowServices
{
    AppContext &context; // the settings key, the prompt service, the data folder
    QWidget &window; // the main window: the parent of dialogs and questions
    DocumentSlots &documents; // the open documents and the active one
    CommandSet &commands; // actions, menus and toolbar buttons by objectName
    LanguageSupport &language; // highlighters, completion, correction; the active document's mode word
    const MenuStyler &menus; // gives a dialog made after start-up the window's menu style
    ColourPicker &colours; // the shared colour picker
};

} // namespace kestrava
