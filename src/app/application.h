#pragma once
// Kestrava's start: one copy per user, the splash while the windows are created, the first-run defaults,
// then the main window and the event loop.

#include <QString>

namespace kestrava {

class HandOverQueue;
class SingleInstance;
class TForm1;

int runKestrava(int argc, char **argv);

// The application object's identity (name, version, desktop entry; no display name, which the toolkit
// would append to every window title) and the toolkit's French translations, when installed.
void setUpApplication();

// Lets a second start reach the running window: restore it, then open the files it hands over (with
// its request, or in the value "instance"). Also wires the pickup to Kestrava becoming the active
// application. The queue returned belongs to the window.
HandOverQueue *connectHandOver(SingleInstance &instance, TForm1 &window);

} // namespace kestrava
