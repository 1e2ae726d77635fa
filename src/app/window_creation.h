#pragma once
// The windows Kestrava prepares at start, in their fixed order after the main window, and the
// composition that hands each of them the shared services. A dialog is made the first time it is
// needed and then lives until the program ends: shown and hidden, never rebuilt.

#include <functional>

namespace kestrava {

class TForm1;

// The order the windows are prepared in: the design's, or the reverse (a test's proof that no window
// relies on another being made first).
enum class CreationOrder { Design, Reversed };

// Prepares every window after `main` (their commands and the way to make each dialog), calling `step`
// once after each (the splash's progress bar): first those that measure no text, then `beforeText`
// once, then those that do, each group in creation order. The windows that work together are joined
// once all are made.
void createWindows(TForm1 &main, const std::function<void()> &step, const std::function<void()> &beforeText = {},
    CreationOrder order = CreationOrder::Design);
// How many windows start-up prepares, the main window included.
int windowCount();

} // namespace kestrava
