// idle_wakeups: how often a settled, untouched Kestrava wakes up. An idle editor has nothing to do: no
// caret blink (it rests 10 s after the last input), no polling. Every wake-up of any of its threads is
// a context switch, so the figure is the growth of the summed switch counters over a quiet window.
// The goal is 0 with no slack: a thread asleep in poll or on a condition does not switch at all, and
// reading its counters from /proc does not wake it. (Qt's pooled threads, idle since start-up, end
// 30 s after their last task: well after the window.) The per-thread counts go to stderr so that a
// waking thread can be named.

#include "support/figures.h"
#include "support/process.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

using namespace kestrava::bench;

namespace {

constexpr double kSettle = 12; // past the caret's 10 s rest
constexpr double kWindow = 5;

void sleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

int main()
try {
    const std::string kestrava = KESTRAVA_PROGRAM;

    // A first run writes the settings, so that the measured run is a normal start.
    setenv("KESTRAVA_QUIT_WHEN_IDLE", "1", 1);
    timedRun(kestrava);
    unsetenv("KESTRAVA_QUIT_WHEN_IDLE");

    const pid_t pid = start(kestrava);
    // Whatever happens below, Kestrava does not outlive the benchmark.
    struct Stop
    {
        pid_t pid;
        bool ended = false;
        ~Stop()
        {
            if (!ended)
                terminate(pid);
        }
    } stop { pid };

    sleepFor(kSettle);
    if ((stop.ended = waitFor(pid, 0)))
        throw std::runtime_error("Kestrava ended before it was measured");
    const auto before = contextSwitches(pid);
    sleepFor(kWindow);
    const auto after = contextSwitches(pid);
    if ((stop.ended = waitFor(pid, 0)))
        throw std::runtime_error("Kestrava ended while it was measured");

    long long total = 0;
    for (const auto &[tid, thread] : after) {
        const auto old = before.find(tid);
        const long long delta = thread.switches - (old == before.end() ? 0 : old->second.switches);
        total += delta;
        std::cerr << "idle: thread " << tid << " (" << thread.name << ") " << delta << " wake-ups";
        if (old == before.end())
            std::cerr << ", started during the window";
        std::cerr << '\n';
    }
    for (const auto &[tid, thread] : before) {
        // Its last counts are lost with it, but ending took at least one wake-up.
        if (!after.count(tid)) {
            total += 1;
            std::cerr << "idle: thread " << tid << " (" << thread.name << ") ended during the window\n";
        }
    }
    printFigure("idle_wakeups", double(total), "0", 0);
    return 0;
} catch (const std::exception &error) {
    std::cerr << "bench_idle: " << error.what() << '\n';
    return 1;
}
