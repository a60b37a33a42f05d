#pragma once

#include "Phrasing.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// A point on the game's clock: 256 ticks to the game minute, counted from the first
// minute of year 1168.
using GameTime = std::int64_t;

inline constexpr std::int64_t kTicksPerMinute = 256;
inline constexpr std::int32_t kMinutesPerHour = 60;
inline constexpr std::int32_t kMinutesPerDay = 1440;
inline constexpr std::int32_t kMinutesPerMonth = 40320; // 28 days
inline constexpr std::int32_t kMinutesPerYear = 483840; // 12 months
inline constexpr std::int32_t kFirstYear = 1168;
// The last year whose every minute the 32-bit minute count can hold.
inline constexpr std::int32_t kLastWholeYear = 5605;

// The game's calendar as the game writes it, in every language the program speaks: the months
// "Jan" to "Dec" (0..11) and the halves of the day "AM" and "PM".
const char *monthName(std::int32_t month);
const char *halfDayName(bool pm);

struct GameDate {
    std::int32_t hour = 0;   // 0..23
    std::int32_t minute = 0; // 0..59
    std::int32_t day = 0;    // 0..27, the first day of a month is 0
    std::int32_t month = 0;  // 0..11
    std::int32_t year = kFirstYear;

    friend bool operator==(const GameDate &, const GameDate &) = default;
};

// A span of game time. The day count is 64 bits wide: a stored time can lie any distance away, and the
// time left until it is shown whole, never cut to a smaller width.
struct Duration {
    std::int64_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;

    friend bool operator==(const Duration &, const Duration &) = default;
};

// Stored times may hold any bit pattern, so sums and differences of them wrap as two's
// complement instead of overflowing.
constexpr std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t wrappingSubtract(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// a − b held at the ends of the 64-bit range instead of wrapping: the distance between two stored
// times, whatever their bit patterns, as it is shown.
constexpr std::int64_t clampedDifference(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    if (b < 0 && a > kMax + b)
        return kMax;
    if (b > 0 && a < kMin + b)
        return kMin;
    return a - b;
}

// The one rule for a timed entry (a party buff, a timed spell): it runs while its expiry is set
// (not 0) and lies after now. An entry whose expiry equals now has ended.
constexpr bool isRunning(GameTime expiry, GameTime now) {
    return expiry != 0 && expiry > now;
}

GameDate dateFromTime(GameTime time);
// Empty when the date's minute count does not fit in 32 signed bits, the width the game uses.
// Years before 1168 count as 1168; no field is brought into its range first.
std::optional<GameTime> timeFromDate(const GameDate &date);

Duration durationFromTicks(std::int64_t ticks);
// Empty when the duration's minute count does not fit in 32 signed bits.
std::optional<std::int64_t> ticksFromDuration(const Duration &duration);

// The time from now until a stored expiry; empty when the entry is not running.
std::optional<Duration> timeLeft(GameTime expiry, GameTime now);

// "2 d 5 h 30 min": the parts that are not zero, each with its own sign; "0 min" for no time. The
// units are in `words`, the numbers are not.
std::string durationText(const Duration &duration, const Phrasing &words = Phrasing::english());
// "10 Apr 1172 2:25 PM", the date as the party dialog shows it (days counted from 1).
std::string dateText(const GameDate &date);
