/*
 * Checks the bit helpers over a 13-byte run: bit 0 is the top bit of byte 0, testBit gives back
 * the masked byte rather than a boolean, and bits outside the run answer -1 and change nothing.
 */
#include "BitSet.h"

#include <gtest/gtest.h>

#include <array>

namespace {
TEST(BitSet, AddressesMostSignificantBitFirst) {
    std::array<std::uint8_t, 13> run{};
    setBit(run, 0);
    setBit(run, 7);
    setBit(run, 8);
    setBit(run, 103);
    EXPECT_EQ(run[0], 0x81);
    EXPECT_EQ(run[1], 0x80);
    EXPECT_EQ(run[12], 0x01);
    clearBit(run, 0);
    EXPECT_EQ(run[0], 0x01);
}

TEST(BitSet, TestAnswersTheMaskedByte) {
    std::array<std::uint8_t, 13> run{};
    run[0] = 0x04;
    EXPECT_EQ(testBit(run, 5), 4);
    EXPECT_EQ(testBit(run, 4), 0);
}

TEST(BitSet, RefusesBitsOutsideTheRun) {
    // The fourteenth byte is a guard: bit 104 would land in it if the run's bound were not kept.
    std::array<std::uint8_t, 14> storage{};
    storage.fill(0x5A);
    const std::span<std::uint8_t> run(storage.data(), 13);
    for (const int bit : {104, 105, 1000, -1, -8, -1000}) {
        EXPECT_EQ(testBit(run, bit), -1) << bit;
        setBit(run, bit);
        clearBit(run, bit);
    }
    for (const auto b : storage)
        EXPECT_EQ(b, 0x5A);
}
} // namespace
