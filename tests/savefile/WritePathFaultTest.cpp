// Every path that writes, renames or removes a player's file, run with each of its file-system calls
// failing in turn and with the program stopped after each of them; after every case the save is as
// it was or as the edit wants it, no backup was lost, the next run leaves no temporary, and what the
// path reported is what happened.
#include "BackupRestore.h"
#include "BackupStore.h"
#include "FaultyFileSystem.h"
#include "FileBytes.h"
#include "MemoryFile.h"
#include "PartyLayout.h"
#include "SaveDocument.h"
#include "SaveFixture.h"
#include "SaveSnapshot.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes saveBytes(std::uint32_t seed) {
    return SaveFixture().setPartyData(SaveFixture::pattern(kPartyBlockSize, seed)).bytes();
}

// What a path told: success, or the message it gave instead.
struct Told {
    bool succeeded = false;
    std::string message;
};

// A save with one backup already taken, and the bytes a successful run of each path leaves.
struct Scene {
    TempDir dir;
    fs::path save = dir / "Saves" / "save003.qel";
    fs::path root = dir / "backups";
    fs::path earlierCopy;
    Bytes old = saveBytes(1);

    Scene() {
        fs::create_directories(save.parent_path());
        writeFile(save, old);
    }
};

// The steps of one write path, with the bytes the save holds once it succeeded.
struct WritePath {
    const char *name;
    std::function<Told(FileSystem &, Scene &)> run;
    std::function<Bytes(const Scene &)> wanted;
    bool prunes; // takes a copy that may remove the oldest one by the store's rules
};

constexpr std::int32_t kNewGold = 123456;

Told editGold(FileSystem &fileSystem, Scene &scene) {
    SaveDocument document(fileSystem, BackupStore(scene.root, fileSystem));
    try {
        if (document.open(scene.save) != OpenResult::Opened)
            return {false, "not a save"};
        document.setGold(kNewGold);
        return {document.writeBack(), "the backup failed and nothing was written"};
    } catch (const FileError &error) {
        return {false, error.what()};
    }
}

Bytes goldEdited(const Scene &scene) {
    SaveDocument document(FileSystem::native(), BackupStore(scene.dir / "scratch"));
    TempDir aside;
    writeFile(aside / "save.qel", scene.old);
    document.open(aside / "save.qel");
    document.setGold(kNewGold);
    document.writeBack();
    return readFile(aside / "save.qel");
}

Told restoreSecond(FileSystem &fileSystem, Scene &scene) {
    const fs::path copy = scene.dir / "copy.qel";
    const RestoreResult result =
        restoreBackup(fileSystem, BackupStore(scene.root, fileSystem), scene.save, copy,
                      SaveOnDisk::read(FileSystem::native(), scene.save));
    return {result.outcome == RestoreOutcome::Restored, result.message.text()};
}

Told backUpWithPruning(FileSystem &fileSystem, Scene &scene) {
    try {
        const auto file = fileSystem.openExisting(scene.save, FileSharing::Shared);
        BackupStore(scene.root, fileSystem).backUp(*file, scene.save);
        return {true, {}};
    } catch (const FileError &error) {
        return {false, error.what()};
    }
}

// A file replaced whole, as a character export replaces the file the player picked (and a restore its
// save): the path names the old file or the whole new one.
Told replaceWhole(FileSystem &fileSystem, Scene &scene) {
    try {
        writeFileAtomically(fileSystem, scene.save, saveBytes(3), WriteMode::Replace, ".rosmer-export");
        return {true, {}};
    } catch (const FileError &error) {
        return {false, error.what()};
    }
}

const WritePath kPaths[] = {
    {"edit and write back", editGold, goldEdited, true},
    {"restore a copy", restoreSecond, [](const Scene &) { return saveBytes(2); }, false},
    {"back up and prune", backUpWithPruning, [](const Scene &scene) { return scene.old; }, true},
    {"replace a file whole", replaceWhole, [](const Scene &) { return saveBytes(3); }, false},
};

