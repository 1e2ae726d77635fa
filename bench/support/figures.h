#pragma once
// How a benchmark reports: one "NAME VALUE GOAL" line per figure on stdout, everything else on stderr.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrava::bench {

inline void printFigure(const char *name, double value, const char *goal, int decimals = 2)
{
    std::printf("%s %.*f %s\n", name, decimals, value, goal);
    std::fflush(stdout);
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        throw std::runtime_error("median of nothing");
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Seconds of Kestrava and of its yardstick, pair by pair, and their ratios.
struct PairedTimes
{
    std::vector<double> ours, yardstick, ratios;
};

// Times `ours` against `yardstick` (each returns its seconds) `pairs` times, the two taking turns at
// running first so that a machine warming up or slowing down weighs on both sides alike.
template <typename Ours, typename Yardstick> PairedTimes timePairs(int pairs, Ours &&ours, Yardstick &&yardstick)
{
    PairedTimes times;
    for (int pair = 0; pair < pairs; ++pair) {
        double mine, theirs;
        if (pair % 2 == 0) {
            mine = ours();
            theirs = yardstick();
        } else {
            theirs = yardstick();
            mine = ours();
        }
        times.ours.push_back(mine);
        times.yardstick.push_back(theirs);
        times.ratios.push_back(mine / theirs);
    }
    return times;
}

} // namespace kestrava::bench
