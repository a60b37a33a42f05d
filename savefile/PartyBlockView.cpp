/*
 * Reads typed values out of a party block that it only borrows. The span helpers split the block
 * into the party area, each buff entry, each member's record and the entries inside a record, and
 * every getter reads its field through one of them. Buffs, conditions and active spells are read
 * against the block's own stored game time, so their remaining or elapsed times move whenever that
 * stored time changes. Nothing here writes, and the view keeps only the span, so the bytes must
 * outlive it.
 */
#include "PartyBlockView.h"

#include "ItemCatalogue.h"

#include "BitSet.h"
#include "Cp1252.h"

#include <algorithm>

using namespace CharacterInternal;

namespace {
// Derived values are formed in 64 bits and kept to the 32 bits of the page's boxes, so any
// stored birth year wraps as two's complement instead of overflowing.
std::int32_t wrap32(std::int64_t value) {
    // The narrowing cast keeps the low 32 bits. For example, a year of 100 and a stored birth year
    // of -2147483648 give 2147483748, which wraps to -2147483548.
    return static_cast<std::int32_t>(value);
}
} // namespace

std::span<const std::uint8_t> PartyBlockView::partyArea() const {
    // Party fields and buff offsets count from this area's start rather than the block's, so Food
    // at 1788 lies at block byte 2120.
    return m_block.subspan(kPartyAreaOffset, kFirstCharacterOffset - kPartyAreaOffset);
}

std::span<const std::uint8_t> PartyBlockView::partyBuffEntry(PartyBuff buff) const {
    // Buffs sit one after another in stored enum order, so Haste (index 8) starts at 2144 + 8 * 16
    // = 2272 in the party area.
    return partyArea().subspan(partyBuffOffset(buff), kPartyBuffSize);
}

std::span<const std::uint8_t> PartyBlockView::record(MemberNumber member) const {
    return m_block.subspan(RecordAddress::ofMember(member), kCharacterRecordSize);
}

// Active spell, item slot, name and award offsets are all relative to the member's record, not to
// the block.
std::span<const std::uint8_t> PartyBlockView::activeSpellEntry(MemberNumber member, ActiveSpell spell) const {
    return record(member).subspan(RecordAddress::ofActiveSpell(spell), kActiveSpellSize);
}

std::span<const std::uint8_t> PartyBlockView::itemSlotBytes(MemberNumber member, int slot) const {
    return record(member).subspan(RecordAddress::ofItemSlot(slot), kItemSlotSize);
}

std::span<const std::uint8_t> PartyBlockView::nameBytes(MemberNumber member) const {
    return record(member).subspan(kNameOffset, kNameBytes);
}

std::span<const std::uint8_t> PartyBlockView::awardBytes(MemberNumber member) const {
    return record(member).subspan(kAwardsOffset, kAwardBytes);
}

std::int32_t PartyBlockView::food() const {
    return PartyField::Food.read(partyArea());
}

std::int32_t PartyBlockView::gold() const {
    return PartyField::Gold.read(partyArea());
}

std::int32_t PartyBlockView::bankGold() const {
    return PartyField::BankGold.read(partyArea());
}

GameTime PartyBlockView::gameTime() const {
    return PartyField::GameTime.read(partyArea());
}

std::int32_t PartyBlockView::currentYear() const {
    // The year comes from converting the stored game time, so both ages below follow the date
    // field.
    return dateFromTime(gameTime()).year;
}

BuffValues PartyBlockView::partyBuff(PartyBuff buff) const {
    const auto entry = partyBuffEntry(buff);
    const GameTime expiry = PartyBuffField::Expiry.read(entry);
    const GameTime now = gameTime();
    // An entry that ends exactly now reads with no time left and what it stores, as one running does.
    if (!isRunning(expiry, now) && !(expiry != 0 && expiry == now))
        return {};
    BuffValues values;
    // The time left is the expiry minus the stored game time, turned into a duration; power, skill
    // and caster come straight from the entry.
    values.duration = durationFromTicks(clampedDifference(expiry, now));
    values.power = PartyBuffField::Power.read(entry);
    values.skill = PartyBuffField::Skill.read(entry);
    values.caster = PartyBuffField::Caster.read(entry);
    return values;
}

std::string PartyBlockView::name(MemberNumber member) const {
    const auto bytes = nameBytes(member);
    // Without a NUL the end is the span's end, so the name takes all its bytes and nothing past
    // them.
    const auto end = std::find(bytes.begin(), bytes.end(), 0);
    return decodeCp1252(std::string_view(reinterpret_cast<const char *>(bytes.data()),
                                         static_cast<std::size_t>(end - bytes.begin())));
}

