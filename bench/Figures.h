#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// The median time of several runs of `work`, in seconds.
inline double medianSeconds(int runs, const std::function<void()> &work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One row of the figures table: ours beside the floor and their ratio.
inline void report(const char *figure, double ours, double floor, const char *goal) {
    std::printf("| %-34s | %10.3f ms | %10.3f ms | %6.2f× | %-10s |\n", figure, ours * 1e3, floor * 1e3,
                ours / floor, goal);
}
