#pragma once

#include "Field.h"
#include "MemberNumber.h"
#include "ShownWords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A character record: 6972 bytes, member n at block offset 2796 + (n - 1) * 6972.
inline constexpr std::size_t kFirstCharacterOffset = 2796;
inline constexpr std::size_t kCharacterRecordSize = 6972;

// The plain numbers of a record: read sign-extended, written as the low bits of the value.
// The portrait is deliberately not among them: its write must also set the copy at 6432. Their names
// are shown in the reader's language, as the party's are; the keys made of them are not.
namespace CharacterField {
inline constexpr Field<std::int32_t> Experience{160, ROSMER_SHOWN_WORD("Field", "Experience")};
inline constexpr Field<std::int8_t> Class{185, ROSMER_SHOWN_WORD("Field", "Class")};
inline constexpr Field<std::int16_t> Might{188, ROSMER_SHOWN_WORD("Field", "Might")};
inline constexpr Field<std::int16_t> Intelligence{192, ROSMER_SHOWN_WORD("Field", "Intelligence")};
inline constexpr Field<std::int16_t> Perception{196, ROSMER_SHOWN_WORD("Field", "Perception")};
inline constexpr Field<std::int16_t> Endurance{200, ROSMER_SHOWN_WORD("Field", "Endurance")};
inline constexpr Field<std::int16_t> Speed{204, ROSMER_SHOWN_WORD("Field", "Speed")};
inline constexpr Field<std::int16_t> Accuracy{208, ROSMER_SHOWN_WORD("Field", "Accuracy")};
inline constexpr Field<std::int16_t> Luck{212, ROSMER_SHOWN_WORD("Field", "Luck")};
inline constexpr Field<std::int16_t> ArmourClassModifier{216, ROSMER_SHOWN_WORD("Field", "AC modifier")};
inline constexpr Field<std::int16_t> BaseLevel{218, ROSMER_SHOWN_WORD("Field", "Base level")};
inline constexpr Field<std::int16_t> FireResistance{6004, ROSMER_SHOWN_WORD("Field", "Fire resistance")};
inline constexpr Field<std::int16_t> AirResistance{6006, ROSMER_SHOWN_WORD("Field", "Air resistance")};
inline constexpr Field<std::int16_t> WaterResistance{6008, ROSMER_SHOWN_WORD("Field", "Water resistance")};
inline constexpr Field<std::int16_t> EarthResistance{6010, ROSMER_SHOWN_WORD("Field", "Earth resistance")};
inline constexpr Field<std::int16_t> MindResistance{6018, ROSMER_SHOWN_WORD("Field", "Mind resistance")};
inline constexpr Field<std::int16_t> BodyResistance{6020, ROSMER_SHOWN_WORD("Field", "Body resistance")};
inline constexpr Field<std::int32_t> SkillPoints{6456, ROSMER_SHOWN_WORD("Field", "Skill points")};
inline constexpr Field<std::int32_t> CurrentHitPoints{6460, ROSMER_SHOWN_WORD("Field", "Current hit points")};
inline constexpr Field<std::int32_t> CurrentSpellPoints{6464,
                                                        ROSMER_SHOWN_WORD("Field", "Current spell points")};
} // namespace CharacterField

// Fields reached only through the derived operations of the document.
namespace CharacterInternal {
inline constexpr Field<std::int16_t> Portrait{186, ROSMER_SHOWN_WORD("Field", "Portrait")};
inline constexpr Field<std::int32_t> PortraitCopy{6432, ROSMER_SHOWN_WORD("Field", "Portrait copy")};
inline constexpr Field<std::int16_t> LevelBonus{220, ROSMER_SHOWN_WORD("Field", "Level bonus")};
inline constexpr Field<std::int16_t> AgeBonus{222, ROSMER_SHOWN_WORD("Field", "Age bonus")};
inline constexpr Field<std::int32_t> BirthYear{6468, ROSMER_SHOWN_WORD("Field", "Birth year")};
inline constexpr std::size_t kNameOffset = 168;
inline constexpr std::size_t kNameBytes = 16;
inline constexpr std::size_t kNameMaxCharacters = 15;
inline constexpr std::size_t kConditionsOffset = 0;
inline constexpr std::size_t kSkillsOffset = 264;
inline constexpr std::size_t kAwardsOffset = 338;
inline constexpr std::size_t kAwardBytes = 13;
inline constexpr std::size_t kSpellBookOffset = 402;
inline constexpr std::size_t kItemSlotsOffset = 532;
inline constexpr std::size_t kItemSlotSize = 36;
inline constexpr std::size_t kBackpackGridOffset = 5500;
inline constexpr std::size_t kActiveSpellsOffset = 6048;
inline constexpr std::size_t kActiveSpellSize = 16;
} // namespace CharacterInternal

