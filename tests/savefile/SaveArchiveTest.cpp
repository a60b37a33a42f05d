/*
 * Checks how entries and the save name are found in a save archive held in a MemoryFile. findEntry
 * looks for a name chunk that starts on a 16-byte boundary and matches the name exactly up to its
 * NUL. The chunk must be followed, 16 bytes after the name, by a little-endian 32-bit data offset.
 * findEntry returns that offset with the name's position. readSaveName follows the header.bin
 * entry's data offset and reads up to 32 bytes 288 past it, decoding them from the game's code
 * page.
 */
#include "SaveArchive.h"
#include "MemoryFile.h"
#include "SaveFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Builds a file of 0xAA bytes with chunk at `at` and offset stored little-endian at at+16,
// dropping offset bytes past the end so a short tail can be tested.
std::vector<std::uint8_t> bytesWithChunk(std::size_t size, std::size_t at, const char *chunk,
                                         std::size_t chunkLength, std::uint32_t offset) {
    std::vector<std::uint8_t> bytes(size, 0xAA);
    std::memcpy(bytes.data() + at, chunk, chunkLength);
    for (std::size_t i = 0; i < 4 && at + 16 + i < size; ++i)
        bytes[at + 16 + i] = static_cast<std::uint8_t>(offset >> (8 * i));
    return bytes;
}

struct LookupCase {
    const char *what;
    std::size_t at;
    const char *chunk;
    std::size_t chunkLength;
    // Whether findEntry must report the entry for this layout.
    bool found;
};

class EntryLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(EntryLookup, FollowsTheChunkRule) {
    const auto &c = GetParam();
    MemoryFile file(bytesWithChunk(1024, c.at, c.chunk, c.chunkLength, 1234));
    const auto entry = findEntry(file, "party.bin");
    ASSERT_EQ(entry.has_value(), c.found) << c.what;
    if (c.found) {
        EXPECT_EQ(entry->dataOffset, 1234u);
        EXPECT_EQ(entry->nameOffset, c.at);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryLookup,
    testing::Values(LookupCase{"on a 16-byte boundary", 288, "party.bin\0", 10, true},
                    LookupCase{"off the boundary", 296, "party.bin\0", 10, false},
                    LookupCase{"followed by NUL and other bytes", 288, "party.bin\0xyzw", 15, true},
                    LookupCase{"a further letter before the NUL", 288, "party.bins\0", 11, false},
                    LookupCase{"other letter case", 288, "Party.bin\0", 10, false},
                    LookupCase{"at the very start", 0, "party.bin\0", 10, true}));

TEST(EntryLookup, FirstOfTwoEntriesWins) {
    auto bytes = bytesWithChunk(1024, 64, "party.bin\0", 10, 111);
    std::memcpy(bytes.data() + 512, "party.bin\0", 10);
    // 528 is 512 + 16, the data offset byte of the later entry; the scan stops at the first match,
    // whose offset is 111.
    bytes[528] = 222;
    MemoryFile file(bytes);
    EXPECT_EQ(findEntry(file, "party.bin")->dataOffset, 111u);
}

TEST(EntryLookup, EmptyFileAndMissingEntryAreNotFound) {
    MemoryFile empty({});
    EXPECT_FALSE(findEntry(empty, "party.bin"));
    MemoryFile other(SaveFixture().removeEntry("party.bin").bytes());
    EXPECT_FALSE(findEntry(other, "party.bin"));
}

TEST(EntryLookup, MatchWithoutRoomForItsOffsetIsNotFound) {
    // The name chunk is the last whole chunk and only three bytes follow it.
    auto bytes = bytesWithChunk(64, 32, "party.bin\0", 10, 0);
    // The offset would span bytes 48 to 51; with 51 bytes its last byte is missing.
    bytes.resize(48 + 3);
    MemoryFile shortTail(bytes);
    EXPECT_FALSE(findEntry(shortTail, "party.bin"));
    // 52 bytes hold all four offset bytes, which is enough for a match.
    bytes.resize(48 + 4);
    MemoryFile exactTail(bytes);
    EXPECT_TRUE(findEntry(exactTail, "party.bin"));
}

TEST(EntryLookup, FindsAnEntryAcrossReadBlocksWithFewReads) {
    // Far past the scan's block size, with its data offset in the next block.
    const std::size_t at = 256 * 1024 - 16;
    MemoryFile file(bytesWithChunk(600 * 1024, at, "party.bin\0", 10, 77));
    const auto entry = findEntry(file, "party.bin");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->dataOffset, 77u);
    EXPECT_EQ(entry->nameOffset, at);
    // The 600 KiB file is read in a few large blocks, not chunk by chunk.
    EXPECT_LE(file.reads, 3);
}

TEST(SaveName, IsReadAt288PastTheHeaderData) {
    std::vector<std::uint8_t> bytes(1400, 0);
    std::memcpy(bytes.data() + 16, "header.bin\0", 11);
    // 0x03E8 little-endian is 1000, so the name is read at 1000 + 288 = 1288.
    bytes[32] = 0xE8; // data offset 1000
    bytes[33] = 0x03;
    std::memcpy(bytes.data() + 1288, "Crypt of the Moth", 17);
    MemoryFile file(bytes);
    EXPECT_EQ(readSaveName(file), "Crypt of the Moth");
}

TEST(SaveName, TakesAll32CharactersWithoutNulAndNothingWhenItStartsWithNul) {
    const std::string full(32, 'N');
    // The 8 bytes past the first 32 are cut off, and no NUL is needed to end a full-length name.
    MemoryFile named(SaveFixture().setSaveName(full + "overflow").bytes());
    EXPECT_EQ(readSaveName(named), full);
    // A name whose first byte is NUL reads as empty even though later bytes are set.
    MemoryFile blank(SaveFixture().setSaveName(std::string("\0abc", 4)).bytes());
    EXPECT_EQ(readSaveName(blank), "");
}

TEST(SaveName, IsEmptyWithoutHeaderOrWhenUnreadable) {
    MemoryFile noHeader(SaveFixture().removeEntry("header.bin").bytes());
    EXPECT_EQ(readSaveName(noHeader), "");
    // A file cut at 300 bytes makes the read fail, which gives an empty name rather than an error.
    MemoryFile cut(SaveFixture().cutAt(300).bytes());
    EXPECT_EQ(readSaveName(cut), "");
}

TEST(SaveName, DecodesTheGamesCodePage) {
    // Bytes 0xE9 and 0x80 come back in UTF-8 as é and €, as the Windows-1252 code page maps them.
    MemoryFile file(SaveFixture().setSaveName("Caf\xE9 \x80").bytes());
    EXPECT_EQ(readSaveName(file), "Café €");
}
} // namespace
