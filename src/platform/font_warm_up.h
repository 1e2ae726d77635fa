#pragma once
// Reading the desktop's font configuration (fontconfig's files and caches) is the largest single cost
// of starting Kestrava, and the toolkit does it on the main thread the first time it measures text.
// FontWarmUp reads it on another core while the process sets itself up; whoever is about to measure
// or draw the first text calls wait() first, so that the main thread never reads it a second time.
// The same thread then works out which family the desktop's "monospace" stands for (see
// fixedPitchFont), which the toolkit would otherwise find by sorting every font on the main thread.

#include <QFont>
#include <QString>

#include <latch>
#include <thread>

namespace kestrava {

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once the configuration is read (at once if it already was, or if no thread could be
    // started: the toolkit then reads it itself, as it would have anyway).
    void wait();

    // wait() on the warm-up under way in this process, if any: for code that measures text without
    // knowing whether the fonts are being read behind it. Main thread only.
    static void waitForCurrent();

private:
    std::latch m_configured{1};
    std::thread m_thread;
};

// The family fontconfig gives for "monospace" (worked out once per process, empty if none).
QString monospaceFamily();

// The desktop's fixed-pitch font, for code. When the desktop names it by the generic "monospace",
// the family that name stands for is named instead: the same font, found without the toolkit's
// search through every font on the system (once per style) at the first editor.
QFont fixedPitchFont();

} // namespace kestrava
