/*
 * Checks the UTF-8 helpers against tables of bytes and expected code points: decoding one code
 * point at a time, validity, counting, encoding, surrogate pairs, UTF-16 conversion in both
 * directions and comparison that ignores case. The decode table is the reference for three
 * functions at once: validity is derived from whether a case's expected code points hold the
 * replacement character, and the count from how many there are. So nextCodePoint, isValidUtf8 and
 * countCodePoints must all split the bytes the same way.
 */
#include "Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Calls nextCodePoint until pos reaches the end; each call must move pos forward by at least one
// byte, or this loop would never end.
std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> codePoints;
    for (std::size_t pos = 0; pos < text.size();)
        codePoints.push_back(nextCodePoint(text, pos));
    return codePoints;
}

constexpr char32_t kBad = kReplacementCharacter;

struct DecodeCase {
    const char *what;
    std::string bytes;
    std::vector<char32_t> codePoints;
};

// Every byte that starts no valid sequence is one U+FFFD; decoding goes on with the next byte.
TEST(Utf8, DecodesEachSequenceOrReplacesOneByte) {
    // Invalid input gives one kBad per byte, so the encoded surrogate's three bytes give three
    // kBad before the following 'x' is decoded as usual.
    const DecodeCase cases[] = {
        {"ASCII", "aZ~", {U'a', U'Z', U'~'}},
        {"NUL inside", std::string("a\0b", 3), {U'a', 0, U'b'}},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {0xE9, 0x20AC, 0x1F600}},
        {"the last code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"beyond the last code point", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"overlong slash", "\xC0\xAF", {kBad, kBad}},
        {"overlong three bytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
        {"encoded surrogate", "\xED\xA0\x80x", {kBad, kBad, kBad, U'x'}},
        {"lone continuation byte",
         "\x80"
         "a",
         {kBad, U'a'}},
        {"no lead byte is F8 or above", "\xF8\xFF", {kBad, kBad}},
        {"cut short at the end", "a\xE2\x82", {U'a', kBad, kBad}},
        {"cut short by ASCII",
         "\xE2\x82"
         "a\xC3\xA9",
         {kBad, kBad, U'a', 0xE9}},
        {"four-byte sequence at the very end", "ab\xF0\x9F\x98\x80", {U'a', U'b', 0x1F600}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(decode(c.bytes), c.codePoints) << c.what;
        // A case counts as valid exactly when its expected code points hold no kBad, so a table
        // row that lists kBad must also fail isValidUtf8.
        EXPECT_EQ(isValidUtf8(c.bytes),
                  std::find(c.codePoints.begin(), c.codePoints.end(), kBad) == c.codePoints.end())
            << c.what;
        EXPECT_EQ(countCodePoints(c.bytes), c.codePoints.size()) << c.what;
    }
}

TEST(Utf8, AppendsCharactersAndReplacesWhatIsNone) {
    std::string out;
    // Two surrogates and one value past 0x10FFFF are no characters; each must become the
    // three-byte replacement sequence, while 0x10FFFF itself still encodes in four bytes.
    for (const char32_t codePoint : {char32_t{U'a'}, char32_t{0xE9}, char32_t{0x1F600}, char32_t{0xD800},
                                     char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0x10FFFF}})
        appendUtf8(out, codePoint);
    EXPECT_EQ(out, "a\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xF4\x8F\xBF\xBF");
}

TEST(Utf8, SurrogatePairsMakeTheCodePointsBeyondTheFirstPlane) {
    EXPECT_TRUE(isLeadSurrogate(0xD800));
    EXPECT_TRUE(isLeadSurrogate(0xDBFF));
    EXPECT_FALSE(isLeadSurrogate(0xDC00));
    EXPECT_FALSE(isLeadSurrogate(0xD7FF));
    EXPECT_TRUE(isTrailSurrogate(0xDC00));
    EXPECT_TRUE(isTrailSurrogate(0xDFFF));
    EXPECT_FALSE(isTrailSurrogate(0xDBFF));
    EXPECT_FALSE(isTrailSurrogate(0xE000));
    // A lead and a trail combine into one code point past the first plane: the lowest pair gives
    // 0x10000 and the highest gives 0x10FFFF.
    EXPECT_EQ(fromSurrogates(0xD800, 0xDC00), char32_t{0x10000});
    EXPECT_EQ(fromSurrogates(0xD83D, 0xDE00), char32_t{0x1F600});
    EXPECT_EQ(fromSurrogates(0xDBFF, 0xDFFF), char32_t{0x10FFFF});
}

TEST(Utf8, ConvertsToAndFromUtf16KeepingNulsAndReplacingTheInvalid) {
    // The explicit lengths keep the NUL inside the views; without them the literal would end at
    // the NUL and the conversion of what follows it would go unchecked.
    const std::u16string_view units(u"a\u00e9\0\U0001F600z", 6);
    const std::string_view bytes("a\xC3\xA9\0\xF0\x9F\x98\x80z", 9);
    EXPECT_EQ(utf8FromUtf16(units), bytes);
    EXPECT_EQ(utf16FromUtf8(bytes), units);
    // A lone or reversed surrogate is one U+FFFD each; so is each sequence that is no UTF-8, with the
    // continuation bytes that follow it.
    EXPECT_EQ(utf8FromUtf16(u"\xD800x\xDC00\xD800"), "\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD");
    // Here the overlong two-byte sequence gives a single U+FFFD, and so does the truncated
    // sequence at the end, unlike nextCodePoint, which gives one per byte.
    EXPECT_EQ(utf16FromUtf8("a\xC0\xAF"
                            "b\xE2\x82"),
              u"a\xFFFD"
              u"b\xFFFD");
}

TEST(Utf8, FoldsCaseForComparingNames) {
    EXPECT_TRUE(equalsIgnoringCase("Saved Games", "saved GAMES"));
    // Letters from several scripts beyond ASCII are compared, so the folding cannot work on ASCII
    // bytes alone.
    EXPECT_TRUE(equalsIgnoringCase("ÉCOLE ŁÓDŹ ΩΜΕΓΑ ДОМ", "école łódź ωμεγα дом"));
    EXPECT_FALSE(equalsIgnoringCase("abc", "abcd"));
    // Bytes that are no UTF-8 compare as U+FFFD, whatever they are.
    EXPECT_TRUE(equalsIgnoringCase("a\xC3", "A\xC4"));
    // The invalid byte still counts as one character, so the lengths differ and the strings are
    // unequal.
    EXPECT_FALSE(equalsIgnoringCase("a\xC3", "a"));
}
} // namespace
