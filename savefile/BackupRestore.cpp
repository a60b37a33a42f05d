#include "BackupRestore.h"

#include "PathText.h"
#include "SaveArchive.h"
#include "SaveSnapshot.h"
#include "SaveWriterLock.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kTemporarySuffix = ".restoring";

// The reasons are the file layer's, which end without a full stop.
RestoreResult refused(Sentence reason) {
    return {RestoreOutcome::Refused,
            ROSMER_SENTENCE("FileError", "The copy was not restored: %1. Nothing was changed.")
                .arg(std::move(reason))};
}

RestoreResult refusedAfterTrying(Sentence reason) {
    return {RestoreOutcome::Refused,
            ROSMER_SENTENCE("FileError", "The copy was not restored: %1. The save was left as it was.")
                .arg(std::move(reason))};
}
} // namespace

SaveOnDisk SaveOnDisk::read(FileSystem &fileSystem, const fs::path &save) {
    if (fileSystem.status(save).kind == EntryStatus::Kind::Missing)
        return {};
    const auto file = fileSystem.openForReading(save, kSaveSizeLimit);
    return {true, readWholeFile(*file, kSaveSizeLimit)};
}

RestoreResult restoreBackup(FileSystem &fileSystem, const BackupStore &backups, const fs::path &save,
                            const fs::path &copy, const SaveOnDisk &asCompared,
                            std::chrono::system_clock::time_point now) {
    // The safety copy and the replacement are one turn: no other rosmer writes the save between them.
    std::optional<SaveWriterLock> turn;
    try {
        turn.emplace(save);
    } catch (const SaveBusyError &busy) {
        return {RestoreOutcome::Refused, busy.message()};
    }
    std::vector<std::uint8_t> contents;
    try {
        const auto file = fileSystem.openForReading(copy, kSaveSizeLimit);
        contents = readWholeFile(*file, kSaveSizeLimit);
        (void)SaveSnapshot::fromBytes(contents, utf8FromPath(copy));
    } catch (const NotASaveError &) {
        return refused(
            ROSMER_SENTENCE("FileError", "%1 is not a valid save game file").arg(utf8FromPath(copy)));
    } catch (const FileError &error) {
        return refused(error.message());
    }

    fs::path safetyCopy;
    try {
        if (fileSystem.status(save).kind == EntryStatus::Kind::Missing) {
            if (asCompared.exists)
                return {RestoreOutcome::SaveChanged, {}};
        } else {
            // The same test as the save list's: a file the game could not write, or one another
            // program holds, is left alone.
            std::unique_ptr<File> current;
            try {
                current = fileSystem.openExisting(save, FileSharing::Exclusive);
            } catch (const FileError &error) {
                return refused(
                    ROSMER_SENTENCE("FileError", "the save is read-only or in use by another program (%1)")
                        .arg(error.message()));
            }
            if (asCompared != SaveOnDisk{true, readWholeFile(*current, kSaveSizeLimit)})
                return {RestoreOutcome::SaveChanged, {}};
            // A restore removes no copy: the dialog never deletes a backup.
            safetyCopy = backups.backUp(*current, save, now, BackupStore::Pruning::None);
        }
    } catch (const FileError &error) {
        return refused(error.message());
    }

    try {
        writeFileAtomically(fileSystem, save, contents, WriteMode::Replace, kTemporarySuffix);
    } catch (const UnconfirmedWriteError &error) {
        // The copy is in place: the safety copy is the only way back and stays.
        return {RestoreOutcome::Refused,
                ROSMER_SENTENCE("FileError", "The copy was restored, but it may not be on the disk yet: %1.")
                    .arg(error.message())};
    } catch (const FileError &error) {
        // The save is as it was, so the copy of it made a moment ago goes again: a failed restore
        // leaves the backups as they were.
        if (!safetyCopy.empty()) {
            try {
                fileSystem.removeFile(safetyCopy);
            } catch (const FileError &) {
            }
        }
        return refusedAfterTrying(error.message());
    }
    return {RestoreOutcome::Restored, {}};
}
