#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class File;

// One backup copy of a save and when it was taken (from the UTC time in its name).
struct BackupCopy {
    std::filesystem::path path;
    std::chrono::system_clock::time_point takenAt;
};

// Copies of save files taken before the first write after each open, kept outside the game
// folder: one subfolder per folder holding saves (its name plus a short hash of its full path),
// each copy named after the save and the time in UTC, so a listing sorts by time.
class BackupStore {
public:
    static constexpr int kKeptPerSave = 20;

    explicit BackupStore(std::filesystem::path root);
    // $XDG_DATA_HOME/rosmer/backups (~/.local/share/rosmer/backups), or the per-user
    // application data folder on Windows.
    static BackupStore forCurrentUser();

    const std::filesystem::path &root() const { return m_root; }
    std::filesystem::path folderFor(const std::filesystem::path &save) const;

    // Copies the whole open file through a temporary name, flushed, then renamed into place,
    // and keeps only the newest copies of that save; `keep`, a copy about to be restored, is
    // never among those removed. Throws FileError naming the folder and the OS reason when the
    // copy cannot be made.
    std::filesystem::path backUp(File &file, const std::filesystem::path &save,
                                 std::chrono::system_clock::time_point now = std::chrono::system_clock::now(),
                                 const std::filesystem::path &keep = {}) const;

    // The save's copies, newest first; only files named as this store names them.
    std::vector<BackupCopy> copiesOf(const std::filesystem::path &save) const;

private:
    void prune(const std::filesystem::path &save, const std::filesystem::path &keep) const;

    std::filesystem::path m_root;
};
