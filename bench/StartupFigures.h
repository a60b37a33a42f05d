#pragma once

#include <QCoreApplication>

#include <sys/resource.h>

#include <cstdio>

// Lets a shown dialog lay itself out and paint, as a player would see it.
inline void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline void reportPeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak-rss-kib %ld\n", usage.ru_maxrss);
}
