/*
 * Tests how a SaveDocument opened from a synthetic block reads and writes each party member's
 * data: plain numeric fields, name, portrait, level, age, skills, conditions, active spells, spell
 * book and awards. Each test builds a block with blockAt, wraps it in an OpenedSave, and checks
 * both the typed getters and the raw bytes, which it locates through OpenedSave::at for a member
 * number and a record offset. Expected values are worked out here, by storedAs and blockValue,
 * rather than taken from the code under test. The last test applies random typed writes and checks
 * that no byte outside the written fields changes.
 */
#include "BlockAddress.h"
#include "FieldRules.h"
#include "OpenedSave.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {
constexpr GameTime kNow = std::int64_t{529957120}; // 14:25 on day 10 of month 4, 1172

// Builds a full-size block filled by SaveFixture::pattern, then stores `now` as a 64-bit value at
// byte 332. The tests read the year and condition and spell times from this clock, so each test
// that depends on time passes the clock it needs here.
std::vector<std::uint8_t> blockAt(GameTime now) {
    auto block = SaveFixture::pattern(SaveDocument::kBlockSize, 5);
    OpenedSave::put<std::int64_t>(block, 332, now);
    return block;
}

// Reads `width` bytes at absolute block offset `at` as a signed little-endian integer, widened to
// 64 bits. Any width other than 1, 2 or 4 reads 8 bytes, which is how the 64-bit condition onsets
// are read.
std::int64_t blockValue(const SaveDocument &doc, std::size_t at, std::size_t width) {
    const auto *p = doc.block().data() + at;
    switch (width) {
    case 1:
        return static_cast<std::int8_t>(*p);
    case 2:
        return loadLittleEndian<std::int16_t>(p);
    case 4:
        return loadLittleEndian<std::int32_t>(p);
    default:
        return loadLittleEndian<std::int64_t>(p);
    }
}

// A plain field as the record defines it: the width and signedness are stated here, not taken
// from the declaration under test, so a field declared with a wrong width or sign fails.
struct PlainFieldCase {
    const char *name;
    std::size_t offset;
    std::size_t width;
    bool isSigned;
    // Both callables reduce every field to int32 reads and writes, so fields whose stored types
    // differ can sit in one array.
    std::function<std::int32_t(const SaveDocument &, MemberNumber)> read;
    std::function<void(SaveDocument &, MemberNumber, std::int32_t)> write;
};

// Captures the typed Field in two lambdas, so the loop below can drive any field through
// characterField and setCharacterField without knowing its stored type.
template <typename Stored>
PlainFieldCase plainField(const char *name, Field<Stored> field, std::size_t offset, std::size_t width,
                          bool isSigned) {
    return {name,
            offset,
            width,
            isSigned,
            [field](const SaveDocument &doc, MemberNumber who) { return doc.characterField(who, field); },
            [field](SaveDocument &doc, MemberNumber who, std::int32_t value) {
                doc.setCharacterField(who, field, value);
            }};
}

// What a field of this width and sign reads back after `value` was written.
std::int64_t storedAs(std::int64_t value, std::size_t width, bool isSigned) {
    // Masks the value to the field's low `bits` bits. If the field is signed and the top bit of
    // that slice is set, it subtracts 2^bits. Example: 0x7FFF8081 at width 2 keeps 0x8081, whose
    // top bit is set, so it reads back as 0x8081 - 0x10000 = -32639. At width 1 it keeps 0x81 and
    // reads back as -127. 70000 at width 2 keeps 4464, with the top bit clear.
    const auto bits = static_cast<unsigned>(8 * width);
    const std::uint64_t low = static_cast<std::uint64_t>(value) & ((std::uint64_t{1} << bits) - 1);
    if (isSigned && (low >> (bits - 1)) != 0)
        return static_cast<std::int64_t>(low) - (std::int64_t{1} << bits);
    return static_cast<std::int64_t>(low);
}

