/*
 * Checks the conversions between tick counts and calendar dates or durations, the time left until
 * an expiry, and the text for both. From the cases, a minute is 256 ticks, a day 1440 minutes, a
 * month 28 days (40320 minutes) and a year 12 months (483840 minutes), counted from year 1168.
 * Dates are {hour, minute, day, month, year} with zero-based day and month; durations are {days,
 * hours, minutes}.
 */
#include "GameTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
TEST(GameTime, ConvertsAKnownDateBothWays) {
    // 529957120 / 256 = 2070145 minutes. Four years take 1935360, leaving 134785, which is 3
    // months (120960) + 9 days (12960) + 865 minutes, that is 14:25.
    const GameDate date = dateFromTime(529957120);
    EXPECT_EQ(date, (GameDate{14, 25, 9, 3, 1172}));
    EXPECT_EQ(timeFromDate(date), 529957120);
    EXPECT_EQ(dateFromTime(0), (GameDate{0, 0, 0, 0, 1168}));
}

TEST(GameTime, DropsTheFractionOfAMinute) {
    EXPECT_EQ(timeFromDate(dateFromTime(529957375)), 529957120);
}

TEST(GameTime, YearsBeforeTheOriginCountAsTheOrigin) {
    // A year before 1168 is raised to 1168 rather than giving a negative offset.
    EXPECT_EQ(timeFromDate({3, 4, 5, 6, 1100}), timeFromDate({3, 4, 5, 6, 1168}));
}

TEST(GameTime, FieldsAreNotBroughtIntoRange) {
    // Month 12 adds twelve full months within year 1168 instead of rolling into the next year;
    // month -1 subtracts one.
    EXPECT_EQ(timeFromDate({0, 0, 0, 12, 1168}), std::int64_t{12} * 40320 * 256);
    EXPECT_EQ(timeFromDate({0, 0, 0, -1, 1168}), std::int64_t{-40320} * 256);
}

TEST(GameTime, RefusesDatesBeyondThe32BitMinuteCount) {
    // Minute 201727 of year 5606 is the last representable one.
    const std::int32_t lastYearMinutes = std::numeric_limits<std::int32_t>::max() - (5606 - 1168) * 483840;
    // 4438 years of 483840 minutes use 2147281920 of the 2147483647 minutes a signed 32-bit count
    // holds, leaving 201727.
    EXPECT_EQ(lastYearMinutes, 201727);
    const GameDate last{201727 / 60 % 24, 201727 % 60, 201727 / 1440 % 28, 201727 / 40320, 5606};
    EXPECT_EQ(timeFromDate(last), std::int64_t{std::numeric_limits<std::int32_t>::max()} * 256);
    GameDate next = last;
    ++next.minute;
    EXPECT_FALSE(timeFromDate(next));
    EXPECT_TRUE(timeFromDate({23, 59, 27, 11, 5605}));
    EXPECT_FALSE(timeFromDate({0, 0, 0, 0, std::numeric_limits<std::int32_t>::max()}));
}

struct DurationCase {
    std::int64_t ticks;
    Duration duration;
};

TEST(Duration, ConvertsTicksTruncatingTowardZero) {
    // 1190400 ticks are 4650 minutes: 3 days (4320) plus 330 minutes, that is 5 h 30 min. The 255
    // extra ticks are under a minute and vanish.
    const DurationCase cases[] = {
        {1190400, {3, 5, 30}}, {1190400 + 255, {3, 5, 30}}, {-1190400, {-3, -5, -30}}, {-256, {0, 0, -1}},
        {-1, {0, 0, -1}}, // a shift rounds toward minus infinity first
        {0, {0, 0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(durationFromTicks(c.ticks), c.duration) << c.ticks;
}

TEST(Duration, FormsTicksWithoutNormalising) {
    EXPECT_EQ(ticksFromDuration({3, 5, 30}), 1190400);
    // 25 hours are stored as they stand; reading the ticks back carries them into 1 day 1 hour.
    EXPECT_EQ(durationFromTicks(*ticksFromDuration({0, 25, 0})), (Duration{1, 1, 0}));
    EXPECT_EQ(ticksFromDuration({0, 0, 90}), 90 * 256);
}

TEST(Duration, RefusesMinuteCountsBeyond32Bits) {
    // 1491308 days are 2147483520 minutes, within the signed 32-bit range. One more day is
    // 2147484960 and overflows, and its negative falls below the minimum too.
    EXPECT_TRUE(ticksFromDuration({1491308, 0, 0}));
    EXPECT_FALSE(ticksFromDuration({1491309, 0, 0}));
    EXPECT_FALSE(ticksFromDuration({-1491309, 0, 0}));
    EXPECT_TRUE(ticksFromDuration({0, 0, std::numeric_limits<std::int32_t>::min()}));
    EXPECT_FALSE(ticksFromDuration({0, -1, std::numeric_limits<std::int32_t>::min()}));
    EXPECT_FALSE(
        ticksFromDuration({std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                           std::numeric_limits<std::int32_t>::max()}));
}

TEST(GameTime, ExtremeTimesConvertWithoutUndefinedBehaviour) {
    for (const GameTime t :
         {std::numeric_limits<GameTime>::min(), std::numeric_limits<GameTime>::max(), GameTime{-1}}) {
        const GameDate date = dateFromTime(t);
        EXPECT_GE(date.minute, -59);
        EXPECT_LE(date.minute, 59);
        const Duration d = durationFromTicks(t);
        EXPECT_LE(d.hours, 23);
        EXPECT_GE(d.hours, -23);
    }
}

TEST(Duration, TimeLeftOnlyForAnExpiryAfterNow) {
    constexpr std::int64_t now = 529957120;
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::pair<std::int64_t, std::optional<Duration>> cases[] = {
        {now + 90 * 256 + 255, Duration{0, 1, 30}}, // whole minutes only
        {now + 1, Duration{}},                      // running, under a minute
        {now, std::nullopt},
        {now - 256, std::nullopt},
        {0, std::nullopt}, // never set
        {max, durationFromTicks(max - now)},
    };
    for (const auto &[expiry, left] : cases)
        EXPECT_EQ(timeLeft(expiry, now), left) << expiry;
    // A difference beyond the signed range is held at its end instead of turning negative.
    EXPECT_EQ(timeLeft(max, -now), durationFromTicks(max));
    // A zero expiry counts as never set, even when now is negative and zero would lie after it.
    EXPECT_EQ(timeLeft(0, -5), std::nullopt);
}

TEST(GameTimeText, NamesTheNonZeroPartsOfADuration) {
    const std::pair<Duration, std::string> cases[] = {
        {{0, 2, 5}, "2 h 5 min"},   {{2, 5, 0}, "2 d 5 h"}, {{0, 0, 0}, "0 min"},
        {{1, 0, 30}, "1 d 30 min"}, {{-1, 0, 0}, "-1 d"},
    };
    for (const auto &[duration, text] : cases)
        EXPECT_EQ(durationText(duration), text);
}

TEST(GameTimeText, ShowsADateWithTwelveHourClock) {
    EXPECT_EQ(dateText(dateFromTime(529957120)), "10 Apr 1172 2:25 PM");
    // Day and month are shown one-based; hour 0 reads as 12 AM and hour 12 as 12 PM.
    EXPECT_EQ(dateText({0, 5, 0, 0, 1168}), "1 Jan 1168 12:05 AM");
    EXPECT_EQ(dateText({12, 0, 27, 11, 1170}), "28 Dec 1170 12:00 PM");
    EXPECT_EQ(dateText({23, 59, 0, 0, 1168}), "1 Jan 1168 11:59 PM");
}
} // namespace
