#include "SaveDocument.h"

#include "BitSet.h"
#include "Cp1252.h"

#include <algorithm>

using namespace CharacterInternal;

namespace {
// Derived values are formed in 64 bits and kept to the 32 bits of the page's boxes, so any
// stored birth year or typed value wraps as two's complement instead of overflowing.
std::int32_t wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}
} // namespace

std::string SaveDocument::name(MemberNumber member) const {
    const auto bytes = record(member).subspan(kNameOffset, kNameBytes);
    const auto end = std::find(bytes.begin(), bytes.end(), 0);
    return decodeCp1252(std::string_view(reinterpret_cast<const char *>(bytes.data()),
                                         static_cast<std::size_t>(end - bytes.begin())));
}

bool SaveDocument::setName(MemberNumber member, std::string_view name) {
    const auto encoded = encodeCp1252(name);
    if (!encoded)
        return false;
    const auto bytes = record(member).subspan(kNameOffset, kNameBytes);
    std::fill(bytes.begin(), bytes.end(), 0);
    const std::size_t kept = std::min(encoded->size(), kNameMaxCharacters);
    std::copy_n(encoded->begin(), kept, bytes.begin());
    return true;
}

std::int32_t SaveDocument::portrait(MemberNumber member) const {
    return Portrait.read(record(member));
}

void SaveDocument::setPortrait(MemberNumber member, std::int32_t portrait) {
    Portrait.write(record(member), portrait);
    PortraitCopy.write(record(member), portrait);
}

std::int32_t SaveDocument::effectiveLevel(MemberNumber member) const {
    return CharacterField::BaseLevel.read(record(member)) + LevelBonus.read(record(member));
}

void SaveDocument::setEffectiveLevel(MemberNumber member, std::int32_t level) {
    LevelBonus.write(record(member),
                     wrap32(std::int64_t{level} - CharacterField::BaseLevel.read(record(member))));
}

std::int32_t SaveDocument::naturalAge(MemberNumber member) const {
    return wrap32(std::int64_t{currentYear()} - BirthYear.read(record(member)));
}

void SaveDocument::setNaturalAge(MemberNumber member, std::int32_t age) {
    BirthYear.write(record(member), wrap32(std::int64_t{currentYear()} - age));
}

std::int32_t SaveDocument::effectiveAge(MemberNumber member) const {
    return wrap32(std::int64_t{AgeBonus.read(record(member))} + naturalAge(member));
}

void SaveDocument::setEffectiveAge(MemberNumber member, std::int32_t age) {
    AgeBonus.write(record(member),
                   wrap32(std::int64_t{BirthYear.read(record(member))} + age - currentYear()));
}

namespace {
Field<std::int16_t> skillWord(Skill skill) {
    return {kSkillsOffset + 2 * static_cast<std::size_t>(skill)};
}
Field<std::int64_t> conditionSlot(Condition condition) {
    return {kConditionsOffset + 8 * static_cast<std::size_t>(condition)};
}
} // namespace

SkillValue SaveDocument::skill(MemberNumber member, Skill skill) const {
    return SkillValue{skillWord(skill).read(record(member))};
}

void SaveDocument::setSkill(MemberNumber member, Skill skill, SkillValue value) {
    skillWord(skill).write(record(member), value.word);
}

ConditionState SaveDocument::condition(MemberNumber member, Condition condition) const {
    const GameTime onset = conditionSlot(condition).read(record(member));
    if (onset == 0)
        return {};
    return {true, durationFromTicks(wrappingSubtract(gameTime(), onset))};
}

bool SaveDocument::setCondition(MemberNumber member, Condition condition, bool present,
                                const Duration &elapsed) {
    if (!present) {
        conditionSlot(condition).write(record(member), 0);
        return true;
    }
    const auto ticks = ticksFromDuration(elapsed);
    if (!ticks)
        return false;
    conditionSlot(condition).write(record(member), wrappingSubtract(gameTime(), *ticks));
    return true;
}

std::span<std::uint8_t> SaveDocument::activeSpellEntry(MemberNumber member, ActiveSpell spell) {
    return record(member).subspan(kActiveSpellsOffset + static_cast<std::size_t>(spell) * kActiveSpellSize,
                                  kActiveSpellSize);
}

std::span<const std::uint8_t> SaveDocument::activeSpellEntry(MemberNumber member, ActiveSpell spell) const {
    return record(member).subspan(kActiveSpellsOffset + static_cast<std::size_t>(spell) * kActiveSpellSize,
                                  kActiveSpellSize);
}

ActiveSpellValues SaveDocument::activeSpell(MemberNumber member, ActiveSpell spell) const {
    const auto entry = activeSpellEntry(member, spell);
    const GameTime expiry = ActiveSpellField::Expiry.read(entry);
    const GameTime now = gameTime();
    if (expiry == 0 || expiry < now)
        return {};
    return {durationFromTicks(wrappingSubtract(expiry, now)), ActiveSpellField::Power.read(entry),
            ActiveSpellField::Skill.read(entry)};
}

std::optional<Duration> SaveDocument::activeSpellTimeLeft(MemberNumber member, ActiveSpell spell) const {
    return timeLeft(ActiveSpellField::Expiry.read(activeSpellEntry(member, spell)), gameTime());
}

bool SaveDocument::setActiveSpell(MemberNumber member, ActiveSpell spell, const ActiveSpellValues &values) {
    const auto ticks = ticksFromDuration(values.remaining);
    if (!ticks)
        return false;
    const auto entry = activeSpellEntry(member, spell);
    ActiveSpellField::Expiry.write(entry, wrappingAdd(gameTime(), *ticks));
    ActiveSpellField::Power.write(entry, values.power);
    ActiveSpellField::Skill.write(entry, values.skill);
    return true;
}

SchoolSpells SaveDocument::schoolSpells(MemberNumber member, MagicSchool school) const {
    const auto bytes = record(member).subspan(
        kSpellBookOffset + static_cast<std::size_t>(school) * kSpellsPerSchool, kSpellsPerSchool);
    SchoolSpells spells{};
    std::transform(bytes.begin(), bytes.end(), spells.begin(),
                   [](std::uint8_t b) { return static_cast<std::int8_t>(b); });
    return spells;
}

void SaveDocument::setSchoolSpells(MemberNumber member, MagicSchool school, const SchoolSpells &spells) {
    const auto bytes = record(member).subspan(
        kSpellBookOffset + static_cast<std::size_t>(school) * kSpellsPerSchool, kSpellsPerSchool);
    std::transform(spells.begin(), spells.end(), bytes.begin(),
                   [](std::int8_t s) { return static_cast<std::uint8_t>(s); });
}

int SaveDocument::testAward(MemberNumber member, int award) const {
    return testBit(record(member).subspan(kAwardsOffset, kAwardBytes), award);
}

void SaveDocument::setAward(MemberNumber member, int award) {
    setBit(record(member).subspan(kAwardsOffset, kAwardBytes), award);
}

void SaveDocument::clearAward(MemberNumber member, int award) {
    clearBit(record(member).subspan(kAwardsOffset, kAwardBytes), award);
}
