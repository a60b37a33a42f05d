#pragma once

#include <cstdint>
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

struct GameDate {
    std::int32_t hour = 0;   // 0..23
    std::int32_t minute = 0; // 0..59
    std::int32_t day = 0;    // 0..27, the first day of a month is 0
    std::int32_t month = 0;  // 0..11
    std::int32_t year = kFirstYear;

    friend bool operator==(const GameDate &, const GameDate &) = default;
};

struct Duration {
    std::int32_t days = 0;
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

GameDate dateFromTime(GameTime time);
// Empty when the date's minute count does not fit in 32 signed bits, the width the game uses.
// Years before 1168 count as 1168; no field is brought into its range first.
std::optional<GameTime> timeFromDate(const GameDate &date);

Duration durationFromTicks(std::int64_t ticks);
// Empty when the duration's minute count does not fit in 32 signed bits.
std::optional<std::int64_t> ticksFromDuration(const Duration &duration);

// The time from now until a stored expiry; empty when the expiry is 0 (never set) or not after now.
std::optional<Duration> timeLeft(GameTime expiry, GameTime now);

// "2 d 5 h 30 min": the parts that are not zero, each with its own sign; "0 min" for no time.
std::string durationText(const Duration &duration);
// "10 Apr 1172 2:25 PM", the date as the party dialog shows it (days counted from 1).
std::string dateText(const GameDate &date);
