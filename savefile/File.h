#pragma once

#include "Sentence.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A file operation the platform refused; the message names the file's whole path and the reason,
// in words that say what to do where there is something to do.
class FileError : public std::runtime_error {
public:
    explicit FileError(Sentence message)
        : std::runtime_error(message.text())
        , m_message(std::move(message)) {}

    // The message as a sentence, for the windows to show in the user's language; what() is the
    // English.
    const Sentence &message() const noexcept { return m_message; }

private:
    Sentence m_message;
};

// A new file could not be created because its name is taken.
class FileExistsError : public FileError {
public:
    using FileError::FileError;
};

// Which file a path named when it was opened (device and inode; the file index on Windows).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// What a path names, looked at without following a link at its end.
struct EntryStatus {
    enum class Kind { Missing, File, Folder, Link, Other }; // Other: a pipe, a device, a socket
    Kind kind = Kind::Missing;
    std::uint64_t linkCount = 0; // the names a file has (hard links)
};

// An open file. Every operation either does all it says or throws FileError.
class File {
public:
    virtual ~File() = default;
    // Reads up to out.size() bytes at offset; fewer only where the file ends.
    virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) = 0;
    // Writes every byte at offset; a short write is an error.
    virtual void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) = 0;
    virtual std::uint64_t size() = 0;
    virtual FileIdentity identity() = 0;
    // When the file's data were last written, as the system keeps it; nothing where it cannot tell.
    virtual std::optional<std::chrono::system_clock::time_point> modified() { return std::nullopt; }
    // Puts what was written on the disk.
    virtual void flush() = 0;
    // Makes sure the disk holds room for every byte of the range, so a write there cannot run out of
    // space half-way on a file with holes (a sparse save, a nearly full disk). Where the file system
    // cannot tell, nothing happens: a help, not a promise (a copy-on-write file system allocates anew
    // on every write).
    virtual void reserve(std::uint64_t /*offset*/, std::uint64_t /*length*/) {}
    // Closes the file and says whether the system took everything written to it; nothing may be
    // done with the file afterwards. A file destroyed without it is closed without asking.
    virtual void close() {}
};

// Bytes already in memory, read as a file; nothing can be written to them.
class BytesFile final : public File {
public:
    explicit BytesFile(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes) {}
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override;
    std::uint64_t size() override { return m_bytes.size(); }
    FileIdentity identity() override { return {}; }
    void flush() override {}

private:
    std::span<const std::uint8_t> m_bytes;
};

// Every byte of an open file, read from its start to its end; a file that grows beyond sizeLimit
// while it is read is refused.
std::vector<std::uint8_t> readWholeFile(File &file, std::uint64_t sizeLimit);

enum class FileSharing {
    Shared,    // the save document: other programs may read and write alongside
    Exclusive, // the save list's probe: refused when another program holds the file locked
};

// Every file the program opens, creates, renames or removes goes through one of these. The program
// uses the platform's; tests put faults in between. Opening never waits: a named pipe, a terminal
// or a device is refused before anything is read from it.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Opens an existing regular file for reading and writing. Exclusive also refuses a file without
    // write permission (even for a superuser) and one that another program holds locked.
    virtual std::unique_ptr<File> openExisting(const std::filesystem::path &path, FileSharing sharing) = 0;
    // Opens an existing regular file of at most sizeLimit bytes for reading only, shared with every
    // other opener.
    virtual std::unique_ptr<File> openForReading(const std::filesystem::path &path,
                                                 std::uint64_t sizeLimit) = 0;
    // The identity of the file the path names now; empty when it names none.
    virtual std::optional<FileIdentity> identityOf(const std::filesystem::path &path) = 0;

    // The steps a whole-file write (writeFileAtomically) is made of.
    virtual EntryStatus status(const std::filesystem::path &path) = 0;
    // The absolute path with every link on the way resolved, as the platform names the file or folder
    // (on Windows its final path, in the case it is stored). Throws when something on the way is missing.
    virtual std::filesystem::path finalPath(const std::filesystem::path &path) = 0;
    // Creates a file that does not exist yet, for writing. It gets the permissions and owner of the
    // file at permissionsOf when that is given, and what the user's defaults allow otherwise.
    virtual std::unique_ptr<File> createNew(const std::filesystem::path &path,
                                            const std::filesystem::path &permissionsOf = {}) = 0;
    // Renames in one step. Without replaceExisting it is refused when `to` names anything.
    virtual void rename(const std::filesystem::path &from, const std::filesystem::path &to,
                        bool replaceExisting) = 0;
    // Removes a file or a link itself, never a folder and never what a link points at; a missing file
    // is no error.
    virtual void removeFile(const std::filesystem::path &path) = 0;
    // Puts the folder's entries on the disk, so a name a rename gave or took survives a power cut.
    virtual void syncFolder(const std::filesystem::path &folder) = 0;

    static FileSystem &native();
};

// Fills the buffer from its start and returns how many bytes it put there; 0 at the end.
using ByteSource = std::function<std::size_t(std::span<std::uint8_t> buffer)>;

// The new file took the path's place, but the disk did not confirm the folder holding its name.
class UnconfirmedWriteError : public FileError {
public:
    using FileError::FileError;
};

enum class WriteMode {
    CreateNew, // the path must name nothing yet
    Replace,   // the path names a file (or nothing): the new one takes its place and permissions
};

// Whether a whole-file write waits for the disk. A cache that a power cut may take back (it is read
// again from its source) need not: its write is whole or absent to every reader all the same.
enum class Durability {
    Synced,   // the file and its folder's entry are on the disk before the write returns
    Unsynced, // the rename alone decides; after a power cut the path may name the old file, none,
              // or the new one cut short
};

// Writes a file whole: into a temporary file beside it (".<name><suffix>"), flushed and closed, then
// renamed into place and the folder synced, so the path names either what it named before or the
// whole new file, and keeps naming it after a power cut (unless Unsynced). Replacing goes
// through links to the file they name, and refuses a file that has several names (hard links),
// which a rename would part. Temporary files of the same name that an earlier run left behind are
// removed first; one made here never outlives a failure. Throws FileError, with nothing changed, or
// UnconfirmedWriteError when the new file is in place but the disk did not confirm its folder.
void writeFileAtomically(FileSystem &fileSystem, const std::filesystem::path &path, const ByteSource &source,
                         WriteMode mode, std::string_view temporarySuffix,
                         Durability durability = Durability::Synced);
// The same from bytes in memory.
void writeFileAtomically(FileSystem &fileSystem, const std::filesystem::path &path,
                         std::span<const std::uint8_t> contents, WriteMode mode,
                         std::string_view temporarySuffix, Durability durability = Durability::Synced);
