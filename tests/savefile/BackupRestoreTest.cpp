/*
 * Exercises restoring a save from a backup copy. Each test builds a Folder holding one save, with
 * a BackupStore kept apart from it, and makes copies at fixed times after kStart. It then calls
 * restoreBackup with a snapshot of the save read just before, as the dialog does; that snapshot is
 * how restoreBackup tells that the save changed in between. Results are checked on disk: the
 * save's bytes and mode, what copiesOf lists, and that no temporary stays in the save's folder.
 * The last test checks writeFileAtomically on its own.
 */
#include "BackupRestore.h"
#include "FaultyFileSystem.h"
#include "FileBytes.h"
#include "HeldByAnotherProgram.h"
#include "MemoryFile.h"
#include "PartyLayout.h"
#include "SaveFixture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Valid saves that differ only in their party block, which is filled from the seed, so equal seeds
// give equal bytes and a test can compare a restored save against saveBytes(n).
std::vector<std::uint8_t> saveBytes(std::uint32_t seed) {
    return SaveFixture().setPartyData(SaveFixture::pattern(kPartyBlockSize, seed)).bytes();
}

// A fixed clock, so the times handed to the store, and with them the order of the copies, do not
// depend on when the test runs.
const auto kStart = std::chrono::system_clock::from_time_t(1'800'000'000);

// Goes through the native file system with WriteMode::Replace and the suffix ".restoring"; the
// test below counts the folder's entries to show that nothing with that suffix is left behind.
void replaceWith(const fs::path &path, const std::vector<std::uint8_t> &bytes) {
    writeFileAtomically(FileSystem::native(), path, bytes, WriteMode::Replace, ".restoring");
}

// A save in a game folder and its backups in a store of their own.
struct Folder {
    // Declared first because members are built in declaration order: store and save are both built
    // from dir.
    TempDir dir;
    BackupStore store{dir / "backups"};
    fs::path save = dir / "Saves" / "save003.qel";

    // Writes the save from seed 1, so saveBytes(1) is what a test finds before any restore.
    Folder() {
        fs::create_directories(save.parent_path());
        writeFile(save, saveBytes(1));
    }

    // A backup copy holding `bytes`, taken `seconds` after the start.
    fs::path copy(const std::vector<std::uint8_t> &bytes, int seconds) {
        // The copy comes from an in-memory file rather than from the save on disk, so a test can
        // back up bytes the save never held; the path returned is where the store put the copy.
        MemoryFile file(bytes);
        return store.backUp(file, save, kStart + std::chrono::seconds(seconds));
    }

    RestoreResult restore(const fs::path &copy, FileSystem &fileSystem = FileSystem::native()) {
        // As the dialog does: a save that cannot be read (held on Windows) is compared as nothing.
        SaveOnDisk compared;
        // If the read throws FileError, compared stays a default SaveOnDisk, the same value a
        // missing save is compared as.
        try {
            compared = SaveOnDisk::read(fileSystem, save);
        } catch (const FileError &) {
        }
        // The restore is stamped an hour after kStart, later than any copy these tests make.
        return restoreBackup(fileSystem, store, save, copy, compared, kStart + std::chrono::hours(1));
    }
};

// Two copies are stamped at second 10: sameSecond, made after third, is listed before it. Entries
// naming another save, a thirteenth month or no backup form at all are not listed. A store whose
// root does not exist lists nothing instead of throwing.
TEST(BackupStoreCopies, ListsOnlyThisSavesCopiesNewestFirst) {
    Folder folder;
    const auto first = folder.copy({1}, 0);
    const auto third = folder.copy({3}, 10);
    const auto second = folder.copy({2}, 5);
    const auto sameSecond = folder.copy({4}, 10);
    std::ofstream(folder.store.folderFor(folder.save) / "save004.qel.2020-01-01T00-00-00Z.bak");
    std::ofstream(folder.store.folderFor(folder.save) / "save003.qel.2020-13-01T00-00-00Z.bak");
    std::ofstream(folder.store.folderFor(folder.save) / "notes.txt");

    const auto copies = folder.store.copiesOf(folder.save);
    std::vector<fs::path> paths;
    for (const BackupCopy &copy : copies)
        paths.push_back(copy.path);
    EXPECT_EQ(paths, (std::vector<fs::path>{sameSecond, third, second, first}));
    // The oldest copy reports the very time it was given.
    EXPECT_EQ(copies.back().takenAt, kStart);
    EXPECT_TRUE(BackupStore(folder.dir / "nowhere").copiesOf(folder.save).empty());
}

TEST(BackupRestore, PutsTheCopyBackAfterBackingUpTheSaveWithItsPermissions) {
    Folder folder;
    const auto copy = folder.copy(saveBytes(2), 0);
    // An unusual mode, so the check after the restore shows that the save keeps its own mode
    // rather than a default one.
    fs::permissions(folder.save, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const auto permissions = fs::status(folder.save).permissions();
    const auto now = readFile(folder.save);

    const RestoreResult result = folder.restore(copy);
    ASSERT_EQ(result.outcome, RestoreOutcome::Restored) << result.message.text();
    EXPECT_EQ(readFile(folder.save), saveBytes(2));
    EXPECT_EQ(fs::status(folder.save).permissions(), permissions);
    const auto copies = folder.store.copiesOf(folder.save);
    // Two copies: the one restored from, and a new one of the save as it stood, listed first as
    // the newest.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(readFile(copies.front().path), now);
    EXPECT_EQ(readFile(copy), saveBytes(2));
    // No temporary file is left beside the save.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.save.parent_path()), fs::directory_iterator()), 1);
}

// With no save on disk the restore only writes the copy; nothing is backed up, so the single copy
// made before is all the store holds.
TEST(BackupRestore, AMissingSaveIsRestoredWithNothingToBackUp) {
    Folder folder;
    const auto copy = folder.copy(saveBytes(2), 0);
    fs::remove(folder.save);
    ASSERT_EQ(folder.restore(copy).outcome, RestoreOutcome::Restored);
    EXPECT_EQ(readFile(folder.save), saveBytes(2));
    EXPECT_EQ(folder.store.copiesOf(folder.save).size(), 1u);
}

TEST(BackupRestore, ARestoreRemovesNoCopy) {
    Folder folder;
    std::vector<fs::path> copies;
    // Fills the store to kKeptPerSave copies, so the backup the restore takes of the current save
    // is one over that count and must still not cost a copy.
    for (int i = 0; i < BackupStore::kKeptPerSave; ++i)
        copies.push_back(folder.copy(saveBytes(static_cast<std::uint32_t>(10 + i)), i));
    const auto now = readFile(folder.save);

    // copies.front() was made at second 0 from seed 10, so it is the oldest copy.
    ASSERT_EQ(folder.restore(copies.front()).outcome, RestoreOutcome::Restored);
    EXPECT_EQ(readFile(folder.save), saveBytes(10));
    const auto kept = folder.store.copiesOf(folder.save);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(BackupStore::kKeptPerSave) + 1);
    EXPECT_EQ(readFile(kept.front().path), now);
    for (const fs::path &copy : copies)
        EXPECT_TRUE(fs::exists(copy)) << copy;
}

// arrange prepares the folder and returns the copy to restore; messageHolds is text the refusal
// message has to contain.
struct Refusal {
    const char *what;
    std::function<fs::path(Folder &)> arrange; // returns the copy to restore
    const char *messageHolds;
};

TEST(BackupRestore, RefusalsChangeNothing) {
    // Declared outside the cases so the hold taken inside arrange stays open through the restore;
    // the loop drops it right after the restore.
    std::unique_ptr<HeldByAnotherProgram> held;
    const std::vector<Refusal> refusals = {
        {"read-only save",
         [](Folder &f) {
             fs::permissions(f.save, fs::perms::owner_read);
             return f.copy(saveBytes(2), 0);
         },
         "read-only or in use"},
        {"save held by another program",
         [&held](Folder &f) {
             held = std::make_unique<HeldByAnotherProgram>(f.save);
             return f.copy(saveBytes(2), 0);
         },
         "read-only or in use"},
        {"copy that is no save",
         [](Folder &f) { return f.copy(SaveFixture().removeEntry("party.bin").bytes(), 0); },
         "is not a valid save game file"},
        {"copy that is gone",
         [](Folder &f) {
             // Made, then deleted, so the path has a real copy's name but nothing behind it.
             const auto copy = f.copy(saveBytes(2), 0);
             fs::remove(copy);
             return copy;
         },
         ".bak: "},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        Folder folder;
        const auto before = readFile(folder.save);
        const fs::path copy = refusal.arrange(folder);
        const auto copiesBefore = folder.store.copiesOf(folder.save).size();
        const RestoreResult result = folder.restore(copy);
        // Released before the save is read below and before the next case builds its own folder.
        held.reset();
        EXPECT_EQ(result.outcome, RestoreOutcome::Refused);
        EXPECT_NE(result.message.text().find(refusal.messageHolds), std::string::npos)
            << result.message.text();
        // Each refusal here ends with this same sentence, whatever its cause.
        EXPECT_TRUE(result.message.text().ends_with("Nothing was changed.")) << result.message.text();
        EXPECT_EQ(readFile(folder.save), before);
        EXPECT_EQ(folder.store.copiesOf(folder.save).size(), copiesBefore);
    }
}

TEST(BackupRestore, ASaveChangedSinceItWasComparedIsNotWritten) {
    Folder folder;
    const auto copy = folder.copy(saveBytes(2), 0);
    // The snapshot is taken before the save is rewritten from seed 3, so what is on disk no longer
    // matches what was compared.
    const SaveOnDisk compared = SaveOnDisk::read(FileSystem::native(), folder.save);
    writeFile(folder.save, saveBytes(3));
    EXPECT_EQ(restoreBackup(FileSystem::native(), folder.store, folder.save, copy, compared, kStart).outcome,
              RestoreOutcome::SaveChanged);
    EXPECT_EQ(readFile(folder.save), saveBytes(3));
    // Still one copy: a SaveChanged outcome backs nothing up.
    EXPECT_EQ(folder.store.copiesOf(folder.save).size(), 1u);

    // A save that appeared since it was found missing counts as changed too.
    EXPECT_EQ(
        restoreBackup(FileSystem::native(), folder.store, folder.save, copy, SaveOnDisk{}, kStart).outcome,
        RestoreOutcome::SaveChanged);
}

TEST(BackupRestore, AFailedReplaceLeavesTheSaveAsItWas) {
    Folder folder;
    const auto copy = folder.copy(saveBytes(2), 0);
    FaultyFileSystem faulty;
    // Only renames fail, so the new save can be written out but not put in place.
    faulty.renameFails = true;
    const auto before = readFile(folder.save);
    const RestoreResult result = folder.restore(copy, faulty);
    EXPECT_EQ(result.outcome, RestoreOutcome::Refused);
    EXPECT_NE(result.message.text().find("the game opened the file"), std::string::npos)
        << result.message.text();
    // This refusal ends with a different sentence from those in RefusalsChangeNothing.
    EXPECT_TRUE(result.message.text().ends_with("The save was left as it was.")) << result.message.text();
    EXPECT_EQ(readFile(folder.save), before);
}

TEST(FileSystemReplace, ReplacesWholeOrNotAtAll) {
    TempDir dir;
    const auto path = dir / "file.bin";
    writeFile(path, {1, 2, 3});
    // First an existing file is replaced, then new.bin is created where there was nothing.
    replaceWith(path, std::vector<std::uint8_t>{4, 5});
    EXPECT_EQ(readFile(path), (std::vector<std::uint8_t>{4, 5}));
    replaceWith(dir / "new.bin", std::vector<std::uint8_t>{6});
    EXPECT_EQ(readFile(dir / "new.bin"), (std::vector<std::uint8_t>{6}));
    // Held by another program: refused on Windows, the lock is only advisory on Linux. Either
    // way the file holds one whole version.
    {
        HeldByAnotherProgram held(path);
        try {
            replaceWith(path, std::vector<std::uint8_t>{7, 8, 9});
        } catch (const FileError &) {
        }
    }
    const auto now = readFile(path);
    // Either the old two bytes or the new three, never a mix of the two.
    EXPECT_TRUE(now == (std::vector<std::uint8_t>{4, 5}) || now == (std::vector<std::uint8_t>{7, 8, 9}));
    // Two entries, file.bin and new.bin: no temporary remains, not even after a replace that
    // threw.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
#ifndef _WIN32
    ::chmod(path.c_str(), 0604);
    // The mode 0604 set by chmod must survive the replace.
    replaceWith(path, std::vector<std::uint8_t>{4, 5});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    // A folder that cannot be written (unless we are a superuser): the file stays.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(dir.path().c_str(), W_OK) != 0) {
        EXPECT_THROW(replaceWith(path, std::vector<std::uint8_t>{6}), FileError);
        EXPECT_EQ(readFile(path), (std::vector<std::uint8_t>{4, 5}));
    }
    // Gives the owner every right back, so the folder can be removed afterwards.
    fs::permissions(dir.path(), fs::perms::owner_all);
#endif
}

} // namespace
