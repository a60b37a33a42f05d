#pragma once

#include "File.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The platform's file system with faults put in on request, so the program's real write paths run
// under test: a full disk while writing, a rename refused, a crash that leaves a temporary file.
class FaultyFileSystem final : public FileSystem {
public:
    enum class WriteFault { None, Fails, WritesShort };

    WriteFault writeFault = WriteFault::None;
    int writesSeen = 0;
    // Writes to files this creates fail once this many bytes went into them (a full disk).
    std::optional<std::uint64_t> newFilesFullAfter;
    bool flushFails = false;
    bool renameFails = false;
    bool createFails = false;
    // When set, faults reach only paths inside this folder.
    std::filesystem::path faultsOnlyIn;

    std::unique_ptr<File> openExisting(const std::filesystem::path &path, FileSharing sharing) override {
        return std::make_unique<FaultyFile>(FileSystem::native().openExisting(path, sharing), *this, false);
    }
    std::unique_ptr<File> openForReading(const std::filesystem::path &path,
                                         std::uint64_t sizeLimit) override {
        return FileSystem::native().openForReading(path, sizeLimit);
    }
    std::optional<FileIdentity> identityOf(const std::filesystem::path &path) override {
        return FileSystem::native().identityOf(path);
    }
    EntryStatus status(const std::filesystem::path &path) override {
        return FileSystem::native().status(path);
    }
    std::filesystem::path finalPath(const std::filesystem::path &path) override {
        return FileSystem::native().finalPath(path);
    }
    std::unique_ptr<File> createNew(const std::filesystem::path &path,
                                    const std::filesystem::path &permissionsOf) override {
        if (createFails && faulted(path))
            throw FileError(path.string() + ": Permission denied");
        return std::make_unique<FaultyFile>(FileSystem::native().createNew(path, permissionsOf), *this,
                                            faulted(path));
    }
    void rename(const std::filesystem::path &from, const std::filesystem::path &to,
                bool replaceExisting) override {
        if (renameFails && faulted(to))
            throw FileError(to.string() + ": the game opened the file");
        FileSystem::native().rename(from, to, replaceExisting);
    }
    void removeFile(const std::filesystem::path &path) override { FileSystem::native().removeFile(path); }

private:
    bool faulted(const std::filesystem::path &path) const {
        if (faultsOnlyIn.empty())
            return true;
        const auto relative = path.lexically_relative(faultsOnlyIn);
        return !relative.empty() && *relative.begin() != "..";
    }

    class FaultyFile final : public File {
    public:
        FaultyFile(std::unique_ptr<File> file, FaultyFileSystem &owner, bool created)
            : m_file(std::move(file))
            , m_owner(owner)
            , m_created(created) {}
        std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
            return m_file->readAt(offset, out);
        }
        void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override {
            if (m_created) {
                if (m_owner.newFilesFullAfter && offset + data.size() > *m_owner.newFilesFullAfter) {
                    if (offset < *m_owner.newFilesFullAfter)
                        m_file->writeAt(offset, data.first(*m_owner.newFilesFullAfter - offset));
                    throw FileError("copy: No space left on device");
                }
                m_file->writeAt(offset, data);
                return;
            }
            ++m_owner.writesSeen;
            switch (m_owner.writeFault) {
            case WriteFault::None:
                m_file->writeAt(offset, data);
                return;
            case WriteFault::Fails:
                throw FileError("save.qel: No space left on device");
            case WriteFault::WritesShort:
                m_file->writeAt(offset, data.first(data.size() / 2));
                throw FileError("save.qel: Input/output error");
            }
        }
        std::uint64_t size() override { return m_file->size(); }
        FileIdentity identity() override { return m_file->identity(); }
        void flush() override {
            if (m_created && m_owner.flushFails)
                throw FileError("copy: Input/output error");
            m_file->flush();
        }

    private:
        std::unique_ptr<File> m_file;
        FaultyFileSystem &m_owner;
        bool m_created;
    };
};
