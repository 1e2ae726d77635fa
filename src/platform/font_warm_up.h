#pragma once
// Reading the desktop's font configuration (fontconfig's files and caches) is the largest single cost
// of starting Kestrava, and the toolkit does it on the main thread the first time it measures text.
// FontWarmUp reads it on another core while the process sets itself up; whoever is about to measure
// or draw the first text calls wait() first, so that the main thread never reads it a second time.
// Once the application object exists, the same thread fills the toolkit's font database (the list of
// installed fonts it builds from that configuration; its functions are thread-safe), then works out
// which family the desktop's "monospace" stands for (see fixedPitchFont), which the toolkit would
// otherwise find by sorting every font on the main thread.

#include <QFont>
#include <QString>

#include <condition_variable>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>

namespace kestrava {

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // To be called once the application object exists: the font database can be filled from then on.
    void applicationReady();

    // Returns once the configuration is read and the font database filled if there is an application
    // (at once if they already are, or if no thread could be started: the toolkit then does both
    // itself, as it would have anyway).
    void wait();

private:
    // Tells the thread whether there is an application whose font database it may fill; once.
    void answerApplication(bool exists);

    std::latch m_ready { 1 };
    std::mutex m_mutex;
    std::condition_variable m_answered;
    std::optional<bool> m_application;
    std::thread m_thread;
};

// The family fontconfig gives for "monospace" (worked out once per process, empty if none).
QString monospaceFamily();

// The desktop's fixed-pitch font, for code. When the desktop names it by the generic "monospace",
// the family that name stands for is named instead: the same font, found without the toolkit's
// search through every font on the system (once per style) at the first editor.
QFont fixedPitchFont();

} // namespace kestrava
