// startup_ratio: the wall time of a whole Kestrava start (process start to the window shown and the
// event loop idle, then its exit) over the same for the minimal Qt + QScintilla editor. Both run in the
// same private home, alternated, and the median of the per-pair ratios is the figure, so that a slow or
// busy machine changes both sides of each ratio alike.

#include "support/figures.h"
#include "support/process.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

using namespace kestrava::bench;

namespace {

constexpr int kPairs = 11;

std::string settingsFile()
{
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (!config || !*config)
        throw std::runtime_error("XDG_CONFIG_HOME must point to a private home (run through scripts/bench)");
    return std::string(config) + "/Kestrava/Kestrava.conf";
}

} // namespace

int main()
try {
    setenv("KESTRAVA_QUIT_WHEN_IDLE", "1", 1);
    const std::string kestrava = KESTRAVA_PROGRAM;
    const std::string minimal = MINIMAL_EDITOR_PROGRAM;

    // The first run writes the settings; every timed run is then a normal start. Both programs run once
    // untimed so that neither side pays for a cold disk cache.
    timedRun(kestrava);
    if (!std::filesystem::exists(settingsFile()))
        throw std::runtime_error("Kestrava's first run left no settings in " + settingsFile());
    timedRun(minimal);

    const PairedTimes times = timePairs(
        kPairs, [&] { return timedRun(kestrava); }, [&] { return timedRun(minimal); });
    std::cerr << "startup: median Kestrava " << median(times.ours) * 1000 << " ms, minimal editor "
              << median(times.yardstick) * 1000 << " ms over " << kPairs << " pairs\n";
    printFigure("startup_ratio", median(times.ratios), "<=1.5");
    return 0;
} catch (const std::exception &error) {
    std::cerr << "bench_startup: " << error.what() << '\n';
    return 1;
}
