/*
 * Implements the checks of the StoreRule kinds: each returns nothing when the value may be stored,
 * else a sentence quoting the value and the bounds it missed. Time rules measure the value against
 * the save's date in whole minutes of 256 ticks, and an expiry or onset of 0 has a meaning of its
 * own.
 */
#include "StoreRule.h"

#include "CharacterLayout.h"

#include <algorithm>
#include <string>

namespace {

// Ticks to whole minutes, as the dialogs' duration boxes count them.
constexpr std::int64_t minutesOf(std::int64_t ticks) {
    // The shift floors, so a time one tick before the date counts as minute -1 rather than 0, and
    // 300 ticks as minute 1.
    return ticks >> 8;
}
static_assert(kTicksPerMinute == 1 << 8);

} // namespace

std::optional<Sentence> RangeRule::operator()(std::int64_t value) const {
    if (range.contains(value))
        return std::nullopt;
    return ROSMER_SENTENCE("DocumentProblem", "%1 is not %2 (%3 to %4)")
        .arg(std::to_string(value))
        .arg(what)
        .arg(std::to_string(range.min))
        .arg(std::to_string(range.max));
}

std::optional<Sentence> ExpiryRule::operator()(std::int64_t value) const {
    if (value == 0)
        return std::nullopt;
    // Negative when the expiry lies before the save's date, which the choice of message below
    // relies on.
    const std::int64_t ticks = clampedDifference(value, now);
    if (minutes.contains(minutesOf(ticks)))
        return std::nullopt;
    // Only a range that allows no negative duration calls a past time "before"; with minutes.min
    // at 0 and a value 512 ticks before the date, the minutes are -2 and that message is chosen.
    return (minutes.min >= 0 && ticks < 0
                ? ROSMER_SENTENCE("DocumentProblem", "%1 lies before the save's date")
                : ROSMER_SENTENCE("DocumentProblem",
                                  "%1 lies further from the save's date than a duration the dialogs store"))
        .arg(std::to_string(value));
}

std::optional<Sentence> OnsetRule::operator()(std::int64_t value) const {
    // 0 is how a cleared condition is stored, so a number cannot clear it; the document gives null
    // for that.
    if (value == 0)
        return ROSMER_SENTENCE("DocumentProblem", "%1 would clear the condition; give null for that")
            .arg(std::to_string(value));
    // The arguments run now then value, so an onset in the past gives a positive count of minutes
    // passed.
    if (FieldRule::kStorableMinutes.contains(minutesOf(clampedDifference(now, value))))
        return std::nullopt;
    return ROSMER_SENTENCE("DocumentProblem",
                           "%1 lies further from the save's date than the Condition page stores")
        .arg(std::to_string(value));
}

std::optional<Sentence> PortraitRule::operator()(std::int64_t value) const {
    if (FieldRule::isPortrait(value))
        return std::nullopt;
    return ROSMER_SENTENCE("DocumentProblem", "%1 is not a portrait (%2 to %3, without %4)")
        .arg(std::to_string(value))
        .arg(std::to_string(FieldRule::kPortrait.min))
        .arg(std::to_string(FieldRule::kPortrait.max))
        .arg(std::to_string(FieldRule::kMissingPortrait));
}

std::optional<Sentence> SkillWordRule::operator()(std::int64_t value) const {
    const SkillValue skill{static_cast<std::int32_t>(value)};
    const auto &codes = FieldRule::kMasteryCodes;
    // Comparing the word rebuilt from its level and mastery with the full 64-bit value refuses any
    // value the 32-bit cast alters; the mastery must also be one of kMasteryCodes.
    if (value == SkillValue::compose(skill.level(), skill.masteryCode()).word &&
        std::find(codes.begin(), codes.end(), skill.masteryCode()) != codes.end())
        return std::nullopt;
    return ROSMER_SENTENCE("DocumentProblem",
                           "%1 is no skill word the Skills page writes (a level of %2 to %3 in "
                           "bits %4 to %5, a mastery in bits %6 to %7)")
        .arg(std::to_string(value))
        .arg(std::to_string(FieldRule::kSkillLevel.min))
        .arg(std::to_string(FieldRule::kSkillLevel.max))
        .arg(std::to_string(0))
        .arg(std::to_string(SkillValue::kLevelBits - 1))
        .arg(std::to_string(SkillValue::kLevelBits))
        .arg(std::to_string(SkillValue::kLevelBits + SkillValue::kMasteryBits - 1));
}
