#pragma once

#include "FieldRules.h"
#include "GameTime.h"
#include "Sentence.h"

#include <cstdint>
#include <optional>
#include <variant>

// The rules a stored number must pass besides fitting its field, one type per kind of check. Each
// tells why a value may not be stored, or nothing; the reason is spelled only for a refusal, as most
// values pass.

// Any number its field holds.
struct NoRule {
    std::optional<Sentence> operator()(std::int64_t) const { return std::nullopt; }
};

// A number within a range: "%1 is not <what> (<min> to <max>)".
struct RangeRule {
    IntegerRange range;
    Sentence what;

    std::optional<Sentence> operator()(std::int64_t value) const;
};

// The time a timed entry may end at: 0 (never set), or a time `minutes` holds the duration to from
// now, as its boxes store it.
struct ExpiryRule {
    GameTime now;
    IntegerRange minutes;

    std::optional<Sentence> operator()(std::int64_t value) const;
};

// The time a condition began: never 0 (null clears it), and no further from now than the Condition
// page stores.
struct OnsetRule {
    GameTime now;

    std::optional<Sentence> operator()(std::int64_t value) const;
};

// A portrait the Stats page steps through.
struct PortraitRule {
    std::optional<Sentence> operator()(std::int64_t value) const;
};

// A skill word the Skills page writes: a level in its bits and a mastery code of the list.
struct SkillWordRule {
    std::optional<Sentence> operator()(std::int64_t value) const;
};

// A time the game's calendar holds: the save's date, a character file's.
inline const RangeRule kCalendarTimeRule{
    FieldRule::kDateTicks, ROSMER_SENTENCE("DocumentProblem", "a time the game's calendar holds")};

using StoreRule = std::variant<NoRule, RangeRule, ExpiryRule, OnsetRule, PortraitRule, SkillWordRule>;

// Why the value may not be stored under the rule, or nothing.
inline std::optional<Sentence> whyNotStored(const StoreRule &rule, std::int64_t value) {
    return std::visit([value](const auto &check) { return check(value); }, rule);
}
