#pragma once
// Kestrava's start: one copy per user, the splash while the windows are created, the first-run defaults,
// then the main window and the event loop.

#include <QString>

namespace kestrava {

class SingleInstance;
class TForm1;

int runKestrava(int argc, char **argv);

// Lets a second start reach the running window: restore it, then pick up the handed-over file. Also
// wires the pickup to Kestrava becoming the active application.
void connectHandOver(SingleInstance &instance, TForm1 &window);

} // namespace kestrava