TEST(CharacterFields, EveryPlainFieldHasItsOffsetWidthAndSign) {
    using namespace CharacterField;
    // Each row gives the record offset, width in bytes and signedness that the field must have.
    // The loop checks every row against both the getter and the raw bytes.
    const PlainFieldCase cases[] = {
        plainField("experience", Experience, 160, 4, true),
        plainField("class", Class, 185, 1, true),
        plainField("might", Might, 188, 2, true),
        plainField("intelligence", Intelligence, 192, 2, true),
        plainField("perception", Perception, 196, 2, true),
        plainField("endurance", Endurance, 200, 2, true),
        plainField("speed", Speed, 204, 2, true),
        plainField("accuracy", Accuracy, 208, 2, true),
        plainField("luck", Luck, 212, 2, true),
        plainField("ac modifier", ArmourClassModifier, 216, 2, true),
        plainField("base level", BaseLevel, 218, 2, true),
        plainField("fire", FireResistance, 6004, 2, true),
        plainField("air", AirResistance, 6006, 2, true),
        plainField("water", WaterResistance, 6008, 2, true),
        plainField("earth", EarthResistance, 6010, 2, true),
        plainField("mind", MindResistance, 6018, 2, true),
        plainField("body", BodyResistance, 6020, 2, true),
        plainField("skill points", SkillPoints, 6456, 4, true),
        plainField("hp", CurrentHitPoints, 6460, 4, true),
        plainField("sp", CurrentSpellPoints, 6464, 4, true),
    };
    for (const PlainFieldCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Members 1 and 3 are both checked, so a field read relative to the wrong member's record
        // would fail.
        for (const int m : {1, 3}) {
            // -3 fills every byte with ones. 70000 overflows 16 bits. The four bytes of 0x7FFF8081
            // all differ, so a byte written in the wrong order or place shows. 200 sets the top
            // bit of a single byte.
            for (const std::int32_t value : {-3, 70000, 0x7FFF8081, 200}) {
                // A fresh save for each value, so an earlier write can't hide a later missing one.
                OpenedSave save(blockAt(kNow));
                auto &doc = save.document;
                // A snapshot before the write, so the byte loop can require every byte outside the
                // field to stay as it was.
                const std::vector<std::uint8_t> before(doc.block().begin(), doc.block().end());
                c.write(doc, member(m), value);
                EXPECT_EQ(c.read(doc, member(m)), storedAs(value, c.width, c.isSigned)) << value;
                // Exactly the field's bytes hold the value's low bytes, little-endian; no other byte moved.
                const std::size_t at = OpenedSave::at(m, c.offset);
                for (std::size_t i = 0; i < before.size(); ++i) {
                    const bool inField = i >= at && i < at + c.width;
                    const auto expected =
                        inField
                            ? static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * (i - at)))
                            : before[i];
                    ASSERT_EQ(doc.block()[i], expected) << "byte " << i << ", value " << value;
                }
            }
        }
    }
}

TEST(CharacterFields, SixteenBitStatisticsWrap) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    // 70000 keeps its low 16 bits, 70000 - 65536 = 4464. 40000 exceeds the signed 16-bit range and
    // reads as 40000 - 65536 = -25536.
    doc.setCharacterField(member(3), CharacterField::Might, 70000);
    EXPECT_EQ(doc.characterField(member(3), CharacterField::Might), 4464);
    doc.setCharacterField(member(3), CharacterField::Might, 40000);
    EXPECT_EQ(doc.characterField(member(3), CharacterField::Might), -25536);
    // 16928 is the absolute block offset of member 3's Might word, read raw to confirm the wrapped
    // value is what was stored.
    EXPECT_EQ(blockValue(doc, 16928, 2), -25536);
}

TEST(CharacterName, FollowsTheNameRule) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    // Names take the 16 bytes at record offset 168. The six characters are followed by ten zero
    // bytes, so the whole slot is rewritten, not just the bytes of the given name.
    ASSERT_TRUE(doc.setName(member(3), "Ysolde"));
    const std::size_t at = OpenedSave::at(3, 168);
    EXPECT_EQ(0, std::memcmp(doc.block().data() + at, "Ysolde", 6));
    for (std::size_t i = 6; i < 16; ++i)
        EXPECT_EQ(doc.block()[at + i], 0) << i;
    EXPECT_EQ(doc.name(member(3)), "Ysolde");
    // A name of 20 characters is cut to its first 15, and byte 15 stays zero. setName still
    // reports success for it.
    ASSERT_TRUE(doc.setName(member(3), "Abcdefghijklmnopqrst"));
    EXPECT_EQ(doc.name(member(3)), "Abcdefghijklmno");
    EXPECT_EQ(doc.block()[at + 15], 0);
}

