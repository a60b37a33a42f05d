#pragma once

#include "CharacterLayout.h"
#include "KeySet.h"

#include <cstddef>

// Every kind of object a document holds, with its keys in the order they are read: the document's
// shape's own.
struct DocumentKeySets {
    static const DocumentKeySets &instance();

    const DocumentShape &shape = DocumentShape::instance();
    KeySet root{shape.document()};
    KeySet party{shape.party()};
    KeySet date{shape.date()};
    KeySet buffs{shape.buffs()};
    KeySet buffEntry{shape.partyBuff()};
    KeySet spellEntry{shape.activeSpell()};
    KeySet member{shape.member()};
    KeySet skills{shape.skills()};
    KeySet skill{shape.skill()};
    KeySet schools{shape.spells()};
    KeySet conditions{shape.conditions()};
    KeySet condition{shape.condition()};
    KeySet activeSpells{shape.activeSpells()};
    KeySet award{shape.award()};
    KeySet placedItem{shape.placedItem()};
    KeySet unplacedItem{shape.unplacedItem()};
    KeySet file{shape.file()};
};

// Entries of the key sets above: the place of each key in its object's shape.
namespace Entry {
enum RootKey : std::size_t { Party, Members, File };
enum PartyKey : std::size_t { Date, Buffs, FirstNumber };
enum DateKey : std::size_t { Ticks, Year, Month, Day, Hour, Minute, DateText };
enum TimedKey : std::size_t { Running, Remaining, FirstField };
enum MemberKey : std::size_t {
    Member,
    Name,
    ClassName,
    Skills,
    Spells,
    Conditions,
    ActiveSpells,
    Awards,
    Items,
    UnplacedItems,
    FirstMemberNumber
};
enum SkillKey : std::size_t { Level, Mastery, Word };
enum ConditionKey : std::size_t { Onset, Elapsed };
enum AwardKey : std::size_t { Number, AwardText };
enum ItemKey : std::size_t {
    Slot,
    ItemName,
    FirstWord,
    FirstFlag = FirstWord + kItemWords.size(),
    Column = FirstFlag + kItemFlags.size(),
    Row
};
} // namespace Entry
