#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// With ROSMER_BENCH_SMOKE set (as `./dev test` runs the benchmarks), every figure is taken once on
// small input: the run proves each benchmark still builds and works, and its figures mean nothing.
inline bool smokeRun() {
    static const bool smoke = std::getenv("ROSMER_BENCH_SMOKE") != nullptr;
    return smoke;
}
// How often a figure is taken: `runs` times, once in a smoke run.
inline int runsOf(int runs) {
    return smokeRun() ? 1 : runs;
}
// The size of a benchmark's input: `full`, or `small` in a smoke run.
inline std::size_t inputSize(std::size_t full, std::size_t small) {
    return smokeRun() ? small : full;
}

// The time one run of `work` takes, in seconds.
inline double seconds(const std::function<void()> &work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median time of several runs of `work`, in seconds.
inline double medianSeconds(int runs, const std::function<void()> &work) {
    std::vector<double> times;
    for (int i = 0; i < runsOf(runs); ++i)
        times.push_back(seconds(work));
    return median(std::move(times));
}

// One row of the figures table: ours beside the floor and their ratio.
inline void report(const char *figure, double ours, double floor, const char *goal) {
    std::printf("| %-34s | %10.3f ms | %10.3f ms | %6.2f× | %-10s |\n", figure, ours * 1e3, floor * 1e3,
                ours / floor, goal);
}
