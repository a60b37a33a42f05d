/*
 * Checks Windows-1252 against UTF-8: bytes 1 to 255 round-trip, the high bytes map as the code
 * page does, and text the code page cannot hold encodes to an empty result.
 */
#include "Cp1252.h"

#include <gtest/gtest.h>

namespace {
TEST(Cp1252, EveryByteDecodesAndEncodesBackToItself) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const auto back = encodeCp1252(decodeCp1252(byte));
        ASSERT_TRUE(back) << b;
        EXPECT_EQ(*back, byte) << b;
    }
}

TEST(Cp1252, MapsTheHighCharacters) {
    EXPECT_EQ(decodeCp1252("\x80\x9F\xE9"), "€Ÿé");
    EXPECT_EQ(encodeCp1252("€Ÿé"), std::string("\x80\x9F\xE9"));
    // The bytes the code page leaves unassigned decode to the control character of the same
    // number.
    EXPECT_EQ(decodeCp1252("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

TEST(Cp1252, RefusesWhatTheCodePageCannotHold) {
    EXPECT_FALSE(encodeCp1252("Ωmega"));
    EXPECT_FALSE(encodeCp1252("日本"));
    EXPECT_FALSE(encodeCp1252("\xC3")); // cut-off UTF-8
    EXPECT_FALSE(isCp1252Encodable(U'\u0080'));
    EXPECT_TRUE(isCp1252Encodable(U'\u20AC'));
}
} // namespace
