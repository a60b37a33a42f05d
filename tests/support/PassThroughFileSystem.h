/*
 * Gives tests a FileSystem that forwards every overridden call unchanged to the platform file
 * system that native() returns. A test derives from it and overrides only the calls it wants to
 * change or fail. All other calls still reach the real disk. No state is kept here, so the calls
 * can come in any order.
 */
#pragma once

#include "File.h"

// The platform's file system, every call passed on: a test's own file system overrides only the calls
// it changes.
class PassThroughFileSystem : public FileSystem {
public:
    std::unique_ptr<File> openExisting(const std::filesystem::path &path, FileSharing sharing) override {
        return native().openExisting(path, sharing);
    }
    std::unique_ptr<File> openForReading(const std::filesystem::path &path, std::uint64_t sizeLimit) override {
        return native().openForReading(path, sizeLimit);
    }
    std::optional<FileIdentity> identityOf(const std::filesystem::path &path) override {
        return native().identityOf(path);
    }
    EntryStatus status(const std::filesystem::path &path) override { return native().status(path); }
    std::filesystem::path finalPath(const std::filesystem::path &path) override {
        return native().finalPath(path);
    }
    // permissionsOf is forwarded as given, so a new file takes its permissions from the same
    // source the native call would use.
    std::unique_ptr<File> createNew(const std::filesystem::path &path,
                                    const std::filesystem::path &permissionsOf) override {
        return native().createNew(path, permissionsOf);
    }
    void rename(const std::filesystem::path &from, const std::filesystem::path &to,
                bool replaceExisting) override {
        native().rename(from, to, replaceExisting);
    }
    void removeFile(const std::filesystem::path &path) override { native().removeFile(path); }
    void syncFolder(const std::filesystem::path &folder) override { native().syncFolder(folder); }
};