TEST(CharacterName, EndsAtAnEmbeddedNul) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    // The embedded NUL ends the name after "Ab", and every later byte of the slot is zeroed, not
    // left holding "cd".
    ASSERT_TRUE(doc.setName(member(2), std::string("Ab\0cd", 5)));
    const std::size_t at = OpenedSave::at(2, 168);
    EXPECT_EQ(0, std::memcmp(doc.block().data() + at, "Ab", 2));
    for (std::size_t i = 2; i < 16; ++i)
        EXPECT_EQ(doc.block()[at + i], 0) << i;
    EXPECT_EQ(doc.name(member(2)), "Ab");
}

TEST(CharacterName, RefusesWhatTheCodePageCannotHoldAndWritesNothing) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    const std::string before = doc.name(member(2));
    // A character outside the save's code page makes setName return false, and the stored name
    // must read back unchanged.
    EXPECT_FALSE(doc.setName(member(2), "Ωmega"));
    EXPECT_EQ(doc.name(member(2)), before);
}

// The rule a typed or given name passes before it is stored: setName would cut a name at a NUL or
// after 15 characters, so such a name is refused instead of being stored as less than was given.
TEST(CharacterName, TheNameRuleRefusesWhatWouldBeCut) {
    // An empty expected text means nameProblem must return no problem. "Zoë" passes because the
    // code page holds ë, and exactly 15 characters is the limit that still passes. A NUL is
    // refused anywhere, including a lone NUL and one in the last of 15 places.
    const std::pair<std::string, std::string> cases[] = {
        {"Ysolde", ""},
        {"Abcdefghijklmno", ""},
        {"Zoë", ""},
        {"Abcdefghijklmnop", "\"N\" is longer than 15 characters"},
        {"Ωmega", "\"N\" holds a character the save's code page (Western European) cannot hold"},
        {std::string("Al\0x", 4), "\"N\" holds a NUL character"},
        {std::string("\0", 1), "\"N\" holds a NUL character"},
        {std::string("Abcdefghijklmn\0", 15), "\"N\" holds a NUL character"},
    };
    for (const auto &[name, why] : cases) {
        const std::optional<Sentence> problem = nameProblem(name, "\"N\"");
        // The second argument is the label the message uses for the name, seen as "N" in the
        // expected texts.
        EXPECT_EQ(problem ? problem->text() : "", why) << name;
    }
}

TEST(CharacterName, AnUnterminatedNameReadsAsItsSixteenBytes) {
    auto block = blockAt(kNow);
    // All 16 slot bytes are filled with no NUL, and the next byte, 184, holds 'Z'. The reader must
    // stop at 16 bytes and not run into the following field.
    std::memcpy(block.data() + OpenedSave::at(1, 168), "ABCDEFGHIJKLMNOP", 16);
    block[OpenedSave::at(1, 184)] = 'Z';
    OpenedSave save(block);
    EXPECT_EQ(save.document.name(member(1)), "ABCDEFGHIJKLMNOP");
}

TEST(CharacterName, EveryByteValueRoundTrips) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    // Covers byte values 1 to 255 in runs of up to 15, the most a name may hold. Zero is left out
    // because it ends a name.
    for (int first = 1; first < 256; first += 15) {
        std::string raw;
        for (int b = first; b < first + 15 && b < 256; ++b)
            raw += static_cast<char>(b);
        // Put the bytes in place through the file, then read and write the name back.
        auto block = blockAt(kNow);
        // The slot is zeroed first, so the run of bytes is a NUL-terminated name within the 16
        // bytes.
        std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(OpenedSave::at(4, 168)), 16, 0);
        std::memcpy(block.data() + OpenedSave::at(4, 168), raw.data(), raw.size());
        OpenedSave stored(block);
        // The name is decoded from the stored bytes through the code page, then encoded back by
        // setName. The bytes must come back unchanged, so both directions must agree for every
        // byte value.
        const std::string name = stored.document.name(member(4));
        ASSERT_TRUE(stored.document.setName(member(4), name));
        EXPECT_EQ(
            0, std::memcmp(stored.document.block().data() + OpenedSave::at(4, 168), raw.data(), raw.size()))
            << first;
    }
    (void)doc;
}