// Every number of a record stored as it is (no derived value), in stored order.
inline constexpr std::array<AnyField, 25> kCharacterNumbers = {
    CharacterField::Experience,
    CharacterField::Class,
    CharacterInternal::Portrait,
    CharacterField::Might,
    CharacterField::Intelligence,
    CharacterField::Perception,
    CharacterField::Endurance,
    CharacterField::Speed,
    CharacterField::Accuracy,
    CharacterField::Luck,
    CharacterField::ArmourClassModifier,
    CharacterField::BaseLevel,
    CharacterInternal::LevelBonus,
    CharacterInternal::AgeBonus,
    CharacterField::FireResistance,
    CharacterField::AirResistance,
    CharacterField::WaterResistance,
    CharacterField::EarthResistance,
    CharacterField::MindResistance,
    CharacterField::BodyResistance,
    CharacterInternal::PortraitCopy,
    CharacterField::SkillPoints,
    CharacterField::CurrentHitPoints,
    CharacterField::CurrentSpellPoints,
    CharacterInternal::BirthYear,
};

// One active spell entry; bytes 12 to 15 belong to the game and are never touched.
namespace ActiveSpellField {
inline constexpr Field<std::int64_t> Expiry{0, "Expiry"};
inline constexpr Field<std::int16_t> Power{8, "Power"};
inline constexpr Field<std::int16_t> Skill{10, "Skill"};
} // namespace ActiveSpellField

// The 35 skills the editor handles, by their word in the skill array. Words 27 and 28
// belong to the game; no enumerator names them, so no operation can reach them.
enum class Skill {
    Staff = 0,
    Sword,
    Dagger,
    Axe,
    Spear,
    Bow,
    Mace,
    Blaster,
    Shield,
    Leather,
    Chain,
    Plate,
    Fire,
    Air,
    Water,
    Earth,
    Spirit,
    Mind,
    Body,
    Light,
    Dark,
    Identify,
    Merchant,
    Repair,
    Bodybuilding,
    Meditation,
    Perception,
    Disarm = 29,
    Dodging,
    Unarmed,
    IdMonster,
    Armsmaster,
    Stealing,
    Alchemy,
    Learning,
};
inline constexpr int kSkillCount = 35;

inline constexpr std::array<Skill, kSkillCount> allSkills() {
    std::array<Skill, kSkillCount> skills{};
    std::size_t next = 0;
    for (int word = 0; word <= 36; ++word)
        if (word != 27 && word != 28)
            skills[next++] = static_cast<Skill>(word);
    return skills;
}

// The skills' names by word; the two words without a skill have none.
inline constexpr std::array<std::string_view, 37> kSkillNames = {
    "Staff",        "Sword",      "Dagger",     "Axe",     "Spear",    "Bow",      "Mace",     "Blaster",
    "Shield",       "Leather",    "Chain",      "Plate",   "Fire",     "Air",      "Water",    "Earth",
    "Spirit",       "Mind",       "Body",       "Light",   "Dark",     "Identify", "Merchant", "Repair",
    "Bodybuilding", "Meditation", "Perception", "",        "",         "Disarm",   "Dodging",  "Unarmed",
    "ID Monster",   "Armsmaster", "Stealing",   "Alchemy", "Learning",
};
inline constexpr std::string_view skillName(Skill skill) {
    return kSkillNames[static_cast<std::size_t>(skill)];
}