std::int32_t PartyBlockView::portrait(MemberNumber member) const {
    return Portrait.read(record(member));
}

std::int32_t PartyBlockView::effectiveLevel(MemberNumber member) const {
    // Level bonus is added to the stored base level, so the result can differ from the base even
    // when the base is unchanged.
    return CharacterField::BaseLevel.read(record(member)) + LevelBonus.read(record(member));
}

std::int32_t PartyBlockView::naturalAge(MemberNumber member) const {
    // For example, a current year of 1172 and a birth year of 1150 give 22.
    return wrap32(std::int64_t{currentYear()} - BirthYear.read(record(member)));
}

std::int32_t PartyBlockView::effectiveAge(MemberNumber member) const {
    // The age bonus is added in 64 bits to the natural age and wrapped again, as the natural age
    // itself is.
    return wrap32(std::int64_t{AgeBonus.read(record(member))} + naturalAge(member));
}

SkillValue PartyBlockView::skill(MemberNumber member, Skill skill) const {
    return SkillValue{RecordAddress::skillWord(skill).read(record(member))};
}

GameTime PartyBlockView::conditionOnset(MemberNumber member, Condition condition) const {
    return RecordAddress::conditionSlot(condition).read(record(member));
}

ConditionState PartyBlockView::condition(MemberNumber member, Condition condition) const {
    const GameTime onset = conditionOnset(member, condition);
    // A zero onset means the condition is absent, which reads as not present with zero elapsed.
    if (onset == 0)
        return {};
    // Elapsed time counts from the onset up to the stored game time.
    return {true, durationFromTicks(clampedDifference(gameTime(), onset))};
}

ActiveSpellValues PartyBlockView::activeSpell(MemberNumber member, ActiveSpell spell) const {
    const auto entry = activeSpellEntry(member, spell);
    const GameTime expiry = ActiveSpellField::Expiry.read(entry);
    const GameTime now = gameTime();
    // This follows the same rule as party buffs: an entry ending exactly now still reads its
    // stored power and skill, with no time left.
    if (!isRunning(expiry, now) && !(expiry != 0 && expiry == now))
        return {};
    return {durationFromTicks(clampedDifference(expiry, now)), ActiveSpellField::Power.read(entry),
            ActiveSpellField::Skill.read(entry)};
}

SchoolSpells PartyBlockView::schoolSpells(MemberNumber member, MagicSchool school) const {
    const auto bytes = record(member).subspan(RecordAddress::ofSchool(school), kSpellsPerSchool);
    SchoolSpells spells{};
    // Each stored byte is reread as signed, so 0xFF reads as -1.
    std::transform(bytes.begin(), bytes.end(), spells.begin(),
                   [](std::uint8_t b) { return static_cast<std::int8_t>(b); });
    return spells;
}

int PartyBlockView::testAward(MemberNumber member, int award) const {
    return testBit(awardBytes(member), award);
}

ItemSlot PartyBlockView::itemSlot(MemberNumber member, int slot) const {
    const auto bytes = itemSlotBytes(member, slot);
    ItemSlot item;
    // Each entry of kItemWords pairs a field in the slot's bytes with the ItemSlot member it
    // fills.
    for (const ItemWord &word : kItemWords)
        word.in(item) = word.field.read(bytes);
    return item;
}

std::int32_t PartyBlockView::gridCell(MemberNumber member, int cell) const {
    return RecordAddress::gridCell(cell).read(record(member));
}

ItemAtCell PartyBlockView::itemAtCell(MemberNumber member, int cell) const {
    // An out-of-grid cell is rejected before any read, so gridCell is never asked for bytes
    // outside the record.
    if (cell < 0 || cell >= kGridCells)
        return {-1, {}};
    const std::int32_t slot = gridCell(member, cell);
    // An anchor naming a slot the record does not have is treated as no item.
    if (!GridCode::namesSlot(slot))
        return {0, {}};
    return {1, itemSlot(member, slot)};
}

Backpack PartyBlockView::backpack(MemberNumber member) const {
    BackpackCells cells{};
    for (int cell = 0; cell < kGridCells; ++cell)
        cells[static_cast<std::size_t>(cell)] = gridCell(member, cell);
    ItemSlots slots{};
    for (int slot = 1; slot <= kItemSlotCount; ++slot)
        slots[static_cast<std::size_t>(slot - 1)] = itemSlot(member, slot);
    return Backpack(cells, slots, ItemCatalogue::instance());
}
