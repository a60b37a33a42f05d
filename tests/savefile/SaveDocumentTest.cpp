/*
 * Checks SaveDocument over real files. open finds the party entry and reads a fixed-size block at
 * its data offset. writeBack puts the edited block back at that same offset. The tests cover
 * byte-exact round trips, files that end inside the block, faults and truncation during writing,
 * and a damaged layout where the block overlaps the directory. Each test uses a temporary folder
 * with its own backups folder, or an OpenedSave that opens a fixture save for it.
 */
#include "AwardCatalogue.h"
#include "FaultyFileSystem.h"
#include "FileBytes.h"
#include "ItemCatalogue.h"
#include "OpenedSave.h"
#include "PathText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {
TEST(SaveDocument, OpenAndWriteBackLeaveTheFileByteForByte) {
    TempDir dir;
    const auto path = dir / "save000.qel";
    SaveFixture().writeTo(path);
    const auto before = readFile(path);
    // Opening and writing back without edits must reproduce the file exactly, so the block is
    // written as it was read and nothing outside it is rewritten.
    SaveDocument doc(FileSystem::native(), BackupStore(dir / "backups"));
    ASSERT_EQ(doc.open(path), OpenResult::Opened);
    doc.writeBack();
    EXPECT_EQ(readFile(path), before);
}

TEST(SaveDocument, BlockAtOffset1000IsReadAndWrittenThere) {
    TempDir dir;
    const auto path = dir / "save000.qel";
    SaveFixture fixture;
    auto bytes = fixture.setPartyOffset(1000).bytes();
    // Padding to 40000 bytes leaves room for the whole block from offset 1000, plus trailing bytes
    // that must survive the write.
    bytes.resize(40000, 0);
    const auto block = SaveFixture::pattern(SaveDocument::kBlockSize, 42);
    std::copy(block.begin(), block.end(), bytes.begin() + 1000);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    SaveDocument doc(FileSystem::native(), BackupStore(dir / "backups"));
    ASSERT_EQ(doc.open(path), OpenResult::Opened);
    EXPECT_EQ(doc.blockOffset(), 1000u);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), doc.block().begin()));
    doc.setFood(-1);
    doc.writeBack();
    auto expected = bytes;
    // Food is four bytes at 2120 in the block, so -1 shows up as FF FF FF FF at file offsets 3120
    // to 3123, with every other byte unchanged.
    std::fill_n(expected.begin() + 1000 + 2120, 4, 0xFF);
    EXPECT_EQ(readFile(path), expected);
}

TEST(SaveDocument, WithoutPartyEntryIsNotASave) {
    TempDir dir;
    const auto path = dir / "save000.qel";
    SaveFixture().removeEntry("party.bin").writeTo(path);
    SaveDocument doc(FileSystem::native(), BackupStore(dir / "backups"));
    // A readable file with no party entry makes open return NotASave instead of throwing.
    EXPECT_EQ(doc.open(path), OpenResult::NotASave);
}

TEST(SaveDocument, MissingFileIsAFileErrorWithTheReason) {
    TempDir dir;
    SaveDocument doc(FileSystem::native(), BackupStore(dir / "backups"));
    try {
        doc.open(dir / "save000.qel");
        FAIL();
    } catch (const FileError &error) {
        // The same words on every platform.
        const std::string reason = "no such file or folder";
        // The message is the path in UTF-8, a colon and a fixed reason, not the text the platform
        // gives for a missing file.
        EXPECT_EQ(std::string(error.what()), utf8FromPath(dir / "save000.qel") + ": " + reason);
    }
}