// The backups as names; the copies a path may remove by its rules are left out by the caller.
std::set<fs::path> filesIn(const fs::path &folder) {
    std::set<fs::path> names;
    if (fs::exists(folder))
        for (const auto &entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                names.insert(entry.path());
    return names;
}

bool anyTemporary(const Scene &scene) {
    for (const fs::path &folder : {scene.save.parent_path(), scene.root})
        for (const fs::path &file : filesIn(folder))
            if (file.filename().string().starts_with("."))
                return true;
    return false;
}

// A store at its limit, so a backup prunes; the copies are older than any made by the run. Made once
// and copied into each case's scene.
void fillStore(Scene &scene) {
    static TempDir made;
    static const bool once = [] {
        Scene model;
        const BackupStore store(model.root);
        const auto start = std::chrono::system_clock::from_time_t(1'600'000'000);
        for (int i = 0; i < BackupStore::kKeptPerSave; ++i) {
            MemoryFile file(saveBytes(50 + static_cast<std::uint32_t>(i)));
            store.backUp(file, model.save, start + std::chrono::hours(i), BackupStore::Pruning::None);
        }
        fs::copy(store.folderFor(model.save), made / "copies");
        return true;
    }();
    (void)once;
    // The store names its folder after the save's folder, which each scene has of its own.
    const fs::path folder = BackupStore(scene.root).folderFor(scene.save);
    fs::create_directories(folder);
    for (const auto &copy : fs::directory_iterator(made / "copies"))
        fs::copy_file(copy.path(), folder / copy.path().filename());
    writeFile(scene.dir / "copy.qel", saveBytes(2));
}

enum class Kind { Fails, FailsPartly, Crashes };

struct Case {
    const WritePath *path;
    Kind kind;
    std::size_t step;
    int error;
};

std::string describe(const Case &c) {
    std::string text = std::string(c.path->name) + ", step " + std::to_string(c.step);
    if (c.kind == Kind::Crashes)
        return text + ": crash after it";
    return text + ": fails with " + std::generic_category().message(c.error) +
           (c.kind == Kind::FailsPartly ? " after half its bytes" : "");
}

void check(const Case &c, const Bytes &wanted) {
    SCOPED_TRACE(describe(c));
    Scene scene;
    fillStore(scene);
    const std::set<fs::path> backupsBefore = filesIn(scene.root);

    FaultyFileSystem faulty;
    if (c.kind == Kind::Crashes)
        faulty.crashAfter = c.step;
    else
        faulty.failures.push_back({c.step, c.error, c.kind == Kind::FailsPartly});
    Told told;
    bool crashed = false;
    try {
        told = c.path->run(faulty, scene);
    } catch (const SimulatedCrash &) {
        crashed = true;
    }

    const Bytes now = readFile(scene.save);
    ASSERT_TRUE(now == scene.old || now == wanted) << "a mixed save";
    EXPECT_NO_THROW((void)SaveSnapshot::fromBytes(now, "save"));
    if (!crashed) {
        if (told.succeeded) {
            EXPECT_TRUE(now == wanted) << "reported success, but the save is as it was";
        } else {
            EXPECT_FALSE(told.message.empty());
            EXPECT_EQ(told.message.find("may be damaged"), std::string::npos) << told.message;
            if (now == wanted && wanted != scene.old) {
                EXPECT_TRUE(told.message.find("was restored, but") != std::string::npos ||
                            told.message.find("was written, but") != std::string::npos)
                    << "the change is in the save, but the message says it failed: " << told.message;
            }
        }
    }
    // Pruning keeps the newest copies: only the oldest earlier one may go.
    std::set<fs::path> after = filesIn(scene.root);
    std::size_t lost = 0;
    for (const fs::path &copy : backupsBefore)
        lost += after.count(copy) == 0;
    EXPECT_LE(lost, c.path->prunes ? 1u : 0u) << "a backup was lost";

    // The next run, without faults, cleans up after the one that stopped.
    FaultyFileSystem healthy;
    const Told next = c.path->run(healthy, scene);
    EXPECT_TRUE(next.succeeded) << next.message;
    EXPECT_FALSE(anyTemporary(scene)) << "a temporary outlived the next run";
}

TEST(WritePathFaults, EveryStepFailingOrCrashingLeavesTheSaveOldOrNew) {
    for (const WritePath &path : kPaths) {
        // One clean run names the steps.
        Scene scene;
        fillStore(scene);
        FaultyFileSystem counting;
        ASSERT_TRUE(path.run(counting, scene).succeeded) << path.name;
        const std::size_t steps = counting.calls.size();
        const Bytes wanted = path.wanted(scene);
        ASSERT_GT(steps, 3u) << path.name;
        for (std::size_t step = 1; step <= steps; ++step) {
            for (const int error : {ENOSPC, EIO, EACCES})
                check({&path, Kind::Fails, step, error}, wanted);
            if (counting.calls[step - 1] == FaultyFileSystem::Call::Write)
                check({&path, Kind::FailsPartly, step, ENOSPC}, wanted);
            check({&path, Kind::Crashes, step, 0}, wanted);
        }
    }
}

// A write that fails half-way, and then the old bytes cannot be put back either: only then does the
// message say the save may be damaged, and it names the copy to restore.
TEST(WritePathFaults, AFailedPutBackSaysTheSaveMayBeDamagedAndNamesTheCopy) {
    Scene scene;
    FaultyFileSystem counting;
    ASSERT_TRUE(editGold(counting, scene).succeeded);
    std::size_t write = 0;
    for (std::size_t i = counting.calls.size(); i > 0 && !write; --i)
        if (counting.calls[i - 1] == FaultyFileSystem::Call::Write)
            write = i;

    Scene damaged;
    FaultyFileSystem faulty;
    // The block's write, then the first write that puts old bytes back (after a read of the block).
    faulty.failures = {{write, ENOSPC, true}, {write + 2, EIO, false}};
    const Told told = editGold(faulty, damaged);
    EXPECT_FALSE(told.succeeded);
    const std::vector<BackupCopy> copies = BackupStore(damaged.root).copiesOf(damaged.save);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(told.message.find("may be damaged"), std::string::npos) << told.message;
    EXPECT_NE(told.message.find(copies.front().path.string()), std::string::npos) << told.message;
    EXPECT_EQ(told.message.find("othing was written"), std::string::npos) << told.message;
}

// A full disk refuses the room for the block before a byte of it changed.
TEST(WritePathFaults, NoRoomForTheBlockWritesNothing) {
    Scene scene;
    FaultyFileSystem counting;
    ASSERT_TRUE(editGold(counting, scene).succeeded);
    Scene full;
    std::size_t reserve = 0;
    for (std::size_t i = 0; i < counting.calls.size(); ++i)
        if (counting.calls[i] == FaultyFileSystem::Call::Reserve)
            reserve = i + 1;
    ASSERT_NE(reserve, 0u);
    FaultyFileSystem faulty;
    faulty.failures = {{reserve, ENOSPC}};
    const Told told = editGold(faulty, full);
    EXPECT_FALSE(told.succeeded);
    EXPECT_NE(told.message.find("No space left on device"), std::string::npos) << told.message;
    EXPECT_TRUE(readFile(full.save) == full.old);
}
} // namespace