// The masteries in the game's order, named as the game names them in every language.
inline constexpr std::array<std::string_view, 4> kMasteryNames = {"Novice", "Expert", "Master", "Grand"};

// A stored skill word: level in bits 0 to 5, mastery code in bits 6 to 8.
struct SkillValue {
    std::int32_t word = 0;

    static constexpr int kNovice = 0, kExpert = 1, kMaster = 2, kGrand = 4;
    static constexpr int kLevelBits = 6, kMasteryBits = 3;

    constexpr int level() const { return word & ((1 << kLevelBits) - 1); }
    constexpr int masteryCode() const { return (word >> kLevelBits) & ((1 << kMasteryBits) - 1); }
    static constexpr SkillValue compose(int level, int masteryCode) {
        return SkillValue{level | (masteryCode << kLevelBits)};
    }
    // "Novice", "Expert", "Master" or "Grand"; empty for a code that is no mastery.
    constexpr std::string_view masteryName() const {
        switch (masteryCode()) {
        case kNovice:
            return kMasteryNames[0];
        case kExpert:
            return kMasteryNames[1];
        case kMaster:
            return kMasteryNames[2];
        case kGrand:
            return kMasteryNames[3];
        default:
            return {};
        }
    }
};

// The 18 condition slots in stored order.
enum class Condition {
    Cursed,
    Weak,
    Asleep,
    Afraid,
    Drunk,
    Insane,
    PoisonMild,
    DiseasedMild,
    PoisonMedium,
    DiseasedMedium,
    PoisonSevere,
    DiseasedSevere,
    Paralyzed,
    Unconscious,
    Dead,
    Stoned,
    Eradicated,
    Zombie,
};
inline constexpr int kConditionCount = 18;

// The box of the Condition page a condition belongs to.
enum class ConditionGroup { Mild, Medium, Severe, Other };

struct ConditionKind {
    std::string_view name; // not unique: three conditions each are "Poison" and "Diseased"
    ConditionGroup group;
};

inline constexpr std::array<ConditionKind, kConditionCount> kConditionKinds = {{
    {"Cursed", ConditionGroup::Mild},
    {"Weak", ConditionGroup::Mild},
    {"Asleep", ConditionGroup::Medium},
    {"Afraid", ConditionGroup::Mild},
    {"Drunk", ConditionGroup::Mild},
    {"Insane", ConditionGroup::Mild},
    {"Poison", ConditionGroup::Mild},
    {"Diseased", ConditionGroup::Mild},
    {"Poison", ConditionGroup::Medium},
    {"Diseased", ConditionGroup::Medium},
    {"Poison", ConditionGroup::Severe},
    {"Diseased", ConditionGroup::Severe},
    {"Paralyzed", ConditionGroup::Medium},
    {"Unconscious", ConditionGroup::Medium},
    {"Dead", ConditionGroup::Severe},
    {"Stoned", ConditionGroup::Severe},
    {"Eradicated", ConditionGroup::Severe},
    {"Zombie", ConditionGroup::Other},
}};

inline constexpr ConditionKind conditionKind(Condition condition) {
    return kConditionKinds[static_cast<std::size_t>(condition)];
}
// A name no other condition has: a shared name carries its group, "Poison (mild)".
std::string conditionName(Condition condition);

// The 24 timed spell effects on a character, in stored order.
enum class ActiveSpell {
    AirRes,
    Bless,
    BodyRes,
    EarthRes,
    Fate,
    FireRes,
    Hammerhands,
    Haste,
    Heroism,
    MindRes,
    PainReflection,
    Preservation,
    Regeneration,
    Shield,
    Stoneskin,
    TmpAccuracy,
    TmpEndurance,
    TmpIntelligence,
    TmpLuck,
    TmpMight,
    TmpPersonality,
    TmpSpeed,
    WaterRes,
    WaterBreathing,
};
inline constexpr int kActiveSpellCount = 24;

