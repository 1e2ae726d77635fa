#pragma once
// The windows Kestrava creates at start, in their fixed order after the main window. Each one lives
// until the program ends; dialogs are shown and hidden, never rebuilt.

#include <functional>

namespace kestrava {

class TForm1;

// Creates every window after `main`, calling `step` once after each (the splash's progress bar).
void createWindows(TForm1 &main, const std::function<void()> &step);
// How many windows start-up creates, the main window included.
int windowCount();

} // namespace kestrava
