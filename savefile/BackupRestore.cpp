#include "BackupRestore.h"

#include "PathText.h"
#include "SaveSnapshot.h"

#include <memory>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool isMissing(const fs::path &path) {
    std::error_code error;
    return !fs::exists(path, error) && !error;
}

RestoreResult refused(const std::string &reason, std::string_view outcome = "Nothing was changed.") {
    return {RestoreOutcome::Refused, "The copy was not restored: " + reason + " " + std::string(outcome)};
}
} // namespace

SaveOnDisk SaveOnDisk::read(FileSystem &fileSystem, const fs::path &save) {
    if (isMissing(save))
        return {};
    const auto file = fileSystem.openForReading(save);
    return {true, readWholeFile(*file)};
}

RestoreResult restoreBackup(FileSystem &fileSystem, const BackupStore &backups, const fs::path &save,
                            const fs::path &copy, const SaveOnDisk &asCompared,
                            std::chrono::system_clock::time_point now) {
    std::vector<std::uint8_t> contents;
    try {
        const auto file = fileSystem.openForReading(copy);
        contents = readWholeFile(*file);
        (void)SaveSnapshot::fromBytes(contents, utf8FromPath(copy.filename()));
    } catch (const NotASaveError &) {
        return refused(utf8FromPath(copy.filename()) + " is not a valid save game file.");
    } catch (const FileError &error) {
        return refused(std::string(error.what()) + ".");
    }

    if (isMissing(save)) {
        if (asCompared.exists)
            return {RestoreOutcome::SaveChanged, {}};
    } else {
        // The same test as the save list's: a file the game could not write, or one another
        // program holds, is left alone.
        std::unique_ptr<File> current;
        try {
            current = fileSystem.openExisting(save, FileSharing::Exclusive);
        } catch (const FileError &error) {
            return refused("the save is read-only or in use by another program (" +
                           std::string(error.what()) + ").");
        }
        try {
            if (asCompared != SaveOnDisk{true, readWholeFile(*current)})
                return {RestoreOutcome::SaveChanged, {}};
            backups.backUp(*current, save, now, copy);
        } catch (const FileError &error) {
            return refused(std::string(error.what()) + ".");
        }
        // Closed before the rename: Windows refuses to replace a file that is still open.
        current.reset();
    }

    try {
        fileSystem.replaceFile(save, contents);
    } catch (const FileError &error) {
        return refused(std::string(error.what()) + ".", "The save was left as it was.");
    }
    return {RestoreOutcome::Restored, {}};
}