// The timed spells' names, as the Active Spells page's buttons show them.
inline constexpr std::array<std::string_view, kActiveSpellCount> kActiveSpellNames = {
    "Air Res",
    "Bless",
    "Body Res",
    "Earth Res",
    "Fate",
    "Fire Res",
    "Hammerhands",
    "Haste",
    "Heroism",
    "Mind Res",
    "Pain Reflection",
    "Preservation",
    "Regeneration",
    "Shield",
    "Stoneskin",
    "Tmp_Accuracy",
    "Tmp_Endurance",
    "Tmp_Intelligence",
    "Tmp_Luck",
    "Tmp_Might",
    "Tmp_Personality",
    "Tmp_Speed",
    "Water Res",
    "Water Breathing",
};
inline constexpr std::string_view activeSpellName(ActiveSpell spell) {
    return kActiveSpellNames[static_cast<std::size_t>(spell)];
}

// The nine schools of the spell book, in stored order.
enum class MagicSchool { Fire, Air, Water, Earth, Spirit, Mind, Body, Light, Dark };
inline constexpr int kMagicSchoolCount = 9;
inline constexpr int kSpellsPerSchool = 11;
using SchoolSpells = std::array<std::int8_t, kSpellsPerSchool>;

inline constexpr int kAwardCount = 104;

// A carried item: nine 32-bit words. A slot is free when its kind is 0.
struct ItemSlot {
    std::int32_t kind = 0;
    std::int32_t enchantment1 = 0; // the potion's power for potion kinds
    std::int32_t modifier = 0;
    std::int32_t enchantment2 = 0;
    std::int32_t charges = 0;
    std::int32_t flags = 0; // bit 0 identified, 1 damaged, 8 stolen, 9 hardened
    std::array<std::int32_t, 3> reserved{};

    static constexpr std::int32_t kIdentified = 1 << 0;
    static constexpr std::int32_t kDamaged = 1 << 1;
    static constexpr std::int32_t kStolen = 1 << 8;
    static constexpr std::int32_t kHardened = 1 << 9;

    friend bool operator==(const ItemSlot &, const ItemSlot &) = default;
};
inline constexpr int kItemSlotCount = 138;
inline constexpr int kGridColumns = 14;
inline constexpr int kGridRows = 9;
inline constexpr int kGridCells = kGridColumns * kGridRows;

// The nine words of an item slot, as ItemSlot holds them.
namespace ItemSlotField {
inline constexpr Field<std::int32_t> Kind{0, "Kind"};
inline constexpr Field<std::int32_t> Enchantment1{4, "Enchantment 1"};
inline constexpr Field<std::int32_t> Modifier{8, "Modifier"};
inline constexpr Field<std::int32_t> Enchantment2{12, "Enchantment 2"};
inline constexpr Field<std::int32_t> Charges{16, "Charges"};
inline constexpr Field<std::int32_t> Flags{20, "Flags"};
inline constexpr std::array<Field<std::int32_t>, 3> Reserved = {
    {{24, "Reserved 1"}, {28, "Reserved 2"}, {32, "Reserved 3"}}};
} // namespace ItemSlotField

// What an item word means, for telling it in words.
enum class ItemWordMeaning { Kind, Enchantment1, Modifier, Enchantment2, Charges, Flags, Reserved };

// One word of an item slot and the ItemSlot member holding it. Reading, writing, the comparison and
// `rosmer show` all walk this one list.
struct ItemWord {
    Field<std::int32_t> field;
    ItemWordMeaning meaning;
    std::int32_t &(*in)(ItemSlot &item);

    std::int32_t of(const ItemSlot &item) const { return in(const_cast<ItemSlot &>(item)); }
};

