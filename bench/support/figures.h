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

} // namespace kestrava::bench
