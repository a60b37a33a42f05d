#pragma once

#include <string_view>

// The keys of `rosmer show`'s document that name no field of the block: its sections and the parts of
// composite values. A field's own key comes from its name (fieldKey). The document, the comparison's
// paths, `rosmer apply` and `rosmer list --json` (a slot's slot, file, saveName, date and saved) all
// spell their keys from here.
namespace DocumentKey {
inline constexpr std::string_view Party = "party";
inline constexpr std::string_view Buffs = "buffs";
inline constexpr std::string_view Members = "members";
inline constexpr std::string_view Member = "member";
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view ClassName = "className";
inline constexpr std::string_view Skills = "skills";
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Mastery = "mastery";
inline constexpr std::string_view Word = "word";
inline constexpr std::string_view Spells = "spells";
inline constexpr std::string_view Conditions = "conditions";
inline constexpr std::string_view Onset = "onset";
inline constexpr std::string_view Elapsed = "elapsed";
inline constexpr std::string_view ActiveSpells = "activeSpells";
inline constexpr std::string_view Running = "running";
inline constexpr std::string_view Remaining = "remaining";
inline constexpr std::string_view Awards = "awards";
inline constexpr std::string_view Number = "number";
inline constexpr std::string_view Text = "text";
inline constexpr std::string_view Items = "items";
inline constexpr std::string_view UnplacedItems = "unplacedItems";
inline constexpr std::string_view Slot = "slot";
inline constexpr std::string_view Column = "column";
inline constexpr std::string_view Row = "row";
inline constexpr std::string_view Ticks = "ticks";
inline constexpr std::string_view Year = "year";
inline constexpr std::string_view Month = "month";
inline constexpr std::string_view Day = "day";
inline constexpr std::string_view Hour = "hour";
inline constexpr std::string_view Minute = "minute";
inline constexpr std::string_view Days = "days";
inline constexpr std::string_view Hours = "hours";
inline constexpr std::string_view Minutes = "minutes";
inline constexpr std::string_view File = "file";
inline constexpr std::string_view SaveName = "saveName";
inline constexpr std::string_view Size = "size";
inline constexpr std::string_view Saved = "saved";
} // namespace DocumentKey

// The keys of one difference in `rosmer diff --json`'s list.
namespace DifferenceKey {
inline constexpr std::string_view Path = "path";
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view Before = "before";
inline constexpr std::string_view After = "after";
} // namespace DifferenceKey