TEST(CharacterPortrait, WritesBothPlaces) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    // The portrait is written twice: as a 2-byte value at record offset 186 and as a 4-byte value
    // at 6432. The getter must agree with both.
    doc.setPortrait(member(2), 23);
    EXPECT_EQ(doc.portrait(member(2)), 23);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(2, 186), 2), 23);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(2, 6432), 4), 23);
}

TEST(CharacterLevel, EffectiveLevelIsStoredAsABonusOverTheBase) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    doc.setCharacterField(member(1), CharacterField::BaseLevel, 7);
    // Only the difference from the base level is stored, as a 16-bit value at offset 220. 5 - 7 =
    // -2. Later 12 - 10 = 2. The getter adds the base back to give 5.
    doc.setEffectiveLevel(member(1), 5);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 220), 2), -2);
    EXPECT_EQ(doc.effectiveLevel(member(1)), 5);
    doc.setCharacterField(member(1), CharacterField::BaseLevel, 10);
    doc.setEffectiveLevel(member(1), 12);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 220), 2), 2);
}

TEST(CharacterAge, AgesAreStoredThroughBirthYearAndBonus) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    ASSERT_EQ(doc.currentYear(), 1172);
    // The natural age is stored as a 32-bit birth year at offset 6468: 1172 - 22 = 1150 and 1172 -
    // 30 = 1142.
    doc.setNaturalAge(member(1), 22);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 6468), 4), 1150);
    doc.setNaturalAge(member(1), 30);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 6468), 4), 1142);
    doc.setNaturalAge(member(1), 25);
    // The effective age leaves the birth year (1172 - 25 = 1147) alone and stores its excess over
    // the natural age, 30 - 25 = 5, as a 16-bit bonus at offset 222.
    doc.setEffectiveAge(member(1), 30);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 6468), 4), 1147);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 222), 2), 5);
    EXPECT_EQ(doc.naturalAge(member(1)), 25);
    EXPECT_EQ(doc.effectiveAge(member(1)), 30);
}

// Ages and levels are 32-bit sums and differences: at the ends of the range they wrap as the game's
// arithmetic does, and each value set reads back as it was given.
TEST(CharacterAge, ExtremeValuesWrapWithoutUndefinedBehaviour) {
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    auto block = blockAt(kNow);
    OpenedSave::put<std::int32_t>(block, OpenedSave::at(1, 6468), kLowest);
    OpenedSave save(block);
    auto &doc = save.document;
    ASSERT_EQ(doc.currentYear(), 1172);
    // 1172 years after the lowest birth year: past the highest count, so it wraps.
    EXPECT_EQ(doc.naturalAge(member(1)), kLowest + 1172);
    // The stored birth year is 1172 - INT32_MIN, which wraps to INT32_MIN + 1172. Reading
    // subtracts it from 1172 again and gives INT32_MIN back.
    doc.setNaturalAge(member(1), kLowest);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 6468), 4), kLowest + 1172);
    EXPECT_EQ(doc.naturalAge(member(1)), kLowest);
    // The bonus is INT32_MAX - INT32_MIN = 2^32 - 1, which wraps to -1 and stays -1 in 16 bits.
    // Reading adds it back: INT32_MIN + (-1) wraps to INT32_MAX.
    doc.setEffectiveAge(member(1), kHighest);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 222), 2), -1);
    EXPECT_EQ(doc.effectiveAge(member(1)), kHighest);
    doc.setCharacterField(member(1), CharacterField::BaseLevel, 7);
    // INT32_MIN - 7 wraps to 0x7FFFFFF9. Its low 16 bits, 0xFFF9, are -7 as a signed 16-bit value.
    // Reading gives 7 + (-7) = 0, so here the level does not read back as given.
    doc.setEffectiveLevel(member(1), kLowest);
    // The 16-bit bonus keeps the low bits of the lowest level less the base.
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 220), 2), -7);
    EXPECT_EQ(doc.effectiveLevel(member(1)), 0);
}