TEST(SaveDocument, RefusesAFileThatEndsInsideTheBlockAndNeverWritesIt) {
    TempDir dir;
    const auto path = dir / "save000.qel";
    const struct {
        const char *what;
        SaveFixture fixture;
    } cases[] = {
        {"short party data at the end", SaveFixture().removeEntry("notes.bin").setPartyLength(32767)},
        {"cut off by the end of the file", SaveFixture().cutAt(SaveFixture().partyOffset() + 32767)},
    };
    // Both files hold the party data one byte short of the block: one through a length of 32767
    // with notes.bin removed, one by cutting the file at partyOffset + 32767. open throws, and the
    // file is never written.
    for (const auto &c : cases) {
        c.fixture.writeTo(path);
        const auto before = readFile(path);
        SaveDocument doc(FileSystem::native(), BackupStore(dir / "backups"));
        EXPECT_THROW(doc.open(path), FileError) << c.what;
        EXPECT_EQ(readFile(path), before) << c.what;
    }
    // Exactly the block is enough.
    SaveFixture().removeEntry("notes.bin").setPartyLength(32768).writeTo(path);
    SaveDocument doc(FileSystem::native(), BackupStore(dir / "backups"));
    // A party entry of exactly 32768 bytes opens, so that is the whole block.
    EXPECT_EQ(doc.open(path), OpenResult::Opened);
}

TEST(SaveDocument, RefusesToWriteWhenAnotherProgramTruncatedTheFile) {
    OpenedSave save;
    // The file is cut to 100 bytes past the party offset after opening, so the block no longer
    // fits; writeBack throws FileError and leaves the shortened file alone.
    std::filesystem::resize_file(save.path, save.fixture.partyOffset() + 100);
    const auto before = save.fileBytes();
    save.document.setFood(5);
    EXPECT_THROW(save.document.writeBack(), FileError);
    EXPECT_EQ(save.fileBytes(), before);
}

TEST(SaveDocument, FailedAndShortWritesAreReportedNotSucceeded) {
    for (const auto fault :
         {FaultyFileSystem::WriteFault::Fails, FaultyFileSystem::WriteFault::WritesShort}) {
        FaultyFileSystem fileSystem;
        OpenedSave save(SaveFixture::pattern(SaveDocument::kBlockSize, 2), fileSystem);
        const auto before = save.fileBytes();
        // The fault is set after the save is opened, so only the write is affected.
        fileSystem.writeFault = fault;
        save.document.setGold(99);
        EXPECT_THROW(save.document.writeBack(), FileError);
        // Whatever happened, nothing outside the block moved and the file kept its length.
        const auto after = save.fileBytes();
        ASSERT_EQ(after.size(), before.size());
        const auto offset = save.document.blockOffset();
        // A failed or short write may leave the block half written, but no byte outside offset to
        // offset + kBlockSize may change.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (i < offset || i >= offset + SaveDocument::kBlockSize) {
                ASSERT_EQ(after[i], before[i]) << i;
            }
        }
        // Once the fault is gone, writing again completes the block.
        fileSystem.writeFault = FaultyFileSystem::WriteFault::None;
        // The bytes left by the failed write are not taken for another program's change: the retry
        // goes through, and the file then matches the block.
        save.document.writeBack();
        EXPECT_TRUE(std::equal(save.document.block().begin(), save.document.block().end(),
                               save.fileBytes().begin() + offset));
    }
}

TEST(SaveDocument, OpeningAgainReplacesTheBlock) {
    OpenedSave save;
    const auto original = save.document.food();
    save.document.setFood(original + 1);
    // open on an already opened document rereads the block, dropping the unsaved Food edit.
    ASSERT_EQ(save.document.open(save.path), OpenResult::Opened);
    EXPECT_EQ(save.document.food(), original);
}

