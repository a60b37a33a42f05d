#pragma once

#include "File.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// One backup copy of a save and when it was taken (from the UTC time in its name).
struct BackupCopy {
    std::filesystem::path path;
    std::chrono::system_clock::time_point takenAt;
};

// Copies of save files taken before the first write after each open, kept outside the game
// folder: one subfolder per folder holding saves, named after it and a short hash of its final path
// (links resolved; on Windows compared without regard to case), so every spelling of one save
// reaches one folder. Each copy is named after the save and the time in UTC, so a listing sorts by
// time. Nothing but FileError leaves the store, and a name it did not make is never touched.
class BackupStore {
public:
    static constexpr int kKeptPerSave = 20;

    explicit BackupStore(std::filesystem::path root, FileSystem &fileSystem = FileSystem::native());
    // $XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups), or the per-user
    // application data folder on Windows.
    static BackupStore forCurrentUser();

    const std::filesystem::path &root() const { return m_root; }
    std::filesystem::path folderFor(const std::filesystem::path &save) const;

    enum class Pruning {
        KeepNewest, // then only the newest kKeptPerSave copies stay
        None,       // a restore's copy of the save it replaces: nothing is removed
    };

    // Copies the whole open file into a new copy in the save's folder and returns its path; the copy
    // is on the disk under its final name when this returns. Pruning never removes the copy just
    // made. Throws FileError naming the folder and the reason when the copy cannot be made.
    std::filesystem::path backUp(File &file, const std::filesystem::path &save,
                                 std::chrono::system_clock::time_point now = std::chrono::system_clock::now(),
                                 Pruning pruning = Pruning::KeepNewest) const;

    // The save's copies, newest first: in its folder and in folders an earlier version named after
    // the same folder spelt another way.
    std::vector<BackupCopy> copiesOf(const std::filesystem::path &save) const;

    // The names of the saves in `savesFolder` that have copies, whether or not their files are still
    // there, in name order.
    std::vector<std::string> savesWithCopies(const std::filesystem::path &savesFolder) const;

private:
    std::vector<std::filesystem::path> foldersOf(const std::filesystem::path &save) const;
    void prune(const std::filesystem::path &save, const std::filesystem::path &justMade,
               std::chrono::system_clock::time_point now) const;
    void removeStaleTemporaries(const std::filesystem::path &folder, const std::string &saveName) const;

    std::filesystem::path m_root;
    FileSystem *m_fileSystem;
};
