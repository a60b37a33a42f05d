#pragma once

#include "File.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One backup copy of a save and when it was taken (from the UTC time in its name), with what keeps
// it beyond the newest BackupStore::kKeptPerSave.
struct BackupCopy {
    std::filesystem::path path;
    std::chrono::system_clock::time_point takenAt;
    // The oldest copy of the save: the store keeps it until the player deletes it.
    bool firstCopy = false;
    // The first copy taken on its day (local time) within the last BackupStore::kDaysKept days.
    bool startOfDay = false;
};

// Copies of save files taken before the first write after each open, kept outside the game
// folder: one subfolder per folder holding saves, named after it and a short hash of its final path
// (links resolved; on Windows compared without regard to case), so every spelling of one save
// reaches one folder. A save reached through a link is filed under the file the link names. Each
// copy is named after the save and the time in UTC, so a listing sorts by time. Nothing but
// FileError leaves the store, and a name it did not make is never touched.
class BackupStore {
public:
    // Kept of each save: the newest kKeptPerSave copies, the first copy of each of the last
    // kDaysKept days, and the oldest copy.
    static constexpr int kKeptPerSave = 20;
    static constexpr int kDaysKept = 30;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit BackupStore(std::filesystem::path root, FileSystem &fileSystem = FileSystem::native(),
                         Clock clock = &std::chrono::system_clock::now);
    // $XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups), or the per-user application data
    // folder on Windows. A relative XDG_DATA_HOME is ignored, as the XDG rules ask; without any home
    // folder the store takes no copy and backUp says why.
    static BackupStore forCurrentUser();

    // Empty when no home folder was found.
    const std::filesystem::path &root() const { return m_root; }
    std::filesystem::path folderFor(const std::filesystem::path &save) const;
    // What every spelling of one save has in common: its real path (realPathOf), on Windows without
    // regard to case. The writers' lock files are named after it.
    std::string keyOf(const std::filesystem::path &save) const;

    enum class Pruning {
        KeepNewest, // then only the copies the keeping rules name stay
        None,       // a restore's copy of the save it replaces: nothing is removed
    };

    // Copies the whole open file into a new copy in the save's folder and returns its path; the copy
    // is on the disk under its final name when this returns. `now` is the store's clock unless given.
    // Pruning never removes the copy just made. Throws FileError naming the folder and the reason
    // when the copy cannot be made.
    std::filesystem::path backUp(File &file, const std::filesystem::path &save,
                                 std::optional<std::chrono::system_clock::time_point> now = std::nullopt,
                                 Pruning pruning = Pruning::KeepNewest) const;

    // The save's copies, newest first, marked by the keeping rules as of the store's clock: in its
    // folder, and in folders and under names an earlier version used for it (the folder spelt
    // another way; the name of a link to it).
    std::vector<BackupCopy> copiesOf(const std::filesystem::path &save) const;

    // The names of the saves in `savesFolder` that have copies, whether or not their files are still
    // there, in name order.
    std::vector<std::string> savesWithCopies(const std::filesystem::path &savesFolder) const;

private:
    // Where a save's copies may be: a store folder and the name they start with.
    struct Place {
        std::filesystem::path folder;
        std::string saveName;
    };

    // The file the save's path names, links resolved; for a missing save, its folder's final path
    // and its name.
    std::filesystem::path realPathOf(const std::filesystem::path &save) const;
    std::filesystem::path folderForReal(const std::filesystem::path &realFolder) const;
    std::vector<Place> placesOf(const std::filesystem::path &save) const;
    std::vector<BackupCopy> copiesOf(const std::filesystem::path &save,
                                     std::chrono::system_clock::time_point now) const;
    void prune(const std::filesystem::path &save, const std::filesystem::path &justMade,
               std::chrono::system_clock::time_point now) const;
    void removeStaleTemporaries(const std::filesystem::path &folder, const std::string &saveName) const;

    std::filesystem::path m_root;
    FileSystem *m_fileSystem;
    Clock m_clock;
};