TEST(CharacterSkills, MapToTheirWordsAndNeverReachWords27And28) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    const auto before27 = blockValue(doc, OpenedSave::at(2, 318), 2);
    const auto before28 = blockValue(doc, OpenedSave::at(2, 320), 2);
    // Every skill gets the same composed value, so any skill word that a skill maps to holds 266
    // afterwards.
    for (const Skill skill : allSkills())
        doc.setSkill(member(2), skill, SkillValue::compose(10, SkillValue::kGrand));
    // The composed value 0x010A has 10 in its low byte and the grand level in the high byte. The
    // same value is written to every skill word.
    EXPECT_EQ(blockValue(doc, 10058, 2), 0x010A); // Air of member 2
    // Skill words start at record offset 264, 2 bytes each. 318 and 320 are words 27 and 28, and
    // 336 is word 36. The 35 skills fill words 0 to 36 and leave words 27 and 28 untouched.
    EXPECT_EQ(blockValue(doc, OpenedSave::at(2, 264), 2), 266);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(2, 336), 2), 266);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(2, 318), 2), before27);
    EXPECT_EQ(blockValue(doc, OpenedSave::at(2, 320), 2), before28);
    EXPECT_EQ(allSkills().size(), 35u);
}

TEST(CharacterConditions, ElapsedTimeIsMeasuredFromOnset) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    // Condition onsets are 64-bit game times at record offset 8 times the condition's index, as
    // the isolation test below marks them. An elapsed time of zero stores the current clock.
    ASSERT_TRUE(doc.setCondition(member(1), Condition::Weak, true, {0, 0, 0}));
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 8), 8), kNow);
    EXPECT_EQ(doc.condition(member(1), Condition::Weak), (ConditionState{true, {0, 0, 0}}));
    // A present condition stores its onset as the current clock minus the elapsed time. Reading
    // subtracts the onset from the clock, so {2, 5, 40} comes back as given.
    ASSERT_TRUE(doc.setCondition(member(1), Condition::Zombie, true, {2, 5, 40}));
    EXPECT_EQ(doc.condition(member(1), Condition::Zombie).elapsed, (Duration{2, 5, 40}));
    // Clearing a condition ignores the given duration and stores an onset of 0, and the condition
    // reads back as a default ConditionState.
    ASSERT_TRUE(doc.setCondition(member(1), Condition::Zombie, false, {9, 9, 9}));
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 136), 8), 0);
    EXPECT_EQ(doc.condition(member(1), Condition::Zombie), ConditionState{});
}

TEST(CharacterConditions, AnOnsetAfterNowReadsNegative) {
    auto block = blockAt(kNow);
    // An onset 90 * 256 ticks after the clock reads back as {0, -1, -30}. So 256 ticks make one
    // unit of the last slot, and 60 of those make one unit of the middle slot, with the sign
    // carried into each slot.
    OpenedSave::put<std::int64_t>(block, OpenedSave::at(1, 48), kNow + 90 * 256);
    OpenedSave save(block);
    EXPECT_EQ(save.document.condition(member(1), Condition::PoisonMild).elapsed, (Duration{0, -1, -30}));
}

TEST(CharacterConditions, OnsetAtTimeZeroReadsAsAbsent) {
    // With the clock at 0, a present condition with no elapsed time stores onset 0. That is the
    // same value a cleared condition holds, so it reads as absent.
    OpenedSave save(blockAt(0));
    ASSERT_TRUE(save.document.setCondition(member(1), Condition::Dead, true, {0, 0, 0}));
    EXPECT_FALSE(save.document.condition(member(1), Condition::Dead).present);
}