inline constexpr std::array<ItemWord, 9> kItemWords = {{
    {ItemSlotField::Kind, ItemWordMeaning::Kind, [](ItemSlot &i) -> std::int32_t & { return i.kind; }},
    {ItemSlotField::Enchantment1, ItemWordMeaning::Enchantment1,
     [](ItemSlot &i) -> std::int32_t & { return i.enchantment1; }},
    {ItemSlotField::Modifier, ItemWordMeaning::Modifier,
     [](ItemSlot &i) -> std::int32_t & { return i.modifier; }},
    {ItemSlotField::Enchantment2, ItemWordMeaning::Enchantment2,
     [](ItemSlot &i) -> std::int32_t & { return i.enchantment2; }},
    {ItemSlotField::Charges, ItemWordMeaning::Charges,
     [](ItemSlot &i) -> std::int32_t & { return i.charges; }},
    {ItemSlotField::Flags, ItemWordMeaning::Flags, [](ItemSlot &i) -> std::int32_t & { return i.flags; }},
    {ItemSlotField::Reserved[0], ItemWordMeaning::Reserved,
     [](ItemSlot &i) -> std::int32_t & { return i.reserved[0]; }},
    {ItemSlotField::Reserved[1], ItemWordMeaning::Reserved,
     [](ItemSlot &i) -> std::int32_t & { return i.reserved[1]; }},
    {ItemSlotField::Reserved[2], ItemWordMeaning::Reserved,
     [](ItemSlot &i) -> std::int32_t & { return i.reserved[2]; }},
}};

// The four flags the Inventory page sets, in the order of their bits; other bits travel as stored.
struct ItemFlag {
    std::int32_t mask;
    std::string_view name;
};
inline constexpr std::array<ItemFlag, 4> kItemFlags = {{{ItemSlot::kIdentified, "Identified"},
                                                        {ItemSlot::kDamaged, "Damaged"},
                                                        {ItemSlot::kStolen, "Stolen"},
                                                        {ItemSlot::kHardened, "Hardened"}}};
inline constexpr std::int32_t kKnownItemFlags =
    ItemSlot::kIdentified | ItemSlot::kDamaged | ItemSlot::kStolen | ItemSlot::kHardened;

// What a grid cell holds: 0 for an empty cell, the slot number (1 to 138) at an item's anchor (its
// top-left cell), and in every other cell the item covers the complement of the anchor's number.
namespace GridCode {
constexpr bool namesSlot(std::int32_t value) {
    return value >= 1 && value <= kItemSlotCount;
}
constexpr std::int32_t coveredBy(int anchor) {
    return ~anchor;
}
// The anchor a covered cell points at. Every negative value is the complement of some non-negative
// one, so this never overflows; it may lie past the grid.
constexpr std::int64_t anchorNamedBy(std::int32_t mark) {
    return ~std::int64_t{mark};
}
constexpr int columnOf(int cell) {
    return cell % kGridColumns;
}
constexpr int rowOf(int cell) {
    return cell / kGridColumns;
}
constexpr int cellAt(int column, int row) {
    return column + kGridColumns * row;
}
} // namespace GridCode

// Where things lie in a record. These and the party layout's are the only address rules; the
// document and the read-only view of a block both go through them.
namespace RecordAddress {
constexpr std::size_t ofMember(MemberNumber member) {
    return kFirstCharacterOffset + static_cast<std::size_t>(member.row()) * kCharacterRecordSize;
}
constexpr Field<std::int16_t> skillWord(Skill skill) {
    return {CharacterInternal::kSkillsOffset + 2 * static_cast<std::size_t>(skill), skillName(skill)};
}
constexpr Field<std::int64_t> conditionSlot(Condition condition) {
    return {CharacterInternal::kConditionsOffset + 8 * static_cast<std::size_t>(condition)};
}
constexpr std::size_t ofActiveSpell(ActiveSpell spell) {
    return CharacterInternal::kActiveSpellsOffset +
           static_cast<std::size_t>(spell) * CharacterInternal::kActiveSpellSize;
}
constexpr std::size_t ofSchool(MagicSchool school) {
    return CharacterInternal::kSpellBookOffset + static_cast<std::size_t>(school) * kSpellsPerSchool;
}
// Slots are numbered from 1.
constexpr std::size_t ofItemSlot(int slot) {
    return CharacterInternal::kItemSlotsOffset +
           CharacterInternal::kItemSlotSize * static_cast<std::size_t>(slot - 1);
}
constexpr Field<std::int32_t> gridCell(int cell) {
    return {CharacterInternal::kBackpackGridOffset + 4 * static_cast<std::size_t>(cell)};
}
} // namespace RecordAddress
