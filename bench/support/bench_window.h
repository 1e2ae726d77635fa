#pragma once
// The main window as Kestrava starts it, over the private home that scripts/bench gives each benchmark
// and with scripted prompts: what the benchmarks that run Kestrava in their own process measure.

#include "frame/app_context.h"
#include "platform/scripted_prompts.h"
#include "workspace/main_window.h"

namespace kestrava::bench {

// Throws unless the XDG variables point to a private home.
void requirePrivateHome();

// Lets pending events run and the widgets given to deleteLater go, as the event loop would.
void settle();

class BenchWindow
{
public:
    // Seeds the default settings, creates the windows, runs the start-up sequence and shows the window.
    BenchWindow();

    SettingsKey settings;
    ScriptedPrompts prompts;
    AppContext context;
    TForm1 window;
};

} // namespace kestrava::bench
