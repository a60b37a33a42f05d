#pragma once

#include "Backpack.h"
#include "CharacterLayout.h"
#include "GameTime.h"
#include "MemberNumber.h"
#include "PartyLayout.h"

#include <cstdint>
#include <span>
#include <string>

// A party buff as the party dialog shows it: the remaining time instead of the expiry.
struct BuffValues {
    Duration duration;
    std::int32_t power = 0;
    std::int32_t skill = 0;  // 0 none, 1 novice, 2 expert, 3 master, 4 grand
    std::int32_t caster = 0; // 0 none, 1 to 4 a member number
    friend bool operator==(const BuffValues &, const BuffValues &) = default;
};

// A timed spell on a character, with its remaining time.
struct ActiveSpellValues {
    Duration remaining;
    std::int32_t power = 0;
    std::int32_t skill = 0; // 0 none, 1 novice, 2 expert, 3 master, 4 grand
    friend bool operator==(const ActiveSpellValues &, const ActiveSpellValues &) = default;
};

struct ConditionState {
    bool present = false;
    Duration elapsed; // since onset; zero when absent
    friend bool operator==(const ConditionState &, const ConditionState &) = default;
};

struct ItemAtCell {
    int code = -1; // -1 past the grid, 0 no item anchored here, 1 an item
    ItemSlot item;
};

// The typed reads of a party block, over bytes it does not own. The document reads its own
// block through one; the comparison and `rosmer show` read saves nobody is editing.
class PartyBlockView {
public:
    explicit PartyBlockView(std::span<const std::uint8_t, kPartyBlockSize> block)
        : m_block(block) {}

    std::span<const std::uint8_t, kPartyBlockSize> bytes() const { return m_block; }

    std::span<const std::uint8_t> partyArea() const;
    std::span<const std::uint8_t> partyBuffEntry(PartyBuff buff) const;
    std::span<const std::uint8_t> record(MemberNumber member) const;
    std::span<const std::uint8_t> activeSpellEntry(MemberNumber member, ActiveSpell spell) const;
    std::span<const std::uint8_t> itemSlotBytes(MemberNumber member, int slot) const;
    std::span<const std::uint8_t> nameBytes(MemberNumber member) const;
    std::span<const std::uint8_t> awardBytes(MemberNumber member) const;

    // Party-wide values.
    std::int32_t food() const;
    std::int32_t gold() const;
    std::int32_t bankGold() const;
    GameTime gameTime() const;
    std::int32_t currentYear() const;
    // Read relative to the current game time; an unset or expired buff reads as zeros.
    BuffValues partyBuff(PartyBuff buff) const;

    template <std::signed_integral Stored>
    std::int32_t characterField(MemberNumber member, Field<Stored> field) const {
        return static_cast<std::int32_t>(field.read(record(member)));
    }
    // The name as UTF-8; a name without terminator reads as its 16 bytes, never more.
    std::string name(MemberNumber member) const;
    std::int32_t portrait(MemberNumber member) const;
    std::int32_t effectiveLevel(MemberNumber member) const;
    std::int32_t naturalAge(MemberNumber member) const;
    std::int32_t effectiveAge(MemberNumber member) const;
    SkillValue skill(MemberNumber member, Skill skill) const;
    // The stored onset; 0 when the character does not have the condition.
    GameTime conditionOnset(MemberNumber member, Condition condition) const;
    ConditionState condition(MemberNumber member, Condition condition) const;
    ActiveSpellValues activeSpell(MemberNumber member, ActiveSpell spell) const;
    SchoolSpells schoolSpells(MemberNumber member, MagicSchool school) const;
    // -1 outside 0 to 103; otherwise the masked byte (0 when the award is not held).
    int testAward(MemberNumber member, int award) const;
    // Slot 1 to 138, as stored, whether or not a grid cell names it.
    ItemSlot itemSlot(MemberNumber member, int slot) const;
    // The stored grid cell 0 to 125: 0 empty, a slot number at an anchor, ~anchor where covered.
    std::int32_t gridCell(MemberNumber member, int cell) const;
    ItemAtCell itemAtCell(MemberNumber member, int cell) const;
    // The member's grid cells and item slots as stored, read into one snapshot.
    Backpack backpack(MemberNumber member) const;

private:
    std::span<const std::uint8_t, kPartyBlockSize> m_block;
};
