#pragma once

#include "BackupStore.h"
#include "File.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What a save's path holds: no file, or a file with these bytes.
struct SaveOnDisk {
    bool exists = false;
    std::vector<std::uint8_t> bytes;

    // Throws FileError when the path names a file that cannot be read.
    static SaveOnDisk read(FileSystem &fileSystem, const std::filesystem::path &save);
    friend bool operator==(const SaveOnDisk &, const SaveOnDisk &) = default;
};

enum class RestoreOutcome {
    Restored,
    SaveChanged, // the save no longer holds what was compared; nothing was written
    Refused,     // with a message; nothing was changed
};

struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::Refused;
    Sentence message; // why, when refused
};

// Puts a backup copy back in place of its save. The copy is read whole first and must be a
// save; the save as it is now is backed up (without removing any other copy), then replaced
// through a temporary file and a rename, keeping its permissions; a link is followed to the file
// it names, and a file with several names is left alone. A missing save is restored the same
// way, with nothing to back up. Nothing is written when the save is read-only or held by another
// program, or when it no longer holds `asCompared`; a restore that fails leaves the save and the
// backups as they were.
RestoreResult restoreBackup(FileSystem &fileSystem, const BackupStore &backups,
                            const std::filesystem::path &save, const std::filesystem::path &copy,
                            const SaveOnDisk &asCompared,
                            std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
