#pragma once

#include "Field.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A character record: 6972 bytes, member n at block offset 2796 + (n - 1) * 6972.
inline constexpr std::size_t kFirstCharacterOffset = 2796;
inline constexpr std::size_t kCharacterRecordSize = 6972;

// The plain numbers of a record: read sign-extended, written as the low bits of the value.
// The portrait is deliberately not among them: its write must also set the copy at 6432.
namespace CharacterField {
inline constexpr Field<std::int32_t> Experience{160};
inline constexpr Field<std::int8_t> Class{185};
inline constexpr Field<std::int16_t> Might{188};
inline constexpr Field<std::int16_t> Intelligence{192};
inline constexpr Field<std::int16_t> Perception{196};
inline constexpr Field<std::int16_t> Endurance{200};
inline constexpr Field<std::int16_t> Speed{204};
inline constexpr Field<std::int16_t> Accuracy{208};
inline constexpr Field<std::int16_t> Luck{212};
inline constexpr Field<std::int16_t> ArmourClassModifier{216};
inline constexpr Field<std::int16_t> BaseLevel{218};
inline constexpr Field<std::int16_t> FireResistance{6004};
inline constexpr Field<std::int16_t> AirResistance{6006};
inline constexpr Field<std::int16_t> WaterResistance{6008};
inline constexpr Field<std::int16_t> EarthResistance{6010};
inline constexpr Field<std::int16_t> MindResistance{6018};
inline constexpr Field<std::int16_t> BodyResistance{6020};
inline constexpr Field<std::int32_t> SkillPoints{6456};
inline constexpr Field<std::int32_t> CurrentHitPoints{6460};
inline constexpr Field<std::int32_t> CurrentSpellPoints{6464};
} // namespace CharacterField

// Fields reached only through the derived operations of the document.
namespace CharacterInternal {
inline constexpr Field<std::int16_t> Portrait{186};
inline constexpr Field<std::int32_t> PortraitCopy{6432};
inline constexpr Field<std::int16_t> LevelBonus{220};
inline constexpr Field<std::int16_t> AgeBonus{222};
inline constexpr Field<std::int32_t> BirthYear{6468};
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

// One active spell entry; bytes 12 to 15 belong to the game and are never touched.
namespace ActiveSpellField {
inline constexpr Field<std::int64_t> Expiry{0};
inline constexpr Field<std::int16_t> Power{8};
inline constexpr Field<std::int16_t> Skill{10};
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

// A stored skill word: level in bits 0 to 5, mastery code in bits 6 to 8.
struct SkillValue {
    std::int32_t word = 0;

    static constexpr int kNovice = 0, kExpert = 1, kMaster = 2, kGrand = 4;

    constexpr int level() const { return word & 63; }
    constexpr int masteryCode() const { return (word >> 6) & 7; }
    static constexpr SkillValue compose(int level, int masteryCode) {
        return SkillValue{level | (masteryCode << 6)};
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
