// Writes saves whose party data reach every part of `rosmer show`'s document, for checking the
// document against schema/save.schema.json:
//   rich.qel        a party in play: placed and unplaced items, unknown kinds, awards, spells, odd skill
//                   words and classes, conditions and timed entries at the edges of "now" and far away
//   highest.qel     every stored number at the top of its field, every award and spell, 138 unplaced
//                   items, a name and a save name without terminator
//   lowest.qel      every stored number at the bottom of its field, a full grid of 126 items
//   earliest.qel    the date at the 64-bit minimum, every entry ending and every condition begun at the
//                   maximum: the longest time left and the most negative time since
//   latest.qel      the date at the 64-bit maximum, every condition begun at the minimum
//   noise-N.qel     party data of pseudo-random bytes, N = 1 to 8
// usage: make_schema_saves FOLDER
#include "SaveDocument.h"
#include "SaveFixture.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <limits>

namespace fs = std::filesystem;

namespace {
constexpr std::int64_t kLowestTime = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighestTime = std::numeric_limits<std::int64_t>::max();

std::int64_t highest(const AnyField &field) {
    return static_cast<std::int64_t>((std::uint64_t{1} << (8 * field.width() - 1)) - 1);
}
std::int64_t lowest(const AnyField &field) {
    return -highest(field) - 1;
}

// A save whose party data `edit` fills in, starting from zeros.
void writeSave(const fs::path &path, const std::string &saveName,
               const std::function<void(SaveDocument &)> &edit) {
    SaveFixture()
        .setSaveName(saveName)
        .setPartyData(std::vector<std::uint8_t>(SaveDocument::kBlockSize + 64, 0))
        .writeTo(path);
    const fs::path backups = path.parent_path() / ".backups";
    {
        SaveDocument document(FileSystem::native(), BackupStore(backups));
        document.open(path);
        edit(document);
        document.writeBack();
    }
    fs::remove_all(backups);
}

// Every stored number of the block through `value`, which gives each field the number it is to hold.
void setEveryNumber(SaveDocument &document, const std::function<std::int64_t(const AnyField &)> &value) {
    document.setGameTime(value(PartyField::GameTime));
    for (const AnyField &field : PartyField::kNumbers)
        document.setPartyField(field, value(field));
    for (const PartyBuff buff : allPartyBuffs())
        for (const AnyField field : {AnyField(PartyBuffField::Expiry), AnyField(PartyBuffField::Power),
                                     AnyField(PartyBuffField::Skill), AnyField(PartyBuffField::Caster)})
            document.setPartyBuffField(buff, field, value(field));
    for (const MemberNumber member : MemberNumber::all()) {
        for (const AnyField &field : kCharacterNumbers)
            document.setCharacterField(member, field, value(field));
        for (const Skill skill : allSkills()) {
            const AnyField word = RecordAddress::skillWord(skill);
            document.setCharacterField(member, word, value(word));
        }
        for (int k = 0; k < kConditionCount; ++k)
            document.setConditionOnset(member, static_cast<Condition>(k),
                                       value(RecordAddress::conditionSlot(static_cast<Condition>(k))));
        for (int e = 0; e < kActiveSpellCount; ++e)
            for (const AnyField field :
                 {AnyField(ActiveSpellField::Expiry), AnyField(ActiveSpellField::Power),
                  AnyField(ActiveSpellField::Skill)})
                document.setActiveSpellField(member, static_cast<ActiveSpell>(e), field, value(field));
        ItemSlot item;
        for (const ItemWord &word : kItemWords)
            word.in(item) = static_cast<std::int32_t>(value(word.field));
        for (int slot = 1; slot <= kItemSlotCount; ++slot)
            document.setItemSlot(member, slot, item);
        SchoolSpells known{};
        known.fill(static_cast<std::int8_t>(value(Field<std::int8_t>{0})));
        for (int g = 0; g < kMagicSchoolCount; ++g)
            document.setSchoolSpells(member, static_cast<MagicSchool>(g), known);
    }
}

// Each member's name fills its 16 bytes with no terminator.
void setUnterminatedNames(SaveDocument &document, std::uint8_t byte) {
    std::array<std::uint8_t, SaveDocument::kBlockSize> block;
    std::copy(document.block().begin(), document.block().end(), block.begin());
    for (const MemberNumber member : MemberNumber::all())
        std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(RecordAddress::ofMember(member) +
                                                                CharacterInternal::kNameOffset),
                    CharacterInternal::kNameBytes, byte);
    document.setBlock(block);
}

