#include "GameTime.h"

#include <limits>

namespace {
// Ticks to minutes rounds toward minus infinity, as an arithmetic shift by 8 does.
std::int64_t minutesOf(std::int64_t ticks) {
    return ticks >> 8;
}

std::optional<std::int64_t> ticksFromMinutes(std::int64_t minutes) {
    // The game forms the minute count in 32 signed bits; a count that does not fit has no
    // faithful stored form, so the caller must refuse it rather than let it wrap.
    if (minutes < std::numeric_limits<std::int32_t>::min() ||
        minutes > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return minutes * kTicksPerMinute;
}
} // namespace

GameDate dateFromTime(GameTime time) {
    const std::int64_t m = minutesOf(time);
    GameDate date;
    // Division truncates toward zero, so a time before the origin gives negative fields; the
    // year of a huge time wraps in 32 bits, which is what a 32-bit field can show.
    date.year = static_cast<std::int32_t>(m / kMinutesPerYear + kFirstYear);
    std::int64_t r = m % kMinutesPerYear;
    date.month = static_cast<std::int32_t>(r / kMinutesPerMonth);
    r %= kMinutesPerMonth;
    date.day = static_cast<std::int32_t>(r / kMinutesPerDay);
    r %= kMinutesPerDay;
    date.hour = static_cast<std::int32_t>(r / kMinutesPerHour);
    date.minute = static_cast<std::int32_t>(r % kMinutesPerHour);
    return date;
}

std::optional<GameTime> timeFromDate(const GameDate &date) {
    const std::int64_t years = date.year >= kFirstYear ? std::int64_t{date.year} - kFirstYear : 0;
    // 64-bit intermediate: every 32-bit field combination fits without overflow.
    const std::int64_t total =
        (((years * 12 + date.month) * 28 + date.day) * 24 + date.hour) * 60 + date.minute;
    return ticksFromMinutes(total);
}

Duration durationFromTicks(std::int64_t ticks) {
    const std::int64_t v = minutesOf(ticks);
    Duration duration;
    // The day count of an extreme difference wraps in 32 bits; hours and minutes always fit.
    duration.days = static_cast<std::int32_t>(v / kMinutesPerDay);
    const std::int64_t r = v % kMinutesPerDay;
    duration.hours = static_cast<std::int32_t>(r / kMinutesPerHour);
    duration.minutes = static_cast<std::int32_t>(r % kMinutesPerHour);
    return duration;
}

std::optional<std::int64_t> ticksFromDuration(const Duration &duration) {
    const std::int64_t total = std::int64_t{duration.days} * kMinutesPerDay +
                               std::int64_t{duration.hours} * kMinutesPerHour + duration.minutes;
    return ticksFromMinutes(total);
}
