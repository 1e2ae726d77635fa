#pragma once
// Reading the desktop's font configuration (fontconfig's files and caches) is the largest single cost
// of starting Kestrava, and the toolkit does it on the main thread the first time it measures text.
// FontWarmUp reads it on another core while the process sets itself up; whoever is about to measure
// or draw the first text calls wait() first, so that the main thread never reads it a second time.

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

private:
    std::thread m_thread;
};

} // namespace kestrava
