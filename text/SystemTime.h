#pragma once

#include <QDateTime>

#include <chrono>

// A point on the system clock (a file's time, a copy's) as Qt's local date and time, for everything
// that shows or prints it.
inline QDateTime localDateTime(std::chrono::system_clock::time_point time) {
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(milliseconds).toLocalTime();
}