// A file cut short by one byte of its block no longer holds the whole block: writing refuses, the
// edits stay in memory, and no document opens the file.
TEST(SaveDocument, AFileShortOfItsBlockKeepsTheEditsInMemory) {
    OpenedSave save;
    save.document.setFood(4321);
    const std::vector<std::uint8_t> edited(save.document.block().begin(), save.document.block().end());
    // The file now ends one byte before the block does.
    std::filesystem::resize_file(save.path, save.document.blockOffset() + SaveDocument::kBlockSize - 1);
    const auto before = save.fileBytes();
    // The write is refused before anything reaches the file, and the block in memory keeps the
    // edit, so it is not lost.
    EXPECT_THROW(save.document.writeBack(), SaveChangedError);
    EXPECT_TRUE(std::equal(edited.begin(), edited.end(), save.document.block().begin()));
    EXPECT_EQ(save.fileBytes(), before);
    SaveDocument again(FileSystem::native(), BackupStore(save.dir / "backups"));
    // A new document treats the short file as unreadable and throws FileError from open.
    EXPECT_THROW(again.open(save.path), FileError);
}

TEST(SaveDocument, MembersLieAtTheirRecords) {
    OpenedSave save;
    const std::size_t name3 = 16740 + 168;
    ASSERT_TRUE(save.document.setName(member(3), "Tamsin"));
    // Comparing 7 bytes includes the NUL after the six letters.
    EXPECT_EQ(0, std::memcmp(save.document.block().data() + name3, "Tamsin", 7));
    // Member numbers run from 1 to 4, so 0 and 5 give no MemberNumber; row 2 is member 3, so rows
    // count from 0.
    EXPECT_EQ(MemberNumber::fromNumber(0), std::nullopt);
    EXPECT_EQ(MemberNumber::fromNumber(5), std::nullopt);
    EXPECT_EQ(MemberNumber::fromRow(2)->number(), 3);
}

TEST(SaveDocument, HandsOutTheCatalogues) {
    OpenedSave save;
    EXPECT_EQ(save.document.itemCatalogue().name(15), "Dagger");
    EXPECT_TRUE(save.document.awardCatalogue().label(0));
    EXPECT_EQ(*save.document.awardCatalogue().label(0), "Current Fines Due: X");
    // label gives an empty optional for 104, an index the award catalogue does not hold.
    EXPECT_FALSE(save.document.awardCatalogue().label(104));
}
// A damaged save whose party data starts before its directory ends: the block then holds the
// directory, and Food lies where the party entry's data offset is stored.
TEST(SaveDocument, AnEditThatWouldMoveWhereTheGameFindsItsDataIsRefused) {
    TempDir dir;
    const fs::path path = dir / "save000.qel";
    SaveFixture fixture;
    fixture.setHeaderSize(2208); // the party entry's name at 2272, its data offset at 2288
    // The party offset is chosen so that file offset partyOffset + kPartyAreaOffset + Food.offset
    // is 2288, where the party entry's data offset is stored.
    fixture.setPartyOffset(2288 - (kPartyAreaOffset + PartyField::Food.offset));
    fixture.writeTo(path);
    const auto before = readFile(path);

    SaveDocument document(FileSystem::native(), BackupStore(dir / "backups"));
    ASSERT_EQ(document.open(path), OpenResult::Opened);
    document.setFood(document.food() + 1);
    // Changing Food would change the offset the scan reads, so writeBack throws DamagedSaveError
    // before any backup is made: the file stays as it was and no backups folder exists.
    EXPECT_THROW(document.writeBack(), DamagedSaveError);
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(fs::exists(dir / "backups"));

    // Gold lies in the entry's bytes the scan does not read: that edit is written.
    document.setFood(document.food() - 1);
    document.setGold(4321);
    // With Food restored, changing Gold (12 bytes further on) leaves the scanned bytes as they
    // were, so the write goes through.
    ASSERT_TRUE(document.writeBack());
    SaveDocument again(FileSystem::native(), BackupStore(dir / "backups"));
    ASSERT_EQ(again.open(path), OpenResult::Opened);
    EXPECT_EQ(again.gold(), 4321);
    // Reopening finds the same party offset, so the entry still points where it did.
    EXPECT_EQ(again.blockOffset(), document.blockOffset());
}

} // namespace
