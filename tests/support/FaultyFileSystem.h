#pragma once

#include "File.h"

#include <functional>
#include <memory>

// The platform's file system with faults put in on request, so the document's real write
// path runs under test.
class FaultyFileSystem final : public FileSystem {
public:
    enum class WriteFault { None, Fails, WritesShort };

    WriteFault writeFault = WriteFault::None;
    int writesSeen = 0;
    bool replaceFails = false;

    std::unique_ptr<File> openExisting(const std::filesystem::path &path, FileSharing sharing) override {
        return std::make_unique<FaultyFile>(FileSystem::native().openExisting(path, sharing), *this);
    }
    std::unique_ptr<File> openForReading(const std::filesystem::path &path) override {
        return FileSystem::native().openForReading(path);
    }
    std::optional<FileIdentity> identityOf(const std::filesystem::path &path) override {
        return FileSystem::native().identityOf(path);
    }
    void replaceFile(const std::filesystem::path &path, std::span<const std::uint8_t> contents) override {
        if (replaceFails)
            throw FileError(path.filename().string() + ": No space left on device");
        FileSystem::native().replaceFile(path, contents);
    }

private:
    class FaultyFile final : public File {
    public:
        FaultyFile(std::unique_ptr<File> file, FaultyFileSystem &owner)
            : m_file(std::move(file))
            , m_owner(owner) {}
        std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
            return m_file->readAt(offset, out);
        }
        void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override {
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

    private:
        std::unique_ptr<File> m_file;
        FaultyFileSystem &m_owner;
    };
};
