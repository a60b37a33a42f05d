/*
 * Checks the party fields and timed party buffs of a save's block through the document, on blocks
 * from blockAt, which fills a patterned block and stores the current game time at kNow. Fields are
 * little-endian integers at fixed offsets. A buff slot holds an eight-byte expiry time at
 * buffAt(e) and further values after it. Reads turn the expiry into a duration measured from now,
 * so an expired or zero expiry reads as an empty BuffValues. Writes turn a duration back into an
 * expiry counted from now.
 */
#include "BlockAddress.h"
#include "OpenedSave.h"

#include <gtest/gtest.h>

namespace {
constexpr std::size_t kNow = BlockAddress::kGameTime;
constexpr std::size_t buffAt(int e) {
    return BlockAddress::partyBuff(e);
}

std::vector<std::uint8_t> blockAt(GameTime now) {
    auto block = SaveFixture::pattern(SaveDocument::kBlockSize, 9);
    OpenedSave::put<std::int64_t>(block, kNow, now);
    return block;
}

TEST(PartyFields, ReadAndWriteTheirPlaces) {
    // 1000 * 256 is minute 1000, since 256 ticks make a minute (an hour is 60 * 256 below).
    auto block = blockAt(1000 * 256);
    OpenedSave::put<std::int32_t>(block, 2120, -5);
    OpenedSave::put<std::int32_t>(block, 2132, 123456);
    OpenedSave::put<std::int32_t>(block, 2136, 7);
    OpenedSave save(block);
    auto &doc = save.document;
    EXPECT_EQ(doc.food(), -5);
    EXPECT_EQ(doc.gold(), 123456);
    EXPECT_EQ(doc.bankGold(), 7);
    doc.setFood(1);
    doc.setGold(-2);
    doc.setBankGold(0x7FFFFFFF);
    const auto b = doc.block();
    EXPECT_EQ(b[2120], 1);
    // -2 in little-endian two's complement is FE FF FF FF, so 2132 holds 0xFE and 2135 the top
    // 0xFF; 0x7FFFFFFF puts its 0x7F at 2139, the fourth byte from 2136.
    EXPECT_EQ(b[2132], 0xFE);
    EXPECT_EQ(b[2135], 0xFF);
    EXPECT_EQ(b[2139], 0x7F);
    doc.setGameTime(-1);
    EXPECT_EQ(doc.gameTime(), -1);
    // b was taken before setGameTime, so this check relies on block() giving the live bytes rather
    // than a copy.
    EXPECT_EQ(b[339], 0xFF);
}

TEST(PartyBuffs, ExpiredOrUnsetBuffsReadAsZerosAndKeepTheirWords) {
    auto block = blockAt(1000 * 256);
    // An expiry at minute 999 is before now, minute 1000, so buff 0 has run out; the word at +8
    // gets a value to show the read leaves it alone.
    OpenedSave::put<std::int64_t>(block, buffAt(0), 999 * 256); // expired
    OpenedSave::put<std::int16_t>(block, buffAt(0) + 8, 5);
    // A zero expiry marks a buff that was never set.
    OpenedSave::put<std::int64_t>(block, buffAt(1), 0); // never set
    OpenedSave::put<std::int16_t>(block, buffAt(1) + 8, 6);
    OpenedSave save(block);
    EXPECT_EQ(save.document.partyBuff(PartyBuff::AirRes), BuffValues{});
    EXPECT_EQ(save.document.partyBuff(PartyBuff::BodyRes), BuffValues{});
    // Reading an empty buff does not clear its stored bytes.
    EXPECT_EQ(save.document.block()[buffAt(0) + 8], 5);
}

TEST(PartyBuffs, ZeroDurationSetsExpiryToNowNotZero) {
    OpenedSave save(blockAt(5000 * 256));
    auto &doc = save.document;
    // With zero duration the expiry is written as now, 5000 * 256, because a stored zero would
    // read back as a buff never set.
    ASSERT_TRUE(doc.setPartyBuff(PartyBuff::Fly, {{0, 0, 0}, 3, 2, 1}));
    EXPECT_EQ(doc.partyBuff(PartyBuff::Fly), (BuffValues{{0, 0, 0}, 3, 2, 1}));
    EXPECT_EQ(loadLittleEndian<std::int64_t>(doc.block().data() + buffAt(7)), 5000 * 256);
}

TEST(PartyBuffs, DurationsComeBackNormalisedAndMeasuredFromNow) {
    OpenedSave save(blockAt(5000 * 256));
    auto &doc = save.document;
    // 30 hours and 90 minutes normalise to 31 hours 30 minutes, that is 1 day, 7 hours, 30
    // minutes.
    ASSERT_TRUE(doc.setPartyBuff(PartyBuff::Haste, {{0, 30, 90}, 1, 1, 1}));
    EXPECT_EQ(doc.partyBuff(PartyBuff::Haste).duration, (Duration{1, 7, 30}));
    // Moving the clock on an hour leaves the expiry where it was.
    doc.setGameTime(doc.gameTime() + 60 * 256);
    EXPECT_EQ(doc.partyBuff(PartyBuff::Haste).duration, (Duration{1, 6, 30}));
}

TEST(PartyBuffs, KeepLowBitsAndTheUntouchedWord) {
    auto block = blockAt(5000 * 256);
    block[buffAt(19) + 12] = 0x12;
    block[buffAt(19) + 13] = 0x34;
    OpenedSave save(block);
    auto &doc = save.document;
    // Power and skill keep only their low 16 bits: 70000 - 65536 = 4464 and 65537 - 65536 = 1.
    // Caster -1 keeps all its bits. Bytes 12 and 13 of the slot are not written.
    ASSERT_TRUE(doc.setPartyBuff(PartyBuff::WizardEye, {{1, 0, 0}, 70000, 65537, -1}));
    const auto read = doc.partyBuff(PartyBuff::WizardEye);
    EXPECT_EQ(read.power, 4464);
    EXPECT_EQ(read.skill, 1);
    EXPECT_EQ(read.caster, -1);
    EXPECT_EQ(doc.block()[buffAt(19) + 12], 0x12);
    EXPECT_EQ(doc.block()[buffAt(19) + 13], 0x34);
}

TEST(PartyBuffs, RefuseADurationBeyond32BitMinutesAndWriteNothing) {
    OpenedSave save(blockAt(5000 * 256));
    const std::vector<std::uint8_t> before(save.document.block().begin(), save.document.block().end());
    // 2,000,000 days is 2,880,000,000 minutes, past the signed 32-bit limit of 2,147,483,647, so
    // the setter returns false before touching the block.
    EXPECT_FALSE(save.document.setPartyBuff(PartyBuff::Shield, {{2000000, 0, 0}, 1, 1, 1}));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), save.document.block().begin()));
}

TEST(PartyBuffs, ExtremeStoredTimesDoNotOverflow) {
    // Now is the lowest GameTime and the expiry the highest, so their difference does not fit in
    // 64 bits; the read only has to return without overflowing.
    auto block = blockAt(std::numeric_limits<GameTime>::min());
    OpenedSave::put<std::int64_t>(block, buffAt(2), std::numeric_limits<GameTime>::max());
    OpenedSave save(block);
    (void)save.document.partyBuff(PartyBuff::DayOfTheGods);
    save.document.setGameTime(std::numeric_limits<GameTime>::max());
    // At the highest now, adding one day passes the 64-bit range, yet the setter must still report
    // success.
    EXPECT_TRUE(save.document.setPartyBuff(PartyBuff::DayOfTheGods, {{1, 0, 0}, 0, 0, 0}));
}
} // namespace