TEST(CharacterActiveSpells, ZeroDurationKeepsPowerUntilTheClockMovesOn) {
    auto block = blockAt(kNow);
    // Byte 12 of the spell's 16-byte slot at 6048 + 16 * index lies outside the 12 bytes
    // setActiveSpell writes. Setting it to 0x77 lets the test check that it survives.
    block[OpenedSave::at(1, 6048 + 16 * 23 + 12)] = 0x77;
    OpenedSave save(block);
    auto &doc = save.document;
    ASSERT_TRUE(doc.setActiveSpell(member(1), ActiveSpell::WaterBreathing, {{0, 0, 0}, 5, 3}));
    EXPECT_EQ(doc.activeSpell(member(1), ActiveSpell::WaterBreathing), (ActiveSpellValues{{0, 0, 0}, 5, 3}));
    // Once the clock passes the stored expiry, the getter reports a default ActiveSpellValues. The
    // stored bytes are not cleared: the value 5 is still at slot offset 8, and byte 12 is
    // unchanged.
    doc.setGameTime(kNow + 256);
    EXPECT_EQ(doc.activeSpell(member(1), ActiveSpell::WaterBreathing), ActiveSpellValues{});
    EXPECT_EQ(blockValue(doc, OpenedSave::at(1, 6048 + 16 * 23 + 8), 2), 5);
    EXPECT_EQ(doc.block()[OpenedSave::at(1, 6048 + 16 * 23 + 12)], 0x77);
    ASSERT_TRUE(doc.setActiveSpell(member(1), ActiveSpell::AirRes, {{0, 0, 150}, 1, 1}));
    // The remaining time comes back normalised: 150 in the last slot reads back as 2 in the middle
    // slot and 30 in the last.
    EXPECT_EQ(doc.activeSpell(member(1), ActiveSpell::AirRes).remaining, (Duration{0, 2, 30}));
    // setActiveSpell returns false for this duration, so the caller learns the write was refused.
    EXPECT_FALSE(doc.setActiveSpell(member(1), ActiveSpell::AirRes, {{-1491309, 0, 0}, 1, 1}));
}

TEST(CharacterSpellBook, SchoolsMapToTheirElevenBytes) {
    OpenedSave save(blockAt(kNow));
    auto &doc = save.document;
    SchoolSpells fire{};
    fire[5] = 1; // Fireball
    // Each school owns 11 bytes, one for each spell. Fire's byte 5 lands at offset 407, so Fire
    // starts at 402. Dark's byte 10 lands at 500, so Dark starts at 490, eight 11-byte schools
    // after Fire.
    doc.setSchoolSpells(member(1), MagicSchool::Fire, fire);
    SchoolSpells dark{};
    dark[10] = 1; // the last spell
    doc.setSchoolSpells(member(1), MagicSchool::Dark, dark);
    EXPECT_EQ(doc.block()[OpenedSave::at(1, 407)], 1);
    EXPECT_EQ(doc.block()[OpenedSave::at(1, 500)], 1);
    EXPECT_EQ(doc.schoolSpells(member(1), MagicSchool::Fire), fire);
}

TEST(CharacterAwards, FollowTheBitRulesInTheRecord) {
    auto block = blockAt(kNow);
    // Zeroes the 13 award bytes at offset 338, which hold 104 bits, so each set or cleared bit can
    // be compared exactly.
    std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(OpenedSave::at(2, 338)), 13, 0);
    OpenedSave save(block);
    auto &doc = save.document;
    // Award n uses byte 338 + n / 8 and bit 0x80 >> (n % 8), most significant bit first. Award 9
    // gives byte 339 and bit 0x40, and award 103 gives byte 350 and bit 0x01.
    doc.setAward(member(2), 9);
    EXPECT_EQ(doc.block()[OpenedSave::at(2, 339)], 0x40);
    EXPECT_EQ(doc.testAward(member(2), 9), 0x40);
    // testAward returns the masked bit for awards 0 to 103, and -1 for any award outside that
    // range.
    EXPECT_EQ(doc.testAward(member(2), 104), -1);
    EXPECT_EQ(doc.testAward(member(2), -1), -1);
    doc.setAward(member(2), 103);
    EXPECT_EQ(doc.block()[OpenedSave::at(2, 350)], 0x01);
    doc.clearAward(member(2), 9);
    EXPECT_EQ(doc.block()[OpenedSave::at(2, 339)], 0);
}