void richParty(SaveDocument &document) {
    const GameTime now = *timeFromDate({14, 10, 21, 5, 1172});
    document.setGameTime(now);
    document.setFood(31);
    document.setGold(61044);
    document.setBankGold(20348);
    (void)document.setPartyBuff(PartyBuff::TorchLight, {{0, 3, 20}, 5, 2, 3});
    // At the edges of now: ended this tick, one tick left, ended a tick ago, and ending far away.
    document.setPartyBuffField(PartyBuff::Haste, PartyBuffField::Expiry, now);
    document.setPartyBuffField(PartyBuff::Fly, PartyBuffField::Expiry, now + 1);
    document.setPartyBuffField(PartyBuff::Heroism, PartyBuffField::Expiry, now - 1);
    document.setPartyBuffField(PartyBuff::Shield, PartyBuffField::Expiry, kHighestTime);
    document.setPartyBuffField(PartyBuff::Shield, PartyBuffField::Caster, 9);

    const char *names[] = {"Sir Aldric", "Brena Quickhand", "Corvin", "Dalla"};
    const int classes[] = {2, 127, -1, 35}; // two numbers that are no class
    for (const MemberNumber member : MemberNumber::all()) {
        const int row = member.row();
        (void)document.setName(member, names[row]);
        document.setPortrait(member, 5 * row);
        document.setCharacterField(member, CharacterField::Class, classes[row]);
        document.setCharacterField(member, CharacterField::BaseLevel, 40 + row);
        document.setEffectiveLevel(member, 42 + row);
        document.setNaturalAge(member, 23 + row);
        document.setEffectiveAge(member, 30 + row);
        document.setCharacterField(member, CharacterField::Experience, 800000 + row);
        document.setCharacterField(member, CharacterField::Might, 30 + row);
        document.setCharacterField(member, CharacterField::FireResistance, -5);
        document.setCharacterField(member, CharacterField::CurrentHitPoints, -12);
        document.setSkill(member, Skill::Sword, SkillValue::compose(7, SkillValue::kExpert));
        document.setSkill(member, Skill::Fire, SkillValue::compose(10, SkillValue::kGrand));
        document.setSkill(member, Skill::Staff, SkillValue{5 | (3 << 6)}); // a code that is no mastery
        document.setSkill(member, Skill::Dagger, SkillValue{-1});
        for (int g = 0; g < kMagicSchoolCount; ++g) {
            SchoolSpells known{};
            for (int k = 0; k < kSpellsPerSchool; k += 1 + (g + row) % 3)
                known[static_cast<std::size_t>(k)] = 1;
            document.setSchoolSpells(member, static_cast<MagicSchool>(g), known);
        }
        for (const int award : {0, member.number(), 9 + 2 * row, kAwardCount - 1})
            document.setAward(member, award);
        for (const int kind : {9, 66, 15, 120, 222, 197})
            document.placeItem(member,
                               ItemSlot{kind, kind == 222 ? 12 : 0, 0, 0, 0, ItemSlot::kIdentified, {}});
        // Held in slots no cell names: one flagged every way and more, one of no known kind.
        document.setItemSlot(member, 100,
                             ItemSlot{15,
                                      3,
                                      1,
                                      4,
                                      7,
                                      ItemSlot::kIdentified | ItemSlot::kDamaged | ItemSlot::kStolen |
                                          ItemSlot::kHardened | (1 << 20),
                                      {1, 2, 3}});
        document.setItemSlot(member, kItemSlotCount, ItemSlot{99999, 0, 0, 0, 0, 0, {}});
    }
    const MemberNumber first = *MemberNumber::fromNumber(1);
    (void)document.setCondition(first, Condition::Weak, true, {0, 5, 0});
    document.setConditionOnset(first, Condition::Cursed, now);
    document.setConditionOnset(first, Condition::Drunk, now + 255); // a minute ahead, less a tick
    document.setConditionOnset(first, Condition::Zombie, kLowestTime);
    document.setConditionOnset(first, Condition::Dead, kHighestTime);
    (void)document.setActiveSpell(first, ActiveSpell::Bless, {{0, 1, 0}, 10, 2});
    document.setActiveSpellField(first, ActiveSpell::Haste, ActiveSpellField::Expiry, now);
    document.setActiveSpellField(first, ActiveSpell::Heroism, ActiveSpellField::Expiry, now + 1);
    document.setActiveSpellField(first, ActiveSpell::Fate, ActiveSpellField::Expiry, kHighestTime);
    document.setActiveSpellField(first, ActiveSpell::Shield, ActiveSpellField::Expiry, -1);
    document.setActiveSpellField(first, ActiveSpell::Shield, ActiveSpellField::Skill, 7);
}
} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: make_schema_saves FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    writeSave(folder / "rich.qel", "Ferry across the Greywater", richParty);
    writeSave(folder / "highest.qel", std::string(32, '\xff'), [](SaveDocument &document) {
        setEveryNumber(document, highest);
        for (const MemberNumber member : MemberNumber::all())
            for (int award = 0; award < kAwardCount; ++award)
                document.setAward(member, award);
        setUnterminatedNames(document, 0xff);
    });
    writeSave(folder / "lowest.qel", "", [](SaveDocument &document) {
        setEveryNumber(document, lowest);
        BackpackCells cells;
        for (int cell = 0; cell < kGridCells; ++cell)
            cells[static_cast<std::size_t>(cell)] = cell + 1;
        for (const MemberNumber member : MemberNumber::all())
            document.setBackpackCells(member, cells);
        setUnterminatedNames(document, 0x81); // a byte the code page leaves undefined
    });
    writeSave(folder / "earliest.qel", "Before the first year", [](SaveDocument &document) {
        setEveryNumber(document, [](const AnyField &field) { return field.width() == 8 ? kHighestTime : 1; });
        document.setGameTime(kLowestTime);
    });
    writeSave(folder / "latest.qel", "After the last year", [](SaveDocument &document) {
        setEveryNumber(document, [](const AnyField &field) { return field.width() == 8 ? kLowestTime : 1; });
        document.setGameTime(kHighestTime);
    });
    for (std::uint32_t seed = 1; seed <= 8; ++seed)
        SaveFixture()
            .setPartyData(SaveFixture::pattern(SaveDocument::kBlockSize, 100 + seed))
            .writeTo(folder / ("noise-" + std::to_string(seed) + ".qel"));
    return 0;
}
