#include "GameTime.h"

#include "ShownWords.h"

#include <algorithm>
#include <array>
#include <cstdio>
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
    duration.days = v / kMinutesPerDay;
    const std::int64_t r = v % kMinutesPerDay;
    duration.hours = static_cast<std::int32_t>(r / kMinutesPerHour);
    duration.minutes = static_cast<std::int32_t>(r % kMinutesPerHour);
    return duration;
}

std::optional<std::int64_t> ticksFromDuration(const Duration &duration) {
    // Beyond this many days no minute count fits the game's 32 bits anyway.
    if (duration.days < std::numeric_limits<std::int32_t>::min() ||
        duration.days > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    const std::int64_t total = std::int64_t{duration.days} * kMinutesPerDay +
                               std::int64_t{duration.hours} * kMinutesPerHour + duration.minutes;
    return ticksFromMinutes(total);
}

std::optional<Duration> timeLeft(GameTime expiry, GameTime now) {
    if (!isRunning(expiry, now))
        return std::nullopt;
    return durationFromTicks(clampedDifference(expiry, now));
}

std::string durationText(const Duration &duration, const Phrasing &words) {
    std::string text;
    const auto add = [&](std::int64_t amount, const char *unit) {
        if (amount == 0)
            return;
        if (!text.empty())
            text += ' ';
        text += words.phrase("Duration", unit, {std::to_string(amount)});
    };
    add(duration.days, ROSMER_SHOWN_WORD("Duration", "%1 d"));
    add(duration.hours, ROSMER_SHOWN_WORD("Duration", "%1 h"));
    add(duration.minutes, ROSMER_SHOWN_WORD("Duration", "%1 min"));
    return text.empty() ? words.phrase("Duration", "%1 min", {"0"}) : text;
}

namespace {
constexpr std::array<const char *, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
} // namespace

const char *monthName(std::int32_t month) {
    return kMonths.at(static_cast<std::size_t>(month));
}

const char *halfDayName(bool pm) {
    return pm ? "PM" : "AM";
}

std::string dateText(const GameDate &date) {
    // A stored time before the first year breaks down into negative fields; they are shown as numbers.
    const bool known = date.month >= 0 && date.month < 12;
    const std::string month =
        known ? kMonths[static_cast<std::size_t>(date.month)] : std::to_string(date.month + 1);
    const bool pm = date.hour >= 12;
    const std::int32_t hour = date.hour % 12 == 0 && date.hour >= 0 ? 12 : date.hour % 12;
    char minute[8];
    std::snprintf(minute, sizeof minute, "%02d", static_cast<int>(date.minute));
    return std::to_string(date.day + 1) + ' ' + month + ' ' + std::to_string(date.year) + ' ' +
           std::to_string(hour) + ':' + minute + ' ' + halfDayName(pm);
}