// Random sequences of typed writes change no byte outside the fields written.
TEST(BlockIsolation, TypedWritesTouchOnlyTheirOwnBytes) {
    // A fixed seed makes every run replay the same writes, so a failing round and byte can be
    // reproduced.
    std::mt19937 random(20261212);
    for (int round = 0; round < 40; ++round) {
        OpenedSave save(blockAt(kNow));
        auto &doc = save.document;
        std::vector<std::uint8_t> expected(doc.block().begin(), doc.block().end());
        // One flag per block byte. mark sets the flags for the bytes a write may change, and only
        // unflagged bytes are compared at the end.
        std::vector<bool> written(SaveDocument::kBlockSize, false);
        auto mark = [&](std::size_t at, std::size_t width) {
            for (std::size_t i = 0; i < width; ++i)
                written[at + i] = true;
        };
        for (int step = 0; step < 30; ++step) {
            const int m = static_cast<int>(random() % 4) + 1;
            const auto value = static_cast<std::int32_t>(random());
            // Nine write kinds. Case 8 falls to the default, which exercises awards.
            switch (random() % 9) {
            case 0:
                doc.setCharacterField(member(m), CharacterField::Luck, value);
                mark(OpenedSave::at(m, 212), 2);
                break;
            case 1:
                (void)doc.setName(member(m), "Q" + std::to_string(value));
                mark(OpenedSave::at(m, 168), 16);
                break;
            case 2:
                doc.setPortrait(member(m), value);
                mark(OpenedSave::at(m, 186), 2);
                mark(OpenedSave::at(m, 6432), 4);
                break;
            case 3:
                doc.setEffectiveAge(member(m), value);
                mark(OpenedSave::at(m, 222), 2);
                break;
            case 4: {
                const auto skill = allSkills()[random() % allSkills().size()];
                doc.setSkill(member(m), skill, SkillValue{value});
                // A skill's enum value is its word index, 2 bytes apart from offset 264.
                mark(OpenedSave::at(m, 264 + 2 * static_cast<std::size_t>(skill)), 2);
                break;
            }
            case 5: {
                const auto c = static_cast<Condition>(random() % kConditionCount);
                (void)doc.setCondition(member(m), c, true, {value % 1000, 0, 0});
                mark(OpenedSave::at(m, 8 * static_cast<std::size_t>(c)), 8);
                break;
            }
            case 6: {
                const auto s = static_cast<ActiveSpell>(random() % kActiveSpellCount);
                (void)doc.setActiveSpell(member(m), s, {{value % 1000, 1, 1}, value, value});
                // Only the first 12 bytes of the 16-byte spell slot are marked.
                mark(BlockAddress::activeSpell(m, static_cast<int>(s)), 12);
                break;
            }
            case 7: {
                const auto b = static_cast<PartyBuff>(random() % kPartyBuffCount);
                (void)doc.setPartyBuff(b, {{value % 1000, 1, 1}, value, value, value});
                mark(BlockAddress::partyBuff(static_cast<int>(b)), 12);
                // A party buff write may change its first 12 bytes and the 2 bytes at +14, but not
                // bytes 12 and 13 of its slot.
                mark(BlockAddress::partyBuff(static_cast<int>(b)) + 14, 2);
                break;
            }
            default: {
                // Covers -8 to 111, so some awards fall outside 0 to 103. Those mark nothing, and
                // setAward must change no byte for them.
                const int award = static_cast<int>(random() % 120) - 8;
                doc.setAward(member(m), award);
                if (award >= 0 && award < 104)
                    mark(OpenedSave::at(m, 338 + static_cast<std::size_t>(award) / 8), 1);
                break;
            }
            }
        }
        // Every unmarked byte must still equal its value from before the round began.
        for (std::size_t i = 0; i < SaveDocument::kBlockSize; ++i) {
            if (!written[i]) {
                ASSERT_EQ(doc.block()[i], expected[i]) << "round " << round << " byte " << i;
            }
        }
    }
}
} // namespace
