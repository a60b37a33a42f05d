#pragma once

#include "AwardCatalogue.h"
#include "CharacterLayout.h"
#include "Field.h"
#include "GameNames.h"
#include "GameTime.h"
#include "Sentence.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// The rules a typed value must pass before it is stored, declared once: the dialogs read their
// controls by them, and `rosmer apply` checks a document's values by them.
struct IntegerRange {
    std::int64_t min;
    std::int64_t max;

    constexpr bool contains(std::int64_t value) const { return value >= min && value <= max; }
};

namespace FieldRule {
// Any number a box takes: the dialogs read 32 bits and store a narrower field's low bits.
inline constexpr IntegerRange kTyped{std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};
// A number a box takes only from 0 up: a party buff's days, hours and minutes.
inline constexpr IntegerRange kNonNegative{0, std::numeric_limits<std::int32_t>::max()};

// The party dialog's date and time: a twelve-hour clock, 28 days to the month, and no year after the
// last one whose every minute the game's 32-bit minute count holds (years before the first count as
// the first).
inline constexpr IntegerRange kDay{1, 28};
inline constexpr IntegerRange kHour{0, 12};
inline constexpr IntegerRange kMinute{0, 59};
inline constexpr IntegerRange kYear{std::numeric_limits<std::int32_t>::min(), kLastWholeYear};
// The stored times those dates give: from the first minute of the first year to the last of the last.
inline constexpr IntegerRange kDateTicks{
    0, (std::int64_t{kLastWholeYear - kFirstYear + 1} * kMinutesPerYear) * kTicksPerMinute - 1};

// A skill's level box and mastery list.
inline constexpr IntegerRange kSkillLevel{0, 63};
inline constexpr std::array<int, 4> kMasteryCodes = {SkillValue::kNovice, SkillValue::kExpert,
                                                     SkillValue::kMaster, SkillValue::kGrand};

// The lists of a timed entry: its casting skill (None, Novice to Grand) and a party buff's caster
// (None, or a member).
inline constexpr IntegerRange kCastingSkill{0, 4};
inline constexpr IntegerRange kCaster{0, MemberNumber::kCount};

// The minutes a timed entry's days, hours and minutes may add up to: what a stored duration holds. A
// party buff's boxes take no negative number, so its time left is never negative.
inline constexpr IntegerRange kStorableMinutes{std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()};
inline constexpr IntegerRange kBuffMinutes{kNonNegative.min, kStorableMinutes.max};
// Whether the duration's minutes add up to a count kStorableMinutes holds.
bool isStorable(const Duration &duration);

// The class list: the catalogue's classes, a class number being its position.
inline constexpr IntegerRange kClass{0, std::int64_t{std::tuple_size_v<decltype(kClassNames)>} - 1};

// The portraits the Stats page steps through: 0 to 24, without 22.
inline constexpr IntegerRange kPortrait{0, 24};
inline constexpr int kMissingPortrait = 22;
constexpr bool isPortrait(std::int64_t portrait) {
    return kPortrait.contains(portrait) && portrait != kMissingPortrait;
}

// The backpack's places as a document counts them: columns and rows from 1.
inline constexpr IntegerRange kGridColumn{1, kGridColumns};
inline constexpr IntegerRange kGridRow{1, kGridRows};

// An item the Inventory page adds: a kind the catalogue names, a standard enchantment from its first
// list (a potion's power takes that word instead), a special enchantment from its second, no flag but
// the four it sets, and 0 in the reserved words.
bool isNamedItemKind(std::int64_t kind);
inline constexpr IntegerRange kStandardEnchantment{
    0, std::int64_t{std::tuple_size_v<decltype(kStandardEnchantments)>} - 1};
inline constexpr IntegerRange kSpecialEnchantment{
    0, std::int64_t{std::tuple_size_v<decltype(kSpecialEnchantments)>} - 1};
constexpr bool setsOnlyPageFlags(std::int32_t flags) {
    return (flags & ~kKnownItemFlags) == 0;
}
} // namespace FieldRule

// Why a name cannot be stored, or nothing: at most 15 characters, each one the save's code page holds
// and none a control character.
// The reason names the name as `shown`.
std::optional<Sentence> nameProblem(std::string_view utf8, const std::string &shown = {});
// The bytes of the control character (C0, DEL or C1) that starts at `at` in UTF-8 text, or 0: no
// dialog types one, and printed, one moves a terminal's cursor or clears its screen.
std::size_t controlCharacterLength(std::string_view utf8, std::size_t at);
// Whether a value fits the field's width and sign without losing a bit.
bool fitsField(const AnyField &field, std::int64_t value);
