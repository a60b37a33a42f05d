#pragma once

#include "File.h"

#include <cerrno>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

// Thrown by every call after a simulated crash: the program stops there, with no clean-up of its own.
struct SimulatedCrash {};

// The platform's file system with faults put in on request, so the program's real write paths run
// under test: a full disk while writing, a rename refused, a crash that leaves a temporary file.
//
// Every call that reaches a file or a folder's entries is counted in `calls`, so a test can run a
// path once to learn its steps, then make each step fail in turn (`failures`) or stop the program
// right after it (`crashAfter`).
class FaultyFileSystem final : public FileSystem {
public:
    enum class Call { Open, Read, Write, Sync, Close, Rename, Remove, Reserve };

    struct Failure {
        std::size_t call;      // counted from 1 in `calls`
        int error = EIO;       // an errno value, for the reason's words
        bool partial = false;  // a failing write puts the first half of its bytes first
    };

    std::vector<Call> calls;
    std::vector<Failure> failures;
    std::optional<std::size_t> crashAfter;

    // The older, coarser faults.
    enum class WriteFault { None, Fails, WritesShort };
    // The next write to an opened (not created) file fails; the one after it is taken again.
    WriteFault writeFault = WriteFault::None;
    int writesSeen = 0;
    // Writes to files this creates fail once this many bytes went into them (a full disk).
    std::optional<std::uint64_t> newFilesFullAfter;
    bool flushFails = false;
    bool renameFails = false;
    bool createFails = false;
    // When set, faults reach only paths inside this folder.
    std::filesystem::path faultsOnlyIn;

    bool crashed() const { return crashAfter && calls.size() >= *crashAfter; }

    std::unique_ptr<File> openExisting(const std::filesystem::path &path, FileSharing sharing) override {
        step(Call::Open, path);
        return std::make_unique<FaultyFile>(FileSystem::native().openExisting(path, sharing), *this, false,
                                            path);
    }
    std::unique_ptr<File> openForReading(const std::filesystem::path &path,
                                         std::uint64_t sizeLimit) override {
        step(Call::Open, path);
        return std::make_unique<FaultyFile>(FileSystem::native().openForReading(path, sizeLimit), *this,
                                            false, path);
    }
    std::optional<FileIdentity> identityOf(const std::filesystem::path &path) override {
        stopIfCrashed();
        return FileSystem::native().identityOf(path);
    }
    EntryStatus status(const std::filesystem::path &path) override {
        stopIfCrashed();
        return FileSystem::native().status(path);
    }
    std::filesystem::path finalPath(const std::filesystem::path &path) override {
        stopIfCrashed();
        return FileSystem::native().finalPath(path);
    }
    std::unique_ptr<File> createNew(const std::filesystem::path &path,
                                    const std::filesystem::path &permissionsOf) override {
        step(Call::Open, path);
        if (createFails && faulted(path))
            throw FileError(path.string() + ": Permission denied");
        return std::make_unique<FaultyFile>(FileSystem::native().createNew(path, permissionsOf), *this,
                                            faulted(path), path);
    }
    void rename(const std::filesystem::path &from, const std::filesystem::path &to,
                bool replaceExisting) override {
        step(Call::Rename, to);
        if (renameFails && faulted(to))
            throw FileError(to.string() + ": the game opened the file");
        FileSystem::native().rename(from, to, replaceExisting);
        afterStep();
    }
    void removeFile(const std::filesystem::path &path) override {
        step(Call::Remove, path);
        FileSystem::native().removeFile(path);
        afterStep();
    }
    void syncFolder(const std::filesystem::path &folder) override {
        step(Call::Sync, folder);
        FileSystem::native().syncFolder(folder);
        afterStep();
    }

private:
    bool faulted(const std::filesystem::path &path) const {
        if (faultsOnlyIn.empty())
            return true;
        const auto relative = path.lexically_relative(faultsOnlyIn);
        return !relative.empty() && *relative.begin() != "..";
    }

    void stopIfCrashed() const {
        if (crashed())
            throw SimulatedCrash{};
    }

    const Failure *failureNow() const {
        for (const Failure &each : failures)
            if (each.call == calls.size())
                return &each;
        return nullptr;
    }

    // Counts the call and fails it when asked to; a call that fails did nothing.
    void step(Call call, const std::filesystem::path &path) {
        stopIfCrashed();
        calls.push_back(call);
        if (const Failure *failure = failureNow(); failure && call != Call::Write)
            throw FileError(path.string() + ": " + std::generic_category().message(failure->error));
    }

    // A step that changed something on the disk happened before the crash stops the program.
    void afterStep() const { stopIfCrashed(); }

    class FaultyFile final : public File {
    public:
        FaultyFile(std::unique_ptr<File> file, FaultyFileSystem &owner, bool created,
                   std::filesystem::path path)
            : m_file(std::move(file))
            , m_owner(owner)
            , m_created(created)
            , m_path(std::move(path)) {}
        std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override {
            m_owner.step(Call::Read, m_path);
            return m_file->readAt(offset, out);
        }
        void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override {
            m_owner.step(Call::Write, m_path);
            if (const Failure *failure = m_owner.failureNow()) {
                if (failure->partial)
                    m_file->writeAt(offset, data.first(data.size() / 2));
                throw FileError(m_path.string() + ": " + std::generic_category().message(failure->error));
            }
            if (m_created) {
                if (m_owner.newFilesFullAfter && offset + data.size() > *m_owner.newFilesFullAfter) {
                    if (offset < *m_owner.newFilesFullAfter)
                        m_file->writeAt(offset, data.first(*m_owner.newFilesFullAfter - offset));
                    throw FileError("copy: No space left on device");
                }
                m_file->writeAt(offset, data);
                m_owner.afterStep();
                return;
            }
            ++m_owner.writesSeen;
            const WriteFault fault = std::exchange(m_owner.writeFault, WriteFault::None);
            switch (fault) {
            case WriteFault::None:
                m_file->writeAt(offset, data);
                m_owner.afterStep();
                return;
            case WriteFault::Fails:
                throw FileError("save.qel: No space left on device");
            case WriteFault::WritesShort:
                m_file->writeAt(offset, data.first(data.size() / 2));
                throw FileError("save.qel: Input/output error");
            }
        }
        std::uint64_t size() override {
            m_owner.stopIfCrashed();
            return m_file->size();
        }
        FileIdentity identity() override {
            m_owner.stopIfCrashed();
            return m_file->identity();
        }
        void flush() override {
            m_owner.step(Call::Sync, m_path);
            if (m_created && m_owner.flushFails)
                throw FileError("copy: Input/output error");
            m_file->flush();
            m_owner.afterStep();
        }
        void reserve(std::uint64_t offset, std::uint64_t length) override {
            m_owner.step(Call::Reserve, m_path);
            m_file->reserve(offset, length);
        }
        void close() override {
            m_owner.step(Call::Close, m_path);
            m_file->close();
        }

    private:
        std::unique_ptr<File> m_file;
        FaultyFileSystem &m_owner;
        bool m_created;
        std::filesystem::path m_path;
    };
};
