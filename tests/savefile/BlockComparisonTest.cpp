/*
 * Tests the party-block comparison and the code around it: compareBlocks turns two block views
 * into an ordered list of Differences, each with a line of text, a JSON Pointer path, a name and
 * before and after values. summarizeDifferences shortens such a list, fillIn fills numbered
 * patterns, and SaveSnapshot and compareSaves work on whole save files. baseBlock builds one
 * populated block through SaveDocument. Each EditCase changes a copy of that block, either through
 * the document or by writing bytes, and the tests compare the copy with the base. A Capitals
 * phrasing checks that only the text and label are translated.
 */
#include "BlockComparison.h"
#include "AwardCatalogue.h"
#include "FieldKey.h"
#include "GameNames.h"
#include "ItemCatalogue.h"
#include "OpenedSave.h"
#include "SaveComparison.h"
#include "SaveSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

namespace {

// 256 ticks make a minute: adding 256 * 30 reads 2:55 PM, and adding 256 reads 2:26 PM.
constexpr GameTime kTenthOfApril = 529957120; // 10 Apr 1172 2:25 PM
constexpr int kBelt = 100;                    // "Leather Belt", 2 x 1
constexpr int kLongsword = 2;                 // 1 x 5
constexpr int kRing = 120;                    // "Brass Ring", 1 x 1

using Block = std::vector<std::uint8_t>;

// A party with names, a date, and something in every kind of field, so an edit shows against
// values that are not all zero.
Block baseBlock() {
    // Starting from an all-zero block leaves every field not set here at 0, which is why cases
    // read bank gold, portrait and level bonus as 0 before the edit.
    OpenedSave save(Block(SaveDocument::kBlockSize, 0));
    SaveDocument &doc = save.document;
    doc.setGameTime(kTenthOfApril);
    doc.setGold(1234);
    (void)doc.setPartyBuff(PartyBuff::TorchLight, {{0, 3, 0}, 5, 2, 1});
    const char *names[] = {"Ardan", "Brisel", "Corwyn", "Dalia"};
    for (const MemberNumber m : MemberNumber::all()) {
        (void)doc.setName(m, names[m.row()]);
        doc.setCharacterField(m, CharacterField::Might, 11);
        doc.setSkill(m, Skill::Fire, SkillValue::compose(4, SkillValue::kExpert));
        (void)doc.setCondition(m, Condition::Weak, true, {1, 0, 0});
        (void)doc.setActiveSpell(m, ActiveSpell::Haste, {{0, 2, 0}, 3, 1});
    }
    // The 2 x 1 belt goes first and fills columns 1 and 2 of row 1, so the ring lands in column 3;
    // the item cases rely on these cells and on the belt being item slot 1 and the ring slot 2.
    doc.placeItem(member(3), ItemSlot{kBelt, 0, 0, 0, 0, ItemSlot::kIdentified, {}});
    doc.placeItem(member(3), ItemSlot{kRing, 0, 0, 0, 0, 0, {}});
    // Only the document's block is returned, copied out so it no longer depends on save.
    return Block(doc.block().begin(), doc.block().end());
}

PartyBlockView viewOf(const Block &block) {
    // The vector must hold at least kPartyBlockSize bytes; the view covers exactly that many.
    return PartyBlockView(std::span<const std::uint8_t, kPartyBlockSize>(block.data(), kPartyBlockSize));
}

std::vector<std::string> textsOf(const std::vector<Difference> &differences) {
    std::vector<std::string> texts;
    for (const Difference &difference : differences)
        texts.push_back(difference.text);
    return texts;
}

// The block offset of a record field.
std::size_t at(int number, std::size_t recordOffset) {
    return RecordAddress::ofMember(member(number)) + recordOffset;
}

using Edit = std::function<void(Block &)>;

// An edit made through the document's own operations.
Edit onDocument(std::function<void(SaveDocument &)> edit) {
    // The edited document's bytes are written back into block, so the caller compares what the
    // document holds after the edit.
    return [edit](Block &block) {
        OpenedSave save(block);
        edit(save.document);
        block.assign(save.document.block().begin(), save.document.block().end());
    };
}

// One edit with every line it must produce, in order; path, name, before and after describe only
// the first of those differences.
struct EditCase {
    const char *what;
    Edit edit;
    std::vector<std::string> texts;
    std::string path; // of the first difference: a JSON Pointer into `rosmer show`'s document
    std::string name;
    Difference::Value before;
    Difference::Value after;
};

std::vector<EditCase> editCases() {
    using V = Difference::Value;
    // Taken from the catalogue so the award case follows whatever label award 5 has.
    const std::string award5(AwardCatalogue::instance().label(5).value());
    return {
        {"gold",
         onDocument([](SaveDocument &d) { d.setGold(99999); }),
         {"Party: Gold 1234 → 99999"},
         "/party/gold",
         "Gold",
         V(std::int64_t{1234}),
         V(std::int64_t{99999})},
        {"bank gold",
         onDocument([](SaveDocument &d) { d.setBankGold(-5); }),
         {"Party: Bank gold 0 → -5"},
         "/party/bankGold",
         "Bank gold",
         V(std::int64_t{0}),
         V(std::int64_t{-5})},
        {"date alone",
         onDocument([](SaveDocument &d) {
             // The expected text reads 11 Apr 9:00 AM, so here day 10 and month 3 count from zero.
             d.setGameTime(*timeFromDate({9, 0, 10, 3, 1172}));
         }),
         {"Party: Date 10 Apr 1172 2:25 PM → 11 Apr 1172 9:00 AM"},
         "/party/date",
         "Date",
         V(std::string("10 Apr 1172 2:25 PM")),
         V(std::string("11 Apr 1172 9:00 AM"))},
        {"a party buff set",
         onDocument([](SaveDocument &d) {
             (void)d.setPartyBuff(PartyBuff::Haste, {{0, 2, 5}, 0, 0, 0});
         }),
         {"Party buff Haste: none → 2 h 5 min left"},
         "/party/buffs/haste",
         "Party buff Haste",
         V(std::string("none")),
         V(std::string("2 h 5 min left"))},
        {"a party buff's power",
         onDocument([](SaveDocument &d) {
             (void)d.setPartyBuff(PartyBuff::TorchLight, {{0, 3, 0}, 9, 2, 1});
         }),
         {"Party buff Torch Light: 3 h left (power 5, Expert, cast by member 1) → 3 h left (power 9, Expert, "
          "cast by "
          "member 1)"},
         "/party/buffs/torchLight",
         "Party buff Torch Light",
         V(std::string("3 h left (power 5, Expert, cast by member 1)")),
         V(std::string("3 h left (power 9, Expert, cast by member 1)"))},
        {"might",
         onDocument([](SaveDocument &d) { d.setCharacterField(member(2), CharacterField::Might, 50); }),
         {"Member 2 (Brisel): Might 11 → 50"},
         "/members/1/might",
         "Might",
         V(std::int64_t{11}),
         V(std::int64_t{50})},
        {"class",
         onDocument([](SaveDocument &d) { d.setCharacterField(member(1), CharacterField::Class, 1); }),
         {"Member 1 (Ardan): Class Knight → Cavalier"},
         "/members/0/class",
         "Class",
         V(std::string("Knight")),
         V(std::string("Cavalier"))},
        {"effective level: the stored bonus",
         onDocument([](SaveDocument &d) { d.setEffectiveLevel(member(4), 3); }),
         {"Member 4 (Dalia): Level bonus 0 → 3"},
         "/members/3/levelBonus",
         "Level bonus",
         V(std::int64_t{0}),
         V(std::int64_t{3})},
        {"portrait and its copy",
         onDocument([](SaveDocument &d) { d.setPortrait(member(1), 7); }),
         {"Member 1 (Ardan): Portrait 0 → 7", "Member 1 (Ardan): Portrait copy 0 → 7"},
         "/members/0/portrait",
         "Portrait",
         V(std::int64_t{0}),
         V(std::int64_t{7})},
        {"name: the member is named as after",
         onDocument([](SaveDocument &d) { (void)d.setName(member(2), "Bris"); }),
         {"Member 2 (Bris): Name \"Brisel\" → \"Bris\""},
         "/members/1/name",
         "Name",
         V(std::string("Brisel")),
         V(std::string("Bris"))},
        {"skill",
         onDocument([](SaveDocument &d) {
             d.setSkill(member(1), Skill::Fire, SkillValue::compose(7, SkillValue::kMaster));
         }),
         {"Member 1 (Ardan): Fire skill 4 Expert → 7 Master"},
         "/members/0/skills/fire",
         "Fire skill",
         V(std::string("4 Expert")),
         V(std::string("7 Master"))},
        {"skill bits that read the same",
         onDocument([](SaveDocument &d) { d.setSkill(member(1), Skill::IdMonster, SkillValue{0x0200}); }),
         {"Member 1 (Ardan): ID Monster skill 0 Novice (word 0x0000) → 0 Novice (word 0x0200)"},
         "/members/0/skills/idMonster",
         "ID Monster skill",
         V(std::string("0 Novice (word 0x0000)")),
         V(std::string("0 Novice (word 0x0200)"))},
        {"spell learned",
         onDocument([](SaveDocument &d) {
             SchoolSpells fire{};
             // Index 5 of the fire book is Fireball, yet the path still ends in 0, as it does for
             // index 0 below, so that last step is not the spell's index in its school.
             fire[5] = 1;
             d.setSchoolSpells(member(1), MagicSchool::Fire, fire);
         }),
         {"Member 1 (Ardan): learned Fireball"},
         "/members/0/spells/fire/0",
         "Fireball",
         V(false),
         V(true)},
        // The first and the last spell of the book: a comparison that skipped either end of a
        // school would miss them.
        {"first spell of a school learned",
         onDocument([](SaveDocument &d) {
             SchoolSpells fire{};
             fire[0] = 1;
             d.setSchoolSpells(member(1), MagicSchool::Fire, fire);
         }),
         {"Member 1 (Ardan): learned Torch Light"},
         "/members/0/spells/fire/0",
         "Torch Light",
         V(false),
         V(true)},
        {"last spell of the last school learned",
         onDocument([](SaveDocument &d) {
             SchoolSpells dark{};
             dark[10] = 1;
             // Index 10 is the school's last spell; the expected name comes from
             // kSpellNames[8][10] so the case follows that table.
             d.setSchoolSpells(member(4), MagicSchool::Dark, dark);
         }),
         {"Member 4 (Dalia): learned " + std::string(kSpellNames[8][10])},
         "/members/3/spells/dark/0",
         std::string(kSpellNames[8][10]),
         V(false),
         V(true)},
        // Values one past the end of their name tables are told as numbers.
        {"a buff's casting skill one past the names",
         onDocument([](SaveDocument &d) {
             (void)d.setPartyBuff(PartyBuff::Haste, {{0, 1, 0}, 0, 5, 0});
         }),
         {"Party buff Haste: none → 1 h left (skill 5)"},
         "/party/buffs/haste",
         "Party buff Haste",
         V(std::string("none")),
         V(std::string("1 h left (skill 5)"))},
        {"a special enchantment from none to the last and one past it",
         [](Block &b) {
             // Slot 1 is the belt and slot 2 the ring; 72 is the last named special enchantment
             // and 73 one past it, so the ring's line shows the bare number.
             OpenedSave::put<std::int32_t>(
                 b, at(3, RecordAddress::ofItemSlot(1) + ItemSlotField::Enchantment2.offset), 72);
             OpenedSave::put<std::int32_t>(
                 b, at(3, RecordAddress::ofItemSlot(2) + ItemSlotField::Enchantment2.offset), 73);
         },
         {"Member 3 (Corwyn): Leather Belt at column 1, row 1: enchantment 2 None → " +
              std::string(kSpecialEnchantments[72]),
          "Member 3 (Corwyn): Brass Ring at column 3, row 1: enchantment 2 None → 73"},
         "/members/2/items/0",
         "Leather Belt",
         V(std::string("Leather Belt at column 1, row 1 (identified)")),
         V(std::string("Leather Belt at column 1, row 1 (" + std::string(kSpecialEnchantments[72]) +
                       ", identified)"))},
        {"an item added with what it stores",
         onDocument([](SaveDocument &d) {
             // Member 2 holds no items, so the sword takes column 1, row 1; the third ItemSlot
             // value is the modifier the line reports as 2.
             d.placeItem(member(2), ItemSlot{kLongsword, 0, 2, 0, 0, ItemSlot::kIdentified, {}});
         }),
         {"Member 2 (Brisel): Longsword (modifier 2, identified) added at column 1, row 1"},
         "/members/1/items/0",
         "Longsword",
         V(),
         V(std::string("Longsword at column 1, row 1 (modifier 2, identified)"))},
        {"award",
         onDocument([](SaveDocument &d) { d.setAward(member(3), 5); }),
         {"Member 3 (Corwyn): award added: " + award5},
         "/members/2/awards/0",
         award5,
         V(false),
         V(true)},
        {"condition set",
         onDocument([](SaveDocument &d) {
             (void)d.setCondition(member(4), Condition::PoisonMild, true, {2, 5, 0});
         }),
         {"Member 4 (Dalia): Poison (mild) set 2 d 5 h ago"},
         "/members/3/conditions/poisonMild",
         "Poison (mild)",
         V(),
         V(std::string("set 2 d 5 h ago"))},
        {"condition cleared",
         onDocument([](SaveDocument &d) { (void)d.setCondition(member(1), Condition::Weak, false, {}); }),
         {"Member 1 (Ardan): Weak cleared"},
         "/members/0/conditions/weak",
         "Weak",
         V(std::string("set 1 d ago")),
         V()},
        {"active spell",
         onDocument([](SaveDocument &d) {
             (void)d.setActiveSpell(member(1), ActiveSpell::Bless, {{0, 1, 0}, 10, 2});
         }),
         {"Member 1 (Ardan): Active spell Bless none → 1 h left (power 10, Expert)"},
         "/members/0/activeSpells/bless",
         "Active spell Bless",
         V(std::string("none")),
         V(std::string("1 h left (power 10, Expert)"))},
        {"item added",
         onDocument([](SaveDocument &d) {
             // Columns 1 to 3 of row 1 hold the belt and the ring, so the 1 x 5 sword is placed at
             // column 4.
             d.placeItem(member(3), ItemSlot{kLongsword, 0, 0, 0, 0, 0, {}});
         }),
         {"Member 3 (Corwyn): Longsword added at column 4, row 1"},
         "/members/2/items/2",
         "Longsword",
         V(),
         V(std::string("Longsword at column 4, row 1"))},
        {"item removed",
         onDocument([](SaveDocument &d) { d.removeItemAtCell(member(3), 0); }),
         {"Member 3 (Corwyn): Leather Belt removed from column 1, row 1"},
         "/members/2/items/0",
         "Leather Belt",
         V(std::string("Leather Belt at column 1, row 1 (identified)")),
         V()},
        {"item moved",
         [](Block &b) {
             // The ring's anchor (cell 2, slot 2) moves to column 5 of row 3.
             OpenedSave::put<std::int32_t>(b, at(3, RecordAddress::gridCell(2).offset), 0);
             // Grid cells hold slot numbers, and cell 32 is column 5 of row 3, which puts 14 cells
             // in a row: 2 * 14 + 4 = 32.
             OpenedSave::put<std::int32_t>(b, at(3, RecordAddress::gridCell(32).offset), 2);
         },
         {"Member 3 (Corwyn): Brass Ring moved from column 3, row 1 to column 5, row 3"},
         "/members/2/items/1",
         "Brass Ring",
         V(std::string("Brass Ring at column 3, row 1")),
         V(std::string("Brass Ring at column 5, row 3"))},
        {"item changed in place",
         [](Block &b) {
             // Writing the charges directly leaves the grid alone, so the belt is told as changed
             // in place, not removed and added.
             OpenedSave::put<std::int32_t>(
                 b, at(3, RecordAddress::ofItemSlot(1) + ItemSlotField::Charges.offset), 5);
         },
         {"Member 3 (Corwyn): Leather Belt at column 1, row 1: charges 0 → 5"},
         "/members/2/items/0",
         "Leather Belt",
         V(std::string("Leather Belt at column 1, row 1 (identified)")),
         V(std::string("Leather Belt at column 1, row 1 (charges 5, identified)"))},
        {"item outside the grid",
         [](Block &b) { OpenedSave::put<std::int32_t>(b, at(2, RecordAddress::ofItemSlot(9)), kRing); },
         {"Member 2 (Brisel): Brass Ring added in slot 9, outside the grid"},
         "/members/1/unplacedItems/0",
         "Brass Ring",
         V(),
         V(std::string("Brass Ring in slot 9, outside the grid"))},
        {"a skill word without a skill",
         [](Block &b) { OpenedSave::put<std::int16_t>(b, at(1, 318), 0x0101); },
         {"block bytes " + std::to_string(at(1, 318)) + "–" + std::to_string(at(1, 319)) + " differ"},
         "/members/0", // bytes no field covers are told at the member that holds them
         "Block bytes " + std::to_string(at(1, 318)) + "–" + std::to_string(at(1, 319)),
         V(std::string("00 00")),
         V(std::string("01 01"))},
    };
}

// Each case runs on a fresh copy of the base, and the whole list of lines must match, so any extra
// difference caused by an edit fails the case.
TEST(BlockComparison, EachEditIsFoundWithItsNameAndValuesAndNothingElse) {
    const Block base = baseBlock();
    for (const EditCase &test : editCases()) {
        SCOPED_TRACE(test.what);
        Block edited = base;
        test.edit(edited);
        const auto differences = compareBlocks(viewOf(base), viewOf(edited));
        EXPECT_EQ(textsOf(differences), test.texts);
        // Stops the case before differences[0] is read from an empty list.
        ASSERT_FALSE(differences.empty());
        EXPECT_EQ(differences[0].path, test.path);
        EXPECT_EQ(differences[0].name, test.name);
        EXPECT_EQ(differences[0].before, test.before);
        EXPECT_EQ(differences[0].after, test.after);
    }
}

TEST(BlockComparison, EqualBlocksGiveNothing) {
    const Block base = baseBlock();
    EXPECT_TRUE(compareBlocks(viewOf(base), viewOf(base)).empty());
    // An empty list summarizes to an empty string.
    EXPECT_EQ(summarizeDifferences({}), "");
}

TEST(BlockComparison, ADateChangeAloneListsOnlyTheDate) {
    // Buffs, conditions and timed spells are set in the base; each is stored as a time, and
    // only the clock moves.
    const Block base = baseBlock();
    Block later = base;
    // 256 * 30 ticks are 30 minutes, 2:25 PM to 2:55 PM; the party's time is stored at the very
    // start of the party area.
    OpenedSave::put<std::int64_t>(later, kPartyAreaOffset, kTenthOfApril + 256 * 30);
    EXPECT_EQ(textsOf(compareBlocks(viewOf(base), viewOf(later))),
              std::vector<std::string>{"Party: Date 10 Apr 1172 2:25 PM → 10 Apr 1172 2:55 PM"});
    // Within the same minute, the stored ticks tell the two apart.
    Block tick = base;
    OpenedSave::put<std::int64_t>(tick, kPartyAreaOffset, kTenthOfApril + 1);
    EXPECT_EQ(textsOf(compareBlocks(viewOf(base), viewOf(tick))),
              std::vector<std::string>{
                  "Party: Date 10 Apr 1172 2:25 PM (tick 529957120) → 10 Apr 1172 2:25 PM (tick "
                  "529957121)"});
}

TEST(BlockComparison, TimesAreToldAgainstEachSidesOwnClock) {
    // The buff's expiry moves along with the clock: the same 3 h are left on both sides, but the
    // stored time differs, so the buff is listed with its stored expiries.
    const Block base = baseBlock();
    OpenedSave save(base);
    // One minute later; setting the buff again for 3 h moves its stored expiry by the same 256
    // ticks, so both sides read 3 h left.
    save.document.setGameTime(kTenthOfApril + 256);
    (void)save.document.setPartyBuff(PartyBuff::TorchLight, {{0, 3, 0}, 5, 2, 1});
    const Block after(save.document.block().begin(), save.document.block().end());
    const auto texts = textsOf(compareBlocks(viewOf(base), viewOf(after)));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Party: Date 10 Apr 1172 2:25 PM → 10 Apr 1172 2:26 PM");
    // Both sides read the same, so the line adds the stored expiries to show what changed.
    EXPECT_TRUE(
        texts[1].starts_with("Party buff Torch Light: 3 h left (power 5, Expert, cast by member 1) (expiry "))
        << texts[1];
}

TEST(BlockComparison, BytesNoFieldCoversAreRanges) {
    const Block base = baseBlock();
    Block after = base;
    // Sixteen adjacent flipped bytes become one range line.
    for (std::size_t i = 1000; i <= 1015; ++i)
        after[i] ^= 0xFF;
    // Byte 5 lies under no field, so it is told as a single byte.
    after[5] = 1;
    // Two changed bytes with two unchanged ones between them are one range; a field between
    // two changes parts them (food lies at 2120 to 2123).
    after[1100] ^= 1;
    after[1103] ^= 1;
    after[2119] ^= 1;
    after[2124] ^= 1;
    // Bytes 12 and 13 of a buff entry and 12 to 15 of an active spell belong to the game.
    after[kPartyAreaOffset + partyBuffOffset(PartyBuff::Fly) + 12] ^= 1;
    after[at(2, RecordAddress::ofActiveSpell(ActiveSpell::Bless) + 15)] ^= 1;
    const std::size_t fly = kPartyAreaOffset + partyBuffOffset(PartyBuff::Fly) + 12;
    const std::size_t bless = at(2, RecordAddress::ofActiveSpell(ActiveSpell::Bless) + 15);
    // Lines come in block order, ranges and single bytes alike.
    EXPECT_EQ(textsOf(compareBlocks(viewOf(base), viewOf(after))),
              (std::vector<std::string>{
                  "block byte 5 differs",
                  "block bytes 1000–1015 differ",
                  "block bytes 1100–1103 differ",
                  "block byte 2119 differs",
                  "block byte 2124 differs",
                  "block byte " + std::to_string(fly) + " differs",
                  "block byte " + std::to_string(bless) + " differs",
              }));
}

// Equal stretches are passed over a word at a time: a lone changed byte is found wherever it lies
// against those words.
TEST(BlockComparison, ALoneChangedByteIsFoundAtEveryOffset) {
    const Block base = baseBlock();
    // Each offset is tried alone on a fresh copy; XOR with 0x40 flips one bit, so the byte always
    // differs.
    for (std::size_t i = 1000; i <= 1015; ++i) {
        Block after = base;
        after[i] ^= 0x40;
        EXPECT_EQ(textsOf(compareBlocks(viewOf(base), viewOf(after))),
                  std::vector<std::string>{"block byte " + std::to_string(i) + " differs"});
    }
}

TEST(BlockComparison, DifferencesComeInBlockOrder) {
    const Block base = baseBlock();
    OpenedSave save(base);
    // The edits are made out of block order: member 2, the party, then member 1 twice.
    save.document.setCharacterField(member(2), CharacterField::Might, 50);
    save.document.setGold(7);
    save.document.setSkill(member(1), Skill::Fire, SkillValue::compose(7, SkillValue::kMaster));
    save.document.setCharacterField(member(1), CharacterField::CurrentHitPoints, 3);
    const Block after(save.document.block().begin(), save.document.block().end());
    const auto differences = compareBlocks(viewOf(base), viewOf(after));
    // The party comes first, then member 1, whose Fire skill lies before current hit points, then
    // member 2.
    EXPECT_EQ(textsOf(differences), (std::vector<std::string>{
                                        "Party: Gold 1234 → 7",
                                        "Member 1 (Ardan): Fire skill 4 Expert → 7 Master",
                                        "Member 1 (Ardan): Current hit points 0 → 3",
                                        "Member 2 (Brisel): Might 11 → 50",
                                    }));
    // With four differences the first two are named and the rest counted; a member's field is
    // named with "of" and the member's name, while a party field stands alone.
    EXPECT_EQ(summarizeDifferences(differences), "Gold, Fire skill of Ardan and 2 more");
    // Two differences are joined with "and", and one stands alone.
    EXPECT_EQ(summarizeDifferences({differences[0], differences[3]}), "Gold and Might of Brisel");
    EXPECT_EQ(summarizeDifferences({differences[3]}), "Might of Brisel");
}

TEST(BlockComparison, AnItemOfAnotherKindInTheSameSlotIsRemovedAndAdded) {
    const Block base = baseBlock();
    OpenedSave save(base);
    // Cell 2 is the ring's anchor at column 3; once the ring is gone, the sword is placed there in
    // the ring's slot, so that slot now holds another kind of item.
    save.document.removeItemAtCell(member(3), 2);
    save.document.placeItem(member(3), ItemSlot{kLongsword, 0, 0, 0, 0, 0, {}});
    const Block after(save.document.block().begin(), save.document.block().end());
    EXPECT_EQ(textsOf(compareBlocks(viewOf(base), viewOf(after))),
              (std::vector<std::string>{"Member 3 (Corwyn): Brass Ring removed from column 3, row 1",
                                        "Member 3 (Corwyn): Longsword added at column 3, row 1"}));
}

// A language that writes every word of the program in capitals, so that a word that escapes the
// phrasing shows in small letters.
class Capitals : public Phrasing {
public:
    // Ignores the context and upper-cases the English, so any text that went through the phrasing
    // has no small letters.
    std::string translated(const char * /*context*/, const char *english) const override {
        std::string text = english;
        // Goes through unsigned char because std::toupper needs a value that is not negative.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
        return text;
    }
};

// What the game names itself, which stays as the game writes it in every language.
std::vector<std::string> gameNames() {
    // Bris is the name given in the rename case.
    std::vector<std::string> names = {"Ardan", "Brisel", "Bris", "Corwyn", "Dalia"};
    const auto add = [&names](const auto &list) { names.insert(names.end(), list.begin(), list.end()); };
    add(ItemCatalogue::instance().allNames());
    add(kClassNames);
    add(kSkillNames);
    add(kMasteryNames);
    add(kActiveSpellNames);
    add(kPartyBuffNames);
    add(kStandardEnchantments);
    add(kSpecialEnchantments);
    add(AwardCatalogue::instance().all());
    for (const auto &school : kSpellNames)
        add(school);
    for (int k = 0; k < kConditionCount; ++k)
        names.push_back(conditionName(static_cast<Condition>(k)));
    for (int month = 0; month < 12; ++month)
        names.push_back(monthName(month));
    // Longest first, so Brisel is erased before Bris; the other order would leave the "el" of
    // Brisel behind as small letters and fail the check.
    std::ranges::sort(names, [](const std::string &a, const std::string &b) { return a.size() > b.size(); });
    return names;
}

// The text without the game's names and stored bytes: what is left is the program's words.
std::string programWords(std::string text, const std::vector<std::string> &names) {
    // Each name is erased wherever it occurs; the empty check matters because find of an empty
    // string always succeeds at 0, and the loop would never end.
    for (const std::string &name : names)
        for (std::size_t at; !name.empty() && (at = text.find(name)) != std::string::npos;)
            text.erase(at, name.size());
    // Also drops hex words and two-digit byte values, such as 0x0200 or a byte written ff, which
    // keep their small letters as values filled into the text.
    return std::regex_replace(text, std::regex(R"(0x[0-9A-F]+|\b[0-9a-f]{2}\b)"), "");
}

// Scripts read path, name and the values, so these must stay the same English under Capitals. Each
// line's text must change and, once game names and byte values are taken out, its text and label
// must keep no small letters.
TEST(BlockComparison, EveryLineIsInTheGivenWordsAndWhatScriptsReadStaysEnglish) {
    const Block base = baseBlock();
    const std::vector<std::string> names = gameNames();
    const Capitals capitals;
    for (const EditCase &test : editCases()) {
        SCOPED_TRACE(test.what);
        Block edited = base;
        test.edit(edited);
        const auto english = compareBlocks(viewOf(base), viewOf(edited));
        const auto phrased = compareBlocks(viewOf(base), viewOf(edited), capitals);
        ASSERT_EQ(phrased.size(), english.size());
        for (std::size_t i = 0; i < phrased.size(); ++i) {
            EXPECT_EQ(phrased[i].path, english[i].path);
            EXPECT_EQ(phrased[i].name, english[i].name);
            EXPECT_EQ(phrased[i].before, english[i].before);
            EXPECT_EQ(phrased[i].after, english[i].after);
            // Every line holds at least one word of the program, so its phrased text differs.
            EXPECT_NE(phrased[i].text, english[i].text);
            for (const std::string &shown : {phrased[i].text, phrased[i].label}) {
                const std::string left = programWords(shown, names);
                EXPECT_TRUE(std::ranges::none_of(left, [](char c) { return c >= 'a' && c <= 'z'; }))
                    << shown << " leaves " << left;
            }
        }
    }
}

TEST(BlockComparison, TheSummaryIsInTheGivenWords) {
    const Block base = baseBlock();
    OpenedSave save(base);
    save.document.setCharacterField(member(2), CharacterField::Might, 50);
    save.document.setGold(7);
    save.document.setSkill(member(1), Skill::Fire, SkillValue::compose(7, SkillValue::kMaster));
    const Block after(save.document.block().begin(), save.document.block().end());
    const Capitals capitals;
    const auto differences = compareBlocks(viewOf(base), viewOf(after), capitals);
    // Fire and Ardan are game names and keep their case; three differences give two named ones and
    // "1 MORE".
    EXPECT_EQ(summarizeDifferences(differences, capitals), "GOLD, Fire SKILL OF Ardan AND 1 MORE");
    // Indices 0 and 2 are gold and Might, because the list is in block order.
    EXPECT_EQ(summarizeDifferences({differences[0], differences[2]}, capitals), "GOLD AND MIGHT OF Brisel");
}

TEST(Phrasing, FillsInEachNumberedValueOnceWhereverThePatternPutsIt) {
    // Each %n takes the n-th value every time it occurs. A filled-in value is not scanned again, a
    // %n with no value stays as written, and a % not followed by a digit is kept.
    const struct {
        const char *pattern;
        std::initializer_list<std::string_view> values;
        const char *filled;
    } cases[] = {
        {"%1 %2 → %3", {"Might", "11", "50"}, "Might 11 → 50"},
        {"%3 ← %2 : %1", {"Might", "11", "50"}, "50 ← 11 : Might"},
        {"%1 and %1", {"Gold"}, "Gold and Gold"},
        {"%1: %2", {"%2", "x"}, "%2: x"}, // a value is never filled in again
        {"100% %1 %3", {"sure"}, "100% sure %3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fillIn(c.pattern, c.values), c.filled) << c.pattern;
}

TEST(SaveSnapshot, FindsTheBlockInAWholeFileOrRefusesIt) {
    SaveFixture fixture;
    // The block offset found must be the fixture's party offset, and the block's first byte must
    // be the file's byte there.
    const auto snapshot = SaveSnapshot::fromBytes(fixture.bytes(), "save.qel");
    EXPECT_EQ(snapshot.blockOffset(), fixture.partyOffset());
    EXPECT_EQ(snapshot.block().bytes()[0], fixture.bytes()[fixture.partyOffset()]);

    try {
        // A file lacking the party.bin entry must throw NotASaveError, and its message names the
        // file.
        SaveSnapshot::fromBytes(SaveFixture().removeEntry("party.bin").bytes(), "save.qel");
        FAIL() << "a file without party data was taken";
    } catch (const NotASaveError &error) {
        EXPECT_STREQ(error.what(), "save.qel: Invalid save game file.");
    }
    SaveFixture shortFile;
    // A file cut 100 bytes into the party data is refused too.
    shortFile.cutAt(shortFile.partyOffset() + 100);
    EXPECT_THROW(SaveSnapshot::fromBytes(shortFile.bytes(), "save.qel"), NotASaveError);
}

// What a restore puts back is the whole file: the comparison of two saves tells the save's name and
// any other byte beside the party data, so "no difference" means identical files.
TEST(SaveComparison, TellsTheSaveNameAndOtherGameDataAfterThePartyData) {
    const Block base = baseBlock();
    Block richer = base;
    // Gold is written straight into the party area, so the two files differ only in their party
    // data and anything set afterwards.
    OpenedSave::put<std::int32_t>(richer, kPartyAreaOffset + PartyField::Gold.offset, 99999);
    // Each call builds a fresh fixture around the given party block.
    const auto save = [](const Block &block) { return SaveFixture().setPartyData(block); };
    const Block before = save(base).bytes();
    const std::string size = std::to_string(before.size());
    Block lastByteFlipped = before;
    // Flipping the last byte keeps the size, so the line gives one size for both files.
    lastByteFlipped.back() ^= 1;
    const struct {
        const char *what;
        Block after;
        std::vector<std::string> texts;
    } cases[] = {
        {"identical files", before, {}},
        {"another save name",
         save(base).setSaveName("Before the Vault").bytes(),
         {"Save name \"Test save\" → \"Before the Vault\""}},
        {"a byte of other game data",
         lastByteFlipped,
         {"The rest of the game data differs (both " + size + " bytes)"}},
        {"more game data",
         save(base).addEntry("extra.bin", {1, 2, 3}).bytes(),
         {"The rest of the game data differs (" + size + " bytes → " + std::to_string(before.size() + 35) +
          " bytes)"}},
        {"party data and the name",
         save(richer).setSaveName("Rich").bytes(),
         {"Party: Gold 1234 → 99999", "Save name \"Test save\" → \"Rich\""}},
    };
    // Party-data lines come before the save-name line, as the last case expects.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BytesFile a(before);
        BytesFile b(c.after);
        EXPECT_EQ(textsOf(compareSaves(a, b, "a.qel", "b.qel")), c.texts);
    }
}

} // namespace
