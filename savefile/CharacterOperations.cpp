/*
 * SaveDocument's member operations: getters ask the read-only view(), and setters write the
 * member's record through record(member) and the layout's fields. Level and ages are stored as a
 * bonus over the base level, a birth year and an age bonus, each computed from other stored values
 * and the game's clock; a false return means nothing was written.
 */
#include "SaveDocument.h"

#include "BitSet.h"
#include "Cp1252.h"

#include <algorithm>

using namespace CharacterInternal;

namespace {
// Derived values are formed in 64 bits and kept to the 32 bits of the page's boxes, so any
// stored birth year or typed value wraps as two's complement instead of overflowing.
std::int32_t wrap32(std::int64_t value) {
    // Since C++20 this conversion keeps the low 32 bits, so 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(value);
}
} // namespace

std::string SaveDocument::name(MemberNumber member) const {
    return view().name(member);
}

bool SaveDocument::setName(MemberNumber member, std::string_view name) {
    const auto encoded = encodeCp1252(name);
    // A name the code page cannot hold leaves the stored name unchanged.
    if (!encoded)
        return false;
    const auto bytes = record(member).subspan(kNameOffset, kNameBytes);
    // Zeroing all 16 bytes first means a shorter name never keeps an older name's tail.
    std::fill(bytes.begin(), bytes.end(), 0);
    // A name ends at its first NUL, as the game reads it; nothing after it is stored.
    const std::size_t kept = std::min({encoded->size(), encoded->find('\0'), kNameMaxCharacters});
    // find gives npos when there is no NUL, so a 20-character name keeps 15 bytes and byte 15
    // stays 0.
    std::copy_n(encoded->begin(), kept, bytes.begin());
    return true;
}

std::int32_t SaveDocument::portrait(MemberNumber member) const {
    return view().portrait(member);
}

void SaveDocument::setPortrait(MemberNumber member, std::int32_t portrait) {
    Portrait.write(record(member), portrait);
    // Both places take the value, and each keeps as many low bits as its width holds.
    PortraitCopy.write(record(member), portrait);
}

std::int32_t SaveDocument::effectiveLevel(MemberNumber member) const {
    return view().effectiveLevel(member);
}

void SaveDocument::setEffectiveLevel(MemberNumber member, std::int32_t level) {
    // Only the bonus over the stored base level is kept: a base of 10 and a level of 25 store 15.
    LevelBonus.write(record(member),
                     wrap32(std::int64_t{level} - CharacterField::BaseLevel.read(record(member))));
}

std::int32_t SaveDocument::naturalAge(MemberNumber member) const {
    return view().naturalAge(member);
}

void SaveDocument::setNaturalAge(MemberNumber member, std::int32_t age) {
    // The natural age is stored as a birth year: a current year of 1172 and an age of 30 store
    // 1142.
    BirthYear.write(record(member), wrap32(std::int64_t{currentYear()} - age));
}

std::int32_t SaveDocument::effectiveAge(MemberNumber member) const {
    return view().effectiveAge(member);
}

void SaveDocument::setEffectiveAge(MemberNumber member, std::int32_t age) {
    // The bonus is the wanted age minus the natural age: birth 1142, year 1172 and age 35 store 5.
    // It reads the stored birth year, so set the natural age first when changing both.
    AgeBonus.write(record(member),
                   wrap32(std::int64_t{BirthYear.read(record(member))} + age - currentYear()));
}

SkillValue SaveDocument::skill(MemberNumber member, Skill skill) const {
    return view().skill(member, skill);
}

void SaveDocument::setSkill(MemberNumber member, Skill skill, SkillValue value) {
    RecordAddress::skillWord(skill).write(record(member), value.word);
}

ConditionState SaveDocument::condition(MemberNumber member, Condition condition) const {
    return view().condition(member, condition);
}

bool SaveDocument::setCondition(MemberNumber member, Condition condition, bool present,
                                const Duration &elapsed) {
    const auto slot = RecordAddress::conditionSlot(condition);
    if (!present) {
        slot.write(record(member), 0);
        return true;
    }
    const auto ticks = ticksFromDuration(elapsed);
    // A duration that gives no ticks returns false and leaves the slot untouched.
    if (!ticks)
        return false;
    // The onset lies the elapsed ticks before the game time, wrapping instead of overflowing.
    slot.write(record(member), wrappingSubtract(gameTime(), *ticks));
    return true;
}

void SaveDocument::setConditionOnset(MemberNumber member, Condition condition, GameTime onset) {
    RecordAddress::conditionSlot(condition).write(record(member), onset);
}

void SaveDocument::setActiveSpellField(MemberNumber member, ActiveSpell spell, const AnyField &field,
                                       std::int64_t value) {
    field.write(activeSpellEntry(member, spell), value);
}

ActiveSpellValues SaveDocument::activeSpell(MemberNumber member, ActiveSpell spell) const {
    return view().activeSpell(member, spell);
}

std::optional<Duration> SaveDocument::activeSpellTimeLeft(MemberNumber member, ActiveSpell spell) const {
    return timeLeft(ActiveSpellField::Expiry.read(view().activeSpellEntry(member, spell)), gameTime());
}

bool SaveDocument::setActiveSpell(MemberNumber member, ActiveSpell spell, const ActiveSpellValues &values,
                                  Expiry expiry) {
    const auto entry = activeSpellEntry(member, spell);
    // Any other expiry choice keeps the stored expiry and changes only power and skill.
    if (expiry == Expiry::FromDuration) {
        const auto ticks = ticksFromDuration(values.remaining);
        if (!ticks)
            return false;
        ActiveSpellField::Expiry.write(entry, wrappingAdd(gameTime(), *ticks));
    }
    ActiveSpellField::Power.write(entry, values.power);
    ActiveSpellField::Skill.write(entry, values.skill);
    return true;
}

SchoolSpells SaveDocument::schoolSpells(MemberNumber member, MagicSchool school) const {
    return view().schoolSpells(member, school);
}

void SaveDocument::setSchoolSpells(MemberNumber member, MagicSchool school, const SchoolSpells &spells) {
    const auto bytes = record(member).subspan(RecordAddress::ofSchool(school), kSpellsPerSchool);
    std::transform(spells.begin(), spells.end(), bytes.begin(),
                   [](std::int8_t s) { return static_cast<std::uint8_t>(s); });
}

int SaveDocument::testAward(MemberNumber member, int award) const {
    return view().testAward(member, award);
}

void SaveDocument::setAward(MemberNumber member, int award) {
    // The 13 bytes hold 104 bits, one for each award number from 0 to 103.
    setBit(record(member).subspan(kAwardsOffset, kAwardBytes), award);
}

void SaveDocument::clearAward(MemberNumber member, int award) {
    clearBit(record(member).subspan(kAwardsOffset, kAwardBytes), award);
}
