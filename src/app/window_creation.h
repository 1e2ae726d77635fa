#pragma once
// The windows Kestrava prepares at start, in their fixed order after the main window. A dialog is made
// the first time it is needed and then lives until the program ends: shown and hidden, never rebuilt.

#include <functional>

namespace kestrava {

class TForm1;

// Prepares every window after `main` (their commands and the way to make each dialog), calling `step`
// once after each (the splash's progress bar).
void createWindows(TForm1 &main, const std::function<void()> &step);
// How many windows start-up prepares, the main window included.
int windowCount();

} // namespace kestrava
